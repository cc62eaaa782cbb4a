#pragma once

#include <sys/types.h>

#include <string>

namespace varnolt {

// Another process that has begun to write the file and goes on until it is killed, as a copy that
// a user stops halfway does.
class DraftWriter {
 public:
  explicit DraftWriter(const std::string& path);
  DraftWriter(const DraftWriter&) = delete;
  DraftWriter& operator=(const DraftWriter&) = delete;
  ~DraftWriter() { Kill(); }

  // It ends at once, with no chance to tidy up.
  void Kill();

 private:
  pid_t process_ = 0;
};

}  // namespace varnolt

#pragma once

#include <string>

#include "support/model/child_process.h"

namespace varnolt {

// From now on, unless that fails, this process's file system makes no file without a name, as some
// media do not.
bool RefuseUnnamedFiles();

// From now on, unless that fails, this process may make no file, as in a folder that it may not
// write to.
bool RefuseNewFiles();

// Another process, on media that make no file without a name, stopped in the moment its draft has
// the name it was made with and nothing in it yet.
void LeaveStartedDraft(const std::string& path);

// Another process, on media that make no file without a name and rename only as of old, killed
// once its draft is named and written to.
void LeaveDraftOnOldMedia(const std::string& path);

// Another process that has begun to write the file and goes on until it is killed, as a copy that
// a user stops halfway does. Its draft has a name by then: on ordinary media it is stopped in the
// moment before the draft takes the file's place.
class DraftWriter {
 public:
  enum class Media { Ordinary, WithoutUnnamedFiles };

  explicit DraftWriter(const std::string& path, Media media = Media::Ordinary);

  void Kill() { process_.Kill(); }

 private:
  ChildProcess process_;
};

}  // namespace varnolt

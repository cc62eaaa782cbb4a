#pragma once

#include <sys/types.h>

#include <functional>

namespace varnolt {

// Work done in a process of its own, which the test may kill at any moment, as a user stops a
// program halfway.
class ChildProcess {
 public:
  // The work may call `ready` once it has come as far as the test waits for. The process ends with
  // the work's result.
  using Work = std::function<bool(const std::function<void()>& ready)>;

  explicit ChildProcess(const Work& work);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { Kill(); }

  // Whether it called `ready` within ten seconds.
  bool AwaitReady();
  // It ends at once, with no chance to tidy up.
  void Kill();
  // Waits for the end. Whether the work succeeded.
  bool Finish();
  // Without waiting.
  bool HasEnded();

 private:
  pid_t process_ = 0;
  int readiness_ = -1;
  int status_ = -1;
};

}  // namespace varnolt

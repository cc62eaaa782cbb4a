#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace varnolt {

// Another program, run beside the test with its standard output in a pipe, until it ends or the
// test kills it.
class SpawnedProgram {
 public:
  // The first argument names the program, found on the PATH.
  explicit SpawnedProgram(std::vector<std::string> arguments);
  SpawnedProgram(const SpawnedProgram&) = delete;
  SpawnedProgram& operator=(const SpawnedProgram&) = delete;
  ~SpawnedProgram();

  bool Started() const { return pid_ != 0; }
  // Without the newline; empty once the output has ended. `meanwhile` runs until there is output.
  std::string NextLine(const std::function<void()>& meanwhile = {});
  // Ends it at once.
  void Kill();
  // Without waiting: whether it has ended, and if so, whether well.
  bool HasEnded(bool& succeeded);

 private:
  int output_ = -1;
  pid_t pid_ = 0;
};

}  // namespace varnolt

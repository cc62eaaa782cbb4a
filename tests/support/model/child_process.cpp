/*
 * Forks the test process and runs the work in the child. The child writes one byte to a pipe when
 * it is ready and gives the work's result as its exit status. The parent clears the process id
 * once it has collected that status, so that no later call signals or awaits it again.
 */
#include "support/model/child_process.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

namespace varnolt {

ChildProcess::ChildProcess(const Work& work) {
  std::array<int, 2> pipeEnds{};
  if (pipe(pipeEnds.data()) != 0) ADD_FAILURE() << "no pipe";
  process_ = fork();
  if (process_ == 0) {
    close(pipeEnds[0]);
    const bool done = work([&] { std::ignore = write(pipeEnds[1], "y", 1); });
    // Nothing of the test's own may run here: no destructors, no reports.
    _exit(done ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  // While the parent held this end too, poll would not notice a child that died without answering.
  close(pipeEnds[1]);
  readiness_ = pipeEnds[0];
}

bool ChildProcess::AwaitReady() {
  constexpr int kPatience = 10'000;  // ms
  pollfd answered{.fd = readiness_, .events = POLLIN, .revents = 0};
  char answer = 'n';
  if (poll(&answered, 1, kPatience) == 1) std::ignore = read(readiness_, &answer, 1);
  return answer == 'y';
}

void ChildProcess::Kill() {
  if (process_ > 0) kill(process_, SIGKILL);
  Finish();
}

bool ChildProcess::Finish() {
  if (process_ > 0) waitpid(std::exchange(process_, 0), &status_, 0);
  if (readiness_ >= 0) close(std::exchange(readiness_, -1));
  return WIFEXITED(status_) && WEXITSTATUS(status_) == EXIT_SUCCESS;
}

bool ChildProcess::HasEnded() {
  if (process_ > 0 && waitpid(process_, &status_, WNOHANG) == process_) process_ = 0;
  return process_ <= 0;
}

}  // namespace varnolt

/*
 * Starts a child process with its standard output on a pipe, reads that pipe line by line, and
 * kills or reaps the child. pid_ is nonzero only while a child waits to be reaped: Kill and
 * HasEnded clear it after waitpid, so that later calls leave alone a process id that the system
 * may have reused.
 */
#include "desktop/spawned_program.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace varnolt {

SpawnedProgram::SpawnedProgram(std::vector<std::string> arguments) {
  int output[2] = {-1, -1};
  if (arguments.empty() || pipe(output) != 0) return;
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
  posix_spawn_file_actions_destroy(&actions);
  // Unless the parent gives up its copy of the write end, read never reports the end of the
  // output, and NextLine hangs once the child has gone.
  close(output[1]);
  output_ = output[0];
}

SpawnedProgram::~SpawnedProgram() {
  Kill();
  if (output_ >= 0) close(output_);
}

std::string SpawnedProgram::NextLine(const std::function<void()>& meanwhile) {
  if (meanwhile) {
    pollfd ready{output_, POLLIN, 0};
    while (poll(&ready, 1, 10) == 0) meanwhile();
  }
  std::string line;
  char c = 0;
  while (read(output_, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

void SpawnedProgram::Kill() {
  if (pid_ == 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = 0;
}

bool SpawnedProgram::HasEnded(bool& succeeded) {
  int status = 0;
  if (pid_ == 0) return true;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
  pid_ = 0;
  succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return true;
}

}  // namespace varnolt

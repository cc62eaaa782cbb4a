#include "platform/system/process.h"

#include <spawn.h>
#include <unistd.h>

#include <array>

namespace platform {

bool StartProgram(std::string path) {
  posix_spawnattr_t attributes;
  if (posix_spawnattr_init(&attributes) != 0) return false;
  // In a session of its own it survives the terminal that the caller was started from.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  const std::array<char*, 2> arguments = {path.data(), nullptr};
  const int error =
      posix_spawn(nullptr, path.c_str(), nullptr, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  return error == 0;
}

}  // namespace platform

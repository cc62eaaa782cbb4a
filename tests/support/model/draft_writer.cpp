#include "support/model/draft_writer.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/system/open_file.h"

namespace varnolt {

DraftWriter::DraftWriter(const std::string& path) {
  int started[2];
  if (pipe(started) != 0) ADD_FAILURE() << "no pipe";
  process_ = fork();
  if (process_ == 0) {
    std::optional<platform::PendingFile> file = platform::PendingFile::Replacing(path);
    const bool writing = file && file->Write("the first part");
    std::ignore = write(started[1], writing ? "y" : "n", 1);
    for (;;) pause();
  }
  close(started[1]);
  constexpr int kPatience = 10'000;  // ms
  pollfd answered{.fd = started[0], .events = POLLIN, .revents = 0};
  char answer = 'n';
  if (poll(&answered, 1, kPatience) == 1) std::ignore = read(started[0], &answer, 1);
  close(started[0]);
  EXPECT_EQ(answer, 'y') << "cannot write " << path;
}

void DraftWriter::Kill() {
  if (process_ <= 0) return;
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
  process_ = 0;
}

}  // namespace varnolt

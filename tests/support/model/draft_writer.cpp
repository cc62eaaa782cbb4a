/*
 * Makes chosen file calls fail, or end the process, by means of seccomp filters, so that drafts
 * are left behind in a known state. Small helpers build the filter statements, and Install puts a
 * frame around them and loads the whole. A filter stays for the life of its process and a later
 * one adds to it. The draft functions therefore load theirs inside a ChildProcess, and the test
 * process keeps its calls.
 */
#include "support/model/draft_writer.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/fs.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/open_file.h"

namespace varnolt {
namespace {

static_assert(std::endian::native == std::endian::little, "the filter reads the low half");

#if defined(__x86_64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#endif

using Filter = std::vector<sock_filter>;

// Arguments are 64 bits wide, but a filter loads 32 at a time; this is the offset of the low half.
// Argument 2 lies at 16 + 2 * 8 = 32.
constexpr std::uint32_t ArgumentOffset(int argument) {
  return offsetof(seccomp_data, args) + argument * sizeof(std::uint64_t);
}

sock_filter Statement(std::uint16_t code, std::uint32_t value) { return BPF_STMT(code, value); }

// Jumps over `skip` statements unless the value is `value`.
sock_filter UnlessEqual(std::uint32_t value, std::uint8_t skip) {
  return BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, 0, skip);
}

// The error number travels in the low bits of the return value. The call is not carried out and
// fails with that errno.
sock_filter Fail(int error) {
  return Statement(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(error));
}

sock_filter Allow() { return Statement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW); }

// Fails the call when the open flags in the argument ask for a file without a name.
void FailUnnamedOpen(Filter& filter, long call, int flagsArgument) {
  // A different call skips the four statements behind the first test and so lands past Fail. The
  // mask removes the other open flags before the comparison. As the flags then take the place of
  // the call number, each rule loads that number anew.
  filter.insert(filter.end(), {Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                               UnlessEqual(call, 4),
                               Statement(BPF_LD | BPF_W | BPF_ABS, ArgumentOffset(flagsArgument)),
                               Statement(BPF_ALU | BPF_AND | BPF_K, __O_TMPFILE),
                               UnlessEqual(__O_TMPFILE, 1), Fail(EOPNOTSUPP)});
}

sock_filter Die() { return Statement(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS); }

void Answer(Filter& filter, long call, sock_filter answer) {
  filter.insert(filter.end(), {Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                               UnlessEqual(call, 1), answer});
}

bool Install(Filter body) {
  // Call numbers differ between architectures, so this test comes first. On a match the jump
  // passes over the one Allow and enters the body; calls of another architecture are let through
  // at once.
  Filter filter = {Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
                   BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0), Allow()};
  filter.insert(filter.end(), body.begin(), body.end());
  // Calls that no rule has answered arrive here. The kernel accepts no filter that does not end in
  // a return.
  filter.push_back(Allow());
  const sock_fprog program{.len = static_cast<unsigned short>(filter.size()),
                           .filter = filter.data()};
  // Without privileges a process may load a filter only after it has set no_new_privs, hence the
  // order.
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// The draft stays named beside the file, as in the moment before it would take the file's place.
bool RefuseRenames() {
  Filter filter;
#ifdef SYS_rename
  // Newer architectures such as aarch64 have no plain rename call, only those that take folder
  // descriptors.
  Answer(filter, SYS_rename, Fail(EBUSY));
#endif
  Answer(filter, SYS_renameat, Fail(EBUSY));
  Answer(filter, SYS_renameat2, Fail(EBUSY));
  return Install(std::move(filter));
}

// The process ends in the moment the draft would leave the name it was made with.
bool DieAtFirstRename() {
  Filter filter;
#ifdef SYS_rename
  Answer(filter, SYS_rename, Die());
#endif
  Answer(filter, SYS_renameat, Die());
  Answer(filter, SYS_renameat2, Die());
  return Install(std::move(filter));
}

// As where a rename cannot be told to leave a file of that name alone; and the process ends at its
// first unlink.
bool RenameOnlyAsOfOld() {
  // Counted from zero, so this is the fifth argument of renameat2. A rename without
  // RENAME_NOREPLACE still goes through.
  constexpr int kFlagsArgument = 4;
  Filter filter = {Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                   UnlessEqual(SYS_renameat2, 4),
                   Statement(BPF_LD | BPF_W | BPF_ABS, ArgumentOffset(kFlagsArgument)),
                   Statement(BPF_ALU | BPF_AND | BPF_K, RENAME_NOREPLACE),
                   UnlessEqual(RENAME_NOREPLACE, 1),
                   Fail(EINVAL)};
#ifdef SYS_unlink
  Answer(filter, SYS_unlink, Die());
#endif
  Answer(filter, SYS_unlinkat, Die());
  return Install(std::move(filter));
}

}  // namespace

bool RefuseUnnamedFiles() {
  Filter filter;
#ifdef SYS_open
  FailUnnamedOpen(filter, SYS_open, 1);
#endif
  // The folder descriptor comes first in openat, so its flags stand one place further back than in
  // open.
  FailUnnamedOpen(filter, SYS_openat, 2);
  return Install(std::move(filter));
}

bool RefuseNewFiles() {
  Filter filter;
  for (const auto& [call, flagsArgument] : {
#ifdef SYS_open
           std::pair<long, int>{SYS_open, 1},
#endif
           std::pair<long, int>{SYS_openat, 2}}) {
    // JSET matches on any common bit, so either flag is enough for the failure. O_CREAT fails even
    // where the file exists, since the filter sees just the flags. With neither bit set, the jump
    // passes over Fail.
    filter.insert(
        filter.end(),
        {Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)), UnlessEqual(call, 3),
         Statement(BPF_LD | BPF_W | BPF_ABS, ArgumentOffset(flagsArgument)),
         BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_CREAT | __O_TMPFILE, 0, 1), Fail(EACCES)});
  }
  return Install(std::move(filter));
}

DraftWriter::DraftWriter(const std::string& path, Media media)
    : process_([&](const std::function<void()>& ready) {
        if (media == Media::WithoutUnnamedFiles && !RefuseUnnamedFiles()) return false;
        std::optional<platform::PendingFile> file = platform::PendingFile::Replacing(path);
        if (!file || !file->Write("the first part")) return false;
        if (media == Media::Ordinary) {
          // Commit has to fail here. Had it succeeded, the draft would have taken the file's
          // place, and the child gives up without calling `ready`.
          if (!RefuseRenames() || file->Commit({})) return false;
        }
        ready();
        // The endless wait keeps `file` in scope, so that its destructor cannot run before the
        // kill.
        for (;;) pause();
      }) {
  EXPECT_TRUE(process_.AwaitReady()) << "cannot write " << path;
}

void LeaveStartedDraft(const std::string& path) {
  ChildProcess writer([&](const std::function<void()>&) {
    // Both filters have to be in place before the draft is made: one makes it start out under a
    // name, the other ends the process at its first rename.
    return RefuseUnnamedFiles() && DieAtFirstRename() &&
           platform::PendingFile::Replacing(path).has_value();
  });
  // A child that the filter kills ends by a signal, which Finish does not count as success. True
  // would mean that Replacing had returned a file.
  EXPECT_FALSE(writer.Finish()) << "the draft of " << path << " got past its first name";
}

void LeaveDraftOnOldMedia(const std::string& path) {
  ChildProcess writer([&](const std::function<void()>& ready) {
    if (!RefuseUnnamedFiles() || !RenameOnlyAsOfOld()) return false;
    std::optional<platform::PendingFile> file = platform::PendingFile::Replacing(path);
    if (!file || !file->Write("the first part")) return false;
    ready();
    for (;;) pause();
  });
  writer.AwaitReady();
  // The kill comes after the wait, or it could strike before the draft is written to.
  writer.Kill();
}

}  // namespace varnolt

#include "platform/system/open_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/system/files.h"

namespace platform {
namespace {

constexpr int kClosed = -1;
constexpr mode_t kOwnerReadWrite = S_IRUSR | S_IWUSR;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kReadBits = S_IRUSR | S_IRGRP | S_IROTH;
constexpr int kReadToExecuteShift = 2;

std::optional<struct stat> StatusOfName(std::string_view path) {
  struct stat status {};
  if (lstat(std::string(path).c_str(), &status) != 0) return std::nullopt;
  return status;
}

struct stat StatusOf(int descriptor) {
  struct stat status {};
  fstat(descriptor, &status);
  return status;
}

mode_t WritableMode(const struct stat& status) {
  return (status.st_mode & ACCESSPERMS) | kOwnerReadWrite;
}

// As far as the caller may: only the superuser can give a file away.
void InheritOwner(int descriptor, const struct stat& from) {
  constexpr auto kSameOwner = static_cast<uid_t>(-1);
  if (fchown(descriptor, from.st_uid, from.st_gid) != 0) {
    std::ignore = fchown(descriptor, kSameOwner, from.st_gid);
  }
}

bool IsSoleNameOfFile(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_nlink == 1;
}

// A draft's name bears our mark, the name of the file it stands for and its own inode number, so
// that a sweep knows the drafts of that file and never takes a file of the user's for one.
constexpr std::string_view kDraftMark = "vtd-draft-";
constexpr std::size_t kMostDigits = std::numeric_limits<ino_t>::digits10 + 1;

// Every draft of the file has a name that starts so: the dots around the file's name, the mark,
// then the number. A long name is shortened alike for every draft, to leave room for the rest.
std::string DraftStem(std::string_view path) {
  constexpr std::size_t kRoom = NAME_MAX - 2 - kDraftMark.size() - kMostDigits;
  std::string_view name = NamePart(path);
  if (name.size() > kRoom) {
    constexpr unsigned char kContinuationMask = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    std::size_t cut = kRoom;
    while (cut > 0 &&
           (static_cast<unsigned char>(name[cut]) & kContinuationMask) == kContinuation) {
      --cut;
    }
    name = name.substr(0, cut);
  }
  return std::string(FolderPart(path)) + '.' + std::string(name) + '.' + std::string(kDraftMark);
}

std::string DraftPath(std::string_view path, ino_t inode) {
  return DraftStem(path) + std::to_string(inode);
}

// Only as DraftPath writes it: no sign, no leading zero.
std::optional<std::uint64_t> DraftNumber(std::string_view text) {
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (std::to_string(number) != text) return std::nullopt;
  return number;
}

// While a draft has a name it can be written, and it has no other name. Under the name it starts
// with, it is still empty; under the one it gets then, the number is its own.
bool MayBeDraft(const struct stat& status, std::optional<std::uint64_t> number) {
  return S_ISREG(status.st_mode) && status.st_nlink == 1 && (status.st_mode & S_IWUSR) != 0 &&
         (number ? status.st_ino == *number : status.st_size == 0);
}

std::string FolderOf(std::string_view path) {
  return FolderPart(path).empty() ? "." : std::string(FolderPart(path));
}

// Never over a file that holds the name already.
bool RenameToFreeName(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // Some file systems know no such rename. A look first keeps the user's file; a link and an unlink
  // instead would leave a draft with two names, which no sweep takes, when stopped between them.
  if (StatusOfName(to)) return false;
  return std::rename(from.c_str(), to.c_str()) == 0;
}

// The name a draft has for a moment where it cannot start without one: "new-", a process number
// and a count.
bool IsStartName(std::string_view text) {
  constexpr std::string_view kStart = "new-";
  if (!text.starts_with(kStart)) return false;
  text.remove_prefix(kStart.size());
  const std::size_t dash = text.find('-');
  return dash != std::string_view::npos && DraftNumber(text.substr(0, dash)) &&
         DraftNumber(text.substr(dash + 1));
}

bool IsNameOf(std::string_view path, const struct stat& file) {
  const auto named = StatusOfName(path);
  return named && named->st_dev == file.st_dev && named->st_ino == file.st_ino;
}

// Its writer holds the lock until the draft is committed or dropped, and loses it when it dies.
bool LockDraft(int descriptor) { return flock(descriptor, LOCK_EX | LOCK_NB) == 0; }

}  // namespace

bool IsLink(std::string_view path) {
  const auto status = StatusOfName(path);
  return status && S_ISLNK(status->st_mode);
}

std::string LinkedFile(std::string_view path) {
  constexpr int kMostLinks = 40;  // as the system follows them
  std::string target(path);
  for (int links = 0; links < kMostLinks && IsLink(target); ++links) {
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) break;
    target = JoinPath(FolderPart(target), next.native());
  }
  return target;
}

std::optional<File> File::Open(std::string_view path, int flags) {
  // Without O_NONBLOCK a named pipe would hold the program up before it could be turned down.
  File file(open(std::string(path).c_str(), flags | O_CLOEXEC | O_NONBLOCK, DEFFILEMODE));
  if (file.descriptor_ == kClosed || !S_ISREG(StatusOf(file.descriptor_).st_mode)) {
    return std::nullopt;
  }
  return file;
}

std::optional<File> File::OpenForReading(std::string_view path) { return Open(path, O_RDONLY); }

std::optional<File> File::CreateNew(std::string_view path) {
  return Open(path, O_RDWR | O_CREAT | O_EXCL);
}

std::optional<File> File::OpenForOverwriting(std::string_view path) {
  const auto status = StatusOfName(path);
  if (!status || !IsSoleNameOfFile(*status)) return std::nullopt;
  fchmodat(AT_FDCWD, std::string(path).c_str(), WritableMode(*status), AT_SYMLINK_NOFOLLOW);
  std::optional<File> file = Open(path, O_WRONLY | O_NOFOLLOW);
  if (file && !IsSoleNameOfFile(StatusOf(file->descriptor_))) file.reset();
  return file;
}

File::File(File&& other) noexcept : descriptor_(std::exchange(other.descriptor_, kClosed)) {}

File& File::operator=(File&& other) noexcept {
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

File::~File() { Close(); }

std::optional<std::size_t> File::Read(std::span<char> buffer) {
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    const ssize_t count = read(descriptor_, buffer.data() + filled, buffer.size() - filled);
    if (count == 0) break;
    if (count > 0) {
      filled += count;
    } else if (errno != EINTR) {
      return std::nullopt;
    }
  }
  return filled;
}

bool File::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(count);
    } else if (count == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

bool File::Flush() { return fdatasync(descriptor_) == 0; }

bool File::Rewrite(std::string_view contents) {
  const auto size = static_cast<off_t>(contents.size());
  if (size > 0 && posix_fallocate(descriptor_, 0, size) != 0) return false;
  return lseek(descriptor_, 0, SEEK_SET) == 0 && Write(contents) &&
         ftruncate(descriptor_, size) == 0 && Flush();
}

bool File::Close() {
  return descriptor_ != kClosed && close(std::exchange(descriptor_, kClosed)) == 0;
}

std::uint64_t File::Size() const { return StatusOf(descriptor_).st_size; }

std::time_t File::Changed() const { return StatusOf(descriptor_).st_mtime; }

PendingFile::PendingFile(File file, std::string draftPath, std::string_view path)
    : file_(std::move(file)), draftPath_(std::move(draftPath)), path_(path) {}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : file_(std::move(other.file_)),
      draftPath_(std::exchange(other.draftPath_, {})),
      path_(std::move(other.path_)),
      mayBecomeProgram_(other.mayBecomeProgram_),
      keptMode_(other.keptMode_) {}

PendingFile& PendingFile::operator=(PendingFile&& other) noexcept {
  std::swap(file_, other.file_);
  std::swap(draftPath_, other.draftPath_);
  std::swap(path_, other.path_);
  std::swap(mayBecomeProgram_, other.mayBecomeProgram_);
  std::swap(keptMode_, other.keptMode_);
  return *this;
}

PendingFile::~PendingFile() {
  if (!draftPath_.empty()) RemoveFile(draftPath_);
}

std::optional<PendingFile> PendingFile::StartDraft(std::string_view path) {
  // Until it has a name nobody else can reach it; it is locked for the moment when it has one.
  File unnamed(open(FolderOf(path).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, DEFFILEMODE));
  if (unnamed.descriptor_ != kClosed) {
    LockDraft(unnamed.descriptor_);
    return PendingFile(std::move(unnamed), {}, path);
  }
  const bool unnamedFilesRefused = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
  return unnamedFilesRefused ? StartNamedDraft(path) : std::nullopt;
}

std::optional<PendingFile> PendingFile::StartNamedDraft(std::string_view path) {
  // Named for a moment by its start alone: a stop just then leaves it empty, for a sweep to take.
  const std::string start = DraftStem(path) + "new-" + std::to_string(getpid()) + '-';
  constexpr int kTries = 100;
  for (int number = 1; number <= kTries; ++number) {
    const std::string startPath = start + std::to_string(number);
    std::optional<File> draft = File::CreateNew(startPath);
    if (!draft && errno == EEXIST) continue;
    if (!draft) return std::nullopt;
    // Where the file system keeps no locks, the draft is good all the same: nothing sweeps it.
    LockDraft(draft->descriptor_);
    const struct stat status = StatusOf(draft->descriptor_);
    // A sweep took it before it was locked.
    if (!IsNameOf(startPath, status)) continue;
    fchmod(draft->descriptor_, WritableMode(status));
    std::string draftPath = DraftPath(path, status.st_ino);
    if (!RenameToFreeName(startPath, draftPath)) {
      RemoveFile(startPath);
      return std::nullopt;
    }
    return PendingFile(std::move(*draft), std::move(draftPath), path);
  }
  return std::nullopt;
}

std::optional<PendingFile> PendingFile::Replacing(std::string_view path) {
  const auto present = StatusOfName(path);
  const bool replacesFile = present && S_ISREG(present->st_mode);
  if (present && !replacesFile && !S_ISLNK(present->st_mode)) return std::nullopt;
  std::optional<PendingFile> pending = StartDraft(path);
  if (pending && replacesFile) fchmod(pending->file_.descriptor_, WritableMode(*present));
  return pending;
}

std::optional<PendingFile> PendingFile::Extending(std::string_view path) {
  std::optional<File> present = File::Open(path, O_RDONLY | O_NOFOLLOW);
  if (!present) return std::nullopt;
  std::optional<PendingFile> pending = Replacing(path);
  if (!pending) return std::nullopt;
  pending->mayBecomeProgram_ = false;
  InheritOwner(pending->file_.descriptor_, StatusOf(present->descriptor_));

  std::string block(BUFSIZ, '\0');
  for (;;) {
    const auto count = present->Read(block);
    if (!count || !pending->Write({block.data(), *count})) return std::nullopt;
    if (*count < block.size()) return pending;
  }
}

std::optional<PendingFile> PendingFile::Rewriting(std::string_view path) {
  std::optional<PendingFile> pending = Replacing(path);
  if (!pending) return std::nullopt;
  pending->mayBecomeProgram_ = false;
  if (const auto present = StatusOfName(path); present && S_ISREG(present->st_mode)) {
    InheritOwner(pending->file_.descriptor_, *present);
    pending->keptMode_ = present->st_mode & ALLPERMS;
  }
  return pending;
}

std::optional<PendingFile> PendingFile::Withdrawing(std::string_view path) {
  std::optional<File> file = File::OpenForOverwriting(path);
  if (!file) return std::nullopt;
  // Where it cannot leave its name, it is written where it is and dropped by that name.
  PendingFile pending(std::move(*file), std::string(path), path);
  const struct stat status = StatusOf(pending.file_.descriptor_);
  std::string draftPath = DraftPath(path, status.st_ino);
  if (LockDraft(pending.file_.descriptor_) && RenameToFreeName(pending.path_, draftPath)) {
    pending.draftPath_ = std::move(draftPath);
  }
  return pending;
}

void PendingFile::RemoveAbandoned(std::string_view path) { std::ignore = TakeAbandoned(path); }

std::vector<PendingFile> PendingFile::TakeAbandoned(std::string_view path) {
  const std::string stem = DraftStem(path);
  const std::string_view stemName = NamePart(stem);
  std::vector<std::pair<std::string, std::optional<std::uint64_t>>> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(FolderOf(path), error), end;
       !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (!name.starts_with(stemName)) continue;
    const std::string_view rest = std::string_view(name).substr(stemName.size());
    if (const auto number = DraftNumber(rest)) {
      names.emplace_back(std::string(FolderPart(stem)) + name, *number);
    } else if (IsStartName(rest)) {
      names.emplace_back(std::string(FolderPart(stem)) + name, std::nullopt);
    }
  }
  std::vector<PendingFile> drafts;
  for (const auto& [draftPath, number] : names) {
    if (auto draft = TakeIfAbandoned(draftPath, number, path)) drafts.push_back(std::move(*draft));
  }
  return drafts;
}

std::optional<PendingFile> PendingFile::TakeIfAbandoned(const std::string& draftPath,
                                                        std::optional<std::uint64_t> number,
                                                        std::string_view path) {
  const auto named = StatusOfName(draftPath);
  if (!named || !MayBeDraft(*named, number)) return std::nullopt;
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  File draft(open(draftPath.c_str(), O_WRONLY | kFlags));
  // One that may not be written can still go, if not be written over.
  if (draft.descriptor_ == kClosed) draft = File(open(draftPath.c_str(), O_RDONLY | kFlags));
  if (draft.descriptor_ == kClosed) return std::nullopt;
  const struct stat status = StatusOf(draft.descriptor_);
  if (!MayBeDraft(status, number) || !LockDraft(draft.descriptor_) ||
      !IsNameOf(draftPath, status)) {
    return std::nullopt;
  }
  return PendingFile(std::move(draft), draftPath, path);
}

bool PendingFile::GiveDraftName() {
  const int descriptor = file_.descriptor_;
  std::string draftPath = DraftPath(path_, StatusOf(descriptor).st_ino);
  // Linking by descriptor alone needs a privilege that the path through /proc does not.
  const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
  if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, draftPath.c_str(), AT_SYMLINK_FOLLOW) != 0 &&
      linkat(descriptor, "", AT_FDCWD, draftPath.c_str(), AT_EMPTY_PATH) != 0) {
    return false;
  }
  draftPath_ = std::move(draftPath);
  return true;
}

bool PendingFile::Commit(const Attributes& attributes) {
  // Some media keep neither permissions nor dates; the contents are worth having all the same.
  const mode_t mode = FinalMode(attributes);
  fchmod(file_.descriptor_, mode | S_IWUSR);
  SetDate(attributes);
  // The old contents go only once the new ones are on the disk.
  if (!file_.Flush()) return false;
  if (draftPath_.empty() && !GiveDraftName()) return false;
  // Still locked, so that no sweep takes the draft for one that was left.
  if (std::rename(draftPath_.c_str(), path_.c_str()) != 0) return false;
  draftPath_.clear();
  // Only now: a named draft can always be written, so no read-only file is ever taken for one.
  if ((mode & S_IWUSR) == 0) fchmod(file_.descriptor_, mode);
  return file_.Close();
}

bool PendingFile::HoldsProgram() const {
  constexpr std::string_view kBinaryMark = "\177ELF";
  constexpr std::string_view kScriptMark = "#!";
  std::string start(kBinaryMark.size(), '\0');
  if (pread(file_.descriptor_, start.data(), start.size(), 0) < 0) return false;
  return start == kBinaryMark || start.starts_with(kScriptMark) ||
         MatchesWildcard(NamePart(path_), "*.exe");
}

mode_t PendingFile::FinalMode(const Attributes& attributes) const {
  mode_t mode = keptMode_.value_or(WritableMode(StatusOf(file_.descriptor_)));
  if (mayBecomeProgram_ && HoldsProgram()) mode |= (mode & kReadBits) >> kReadToExecuteShift;
  if (attributes.readOnly) mode &= ~kWriteBits;
  return mode;
}

void PendingFile::SetDate(const Attributes& attributes) {
  if (!attributes.changed) return;
  const std::array<timespec, 2> accessedAndChanged = {timespec{.tv_nsec = UTIME_OMIT},
                                                      timespec{.tv_sec = *attributes.changed}};
  futimens(file_.descriptor_, accessedAndChanged.data());
}

}  // namespace platform

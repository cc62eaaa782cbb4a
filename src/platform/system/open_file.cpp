#include "platform/system/open_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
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

constexpr std::string_view kDraftMark = ".draft-";

std::string UnusedNameBeside(std::string_view path) {
  const std::string stem =
      std::string(FolderPart(path)) + std::string(kDraftMark) + std::to_string(getpid());
  std::string name = stem;
  for (int number = 1; StatusOfName(name); ++number) name = stem + '-' + std::to_string(number);
  return name;
}

bool IsNumber(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Of the names that UnusedNameBeside gives.
bool IsDraftName(std::string_view name) {
  if (!name.starts_with(kDraftMark)) return false;
  name.remove_prefix(kDraftMark.size());
  const std::size_t dash = name.find('-');
  return IsNumber(name.substr(0, dash)) &&
         (dash == std::string_view::npos || IsNumber(name.substr(dash + 1)));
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
      extends_(other.extends_) {}

PendingFile& PendingFile::operator=(PendingFile&& other) noexcept {
  std::swap(file_, other.file_);
  std::swap(draftPath_, other.draftPath_);
  std::swap(path_, other.path_);
  std::swap(extends_, other.extends_);
  return *this;
}

PendingFile::~PendingFile() {
  if (!draftPath_.empty()) RemoveFile(draftPath_);
}

std::optional<PendingFile> PendingFile::Replacing(std::string_view path) {
  const auto present = StatusOfName(path);
  const bool replacesFile = present && S_ISREG(present->st_mode);
  if (present && !replacesFile && !S_ISLNK(present->st_mode)) return std::nullopt;

  // A draft is locked only once it has a name, so a sweep may take it first; then it is made again.
  constexpr int kTries = 10;
  std::string draftPath;
  std::optional<File> draft;
  for (int tries = kTries; tries > 0 && !draft; --tries) {
    draftPath = UnusedNameBeside(path);
    draft = File::CreateNew(draftPath);
    if (!draft) return std::nullopt;
    if (LockDraft(draft->descriptor_)) {
      if (!IsNameOf(draftPath, StatusOf(draft->descriptor_))) draft.reset();
    } else if (errno == EWOULDBLOCK) {
      draft.reset();  // and the sweep removes it
    }
    // Where the file system keeps no locks, the draft is good all the same: nothing sweeps it.
  }
  if (!draft) return std::nullopt;
  if (replacesFile) fchmod(draft->descriptor_, WritableMode(*present));
  return PendingFile(std::move(*draft), std::move(draftPath), path);
}

std::optional<PendingFile> PendingFile::Extending(std::string_view path) {
  std::optional<File> present = File::Open(path, O_RDONLY | O_NOFOLLOW);
  if (!present) return std::nullopt;
  std::optional<PendingFile> pending = Replacing(path);
  if (!pending) return std::nullopt;
  pending->extends_ = true;
  InheritOwner(pending->file_.descriptor_, StatusOf(present->descriptor_));

  std::string block(BUFSIZ, '\0');
  for (;;) {
    const auto count = present->Read(block);
    if (!count || !pending->Write({block.data(), *count})) return std::nullopt;
    if (*count < block.size()) return pending;
  }
}

void PendingFile::RemoveAbandoned(std::string_view folder) {
  std::vector<std::string> drafts;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (IsDraftName(entry->path().filename().native())) drafts.push_back(entry->path());
  }
  for (const std::string& path : drafts) {
    const File draft(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (draft.descriptor_ == kClosed) continue;
    const struct stat status = StatusOf(draft.descriptor_);
    if (S_ISREG(status.st_mode) && LockDraft(draft.descriptor_) && IsNameOf(path, status)) {
      RemoveFile(path);
    }
  }
}

bool PendingFile::Commit(const Attributes& attributes) {
  // Some media keep neither permissions nor dates; the contents are worth having all the same.
  SetAttributes(attributes);
  // The old contents go only once the new ones are on the disk.
  if (!file_.Flush()) return false;
  // Still locked, so that no sweep takes the draft for one that was left.
  if (std::rename(draftPath_.c_str(), path_.c_str()) != 0) return false;
  draftPath_.clear();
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

void PendingFile::SetAttributes(const Attributes& attributes) {
  mode_t mode = WritableMode(StatusOf(file_.descriptor_));
  if (!extends_ && HoldsProgram()) mode |= (mode & kReadBits) >> kReadToExecuteShift;
  if (attributes.readOnly) mode &= ~kWriteBits;
  fchmod(file_.descriptor_, mode);

  if (!attributes.changed) return;
  const std::array<timespec, 2> accessedAndChanged = {timespec{.tv_nsec = UTIME_OMIT},
                                                      timespec{.tv_sec = *attributes.changed}};
  futimens(file_.descriptor_, accessedAndChanged.data());
}

}  // namespace platform

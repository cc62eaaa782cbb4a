#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Whether the name is that of a symbolic link, wherever it leads.
bool IsLink(std::string_view path);
// The file that a chain of links leads to, whether or not it exists.
std::string LinkedFile(std::string_view path);

// An open regular file. It is closed when the object goes.
class File {
 public:
  static std::optional<File> OpenForReading(std::string_view path);
  // Fails when the name is taken, even by a link that leads nowhere.
  static std::optional<File> CreateNew(std::string_view path);
  // Keeps the contents and lifts a read-only mark. Fails for a link and for a file that has other
  // names too, since writing would change what those stand for.
  static std::optional<File> OpenForOverwriting(std::string_view path);

  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();

  // Fills the buffer, unless the file ends first. Returns the count, or nothing after an error.
  std::optional<std::size_t> Read(std::span<char> buffer);
  // True only when all of it was written.
  bool Write(std::string_view bytes);
  // Waits until what was written is on the disk.
  bool Flush();
  // Puts the contents in place of what the file holds. Room is reserved first, so that a full disk
  // or a quota fails before anything changes; a stop halfway still leaves a mixture of the two.
  bool Rewrite(std::string_view contents);
  // Some file systems report a failed write only here.
  bool Close();

  std::uint64_t Size() const;
  std::time_t Changed() const;

 private:
  friend class PendingFile;

  explicit File(int descriptor) : descriptor_(descriptor) {}
  static std::optional<File> Open(std::string_view path, int flags);

  int descriptor_;
};

// The next contents of a file, gathered beside it, with no name of their own until they are
// complete where the file system allows that. Until Commit succeeds the file stays as it is, and
// whatever was written goes with the object.
class PendingFile {
 public:
  struct Attributes {
    bool readOnly = false;
    std::optional<std::time_t> changed;
  };

  // Starts empty. A link of that name will be replaced, not followed.
  static std::optional<PendingFile> Replacing(std::string_view path);
  // Starts with the present contents and owner, so the file must exist and be no link.
  static std::optional<PendingFile> Extending(std::string_view path);
  // Starts empty, and keeps the permissions of the file as they are and, as far as the caller may,
  // its owner. As with Replacing, a link is replaced: pass the LinkedFile to keep it.
  static std::optional<PendingFile> Rewriting(std::string_view path);
  // The file itself, to be written over and then dropped with the object. It leaves its name first
  // where it can, so that a program stopped halfway leaves a draft rather than a spoilt file.
  static std::optional<PendingFile> Withdrawing(std::string_view path);
  // Removes the drafts of the file that a program left when it was stopped before it could commit
  // or drop them. Those still being written stay, and so does every other file in the folder.
  static void RemoveAbandoned(std::string_view path);
  // The same drafts, locked, to be written over before they go with their objects.
  static std::vector<PendingFile> TakeAbandoned(std::string_view path);

  PendingFile(PendingFile&& other) noexcept;
  PendingFile& operator=(PendingFile&& other) noexcept;
  ~PendingFile();

  bool Write(std::string_view bytes) { return file_.Write(bytes); }
  bool Flush() { return file_.Flush(); }
  std::uint64_t Size() const { return file_.Size(); }
  // A file keeps the permissions of the one it replaces. A program gets its execute
  // bits, unless it is only being extended or rewritten.
  bool Commit(const Attributes& attributes);

 private:
  PendingFile(File file, std::string draftPath, std::string_view path);
  static std::optional<PendingFile> StartDraft(std::string_view path);
  static std::optional<PendingFile> StartNamedDraft(std::string_view path);
  // Without a number, for a draft under the name that it starts with.
  static std::optional<PendingFile> TakeIfAbandoned(const std::string& draftPath,
                                                    std::optional<std::uint64_t> number,
                                                    std::string_view path);
  bool GiveDraftName();
  bool HoldsProgram() const;
  mode_t FinalMode(const Attributes& attributes) const;
  void SetDate(const Attributes& attributes);

  File file_;
  // Empty while the draft has no name.
  std::string draftPath_;
  std::string path_;
  bool mayBecomeProgram_ = true;
  std::optional<mode_t> keptMode_;
};

}  // namespace platform

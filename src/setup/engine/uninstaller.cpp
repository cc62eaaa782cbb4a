#include "setup/engine/uninstaller.h"

#include <array>

#include "platform/system/files.h"
#include "platform/system/open_file.h"
#include "setup/base/variables.h"

namespace vtdsetup {

Result Uninstaller::Run() {
  // All files go before any directory.
  std::vector<const FileEntry*> removals;
  std::int64_t total = 0;
  for (const EntryKind kind : {EntryKind::Copy, EntryKind::MakeDirectory}) {
    for (auto entry = Script().Entries().rbegin(); entry != Script().Entries().rend(); ++entry) {
      if (!entry->enabled || entry->kind != kind) continue;
      removals.push_back(&*entry);
      total += entry->weight;
    }
  }
  // An appended file stays, but not a draft of it that a stopped run left.
  for (const FileEntry& entry : Script().Entries()) {
    if (entry.enabled && entry.kind == EntryKind::Append) {
      RemoveAbandonedDraftsOf(Expanded(entry));
    }
  }
  StartBar(total);
  for (const FileEntry* entry : removals) {
    if (const Result result = RemoveEntry(Expanded(*entry)); result != Result::Ok) return result;
  }
  return Result::Ok;
}

Result Uninstaller::RemoveEntry(const FileEntry& entry) {
  if (State() != Result::Ok) return State();
  const Place place = DestinationOf(entry);
  Announce(place, variable::kDestFile, control::kDestinationFile);
  if (place.allowed && entry.kind == EntryKind::Copy) {
    RemoveFile(entry, place.path);
    // A removal stopped halfway left the file as a draft, not zeroed in full.
    for (platform::PendingFile& draft : platform::PendingFile::TakeAbandoned(place.path)) {
      OverwriteWithZeros(entry, draft);
    }
  }
  if (place.allowed && entry.kind == EntryKind::MakeDirectory) {
    platform::RemoveEmptyFolder(place.path);
  }
  CountAsDone(entry);
  return Result::Ok;
}

namespace {

// Installing left a newer file alone, so it is the user's. Without a source to compare with, it may
// be theirs all the same.
bool MayBeNewerThan(const std::string& path, const std::string& source) {
  const std::optional<platform::FileInfo> file = platform::GetFileInfo(path);
  const std::optional<platform::FileInfo> original = platform::GetFileInfo(source);
  return !file || !original || file->changed > original->changed;
}

}  // namespace

void Uninstaller::RemoveFile(const FileEntry& entry, const std::string& path) {
  if (entry.options.skipReadOnly && platform::IsReadOnly(path)) return;
  if (entry.options.skipNewer && MayBeNewerThan(path, SourceOf(entry).path)) return;
  // In the source directory, this is the source and no copy of it.
  if (platform::IsSameFile(SourceOf(entry).path, path)) return;
  // A removal stopped halfway leaves a draft for the next run to take back, not a spoilt file.
  std::optional<platform::PendingFile> file = platform::PendingFile::Withdrawing(path);
  if (file) {
    OverwriteWithZeros(entry, *file);
  } else {
    platform::RemoveFile(path);
  }
}

void Uninstaller::OverwriteWithZeros(const FileEntry& entry, platform::PendingFile& file) {
  static constexpr std::array<char, 4096> kZeros{};
  const auto size = static_cast<std::int64_t>(file.Size());
  for (std::int64_t done = 0; done < size; ShowPartOf(entry, done, size)) {
    const auto block = std::string_view(kZeros.data(), kZeros.size()).substr(0, size - done);
    if (!file.Write(block)) break;
    done += std::ssize(block);
  }
  // Otherwise the zeros would be dropped with the file before they reached the disk.
  file.Flush();
}

}  // namespace vtdsetup

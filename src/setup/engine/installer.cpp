#include "setup/engine/installer.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/system/files.h"
#include "setup/base/paths.h"
#include "setup/base/variables.h"

namespace vtdsetup {
namespace {

bool IsPlainCopy(const FileEntry& entry) {
  return entry.kind == EntryKind::Copy && !entry.options.text && !entry.options.compressed;
}

bool MustSkip(const FileEntry& entry, const SourceFile& source, const std::string& destination) {
  const std::optional<platform::FileInfo> present = platform::GetFileInfo(destination);
  if (!present) return false;
  return (entry.options.skipNewer && present->changed > source.Changed()) ||
         (entry.options.skipReadOnly && platform::IsReadOnly(destination));
}

std::optional<platform::PendingFile> OpenDestination(const FileEntry& entry,
                                                     const std::string& path) {
  return entry.kind == EntryKind::Append ? platform::PendingFile::Extending(path)
                                         : platform::PendingFile::Replacing(path);
}

StringId OpeningError(const FileEntry& entry) {
  return entry.kind == EntryKind::Append ? StringId::CannotAppendToFile
                                         : StringId::CannotCreateFile;
}

}  // namespace

Result Installer::Run() {
  for (const FileEntry& entry : Script().Entries()) {
    if (!entry.enabled) continue;
    if (entry.disk != currentDisk_) StartDisk(entry.disk);
    ProgressDialog::PumpMessages();
    if (const Result result = InstallEntry(Expanded(entry)); result != Result::Ok) return result;
  }
  return Result::Ok;
}

void Installer::StartDisk(int disk) {
  currentDisk_ = disk;
  prompted_ = false;
  std::int64_t total = 0;
  for (const FileEntry& entry : Script().Entries()) {
    if (entry.enabled && entry.disk == disk) total += entry.weight;
  }
  StartBar(total);
}

Result Installer::InstallEntry(const FileEntry& entry) {
  if (State() != Result::Ok) return State();
  Announce(SourceOf(entry), variable::kSrcFile, control::kSourceFile);
  Announce(DestinationOf(entry), variable::kDestFile, control::kDestinationFile);
  if (entry.kind == EntryKind::None) return Result::Ok;
  if (entry.kind != EntryKind::MakeDirectory) RemoveAbandonedDraftsOf(entry);

  Result result = Result::Retry;
  while (result == Result::Retry) {
    result = entry.kind == EntryKind::MakeDirectory ? MakeDirectory(entry) : InstallFile(entry);
  }
  // A folder that holds nothing would be the only trace of the entry.
  if (result != Result::Ok) {
    for (auto folder = madeFolders_.rbegin(); folder != madeFolders_.rend(); ++folder) {
      platform::RemoveEmptyFolder(*folder);
    }
  }
  madeFolders_.clear();
  if (result != Result::Ok && result != Result::Skip) return result;
  CountAsDone(entry);
  return Result::Ok;
}

Result Installer::MakeDirectory(const FileEntry& entry) {
  const auto [path, allowed] = DestinationOf(entry);
  if (allowed && (IsDirectory(path) || CreatePath(path) != 0)) return Result::Ok;
  return ReportError(StringId::CannotCreateDirectory);
}

Result Installer::InstallFile(const FileEntry& entry) {
  OpenedFiles files = OpenFiles(entry);
  if (!files.source || !files.destination) return files.result;
  const std::optional<StringId> error = Copy(entry, *files.source, *files.destination);
  // Nothing stays open under the page: the user may want to change the disk or make room.
  files = {};
  return error ? ReportError(*error) : Result::Ok;
}

Installer::OpenedFiles Installer::OpenFiles(const FileEntry& entry) {
  const Place from = SourceOf(entry);
  auto source = from.allowed ? SourceFile::Open(from.path, entry.options.compressed) : nullptr;
  if (!source) return {AskForSource(entry)};

  const Place to = DestinationOf(entry);
  if (MustSkip(entry, *source, to.path)) return {Skip(entry)};
  // In the source directory a plain copy is in place already, and any other would spoil its source.
  const bool ontoItself = platform::IsSameFile(from.path, to.path);
  if (ontoItself && IsPlainCopy(entry)) return {Result::Skip};

  if (to.allowed && !ontoItself) {
    std::ranges::move(MakeUsersSystemFolderFor(to.path), std::back_inserter(madeFolders_));
    auto destination = OpenDestination(entry, to.path);
    if (destination) return {Result::Ok, std::move(source), std::move(destination)};
  }
  return {ReportError(OpeningError(entry))};
}

Result Installer::Skip(const FileEntry& entry) {
  if (entry.options.optional) return Result::Skip;
  // The skip stands, however often the user tries again.
  Result answer = Result::Retry;
  while (answer == Result::Retry) answer = ReportError(OpeningError(entry));
  return answer;
}

std::optional<StringId> Installer::Copy(const FileEntry& entry, SourceFile& source,
                                        platform::PendingFile& destination) {
  const auto showProgress = [&](std::int64_t done) { ShowPartOf(entry, done, entry.size); };
  const auto error = entry.options.text ? CopyText(source, destination, Variables(), showProgress)
                                        : CopyBinary(source, destination, showProgress);
  if (error) return error;
  if (!destination.Commit({.readOnly = entry.options.readOnly, .changed = source.Changed()})) {
    return StringId::CannotWriteFile;
  }
  return std::nullopt;
}

Result Installer::AskForSource(const FileEntry& entry) {
  if (std::exchange(prompted_, true) || !Script().IsOnRemovableDisk(SourceOf(entry).path)) {
    return ReportError(StringId::CannotFindFile, PageId::SourceError);
  }
  SetVariable(variable::kCurrentDisk, Script().GetDiskLabel(entry.disk));
  return AskToRetry(PageId::InsertDisk);
}

Result Installer::ReportError(StringId error, PageId page) {
  SetVariable(variable::kErrorString, ResourceText(error));
  return AskToRetry(page);
}

Result Installer::AskToRetry(PageId page) {
  const Result answer = Ask(page);
  if (answer != Result::Ok) return answer;
  ShowFinishedWork();
  return Result::Retry;
}

}  // namespace vtdsetup

#include "setup/engine/setup_job.h"

#include <algorithm>

#include "platform/gui/window.h"
#include "platform/system/files.h"
#include "platform/system/open_file.h"
#include "setup/base/paths.h"
#include "setup/base/variables.h"
#include "setup/pages/setup_dialog.h"

namespace vtdsetup {
namespace {

std::string FolderNamedBy(const VarTable* variables, const std::string& name) {
  const std::string* value = variables ? variables->Lookup(name) : nullptr;
  return platform::MatchLetterCase(value ? *value : "");
}

}  // namespace

SetupJob::SetupJob(const InstallScript& script, VarTable* variables, const std::string& destination,
                   PageId progressPage)
    : script_(script), variables_(variables), progress_(PageId::None, variables, control::kBar) {
  if (variables) SetDestinationVariables(*variables, destination);
  sourceBase_ = FolderNamedBy(variables, variable::kSrcPath);
  destinationBase_ = FolderNamedBy(variables, variable::kDestPath);
  progress_.Create(progressPage);
}

SetupJob::Place SetupJob::Locate(const std::string& expandedText, const std::string& base) {
  if (!DriveExists(expandedText)) return {expandedText, false};
  return {platform::MatchLetterCase(platform::JoinPath(base, expandedText))};
}

FileEntry SetupJob::Expanded(FileEntry entry) const {
  entry.source = ExpandPath(variables_, entry.source);
  entry.destination = ExpandPath(variables_, entry.destination);
  return entry;
}

SetupJob::Place SetupJob::SourceOf(const FileEntry& entry) const {
  return Locate(entry.source, sourceBase_);
}

SetupJob::Place SetupJob::DestinationOf(const FileEntry& entry) const {
  Place place = Locate(entry.destination, destinationBase_);
  // Only an absolute path may name something outside the destination.
  place.allowed = platform::LiesIn(place.path, destinationBase_)
                      ? !LeavesDestinationByLink(place.path)
                      : entry.destination.starts_with(platform::kPathSeparator);
  return place;
}

bool SetupJob::LeavesDestinationByLink(const std::string& path) const {
  return path != destinationBase_ &&
         !platform::LiesIn(platform::RealPath(platform::FolderPart(path)),
                           platform::RealPath(destinationBase_));
}

void SetupJob::RemoveAbandonedDraftsOf(const FileEntry& entry) const {
  const Place place = DestinationOf(entry);
  if (place.allowed) platform::PendingFile::RemoveAbandoned(place.path);
}

void SetupJob::SetVariable(const std::string& name, std::string_view value) {
  if (variables_) variables_->Get(name) = value;
}

Result SetupJob::Ask(PageId page) const {
  // The frame may have been closed, and the progress page with it.
  const bool stillShowing = platform::IsOpen(progress_.GetWindow());
  return stillShowing ? RunPage(page, variables_) : Result::Exit;
}

void SetupJob::Announce(const Place& place, const std::string& variable, int control) {
  SetVariable(variable, place.path);
  progress_.SetItemText(control, place.path);
}

void SetupJob::StartBar(std::int64_t totalWeight) {
  total_ = totalWeight;
  done_ = 0;
  ShowFinishedWork();
}

void SetupJob::ShowPartOf(const FileEntry& entry, std::int64_t bytesDone, std::int64_t size) {
  ShowProgress(done_ + ScaleLong(std::min(bytesDone, size), entry.weight, size));
}

void SetupJob::CountAsDone(const FileEntry& entry) {
  done_ += entry.weight;
  ShowFinishedWork();
}

void SetupJob::ShowProgress(std::int64_t done) {
  progress_.SetProgress(done, total_);
  ProgressDialog::PumpMessages();
}

}  // namespace vtdsetup

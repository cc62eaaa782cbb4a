#include "dialogs/files/file_dlg.h"

#include <algorithm>
#include <utility>

#include "model/foundation/date_time.h"
#include "model/foundation/format.h"

namespace varnolt {
namespace {

using platform::DriveKind;
using platform::JoinPath;
using platform::NamePart;

constexpr std::size_t kMostPatterns = 5;
constexpr std::string_view kPatternSeparator = ";";
constexpr std::string_view kParentDirectory = "..";

// Not InsertSortedListItem, which would cut long names short.
void FillSorted(Control& list, StringList rows) {
  std::ranges::stable_sort(
      rows, [](const String& a, const String& b) { return CompareText(a, b, false) < 0; });
  const SuspendedList suspended(list);
  list.ListClear();
  for (const String& row : rows) list.ListAppend(row);
}

String RowOf(const platform::Drive& drive) {
  return drive.kind == DriveKind::Remote ? drive.root + ' ' + drive.label : drive.label;
}

bool MayReplace(std::string_view name) {
  return platform::Ask(Format(StringId::OkToReplaceFile, name),
                       {LoadResourceString(StringId::Replace).Str(),
                        LoadResourceString(StringId::Cancel).Str()}) == 0;
}

String Describe(const String& path, const FileDlgSetup::InfoFormats& formats) {
  const auto info = platform::GetFileInfo(path);
  if (!info) return Format(formats.notFound, path);
  const String changed = FormatDateTime(platform::LocalTime(info->changed));
  if (info->isFolder) return Format(formats.directory, path, changed);
  return Format(formats.file, path, changed, info->size);
}

}  // namespace

FileDlg::FileDlg(FileDlgSetup setup, String& path)
    : DataDlgWin(setup.templateId), setup_(std::move(setup)), path_(path) {
  AddEndHook([this, &path](EndCode code) {
    if (code == EndCode::Ok) path = path_;
  });
}

void FileDlg::Init() {
  SetTitle(setup_.title);
  for (const platform::Drive& drive : drives_) driveList_.ListAppend(RowOf(drive));
  drive_.SetRange(0, driveList_.ListCount() - 1);

  const PathName start = StartingPath();
  SetDirectory(platform::FolderPart(start));
  name_.Set(NamePart(start));
  FillLists();
}

// Opening the dialog wakes no removable medium, and never shows a directory that has gone.
PathName FileDlg::StartingPath() const {
  const std::string_view directory = platform::FolderPart(path_);
  const DriveKind drive = drives_[platform::DriveOf(directory, drives_)].kind;
  if (drive == DriveKind::Removable || !platform::IsFolder(directory)) return NamePart(path_);
  return path_;
}

void FileDlg::AddFilter(std::string_view patterns) {
  filterList_.ListAppend(patterns);
  filter_.SetRange(0, filterList_.ListCount() - 1);
  filterList_.Load();
}

void FileDlg::SelectFilter(int row) {
  filter_.Set(row);
  FieldChanged(filterList_.Id());
}

void FileDlg::SetDirectory(std::string_view directory) {
  directory_ = JoinPath(platform::FullPath(directory), "");
  Item(setup_.controls.directoryLine).SetTitle(directory_);
  drive_.Set(static_cast<int>(platform::DriveOf(directory_, drives_)));
}

void FileDlg::FillDirectoryList() {
  StringList names;
  if (directory_ != "/") names.emplace_back(kParentDirectory);
  for (const auto& entry : FindFiles(directory_ + kAllFiles, FindKind::FilesAndDirectories)) {
    if (entry.isFolder) names.emplace_back(entry.name);
  }
  FillSorted(directoryList_, std::move(names));
  subdirectory_.Set({});
}

void FileDlg::FillFileList() {
  StringList names;
  for (const String& pattern : name_.Text().Split(kPatternSeparator, kMostPatterns)) {
    for (const auto& entry : FindFiles(directory_ + NamePart(pattern), FindKind::Files)) {
      names.emplace_back(entry.name);
    }
  }
  FillSorted(fileList_, std::move(names));
}

void FileDlg::FillLists() {
  FillDirectoryList();
  FillFileList();
}

void FileDlg::OnControl(int id, const ControlInfo& info) {
  // Picking a file counts even if the field already holds its name, refused in another directory.
  if (id == fileList_.Id()) nameChanged_ = true;
  DataDlgWin::OnControl(id, info);
}

void FileDlg::FieldChanged(int id) {
  if (id == driveList_.Id()) {
    SetDirectory(platform::CurrentFolderOfDrive(drives_[drive_.Value()]));
    FillLists();
  } else if (id == filterList_.Id()) {
    name_.Set(SelectedFilter());
    FillFileList();
  } else if (id == infoButton_.Id()) {
    ShowInfo();
  } else if (id != directoryList_.Id()) {
    nameChanged_ = true;
  }
}

void FileDlg::DoubleClick(int id) {
  const bool leadsOn = id == directoryList_.Id() || id == driveList_.Id() || id == fileList_.Id();
  if (leadsOn && Validate()) EndDialog(EndCode::Ok);
}

bool FileDlg::Validate() {
  const bool entering = !subdirectory_.Text().IsEmpty();
  if (entering) {
    SetDirectory(directory_ + subdirectory_.Text());
    FillLists();
  }
  if (std::exchange(nameChanged_, false) && FollowName() == NameKind::File) {
    // The user has yet to see the new directory, so the name waits for the next OK.
    nameChanged_ = entering;
    if (!entering && AcceptFile()) return ValidateAll();
  }
  nameField_.SelectAllText();
  return false;
}

// Goes where the name field leads, and leaves only a file's name or a pattern in it.
FileDlg::NameKind FileDlg::FollowName() {
  const String typed = name_.Text();
  const std::string_view typedDirectory = platform::FolderPart(typed);
  const std::string directory = JoinPath(directory_, typedDirectory);
  const bool found = platform::IsFolder(directory);
  if (found) SetDirectory(directory);

  const PathName name = NamePart(typed).empty() ? SelectedFilter() : String(NamePart(typed));
  const bool namesDirectory = found && platform::IsFolder(directory_ + name);
  if (namesDirectory) SetDirectory(directory_ + name);
  name_.Set(namesDirectory ? SelectedFilter() : String(name));

  const bool listing = namesDirectory || name.HasWildcard();
  if (listing || !typedDirectory.empty()) FillLists();
  if (!found) return NameKind::MissingDirectory;
  return listing ? NameKind::Listing : NameKind::File;
}

bool FileDlg::AcceptFile() {
  name_.Set(WithDefaultExtension(name_.Text()));
  path_ = directory_ + name_.Text();
  const auto existing = platform::GetFileInfo(path_);
  if (!existing) return setup_.need == FileNeed::New;
  if (existing->isFolder) return false;
  if (setup_.need == FileNeed::Existing || MayReplace(name_.Text())) return true;
  name_.Set(SelectedFilter());
  FillLists();
  return false;
}

// A name picked from the list is complete as it stands.
String FileDlg::WithDefaultExtension(const String& name) const {
  const StringList patterns = SelectedFilter().Split(kPatternSeparator);
  const bool complete =
      name.View().find('.') != std::string_view::npos || name == fileList_.ListGetFirstSel();
  if (complete || patterns.empty() || patterns.front().IsEmpty()) return name;
  return PathName(name).ApplyWildcard(NamePart(patterns.front()));
}

// A file may well have one of these characters in its name.
bool FileDlg::NameIsPattern() const {
  return name_.Text().View().find_first_of("[*?") != std::string_view::npos &&
         !platform::PathExists(JoinPath(directory_, name_.Text()));
}

void FileDlg::ShowInfo() {
  if (nameChanged_ && NameIsPattern() && Validate()) nameChanged_ = true;  // only OK accepts it
  if (NameIsPattern()) return;
  PathName path = JoinPath(directory_, name_.Text());
  platform::Note(Describe(path.MakeFullPath(), setup_.formats));
}

}  // namespace varnolt

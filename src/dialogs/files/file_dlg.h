#pragma once

#include <string_view>
#include <vector>

#include "framework/data_dlg_win.h"
#include "model/foundation/path_name.h"
#include "resources/dialogs/files.h"

namespace varnolt {

enum class FileNeed {
  Existing,  // any other name is refused
  New,       // an existing file is accepted after a question
};

// What tells one file chooser from another.
struct FileDlgSetup {
  struct Controls {
    int name = file_item::kName;
    int files = file_item::kFiles;
    int filters = file_item::kFilters;
    int directoryLine = file_item::kDirectoryLine;
    int directories = file_item::kDirectories;
    int drives = file_item::kDrives;
    int info = file_item::kInfo;
  };

  // The notes of the Info button.
  struct InfoFormats {
    StringId file = StringId::FileInfo;
    StringId directory = StringId::DirectoryInfo;
    StringId notFound = StringId::FileNotFound;
  };

  DialogId templateId;
  String title;
  FileNeed need;
  Controls controls;
  InfoFormats formats;
};

// Turns what the user types or picks into the full path of one file. `path` says where to start,
// and changes only on OK.
class FileDlg : public DataDlgWin {
 public:
  FileDlg(FileDlgSetup setup, String& path);

  // The filter row that every chooser offers first.
  static constexpr std::string_view kAllFiles = "*.*";

 protected:
  void Init() override;
  // OK also enters a directory or applies a pattern; the dialog then stays open.
  bool Validate() override;
  void OnControl(int id, const ControlInfo& info) override;
  void FieldChanged(int id) override;
  void DoubleClick(int id) override;

  // A row holds up to five patterns, separated by ";".
  void AddFilter(std::string_view patterns);
  // Puts the row into the name field, and lists the files that match it.
  void SelectFilter(int row);

  // Ends in a slash.
  const String& CurrentDirectory() const { return directory_; }
  // The starting path until Init has run; later, the file named last.
  const String& GetResultPath() const { return path_; }
  void SetResultPath(String path) { path_ = std::move(path); }

 private:
  // What the name field turned out to hold.
  enum class NameKind { File, Listing, MissingDirectory };

  PathName StartingPath() const;
  void SetDirectory(std::string_view directory);
  void FillDirectoryList();
  void FillFileList();
  void FillLists();

  NameKind FollowName();
  bool AcceptFile();
  String WithDefaultExtension(const String& name) const;
  String SelectedFilter() const { return filterList_.ListGetFirstSel(); }

  bool NameIsPattern() const;
  void ShowInfo();

  static constexpr std::size_t kAnyLength = SIZE_MAX;

  FileDlgSetup setup_;
  std::vector<platform::Drive> drives_ = platform::Drives();
  PathName path_;
  String directory_;
  bool nameChanged_ = false;  // since it was last judged

  StringValue subdirectory_{Values(), kAnyLength};  // selected, and not yet entered
  IntValue drive_{Values(), 0, 0, 0};
  StringValue name_{Values(), kAnyLength};
  IntValue filter_{Values(), 0, 0, 0};

  ListTextBinding directoryList_{subdirectory_, setup_.controls.directories};
  ListIndexBinding driveList_{drive_, setup_.controls.drives};
  TextBinding nameField_{name_, setup_.controls.name};
  ListTextBinding fileList_{name_, setup_.controls.files};
  PlainBinding infoButton_{name_, setup_.controls.info};
  ListIndexBinding filterList_{filter_, setup_.controls.filters};
};

}  // namespace varnolt

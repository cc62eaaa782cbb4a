/*
 * Starts the file chooser in the directory remembered in the profile and adds the profile's own
 * patterns behind the row for all files. OK stores the directory for next time.
 */
#include "dialogs/files/open_file_dlg.h"

#include "framework/task_win.h"

namespace varnolt {
namespace {

constexpr int kOpenHelpContext = static_cast<int>(DialogId::OpenFile);
constexpr int kSaveHelpContext = 1009;

}  // namespace

// The caption, not `need`, picks the help topic.
OpenFileDlg::OpenFileDlg(String& path, const String& title, FileNeed need)
    : FileDlg({.templateId = DialogId::OpenFile, .title = title, .need = need}, path),
      helpContext_(title == LoadResourceString(StringId::OpenFile) ? kOpenHelpContext
                                                                   : kSaveHelpContext) {}

void OpenFileDlg::Init() {
  // Comes before FileDlg::Init, which takes its start from this path.
  if (GetResultPath().IsEmpty()) SetResultPath(platform::JoinPath(section_.Directory(), ""));
  FileDlg::Init();
  AddFilter(kAllFiles);
  const String patterns = section_.Read(LoadResourceString(StringId::FileExtensionKey));
  if (!patterns.IsEmpty()) AddFilter(patterns);
  // Row 1 exists only if the profile has patterns.
  SelectFilter(patterns.IsEmpty() ? 0 : 1);
}

void OpenFileDlg::End(EndCode code) {
  if (code == EndCode::Ok) section_.SetDirectory(CurrentDirectory());
}

void OpenFileDlg::Help() { ShowHelp(platform::HelpCommand::Context, helpContext_); }

}  // namespace varnolt

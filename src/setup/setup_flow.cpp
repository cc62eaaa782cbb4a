/*
 * Walks the user through installing as a small state machine. RunSetup loads the script and calls
 * RunStage until a stage leads to End or the frame has closed; each stage shows a page or does
 * work and returns the next one. The chosen destination is shared between the stages, both as a
 * member and as the variable that page texts refer to.
 */
#include "setup/setup_flow.h"

#include <cstdio>

#include "platform/gui/window.h"
#include "platform/system/command_text.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "setup/base/progman.h"
#include "setup/base/variables.h"
#include "setup/engine/install_script.h"
#include "setup/pages/path_dialog.h"

namespace vtdsetup {
namespace {

constexpr char kScriptPath[] = "$EXEPATH;vtdsetup.ops";
constexpr char kProposedDestination[] = "$WINDRIVE;/VARNOLT";
constexpr char kGroupName[] = "VARNOLT";
constexpr char kProgramFile[] = "VTDEMO.EXE";

enum class Stage { Welcome, Destination, Confirm, Installing, Group, RunNow, End };

// Anything but Ok and Cancel, such as Exit, ends setup.
Stage Choose(Result result, Stage onOk, Stage onCancel) {
  if (result == Result::Ok) return onOk;
  return result == Result::Cancel ? onCancel : Stage::End;
}

class SetupFlow {
 public:
  SetupFlow(const InstallScript& script, VarTable& variables)
      : script_(script), variables_(variables) {}

  // Returns the stage that follows.
  Stage RunStage(Stage stage) {
    using enum Stage;
    switch (stage) {
      case Welcome: return Choose(Show(PageId::Welcome), Destination, End);
      case Destination: return Choose(AskForDestination(), Confirm, Welcome);
      case Confirm: return Choose(Show(PageId::Confirm), Installing, Destination);
      case Installing:
        // Cancelling the copy goes back to the choice of directory, not out of setup.
        return Choose(script_.Install(&variables_, destination_), Group, Destination);
      // The answer does not matter to the order: No, Exit or a failed group all go on to RunNow.
      case Group: OfferGroup(); return RunNow;
      case RunNow: OfferToRun(); break;
      case End: break;
    }
    return End;
  }

 private:
  Result Show(PageId page) const { return SetupDialog(page, PageId::Help, &variables_).Run(); }

  // The first visit proposes a directory; later ones offer the last accepted path, which is still
  // in the variable.
  Result AskForDestination() {
    // The page expands its text, so a path goes there as a reference and never as itself.
    const char* const offer = destination_.empty() ? kProposedDestination : "$DESTDIR;";
    PathDialog page(PageId::Destination, PageId::Help, &variables_, offer, /*mayCreate=*/true);
    const Result result = page.Run();
    // Both copies change together and only on Ok: the Confirm page shows the variable, while
    // Install and Installed use the member.
    if (result == Result::Ok) variables_.Get(variable::kDestDir) = destination_ = page.GetPath();
    return result;
  }

  void OfferGroup() const {
    if (Show(PageId::Group) == Result::Ok && !CreateGroup()) {
      RunPage(PageId::GroupFailed, &variables_);
    }
  }

  bool CreateGroup() const {
    using platform::FormatCommandLine;
    if (!ProgmanCreateGroup(kGroupName)) return false;
    // The chain stops at the first step that fails, so a later item is not tried.
    const bool complete =
        ProgmanAddItem(FormatCommandLine({Installed(kProgramFile)}), "VARNOLT Demo") &&
        ProgmanAddItem(FormatCommandLine({"notepad", Installed("memo.dtd")}), "MEMO.DTD") &&
        ProgmanAddItem(FormatCommandLine({"notepad", Installed("j2008.dtd")}), "J2008.DTD") &&
        ProgmanShowGroup(kGroupName, kShowGroupNormally);
    // The user is told to make the group by hand, and would find half of one in the menu.
    if (!complete) ProgmanDeleteGroup(kGroupName);
    return complete;
  }

  void OfferToRun() const {
    if (Show(PageId::RunNow) == Result::Ok) platform::StartProgram(Installed(kProgramFile));
  }

  std::string Installed(std::string_view name) const {
    return platform::MatchLetterCase(platform::JoinPath(destination_, name));
  }

  // Both are held by reference and have to outlive the flow.
  const InstallScript& script_;
  VarTable& variables_;
  std::string destination_;
};

}  // namespace

void RunSetup(VarTable& variables, platform::Window frame) {
  const std::string path = platform::MatchLetterCase(ExpandPath(&variables, kScriptPath));
  InstallScript script;
  // Without a script no page is shown; the failure goes to stderr alone.
  if (!script.Load(path)) {
    std::fprintf(stderr, "vtdsetup: cannot read %s\n", path.c_str());
    return;
  }
  SetupFlow flow(script, variables);
  Stage stage = Stage::Welcome;
  while (stage != Stage::End && platform::IsOpen(frame)) stage = flow.RunStage(stage);
}

}  // namespace vtdsetup

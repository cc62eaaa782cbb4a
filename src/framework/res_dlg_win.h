#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "framework/dlg_win.h"
#include "framework/window_lifetime.h"

namespace varnolt {

enum class EndCode { No = -1, Cancel = 0, Ok = 1 };

// The buttons that mean the same in every dialog.
inline constexpr int kOkButton = platform::kOkId.value;
inline constexpr int kCancelButton = platform::kCancelId.value;
inline constexpr int kNoButton = 4;
inline constexpr int kHelpButton = platform::kHelpId.value;

// A dialog on a template, which ends with a code. A derived dialog fills its controls in Init,
// judges them in Validate and does its work in End.
class ResDlgWin : public DlgWin {
 public:
  explicit ResDlgWin(DialogId id, Modality modality = Modality::Modal)
      : DlgWin(modality), templateId_(id) {}

  DialogId TemplateId() const { return templateId_; }

  // Shows a modal dialog until it ends; if it came from NewWindow, it has been deleted when this
  // returns. A modeless dialog stays open. Cancel is the answer for that, for a dialog that was
  // closed without EndDialog, and for one that could not be made, which stays not IsCreated().
  EndCode Run();

  // Calls End and closes the dialog. Only the first call counts.
  void EndDialog(EndCode code);
  bool HasEnded() const { return ended_ || IsGone(); }

  void OnCreate() override;
  void OnClose() override { EndDialog(EndCode::Cancel); }
  bool OnQuit(bool /*query*/) override { return false; }
  // Ends the dialog for the OK, Cancel and No buttons.
  void OnControl(int id, const ControlInfo& info) override;
  // What OK does, for a dialog that a double click or a browse also ends.
  void EndIfValid();

 protected:
  // The controls exist, and do not show yet.
  virtual void Init() {}
  // On OK. False keeps the dialog open.
  virtual bool Validate() { return true; }
  // The controls still answer.
  virtual void End(EndCode /*code*/) {}

  // For base classes. Hooks run in the order they were added, before Init or End.
  void AddInitHook(std::function<void()> hook) { initHooks_.push_back(std::move(hook)); }
  void AddEndHook(std::function<void(EndCode)> hook) { endHooks_.push_back(std::move(hook)); }

 private:
  DialogId templateId_;
  EndCode endCode_ = EndCode::Cancel;
  bool ended_ = false;
  std::vector<std::function<void()>> initHooks_;
  std::vector<std::function<void(EndCode)>> endHooks_;
};

// Makes a modal dialog, runs it and deletes it. Results come back through the arguments; to read
// them off the dialog instead, put it on the stack and call Run.
//
//   if (RunDialog<ModelDlg>(view) == EndCode::Ok) ...
template <std::derived_from<ResDlgWin> Dialog = ResDlgWin, typename... Arguments>
EndCode RunDialog(Arguments&&... arguments) {
  return NewWindow<Dialog>(std::forward<Arguments>(arguments)...).Run();
}

}  // namespace varnolt

#pragma once

#include <optional>

#include "setup/base/result.h"
#include "setup/pages/page.h"

namespace vtdsetup {

// A modal page, run once. Button 1 ends it with Ok, button 2 and Esc with Cancel, button 10 with
// Exit.
class SetupDialog : public Page {
 public:
  SetupDialog(PageId page, PageId help, const VarTable* variables);
  SetupDialog(platform::DialogTemplate page, PageId help, const VarTable* variables);

  // Exit also when the page does not exist or is closed from outside.
  Result Run();

 protected:
  void EndWith(Result result);

  // Asked before button 1 ends the page.
  virtual bool Validate() { return true; }
  virtual void OnEnd(Result /*result*/) {}
  virtual void OnOK();
  void OnCommand(int id) override;
  void OnCancel() override { EndWith(Result::Cancel); }
  void OnExit() override { EndWith(Result::Exit); }

 private:
  std::optional<platform::DialogTemplate> template_;
  Result result_ = Result::Exit;
};

// Runs a plain page that has no help.
Result RunPage(PageId page, const VarTable* variables);

}  // namespace vtdsetup

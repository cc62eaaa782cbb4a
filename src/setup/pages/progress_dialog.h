#pragma once

#include <cstdint>

#include "setup/base/result.h"
#include "setup/pages/page.h"

namespace vtdsetup {

// A modeless page that shows during long work. Its buttons only note the user's wish, for whoever
// does the work to look at.
class ProgressDialog : public Page {
 public:
  ProgressDialog(PageId help, const VarTable* variables) : Page(help, variables) {}

  // Shows the page; false when it does not exist.
  bool Create(PageId page);
  void Close();

  // Ok while the work may go on. Exit also once the page has gone.
  Result GetState() const;
  static void PumpMessages();

 protected:
  virtual void OnEnd() {}

 private:
  void OnCancel() override;
  void OnExit() override { state_ = Result::Exit; }

  Result state_ = Result::Ok;
};

// A progress page with a bar: a control that grows to the width that it has in the template.
class ProgressBarDialog : public ProgressDialog {
 public:
  ProgressBarDialog(PageId help, const VarTable* variables, int barId)
      : ProgressDialog(help, variables), barId_(barId) {}

  void SetProgress(std::int64_t done, std::int64_t total);

 private:
  void InitControls() override;
  void SetBarWidth(int width);

  int barId_;
  platform::Rect fullBar_;
  int width_ = 0;
};

// a * b / c, rounded; 0 unless `a` is positive. Large operands give up their low bits.
std::int64_t ScaleLong(std::int64_t a, std::int64_t b, std::int64_t c);

}  // namespace vtdsetup

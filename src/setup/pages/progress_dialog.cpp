/*
 * Runs a page beside long work. Button presses only change state_, and they are handled when
 * events are processed, so the worker has to call PumpMessages and then ask GetState. The bar
 * subclass notes the template's bar size, shrinks the bar to nothing and widens it as progress is
 * reported.
 */
#include "setup/pages/progress_dialog.h"

#include <cstdlib>

#include "platform/gui/application.h"

namespace vtdsetup {

bool ProgressDialog::Create(PageId page) {
  const std::optional<platform::DialogTemplate> found = PageTemplate(page);
  if (!found) return false;
  state_ = Result::Ok;
  Open(*found, platform::Modality::Modeless);
  platform::ShowWindow(GetWindow());
  return platform::IsOpen(GetWindow());
}

void ProgressDialog::Close() {
  OnEnd();
  platform::CloseWindow(GetWindow());
}

Result ProgressDialog::GetState() const {
  return platform::IsOpen(GetWindow()) ? state_ : Result::Exit;
}

void ProgressDialog::PumpMessages() { platform::ProcessEvents(); }

void ProgressDialog::OnCancel() {
  // Work whose page offers no way to stop it is not stopped by Esc either.
  if (Item(control::kCancel)) state_ = Result::Cancel;
}

void ProgressBarDialog::InitControls() {
  // Measured before the bar is shrunk, or the full width would be lost.
  fullBar_ = platform::GetOuterRect(Item(barId_));
  SetBarWidth(0);
}

void ProgressBarDialog::SetProgress(std::int64_t done, std::int64_t total) {
  int width = 0;
  // With a bar 100 wide, 2 of 3 gives (2 * 100 + 1) / 3 = 67; a total of 0 leaves it empty.
  if (total >= 1 && done >= 1) {
    width = done >= total ? fullBar_.Width()
                          : static_cast<int>(ScaleLong(done, fullBar_.Width(), total));
  }
  if (width != width_) SetBarWidth(width);
}

void ProgressBarDialog::SetBarWidth(int width) {
  width_ = width;
  platform::MoveWindow(Item(barId_),
                       platform::Rect::At(fullBar_.TopLeft(), {width, fullBar_.Height()}));
}

std::int64_t ScaleLong(std::int64_t a, std::int64_t b, std::int64_t c) {
  // Each halving of a factor halves c too, which keeps the quotient about the same: 100000 * 300 /
  // 200000 becomes 25000 * 300 / 50000, or 150. The product stays within 2^30.
  const auto shorten = [&c](std::int64_t factor) {
    constexpr std::int64_t kLargestFactor = 32768;
    for (; std::abs(factor) > kLargestFactor; factor >>= 1) c >>= 1;
    return factor;
  };
  const std::int64_t shortA = shorten(a);
  const std::int64_t shortB = shorten(b);
  if (shortA <= 0) return 0;
  if (std::abs(c) <= 1) return b;
  return (shortA * shortB + (c >> 1)) / c;
}

}  // namespace vtdsetup

/*
 * Forwards the common window operations to the platform, asking GetWindow for the handle at each
 * call, so a derived class decides which window is meant. It also holds the optional window
 * definition.
 */
#include "framework/abstract_win.h"

#include <utility>

#include "framework/assertion.h"
#include "framework/window_def.h"

namespace varnolt {

// Copying is unsupported: every call reports an assertion and yields null.
std::shared_ptr<const WindowDef> CopyWindowDef(const WindowDef& /*definition*/) {
  ReportAssertion(Assertion::DefinitionNotCopyable);
  return nullptr;
}

WindowType AbstractWin::GetWindowType() const { return platform::GetWindowType(GetWindow()); }

void AbstractWin::Close() { platform::CloseWindow(GetWindow()); }

void AbstractWin::Move(const Rect& clientRect) {
  platform::MoveWindow(GetWindow(), ToPlatform(clientRect));
}

void AbstractWin::Show(bool show) { platform::ShowWindow(GetWindow(), show); }

void AbstractWin::Enable(bool enable) { platform::EnableWindow(GetWindow(), enable); }

bool AbstractWin::IsVisible() const { return platform::IsVisible(GetWindow()); }

bool AbstractWin::IsEnabled() const { return platform::IsEnabled(GetWindow()); }

String AbstractWin::GetTitle() const { return platform::GetTitle(GetWindow()); }

void AbstractWin::SetTitle(std::string_view title) { platform::SetTitle(GetWindow(), title); }

// Ends with no definition in either case; a non-null argument also raises the assertion in
// CopyWindowDef.
void AbstractWin::ReplaceDefinition(const WindowDef* definition) {
  definition_ = definition ? CopyWindowDef(*definition) : nullptr;
}

void AbstractWin::HoldDefinition(WindowDef definition) {
  // Held as const behind a shared pointer, so copies of this object share one definition that none
  // of them can alter.
  definition_ = std::make_shared<const WindowDef>(std::move(definition));
}

}  // namespace varnolt

/*
 * Makes windows from a given shape, a template or a held definition. Each way first checks that
 * the object has not had a window, then goes through Open, which hands the platform the event
 * handler and the object's binding. LoadResource makes no window and only supplies the definition
 * for CreateFromDef.
 */
#include "framework/screen_win.h"

#include <optional>
#include <utility>

#include "framework/assertion.h"
#include "framework/window_def.h"
#include "framework/window_lifetime.h"
#include "resources/template_family.h"

namespace varnolt {

bool ScreenWin::Create(const platform::WindowShape& shape, OwnerValue owner) {
  return Require(!HasHadWindow(), Assertion::WindowExists) && Open(shape, owner);
}

bool ScreenWin::CreateFromResource(int templateId, OwnerValue owner) {
  if (!Require(!HasHadWindow(), Assertion::ResourceWindowExists)) return false;
  const std::optional<WindowTemplate> found = WindowFamily::Find(templateId);
  return found && Open(found->shape, owner);
}

bool ScreenWin::CreateFromDef(OwnerValue owner) {
  const auto* shape = ContentOf<platform::WindowShape>(Definition());
  return Require(shape, Assertion::WindowWithoutDefinition) &&
         Require(!HasHadWindow(), Assertion::DefinedWindowExists) && Open(*shape, owner);
}

bool ScreenWin::LoadResource(int templateId) {
  // Dropped before the search, so after a failed one CreateFromDef has no definition, rather than
  // the earlier template's.
  ReplaceDefinition(nullptr);
  std::optional<WindowTemplate> found = WindowFamily::Find(templateId);
  if (found) HoldDefinition({std::move(found->shape)});
  return found.has_value();
}

bool ScreenWin::Open(const platform::WindowShape& shape, OwnerValue owner) {
  const WindowGuard guard(*this);  // the object may own `shape`
  // Must be set first, because OnCreate runs inside CreateWindow and may ask for the owner.
  SetOwner(owner);
  return static_cast<bool>(platform::CreateWindow(shape, WinEventHandler, AppData()));
}

platform::FontMetrics ScreenWin::GetFontMetrics() const { return GetCanvas().Metrics(); }

void ScreenWin::InvalidateRect(const Rect& area) {
  // An area that merely works out empty, such as (5, 5, 5, 9), also repaints the whole window, so
  // callers must skip the call if they mean nothing.
  platform::InvalidateRect(GetWindow(),
                           area.IsEmpty() ? std::nullopt : std::optional(ToPlatform(area)));
}

bool ScreenWin::OnQuit(bool /*query*/) {
  ReportAssertion(Assertion::ScreenWinQuit);
  return false;
}

}  // namespace varnolt

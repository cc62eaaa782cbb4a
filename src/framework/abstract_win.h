#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/platform_types.h"
#include "model/foundation/string.h"

namespace varnolt {

struct WindowDef;

// A number of the creator's own, kept with the window object.
using OwnerValue = std::int32_t;

// What windows, dialogs and controls have in common. Without an open window, every operation does
// nothing and every question gets an empty answer.
class AbstractWin {
 public:
  virtual ~AbstractWin() = default;

  virtual platform::Window GetWindow() const = 0;
  // Tells the kinds of window apart: "ViewPort", "DlgWin" and so on.
  virtual std::string_view ClassName() const = 0;
  WindowType GetWindowType() const;

  virtual void Close();
  virtual void Move(const Rect& clientRect);
  virtual void Show(bool show = true);
  virtual void Enable(bool enable = true);
  void Hide() { Show(false); }
  void Disable() { Enable(false); }
  bool IsVisible() const;
  bool IsEnabled() const;

  // A control's title is its text.
  String GetTitle() const;
  virtual void SetTitle(std::string_view title);

  OwnerValue Owner() const { return owner_; }
  void SetOwner(OwnerValue owner) { owner_ = owner; }

  // Drops the held definition. Another one cannot be taken: see CopyWindowDef.
  void ReplaceDefinition(const WindowDef* definition);

 protected:
  AbstractWin() = default;
  AbstractWin(const AbstractWin&) = default;
  AbstractWin& operator=(const AbstractWin&) = default;

  const WindowDef* Definition() const { return definition_.get(); }
  void HoldDefinition(WindowDef definition);

 private:
  OwnerValue owner_ = 0;
  std::shared_ptr<const WindowDef> definition_;
};

}  // namespace varnolt

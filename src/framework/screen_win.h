#pragma once

#include "framework/graph_win.h"
#include "platform/gui/window.h"

namespace varnolt {

// A window in the task window's document area.
class ScreenWin : public GraphWin {
 public:
  std::string_view ClassName() const override { return "ScreenWin"; }

  // Each returns whether a window was made. OnCreate runs inside the call.
  bool Create(const platform::WindowShape& shape, OwnerValue owner = 0);
  bool CreateFromResource(int templateId, OwnerValue owner = 0);
  bool CreateFromDef(OwnerValue owner = 0);
  // Holds the template for CreateFromDef. Returns whether there is one.
  bool LoadResource(int templateId);

  // Of the current font.
  platform::FontMetrics GetFontMetrics() const;

  // An empty rectangle stands for the whole window.
  void InvalidateRect(const Rect& area);
  void InvalidateAll() { InvalidateRect({}); }

  bool OnQuit(bool query) override;
  void OnUpdate(const Rect& /*area*/) override { EraseClient(); }

 private:
  bool Open(const platform::WindowShape& shape, OwnerValue owner);
};

}  // namespace varnolt

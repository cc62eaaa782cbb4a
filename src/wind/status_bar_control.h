#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wind/custom_control.h"

namespace varnolt {

// One thing that a pane of the status bar can show.
struct PaneState {
  enum class Kind { Empty, Text, Gauge };
  static constexpr int kFullGauge = 16384;

  Kind kind = Kind::Empty;
  std::string text;
  platform::TextAlign alignment = platform::TextAlign::Left;
  int filled = 0;  // out of kFullGauge
  platform::Color color;
  bool raised = false;
  std::optional<long> expiry;  // the tick at which it goes away
};

// A row of panes, each showing the top of a stack of states. A state can be timed; the control has
// no timer, and counts the ticks that its owner reports. Whatever changes a pane first takes its
// timed states away. Pane numbers out of range are ignored.
class StatusBarControl final : public CustomControl {
 public:
  static constexpr int kPaneCount = 10;

  explicit StatusBarControl(platform::Window window);

  // In a pattern such as "_[0~~~]_[1__]", "[" with a digit opens that pane and "]" closes it. Any
  // other character is a unit of width: "~" stretches with the control, and the rest keep the width
  // that they had at its first size. Panes that are not named do not show.
  void SetPattern(std::string_view pattern);

  // These two need a pane that exists. The rectangle includes the bevel.
  platform::Rect PaneRect(int pane) const;
  const PaneState& TopState(int pane) const { return panes_.at(pane).states.back(); }

  // The new state starts as a copy of the one that it covers, but sunken.
  void PushState(int pane);
  // A pane's last state stays, and only loses its expiry.
  void PopState(int pane);
  // Returns whether there were any.
  bool DropTimedStates(int pane);

  void SetText(int pane, platform::Color color, std::string_view text,
               platform::TextAlign alignment);
  // Does nothing for a total below 1.
  void SetGauge(int pane, platform::Color color, int done, int total);
  void SetRaised(int pane, bool raised);

  // These two return whether any state is still timed, which is when the owner must go on ticking.
  // With no ticks, SetExpiry takes the timed states and one more away at once.
  bool SetExpiry(int pane, int ticks);
  bool Tick(long elapsed);

 private:
  // A place in the pattern, by the units to its left.
  struct Edge {
    int fixed = 0;
    int flexible = 0;
  };

  struct Pane {
    Edge start;
    Edge end;
    std::vector<PaneState> states = std::vector<PaneState>(1);
  };

  static bool IsPane(int pane) { return pane >= 0 && pane < kPaneCount; }
  platform::Rect InnerRect() const;
  int FixedWidth(int units) const;
  int EdgePosition(Edge edge) const;
  // The pane's top state, made ready to be changed and repainted.
  PaneState& Change(int pane);
  void ExpireAt(int pane, long tick);
  bool IsExpiryPending() const;
  void Paint(platform::Canvas& canvas, const platform::Rect& invalid) override;

  std::array<Pane, kPaneCount> panes_;
  Edge patternEnd_;
  int referenceWidth_;
  long clock_ = 0;
};

}  // namespace varnolt

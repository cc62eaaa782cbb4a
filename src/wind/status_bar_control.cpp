/*
 * Shows a row of panes, placed by a pattern, each painted from the top of its own stack of states.
 * To show something for a while, push a state, set it, and give it an expiry last: setting a text,
 * a gauge or the raised look first drops the timed states and then changes the one below. The
 * timed states therefore form one run at the top of a stack, and a look at the top tells whether a
 * pane has any. Time moves only when the owner calls Tick.
 */
#include "wind/status_bar_control.h"

#include <algorithm>

#include "model/foundation/string.h"
#include "wind/control_painting.h"

namespace varnolt {
namespace {

constexpr std::size_t kTabColumns = 8;

// The share `part` / `whole` of `amount`, rounded; nothing of an empty whole.
int Proportion(int amount, int part, int whole) {
  if (part == 0 || whole == 0) return 0;
  // The product is formed in long long, as it can pass the range of int. For example, 1 of 3 in
  // 16384 gives (16384 + 1) / 3 = 5461.
  return static_cast<int>((static_cast<long long>(amount) * part + whole / 2) / whole);
}

// A blank on each side keeps the text off the bevel. Tab stops count characters, not bytes.
std::string AsDrawn(std::string_view text) {
  std::string drawn = " ";
  std::size_t column = 1;
  while (!text.empty()) {
    const std::size_t length = FirstCharacterLength(text);
    if (text.front() == '\t') {
      // The leading blank takes column 0, so in "ab\tc" the tab stands at column 3 and becomes 8 -
      // 3 = 5 blanks; right on a stop it becomes a full 8.
      const std::size_t blanks = kTabColumns - column % kTabColumns;
      drawn.append(blanks, ' ');
      column += blanks;
    } else {
      drawn += text.substr(0, length);
      ++column;
    }
    text.remove_prefix(length);
  }
  return drawn + ' ';
}

void PaintState(platform::Canvas& canvas, const platform::Rect& rect, const PaneState& state) {
  platform::Rect face =
      DrawPanel(canvas, rect, kBevel, state.raised ? Relief::Raised : Relief::Sunken);
  if (state.kind == PaneState::Kind::Text) {
    canvas.SetTextColor(state.color);
    canvas.DrawTextIn(face, AsDrawn(state.text), state.alignment);
  } else if (state.kind == PaneState::Kind::Gauge) {
    face.right = face.left + Proportion(face.Width(), state.filled, PaneState::kFullGauge);
    FillSolidRect(canvas, face, state.color);
  }
}

}  // namespace

StatusBarControl::StatusBarControl(platform::Window window)
    : CustomControl(window), referenceWidth_(InnerRect().Width()) {
  SetPattern("[0~]");
}

void StatusBarControl::SetPattern(std::string_view pattern) {
  for (Pane& pane : panes_) pane.start = pane.end = {};
  Edge here;
  Pane* open = nullptr;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    switch (pattern[i]) {
      case '[':
        if (i + 1 == pattern.size() || !IsPane(pattern[i + 1] - '0')) break;
        open = &panes_[pattern[++i] - '0'];
        // The end starts out equal to the start, so a pane that is never closed stays empty and is
        // not painted.
        open->start = open->end = here;
        break;
      case ']':
        if (open) open->end = here;
        open = nullptr;
        break;
      case '~': ++here.flexible; break;
      default: ++here.fixed;
    }
  }
  patternEnd_ = here;
  Invalidate();
}

platform::Rect StatusBarControl::InnerRect() const {
  return ClientRect().Inset(kBevelWidth, kBevelHeight);
}

int StatusBarControl::FixedWidth(int units) const {
  return Proportion(referenceWidth_, units, patternEnd_.fixed + patternEnd_.flexible);
}

int StatusBarControl::EdgePosition(Edge edge) const {
  const platform::Rect inner = InnerRect();
  // With the pattern "_[0~~~]_[1__]", which has 4 fixed and 3 flexible units, and a first inner
  // width of 700, a fixed unit stays 100 wide. At 1000 the spare is 600, so pane 1 starts 200 +
  // 600 = 800 from the inner left edge.
  const int spare = inner.Width() - FixedWidth(patternEnd_.fixed);
  return inner.left + FixedWidth(edge.fixed) +
         Proportion(spare, edge.flexible, patternEnd_.flexible);
}

platform::Rect StatusBarControl::PaneRect(int pane) const {
  platform::Rect rect = InnerRect();
  rect.left = EdgePosition(panes_.at(pane).start);
  rect.right = EdgePosition(panes_.at(pane).end);
  return rect;
}

void StatusBarControl::PushState(int pane) {
  if (!IsPane(pane)) return;
  PaneState state = Change(pane);
  state.raised = false;
  panes_[pane].states.push_back(std::move(state));
}

void StatusBarControl::PopState(int pane) {
  if (!IsPane(pane)) return;
  std::vector<PaneState>& states = panes_[pane].states;
  // Matters for the last state, which is not removed: with its expiry left on, the loops that pop
  // while the top is timed or due would never end.
  states.back().expiry.reset();
  if (states.size() > 1) states.pop_back();
  InvalidateRect(PaneRect(pane));
}

bool StatusBarControl::DropTimedStates(int pane) {
  if (!IsPane(pane) || !TopState(pane).expiry) return false;
  while (TopState(pane).expiry) PopState(pane);
  return true;
}

PaneState& StatusBarControl::Change(int pane) {
  DropTimedStates(pane);
  InvalidateRect(PaneRect(pane));
  return panes_[pane].states.back();
}

void StatusBarControl::SetText(int pane, platform::Color color, std::string_view text,
                               platform::TextAlign alignment) {
  if (!IsPane(pane)) return;
  PaneState& state = Change(pane);
  state.kind = PaneState::Kind::Text;
  state.color = color;
  state.text = text;
  state.alignment = alignment;
}

void StatusBarControl::SetGauge(int pane, platform::Color color, int done, int total) {
  if (!IsPane(pane) || total < 1) return;
  PaneState& state = Change(pane);
  state.kind = PaneState::Kind::Gauge;
  state.color = color;
  state.text.clear();
  state.filled = Proportion(PaneState::kFullGauge, std::clamp(done, 0, total), total);
}

void StatusBarControl::SetRaised(int pane, bool raised) {
  if (IsPane(pane)) Change(pane).raised = raised;
}

bool StatusBarControl::SetExpiry(int pane, int ticks) {
  if (ticks <= 0) {
    DropTimedStates(pane);
    PopState(pane);
  } else if (IsPane(pane)) {
    ExpireAt(pane, clock_ + ticks);
  }
  return IsExpiryPending();
}

// Times the topmost state that is not timed yet. Those above it must not outlast it.
void StatusBarControl::ExpireAt(int pane, long tick) {
  std::vector<PaneState>& states = panes_[pane].states;
  auto state = states.rbegin();
  for (; state != states.rend() && state->expiry; ++state) {
    // With a state due at 50 over an untimed one, timing the lower for 30 brings both to 30, while
    // timing it for 80 leaves the upper at 50.
    state->expiry = std::min(*state->expiry, tick);
  }
  if (state != states.rend()) state->expiry = tick;
}

bool StatusBarControl::Tick(long elapsed) {
  clock_ += elapsed;
  const auto isDue = [this](const PaneState& state) {
    // Due at the very tick: a state given 20 ticks at clock 100 goes once the clock reaches 120.
    return state.expiry && *state.expiry <= clock_;
  };
  for (int pane = 0; pane < kPaneCount; ++pane) {
    while (isDue(TopState(pane))) PopState(pane);
  }
  return IsExpiryPending();
}

bool StatusBarControl::IsExpiryPending() const {
  return std::any_of(panes_.begin(), panes_.end(),
                     [](const Pane& pane) { return pane.states.back().expiry.has_value(); });
}

void StatusBarControl::Paint(platform::Canvas& canvas, const platform::Rect& /*invalid*/) {
  DrawPanel(canvas, ClientRect(), kBevel, Relief::Raised);
  for (int pane = 0; pane < kPaneCount; ++pane) {
    const platform::Rect rect = PaneRect(pane);
    if (!rect.IsEmpty()) PaintState(canvas, rect, TopState(pane));
  }
}

}  // namespace varnolt

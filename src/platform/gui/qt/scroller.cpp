/*
 * Turns what the user does to a scroll bar into reports and leaves the bar's position to the
 * program. Qt's actions, the wheel and the release of the thumb end in the listener; the program
 * answers through the setters, which keep the state within its limits and end in ShowState. That
 * method writes the kept state into the Qt slider, so a request that the program does not answer
 * leaves the thumb where it was.
 */
#include "platform/gui/qt/scroller.h"

#include <algorithm>
#include <utility>

#include <QWheelEvent>

#include "platform/gui/qt/peer.h"

namespace platform {
namespace {

// Without a proportion the thumb takes about this part of the bar.
constexpr int kDefaultPages = 8;

ScrollAction StepOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ScrollAction::LineUp;
    case QAbstractSlider::SliderSingleStepAdd: return ScrollAction::LineDown;
    case QAbstractSlider::SliderPageStepSub: return ScrollAction::PageUp;
    case QAbstractSlider::SliderPageStepAdd: return ScrollAction::PageDown;
    default: return ScrollAction::Thumb;
  }
}

Scroller* FindScroller(Window window, ScrollBar bar) {
  const Peer* peer = FindPeer(window);
  return peer ? peer->GetScroller(bar) : nullptr;
}

}  // namespace

int WheelCounter::Lines(int angleDelta, int linesPerNotch) {
  // Qt counts a turn away from the user as positive, hence the minus. A notch is 120: at three
  // lines a notch, a turn of -50 gives 150, so one line is due and 30 stay for the next call. An
  // upward turn leaves a negative rest in the same way.
  rest_ -= angleDelta * linesPerNotch;
  const int lines = rest_ / QWheelEvent::DefaultDeltasPerStep;
  rest_ %= QWheelEvent::DefaultDeltasPerStep;
  return lines;
}

Scroller::Scroller(Qt::Orientation orientation, Listener listener, QWidget* parent)
    : QScrollBar(orientation, parent), listener_(std::move(listener)) {
  setContextMenuPolicy(Qt::NoContextMenu);
  connect(this, &QScrollBar::actionTriggered, this, &Scroller::OnAction);
  connect(this, &QScrollBar::sliderReleased, this, [this] {
    listener_({ScrollAction::Thumb, sliderPosition()});
    ShowState();
  });
  ShowState();
}

void Scroller::SetRange(ScrollRange range) {
  // An inverted range shrinks to its lower end, as std::clamp needs ordered bounds; the position
  // is then fitted again.
  range_ = {range.min, std::max(range.min, range.max)};
  SetPosition(position_);
}

void Scroller::SetProportion(int proportion) {
  proportion_ = std::max(0, proportion);
  ShowState();
}

void Scroller::SetPosition(int position) {
  position_ = std::clamp(position, range_.min, range_.max);
  ShowState();
}

void Scroller::ReportLines(int lines) {
  if (!isEnabled()) return;
  for (int line = 0; line < std::abs(lines); ++line) {
    listener_({lines > 0 ? ScrollAction::LineDown : ScrollAction::LineUp});
  }
}

void Scroller::wheelEvent(QWheelEvent* event) {
  ReportLines(wheel_.Lines(event->angleDelta().x() + event->angleDelta().y(), 1));
}

void Scroller::OnAction(int action) {
  if (isSliderDown()) return listener_({ScrollAction::ThumbTrack, sliderPosition()});
  const ScrollAction step = StepOf(action);
  listener_({step, step == ScrollAction::Thumb ? sliderPosition() : 0});
  // Qt has already moved the slider's position and takes it as the value after this signal, so the
  // kept position must be put back now.
  ShowState();
}

void Scroller::ShowState() {
  // The thumb stays under the pointer while it is held.
  if (isSliderDown()) return;
  const QSignalBlocker silence(this);
  // With a range of 0 to 100 and a proportion of 20, the bar runs from 0 to 80 and a page is 20; a
  // kept position of 95 shows as 80. Without a proportion a page is 100 / 8 + 1 = 13, and an empty
  // range still gives 1.
  setRange(range_.min, std::max(range_.min, range_.max - proportion_));
  setPageStep(proportion_ > 0 ? proportion_ : (range_.max - range_.min) / kDefaultPages + 1);
  setValue(position_);
}

void SetScrollRange(Window window, ScrollBar bar, ScrollRange range) {
  if (Scroller* scroller = FindScroller(window, bar)) scroller->SetRange(range);
}

ScrollRange GetScrollRange(Window window, ScrollBar bar) {
  const Scroller* scroller = FindScroller(window, bar);
  return scroller ? scroller->Range() : ScrollRange{};
}

void SetScrollProportion(Window window, ScrollBar bar, int proportion) {
  if (Scroller* scroller = FindScroller(window, bar)) scroller->SetProportion(proportion);
}

int GetScrollProportion(Window window, ScrollBar bar) {
  const Scroller* scroller = FindScroller(window, bar);
  return scroller ? scroller->Proportion() : 0;
}

void SetScrollPos(Window window, ScrollBar bar, int position) {
  if (Scroller* scroller = FindScroller(window, bar)) scroller->SetPosition(position);
}

int GetScrollPos(Window window, ScrollBar bar) {
  const Scroller* scroller = FindScroller(window, bar);
  return scroller ? scroller->Position() : 0;
}

}  // namespace platform

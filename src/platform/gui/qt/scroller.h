#pragma once

#include <functional>

#include <QScrollBar>

#include "platform/gui/window.h"

namespace platform {

inline constexpr int kWheelLines = 3;

// Adds up the wheel's turns, which a touchpad sends in small parts.
class WheelCounter {
 public:
  // The whole lines now due; positive is down.
  int Lines(int angleDelta, int linesPerNotch);

 private:
  int rest_ = 0;
};

// A scroll bar that reports what the user asks and moves only when the program says so.
class Scroller : public QScrollBar {
 public:
  using Listener = std::function<void(ScrollInfo)>;

  Scroller(Qt::Orientation orientation, Listener listener, QWidget* parent);

  ScrollRange Range() const { return range_; }
  int Proportion() const { return proportion_; }
  int Position() const { return position_; }
  void SetRange(ScrollRange range);
  void SetProportion(int proportion);
  void SetPosition(int position);

  // Reports that many line steps; positive is down.
  void ReportLines(int lines);

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  void OnAction(int action);
  void ShowState();

  Listener listener_;
  ScrollRange range_{0, 100};
  int proportion_ = 0;
  int position_ = 0;
  WheelCounter wheel_;
};

}  // namespace platform

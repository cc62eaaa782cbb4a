#pragma once

#include <memory>

#include <QWidget>

#include "platform/gui/qt/scroller.h"
#include "platform/gui/qt/surface.h"

namespace platform {

// The client area of a window that the program draws itself. It keeps what was drawn in an image,
// asks for Update events for the invalid part, and reports the mouse.
class CanvasView : public QWidget, private Surface {
 public:
  CanvasView(Window window, Color background, QWidget* parent);

  Canvas& GetCanvas() { return canvas_; }
  void Invalidate(const QRect& area);
  void UpdateNow();
  void ReportMouse(const QMouseEvent& event);
  void SetWheelLines(int lines) { wheelLines_ = lines; }

  // Whether any view's Update event is being handled.
  static bool IsAnyUpdating();
  // Whether a press is being reported, so that a trap made now is a gesture's.
  static bool IsReportingPress();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  Rect Bounds() const override;
  qreal PixelRatio() const override { return devicePixelRatio(); }
  QPainter* OwnPainter() override;

  void FitSheet();
  void SendUpdate();

  Window window_;
  Color background_;
  Canvas canvas_{*this};
  std::unique_ptr<Sheet> sheet_;
  QRect invalid_;
  bool updating_ = false;
  bool repaintAsked_ = false;
  int wheelLines_ = kWheelLines;
  WheelCounter hWheel_;
  WheelCounter vWheel_;
};

}  // namespace platform

/*
 * Keeps the pixels of a view that the program draws in an image, and turns Qt's events into the
 * program's. Drawing goes through OwnPainter into the sheet and asks for a repaint; paintEvent
 * first has SendUpdate send an Update event for the invalid area, then copies the sheet to the
 * screen. FitSheet must run before SendUpdate reads invalid_, because a new sheet makes the whole
 * view invalid.
 */
#include "platform/gui/qt/canvas_view.h"

#include <utility>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/input.h"
#include "platform/gui/qt/peer.h"

namespace platform {
namespace {

// A custom control fades while it is disabled, as the standard ones do.
constexpr qreal kDisabledOpacity = 0.35;

bool anyViewIsUpdating = false;
bool reportingPress = false;

EventType MouseEventType(QEvent::Type type, bool wantsDoubleClicks) {
  if (type == QEvent::MouseMove) return EventType::MouseMove;
  if (type == QEvent::MouseButtonRelease) return EventType::MouseUp;
  // A window that does not want double clicks gets a second MouseDown instead.
  const bool isDouble = type == QEvent::MouseButtonDblClick && wantsDoubleClicks;
  return isDouble ? EventType::MouseDouble : EventType::MouseDown;
}

MouseButton ButtonOf(Qt::MouseButtons buttons) {
  if (!buttons || buttons.testFlag(Qt::LeftButton)) return MouseButton::Left;
  return buttons.testFlag(Qt::RightButton) ? MouseButton::Right : MouseButton::Middle;
}

}  // namespace

CanvasView::CanvasView(Window window, Color background, QWidget* parent)
    : QWidget(parent), window_(window), background_(background) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

bool CanvasView::IsAnyUpdating() { return anyViewIsUpdating; }

bool CanvasView::IsReportingPress() { return reportingPress; }

Rect CanvasView::Bounds() const { return FromQt(rect()); }

QPainter* CanvasView::OwnPainter() {
  FitSheet();
  // A run of drawing calls asks Qt once; paintEvent clears the flag.
  if (!updating_ && !std::exchange(repaintAsked_, true)) update();
  return sheet_ ? &sheet_->painter : nullptr;
}

void CanvasView::FitSheet() {
  const qreal ratio = devicePixelRatio();
  if (sheet_ && sheet_->image.size() == size() * ratio) return;
  // The old painter goes with the old sheet, and so does all that was drawn, hence the whole view
  // becomes invalid. An empty view has no sheet.
  sheet_ = rect().isEmpty() ? nullptr : std::make_unique<Sheet>(rect(), ratio, background_);
  NotePainterChanged();
  invalid_ = rect();
}

void CanvasView::Invalidate(const QRect& area) {
  invalid_ |= area & rect();
  update(invalid_);
}

void CanvasView::SendUpdate() {
  // An Update handler can get here again by way of UpdateNow, and must not be sent a nested event.
  if (updating_) return;
  FitSheet();
  if (invalid_.isEmpty()) return;
  // Emptied before the event goes out, so that what the handler invalidates waits for the next
  // one.
  const Rect area = FromQt(std::exchange(invalid_, {}));
  const QScopedValueRollback thisView(updating_, true);
  const QScopedValueRollback anyView(anyViewIsUpdating, true);
  LimitTo(area);
  DispatchEvent(window_, {.type = EventType::Update, .area = area});
  LimitTo(std::nullopt);
}

void CanvasView::UpdateNow() {
  // Kept here because SendUpdate empties invalid_.
  const QRect area = invalid_;
  SendUpdate();
  if (area.isEmpty() || anyViewIsUpdating) return;
  // Painting at once paints every part of the frame that waits; widgets that have just been
  // shown still wait for the update that showing asks for, and would paint once more after it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
  repaint(area);
}

void CanvasView::paintEvent(QPaintEvent* /*event*/) {
  repaintAsked_ = false;
  SendUpdate();
  if (!sheet_) return;
  QPainter painter(this);
  if (!isEnabled() && GetWindowType(window_) == WindowType::Custom) {
    // The sheet is then laid over the button face at 35 percent.
    painter.fillRect(rect(), ToQt(kButtonFace));
    painter.setOpacity(kDisabledOpacity);
  }
  painter.drawImage(0, 0, sheet_->image);
}

void CanvasView::resizeEvent(QResizeEvent* /*event*/) {
  // At once, so that a view which is covered now leaves its memory to the one that covers it.
  if (!updating_) sheet_.reset();
  invalid_ = rect();
  if (Peer* peer = FindPeer(window_)) peer->ReportSize();
}

bool CanvasView::event(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) Invalidate(rect());
  if (!IsMouseEvent(*event) || !isEnabled()) return QWidget::event(event);
  ReportMouse(*static_cast<QMouseEvent*>(event));
  return true;
}

void CanvasView::ReportMouse(const QMouseEvent& event) {
  const WindowType type = GetWindowType(window_);
  // The global position also serves events that another widget received. On a release, buttons()
  // no longer holds the released button, so only moves use it.
  const Event report{
      .type = MouseEventType(event.type(), type != WindowType::Custom),
      .point = FromQt(mapFromGlobal(event.globalPosition().toPoint())),
      .button = ButtonOf(event.type() == QEvent::MouseMove ? event.buttons() : event.button()),
      .shift = event.modifiers().testFlag(Qt::ShiftModifier),
      .control = event.modifiers().testFlag(Qt::ControlModifier)};
  const bool press = report.type == EventType::MouseDown || report.type == EventType::MouseDouble;
  if (report.type == EventType::MouseDown && type == WindowType::Document) SetFrontWindow(window_);
  // A move or release reported while a press is still being handled clears the flag for its own
  // time only.
  const QScopedValueRollback pressing(reportingPress, press);
  DispatchEvent(window_, report);
}

void CanvasView::wheelEvent(QWheelEvent* event) {
  if (MouseTrapper()) return;
  QPoint turn = event->angleDelta();
  // A turn of (0, 120) becomes (120, 0), so Shift makes an upright wheel scroll sideways.
  if (event->modifiers().testFlag(Qt::ShiftModifier)) turn = turn.transposed();
  const auto scroll = [this](ScrollBar bar, int lines) {
    const Peer* peer = FindPeer(window_);
    if (Scroller* scroller = peer ? peer->GetScroller(bar) : nullptr) scroller->ReportLines(lines);
  };
  scroll(ScrollBar::Vertical, vWheel_.Lines(turn.y(), wheelLines_));
  scroll(ScrollBar::Horizontal, hWheel_.Lines(turn.x(), wheelLines_));
}

}  // namespace platform

/*
 * Holds the document windows in Qt's MDI area, but keeps its own order from front to back and its
 * own idea of the front one. Activation by the user, through Qt's signal, and by the program meet
 * in Activate, which sends the Focus events and updates the menu. The free functions act on the
 * area of the current task window; without one they do nothing or return an empty value.
 */
#include "platform/gui/qt/document_area.h"

#include <algorithm>
#include <utility>

#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>

#include "platform/gui/qt/assets.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/task_peer.h"

namespace platform {

Qt::WindowFlags DecorationFlags(const WindowStyle& style) {
  // CustomizeWindowHint turns off Qt's default decorations, so a frame gets just those set here.
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  flags.setFlag(Qt::WindowSystemMenuHint, style.closable);
  flags.setFlag(Qt::WindowCloseButtonHint, style.closable);
  flags.setFlag(Qt::WindowMinimizeButtonHint, style.iconizable);
  flags.setFlag(Qt::WindowMaximizeButtonHint, style.sizable);
  return flags;
}

DocumentArea::DocumentArea(QWidget* parent) : QMdiArea(parent) {
  setMinimumSize(1, 1);
  parent->installEventFilter(this);
  connect(this, &QMdiArea::subWindowActivated, this, &DocumentArea::OnSubWindowActivated);
}

DocumentArea* DocumentArea::Current() {
  const TaskPeer* task = TaskPeer::Current();
  return task ? task->Area() : nullptr;
}

void DocumentArea::OnSubWindowActivated(const QMdiSubWindow* frame) {
  // Qt passes null when no subwindow is active. That matches no document, and the front one stays.
  const auto found = std::ranges::find_if(
      order_, [frame](Window document) { return FindPeer(document)->Widget() == frame; });
  if (found != order_.end() && TaskPeer::Current() && !TaskPeer::Current()->IsClosing()) {
    Activate(*found);
  }
}

void DocumentArea::Activate(Window document) {
  if (document == front_) return;
  const HandlerScope scope;
  // The front is cleared before the event goes out, so the handler finds no front window. It may
  // activate or close documents itself, which is why the order is searched only afterwards and
  // `front_` checked again.
  DispatchEvent(std::exchange(front_, {}), {.type = EventType::Focus, .active = false});

  const auto place = std::ranges::find(order_, document);
  if (front_ || place == order_.end()) return TaskPeer::Current()->ShowMenuState();
  // Brings the document to the front and keeps the order of the rest: A B C becomes C A B for C.
  std::rotate(order_.begin(), place, place + 1);
  front_ = document;
  TaskPeer::Current()->ShowMenuState();
  // Qt's signal comes back to Activate, which returns at once because `front_` is already set.
  setActiveSubWindow(static_cast<QMdiSubWindow*>(FindPeer(document)->Widget()));
  if (front_ == document) DispatchEvent(document, {.type = EventType::Focus, .active = true});
}

void DocumentArea::ActivateNext() {
  if (front_ || TaskPeer::Current()->IsClosing()) return;
  const auto next = std::ranges::find_if(order_, IsVisible);
  if (next != order_.end()) Activate(*next);
}

void DocumentArea::Place(const Rect& area) {
  // From now on the area no longer follows the size of its parent.
  placed_ = true;
  setGeometry(ToQt(area));
}

void DocumentArea::SetTile(Picture tile, TileOrigin origin) {
  tile_ = tile;
  origin_ = origin;
  viewport()->update();
}

void DocumentArea::ArrangeIcons() {
  QPoint corner(0, height());
  for (QMdiSubWindow* frame : subWindowList()) {
    if (!frame->isMinimized()) continue;
    // A full row continues above. In a width of 500, icons 160 wide stand at 0, 160 and 320; a
    // fourth would end at 640. The first of a row stays even if it is too wide.
    if (corner.x() > 0 && corner.x() + frame->width() > width()) {
      corner = {0, corner.y() - frame->height()};
    }
    frame->move(corner.x(), corner.y() - frame->height());
    corner.rx() += frame->width();
  }
}

bool DocumentArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched != parentWidget()) return QMdiArea::eventFilter(watched, event);
  if (event->type() == QEvent::Resize && !placed_) setGeometry(parentWidget()->rect());
  // The parent still has to handle the event itself.
  return false;
}

void DocumentArea::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.fillRect(event->rect(), ToQt(kWorkspace));
  const QSize tile = ToQt(PictureSize(tile_));
  if (tile.isEmpty()) return;
  // Centered tiles repeat outwards from the middle. A tile larger than the area makes the spare
  // room negative, and the shift rounds it down: -5 gives -3.
  const QSize spare = origin_ == TileOrigin::Center ? size() - tile : QSize(0, 0);
  painter.setBrushOrigin(spare.width() >> 1, spare.height() >> 1);
  painter.fillRect(event->rect(), QBrush(Rasterize(tile_, tile, devicePixelRatio())));
}

Window GetFrontWindow() {
  const DocumentArea* area = DocumentArea::Current();
  return area ? area->Front() : Window{};
}

std::vector<Window> DocumentWindows() {
  const DocumentArea* area = DocumentArea::Current();
  return area ? area->FrontToBack() : std::vector<Window>();
}

void SetDocumentArea(const Rect& rect) {
  if (DocumentArea* area = DocumentArea::Current()) area->Place(rect);
}

Rect GetDocumentArea() {
  const DocumentArea* area = DocumentArea::Current();
  return area ? FromQt(area->geometry()) : Rect{};
}

void SetBackground(Picture tile, TileOrigin origin) {
  if (DocumentArea* area = DocumentArea::Current()) area->SetTile(tile, origin);
}

void TileDocuments() {
  if (DocumentArea* area = DocumentArea::Current()) area->tileSubWindows();
}

// Qt's own cascade shrinks every window to its size hint, and ignores which is in front.
void CascadeDocuments() {
  DocumentArea* area = DocumentArea::Current();
  if (!area) return;
  const HandlerScope scope;
  // A copy, since the loop changes which window is in front. Raising from back to front leaves the
  // front document on top.
  std::vector<Window> backToFront(area->FrontToBack().rbegin(), area->FrontToBack().rend());
  std::erase_if(backToFront,
                [](Window window) { return IsIconized(window) || !IsVisible(window); });
  const QSize size = area->size() * 3 / 4;
  const int step = GetSystemMetrics().cascadeStep.height;
  // The offsets use up the quarter that the windows leave free, then start over. An area of 800 by
  // 600 and a step of 20 give 600 / 4 / 20 + 1 = 8 places, at 0 to 140; the lowest window ends at
  // 140 + 450 = 590.
  const int places = std::min(area->width(), area->height()) / 4 / step + 1;
  int count = 0;
  for (const Window document : backToFront) {
    const Peer* peer = FindPeer(document);
    if (!peer) continue;
    const int offset = count++ % places * step;
    if (peer->Widget()->isMaximized()) peer->Widget()->showNormal();
    peer->Widget()->setGeometry({{offset, offset}, size});
    peer->Widget()->raise();
  }
}

void ArrangeIcons() {
  if (DocumentArea* area = DocumentArea::Current()) area->ArrangeIcons();
}

}  // namespace platform

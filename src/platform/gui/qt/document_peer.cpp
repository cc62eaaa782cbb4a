/*
 * Builds a document window: an MDI frame around a canvas and optional scroll bars, tied to the
 * document area's order of windows. CreateWindow opens the peer and then calls Launch, which
 * settles the size, enters the window in the order, starts its handler and at last brings it to
 * the front. Closing runs the other way in two steps, first out of the order and then out of the
 * area. Events from the scroll bars and the frame find their document by its handle.
 */
#include <QGridLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>

#include "platform/gui/qt/assets.h"
#include "platform/gui/qt/canvas_view.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/document_area.h"
#include "platform/gui/qt/look.h"
#include "platform/gui/qt/reporting.h"
#include "platform/gui/qt/task_peer.h"

namespace platform {
namespace {

constexpr Size kSmallestClient{48, 32};

// Keys must not go on working a document that can no longer be seen.
void PassFrontOn(Window iconized) {
  // Iconizing a document behind the front one changes nothing. If every other document is hidden
  // or iconized too, the loop finds none and the front stays as it is.
  if (GetFrontWindow() != iconized) return;
  for (const Window document : DocumentWindows()) {
    if (IsVisible(document) && !IsIconized(document)) return SetFrontWindow(document);
  }
}

// Move and Size on the window's own menu have it follow the mouse; Escape calls that off.
class DocumentFrame : public Reporting<QMdiSubWindow> {
 public:
  explicit DocumentFrame(Window window) : Reporting(window, nullptr) {
    // The menu opens before Move or Size can be chosen from it, so this is the geometry to return
    // to.
    connect(systemMenu(), &QMenu::aboutToShow, this, [this] { before_ = geometry(); });
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Read before the base class handles the key, because Escape makes it let go of the mouse. A
    // grab that was there before and is gone after means that Escape ended a move or resize.
    const bool following = mouseGrabber() == this;
    Reporting::keyPressEvent(event);
    if (following && event->key() == Qt::Key_Escape && mouseGrabber() != this) {
      setGeometry(before_);
    }
  }

 private:
  QRect before_;
};

class DocumentPeer : public Peer {
 public:
  // The task must have an area, since it is dereferenced here; CreateWindow checks that first. The
  // frame starts without a parent and gets one from addSubWindow.
  DocumentPeer(const WindowShape& shape, TaskPeer& task)
      : Peer(WindowType::Document, task.Handle()),
        area_(*task.Area()),
        menus_(task.Config().menuBar.menus),
        style_(shape.style),
        frame_(new DocumentFrame(Handle())) {
    SetWidget(frame_);
    // Called from the body because it fills view_, hBar_ and vBar_; from the initializer list,
    // their own null initializers would run later and wipe them. Move below already reads the
    // bars.
    frame_->setWidget(MakeContent());
    if (shape.icon != Picture{}) frame_->setWindowIcon(ToIcon(shape.icon));
    Peer::SetTitle(shape.title);
    area_.addSubWindow(frame_, Qt::SubWindow | DecorationFlags(style_));
    if (shape.clientRect.IsEmpty()) {
      // With no rectangle given, an area of 800 by 600 yields a frame of 600 by 450, borders
      // included.
      frame_->resize(area_.size() * 3 / 4);
    } else {
      DocumentPeer::Move(shape.clientRect);
    }
    // Fixes whatever size the lines above gave, so it has to follow them.
    if (!style_.sizable) frame_->setFixedSize(frame_->size());
    QObject::connect(frame_, &QMdiSubWindow::windowStateChanged, frame_,
                     [window = Handle()](Qt::WindowStates before, Qt::WindowStates after) {
                       // Reacts to the step into the minimized state, not to other changes while
                       // already minimized.
                       if ((after & ~before).testFlag(Qt::WindowMinimized)) PassFrontOn(window);
                     });
  }

  void Launch(EventHandler handler, std::any data) {
    const HandlerScope scope;
    // Qt paints later, so Create can see the final size and still come first.
    if (style_.hidden) {
      // A hidden frame gets no layout pass from being shown. The outer layout goes first, because
      // it sets the size that the inner one divides between canvas and bars.
      frame_->layout()->activate();
      frame_->widget()->layout()->activate();
    } else {
      // In two steps, or a maximized predecessor takes our buttons off the menu bar with its own.
      frame_->show();
      if (style_.maximized && !frame_->isMaximized()) frame_->showMaximized();
    }
    // Add puts the document at the back of the order, and a hidden one stays there. Activation
    // waits until after Start and is skipped if the document is closing by then, as OnClosing has
    // already taken it out of the order.
    area_.Add(Handle());
    Start(std::move(handler), std::move(data));
    ReportSize();
    InvalidateRect(Handle());
    if (!style_.hidden && !IsClosing()) area_.Activate(Handle());
  }

  QWidget* ClientWidget() const override { return view_; }
  CanvasView* View() const override { return view_; }
  std::vector<MenuEntry>* Menus() override { return &menus_; }

  Scroller* GetScroller(ScrollBar bar) const override {
    return bar == ScrollBar::Horizontal ? hBar_ : bar == ScrollBar::Vertical ? vBar_ : nullptr;
  }

  void Show(bool show) override {
    frame_->setVisible(show);
    // Showing a document does not bring it forward. Hiding the front one clears the front before
    // the next is activated; hiding another leaves the front alone.
    if (show || area_.Front() != Handle()) return;
    area_.Activate({});
    area_.ActivateNext();
  }

  void BringToFront() override {
    if (frame_->isMinimized()) frame_->showNormal();
    area_.Activate(Handle());
  }

  void Move(const Rect& client) override {
    // The rectangle is meant for a normal window, so a maximized or iconized one is restored
    // first.
    if (frame_->isMaximized() || frame_->isMinimized()) frame_->showNormal();
    // Grows the client rectangle to the frame's. With border b, caption c and a vertical bar of
    // width s, a client at 100, 80 puts the frame at 100 - b, 80 - b - c and makes it 2b + s
    // wider.
    const QMargins chrome(kDocumentBorder, kDocumentBorder + kDocumentCaption,
                          kDocumentBorder + (vBar_ ? kScrollBarExtent : 0),
                          kDocumentBorder + (hBar_ ? kScrollBarExtent : 0));
    frame_->setGeometry(ToQt(client) + chrome);
  }

 protected:
  void OnClosing() override {
    area_.Remove(Handle());
    // Front() must not go on naming a window that has left the order.
    if (area_.Front() == Handle()) area_.Activate({});
  }

  // In this order the next document inherits the maximized state.
  void OnClosed() override {
    area_.ActivateNext();
    area_.removeSubWindow(frame_);
  }

 private:
  // The canvas takes all the stretch in cell 0, 0; the bars lie to its right and below it, which
  // leaves the corner cell empty. Everything is a child of the content widget, which the frame
  // owns after setWidget.
  QWidget* MakeContent() {
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    view_ = new CanvasView(Handle(), kWhite, content);
    view_->setMinimumSize(ToQt(kSmallestClient));
    view_->setFocusPolicy(Qt::StrongFocus);
    grid->addWidget(view_, 0, 0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    if (style_.vScrollBar) {
      vBar_ = MakeScroller(Qt::Vertical, EventType::VScroll, content);
      grid->addWidget(vBar_, 0, 1);
    }
    if (style_.hScrollBar) {
      hBar_ = MakeScroller(Qt::Horizontal, EventType::HScroll, content);
      grid->addWidget(hBar_, 1, 0);
    }
    return content;
  }

  Scroller* MakeScroller(Qt::Orientation orientation, EventType type, QWidget* parent) const {
    const auto report = [window = Handle(), type](ScrollInfo scroll) {
      DispatchEvent(window, {.type = type, .scroll = scroll});
    };
    return new Scroller(orientation, report, parent);
  }

  DocumentArea& area_;
  // A copy of the task's menus, so changes made through Menus() stay with this document.
  std::vector<MenuEntry> menus_;
  WindowStyle style_;
  QMdiSubWindow* frame_;
  CanvasView* view_ = nullptr;
  Scroller* hBar_ = nullptr;
  Scroller* vBar_ = nullptr;
};

}  // namespace

// Gives an empty handle when there is no task, when the task has no document area, or when it is
// closing.
Window CreateWindow(const WindowShape& shape, EventHandler handler, std::any appData) {
  TaskPeer* task = TaskPeer::Current();
  if (!task || !task->Area() || task->IsClosing()) return {};
  auto& document = Peer::Open<DocumentPeer>(shape, *task);
  document.Launch(std::move(handler), std::move(appData));
  return document.Handle();
}

}  // namespace platform

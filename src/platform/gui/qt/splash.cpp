/*
 * Shows a picture centred on the primary screen above other windows, and settles which yields when
 * a dialog is about to open where it stands. MakeRoomForDialog looks for a splash that is not
 * closing and lets it move itself, shift the dialog's place or raise the dialog. Raised dialogs
 * are remembered until the splash closes, when they lose the flag again.
 */
#include "platform/gui/qt/splash.h"

#include <algorithm>
#include <vector>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "platform/gui/application.h"
#include "platform/gui/qt/peer.h"
#include "platform/gui/qt/picture_view.h"

namespace platform {
namespace {

class SplashPeer : public Peer {
 public:
  explicit SplashPeer(Picture picture) : Peer(WindowType::Splash, {}) {
    auto* view = new PictureView(picture, nullptr);
    SetWidget(view);
    view->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus);
    view->setAttribute(Qt::WA_ShowWithoutActivating);
    const Rect screen = FromQt(QGuiApplication::primaryScreen()->geometry());
    const Size size = PictureSize(picture);
    const Point corner{(screen.Width() - size.width) / 2, (screen.Height() - size.height) / 2};
    view->setGeometry(ToQt(Rect::At(screen.TopLeft() + corner, size)));
    view->show();
  }

  QRect MakeRoom(QWidget& dialog, QRect place, const QRect& screen) {
    QWidget& splash = *Widget();
    if (!splash.geometry().intersects(place)) return place;
    splash.move(splash.x(), std::max(place.top() - splash.height(), screen.top()));
    // QRect's bottom is the last row inside, hence the 1 here and below. With a splash 300 high, a
    // dialog at 200 and a screen from 0, the splash stops at 0 and this gives 300, so the dialog
    // moves down to 300 if it fits there.
    const int below = splash.geometry().bottom() + 1;
    if (below <= place.top()) return place;
    if (below + place.height() - 1 <= screen.bottom()) {
      place.moveTop(below);
      return place;
    }
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    inFront_.emplace_back(&dialog);
    return place;
  }

 protected:
  // Nothing of the program need stay above other programs any more.
  void OnClosed() override {
    for (QWidget* dialog : inFront_) {
      if (!dialog) continue;
      // setWindowFlags would hide the dialog; this changes just the widget's own record, so its
      // native window must be told separately.
      dialog->overrideWindowFlags(dialog->windowFlags() & ~Qt::WindowStaysOnTopHint);
      // Tells the window manager without hiding the dialog.
      if (QWindow* window = dialog->windowHandle()) window->setFlags(dialog->windowFlags());
    }
  }

 private:
  // A dialog may be destroyed before the splash; its pointer is then null and OnClosed skips it.
  std::vector<QPointer<QWidget>> inFront_;
};

}  // namespace

QRect MakeRoomForDialog(QWidget& dialog, QRect place, const QRect& screen) {
  SplashPeer* splash = nullptr;
  for (const Window window : OpenWindows()) {
    auto* peer = FindPeerOf<SplashPeer>(window);
    if (peer && !peer->IsClosing()) splash = peer;
  }
  return splash ? splash->MakeRoom(dialog, place, screen) : place;
}

Window CreateSplash(Picture picture) {
  const Window splash = Peer::Open<SplashPeer>(picture).Handle();
  ProcessEvents();
  return splash;
}

}  // namespace platform

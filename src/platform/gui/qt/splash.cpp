#include <QGuiApplication>
#include <QScreen>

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
};

}  // namespace

Window CreateSplash(Picture picture) {
  const Window splash = Peer::Open<SplashPeer>(picture).Handle();
  ProcessEvents();
  return splash;
}

}  // namespace platform

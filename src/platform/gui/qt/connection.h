#pragma once

#include <QObject>
#include <QPointer>

namespace platform {

// Lives as long as the connection to the display, which it makes if no Application has.
QObject& Connection();

// The one State of this connection. Fonts and pixmaps must not outlive it, as statics would.
template <typename State>
State& PerConnection() {
  struct Holder : QObject {
    using QObject::QObject;
    State state;
  };
  static QPointer<Holder> holder;
  if (!holder) holder = new Holder(&Connection());
  return holder->state;
}

}  // namespace platform

#pragma once

#include <QCloseEvent>

#include "platform/gui/qt/peer.h"

namespace platform {

// A widget that leaves closing to its window's handler, and reports its size.
template <typename Base>
class Reporting : public Base {
 public:
  Reporting(Window window, QWidget* parent) : Base(parent), window_(window) {}

 protected:
  Window GetWindow() const { return window_; }

  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    DispatchEvent(window_, {.type = EventType::Close});
  }

  void resizeEvent(QResizeEvent* event) override {
    Base::resizeEvent(event);
    if (Peer* peer = FindPeer(window_)) peer->ReportSize();
  }

 private:
  Window window_;
};

}  // namespace platform

#pragma once

#include <vector>

#include <QMdiArea>

#include "platform/gui/application.h"

namespace platform {

// The caption and its buttons for a window of this style.
Qt::WindowFlags DecorationFlags(const WindowStyle& style);

// Holds the document windows over a tiled background, and knows which is in front. That stays the
// same while a menu, a dialog or another program has the keyboard.
class DocumentArea : public QMdiArea {
 public:
  explicit DocumentArea(QWidget* parent);

  // Null without a task window that has one.
  static DocumentArea* Current();

  Window Front() const { return front_; }
  const std::vector<Window>& FrontToBack() const { return order_; }
  void Add(Window document) { order_.push_back(document); }
  // Null leaves no document in front.
  void Activate(Window document);
  void Remove(Window document) { std::erase(order_, document); }
  void ActivateNext();

  // Until this is called the area fills its parent.
  void Place(const Rect& area);
  void SetTile(Picture tile, TileOrigin origin);
  void ArrangeIcons();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void OnSubWindowActivated(const QMdiSubWindow* frame);

  std::vector<Window> order_;
  Window front_;
  bool placed_ = false;
  Picture tile_;
  TileOrigin origin_ = TileOrigin::TopLeft;
};

}  // namespace platform

#include <QApplication>
#include <QMainWindow>

#include "startup/stopwatch.h"

// The yardstick: the least that a Qt program with a window can do.
int main(int argc, char** argv) {
  varnolt::ExitWhenPainted({});
  QApplication::setDesktopSettingsAware(false);
  const QApplication application(argc, argv);
  QMainWindow window;
  window.showMaximized();
  return QApplication::exec();
}

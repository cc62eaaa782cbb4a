#pragma once

#include <QRect>

class QWidget;

namespace platform {

// The splash stays above everything. Where it covers the place of a dialog that is about to show,
// it moves up, and the dialog down as far as it must, within the screen; where the two do not fit
// one above the other, the dialog stands in front of it until it goes. The place includes what the
// window manager adds to the dialog. Returns the dialog's place.
QRect MakeRoomForDialog(QWidget& dialog, QRect place, const QRect& screen);

}  // namespace platform

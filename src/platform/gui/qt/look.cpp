/*
 * Gives Qt's widgets a flat look by laying a proxy style over Fusion and setting a matching
 * palette and font. The style answers questions about sizes, hints and icons, and itself paints
 * window outlines, captions, a maximized document's buttons and scroll bars; other requests go on
 * to Fusion. Buttons, arrows and thumb are painted wherever subControlRect puts them, which is not
 * overridden here. The chevron and caption sign painters serve both the live controls and the
 * drawn icons, so the two match.
 */
#include "platform/gui/qt/look.h"

#include <algorithm>

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

#include "platform/gui/application.h"
#include "platform/gui/qt/assets.h"
#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

// Also fills the scroll bar's thumb while that is the active part.
constexpr Color kDisabledText = Color::FromRgb(0x939CA7);
constexpr Color kActiveCaption = Color::FromRgb(0xC5D8EE);
constexpr Color kInactiveCaption = Color::FromRgb(0xDEE2E7);
// Also colours the arrows of a scroll bar that can move.
constexpr Color kInactiveTitle = Color::FromRgb(0x56616D);
constexpr Color kButtonFill = Color::FromRgb(0xF6F7F9);
constexpr Color kGroove = Color::FromRgb(0xE3E6EA);
constexpr Color kThumb = Color::FromRgb(0xB0B8C2);
constexpr int kCaptionIconSide = 16;
constexpr int kCaptionGap = 6;
constexpr int kThumbInset = 3;
constexpr int kMenuBarMargin = 4;  // keeps a maximized document's icon off the edge
constexpr int kDrawnIconSide = 16;

bool IsActive(const QStyleOption& option) { return option.state.testFlag(QStyle::State_Active); }

// Subtracting the inner rectangle leaves a ring one pixel wide, which the region yields as plain
// rectangles. Filling them needs no pen and leaves the painter's state alone.
void DrawOutline(const QStyleOption& frame, const QRect& rect, QPainter& painter) {
  for (const QRect& edge : QRegion(rect) - rect.adjusted(1, 1, -1, -1)) {
    painter.fillRect(edge, ToQt(IsActive(frame) ? kAccent : kButtonShadow));
  }
}

// A chevron that points up, turned clockwise by `degrees`.
void DrawChevron(const QRectF& box, int degrees, QPainter& painter) {
  // Only the box's centre counts, not its size. The caller's pen is used, and the saved state
  // undoes the translation and rotation.
  painter.save();
  painter.translate(box.center());
  painter.rotate(degrees);
  painter.drawPolyline(QPolygonF({{-3, 1.5}, {0, -1.5}, {3, 1.5}}));
  painter.restore();
}

void DrawCaptionSign(QStyle::SubControl button, QPoint middle, QPainter& painter) {
  painter.save();
  // Half a pixel moves the origin to the middle of a pixel, so that straight antialiased lines one
  // pixel wide cover whole pixels. With the middle at (10, 10), the cross runs from 6.5 to 14.5.
  painter.translate(QPointF(middle) + QPointF(0.5, 0.5));
  if (button == QStyle::SC_TitleBarCloseButton) {
    painter.drawLine(QLineF(-4, -4, 4, 4));
    painter.drawLine(QLineF(-4, 4, 4, -4));
  } else if (button == QStyle::SC_TitleBarMaxButton) {
    painter.drawRect(QRectF(-4, -4, 8, 8));
  } else if (button == QStyle::SC_TitleBarMinButton) {
    painter.drawLine(QLineF(-4, 4, 4, 4));
  } else {
    // Any other button gets the restore sign: a full square in front, and the top and right edges
    // of a second one, shifted by 2 to the right and up.
    painter.drawRect(QRectF(-4, -2, 6, 6));
    painter.drawPolyline(QPolygonF({{-2, -4}, {4, -4}, {4, 2}}));
  }
  painter.restore();
}

// The style's own pictures for these are files, and loading the first of them searches every image
// format at start-up; a drawn sign is quicker and matches the captions.
template <typename Draw>
QIcon DrawnIcon(Draw draw) {
  QIcon icon;
  // One pixmap of 16 pixels and one of 32, the latter for dense screens. The painter's scale lets
  // `draw` work in the same 16 units for both.
  for (const int scale : {1, 2}) {
    QPixmap picture(kDrawnIconSide * scale, kDrawnIconSide * scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(QPen(ToQt(kButtonText), 1.25));
    draw(QPointF(kDrawnIconSide / 2.0, kDrawnIconSide / 2.0), painter);
    // The painter must let go of the pixmap before the icon takes it.
    painter.end();
    icon.addPixmap(picture);
  }
  return icon;
}

// Two chevrons that point along a tool bar, to the side where its hidden items are.
QIcon ExtensionIcon(int degrees) {
  return DrawnIcon([degrees](QPointF middle, QPainter& painter) {
    // The offset turns with the chevrons: at 90 degrees (0, -2) becomes (2, 0), so they stand side
    // by side, 4 units apart, and point right.
    const QPointF step = QTransform().rotate(degrees).map(QPointF(0, -2));
    // A default QSizeF is -1 by -1, so the box's centre lies half a unit left of and above the
    // given point.
    DrawChevron(QRectF(middle - step, QSizeF()), degrees, painter);
    DrawChevron(QRectF(middle + step, QSizeF()), degrees, painter);
  });
}

QIcon CaptionIcon(QStyle::SubControl button) {
  return DrawnIcon([button](QPointF middle, QPainter& painter) {
    // From the middle (8, 8) this gives (7, 7), and DrawCaptionSign adds the half pixel, so the
    // sign is centred on 7.5 and its strokes fall on pixel centres at the plain scale.
    DrawCaptionSign(button, middle.toPoint() - QPoint(1, 1), painter);
  });
}

// Fusion, with flat document windows and scroll bars.
class Look : public QProxyStyle {
 public:
  Look() : QProxyStyle("Fusion") {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_MdiSubWindowFrameWidth: return kDocumentBorder;
      // The caption takes in the top border, 4 + 22 = 26 pixels, in keeping with
      // SH_TitleBar_NoBorder below, which says that the title bar has no border of its own.
      case PM_TitleBarHeight: return kDocumentBorder + kDocumentCaption;
      case PM_MenuBarHMargin: return kMenuBarMargin;
      case PM_ScrollBarExtent: return kScrollBarExtent;
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* result) const override {
    // The zeros turn off the menu-like combo box popup, the etched disabled text, the flash of a
    // chosen menu item and the mask that would cut the window's shape.
    switch (hint) {
      case SH_ComboBox_Popup:
      case SH_EtchDisabledText:
      case SH_Menu_FlashTriggeredItem:
      case SH_WindowFrame_Mask: return 0;
      case SH_TitleBar_NoBorder: return 1;
      default: return QProxyStyle::styleHint(hint, option, widget, result);
    }
  }

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    // Without a widget the direction is taken as left to right. In a right-to-left tool bar the
    // hidden items are on the left, hence the -90 below.
    const bool leftward = widget && widget->layoutDirection() == Qt::RightToLeft;
    switch (icon) {
      case SP_ToolBarHorizontalExtensionButton: return ExtensionIcon(leftward ? -90 : 90);
      case SP_ToolBarVerticalExtensionButton: return ExtensionIcon(180);
      case SP_TitleBarMinButton: return CaptionIcon(SC_TitleBarMinButton);
      case SP_TitleBarMaxButton: return CaptionIcon(SC_TitleBarMaxButton);
      case SP_TitleBarCloseButton: return CaptionIcon(SC_TitleBarCloseButton);
      case SP_TitleBarNormalButton: return CaptionIcon(SC_TitleBarNormalButton);
      default: return QProxyStyle::standardIcon(icon, option, widget);
    }
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameWindow) return DrawOutline(*option, option->rect, *painter);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    // The painting methods below change pen, brush and render hints freely and rely on this save
    // and the restore at the end.
    painter->save();
    if (control == CC_TitleBar) {
      // Qt passes the option type that belongs to each control, so the control's value is what
      // makes these static casts valid.
      DrawCaption(*static_cast<const QStyleOptionTitleBar*>(option), *painter, widget);
    } else if (control == CC_MdiControls) {
      DrawMenuBarButtons(*option, *painter, widget);
    } else if (control == CC_ScrollBar) {
      DrawScrollBar(*static_cast<const QStyleOptionSlider*>(option), *painter, widget);
    } else {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    painter->restore();
  }

 private:
  void DrawCaption(const QStyleOptionTitleBar& bar, QPainter& painter,
                   const QWidget* widget) const {
    const auto place = [&](SubControl part) {
      return subControlRect(CC_TitleBar, &bar, part, widget);
    };
    const QColor fill = ToQt(IsActive(bar) ? kActiveCaption : kInactiveCaption);
    painter.fillRect(bar.rect, fill);
    // The outline follows the whole widget where there is one, so a caption at the top of a taller
    // window gets its top and side edges but no line beneath it.
    DrawOutline(bar, widget ? widget->rect() : bar.rect, painter);
    painter.setPen(ToQt(IsActive(bar) ? kButtonText : kInactiveTitle));

    // In a bar 26 pixels high the icon starts at y = (26 - 16) / 2 = 5.
    const QRect icon(kCaptionGap, (bar.rect.height() - kCaptionIconSide) / 2, kCaptionIconSide,
                     kCaptionIconSide);
    bar.icon.paint(&painter, icon);
    // The icon covers x from 6 to 21, and right() is that last pixel, so in a bar that starts at 0
    // the title starts at 21 + 6 = 27.
    QRect title = bar.rect.adjusted(icon.right() + kCaptionGap, 0, -kCaptionGap, 0);

    painter.setRenderHint(QPainter::Antialiasing);
    for (const SubControl button : {SC_TitleBarMinButton, SC_TitleBarNormalButton,
                                    SC_TitleBarMaxButton, SC_TitleBarCloseButton}) {
      const QRect box = place(button);
      // Buttons that the window lacks have no valid rectangle; they are neither drawn nor allowed
      // to shorten the title.
      if (!box.isValid()) continue;
      if (bar.activeSubControls == button) painter.fillRect(box, fill.darker(112));
      DrawCaptionSign(button, box.center(), painter);
      // Taking the minimum ends the title at the leftmost button, in whatever order the buttons
      // come.
      title.setRight(std::min(title.right(), box.left()));
    }
    painter.drawText(title, Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(bar.text, Qt::ElideRight, title.width()));
  }

  // Those of a maximized document.
  void DrawMenuBarButtons(const QStyleOptionComplex& buttons, QPainter& painter,
                          const QWidget* widget) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ToQt(kButtonText));
    // The two sets of sub-controls share numeric values, so each button must be paired with its
    // caption counterpart: SC_MdiNormalButton equals SC_TitleBarMinButton and would get the wrong
    // sign if passed on as it is.
    for (const auto& [button, sign] : {std::pair(SC_MdiMinButton, SC_TitleBarMinButton),
                                       std::pair(SC_MdiNormalButton, SC_TitleBarNormalButton),
                                       std::pair(SC_MdiCloseButton, SC_TitleBarCloseButton)}) {
      if (!buttons.subControls.testFlag(button)) continue;
      const QRect box = subControlRect(CC_MdiControls, &buttons, button, widget);
      if (buttons.activeSubControls == button) painter.fillRect(box, ToQt(kActiveCaption));
      DrawCaptionSign(sign, box.center(), painter);
    }
  }

  void DrawScrollBar(const QStyleOptionSlider& bar, QPainter& painter,
                     const QWidget* widget) const {
    const auto place = [&](SubControl part) {
      return subControlRect(CC_ScrollBar, &bar, part, widget);
    };
    // With maximum equal to minimum there is nothing to scroll: the arrows turn pale and no thumb
    // is drawn.
    const bool movable = bar.state.testFlag(State_Enabled) && bar.maximum > bar.minimum;
    // Chevrons point up when not turned. Thus the arrows point up and down at 0 and 180 degrees,
    // or left and right at -90 and 90.
    const int turn = bar.orientation == Qt::Horizontal ? -90 : 0;
    painter.fillRect(bar.rect, ToQt(kGroove));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ToQt(movable ? kInactiveTitle : kThumb), 1.25));
    DrawChevron(place(SC_ScrollBarSubLine), turn, painter);
    DrawChevron(place(SC_ScrollBarAddLine), turn + 180, painter);
    if (!movable) return;

    // Half the thumb's thickness, which makes its ends round: 14 / 2 - 3 = 4, for a thumb 14 - 2 *
    // 3 = 8 pixels thick.
    constexpr qreal kRadius = kScrollBarExtent / 2.0 - kThumbInset;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQt(bar.activeSubControls == SC_ScrollBarSlider ? kDisabledText : kThumb));
    // The thumb is inset only across the bar, by (3, 0) when vertical and (0, 3) when horizontal,
    // so its length still shows the true range.
    const int dx = turn == 0 ? kThumbInset : 0;
    const int dy = kThumbInset - dx;
    painter.drawRoundedRect(place(SC_ScrollBarSlider).adjusted(dx, dy, -dx, -dy), kRadius, kRadius);
  }
};

QPalette MakePalette() {
  // Qt derives the remaining roles from these two colours, for buttons and for windows.
  QPalette palette(ToQt(kButtonFill), ToQt(kButtonFace));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    // Without a group this sets the colour for all groups, so the disabled colour has to come
    // after it. The same holds for Base and Highlight below.
    palette.setColor(role, ToQt(kButtonText));
    palette.setColor(QPalette::Disabled, role, ToQt(kDisabledText));
  }
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Disabled, QPalette::Base, ToQt(kButtonFace));
  palette.setColor(QPalette::Highlight, ToQt(kAccent));
  palette.setColor(QPalette::Disabled, QPalette::Highlight, ToQt(kButtonShadow));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  return palette;
}

}  // namespace

void ApplyLook() {
  // The application takes ownership of the style. The palette follows because a change of style
  // can reset it.
  QApplication::setStyle(new Look);
  QApplication::setPalette(MakePalette());
  QApplication::setFont(Realize(kDialogFont, kScreenDotsPerInch).font);
}

}  // namespace platform

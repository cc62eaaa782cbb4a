#include "platform/gui/qt/look.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include "platform/gui/application.h"
#include "platform/gui/qt/assets.h"
#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

constexpr Color kDisabledText = Color::FromRgb(0x939CA7);
constexpr Color kInactiveCaption = Color::FromRgb(0xC2C9D2);
constexpr Color kButtonFill = Color::FromRgb(0xF6F7F9);

Color CaptionColor(const QStyleOption& option) {
  return option.state.testFlag(QStyle::State_Active) ? kAccent : kInactiveCaption;
}

void DrawCaptionSign(QStyle::SubControl button, QPoint middle, QPainter& painter) {
  painter.save();
  painter.translate(QPointF(middle) + QPointF(0.5, 0.5));
  if (button == QStyle::SC_TitleBarCloseButton) {
    painter.drawLine(QLineF(-4, -4, 4, 4));
    painter.drawLine(QLineF(-4, 4, 4, -4));
  } else if (button == QStyle::SC_TitleBarMaxButton) {
    painter.drawRect(QRectF(-4, -4, 8, 8));
  } else if (button == QStyle::SC_TitleBarMinButton) {
    painter.drawLine(QLineF(-4, 4, 4, 4));
  } else {
    painter.drawRect(QRectF(-4, -2, 6, 6));
    painter.drawPolyline(QPolygonF({{-2, -4}, {4, -4}, {4, 2}}));
  }
  painter.restore();
}

// Fusion, with flat document windows.
class Look : public QProxyStyle {
 public:
  Look() : QProxyStyle("Fusion") {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_MdiSubWindowFrameWidth: return kDocumentBorder;
      case PM_TitleBarHeight: return kDocumentBorder + kDocumentCaption;
      case PM_ScrollBarExtent: return kScrollBarExtent;
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* result) const override {
    switch (hint) {
      case SH_ComboBox_Popup:
      case SH_EtchDisabledText:
      case SH_Menu_FlashTriggeredItem:
      case SH_WindowFrame_Mask: return 0;
      case SH_TitleBar_NoBorder: return 1;
      default: return QProxyStyle::styleHint(hint, option, widget, result);
    }
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameWindow) {
      return QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    const QRect inside = option->rect.adjusted(1, 1, -1, -1);
    for (const QRect& edge : QRegion(option->rect) - inside) {
      painter->fillRect(edge, ToQt(CaptionColor(*option)));
    }
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
    if (control != CC_TitleBar || !bar) {
      return QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    painter->save();
    DrawCaption(*bar, *painter, widget);
    painter->restore();
  }

 private:
  void DrawCaption(const QStyleOptionTitleBar& bar, QPainter& painter,
                   const QWidget* widget) const {
    const auto place = [&](SubControl part) {
      return subControlRect(CC_TitleBar, &bar, part, widget);
    };
    const QColor fill = ToQt(CaptionColor(bar));
    painter.fillRect(bar.rect, fill);
    bar.icon.paint(&painter, place(SC_TitleBarSysMenu));
    painter.setPen(ToQt(bar.state.testFlag(State_Active) ? kWhite : kButtonText));
    painter.drawText(place(SC_TitleBarLabel), Qt::AlignVCenter | Qt::TextSingleLine, bar.text);

    painter.setRenderHint(QPainter::Antialiasing);
    for (const SubControl button : {SC_TitleBarMinButton, SC_TitleBarNormalButton,
                                    SC_TitleBarMaxButton, SC_TitleBarCloseButton}) {
      const QRect box = place(button);
      if (!box.isValid()) continue;
      if (bar.activeSubControls == button) painter.fillRect(box, fill.lighter(120));
      DrawCaptionSign(button, box.center(), painter);
    }
  }
};

QPalette MakePalette() {
  QPalette palette(ToQt(kButtonFill), ToQt(kButtonFace));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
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
  QApplication::setStyle(new Look);
  QApplication::setPalette(MakePalette());
  QApplication::setFont(Realize(kDialogFont, kScreenDotsPerInch).font);
}

}  // namespace platform

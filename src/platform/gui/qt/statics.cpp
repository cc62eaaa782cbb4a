/*
 * Builds the parts of a dialog that are looked at rather than operated: texts, group boxes,
 * pictures and plain shapes. MakeStatic picks the peer by the item's type, and the peer creates
 * its widget inside the holder. A text goes through SetWholeText, which keeps the full string so
 * that a shortened one can be worked out afresh at each new size. A group box is a text peer whose
 * widget is swapped for a column of title and panel.
 */
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/gui/application.h"
#include "platform/gui/qt/control_peer.h"
#include "platform/gui/qt/picture_view.h"

namespace platform {
namespace {

constexpr int kHeadingPoints = 14;
constexpr int kGroupTitleGap = 4;
constexpr qreal kGroupCorner = 3;
constexpr Color kHairline = Color::FromRgb(0xCDD3DA);
constexpr Color kGroupFill = Color::FromRgb(0xF4F5F7);

QFont FontFor(bool bold, bool large) {
  const Font font{.style = bold ? FontStyle::Bold : FontStyle::Plain,
                  .size = large ? kHeadingPoints : kDialogFont.size};
  return Realize(font, kScreenDotsPerInch).font;
}

// As much of the text's two ends as fits the box when it is wrapped.
QString ElidedToFit(const QString& text, const QFontMetrics& metrics, const QSize& box) {
  const auto fits = [&](const QString& shown) {
    const QSize size = metrics.boundingRect({{}, box}, Qt::TextWordWrap, shown).size();
    return size.boundedTo(box) == size;
  };
  QString shown = text;
  for (int width = box.width() * (box.height() / metrics.height()); width > 0 && !fits(shown);
       width -= metrics.averageCharWidth()) {
    // Cuts the full text again, not the last attempt, so that ellipses do not pile up.
    shown = metrics.elidedText(text, Qt::ElideMiddle, width);
  }
  return shown;
}

// A text of the width that its template asks, however long it is.
class TextView : public QLabel {
 public:
  TextView(const DialogItem& item, QWidget* parent)
      : QLabel(parent), chars_(item.chars), elided_(item.elided) {
    setTextFormat(Qt::PlainText);
    setFont(FontFor(item.bold, item.large));
    const bool wraps = item.wrapped || item.place;
    setWordWrap(wraps);
    setAlignment((item.centered ? Qt::AlignHCenter : Qt::AlignLeft) |
                 (wraps || item.rows > 1 ? Qt::AlignTop : Qt::AlignVCenter));
    // Needs the font set above, as the height is counted in its lines.
    if (item.rows > 0) setMinimumHeight(item.rows * fontMetrics().lineSpacing());
  }

  // Keeps a layout from squeezing the text below the size that its template asks.
  QSize minimumSizeHint() const override { return sizeHint(); }
  QSize sizeHint() const override {
    if (chars_ == 0) return QLabel::sizeHint();
    const int width = CharsWidth(chars_);
    return {width, wordWrap() ? heightForWidth(width) : QLabel::sizeHint().height()};
  }

  void SetWholeText(const QString& text) {
    whole_ = text;
    // The box is the label's present size, so resizeEvent has to come back here with the kept
    // text.
    setText(elided_ ? ElidedToFit(text, fontMetrics(), size()) : text);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    if (elided_) SetWholeText(whole_);
  }

 private:
  int chars_;
  bool elided_;
  QString whole_;
};

class TextPeer : public ControlPeer {
 public:
  TextPeer(const DialogItem& item, Window parent, QWidget* holder)
      : ControlPeer(item, parent), label_(new TextView(item, holder)) {
    SetWidget(label_);
    // Qt reads '&' as a mnemonic only in a label with a buddy. The dialog names the real one later.
    if (item.mnemonic) label_->setBuddy(label_);
    TextPeer::SetTitle(item.text);
  }

  void SetTitle(std::string_view title) override {
    KeepTitle(title);
    label_->SetWholeText(ToQt(title));
  }

 protected:
  TextView* label_;
};

// A rectangle with a fill, an outline or both.
class Plate : public QWidget {
 public:
  Plate(QColor fill, QColor outline, qreal corner, QWidget* parent)
      : QWidget(parent), fill_(fill), outline_(outline), corner_(corner) {}

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline_, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(fill_);
    // A pen one unit wide straddles its path, so the inset of half a unit keeps the outline inside
    // the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), corner_, corner_);
  }

 private:
  QColor fill_;
  QColor outline_;
  qreal corner_;
};

// Disabling a group grays its title alone; hiding it hides all that it holds.
class GroupPeer : public TextPeer {
 public:
  GroupPeer(const DialogItem& item, Window parent, QWidget* holder)
      : TextPeer(AsTitle(item), parent, new QWidget(holder)) {
    QWidget* group = label_->parentWidget();
    SetWidget(group);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins({});
    column->setSpacing(kGroupTitleGap);
    column->addWidget(label_);
    column->addWidget(new Plate(ToQt(kGroupFill), ToQt(kHairline), kGroupCorner, group), 1);
    // A hidden title still holds its place in the layout's list, so the panel stays item 1 for
    // GroupPanel.
    if (item.text.empty()) label_->hide();
    if (item.chars > 0) group->setMinimumWidth(CharsWidth(item.chars));
  }

  void Enable(bool enable) override { label_->setEnabled(enable); }
  bool IsEnabled() const override { return label_->isEnabled(); }

 private:
  static DialogItem AsTitle(const DialogItem& group) {
    // The group's width in characters is left out, as it would bind the title; the constructor
    // sets it on the whole group instead.
    return {.type = group.type, .id = group.id, .text = group.text, .mnemonic = true, .bold = true};
  }
};

QWidget* MakeOrnament(const DialogItem& item, QWidget* holder) {
  if (item.type == WindowType::Image) return new PictureView(item.picture, holder);
  if (item.type == WindowType::Block) return new Plate(ToQt(kAccent), ToQt(kAccent), 0, holder);
  if (item.type == WindowType::Outline) {
    return new Plate(Qt::transparent, ToQt(kButtonShadow), 0, holder);
  }
  auto* rule = new Plate(ToQt(kHairline), ToQt(kHairline), 0, holder);
  // At this height the inset in Plate leaves a rectangle of no height, and the pen alone draws the
  // line.
  rule->setFixedHeight(1);
  return rule;
}

class OrnamentPeer : public ControlPeer {
 public:
  OrnamentPeer(const DialogItem& item, Window parent, QWidget* holder) : ControlPeer(item, parent) {
    SetWidget(MakeOrnament(item, holder));
    // Clicks pass through to what lies beneath.
    Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
};

}  // namespace

ControlPeer& MakeStatic(const DialogItem& item, Window parent, QWidget* holder) {
  if (item.type == WindowType::Text) return Peer::Open<TextPeer>(item, parent, holder);
  if (item.type == WindowType::GroupBox) return Peer::Open<GroupPeer>(item, parent, holder);
  return Peer::Open<OrnamentPeer>(item, parent, holder);
}

// Expects the widget that GroupPeer builds, whose column holds the title at 0 and the panel at 1.
QWidget* GroupPanel(const QWidget& group) { return group.layout()->itemAt(1)->widget(); }

}  // namespace platform

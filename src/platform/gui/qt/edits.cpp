/*
 * Wraps Qt's one-line and multi-line editors as dialog controls that share a size rule and a way
 * to select text. MakeEdit picks the kind from the template. Changes by the user are reported,
 * while text set by the program is not. SelectText takes byte offsets into the UTF-8 text and
 * turns them into the UTF-16 positions that both editors work with.
 */
#include <algorithm>
#include <limits>
#include <type_traits>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/gui/qt/control_peer.h"
#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

constexpr int kTextPadding = 12;

// An editor as large as its template asks.
template <typename Base>
class Sized : public Base {
 public:
  // Zero rows marks a one-line editor, whose height then comes from Qt.
  Sized(const DialogItem& item, QWidget* parent)
      : Base(parent), chars_(item.chars), rows_(item.multiple ? item.rows : 0) {
    this->setReadOnly(item.readOnly);
  }

  QSize minimumSizeHint() const override { return sizeHint(); }
  // Three rows at a line spacing of 16 give 3 * 16 + 12 = 60 pixels. The minimum hint is the same,
  // so a layout does not squeeze the editor below it.
  QSize sizeHint() const override {
    const int height = rows_ > 0 ? rows_ * this->fontMetrics().lineSpacing() + kTextPadding
                                 : Base::sizeHint().height() + 2;
    int width = CharsWidth(chars_) + kTextPadding;
    // A compile-time test, because QPlainTextEdit has no textMargins to call. For a line edit the
    // margins of 2 on each side add 4, so they take no room from the characters.
    if constexpr (std::is_same_v<Base, QLineEdit>) {
      width += this->textMargins().left() + this->textMargins().right();
    }
    return {width, height};
  }

 private:
  int chars_;
  int rows_;
};

class EditPeer : public ControlPeer {
 public:
  // In UTF-16 units.
  virtual void Select(int first, int last) = 0;

 protected:
  using ControlPeer::ControlPeer;
};

class LinePeer : public EditPeer {
 public:
  static constexpr int kTextMargin = 2;

  LinePeer(const DialogItem& item, Window parent, QWidget* holder)
      : EditPeer(item, parent), edit_(new Sized<QLineEdit>(item, holder)) {
    SetWidget(edit_);
    // Qt's default limit of 32767 characters would cut longer text.
    edit_->setMaxLength(std::numeric_limits<int>::max());
    // The style sets a selected text against the border.
    edit_->setTextMargins(kTextMargin, 0, kTextMargin, 0);
    LinePeer::SetTitle(item.text);
    // textEdited fires for the user's typing but not for setText, so SetTitle needs no signal
    // blocker here.
    QObject::connect(edit_, &QLineEdit::textEdited, [report = Reporter()] { report({}); });
  }

  std::string Title() const override { return FromQt(edit_->text()); }

  void SetTitle(std::string_view title) override {
    // Bindings reload a field with what it holds; the caret must not jump.
    if (ToQt(title) == edit_->text()) return;
    edit_->setText(ToQt(title));
    // setText leaves the caret at the end, which would show the tail of a long text in a field
    // that nobody is typing in.
    if (!edit_->hasFocus()) edit_->setCursorPosition(0);
  }

  void Select(int first, int last) override {
    edit_->setCursorPosition(first);
    edit_->setSelection(first, last - first);
  }

 private:
  QLineEdit* edit_;
};

class LinesPeer : public EditPeer {
 public:
  LinesPeer(const DialogItem& item, Window parent, QWidget* holder)
      : EditPeer(item, parent), edit_(new Sized<QPlainTextEdit>(item, holder)) {
    SetWidget(edit_);
    edit_->setTabChangesFocus(true);
    LinesPeer::SetTitle(item.text);
    QObject::connect(edit_, &QPlainTextEdit::textChanged, [report = Reporter()] { report({}); });
  }

  // Not toPlainText, which turns no-break spaces into blanks.
  std::string Title() const override {
    // The raw text separates paragraphs with U+2029 and lines with U+2028. Each is swapped for a
    // single '\n', so positions in the title match positions in the document, as Select needs.
    QString text = edit_->document()->toRawText();
    return FromQt(
        text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n'));
  }

  void SetTitle(std::string_view title) override {
    if (title == LinesPeer::Title()) return;
    // textChanged also fires for setPlainText, and would report the program's own text as an edit.
    const QSignalBlocker silence(edit_);
    edit_->setPlainText(ToQt(title));
  }

  void Select(int first, int last) override {
    QTextCursor selection = edit_->textCursor();
    // The anchor goes to first and the caret to last.
    selection.setPosition(first);
    selection.setPosition(last, QTextCursor::KeepAnchor);
    edit_->setTextCursor(selection);
  }

 private:
  QPlainTextEdit* edit_;
};

// The UTF-16 position of the character that holds this byte.
int PositionOf(std::string_view text, int byte) {
  // Offsets outside the text are clamped to its ends. In "éa", bytes C3 A9 61, byte 1 is a
  // continuation byte and steps back to 0, while byte 2 gives position 1.
  std::size_t end = std::min<std::size_t>(std::max(byte, 0), text.size());
  while (end > 0 && end < text.size() && (text[end] & 0xC0) == 0x80) --end;
  // Converting the prefix counts the units: a character outside the basic plane counts as two.
  return static_cast<int>(ToQt(text.substr(0, end)).size());
}

}  // namespace

ControlPeer& MakeEdit(const DialogItem& item, Window parent, QWidget* holder) {
  if (item.multiple) return Peer::Open<LinesPeer>(item, parent, holder);
  return Peer::Open<LinePeer>(item, parent, holder);
}

void SelectText(Window edit, int first, int last) {
  // The front moves before the selection is made, and is left alone while a focus change is under
  // way. The text is selected in either case.
  if (!IsFocusMoving() && GetWindowType(edit) == WindowType::Edit) SetFrontWindow(edit);
  auto* peer = FindPeerOf<EditPeer>(edit);
  if (!peer) return;
  const std::string text = peer->Title();
  peer->Select(PositionOf(text, first), PositionOf(text, last));
}

}  // namespace platform

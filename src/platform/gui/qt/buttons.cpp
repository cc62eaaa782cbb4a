/*
 * Each button is a Qt widget wrapped in a ButtonPeer, which sets its text, picture and width and
 * reports its clicks. A click does not change a mark by itself: the program does that through
 * SetChecked or CheckRadioButton. Push buttons also have their dialog mark its Enter button again
 * when they are enabled, disabled, shown or hidden. Radio buttons share out the Tab stop among
 * their siblings when a mark or an enabled state changes.
 */
#include <algorithm>

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "platform/gui/qt/assets.h"
#include "platform/gui/qt/control_peer.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/dialog_peer.h"

namespace platform {
namespace {

constexpr int kPushButtonPadding = 24;
constexpr Size kSmallestPushButton{80, 26};

// A button whose mark only the program changes, and whose mnemonic presses it without delay.
template <typename Base>
class Passive : public Base {
 public:
  using Base::Base;

 protected:
  // Qt calls this on a click to flip the mark; as it does nothing, the mark waits for SetChecked.
  void nextCheckState() override {}

  bool event(QEvent* event) override {
    if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
      return Base::event(event);
    }
    // Focus comes before the click, so that it has already been moved when the click is reported.
    this->setFocus(Qt::ShortcutFocusReason);
    this->click();
    return true;
  }
};

class PushButton : public Passive<QPushButton> {
 public:
  using Passive::Passive;

  QSize minimumSizeHint() const override { return sizeHint(); }
  // Where Qt's own hint is smaller, a text 40 wide gets the minimum of 80, and one 100 wide gets
  // 124.
  QSize sizeHint() const override {
    const int textWidth = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
    return QPushButton::sizeHint()
        .expandedTo(ToQt(kSmallestPushButton))
        .expandedTo({textWidth + kPushButtonPadding, 0});
  }

 protected:
  // Whether Enter could press this button has changed, and so may the button that it presses.
  void changeEvent(QEvent* event) override {
    Passive::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) MarkDialog();
  }

  bool event(QEvent* event) override {
    const bool handled = Passive::event(event);
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
      MarkDialog();
    }
    return handled;
  }

 private:
  void MarkDialog() const {
    if (const ControlPeer* peer = ControlHolding(this)) MarkEnterButton(peer->Parent());
  }
};

class RadioButton : public Passive<QRadioButton> {
 public:
  // Qt's automatic exclusion would refuse to clear the only marked button, and CheckRadioButton
  // needs to clear them all.
  explicit RadioButton(QWidget* parent) : Passive(parent) { setAutoExclusive(false); }

 protected:
  void checkStateSet() override { ShareTabStop(); }

  void changeEvent(QEvent* event) override {
    Passive::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) ShareTabStop();
  }

  void keyPressEvent(QKeyEvent* event) override {
    const bool back = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left;
    const bool forth = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right;
    if (!back && !forth) return Passive::keyPressEvent(event);
    QList<QRadioButton*> group = Group();
    group.removeIf([](const QWidget* radio) { return !radio->isEnabled() || radio->isHidden(); });
    if (group.isEmpty()) return;
    // Adding the size keeps the index from going negative: with three buttons, back from the first
    // is (0 + 3 - 1) % 3 = 2, the last.
    QRadioButton* next =
        group[(group.indexOf(this) + group.size() + (back ? -1 : 1)) % group.size()];
    next->setFocus(Qt::OtherFocusReason);
    // This only reports a click; the mark stays where it is until the program moves it.
    next->click();
  }

 private:
  QList<QRadioButton*> Group() const {
    return parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  }

  // Tab stops only at the marked button, if there is one to stop at.
  void ShareTabStop() {
    if (focusPolicy() == Qt::NoFocus) return;
    const QList<QRadioButton*> group = Group();
    // A marked but disabled button does not count, or Tab could reach none of the group.
    const bool marked = std::ranges::any_of(
        group, [](const QRadioButton* radio) { return radio->isChecked() && radio->isEnabled(); });
    for (QRadioButton* radio : group) {
      radio->setFocusPolicy(marked && !radio->isChecked() ? Qt::ClickFocus : Qt::StrongFocus);
    }
  }
};

QAbstractButton* MakeButtonWidget(const DialogItem& item, QWidget* holder) {
  if (item.type == WindowType::RadioButton) return new RadioButton(holder);
  if (item.type == WindowType::CheckBox) return new Passive<QCheckBox>(holder);
  return new PushButton(holder);
}

class ButtonPeer : public ControlPeer {
 public:
  ButtonPeer(const DialogItem& item, Window parent, QWidget* holder)
      : ControlPeer(item, parent),
        button_(MakeButtonWidget(item, holder)),
        isDefault_(item.isDefault) {
    SetWidget(button_);
    // Named in full because virtual dispatch does not go past this class during construction.
    ButtonPeer::SetTitle(item.text);
    if (item.chars > 0) button_->setMinimumWidth(CharsWidth(item.chars));
    if (item.picture != Picture{}) {
      button_->setIcon(ToIcon(item.picture));
      button_->setIconSize(ToQt(PictureSize(item.picture)));
    }
    QObject::connect(button_, &QAbstractButton::clicked, [report = Reporter()] { report({}); });
  }

  QAbstractButton& Button() const { return *button_; }
  bool IsDefault() const { return isDefault_; }

  void Launch() override { MarkEnterButton(Parent()); }

  void SetTitle(std::string_view title) override {
    KeepTitle(title);
    button_->setText(ToQt(title));
  }

 private:
  QAbstractButton* button_;
  bool isDefault_;
};

}  // namespace

ControlPeer& MakeButton(const DialogItem& item, Window parent, QWidget* holder) {
  return Peer::Open<ButtonPeer>(item, parent, holder);
}

bool IsDefaultButton(Window control) {
  const auto* peer = FindPeerOf<ButtonPeer>(control);
  return peer && peer->IsDefault();
}

// Qt emits no clicked signal for this, so the program's own changes are not reported as clicks.
void SetChecked(Window button, bool checked) {
  if (const auto* peer = FindPeerOf<ButtonPeer>(button)) peer->Button().setChecked(checked);
}

bool IsChecked(Window button) {
  const auto* peer = FindPeerOf<ButtonPeer>(button);
  return peer && peer->Button().isChecked();
}

// Clears first and marks last, so the button ends up marked whether or not the group lists it.
void CheckRadioButton(Window button, std::span<const Window> group) {
  for (const Window other : group) SetChecked(other, false);
  SetChecked(button, true);
}

}  // namespace platform

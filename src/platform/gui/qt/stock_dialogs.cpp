/*
 * Runs the ready-made dialogs: a message with its answers, a choice of colours, and help handed to
 * the desktop. Note and Ask go through RunMessage, which builds a template, runs it modally and
 * returns the index of the answer. ChooseColors lets a ColorSession handle the dialog's events
 * while the colours change in the function's own copy of the choice, which is returned on OK
 * alone. ShowHelp falls back on Note when it cannot show the file.
 */
#include <algorithm>

#include <QBoxLayout>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QSettings>
#include <QUrl>

#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "platform/gui/qt/connection.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/probe.h"
#include "platform/gui/qt/task_peer.h"
#include "platform/system/folders.h"

namespace platform {
namespace {

using namespace templates;

constexpr int kNarrowestMessage = 28;
constexpr int kWidestMessage = 60;

std::string Caption() {
  const TaskPeer* task = TaskPeer::Current();
  return task ? task->Config().appName : std::string();
}

int RunMessage(int templateId, std::string_view text, const std::vector<std::string>& answers) {
  std::vector<DialogItem> buttons;
  for (const std::string& answer : answers) {
    // Ids count from 1 in the order of the answers, so the handler gets the index back as id - 1.
    const int id = static_cast<int>(buttons.size()) + 1;
    buttons.push_back(Button(id, answer).Default(id == kOkId));
  }
  // The text's length in bytes serves as its width: 12 gives 28, 45 stays and 200 gives 60.
  const int width = std::clamp(static_cast<int>(text.size()), kNarrowestMessage, kWidestMessage);
  const DialogTemplate dialog =
      Dialog(templateId, Caption(),
             Column(Paragraph(kMessageTextId, std::string(text)).Chars(width), Buttons(buttons)));

  int chosen = answers.size() > 1 ? 1 : 0;  // the close box does what Esc does
  // The handler writes to a local by reference, so the modal CreateDialog must not return before
  // the dialog has closed.
  CreateDialog(dialog, Modality::Modal, [&chosen](Window window, const Event& event) {
    if (event.type == EventType::Control) chosen = event.id - 1;
    if (event.type == EventType::Control || event.type == EventType::Close) CloseWindow(window);
    return 0L;
  });
  return chosen;
}

// Qt's colour dialog as one part of ours, to which it leaves Enter and Esc.
class ColorPicker : public QColorDialog {
 public:
  explicit ColorPicker(QWidget* parent) : QColorDialog(parent) {
    // A native dialog could not be placed inside ours, and our own OK and Cancel replace Qt's
    // buttons.
    setOptions(NoButtons | DontUseNativeDialog);
    setWindowFlags(Qt::Widget);
    layout()->setContentsMargins({});
  }

 protected:
  // QDialog would act on those keys itself; an ignored event goes on to the parent.
  void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

void MakeLastTabStop(QWidget& control) {
  // The focus chain is a ring, so what precedes the window is its last widget; from there the loop
  // steps back to one that Tab can reach.
  QWidget* last = control.window()->previousInFocusChain();
  while ((last->focusPolicy() & Qt::TabFocus) == 0) last = last->previousInFocusChain();
  QWidget::setTabOrder(last, &control);
}

class ColorSession {
 public:
  explicit ColorSession(ColorChoice& choice) : choice_(choice) {}

  bool Accepted() const { return accepted_; }

  void OnEvent(Window dialog, const Event& event) {
    if (event.type == EventType::Create) return Start(dialog);
    if (event.type == EventType::Close) return CloseWindow(dialog);
    // A colour signal during destruction would lead to Selected, which asks the list of a dialog
    // that is going away.
    if (event.type == EventType::Destroy) QObject::disconnect(picking_);
    if (event.type != EventType::Control) return;
    if (event.id == choice_.listId) return ShowComponent();
    accepted_ = event.id == kOkId;
    CloseWindow(dialog);
  }

 private:
  void Start(Window dialog) {
    list_ = GetControl(dialog, choice_.listId);
    for (const auto& component : choice_.components) ListAdd(list_, kListEnd, component.name);
    ListSelect(list_, 0, true);

    QWidget* widget = FindPeer(dialog)->Widget();
    picker_ = new ColorPicker(widget);
    // Index 1 lies between the row with the list and the buttons.
    static_cast<QBoxLayout*>(widget->layout())->insertWidget(1, picker_);
    picker_->show();
    // Each call puts its control at the very end, so OK goes first and Cancel second; both then
    // follow the picker, which was created after them.
    for (const Id button : {kOkId, kCancelId})
      MakeLastTabStop(*FindPeer(GetControl(dialog, button))->Widget());
    ShowComponent();
    picking_ = QObject::connect(picker_, &QColorDialog::currentColorChanged, [this](QColor color) {
      if (auto* component = Selected()) component->color = FromQt(color);
    });
  }

  ColorChoice::Component* Selected() {
    const int row = ListFirstSelected(list_);
    // Rows were added in the order of the components, so the row is the index.
    return row == kNoRow ? nullptr : &choice_.components[row];
  }

  void ShowComponent() {
    // Without this, showing a component's colour would count as a pick and be written back.
    const QSignalBlocker silence(picker_);
    if (const auto* component = Selected()) picker_->setCurrentColor(ToQt(component->color));
  }

  ColorChoice& choice_;
  Window list_;
  ColorPicker* picker_ = nullptr;
  QMetaObject::Connection picking_;
  bool accepted_ = false;
};

}  // namespace

void Note(std::string_view text) { RunMessage(kNoteDialogId, text, {"&OK"}); }

int Ask(std::string_view text, const std::vector<std::string>& answers) {
  return RunMessage(kQuestionDialogId, text, answers);
}

std::optional<ColorChoice> ChooseColors(ColorChoice choice) {
  Connection();
  // The custom colours are the caller's to keep; Qt would save them among the user's settings.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");
  for (int slot = 0; const Color color : choice.customColors) {
    QColorDialog::setCustomColor(slot++, ToQt(color));
  }
  ColorSession session(choice);
  const DialogTemplate dialog =
      Dialog(choice.dialogId, choice.caption,
             Column(Row(Label("Co&mponent:"), DropDown(choice.listId).Chars(30)),
                    Buttons(Ok(), Cancel())));
  CreateDialog(dialog, Modality::Modal, [&session](Window window, const Event& event) {
    session.OnEvent(window, event);
    return 0L;
  });
  if (!session.Accepted()) return std::nullopt;
  for (int slot = 0; Color & color : choice.customColors) {
    // Qt keeps the custom colours for the whole process, so they can be read without the picker.
    color = FromQt(QColorDialog::customColor(slot++));
  }
  return choice;
}

void ShowHelp(const HelpRequest& request) {
  Connection();
  Probe* probe = CurrentProbe();
  // A probe hears of each request, Quit included, but keeps the file from being opened; a missing
  // file is noted either way.
  if (probe) probe->OnHelp(request);
  if (request.command == HelpCommand::Quit) return;
  const QDir folder(ToQt(ProgramFolder()));
  const QString name = ToQt(request.fileName);
  if (!folder.exists(name)) {
    Note("There is no help to show: the file " + request.fileName + " is not installed.");
  } else if (!probe && !QDesktopServices::openUrl(QUrl::fromLocalFile(folder.filePath(name)))) {
    Note("No program was found to show " + request.fileName + ".");
  }
}

}  // namespace platform

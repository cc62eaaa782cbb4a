#pragma once

#include <any>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/color.h"
#include "platform/gui/dialog_template.h"
#include "platform/gui/event.h"

namespace platform {

enum class Modality { Modal, Modeless };

// Makes the dialog, hidden, and sends it Create. A modeless one then waits for ShowWindow. A modal
// one is shown, and the call returns, with the closed dialog's handle, once it has been closed.
//
// Enter presses the default button. Esc presses button 2 if it can be pressed, and otherwise sends
// Close, as the close box does.
Window CreateDialog(const DialogTemplate& dialog, Modality modality, EventHandler handler,
                    std::any appData = {});

// The id of a dialog's template.
int GetDialogId(Window dialog);

// Makes a modeless dialog a bar, or an ordinary dialog again. A bar lies in the task window's
// client area, has no caption, and never takes the focus.
void SetBar(Window dialog, bool bar);

// The template ids and the text's control id of the ready-made dialogs below.
inline constexpr int kNoteDialogId = 32001;
inline constexpr int kQuestionDialogId = 32002;
inline constexpr Id kMessageTextId = 100;

// Returns once the user has closed it.
void Note(std::string_view text);

// Returns the index of the answer chosen. The first is the default and Esc chooses the second. The
// buttons have the ids 1, 2 and so on.
int Ask(std::string_view text, const std::vector<std::string>& answers);

// Several named colours that are chosen in one dialog, from a drop-down list of the names.
struct ColorChoice {
  struct Component {
    std::string name;
    Color color;
  };

  int dialogId = 0;
  Id listId;
  std::string caption;
  std::vector<Component> components;
  std::array<Color, 16> customColors;
};

// The choice as the user left it, or nothing after Cancel.
std::optional<ColorChoice> ChooseColors(ColorChoice choice);

enum class HelpCommand { Context, Index, HelpOnHelp, Quit };

struct HelpRequest {
  std::string fileName;
  HelpCommand command = HelpCommand::Context;
  int context = 0;

  friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};

// Has the desktop open the file of that name beside the program; without one, shows a Note. Quit
// shows nothing.
void ShowHelp(const HelpRequest& request);

}  // namespace platform

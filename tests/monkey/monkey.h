#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "monkey/dice.h"
#include "monkey/trail.h"
#include "support/app/running_app.h"

namespace varnolt {

// Works the whole program as a careless person would. Between any two actions, also those inside
// dialogs, every model must satisfy its grammar and every view must mirror its model; the first
// failure ends the process. One seed always gives the same actions.
class Monkey : private RunningApp {
 public:
  Monkey(unsigned seed, Trail& trail);

  // Takes at least that many actions, and then leaves the program.
  void Play(int actions);

 private:
  using Window = platform::Window;
  using Action = void (Monkey::*)();

  struct Spot {
    Window window;
    platform::Point point;
  };

  // ---- The round, commands, keys and windows (monkey.cpp)

  // Each seed has its own, so that some go far where an even mix would not.
  void ChooseHabits();
  // Checks the program, then notes the action that follows.
  void Announce(std::string_view what);
  void Check();
  void KeepWindowsInBounds();
  void CloseMenus();

  void Pick(platform::Id command);
  void PickAnyCommand();
  void Edit();
  void Grow();
  void OpenDialog();
  void UndoAndRedo();
  void Press(platform::KeyStroke stroke);
  void PressAnyKey();
  void Navigate();
  void TogglePreview();
  void Wait();
  void SwitchWindow();
  void ChangeWindow();
  void ChangeFrame();
  // Mostly true for a model's last view, so that models live long and grow.
  bool Spares(Window window);
  void CloseAnyWindow();

  // ---- The mouse (monkey_mouse.cpp)

  Spot SpotIn(Window window);
  // Mostly on an item, or just beside one.
  Spot SpotInDocument(Window window);
  Spot SpotOnShelf(int item);
  Spot CellSpot();
  Spot DragTarget();
  platform::Held AnyHeld();
  static std::string Describe(const Spot& spot, platform::Held held = {});

  void ClickItem();
  void ClickAnywhere();
  void DoubleClick();
  void Scroll();
  void Zoom();
  void DragItem();
  void DragFromShelf();
  void Drag(const Spot& from, const Spot& to);
  void DisturbDrag();

  // ---- Dialogs (monkey_dialogs.cpp)

  void WorkDialog(const DialogDriver& dialog);
  void Fiddle(const DialogDriver& dialog);
  void WorkControl(const DialogDriver& dialog, Window control);
  void WorkList(const DialogDriver& dialog, int list);
  void Fill(const DialogDriver& dialog, int field, const std::string& text);
  std::string AnyText(const std::string& present);
  void Click(const DialogDriver& dialog, platform::Id button);
  void Accept(const DialogDriver& dialog);
  void Dismiss(const DialogDriver& dialog);
  void AnnounceIn(const DialogDriver& dialog, const std::string& what);

  Dice dice_;
  Trail& trail_;
  std::vector<Action> habits_;  // each as often as it is likely
  int dialogDepth_ = 0;
};

}  // namespace varnolt

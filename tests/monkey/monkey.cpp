/*
 * Drives the program with random but repeatable actions. The seed first decides how often each
 * action is drawn; Play then draws one after another, and most of them end in Pick or Press. Those
 * call Announce, which checks all models and views before it writes the next action to the trail.
 * A failed check ends the process at once, so the last action in the trail is the one that did the
 * harm. Dialogs are worked through a handler that the constructor installs.
 */
#include "monkey/monkey.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>

#include "resources/menus.h"
#include "support/app/tree_view_check.h"
#include "support/model/model_notation.h"

namespace varnolt {
namespace {

using platform::Key;
using platform::KeyStroke;

// Painting is most of an action's cost.
constexpr platform::Size kFrameSize{640, 440};
constexpr int kMostWindows = 11;

constexpr std::array kArrows{Key::Up, Key::Down, Key::Left, Key::Right};
constexpr std::array kOtherKeys{Key::PageUp, Key::PageDown, Key::Home,
                                Key::End,    Key::LineHome, Key::LineEnd,
                                Key::Tab,    Key::Space,    Key::Backspace};

std::string NameOf(KeyStroke stroke) {
  return std::string(stroke.control ? "Ctrl+" : "") + (stroke.shift ? "Shift+" : "") +
         (stroke.alt ? "Alt+" : "") + std::to_string(static_cast<int>(stroke.key));
}

}  // namespace

Monkey::Monkey(unsigned seed, Trail& trail) : dice_(seed), trail_(trail) {
  // The handler works a dialog inside the action that opened it, and it holds this, so the monkey
  // must stay where it is.
  driver.OnEveryDialog([this](DialogDriver& dialog) { WorkDialog(dialog); });
  driver.Resize(app.GetWindow(), kFrameSize);
  ChooseHabits();
}

void Monkey::ChooseHabits() {
  const std::initializer_list<std::pair<Action, int>> usual{
      {&Monkey::PickAnyCommand, 12}, {&Monkey::Edit, 14},         {&Monkey::Grow, 8},
      {&Monkey::OpenDialog, 10},     {&Monkey::UndoAndRedo, 5},   {&Monkey::PressAnyKey, 8},
      {&Monkey::Navigate, 5},        {&Monkey::TogglePreview, 1}, {&Monkey::Wait, 2},
      {&Monkey::SwitchWindow, 4},    {&Monkey::ChangeWindow, 3},  {&Monkey::ChangeFrame, 1},
      {&Monkey::CloseAnyWindow, 1},  {&Monkey::ClickItem, 16},    {&Monkey::ClickAnywhere, 3},
      {&Monkey::DoubleClick, 5},     {&Monkey::Scroll, 3},        {&Monkey::Zoom, 1},
      {&Monkey::DragItem, 14},       {&Monkey::DragFromShelf, 12}};
  for (const auto& [action, weight] : usual) {
    // Each action is entered weight times fondness, so Edit, with weight 14, gets 0, 14 or 42
    // places. One throw is made for each entry: a changed list makes old seeds play differently.
    const int fondness = dice_.OneOf(std::array{0, 1, 1, 1, 1, 3});
    habits_.insert(habits_.end(), static_cast<std::size_t>(weight) * fondness, action);
  }
}

void Monkey::Play(int actions) {
  // The trail counts announced actions, not turns: a turn may announce several, or none when its
  // command is disabled. The program may also end early, and then its task window is gone.
  while (trail_.Actions() < actions && platform::TaskWindow()) {
    KeepWindowsInBounds();
    (this->*dice_.OneOf(habits_))();
    CloseMenus();
    EXPECT_FALSE(platform::MouseTrapper()) << "The mouse stays trapped.";
  }
  if (platform::TaskWindow()) Pick(Command::Exit);
  EXPECT_FALSE(platform::TaskWindow()) << "The program does not end.";
}

void Monkey::Announce(std::string_view what) {
  // The check concerns what the previous action left behind. Done after the new line was written,
  // it would blame the wrong action.
  Check();
  trail_.Action(std::string(static_cast<std::size_t>(dialogDepth_) * 2, ' ').append(what));
}

void Monkey::Check() {
  std::vector<const Model*> checked;
  for (const ModelViewPort* view : app.ViewPorts()) {
    // Several views can share a model, which is then checked once; the views are compared one by
    // one.
    if (std::ranges::count(checked, &view->Model()) == 0) {
      EXPECT_TRUE(IsWellFormed(view->Model())) << "in " << view->GetTitle();
      checked.push_back(&view->Model());
    }
    // A definition that a nested dialog holds on trial is not shown yet.
    if (dialogDepth_ > 1) continue;
    EXPECT_TRUE(MirrorsItsModel(*view)) << "in " << view->GetTitle();
  }
  EXPECT_THAT(driver.TakeAssertions(), testing::IsEmpty());
  if (!testing::Test::HasFailure()) return;
  // _Exit flushes nothing and runs no destructors, so the buffers must be written out first.
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

void Monkey::KeepWindowsInBounds() {
  // One window at most is closed in a turn, and it may be spared, so the number can stay above the
  // limit for a while.
  if (app.DocWindowCount() > kMostWindows) CloseAnyWindow();
  // Mostly the monkey goes on without a document for some turns, so that the empty program is
  // worked too.
  if (!app.HasViewPort() && dice_.Percent(30)) Pick(Command::New);
  const bool seesATree = app.FrontView() && !platform::IsIconized(platform::GetFrontWindow());
  if (!seesATree && dice_.Percent(25)) SwitchWindow();
}

// A stray click may have hit the menu bar or a window's icon, and a drag from the icon may have
// chosen Move or Size.
void Monkey::CloseMenus() {
  while (driver.IsInMenu()) Press(Key::Escape);
  if (!driver.IsMovingADocument()) return;
  Announce("click to set the window down");
  driver.Click(app.GetWindow(), {});
}

void Monkey::Pick(platform::Id command) {
  // A disabled command is neither announced nor counted as an action.
  if (!driver.IsMenuEnabled(command)) return;
  if (command == Command::CloseWindow && Spares(platform::GetFrontWindow())) return;
  Announce("menu " + driver.MenuText(command));
  // Noted before the command runs, so that it counts as reached even if it brings the program
  // down.
  trail_.Reached(Trail::kCommand, command.value);
  driver.PickMenu(command);
}

void Monkey::PickAnyCommand() {
  const platform::Id command = dice_.OneOf(driver.EnabledMenuTags());
  // Exit would end the run early; Play picks it at the end.
  if (command != Command::Exit) Pick(command);
}

void Monkey::Edit() {
  using enum Command;
  // Copy is listed twice and so has 2 chances in 15.
  Pick(dice_.OneOf(std::array{Cut, Copy, Copy, PasteRight, PasteLeft, PasteUp, PasteDown, Choose,
                              Remove, Delete, Expand, ExpandAll, Contract, ShowPath,
                              HideStructure}));
}

void Monkey::Grow() {
  // Half of the time a function key with Shift comes first; Alt with an arrow follows in either
  // case. The range relies on F1 to F12 having consecutive values.
  if (dice_.Percent(50)) {
    Press(Shift(
        static_cast<Key>(dice_.Between(static_cast<int>(Key::F1), static_cast<int>(Key::F12)))));
  }
  Press(Alt(dice_.OneOf(kArrows)));
}

void Monkey::OpenDialog() {
  using enum Command;
  Pick(dice_.OneOf(std::array{AttributeList, AttributeList, AttributeList, EditElement, EditElement,
                              FindReplace, FindReplace, EditModel, Insertions, Substitutions,
                              DataTypes, Reports, Reports, Preferences}));
}

void Monkey::UndoAndRedo() {
  if (app.FrontView()) {
    const Model& model = app.FrontView()->Model();
    const std::string before = Snapshot(model);
    Press(Ctrl('Z'));
    // Nothing visible was undone, so Redo has nothing to prove. Otherwise the model must read
    // exactly as before.
    if (Snapshot(model) == before) return;
    Press(Ctrl('R'));
    EXPECT_EQ(Snapshot(model), before) << "Redo does not restore what Undo took back.";
  }
  const int undos = dice_.Between(1, dice_.Percent(10) ? 20 : 3);
  for (int step = 0; step < undos; ++step) Press(Ctrl('Z'));
  // The number of redos runs from none to one more than the undos, so Redo is also tried when
  // nothing may be left for it.
  for (int step = dice_.Between(0, undos + 1); step > 0; --step) Press(Ctrl('R'));
}

void Monkey::Press(KeyStroke stroke) {
  Announce("key " + NameOf(stroke));
  driver.Press(stroke);
}

void Monkey::PressAnyKey() {
  static const std::vector<platform::Accelerator> kAccelerators = MainMenuBar().accelerators;
  if (dice_.Percent(70)) {
    const auto [stroke, command] = dice_.OneOf(kAccelerators);
    // A shortcut does not pass through Pick, so the window has to be spared here as well.
    if (command != Command::CloseWindow || !Spares(platform::GetFrontWindow())) Press(stroke);
    return;
  }
  const KeyStroke stroke = dice_.OneOf(kOtherKeys);
  Press(dice_.Percent(40) ? Ctrl(stroke) : stroke);
}

void Monkey::Navigate() {
  for (int step = dice_.Between(1, 4); step > 0; --step) Press(dice_.OneOf(kArrows));
}

void Monkey::TogglePreview() {
  Press('P');
  Press(Ctrl('K'));
}

void Monkey::Wait() {
  const int milliseconds = dice_.OneOf(std::array{50, 600, 6000, 61'000});
  Announce("wait " + std::to_string(milliseconds) + " ms");
  driver.AdvanceTime(milliseconds);
}

void Monkey::SwitchWindow() {
  // Without a front window there may be no document window to draw from, and OneOf needs at least
  // one.
  if (!platform::GetFrontWindow()) return;
  const Window window = dice_.OneOf(platform::DocumentWindows());
  Announce("switch to " + platform::GetTitle(window));
  if (platform::IsIconized(window)) driver.Restore(window);
  platform::SetFrontWindow(window);
  driver.Settle();
}

void Monkey::ChangeWindow() {
  if (!platform::GetFrontWindow()) return;
  const Window window = dice_.OneOf(platform::DocumentWindows());
  const std::string title = platform::GetTitle(window);
  // 0 to 4 have a case of their own; 5 falls through to the random size below.
  switch (dice_.Below(6)) {
    case 0: Announce("maximize " + title); return driver.Maximize(window);
    case 1: Announce("iconize " + title); return driver.Iconize(window);
    case 2: Announce("restore " + title); return driver.Restore(window);
    case 3: return Pick(Command::WindowTile);
    case 4: return Pick(Command::OpenAnotherViewPort);
    default: break;
  }
  const int most = dice_.Percent(25) ? 20 : kFrameSize.width;
  // Two throws are fine within braces, because these are evaluated from left to right, unlike the
  // arguments of a call.
  const platform::Size size{dice_.Below(most), dice_.Below(most)};
  Announce("resize " + title + " to " + testing::PrintToString(size));
  driver.Resize(window, size);
}

void Monkey::ChangeFrame() {
  const Window frame = app.GetWindow();
  if (dice_.Percent(30)) {
    Announce("iconize the frame for a while");
    driver.Iconize(frame);
    Wait();
    return driver.Restore(frame);
  }
  // Narrower, it would hide some of its menus.
  const platform::Size size{dice_.Between(600, 760), dice_.Between(1, 560)};
  Announce("resize the frame to " + testing::PrintToString(size));
  driver.Resize(frame, size);
  // A frame of at most 220 in height serves for one command and is then set back; a taller one
  // keeps its new size for later actions.
  if (size.height > kFrameSize.height / 2) return;
  PickAnyCommand();
  driver.Resize(frame, kFrameSize);
}

// Protects the last view of a model, more often when it is unmodified (90 percent) than when it is
// modified (50). Other windows are never spared. The answer is thrown anew at each call, so ask
// once for each decision.
bool Monkey::Spares(Window window) {
  const auto* view = dynamic_cast<const ViewPort*>(BaseWin::FromWindow(window));
  if (!view || view->Model().ViewCount() > 1) return false;
  return dice_.Percent(view->Model().IsModified() ? 50 : 90);
}

void Monkey::CloseAnyWindow() {
  if (!platform::GetFrontWindow()) return;
  const Window window = dice_.OneOf(platform::DocumentWindows());
  if (Spares(window)) return;
  Announce("close " + platform::GetTitle(window));
  driver.ClickCloseBox(window);
}

}  // namespace varnolt

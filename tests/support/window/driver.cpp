/*
 * Drives the program under test through a recorder that is installed as its probe. A loop that the
 * program starts comes in through OnLoop, where the recorder runs the next dialog script or the
 * main script and then closes the window if it is still there. Timers run on the recorder's own
 * clock, which AdvanceTime moves, and beeps, assertions and help requests pile up until a Take
 * method empties them. Input goes out through the functions in `user`, which work on screen
 * positions. Construction connects the display before it installs the probe, and destruction
 * removes the probe last.
 */
#include "support/window/driver.h"

#include <algorithm>
#include <deque>
#include <map>
#include <ostream>
#include <utility>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/dialog_peer.h"
#include "platform/gui/qt/probe.h"
#include "platform/gui/qt/scroller.h"
#include "support/window/display.h"
#include "support/window/user_input.h"

namespace platform {
namespace {

constexpr int kDragSteps = 4;

QPoint OnScreen(Window window, Point point) {
  return ToQt(TranslatePoint(window, ScreenWindow(), point));
}

// Searches from the back, so of several matches the one that OpenWindows lists last wins. A null
// Window means that none matched.
template <typename Predicate>
Window NewestWindow(Predicate matches) {
  const std::vector<Window> windows = OpenWindows();
  const auto found = std::find_if(windows.rbegin(), windows.rend(), matches);
  return found == windows.rend() ? Window{} : *found;
}

// Settles first, so that repaints still pending get into the picture. The image is in device
// pixels: at a scale factor of 2, an area of 1 by 1 gives an image of 2 by 2. For a window that is
// not open it is a null image, and WidgetOf has failed the test.
QImage GrabClient(Window window, const Rect& area) {
  user::Settle();
  if (!user::WidgetOf(window)) return {};
  return FindPeer(window)->ClientWidget()->grab(ToQt(area)).toImage();
}

void ChangeState(Window window, void (QWidget::*change)()) {
  if (QWidget* widget = user::WidgetOf(window)) (widget->*change)();
  user::Settle();
}

}  // namespace

void PrintTo(Point point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }
void PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }
void PrintTo(Color color, std::ostream* out) { *out << FromQt(ToQt(color).name()); }
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

// Keeps the scripts and the clock, and notes what the program does to the desktop.
class Driver::Recorder : public Probe {
 public:
  // `due` is a moment on the recorder's clock, not a delay: an interval of 50 set when `now` is
  // 100 falls due at 150.
  struct Timer {
    int interval;
    long due;
  };

  // The front answers the next dialog.
  std::deque<DialogScript> scripts;
  // While a script runs, how many it has queued at the front.
  std::optional<std::size_t> queuedByScript;
  // Copied for each use, unlike a queued script, so it stays in force until it is replaced. May be
  // null.
  DialogScript everyDialog;
  // Good for one loop: OnLoop empties it, and with that WantsMainLoop turns false.
  std::function<void()> mainScript;
  std::map<TimerId, Timer> timers;
  long now = 0;
  int beeps = 0;
  int waitCursors = 0;
  std::vector<int> assertions;
  std::vector<HelpRequest> helpRequests;

  bool WantsMainLoop() const override { return mainScript != nullptr; }

  // Settling can close the window, hence the check after it. A window that is no dialog needs a
  // main script here, since calling an empty function throws.
  void OnLoop(Window window) override {
    user::Settle();
    if (!IsOpen(window)) return;
    if (IsDialog(GetWindowType(window))) return Answer(window);
    // Emptied before the call, so that the script can set one for a further run and the destructor
    // sees this one as used.
    std::exchange(mainScript, nullptr)();
    CloseWindow(window);
  }

  // Setting a timer again under the same id replaces its entry and so restarts its interval.
  void OnTimerSet(TimerId id, int interval) override { timers[id] = {interval, now + interval}; }
  void OnTimerKilled(TimerId id) override { timers.erase(id); }
  void OnBeep() override { ++beeps; }
  void OnWaitCursor() override { ++waitCursors; }
  void OnAssertion(int code) override { assertions.push_back(code); }
  void OnHelp(const HelpRequest& request) override { helpRequests.push_back(request); }

 private:
  // Runs one script on the dialog and fails the test if it is still open afterwards. Scripts nest:
  // one that opens a further dialog gets here again before it has returned, so each level keeps
  // its own count in queuedByScript and puts the outer one back.
  void Answer(Window window) {
    // The dialog may have opened under a held button, which the user lets go first.
    user::LetGo();
    DialogDriver dialog(window);
    // Must come before the count is swapped, because NextScript lowers the count of the script
    // that runs around this one.
    const DialogScript script = NextScript();
    if (script) {
      const std::size_t waiting = scripts.size();
      const auto outer = std::exchange(queuedByScript, 0);
      script(dialog);
      queuedByScript = outer;
      // What the inner script queued and did not use still stands in front of the outer one's
      // scripts. Say the outer script queued A and B: A is taken, which leaves a count of 1, and
      // queues C and D. The queue is now C, D, B and the count becomes 3, so the outer script's
      // next one goes in behind B.
      if (outer && scripts.size() > waiting) *queuedByScript += scripts.size() - waiting;
    }
    if (!IsOpen(window)) return;
    ADD_FAILURE() << (script ? "The script left open" : "Nobody answers") << " dialog "
                  << dialog.TemplateId() << " \"" << dialog.Title() << "\":\n"
                  << dialog.AllText();
    // The program's own way first, so that it can tidy up.
    if (!script) DispatchEvent(window, {.type = EventType::Close});
    // Also ends a dialog whose program did not close it on the event.
    CloseWindow(window);
  }

  DialogScript NextScript() {
    if (scripts.empty()) return everyDialog;
    DialogScript script = std::move(scripts.front());
    scripts.pop_front();
    // An empty optional compares as less than 0, so outside a script nothing is counted.
    if (queuedByScript > 0U) --*queuedByScript;
    return script;
  }
};

// The display comes first, because the clipboard needs the application. Clearing it keeps text
// that an earlier test copied out of this one.
Driver::Driver() : recorder_(std::make_unique<Recorder>()) {
  ConnectTestDisplay();
  SetProbe(recorder_.get());
  QApplication::clipboard()->clear();
}

// The order matters: unused scripts are reported before CloseAll, assertions after it, so that
// those raised while windows close count too. The probe goes last, since the program may call it
// until then and the recorder is freed right after.
Driver::~Driver() {
  EXPECT_EQ(recorder_->scripts.size(), 0U) << "Dialogs were expected that never opened.";
  EXPECT_FALSE(recorder_->mainScript) << "The program never reached its event loop.";
  CloseAll();
  EXPECT_EQ(TakeAssertions(), std::vector<int>()) << "The program reported broken preconditions.";
  SetProbe(nullptr);
}

// Outside a script the new one goes to the end. Inside, the count gives its place: with X waiting,
// a script that queues A and then B puts them at 0 and 1, which makes A, B, X.
void Driver::OnDialog(DialogScript script) {
  auto& scripts = recorder_->scripts;
  auto& queued = recorder_->queuedByScript;
  const std::size_t place = queued ? std::min((*queued)++, scripts.size()) : scripts.size();
  scripts.insert(scripts.begin() + static_cast<std::ptrdiff_t>(place), std::move(script));
}

void Driver::AnswerDialog(Id button) {
  OnDialog([button](DialogDriver& dialog) { dialog.Click(button); });
}

void Driver::OnEveryDialog(DialogScript script) { recorder_->everyDialog = std::move(script); }

void Driver::OnRunning(std::function<void()> script) { recorder_->mainScript = std::move(script); }

// Only windows without a parent are closed directly. The mouse outlives the driver, so a button
// still held from BeginDrag is let go here, or the next test would start with it down.
void Driver::CloseAll() {
  for (const Window window : OpenWindows()) {
    if (!GetParent(window)) CloseWindow(window);
  }
  user::LetGo();
  Settle();
}

// DialogDriver takes any window, so the task window can stand in when no dialog is up.
void Driver::Press(KeyStroke stroke) {
  DialogDriver(TopDialog() ? TopDialog() : TaskWindow()).Press(stroke);
}

void Driver::Type(std::string_view text) {
  DialogDriver(TopDialog() ? TopDialog() : TaskWindow()).Type(text);
}

// As in the other mouse methods, WidgetOf fails the test for a window that is not open, and no
// event is sent.
void Driver::MouseMove(Window window, Point point, Held held) {
  if (QWidget* widget = user::WidgetOf(window)) user::Move(*widget, OnScreen(window, point), held);
}

void Driver::MouseDown(Window window, Point point, Held held) {
  if (QWidget* widget = user::WidgetOf(window)) user::Down(*widget, OnScreen(window, point), held);
}

void Driver::MouseUp(Window window, Point point, Held held) {
  if (QWidget* widget = user::WidgetOf(window)) user::Up(*widget, OnScreen(window, point), held);
}

void Driver::Click(Window window, Point point, Held held) {
  if (QWidget* widget = user::WidgetOf(window)) user::Click(*widget, OnScreen(window, point), held);
}

void Driver::Click(Window window) { Click(window, GetClientRect(window).Center()); }

void Driver::DoubleClick(Window window, Point point, Held held) {
  QWidget* widget = user::WidgetOf(window);
  if (widget) user::DoubleClick(*widget, OnScreen(window, point), held);
}

// Every move is told in the coordinates of `from`, even once the pointer is over `to`. Multiplying
// before dividing makes the last step land exactly on the end: a way of 10 goes through 2, 5, 7
// and 10. The drag stops early if the press or a move closes the window it started from.
void Driver::BeginDrag(Window from, Point start, Window to, Point end, Held held) {
  MouseDown(from, start, held);
  const Point way = TranslatePoint(to, from, end) - start;
  for (int step = 1; step <= kDragSteps && IsOpen(from); ++step) {
    MouseMove(from, start + Point{way.x * step / kDragSteps, way.y * step / kDragSteps}, held);
  }
}

void Driver::Drop(Held held) { user::LetGo(held); }

void Driver::Drag(Window from, Point start, Window to, Point end, Held held) {
  BeginDrag(from, start, to, end, held);
  Drop(held);
}

// A scroll area takes wheel turns through its viewport, so the event goes there and not to the
// area itself.
void Driver::Wheel(Window window, int notches, Held held) {
  if (!user::WidgetOf(window)) return;
  QWidget* client = FindPeer(window)->ClientWidget();
  const auto* scrolling = qobject_cast<QAbstractScrollArea*>(client);
  user::Wheel(scrolling ? *scrolling->viewport() : *client, notches, held);
}

void Driver::Scroll(Window window, ScrollBar bar, ScrollAction action, int position) {
  user::Scroll(window, bar, action, position);
}

// Asks FindPeer instead of WidgetOf, so that a window without a peer gives false and does not fail
// the test.
bool Driver::CanScroll(Window window, ScrollBar bar) const {
  const Peer* peer = FindPeer(window);
  const Scroller* scroller = peer ? peer->GetScroller(bar) : nullptr;
  return scroller && scroller->isEnabled() && scroller->isVisible();
}

void Driver::ClickCloseBox(Window window) { user::ClickCloseBox(window); }

// Adds the change in client size to the widget's whole size, which keeps the frame and bars as
// they are: a widget 300 wide with a client of 280, asked for 380, becomes 400. Restoring comes
// first, so that this is measured on the normal size.
void Driver::Resize(Window window, Size client) {
  if (IsMaximized(window) || IsIconized(window)) Restore(window);
  QWidget* widget = user::WidgetOf(window);
  if (widget) widget->resize(widget->size() + ToQt(client) - ToQt(GetClientRect(window).GetSize()));
  Settle();
}

void Driver::Maximize(Window window) { ChangeState(window, &QWidget::showMaximized); }
void Driver::Iconize(Window window) { ChangeState(window, &QWidget::showMinimized); }
void Driver::Restore(Window window) { ChangeState(window, &QWidget::showNormal); }

// A hidden modeless dialog is passed over, so that keys do not go to something the user cannot
// see.
Window Driver::TopDialog() const {
  if (const Window modal = TopModalDialog()) return modal;
  return NewestWindow([](Window window) {
    const auto* dialog = FindPeerOf<DialogPeer>(window);
    return dialog && !dialog->IsBar() && IsVisible(window);
  });
}

Window Driver::FindDialog(Id templateId) const {
  return NewestWindow([templateId](Window window) {
    return IsDialog(GetWindowType(window)) && GetDialogId(window) == templateId;
  });
}

Window Driver::FindDocument(std::string_view title) const {
  return NewestWindow([title](Window window) {
    return GetWindowType(window) == WindowType::Document && GetTitle(window) == title;
  });
}

Window Driver::Splash() const {
  return NewestWindow([](Window window) { return GetWindowType(window) == WindowType::Splash; });
}

// Reads the flags of the native window. A widget that has none of its own, such as a child, gives
// false.
bool Driver::StaysOnTop(Window window) const {
  const Peer* peer = FindPeer(window);
  const QWindow* native = peer && peer->Widget() ? peer->Widget()->windowHandle() : nullptr;
  return native && native->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// With an interval of 100 and the clock at 0, advancing by 250 fires at 100 and 200, leaves the
// timer due at 300 and the clock at 250. Of timers due at the same moment, the one with the lowest
// id goes first.
void Driver::AdvanceTime(int milliseconds) {
  auto& timers = recorder_->timers;
  const long end = recorder_->now + milliseconds;
  while (true) {
    // Looked up afresh in each round, because a handler may set or kill timers.
    const auto next =
        std::ranges::min_element(timers, {}, [](const auto& entry) { return entry.second.due; });
    if (next == timers.end() || next->second.due > end) break;
    recorder_->now = next->second.due;
    // Moved on before the timer fires: its handler may kill it, and then this entry is gone.
    next->second.due += next->second.interval;
    FireTimer(next->first);
  }
  // A handler may have advanced the time further itself, for instance through a dialog script, and
  // the clock must not run back.
  recorder_->now = std::max(recorder_->now, end);
  Settle();
}

int Driver::RunningTimers() const { return static_cast<int>(recorder_->timers.size()); }

void Driver::Settle() { user::Settle(); }

Color Driver::Pixel(Window window, Point point) {
  const QImage image = GrabClient(window, Rect::At(point, {1, 1}));
  return image.isNull() ? Color{} : FromQt(image.pixelColor(0, 0));
}

// The ratio is the width of the grabbed image, so a window that is not open gives a ratio of 0 and
// no colours.
Driver::DevicePixel Driver::PixelOnDevice(Window window, Point point) {
  const QImage image = GrabClient(window, Rect::At(point, {1, 1}));
  DevicePixel pixel{.ratio = image.width()};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) pixel.colors.push_back(FromQt(image.pixelColor(x, y)));
  }
  return pixel;
}

// The test for emptiness must come first, as front() needs an element.
std::optional<Color> Driver::DevicePixel::Uniform() const {
  if (colors.empty() || std::ranges::count(colors, colors.front()) != std::ssize(colors)) {
    return std::nullopt;
  }
  return colors.front();
}

// Scaled back to logical size, so that the colour at x, y is at y * width + x whatever the scale
// factor: a client of 200 by 100 gives 20,000 colours even if 400 by 200 were grabbed.
std::vector<Color> Driver::Pixels(Window window) {
  const Rect client = GetClientRect(window);
  const QImage image = GrabClient(window, client).scaled(ToQt(client.GetSize()));
  std::vector<Color> pixels;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) pixels.push_back(Color::FromRgb(image.pixel(x, y)));
  }
  return pixels;
}

// The icon may come in another size than asked for, so the middle is taken from the image itself.
Color Driver::IconColor(Window window) {
  constexpr int kSide = 16;
  const QWidget* widget = user::WidgetOf(window);
  if (!widget) return {};
  const QImage image = widget->windowIcon().pixmap(kSide).toImage();
  return image.isNull() ? Color{} : FromQt(image.pixelColor(image.width() / 2, image.height() / 2));
}

bool Driver::Screenshot(Window window, const std::string& path) {
  Settle();
  QWidget* widget = user::WidgetOf(window);
  return widget && widget->grab().save(ToQt(path), "PNG");
}

// A window that has trapped the mouse decides the cursor wherever the pointer is. Otherwise it is
// the window whose client widget lies under the pointer that the mouse functions keep, not under
// that of the desktop.
Cursor Driver::ShownCursor() const {
  if (MouseTrapper()) return GetCursor(MouseTrapper());
  const Peer* task = FindPeer(TaskWindow());
  if (!task) return kArrowCursor;
  const QWidget* under = task->Widget()->childAt(task->Widget()->mapFromGlobal(user::Pointer()));
  return GetCursor(NewestWindow(
      [under](Window window) { return under && FindPeer(window)->ClientWidget() == under; }));
}

int Driver::TakeBeeps() { return std::exchange(recorder_->beeps, 0); }
int Driver::TakeWaitCursors() { return std::exchange(recorder_->waitCursors, 0); }
std::vector<int> Driver::TakeAssertions() { return std::exchange(recorder_->assertions, {}); }

std::vector<HelpRequest> Driver::TakeHelpRequests() {
  return std::exchange(recorder_->helpRequests, {});
}

}  // namespace platform

/*
 * Checks how a frame divides its area between docked bars and documents, where it places new
 * windows and how it paints its background. Bars are opened with Run and then handed to DockBar;
 * the tests compare the resulting rectangles in a frame of 800 by 600. Bars also log when they are
 * undocked or ended, which shows how they leave the frame.
 */
#include <set>

#include "fixture.h"
#include "framework/bar_dlg_win.h"
#include "resources/template_family.h"

namespace varnolt {
namespace {

constexpr auto kBar = static_cast<DialogId>(31020);
constexpr int kBarWidth = 60;
constexpr int kBarHeight = 40;

const DialogFamily kDialogs{[] {
  using namespace platform::templates;
  // The sizes are halved because a unit of the template comes out as two pixels: 30 by 20 gives a
  // bar of 60 by 40.
  return Dialog(kBar, "Bar", Fixed(kBarWidth / 2, kBarHeight / 2, Button(10, "X").At(0, 0, 9, 9)));
}};

class Bar : public BarDlgWin {
 public:
  explicit Bar(Log& log) : BarDlgWin(kBar), log_(log) {}

 private:
  void Init() override { Activate(true); }
  void End(EndCode /*code*/) override { log_.Add("end"); }
  void OnUndocked(FrameTaskWin& /*frame*/, DockKey /*key*/) override { log_.Add("undocked"); }

  Log& log_;
};

class FrameTest : public FrameworkTest {
 protected:
  FrameTest() { Resize(800, 600); }

  Bar& OpenBar() {
    auto& bar = NewWindow<Bar>(log);
    bar.Run();
    return bar;
  }
  Bar& Dock(DockKey key) {
    Bar& bar = OpenBar();
    frame.DockBar(bar, key);
    return bar;
  }
  void Resize(int width, int height) { driver.Resize(frame.GetWindow(), {width, height}); }
  static Rect DocumentArea() { return FromPlatform(platform::GetDocumentArea()); }
};

TEST_F(FrameTest, BarsTakeTheirEdgesInKeyOrderAndDocumentsGetTheRest) {
  // Docking order is mixed up to show that the key decides: top, bottom, left, right, and then the
  // top bar with index 1, which gets just the width left between the sides, 60 to 740. Bars with
  // equal keys keep their docking order, so second lies below top.
  const Bar& inner = Dock({DockEdge::Top, 1});
  const Bar& right = Dock(DockEdge::Right);
  const Bar& bottom = Dock(DockEdge::Bottom);
  const Bar& left = Dock(DockEdge::Left);
  const Bar& top = Dock(DockEdge::Top);
  Bar& second = OpenBar();
  second.SetPreferredSize({0, 20});
  frame.DockBar(second, DockEdge::Top);

  EXPECT_EQ(top.GetOuterRect(), Rect(0, 0, 800, 40));
  EXPECT_EQ(second.GetOuterRect(), Rect(0, 40, 800, 60));
  EXPECT_EQ(bottom.GetOuterRect(), Rect(0, 560, 800, 600));
  EXPECT_EQ(left.GetOuterRect(), Rect(0, 60, 60, 560));
  EXPECT_EQ(right.GetOuterRect(), Rect(740, 60, 800, 560));
  EXPECT_EQ(inner.GetOuterRect(), Rect(60, 60, 740, 100));
  EXPECT_EQ(DocumentArea(), Rect(60, 100, 740, 560));
}

TEST_F(FrameTest, ABarIsParkedWhileTheFrameIsTooSmallForIt) {
  const Bar& bottom = Dock(DockEdge::Bottom);
  Dock(DockEdge::Top);

  // The top bar leaves 50 rows, and a bottom bar of 40 would leave 10 for documents, which is too
  // few. At a height of 91 it leaves 11 and the bar comes back. A parked bar lies above the
  // frame's visible area.
  Resize(400, 90);
  EXPECT_EQ(bottom.GetOuterRect().Bottom(), 0);
  EXPECT_EQ(DocumentArea(), Rect(0, 40, 400, 90));

  Resize(400, 91);
  EXPECT_EQ(bottom.GetOuterRect(), Rect(0, 51, 400, 91));
  EXPECT_EQ(DocumentArea(), Rect(0, 40, 400, 51));
}

TEST_F(FrameTest, ABarLeavesTheFrameHoweverItGoes) {
  Bar& bar = Dock(DockEdge::Top);
  // Docking a docked bar again undocks it first and gives its old edge back, hence two "undocked"
  // entries before "end".
  frame.DockBar(bar, DockEdge::Left);
  EXPECT_EQ(DocumentArea(), Rect(kBarWidth, 0, 800, 600));
  bar.EndDialog(EndCode::Ok);
  EXPECT_THAT(log.Take(), ElementsAre("undocked", "undocked", "end"));

  // Close undocks without calling End, while a bar that was not docked ends without "undocked".
  Dock(DockEdge::Top).Close();
  OpenBar().EndDialog(EndCode::Ok);
  EXPECT_THAT(log.Take(), ElementsAre("undocked", "end"));
  EXPECT_EQ(DocumentArea(), Rect(0, 0, 800, 600));
  driver.Settle();  // the calls that would enable the two bars are still to come
}

TEST_F(FrameTest, ANewBarWaitsForInputUntilEventsAreTakenUnlessItIsToldOtherwise) {
  const Bar& bar = Dock(DockEdge::Top);
  Bar& disabled = Dock(DockEdge::Bottom);
  // The call that enables a new bar is still pending here and must not undo this.
  disabled.Disable();
  EXPECT_FALSE(bar.IsEnabled());

  driver.Settle();
  EXPECT_TRUE(bar.IsEnabled());
  EXPECT_FALSE(disabled.IsEnabled());
}

TEST_F(FrameTest, AClickOnABarLeavesTheFocusWithTheDocument) {
  struct Document : ScreenWin {
    void OnChar(KeyStroke stroke) override { typed += static_cast<char>(stroke.key); }
    std::string typed;
  } document;
  const Bar& bar = Dock(DockEdge::Top);
  document.Create({});
  driver.Settle();

  driver.Click(bar.GetWindow(), {400, 20});
  driver.Type("a");
  EXPECT_EQ(document.typed, "a");
}

TEST_F(FrameTest, NewWindowsStepDownTheDiagonalAndStayInTheDocumentArea) {
  Dock(DockEdge::Top);
  const platform::Size step = platform::GetSystemMetrics().cascadeStep;
  // Below the top bar the document area is 560 high. A window takes three quarters of it, 420, so
  // the diagonal can step down through the remaining 140. With a step of 20, for example, that
  // makes 140 / 20 + 1 = 8 rows before it starts again one step to the right.
  const int rows = (560 / 4) / step.height + 1;

  const Rect first = frame.NextWindowRect();
  for (int row = 1; row < rows; ++row) {
    EXPECT_EQ(frame.NextWindowRect(), first.Moved({row * step.width, row * step.height}));
  }
  EXPECT_EQ(frame.NextWindowRect(), first.Moved({step.width, 0}));

  for (int count = 0; count < 2 * rows; ++count) {
    ScreenWin window;
    window.Create({.clientRect = ToPlatform(frame.NextWindowRect()),
                   .style = {.hScrollBar = true, .vScrollBar = true}});
    const Rect outer = window.GetOuterRect();
    // The size includes the scroll bars, so NextWindowRect has to leave room for them in the
    // client area it returns.
    EXPECT_EQ(Point(outer.Width(), outer.Height()), Point(600, 420));
    EXPECT_TRUE(outer.Left() >= 0 && outer.Top() >= 0);
    EXPECT_TRUE(outer.Right() <= 800 && outer.Bottom() <= 560);
  }
}

TEST_F(FrameTest, TheBackgroundIsTiledUntilItIsTakenAway) {
  const auto shades = [&] {
    std::set<std::uint32_t> seen;
    for (const Color color : driver.Pixels(frame.GetWindow())) seen.insert(color.Rgb());
    return seen.size();
  };
  const std::size_t plain = shades();
  frame.SetBackground(PictureId::Background);
  EXPECT_GT(shades(), plain);
  FrameTaskWin::ResetBackground();
  EXPECT_EQ(shades(), plain);
}

}  // namespace
}  // namespace varnolt

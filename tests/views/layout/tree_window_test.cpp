/*
 * These cases open a generated model in a tree window, act on it through the driver or the view,
 * and compare the view's mapping, scroll state and pixels with what must follow. World coordinates
 * belong to the tree, and the mapping turns them into window pixels at the current scale. Two
 * cases size the window before they measure, because the visible extent depends on both scale and
 * window size.
 */
#include "support/model/large_model.h"
#include "views/layout/layout_fixture.h"
#include "views/prefs.h"

namespace varnolt {
namespace {

using platform::ScrollBar;
using TreeWindowTest = LayoutTest;

TEST_F(TreeWindowTest, ZoomStaysBetweenFullAndHalfSizeAndTheTextFollows) {
  OpenExpanded(MakeLargeModel(100));
  // Requests outside the range are held at its ends: 4 becomes 1 and 0.1 becomes 0.5. The text
  // starts from 12 at full scale, and 12 * 0.8 = 9.6 gives 9, so the size is cut down to a whole
  // number, not rounded.
  const struct {
    double asked;
    double scale;
    int textSize;
  } zooms[] = {{4, 1, 12}, {0.1, 0.5, 6}, {0.8, 0.8, 9}};
  for (const auto& [asked, scale, textSize] : zooms) {
    Zoom(asked);
    EXPECT_NEAR(View().Mapping().Scale(), scale, 0.01);
    EXPECT_EQ(View().GetDrawTools().font.size, textSize);
    EXPECT_GE(View().GetVisibleRect().Left(), 0);
  }
}

TEST_F(TreeWindowTest, ARectangleWithoutAFarCornerReachesToThatOfTheTree) {
  OpenExpanded(MakeLargeModel(100));
  const Point end = View().GetTreeExtent().BottomRight();
  const Point corner = end - Point(300, 200);
  // The window gets the same size as the distance between the two corners, so at full scale the
  // rectangle can fill it exactly and the comparison below needs no tolerance.
  driver.Resize(View().GetWindow(), {300, 200});

  EXPECT_FALSE(View().SetVisibleWorldRect(Rect(corner, Point(-1, -1))));
  EXPECT_EQ(View().GetVisibleRect(), Rect(corner, end));
  EXPECT_EQ(View().WorldBounds(), View().GetTreeExtent());
}

TEST_F(TreeWindowTest, ALargerWindowShowsMoreAtTheSameScale) {
  OpenExpanded(MakeLargeModel(100));
  Zoom(0.5);
  driver.Resize(View().GetWindow(), {300, 200});
  // At scale 0.5 each pixel covers two world units, so 300 x 200 pixels show 600 x 400 units.
  EXPECT_EQ(View().Mapping().VisibleExtent(), Point(600, 400));
  driver.Resize(View().GetWindow(), {400, 350});
  EXPECT_EQ(View().Mapping().VisibleExtent(), Point(800, 700));
}

TEST_F(TreeWindowTest, TheScrollBarAndThePictureMoveTogether) {
  OpenExpanded(MakeLargeModel(100));
  const platform::Window window = View().GetWindow();
  const auto thumb = [&] { return platform::GetScrollPos(window, ScrollBar::Vertical); };

  driver.Scroll(window, ScrollBar::Vertical, ScrollAction::Thumb, 0);
  EXPECT_EQ(View().GetVisibleRect().Top(), 0);
  EXPECT_EQ(thumb(), 0);

  // The presses may ask for more than the tree holds; the view must then stop with its lower edge
  // on the tree's.
  for (int page = 0; page < 10; ++page) driver.Press(Key::PageDown);
  EXPECT_EQ(View().GetVisibleRect().Bottom(), View().GetTreeExtent().Bottom());
  EXPECT_NEAR(thumb() + platform::GetScrollProportion(window, ScrollBar::Vertical), kScrollRange,
              2);
  EXPECT_EQ(PixelAt(ShownItems().back()->GetBox().TopLeft()), GetTreeColor(TreeColor::BoxTop));

  // The first call has to move the view back from the bottom; the second finds the selection in
  // place and reports that nothing moved.
  EXPECT_TRUE(View().ScrollToSelection());
  EXPECT_EQ(View().GetVisibleRect().Center().V(), Root().GetBox().Center().V());
  EXPECT_FALSE(View().ScrollToSelection());
}

TEST_F(TreeWindowTest, AFontSizeBecomesThePreferenceAndResizesTheItems) {
  OpenExpanded(ModelOf({{"doc", "(a)"}}));
  const Rect before = Root().GetBox();
  View().DispatchEvent({.type = platform::EventType::Font,
                        .font = {.size = 24},
                        .fontPart = static_cast<int>(FontPart::Size)});

  EXPECT_EQ(ThePrefs.maxTextSize, 24);
  // 24 is twice the 12 that the zoom case finds at full scale. The boxes double only roughly,
  // since they follow the measured text.
  EXPECT_NEAR(Root().GetBox().Height(), 2 * before.Height(), 3);
  EXPECT_NEAR(Root().GetBox().Width(), 2 * before.Width(), 4);
}

TEST_F(TreeWindowTest, TheModelLivesAsLongAsAnyOfItsViews) {
  auto model = ModelOf({{"doc", "(a)"}});
  model->SetName("M");
  model->SetModified(false);
  OpenExpanded(std::move(model), ViewType::VerticalTree);
  ModelViewPort& second = View().OpenAnother();
  EXPECT_EQ(platform::GetTitle(View().GetWindow()), "M : 1");

  // This view is owned by the caller, so the reset below ends it, while the one behind the
  // reference stays open. It counts as the third view in its title.
  std::unique_ptr<ModelViewPort> clone = View().OpenAnother(second.GetWindow());
  EXPECT_EQ(clone->Orientation(), ViewType::VerticalTree);
  EXPECT_EQ(clone->RootViewNodes().Head()->ModelNode(), Root().ModelNode());
  EXPECT_EQ(clone->GetTitle(), "M : 3");
  clone.reset();

  driver.ClickCloseBox(View().GetWindow());
  // With one view left the number disappears from the title, and the content must still be
  // readable through that view.
  EXPECT_EQ(platform::GetTitle(second.GetWindow()), "M");
  EXPECT_EQ(ContentOf(second.Model(), "doc"), "(a)");
}

TEST_F(TreeWindowTest, AnEmptyModelShowsOnlyTheBackground) {
  OpenExpanded(std::make_unique<Model>());
  const std::vector<Color> pixels = driver.Pixels(View().GetWindow());
  EXPECT_TRUE(pixels == std::vector(pixels.size(), GetTreeColor(TreeColor::Background)));
}

}  // namespace
}  // namespace varnolt

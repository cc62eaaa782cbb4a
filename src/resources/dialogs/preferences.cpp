/*
 * Lays out the dialogs for the user's general options and for the spacing of trees. Both sort
 * their controls into captioned groups and end with the common closing buttons. The templates hold
 * no current values, so the dialogs must load the options into the controls and read them back.
 */
#include "resources/dialogs/preferences.h"

#include "resources/dialogs/common.h"
#include "resources/template_family.h"

namespace varnolt {
namespace {

using namespace platform;
using namespace platform::templates;

DialogTemplate Preferences() {
  using namespace prefs_item;
  // The outer grid has three rows: the first two groups side by side, then Display New Models
  // across both columns, then text size beside margins. Without Span(2) that group would fill one
  // cell and push the last two out of their pairs. Its inner grid puts the two tree directions on
  // the left and the independent check boxes on the right.
  return Dialog(
      DialogId::Preferences, "User Preferences",
      Column(Grid(2,
                  Group("Program", Check(kMaximizeFrame, "&Maximize Window on Startup"),
                        Check(kLargeShelf, "She&lf?"),
                        Check(kSavePreferences, "&Save preferences").Disabled()),
                  Group("New Models and Elements", Check(kCaseSensitive, "&Case Sensitivity"),
                        Check(kOmitStart, "Allow omission at S&tart"),
                        Check(kOmitEnd, "Allow omission at &End")),
                  Group("Display New Models",
                        Grid(2, Radio(kHorizontalTree, "&Horizontal Tree"),
                             Check(kMaximizeViews, "Maximi&ze"),
                             Radio(kVerticalTree, "&Vertical Tree"), Check(kFullView, "&Fullview")))
                      .Span(2),
                  Group("Text Point Size", Form(Field("M&inimum:", NumberEdit(kMinTextSize)),
                                                Field("M&aximum:", NumberEdit(kMaxTextSize)))),
                  Group("Page Margins (inches)", Form(Field("To&p:", NumberEdit(kTopMargin)),
                                                      Field("&Left:", NumberEdit(kLeftMargin))))),
             ClosingButtons(Button(kColor, "Color..."))));
}

DialogTemplate TreeSpacing() {
  using namespace spacing_item;
  // The ranges are only words in the labels. NumberEdit sets a width of seven characters and no
  // limits, so the code that reads the fields has to check them, and both must change together.
  // The values are percentages: with text 20 units high, a node height of 150 means 30 units.
  return Dialog(DialogId::TreeSpacing, "Tree Spacing",
                Column(Group("Percent of the Text Height",
                             Form(Field("&Node height (100 to 200):", NumberEdit(kNodeHeight)),
                                  Field("&Connector size (50 to 300):", NumberEdit(kConnectorSize)),
                                  Field("Ho&rizontal gap (0 to 500):", NumberEdit(kHorizontal)),
                                  Field("&Vertical gap (0 to 500):", NumberEdit(kVertical)))),
                       ClosingButtons()));
}

const DialogFamily kFamily{Preferences, TreeSpacing};

}  // namespace
}  // namespace varnolt

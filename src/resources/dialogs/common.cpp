/*
 * Builds the shared fields, buttons and paired lists that other dialogs place in their own
 * layouts, so a width or caption changed here changes wherever the piece is used. It also lays out
 * the Summary dialog and hands its builder to DialogFamily.
 */
#include "resources/dialogs/common.h"

#include "resources/template_family.h"

namespace varnolt {

using namespace platform;
using namespace platform::templates;

namespace {

constexpr int kNameChars = 36;
constexpr int kNumberChars = 7;
constexpr int kLeftListChars = 26;
constexpr int kRightListChars = 40;

DialogTemplate Summary() {
  return Dialog(DialogId::Summary, "Summary",
                Column(Labelled("&Summary Text", MultiEdit(summary_item::kText)),
                       Buttons(Ok(), Cancel("&Cancel"), Help("&Help"))));
}

const DialogFamily kFamily{Summary};

}  // namespace

DialogItem NameEdit(Id id) { return Edit(id).Chars(kNameChars); }
DialogItem NumberEdit(Id id) { return Edit(id).Chars(kNumberChars); }

DialogItem SummaryButton() { return Button(common_item::kSummary, "Su&mmary..."); }
DialogItem DatabaseButton() { return Button(common_item::kDatabase, "Data&base...").Disabled(); }

// Both lists name the same bar, while VScroll creates it just once, in the right list's row. The
// three ids must differ from each other and from the others in the dialog.
DialogItem SideBySideLists(std::string leftLabel, Id left, std::string rightLabel, Id right, Id bar,
                           int rows) {
  // Each label comes right before its list, so that its mnemonic leads there.
  return Row(Labelled(std::move(leftLabel),
                      List(left).Chars(kLeftListChars).Rows(rows).ScrolledBy(bar)),
             Labelled(
                 std::move(rightLabel),
                 Row(List(right).Chars(kRightListChars).Rows(rows).ScrolledBy(bar), VScroll(bar))
                     .Tight()))
      .Tight();
}

}  // namespace varnolt

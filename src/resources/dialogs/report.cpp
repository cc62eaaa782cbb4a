/*
 * Lays out the dialog that picks a type of report, its sort order and the names it covers.
 */
#include "resources/dialogs/report.h"

#include "resources/dialogs/common.h"
#include "resources/template_family.h"

namespace varnolt {
namespace {

using namespace platform;
using namespace platform::templates;
using namespace report_item;

constexpr int kKindChars = 30;
constexpr int kKindRows = 5;

DialogTemplate Report() {
  // The range group and both of its labels have ids, unlike most captions in these dialogs, so
  // code can find them and change their wording or state, for instance when the range is by title.
  return Dialog(
      DialogId::Report, "Report",
      Column(Row(Labelled("Report Type", List(kKinds).Chars(kKindChars).Rows(kKindRows)).Stretch(),
                 Group("Sort", Radio(kByName, "By &Name"), Radio(kByTitle, "By T&itle"))),
             Group(kRangeGroup, "Elements / Named Groups To Report",
                   Row(Radio(kAll, "&All"), Radio(kRange, "&Range"), Spacer()),
                   Form(Field(Label(kFromLabel, "&From Name:"), NameEdit(kFrom)),
                        Field(Label(kToLabel, "&To Name:"), NameEdit(kTo)))),
             Buttons(Ok(), Cancel(), Help("Help"))));
}

const DialogFamily kFamily{Report};

}  // namespace
}  // namespace varnolt

/*
 * Lays out the dialogs that choose a file, both from one Chooser: name and directory at the top,
 * lists in a grid, buttons below. Open File uses it bare, while Import and Export share one
 * template that adds a list of forms and four check boxes.
 */
#include "resources/dialogs/files.h"

#include <utility>

#include "resources/dialogs/common.h"
#include "resources/template_family.h"

namespace varnolt {
namespace {

using namespace platform;
using namespace platform::templates;

constexpr int kListChars = 34;
constexpr int kLongListRows = 10;
constexpr int kShortListRows = 4;

DialogItem LongList(std::string label, Id id) {
  return Labelled(std::move(label), List(id).Chars(kListChars).Rows(kLongListRows));
}

DialogItem ShortList(std::string label, Id id) {
  return Labelled(std::move(label), List(id).Chars(kListChars).Rows(kShortListRows));
}

// Any further items go, two to a row, below the lists.
template <typename... Items>
DialogItem Chooser(Items... further) {
  using namespace file_item;
  // The four lists fill two rows of the grid, and further items start a third: ImportExport passes
  // two, OpenFile none. The directory line is elided at the width of a list, so a long path does
  // not widen the dialog.
  return Column(Form(Field("File &Name:", NameEdit(kName)),
                     Field("Directory:", Text(kDirectoryLine).Chars(kListChars).Elided())),
                Grid(2, LongList("&Files", kFiles), LongList("&Directories", kDirectories),
                     ShortList("File &Types", kFilters), ShortList("Dri&ves", kDrives),
                     std::move(further)...),
                ClosingButtons(Button(kInfo, "&Info...")));
}

// Starts hidden and disabled, so the dialog must both show and enable the options it wants.
// Because Import and Export show different pairs, "Import summaries" and "Export summaries" can
// both use S.
DialogItem Option(Id id, std::string text) {
  return Check(id, std::move(text)).Hidden().Disabled();
}

DialogTemplate ImportExport() {
  using namespace transfer_item;
  return Dialog(
      DialogId::ImportExport, "Import",
      Chooser(ShortList("For&ms", kForms),
              Column(Spacer(), Option(kImportFirstOption, "&Replace existing declarations"),
                     Option(kImportSecondOption, "Import &summaries"),
                     Option(kExportFirstOption, "Export tit&les"),
                     Option(kExportSecondOption, "Export &summaries"), Spacer())));
}

DialogTemplate OpenFile() { return Dialog(DialogId::OpenFile, "Open File", Chooser()); }

const DialogFamily kFamily{ImportExport, OpenFile};

}  // namespace
}  // namespace varnolt

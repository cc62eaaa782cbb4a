/*
 * Lays out the other attribute lists as blocks of rows and lets a click on one row choose its
 * whole block. Init builds the blocks in row order, ChooseBlockIn finds the clicked one by its end
 * row, and Validate insists on a choice before End moves the owner to that list.
 */
#include "dialogs/attributes/group_dlg.h"

#include <algorithm>

#include "resources/dialogs/attributes.h"
#include "resources/strings.h"
#include "views/app_services.h"

namespace varnolt {
namespace {

using namespace group_item;

constexpr std::size_t kRowLength = 23;

// The names, wrapped. A star marks the first row.
template <typename Named>
StringList RowsOf(const PtrList<Named>& items) {
  // There is a row even for no items, so no block is empty. Names of 10 and 12 characters take two
  // rows: the first row is 3 + 2 + 10 = 15 long, and 15 + 12 exceeds 23.
  StringList rows{"*  "};
  for (const Named* item : items) {
    if (rows.back().Length() + item->Name().Length() > kRowLength) rows.emplace_back("   ");
    rows.back().Append("  ").Append(item->Name());
  }
  return rows;
}

}  // namespace

GroupDlg::GroupDlg(const AttListOwner& owner, AttList& own)
    : DataDlgWin(DialogId::Group),
      owner_(owner),
      list_(&own),
      lists_(*this, kMembers, kAttributes, kScrollBar, kVisibleRows) {}

void GroupDlg::Init() {
  SetTitle(owner_.Caption(GetTitle()));
  if (owner_.IsDataType()) Item(kMembersLabel).SetTitle(ResourceText(StringId::DataTypeGroups));
  lists_.Clear();
  for (AttList* list : owner_.Lists()) {
    if (list != list_) AppendBlock(*list);
  }
  // Unlike the browse lists' bar, this one never grays: with few rows it simply moves nothing.
  Item(kScrollBar).Enable(true);
}

void GroupDlg::AppendBlock(AttList& list) {
  StringList members = RowsOf(list.Objects());
  StringList attributes = RowsOf(list.Attributes());
  const std::size_t height = std::max(members.size(), attributes.size());
  // Empty rows pad the shorter side, so that both lists have equal row counts and the next block
  // starts level.
  members.resize(height);
  attributes.resize(height);

  const int firstRow = lists_.RowCount();
  for (const String& row : members) lists_.Left().ListAppend(row);
  for (const String& row : attributes) lists_.Right().ListAppend(row);
  blocks_.push_back({&list, firstRow, lists_.RowCount()});
}

void GroupDlg::OnControl(int id, const ControlInfo& info) {
  if (id == kScrollBar) {
    lists_.Scroll(info.scroll);
  } else if (id == kMembers || id == kAttributes) {
    // TwinLists::OnControl is not used here, as it would select a single row in the other list
    // instead of the block.
    ChooseBlockIn(Item(id));
  }
  DataDlgWin::OnControl(id, info);
}

void GroupDlg::ChooseBlockIn(const Control& clicked) {
  const int row = clicked.ListGetSelIndex();
  if (row == kNoRow) return;
  // Blocks adjoin, and endRow is one past the last row. With blocks ending at 3 and 5, row 3
  // belongs to the second, the first whose end is greater than 3.
  const Block& block = *std::ranges::upper_bound(blocks_, row, {}, &Block::endRow);
  chosen_ = block.list;

  for (Control* list : {&lists_.Left(), &lists_.Right()}) {
    const SuspendedList suspended(*list);
    list->ListSetSelAll(false);
    for (int at = block.firstRow; at < block.endRow; ++at) list->ListSetSel(at);
    list->ListSetSel(row);  // the arrow keys go on from the row that was selected last
  }
  lists_.Follow(clicked);
}

bool GroupDlg::Validate() {
  if (!chosen_) TheApp().SetStatus(StringId::SelectAnElementGroup, false);
  return chosen_ != nullptr;
}

void GroupDlg::End(EndCode code) {
  if (code == EndCode::Ok) {
    // The owner's old list is gone after this call, so list_ must point to the chosen one before
    // anything uses it again.
    owner_.DeleteList(*list_);
    list_ = chosen_;
    owner_.Join(*list_);
  }
  owner_.Relink();
}

AttList& ChooseGroup(const AttListOwner& owner, AttList& own) {
  GroupDlg dialog(owner, own);
  dialog.Run();
  if (!dialog.IsCreated()) TheApp().SetStatus(StringId::CannotShowDialog, true);
  return dialog.List();
}

}  // namespace varnolt

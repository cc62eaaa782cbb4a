#pragma once

#include <vector>

#include "dialogs/attributes/att_list_owner.h"
#include "dialogs/common/twin_lists.h"
#include "framework/data_dlg_win.h"

namespace varnolt {

// Shows every other attribute list of the owner's kind as a block of rows, its members beside its
// attributes. On OK the owner's own list is deleted, and it joins the chosen one.
class GroupDlg : public DataDlgWin {
 public:
  GroupDlg(const AttListOwner& owner, AttList& own);

  // The list that the owner has now.
  AttList& List() const { return *list_; }

 private:
  struct Block {
    AttList* list = nullptr;
    int firstRow = 0;
    int endRow = 0;
  };

  void Init() override;
  void OnControl(int id, const ControlInfo& info) override;
  bool Validate() override;
  void End(EndCode code) override;

  void AppendBlock(AttList& list);
  void ChooseBlockIn(const Control& clicked);

  AttListOwner owner_;
  AttList* list_;
  AttList* chosen_ = nullptr;
  TwinLists lists_;
  std::vector<Block> blocks_;
};

// Runs the dialog. Returns the list that the owner has afterwards: if that is another, `own` is
// gone.
AttList& ChooseGroup(const AttListOwner& owner, AttList& own);

}  // namespace varnolt

#pragma once

#include <span>
#include <vector>

#include "framework/base_win.h"
#include "platform/gui/control.h"
#include "platform/gui/window.h"

namespace varnolt {

using platform::kListEnd;
using platform::kNoRow;

// Names one control of a dialog or window. It looks the control up anew for each call, so it may be
// made before the window exists, and copied freely. What the user does goes to the parent.
class Control : public AbstractWin {
 public:
  // For a control yet to be made with Create.
  Control() = default;
  Control(const BaseWin& parent, ControlId id) : parent_(&parent), id_(id) {}

  int Id() const { return id_.value; }
  platform::Window GetWindow() const override;
  std::string_view ClassName() const override { return "Control"; }
  bool ParentIsDialog() const;

  // These three are for the controls of plain windows. A dialog's belong to its template.
  bool Create(const BaseWin& parent, const platform::DialogItem& item, const Rect& rect,
              OwnerValue owner = 0);
  bool CreateFromDef(const BaseWin& parent, OwnerValue owner = 0);
  void Close() override;

  void SetFocus();

  // Check boxes and radio buttons. A click does not change the mark: only these do.
  bool IsChecked() const;
  void CheckBox(bool checked);
  void Uncheck() { CheckBox(false); }
  // Checks this button and unchecks the others of the group.
  void CheckRadioRange(int firstId, int lastId);
  void CheckRadioAmong(std::span<const Control> group);

  // Edit fields. Positions count bytes, and selecting also brings the focus.
  void SelectItemText(int first, int last);
  void SelectAllText();

  // Lists of every kind. A row that does not exist has an empty text and is not selected.
  int ListCount() const;
  String ListGetElt(int index) const;
  StringList ListGetAll() const;
  void ListAdd(int index, std::string_view text);  // or at kListEnd
  void ListAppend(std::string_view text) { ListAdd(kListEnd, text); }
  void ListDelete(int index);
  void ListClear();

  int ListCountSel() const;
  bool ListIsSel(int index) const;
  int ListGetSelIndex() const;  // of the first selected row, or kNoRow
  String ListGetFirstSel() const { return ListGetElt(ListGetSelIndex()); }
  StringList ListGetSel() const;
  // Selecting a row scrolls it into view.
  void ListSetSel(int index, bool select = true);
  void ListSetSelAll(bool select);

  // See SuspendedList.
  void ListSuspend();
  void ListResume();

  // Scroll bars.
  int GetScrollPos() const;
  void SetScrollPos(int position);
  platform::ScrollRange GetScrollRange() const;
  void SetScrollRange(int minimum, int maximum);
  int GetScrollProportion() const;
  void SetScrollProportion(int proportion);

 private:
  bool Make(const platform::DialogItem& item, const platform::Rect& rect, OwnerValue owner);

  const BaseWin* parent_ = nullptr;
  ControlId id_;
};

// Keeps a list from redrawing while it is filled.
class SuspendedList {
 public:
  explicit SuspendedList(const Control& list) : list_(list) { list_.ListSuspend(); }
  SuspendedList(const SuspendedList&) = delete;
  SuspendedList& operator=(const SuspendedList&) = delete;
  ~SuspendedList() { list_.ListResume(); }

 private:
  Control list_;
};

// The place of a text among the first rows of a list, which are sorted without regard to case:
// after those that equal it.
int SortedListRow(const Control& list, std::string_view text, int rowCount);
// Inserts at most 147 bytes of the text at that place in the whole list. Returns its row.
int InsertSortedListItem(Control& list, std::string_view text);

}  // namespace varnolt

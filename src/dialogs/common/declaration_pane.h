#pragma once

#include <cstdint>
#include <string_view>

#include "framework/data_dlg_win.h"

namespace varnolt {

// Where the selection of a pane can stand, other than on one of its entries.
enum class SpareRow : std::uint8_t {
  None,         // nowhere, unless the pane is empty
  BeforeFirst,  // at kNoRow, where it starts
  AfterLast,    // on an empty row at the end, whose index is Count()
};

// Names beside their titles, with one selection that either list or the scroll bar moves. The
// dialog hears of a move in FieldChanged. See SideBySideLists for the template.
class NameTitlePane {
 public:
  NameTitlePane(DataDlgWin& dialog, ControlId names, ControlId titles, ControlId bar,
                SpareRow spare = SpareRow::None);

  int Count() const { return count_; }
  bool HasControl(int id) const;

  int Selection() const { return selection_.Value(); }
  bool IsEntrySelected() const { return Selection() >= 0 && Selection() < count_; }
  void Select(int row) { selection_.Set(row); }
  // Empty unless an entry is selected.
  String SelectedTitle() const { return titles_.ListGetFirstSel(); }

  // Every filling starts here.
  void Clear();
  // The selection keeps its index, as far as there is such a row.
  void Insert(int row, std::string_view name, std::string_view title);
  void Remove(int row);
  // The place of a name in an order that ignores case, after the names that equal it.
  int SortedRow(std::string_view name) const;

 private:
  // Keeps the titles level with the names whenever the selection has moved.
  class Leveller final : public Binding {
   public:
    Leveller(IntValue& selection, ControlId titles, const Control& names)
        : Binding(selection, titles), names_(names) {}

    bool Store(ScrollInfo /*scroll*/) override { return false; }
    void Load() override;

   private:
    Control names_;
  };

  int FirstRow() const { return spare_ == SpareRow::BeforeFirst ? kNoRow : 0; }
  void SetCount(int count);

  SpareRow spare_;
  int count_ = 0;
  IntValue selection_;
  Leveller leveller_;  // the oldest binding is loaded last
  ListIndexBinding names_;
  ListIndexBinding titles_;
  ScrollBinding bar_;
};

// A pane whose entries stand for declarations of a model.
template <typename T>
class DeclarationPane : private NameTitlePane {
 public:
  using NameTitlePane::Count;
  using NameTitlePane::HasControl;
  using NameTitlePane::NameTitlePane;
  using NameTitlePane::Selection;
  using NameTitlePane::SortedRow;

  const PtrList<T>& Entries() const { return entries_; }
  // Null unless an entry is selected.
  T* Selected() const { return IsEntrySelected() ? entries_[Selection()] : nullptr; }
  void SelectRow(int row) { NameTitlePane::Select(row); }
  // Its first row, if it has any.
  void Select(const T* declaration) {
    if (const auto row = entries_.Find(declaration)) SelectRow(static_cast<int>(*row));
  }

  // Every filling starts here.
  void Clear() {
    entries_.Clear();
    NameTitlePane::Clear();
  }
  void Insert(int row, T& declaration, std::string_view nameSuffix = {}) {
    entries_.InsertAt(row, &declaration);
    NameTitlePane::Insert(row, declaration.Name() + String(nameSuffix), declaration.Title());
  }
  T& Remove(int row) {
    NameTitlePane::Remove(row);
    return *entries_.RemoveAt(row);
  }

 private:
  PtrList<T> entries_;
};

}  // namespace varnolt

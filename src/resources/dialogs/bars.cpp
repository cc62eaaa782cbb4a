#include "resources/dialogs/bars.h"

#include <utility>

#include "resources/template_family.h"

namespace varnolt {
namespace {

using namespace platform::templates;
using platform::DialogItem;
using platform::DialogTemplate;

// Lines a shelf's controls up from the left, in dialog units. The result is the shelf at its
// narrowest; the frame widens it.
class ShelfRow {
 public:
  // Starts with the drag sources, which are squares of this side.
  explicit ShelfRow(int side) : side_(side) {
    using namespace shelf_item;
    AddSquares({kOne, kZeroOrOne, kOneOrMore, kZeroOrMore});
    AddSquares({kOrdered, kSelection, kUnordered});
    AddSquares({kElement, kNamedGroup, kPcdata});
    AddSquares({kInclusion, kExclusion});
  }

  void Add(const char* className, int id, int width) {
    controls_.push_back(Custom(className, id).At(x_, kMargin, width, side_));
    x_ += width + kGap;
  }
  void EndGroup() { x_ += kGroupGap; }

  // Ends with the trash can.
  DialogTemplate Finish(DialogId id) && {
    Add(control_class::kDragSource, shelf_item::kTrashCan, side_);
    const int width = x_ - kGap + kMargin;
    const int height = side_ + 2 * kMargin;
    return Dialog(id, "Shelf",
                  Fixed(width, height, Outline(shelf_item::kBackground).At(0, 0, width, height),
                        std::move(controls_)));
  }

 private:
  static constexpr int kMargin = 2;
  static constexpr int kGap = 1;
  static constexpr int kGroupGap = 4;

  void AddSquares(std::initializer_list<int> ids) {
    for (const int id : ids) Add(control_class::kDragSource, id, side_);
    EndGroup();
  }

  int side_;
  int x_ = kMargin;
  std::vector<DialogItem> controls_;
};

DialogTemplate LargeShelf() {
  constexpr int kSide = 21;  // holds a glyph at twice its size, inside a latched source's bevels
  constexpr int kGridWidth = 54;
  constexpr int kArrowWidth = 9;
  ShelfRow row(kSide);
  row.Add(control_class::kShelfGrid, shelf_item::kGrid, kGridWidth);
  row.Add(control_class::kToolButton, shelf_item::kScrollLeft, kArrowWidth);
  row.Add(control_class::kToolButton, shelf_item::kScrollRight, kArrowWidth);
  row.EndGroup();
  return std::move(row).Finish(DialogId::LargeShelf);
}

DialogTemplate SmallShelf() {
  constexpr int kSide = 13;
  return ShelfRow(kSide).Finish(DialogId::SmallShelf);
}

DialogTemplate StatusBar() {
  constexpr int kWidth = 118;  // sets the pane's margins, which are a share of it
  constexpr int kHeight = 14;
  return Dialog(
      DialogId::StatusBar, "Status Bar",
      Fixed(kWidth, kHeight,
            Custom(control_class::kStatusBar, status_bar_item::kPanes).At(0, 0, kWidth, kHeight)));
}

DialogTemplate MessageHistory() {
  return Dialog(DialogId::MessageHistory, "",
                Column(List(message_history_item::kList).Chars(73).Rows(15), Buttons(Ok())));
}

const DialogFamily kFamily{LargeShelf, SmallShelf, StatusBar, MessageHistory};

}  // namespace
}  // namespace varnolt

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/bar_dlg_win.h"
#include "model/tree/shadow_node.h"
#include "resources/pictures.h"

namespace varnolt {

class CustomControl;
class DragSourceControl;
class Model;
class ShelfControl;

// What the shelf asks of the application.
class ShelfHost {
 public:
  virtual ~ShelfHost() = default;

  // The user has latched another kind.
  virtual void SyncShelfToViewPort() = 0;

  // The drag calls of AppServices.
  virtual void BeginDrag(ShadowNode& item, Model* source, bool move) = 0;
  virtual CursorId DragOver(Point screenPoint) = 0;
  virtual bool Drop(bool accepted, Model* source) = 0;
};

// The bar along the top of the frame, from which new items are dragged onto the trees. It has a
// source for each kind of item and a trash can; the large shelf also has cells that keep copies of
// subtrees. One occurrence and one object kind are latched: those last used.
class ShelfWin : public BarDlgWin {
 public:
  static constexpr int kLargeColumns = 25;
  static constexpr int kLargeRows = 1;

  ShelfWin(ShelfHost& host, DialogId id, int columns, int rows);

  // Chooses between the connector glyphs of horizontal and of vertical trees.
  void SetOrientationGlyphs(bool horizontal);

  NodeKind OccurrenceKind() const { return occurrence_; }
  NodeKind ObjectKind() const { return object_; }
  // These return whether a latch changed. LatchType picks the latch that fits the kind, if any.
  bool LatchOccurrence(NodeKind kind) { return Latch(occurrence_, kind); }
  bool LatchObject(NodeKind kind) { return Latch(object_, kind); }
  bool LatchType(NodeKind kind);
  // A new object of the latched kind, under the latched occurrence if it can have one.
  std::unique_ptr<ShadowNode> MakeDefaultItem() const;

  // CursorId::DropHere over a free cell or the trash can, else CursorId::None.
  CursorId DropFeedback(const ShadowNode& item, Point screenPoint);
  // Drops where the last feedback was given, and returns whether the item was taken. A cell keeps
  // a copy. The trash can removes a definition from `source`, and leaves any other item for the
  // drag's source to remove.
  bool Drop(const ShadowNode& item, Model* source);
  // The item's nodes must be private. Fails for a kind that has no glyph.
  bool StoreInCell(int cell, std::unique_ptr<ShadowNode> item);

  void OnSize(int width, int height) override;
  void OnControl(int id, const ControlInfo& info) override;

 private:
  // A control that follows the shelf's bottom right corner, and its place in the template.
  struct Follower {
    int id;
    platform::Rect home;
  };

  void Init() override;
  void End(EndCode code) override;

  ShelfControl* Grid() const;
  DragSourceControl* Source(int id) const;
  void ShowSourceGlyphs();
  bool Latch(NodeKind& latch, NodeKind kind);
  void LatchFromSource(NodeKind kind);
  bool ShowInCell(int cell, ShadowNode& item);
  void EmptyCell(int cell);
  void UpdateScrollButtons();

  void OnSourceEvent(DragSourceControl& source);
  void OnGridEvent(ShelfControl& grid);
  void OnScrollButtonEvent(int id);
  // Asks what a drop at the control's mouse point would do; the answer is the cursor to show.
  CursorId FollowDrag(const CustomControl& control);

  ShelfHost& host_;
  int columns_;
  int rows_;
  bool horizontal_ = true;
  NodeKind occurrence_ = NodeKind::Undefined;
  NodeKind object_ = NodeKind::Undefined;
  std::map<int, std::unique_ptr<ShadowNode>> stored_;  // by cell
  platform::Size homeSize_;
  std::vector<Follower> followers_;

  // Of a drag out of the shelf.
  std::unique_ptr<ShadowNode> dragItem_;  // only from a source
  bool moving_ = false;

  // Of a drag over the shelf.
  std::optional<int> dropCell_;
  bool overTrash_ = false;
};

}  // namespace varnolt

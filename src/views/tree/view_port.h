#pragma once

#include <memory>
#include <string_view>

#include "model/edit/edit_rules.h"
#include "model/edit/model_observer.h"
#include "model/model.h"
#include "views/layout/tree_win.h"
#include "views/tree/drag_over_state.h"

namespace varnolt {

class ContentAnalysis;
class MouseTracker;

// View > Track Selected, for all views: whether every layout scrolls the selection into view.
inline bool TrackSelected = true;

enum class ExpandMode { Expand = 0, ExpandAll = 1, Contract = 2, Toggle = 3 };

// A window that shows one model as trees, follows its changes, and lets the user edit it by menu,
// keyboard and mouse. ModelViewPort completes it.
//
// Any edit of the model, and any layout, may delete items: hold one across those in an ItemRef.
class ViewPort : public TreeWin, public ModelObserver {
 public:
  ~ViewPort() override;

  std::string_view ClassName() const override { return "ViewPort"; }

  // ---- The window (view_port.cpp)

  void OnCreate() override;
  void OnDestroy() override;
  void OnClose() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnChar(KeyStroke stroke) override;
  void OnMouseDown(const MouseEvent& mouse) override;
  void OnMouseUp(const MouseEvent& mouse) override;
  void OnMouseDouble(const MouseEvent& mouse) override;
  void OnMouseMove(const MouseEvent& mouse) override;
  void OnMouseLost() override { AbandonGesture(); }

  void UpdateTitle() override;
  // All views of a model carry the mark together.
  void SetModifiedMark(bool on) override;
  void MarkIfModified();

  // ---- Commands (view_port_commands.cpp)

  void OnCommand(MenuItem item, Modifiers modifiers) override;
  // Suits the Edit and View menus to the item, which may be null.
  void UpdateEditMenu(const ViewNode* item);

  // ---- The selection (view_port_selection.cpp)

  // Null stands for the root element, or in a model without one for the first root.
  void SelectNode(ViewNode* item) override;
  // These also show the change, and return the selection.
  ViewNode* ChangeSelection(ViewNode* item);
  ViewNode* SelectAt(Point world);
  ViewNode* MoveSelectionByKey(Key key);

  // The item whose box holds the point. Unless `exact`, the gap around a box counts as the box.
  ViewNode* HitTest(Point world, bool exact);
  // Keeps the item at its place in the window. Returns whether anything changed; the caller then
  // calls Relayout.
  bool ExpandNode(ViewNode* item, ExpandMode mode);

  // ---- Following the model (view_port_observer.cpp)

  // Without a node, brings the list of roots up to date.
  bool OnModelChanged(ModelNode* node, ModelChange change) override;
  // Shows a model that was filled behind the view's back, with its root element selected.
  void ResetToCurrent();

  // ---- Layout (view_port_layout.cpp)

  void Relayout(bool scrollToSelection) override;
  // Places the roots one after the other, contracting trees that outgrow the world.
  void LayoutRoots();
  void SetOrientation(ViewType type);

  bool IsFullView() const { return fullView_; }
  // The item whose subtree fills the window. One that has been folded away is given up.
  ViewNode* ValidFitRoot();

  // ---- Inserting (view_port_insertion.cpp)

  // `object` is a tree from the shelf, the clipboard or a view. `moving` says that it would leave
  // its place in this model.
  RuleResult CanInsertAt(ViewNode* target, const ShadowNode* object, InsertMode mode, bool moving);
  // Inserts a copy, selected and opened as far as the object is, and has the user name it if it
  // has no name. The caller has asked CanInsertAt, and holds an undo group open.
  bool InsertOrMoveAt(ViewNode* target, const ShadowNode* object, InsertMode mode);

  // ---- Drops (view_port_drops.cpp)

  // Returns the cursor for a drop at that point, CursorId::None for no drop. Each drag has a
  // serial of its own.
  CursorId OnDragOver(unsigned serial, Point screenPoint, const ShadowNode& object, bool moving);
  StringId DropRefusal() const { return dragOver_.refusal; }
  // Carries out what the last OnDragOver promised, or beeps.
  bool OnDrop(const ShadowNode& object);

  // ---- Checking content models (view_port_checks.cpp)

  // Each shows the first fault and returns a text about it, or an empty one when all is well.
  String ValidateElement(ViewNode& item, bool checkSyntax);
  String ValidateModel(bool checkSyntax);

 protected:
  ViewPort(FrameTaskWin& controller, const Rect& clientRect, varnolt::Model& model,
           std::string_view title, const platform::WindowStyle& style);
  // A further object over a window that exists, with the other view's model and zoom.
  ViewPort(const ViewPort& other, platform::Window window);

  void SetFullView(bool on) { fullView_ = on; }

 private:
  using MouseHandler = bool (MouseTracker::*)(const MouseEvent&);

  void StartDragTracker();
  void StartZoomTracker();
  void AbandonGesture();
  void Track(MouseHandler handler, const MouseEvent& mouse);
  void ScrollByKey(Key key);

  bool RunEditCommand(Command tag);
  bool RunViewCommand(Command tag);
  void BeginZoom();
  void EnterFullView();
  void ToggleFullView();
  void ToggleFitSubtree();
  void ExpandSelection(ExpandMode mode);
  void ShowPathToSelection();
  void HideSelectedStructure();
  void TrackSelection();

  bool ChangeExpansion(ViewNode& item, ExpandMode mode);

  void UpdateViewSubtree(ViewNode& root, ModelNode& node, ModelChange change);
  void LeaveItem(ViewNode& item, bool childrenStay);
  void OpenForNewContent(ViewNode& root, const ModelNode& node);
  bool RemoveDefinitionItems(const ModelNode& definition);
  void UpdateRoots();
  ViewNode* AddRoot(ElementNode& definition);
  ViewNode* FindNearestItem(const ModelNode* node, ViewNode* near);
  bool IsInFront() const { return platform::GetFrontWindow() == GetWindow(); }

  bool PlaceRoots(bool contractWhatOverflows);
  void ContractAtSelection();
  void LayOutWith(LayoutPass pass);
  void Fit(LayoutPass pass);
  bool SelectionOutsideFit();
  std::unique_ptr<ViewNode> RebuildViewItem(const ViewNode& item);

  void RevealInserted(const ItemRef& target, const ShadowNode& inserted, InsertMode mode);

  void JudgeOccurrenceDrop(Point world, const ShadowNode& object);
  void JudgeInsertionDrop(Point world, const ShadowNode& object, bool moving);

  ViewNode& RevealElement(const ContentAnalysis& analysis);
  void ShowFault(ViewNode& item);
  void RefreshValidMarks(const ContentAnalysis* analysis, ModelNode* checked);

  int viewNumber_ = 0;
  bool modifiedMark_ = false;
  bool fullView_ = false;
  ItemRef fitRoot_;
  DragOverState dragOver_;
  // Only the view that has the focus has one. It is shared with the event that it is handling.
  std::shared_ptr<MouseTracker> currentMouseTracker_;
};

}  // namespace varnolt

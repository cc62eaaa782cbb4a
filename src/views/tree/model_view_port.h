#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "views/print/page_setup.h"
#include "views/print/tree_page.h"
#include "views/tree/view_port.h"

namespace platform {
class PrintJob;
}

namespace varnolt {

// The tree view window: a ViewPort that is attached to its model and paints its items. The views
// of a model own it together, and the last one deletes it.
class ModelViewPort final : public ViewPort {
 public:
  // `model` is on the heap, and belongs to nobody but its views.
  ModelViewPort(FrameTaskWin& controller, const Rect& clientRect, varnolt::Model& model,
                std::string_view title);
  // A further view with the other's layout and zoom, drawn in a window that exists.
  ModelViewPort(const ModelViewPort& other, platform::Window window);
  ~ModelViewPort() override;

  // A further view of the model, in a new document window.
  ModelViewPort& OpenAnother();
  // The same in a window that exists. It gets no events, so the caller owns it.
  std::unique_ptr<ModelViewPort> OpenAnother(platform::Window window) const;

  // Draws what is visible of the item and its descendants.
  void DrawSubtree(const ViewNode& item) { DrawSubtree(item, item.Parent()); }

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate(const Rect& area) override;
  void OnFont(const Font& font, FontPart part) override;

  // ---- Printing (model_view_port_printing.cpp)

  // These two are for the next job. The range counts only if the preferences allow one.
  void SetPrintMode(TreePrintMode mode) { printMode_ = mode; }
  void SetTilePageRange(int from, int to);
  // Takes all the steps below. False when the page has no room for the tree, or the printer fails.
  bool Print(platform::PrintJob& job);

  // From here until EndPrint, which must follow whatever this returns, the view draws on the
  // printer and all trees have the print colours.
  bool BeginPrint(platform::Window printer);
  bool PrintDone() const;
  // On a page that the caller has started.
  void PrintPage();
  // On to the next tile that holds items. The other modes are done after their one page.
  void NextTile();
  void EndPrint();

 private:
  struct PrintState {
    // The screen's, to be put back.
    platform::Window window;
    WorldMapping mapping;
    TreeColorTable colors;
    bool wasPreview = false;

    std::optional<TreePage> page;  // none when there is nothing to print
    std::vector<Tile> tiles;       // those that hold items
    Point tileStep;
    int pageNumber = 1;
  };

  static std::shared_ptr<varnolt::Model> ShareOf(varnolt::Model& model);
  void AttachToModel();
  void DetachFromModel();
  void RetitleViews();

  void DrawAll();
  void DrawRoots();
  void DrawSubtree(const ViewNode& item, const ViewNode* parent);

  bool PlanPages(const ScreenView& screen);
  bool HoldsItems(Rect world);
  void PrintItems(const WorldMapping& mapping, const Font& font);
  // Notes whether the item lies on the page.
  void MarkPrintedItem(const ViewNode& item);

  // Held beyond the destroy event, for the handlers that are still running.
  std::shared_ptr<varnolt::Model> modelShare_;

  TreePrintMode printMode_ = ThePrefs.treePrintMode;
  PageRange tilePages_;
  std::optional<PrintState> print_;  // during a job
  bool drawsItems_ = true;  // off while a print job only looks for the pages that hold items
  bool pageHasItems_ = false;
};

}  // namespace varnolt

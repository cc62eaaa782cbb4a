#pragma once

#include <memory>

#include "views/tree/view_port.h"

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

 private:
  static std::shared_ptr<varnolt::Model> ShareOf(varnolt::Model& model);
  void AttachToModel();
  void DetachFromModel();
  void RetitleViews();

  void DrawAll();
  void DrawSubtree(const ViewNode& item, const ViewNode* parent);
  // Notes whether the item lies on the page.
  void MarkPrintedItem(const ViewNode& item);

  // Held beyond the destroy event, for the handlers that are still running.
  std::shared_ptr<varnolt::Model> modelShare_;

  bool drawsItems_ = true;  // off while a print job only looks for the pages that hold items
  bool pageHasItems_ = false;
};

}  // namespace varnolt

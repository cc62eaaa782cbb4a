#pragma once

#include <memory>
#include <string_view>

#include "model/foundation/rect.h"
#include "model/model.h"
#include "model/tree/shadow_node.h"
#include "resources/pictures.h"
#include "resources/string_id.h"

namespace varnolt {

class BaseWin;
class Database;
class ViewPort;

// What the clipboard gave: a tree, or the reason why there is none.
struct PastedSubtree {
  ShadowNode* tree = nullptr;  // lives until FreeClipboardModel
  StringId error = StringId::None;
};

struct CopyResult {
  bool copied = false;
  StringId error = StringId::None;
};

// What views and dialogs ask of the application.
class AppServices {
 public:
  virtual ~AppServices() = default;

  // The status line. Highlighted messages show in the error colour; StringId::None shows nothing.
  virtual void SetStatus(StringId message, bool highlight) = 0;
  virtual void SetStatusText(std::string_view text, bool highlight) = 0;
  virtual void ShowRedefinitionNotice(RedefinitionNotice level, bool highlight) = 0;

  // Menus.
  virtual void UpdateMenus(BaseWin* window) = 0;
  virtual bool HasViewPort() const = 0;
  virtual void ViewPortFocusChanged(ViewPort& view, bool gained) = 0;

  // Storage. There is no model file format and no database, so saving fails and this is null.
  virtual bool SaveModelToFile(Model& model) = 0;
  virtual varnolt::Database* Database() const = 0;

  // A fresh object of the kinds latched on the shelf; null without a shelf.
  virtual std::unique_ptr<ShadowNode> NewShelfItem() = 0;

  // The clipboard. Pasting leaves a model behind for the caller to free; the case setting is that
  // of the model that is to take the subtree.
  virtual CopyResult CopySubtree(const ShadowNode& item) = 0;
  virtual PastedSubtree PasteSubtree(bool caseSensitive) = 0;
  virtual bool CanPaste() const = 0;
  virtual void FreeClipboardModel() = 0;

  // Drags across windows. The source keeps `item` alive until its Drop has returned, and ends a
  // drag that it gives up with an unaccepted Drop. A drag from the shelf has no source model.
  virtual void BeginDrag(ShadowNode& item, Model* source, bool move) = 0;
  virtual CursorId DragOver(Point screenPoint) = 0;  // CursorId::None: no drop here
  virtual bool Drop(bool accepted, Model* source) = 0;
};

// The application installs itself before it opens a window, and null when it is gone.
void SetAppServices(AppServices* services);
AppServices& TheApp();

}  // namespace varnolt

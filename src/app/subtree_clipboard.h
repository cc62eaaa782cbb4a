#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "model/stream/pump_progress.h"
#include "model/stream/stream_code.h"
#include "views/app_services.h"

namespace varnolt {

// Carries subtrees through the desktop's clipboard. A subtree travels as the stream of a small
// carrier model, which holds it with the definitions it needs, followed by its shape in the view.
class SubtreeClipboard {
 public:
  static constexpr std::string_view kFormat = "VTM0";
  static constexpr std::size_t kMaxNodes = 500;

  static CopyResult Copy(const ShadowNode& item, PumpProgress* progress);
  // The block that Copy puts on the clipboard; `copied` says that it was made.
  static CopyResult Write(const ShadowNode& item, PumpProgress* progress,
                          std::vector<std::uint8_t>& block);

  // The block of a stream and a shape, as Write makes it.
  static std::vector<std::uint8_t> MakeBlock(const StreamWords& words,
                                             std::span<const std::uint8_t> shape);

  static bool CanPaste();
  // The tree stands for nodes of the carrier model. Both live until Free or the next Paste. The
  // case setting is that of the model that is to take the tree.
  PastedSubtree Paste(PumpProgress* progress, bool caseSensitive);
  // The same from a block that may come from anywhere, as the clipboard held it.
  PastedSubtree Read(std::span<const std::uint8_t> block, PumpProgress* progress,
                     bool caseSensitive);
  void Free();

 private:
  std::unique_ptr<Model> model_;
  std::unique_ptr<ShadowNode> item_;
};

}  // namespace varnolt

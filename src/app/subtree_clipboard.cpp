#include "app/subtree_clipboard.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/stream/message_player.h"
#include "model/stream/message_pump.h"
#include "model/stream/message_recorder.h"
#include "model/stream/model_builder.h"
#include "model/stream/model_streamer.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/window.h"

// The block, in little-endian words: the number of stream words, those words, the number of nodes,
// then one byte of flags for each node in pre-order, and some slack.

namespace varnolt {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view kCarrierRoot = "[CLIPROOT]";
constexpr std::size_t kSlack = 100;
constexpr std::size_t kWordSize = 2;
constexpr std::uint8_t kHasNextSibling = 1;
constexpr std::uint8_t kHasFirstChild = 2;

std::unique_ptr<Model> NewCarrier() {
  auto carrier = std::make_unique<Model>();
  carrier->SetCaseSensitive(true);
  carrier->Journal().SuspendAndClear();
  return carrier;
}

// Null when the subtree cannot be an element's content.
std::unique_ptr<Model> CarrierOf(const ShadowNode& item) {
  auto carrier = NewCarrier();
  carrier->SetFullOutput(true);
  carrier->SetStreamsRootName(true);
  ElementNode* root = carrier->FindOrCreateElement(kCarrierRoot);
  carrier->SetRoot(kCarrierRoot);
  if (!carrier->InsertSubtree(root, &item, InsertMode::LastChild)) return nullptr;
  return carrier;
}

Bytes ShapeOf(const ShadowNode& top) {
  Bytes shape;
  for (const ShadowNode* item : top.Subtree()) {
    const bool continues = item != &top && item->NextSibling();
    shape.push_back((continues ? kHasNextSibling : 0) | (item->FirstChild() ? kHasFirstChild : 0));
  }
  return shape;
}

// Reads a block that may come from anywhere. A count that runs past its end gives nothing.
class BlockReader {
 public:
  explicit BlockReader(std::span<const std::uint8_t> block) : rest_(block) {}

  std::optional<StreamWords> Words() {
    const auto bytes = Counted(kWordSize);
    if (!bytes) return std::nullopt;
    StreamWords words;
    for (std::size_t i = 0; i < bytes->size(); i += kWordSize) words.push_back(WordAt(*bytes, i));
    return words;
  }
  std::optional<std::span<const std::uint8_t>> Shape() { return Counted(1); }

 private:
  static StreamWord WordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return bytes[offset] | bytes[offset + 1] << 8;
  }

  std::optional<std::span<const std::uint8_t>> Counted(std::size_t itemSize) {
    if (rest_.size() < kWordSize) return std::nullopt;
    const std::size_t size = WordAt(rest_, 0) * itemSize;
    if (rest_.size() < kWordSize + size) return std::nullopt;
    const auto items = rest_.subspan(kWordSize, size);
    rest_ = rest_.subspan(kWordSize + size);
    return items;
  }

  std::span<const std::uint8_t> rest_;
};

std::unique_ptr<ShadowNode> ItemFor(ModelNode* node) {
  if (!node) return nullptr;
  auto item = std::make_unique<ShadowNode>(node->Kind());
  item->SetModelNode(node);
  return item;
}

bool AddItem(ShadowNode& item, ModelNode* node, InsertMode mode) {
  return node && item.Adopt(ItemFor(node), mode);
}

// Null when the shape asks for a node that the carrier lacks.
std::unique_ptr<ShadowNode> BuildShape(const Model& carrier, std::span<const std::uint8_t> shape) {
  if (!carrier.RootElement() || shape.empty() || shape.size() > SubtreeClipboard::kMaxNodes) {
    return nullptr;
  }
  std::unique_ptr<ShadowNode> top = ItemFor(carrier.RootElement()->FirstChild());
  ShadowNode* item = top.get();
  for (const std::uint8_t flags : shape) {
    if (!item) return nullptr;
    ModelNode* node = item->ModelNode();
    const ModelNode* parent = node->IsReference() ? node->Target() : node;
    if ((flags & kHasNextSibling) && !AddItem(*item, node->NextSibling(), InsertMode::After)) {
      return nullptr;
    }
    if ((flags & kHasFirstChild) && !AddItem(*item, parent->FirstChild(), InsertMode::LastChild)) {
      return nullptr;
    }
    item = item->PreorderNext();
  }
  return top;
}

}  // namespace

std::vector<std::uint8_t> SubtreeClipboard::MakeBlock(const StreamWords& words,
                                                      std::span<const std::uint8_t> shape) {
  Bytes block;
  const auto addWord = [&](std::size_t word) {
    block.push_back(word & 0xFF);
    block.push_back(word >> 8);
  };
  addWord(words.size());
  for (const StreamWord word : words) addWord(word);
  addWord(shape.size());
  block.insert(block.end(), shape.begin(), shape.end());
  block.resize(block.size() + kSlack);
  return block;
}

CopyResult SubtreeClipboard::Copy(const ShadowNode& item, PumpProgress* progress) {
  platform::ShowWaitCursor();
  Bytes block;
  if (const CopyResult written = Write(item, progress, block); !written.copied) return written;

  const platform::Clipboard clipboard;
  if (!clipboard.IsOpen()) return {.error = StringId::ClipboardNotOpened};
  if (!clipboard.Put(kFormat, block)) return {.error = StringId::ClipboardPutFailed};
  return {.copied = true};
}

CopyResult SubtreeClipboard::Write(const ShadowNode& item, PumpProgress* progress,
                                   std::vector<std::uint8_t>& block) {
  const std::unique_ptr<Model> carrier = CarrierOf(item);
  if (!carrier) return {};
  const Bytes shape = ShapeOf(item);
  if (shape.size() > kMaxNodes) return {.error = StringId::TreeTooBigToClip};

  ModelStreamer streamer(*carrier, /*withDescriptions=*/true);
  MessageRecorder recorder;
  if (!PumpMessages(streamer, recorder, progress).Succeeded()) {
    return {.error = StringId::UnableToClip};
  }
  block = MakeBlock(recorder.Words(), shape);
  return {.copied = true};
}

bool SubtreeClipboard::CanPaste() { return platform::Clipboard::Has(kFormat); }

PastedSubtree SubtreeClipboard::Paste(PumpProgress* progress, bool caseSensitive) {
  platform::ShowWaitCursor();
  Free();
  const platform::Clipboard clipboard;
  if (!clipboard.IsOpen()) return {.error = StringId::ClipboardNotOpened};
  const std::optional<Bytes> block = clipboard.Get(kFormat);
  if (!block) return {.error = StringId::ClipboardGetFailed};
  return Read(*block, progress, caseSensitive);
}

PastedSubtree SubtreeClipboard::Read(std::span<const std::uint8_t> block, PumpProgress* progress,
                                     bool caseSensitive) {
  Free();
  BlockReader reader(block);
  const std::optional<StreamWords> words = reader.Words();
  if (!words) return {.error = StringId::ClipboardDataInvalid};
  model_ = NewCarrier();
  MessagePlayer player(*words);
  ModelBuilder builder(*model_, {.exemptName = kCarrierRoot, .caseSensitive = caseSensitive});
  if (!PumpMessages(player, builder, progress).Succeeded()) {
    return {.error = StringId::ClipboardDataInvalid};
  }

  if (const auto shape = reader.Shape()) item_ = BuildShape(*model_, *shape);
  if (!item_) return {.error = StringId::ClipboardTreeInvalid};
  return {.tree = item_.get()};
}

void SubtreeClipboard::Free() {
  item_.reset();
  model_.reset();
}

}  // namespace varnolt

#include "app/subtree_clipboard.h"

#include <cstdint>
#include <functional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/gui/clipboard.h"
#include "support/model/model_notation.h"
#include "support/window/driver.h"

namespace varnolt {
namespace {

using Bytes = std::vector<std::uint8_t>;

class SubtreeClipboardTest : public testing::Test {
 protected:
  static CopyResult Copy(ModelNode* node) {
    return SubtreeClipboard::Copy(*MirrorModelSubtree(node), nullptr);
  }
  static Bytes Block() { return platform::Clipboard().Get("VTM0").value_or(Bytes()); }
  static void Put(const Bytes& block) { platform::Clipboard().Put("VTM0", block); }
  static std::size_t NodeCountOffset(const Bytes& block) {
    return 2 + 2 * (block[0] | block[1] << 8);
  }

  platform::Driver driver;
  std::unique_ptr<Model> model = ModelOf({{"doc", "((a, b), c)"}, {"a", "#PCDATA"}});
  SubtreeClipboard clipboard;
};

TEST_F(SubtreeClipboardTest, CarriesASubtreeWithItsShapeAndDefinitions) {
  EXPECT_FALSE(SubtreeClipboard::CanPaste());
  EXPECT_EQ(clipboard.Paste(nullptr).error, StringId::ClipboardGetFailed);

  auto shown = MirrorModelSubtree(NodeIn(*model, "doc", "(a, b)"));
  shown->FirstChild()->Adopt(MirrorModelSubtree(NodeIn(*model, "a", "#PCDATA")));
  ASSERT_TRUE(SubtreeClipboard::Copy(*shown, nullptr).copied);
  const Bytes block = Block();
  EXPECT_THAT(Bytes(block.begin() + NodeCountOffset(block), block.end() - 100),
              testing::ElementsAre(4, 0, 2, 3, 0, 0));

  shown.reset();
  model.reset();
  const ShadowNode* tree = clipboard.Paste(nullptr).tree;
  ASSERT_TRUE(tree);
  EXPECT_EQ(ToNotation(*tree->ModelNode()), "(a, b)");
  EXPECT_EQ(ToNotation(*tree->FirstChild()->ModelNode()->Target()), "#PCDATA");
}

TEST_F(SubtreeClipboardTest, TakesAtMostFiveHundredNodes) {
  std::string members = "e";
  for (int i = 1; i < 499; ++i) members += ", e";
  ASSERT_TRUE(Copy(Define(*model, "full", "(" + members + ")")->FirstChild()).copied);
  const Bytes before = Block();
  EXPECT_TRUE(clipboard.Paste(nullptr).tree);

  EXPECT_EQ(Copy(Define(*model, "over", "(" + members + ", e)")->FirstChild()).error,
            StringId::TreeTooBigToClip);
  EXPECT_EQ(Block(), before);
}

TEST_F(SubtreeClipboardTest, SaysSoWhenTheClipboardIsInUse) {
  const platform::Clipboard inUse;
  EXPECT_EQ(Copy(NodeIn(*model, "doc", "c")).error, StringId::ClipboardNotOpened);
  EXPECT_EQ(clipboard.Paste(nullptr).error, StringId::ClipboardNotOpened);
}

TEST_F(SubtreeClipboardTest, RefusesADamagedBlock) {
  ASSERT_TRUE(Copy(NodeIn(*model, "doc", "(a, b)")).copied);
  const Bytes good = Block();
  const std::size_t count = NodeCountOffset(good);
  const StringId badData = StringId::ClipboardDataInvalid;
  const StringId badTree = StringId::ClipboardTreeInvalid;
  const struct {
    const char* damage;
    std::function<void(Bytes&)> apply;
    StringId error;
  } cases[] = {
      {"one byte", [](Bytes& b) { b.resize(1); }, badData},
      {"too many words", [](Bytes& b) { b[1] = 0xFF; }, badData},
      {"stream cut short", [](Bytes& b) { b[0] = 9, b[1] = 0; }, badData},
      {"no node count", [&](Bytes& b) { b.resize(count); }, badTree},
      {"no nodes", [&](Bytes& b) { b[count] = 0; }, badTree},
      {"more nodes than bytes", [&](Bytes& b) { b[count] = 200; }, badTree},
      {"more nodes than the tree", [&](Bytes& b) { b[count] = 4; }, badTree},
      {"sibling of the top", [&](Bytes& b) { b[count + 2] = 3; }, badTree},
      {"child of an empty element", [&](Bytes& b) { b[count + 4] = 2; }, badTree},
  };
  for (const auto& [damage, apply, error] : cases) {
    Bytes block = good;
    apply(block);
    Put(block);
    const PastedSubtree pasted = clipboard.Paste(nullptr);
    EXPECT_EQ(pasted.tree, nullptr) << damage;
    EXPECT_EQ(pasted.error, error) << damage;
  }
}

}  // namespace
}  // namespace varnolt

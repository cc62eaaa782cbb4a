// Feeds any bytes to the clipboard's block reader, and pastes what it reads into a sample at
// places of every kind, which must then hold nothing that its dialogs would refuse. See
// scripts/fuzz.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/subtree_clipboard.h"
#include "model/edit/edit_rules.h"
#include "support/model/model_notation.h"
#include "support/model/samples.h"
#include "support/model/streams.h"

namespace varnolt {
namespace {

[[noreturn]] void Fail(std::string_view what, const String& detail = {}) {
  std::fprintf(stderr, "%.*s %s\n", static_cast<int>(what.size()), what.data(), detail.Text());
  std::abort();
}

// A definition, content of each kind, and a named group's content.
ModelNode* Target(const Model& memo, std::size_t index) {
  switch (index) {
    case 0: return memo.FindDefinition("memo");
    case 1: return NodeIn(memo, "memo", "(header, body)");
    case 2: return NodeIn(memo, "header", "date?");
    case 3: return NodeIn(memo, "from", "#PCDATA");
    default: return NodeIn(memo, "%dateprt", "year");
  }
}
constexpr std::size_t kTargets = 5;
constexpr std::array kModes = {InsertMode::Above, InsertMode::LastChild, InsertMode::Before,
                               InsertMode::After};

}  // namespace
}  // namespace varnolt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varnolt;
  const std::unique_ptr<Model> memo = LoadSample(SampleModel::Memorandum);
  SubtreeClipboard clipboard;
  const PastedSubtree pasted = clipboard.Read({data, size}, nullptr, memo->IsCaseSensitive());
  if (!pasted.tree) return 0;

  const StreamWords before = RecordWholeModel(*memo);
  const ModelNode& content = *SkipOccurrenceItem(pasted.tree)->ModelNode();
  for (std::size_t index = 0; index < kTargets; ++index) {
    for (const InsertMode mode : kModes) {
      ModelNode* target = Target(*memo, index);
      if (!CheckInsertRule(target, &content, mode, /*isMove=*/false, *memo).allowed) continue;
      const bool inserted = memo->InsertSubtree(target, pasted.tree, mode) != nullptr;
      if (inserted) {
        if (const String flaw = FindFlaw(*memo); !flaw.IsEmpty()) Fail("Unsound paste:", flaw);
        memo->Journal().Undo();
      }
      if (RecordWholeModel(*memo) != before) {
        Fail(inserted ? "Undo left the paste behind." : "A refused paste changed the model.");
      }
    }
  }
  return 0;
}

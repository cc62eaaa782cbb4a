/*
 * Builds two report tables: where each definition is used, and which elements hold terminals,
 * directly or through a named group. Both rest on UseIndex, which maps each referenced definition
 * to the places that refer to it. The builders sort these uses or the list from TerminalUses, turn
 * kinds into cell texts and pass the cells to a SectionWriter. Use and TerminalUse hold plain
 * pointers into the model, so the model must outlive them.
 */
#include <unordered_map>

#include "views/reports/section_writer.h"

namespace varnolt {
namespace {

// One reference to a definition.
struct Use {
  const ElementNode* container;
  NodeKind parentKind;
};

// The uses of all definitions, found in one walk: in the order of the tables, then of the content.
class UseIndex {
 public:
  explicit UseIndex(const Model& model) {
    for (const ElementNode* definition : model.Definitions()) Collect(*definition, *definition);
  }

  std::vector<Use> UsesOf(const ElementNode* definition) const {
    const auto found = uses_.find(definition);
    return found == uses_.end() ? std::vector<Use>() : found->second;
  }

 private:
  // The parent changes at each level, while the container stays the definition where the walk
  // began. A reference directly under an inclusion in definition A is stored with container A and
  // parent kind Inclusion. Two references from A to the same target give two entries.
  void Collect(const ModelNode& parent, const ElementNode& container) {
    for (const ModelNode* child : parent.Children()) {
      if (child->Target()) uses_[child->Target()].push_back({&container, parent.Kind()});
      Collect(*child, container);
    }
  }

  std::unordered_map<const ElementNode*, std::vector<Use>> uses_;
};

struct TerminalUse {
  NodeKind kind;
  const ElementNode* element;
  const ElementNode* namedGroup;  // null for one in the element's own content
};

std::vector<NodeKind> TerminalsIn(const ElementNode& definition) {
  std::vector<NodeKind> kinds;
  for (const ModelNode* node : definition.Subtree()) {
    if (node->Category() == NodeCategory::Terminal ||
        node->Category() == NodeCategory::DeclaredContent) {
      kinds.push_back(node->Kind());
    }
  }
  return kinds;
}

// Terminals in an element's own content come first, then those of each named group, once for each
// use by an element. A group with two terminals that three elements use once each gives six
// entries. A use inside another named group is skipped, because an entry has to name an element.
std::vector<TerminalUse> TerminalUses(const Model& model) {
  std::vector<TerminalUse> terminals;
  for (const ElementNode* element : model.Elements()) {
    for (const NodeKind kind : TerminalsIn(*element)) terminals.push_back({kind, element, nullptr});
  }
  const UseIndex index(model);
  for (const ElementNode* group : model.NamedGroupTable()) {
    for (const NodeKind kind : TerminalsIn(*group)) {
      for (const Use& use : index.UsesOf(group)) {
        if (!use.container->IsNamedGroup()) terminals.push_back({kind, use.container, group});
      }
    }
  }
  return terminals;
}

StringId TypeText(const ElementNode& definition) {
  return definition.IsNamedGroup() ? StringId::NamedGroupCell : StringId::ElementCell;
}

StringId RoleText(const Use& use) {
  switch (use.parentKind) {
    case NodeKind::Inclusion: return StringId::AsInclusionCell;
    case NodeKind::Exclusion: return StringId::AsExclusionCell;
    default: return StringId::AsContentCell;
  }
}

StringId TerminalText(NodeKind kind) {
  switch (kind) {
    case NodeKind::CData: return StringId::CDataCell;
    case NodeKind::PCData: return StringId::PCDataCell;
    case NodeKind::RCData: return StringId::RCDataCell;
    case NodeKind::Any: return StringId::AnyCell;
    default: return StringId::EmptyCell;
  }
}

}  // namespace

ReportTable BuildElementCrossReference(const ReportSource& source) {
  constexpr ColumnTexts kType{StringId::TypeHeading, StringId::DefinitionTypeWidth};
  // kNameAndTitle fills two columns, so the five entries below make 2 + 1 + 2 + 1 + 1 = 7 columns:
  // 0 to 2 for the definition and 3 to 6 for its container.
  constexpr int kContainerColumn = 3;
  constexpr int kLastColumn = 6;
  const ReportOptions& options = source.options;
  SectionWriter writer(
      source, SectionWriter::TitleBy(StringId::CrossReferenceBy, options),
      {kNameAndTitle, kType, kNameAndTitle, kType, {StringId::AsHeading, StringId::AsWidth}});
  writer.AddGroup(StringId::DefinitionHeading, 0, kContainerColumn - 1);
  writer.AddGroup(StringId::ContainedInHeading, kContainerColumn, kLastColumn);

  const UseIndex index(source.model);
  for (const ElementNode* definition : SortedInRange(options, source.model.Definitions())) {
    writer.Put(definition).Put(TypeText(*definition));
    const ElementNode* previous = nullptr;
    for (const Use& use : Sorted(options, index.UsesOf(definition), &Use::container)) {
      // Sorting by container puts repeated uses side by side, so a container gets one row, with
      // the role of its first use in that order. The null start value equals no container, so the
      // first use is never skipped.
      if (std::exchange(previous, use.container) == use.container) continue;
      writer.From(kContainerColumn).Put(use.container).Put(TypeText(*use.container));
      writer.Put(RoleText(use)).Align();
    }
    writer.Align();
  }
  return writer.Finish();
}

ReportTable BuildTerminalReport(const ReportSource& source) {
  SectionWriter writer(source, SectionWriter::TitleBy(StringId::TerminalsBy, source.options),
                       {kNameAndTitle,
                        {StringId::TerminalTypeHeading, StringId::TerminalTypeWidth},
                        {StringId::InNamedGroupHeading, StringId::InNamedGroupWidth}});
  writer.AddGroup(StringId::ElementKind, 0, 1);

  for (const TerminalUse& terminal :
       SortedInRange(source.options, TerminalUses(source.model), &TerminalUse::element)) {
    writer.Put(terminal.element).Put(TerminalText(terminal.kind));
    if (terminal.namedGroup) writer.Put(WithoutGroupPrefix(terminal.namedGroup->Name()));
    writer.Align();
  }
  return writer.Finish();
}

}  // namespace varnolt

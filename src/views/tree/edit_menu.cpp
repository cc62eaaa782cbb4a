/*
 * Sets the wording, enabling and check marks of menu items to match the selection, the clipboard
 * and the shelf. For the selection, an item is first boiled down to texts and flags by its
 * category, and these are then applied to the menu in one go. A single table pairs node kinds with
 * commands and is read both ways: from kinds to check marks, and from a command to the kind it
 * latches.
 */
#include "views/tree/edit_menu.h"

#include <initializer_list>

#include "framework/menu_item.h"
#include "model/model.h"
#include "resources/strings.h"
#include "views/layout/view_node.h"

namespace varnolt {
namespace {

// What the Edit and View menus offer for an item. The defaults are those for no item.
struct ItemCommands {
  StringId chooseText = StringId::ChooseItem;
  StringId elementText = StringId::EditDefinitionItem;
  bool choose = false;
  // Set for elements and named groups. It enables four commands at once and also turns on
  // `expand`.
  bool named = false;
  bool expand = false;
  bool remove = false;
  bool destroy = false;
};

// Looks through an occurrence indicator, so an element with an indicator counts as an element.
NodeCategory CategoryOf(const ViewNode* item) { return SkipOccurrenceItem(item)->Category(); }

// Inclusions and exclusions do not count as content: a terminal followed by an inclusion is still
// the only content. Just the direct neighbours are looked at.
bool IsOnlyContent(const ViewNode& item) {
  const auto isContent = [](const ViewNode* sibling) {
    return sibling && CategoryOf(sibling) != NodeCategory::Exception;
  };
  return !isContent(item.PrevSibling()) && !isContent(item.NextSibling());
}

// Deleting a connector moves its children up, and only another connector can take several.
bool CanDelete(const ViewNode& item, const Model& model) {
  const ViewNode* parent = item.Parent();
  const ViewNode* unit = SkipOccurrenceItem(&item);
  if (!parent || unit->Category() != NodeCategory::Connector) {
    return item.ModelNode() != model.RootElement();
  }
  // The child test also holds for an empty connector, where both ends are null. Directly under an
  // element, a connector with one child can be deleted and one with two cannot.
  return parent->Category() == NodeCategory::Connector || unit->FirstChild() == unit->LastChild();
}

ItemCommands CommandsFor(const ViewNode& item, const Model& model) {
  ItemCommands commands;
  switch (CategoryOf(&item)) {
    case NodeCategory::Terminal:
    case NodeCategory::DeclaredContent:
      // Fields not named here fall back to their defaults, so the edit text stays general and
      // `named` stays false.
      commands = {.chooseText = StringId::ChooseTerminalItem, .choose = IsOnlyContent(item)};
      break;
    case NodeCategory::Connector:
      commands = {.chooseText = StringId::ChooseConnectorItem, .choose = true};
      break;
    case NodeCategory::Element:
      // These values go by position, so this and the next case depend on the order of the fields
      // in ItemCommands.
      commands = {StringId::ChooseElementItem, StringId::EditElementItem, true, true};
      break;
    case NodeCategory::NamedGroup:
      commands = {StringId::ChooseNamedGroupItem, StringId::EditNamedGroupItem, true, true};
      break;
    default: break;
  }
  // The mark of a folded run can be expanded whatever its category.
  commands.expand = commands.named || item.IsEllipsis();
  commands.remove = item.Parent() != nullptr;
  commands.destroy = CanDelete(item, model);
  return commands;
}

void Enable(std::initializer_list<Command> tags, bool enable, const AbstractWin& window) {
  for (const Command tag : tags) MenuItem(window, tag).Enable(enable);
}

struct KindItem {
  NodeKind kind;
  Command tag;
};

// Each kind and each command stands here once, so a lookup either way has one answer. A kind
// without a row could be neither checked nor latched.
constexpr KindItem kShelfKindItems[] = {
    {NodeKind::One, Command::OccurrenceOne},
    {NodeKind::ZeroOrOne, Command::OccurrenceZeroOrOne},
    {NodeKind::OneOrMore, Command::OccurrenceOneOrMore},
    {NodeKind::ZeroOrMore, Command::OccurrenceZeroOrMore},
    {NodeKind::ElementRef, Command::ObjectElement},
    {NodeKind::NamedGroupRef, Command::ObjectNamedGroup},
    {NodeKind::Ordered, Command::ObjectOrdered},
    {NodeKind::Unordered, Command::ObjectUnordered},
    {NodeKind::Selection, Command::ObjectSelection},
    {NodeKind::Inclusion, Command::ObjectInclusion},
    {NodeKind::Exclusion, Command::ObjectExclusion},
    {NodeKind::PCData, Command::ObjectTerminal},
};

}  // namespace

// Every text and state is set on each call, null included, so nothing lingers from the previous
// selection.
void UpdateItemCommands(const ViewNode* item, const Model& model, const AbstractWin& window) {
  const ItemCommands commands = item ? CommandsFor(*item, model) : ItemCommands();
  MenuItem(window, Command::Choose).SetText(ResourceText(commands.chooseText));
  MenuItem(window, Command::EditElement).SetText(ResourceText(commands.elementText));
  Enable({Command::Choose}, commands.choose, window);
  Enable({Command::EditElement, Command::AttributeList, Command::ExpandAll, Command::Contract},
         commands.named, window);
  Enable({Command::Expand}, commands.expand, window);
  Enable({Command::Remove}, commands.remove, window);
  Enable({Command::Delete}, commands.destroy, window);
}

void UpdatePasteCommands(bool canPaste, const AbstractWin& window) {
  Enable({Command::Paste, Command::PasteRight, Command::PasteLeft, Command::PasteUp,
          Command::PasteDown},
         canPaste, window);
}

void UpdateObjectMenuChecks(NodeKind occurrence, NodeKind object, const AbstractWin& window) {
  for (const auto& [kind, tag] : kShelfKindItems) {
    // Unchecks as well as checks: with ZeroOrMore and Ordered latched, those two rows get a mark
    // and the others lose theirs.
    MenuItem(window, tag).Check(kind == occurrence || kind == object);
  }
}

std::optional<NodeKind> LatchedKindOf(Command command) {
  for (const auto& [kind, tag] : kShelfKindItems) {
    if (tag == command) return kind;
  }
  return std::nullopt;
}

}  // namespace varnolt

/*
 * Reads content models from text and writes them back as text, so that tests can build and compare
 * models in one notation. Define and ParseContent run a recursive Parser, which eats its text from
 * the front and makes references through the model. Write is the way back, and NodeIn finds a node
 * by comparing what it writes with the wanted text. Both directions share one table of spellings.
 */
#include "support/model/model_notation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "model/tree/grammar.h"

namespace varnolt {
namespace {

struct Spelling {
  NodeKind kind;
  std::string_view text;
};

// Searched by kind for writing and by text for reading. The exceptions include their opening
// bracket, so that ReadGroup can go straight on to the children.
constexpr std::array<Spelling, 13> kSpellings = {{
    {NodeKind::OneOrMore, "+"},
    {NodeKind::ZeroOrMore, "*"},
    {NodeKind::ZeroOrOne, "?"},
    {NodeKind::Ordered, ","},
    {NodeKind::Selection, "|"},
    {NodeKind::Unordered, "&"},
    {NodeKind::CData, "CDATA"},
    {NodeKind::PCData, "#PCDATA"},
    {NodeKind::Empty, "EMPTY"},
    {NodeKind::RCData, "RCDATA"},
    {NodeKind::Any, "ANY"},
    {NodeKind::Exclusion, "-("},
    {NodeKind::Inclusion, "+("},
}};

std::string SpellingOf(NodeKind kind) {
  const auto* found = std::ranges::find(kSpellings, kind, &Spelling::kind);
  return std::string(found == kSpellings.end() ? "<undefined>" : found->text);
}

class Parser {
 public:
  Parser(Model& model, std::string_view text) : model_(model), rest_(text) {}

  // Reads nodes until a closing bracket or the end. A connector between them sets the kind of a
  // connector parent.
  void ReadChildren(ModelNode& parent) {
    // The condition itself consumes the closing bracket, and either kind of bracket will do. The
    // end of the text closes all groups still open.
    for (SkipBlanks(); !rest_.empty() && !Take(")") && !Take("]"); SkipBlanks()) {
      if (const auto connector = Take(NodeCategory::Connector)) {
        // A round group starts out as Ordered: in "(a | b)" the "|" turns it into Selection. In a
        // generic group a connector is read and dropped.
        if (parent.Category() == NodeCategory::Connector) parent.SetKind(*connector);
      } else {
        parent.Adopt(ReadNode());
      }
    }
  }

  std::unique_ptr<ModelNode> ReadNode() {
    // Has to be tried before the occurrence indicators, or the "+" of "+(" would be taken for one
    // of them.
    if (const auto kind = Take(NodeCategory::Exception)) return ReadGroup(*kind);
    // An indicator with no node in front stays empty, as the second member of "(a, +)".
    if (const auto kind = Take(NodeCategory::Occurrence)) return Model::NewOccurrence(*kind);
    std::unique_ptr<ModelNode> node = ReadPrimary();
    // No blanks are skipped here, and that tells the two uses of "+" apart: "(a)+" wraps the
    // group, while in "(a) +(b)" the blank ends it and an inclusion follows. Several indicators
    // nest, the last one outermost.
    while (const auto kind = Take(NodeCategory::Occurrence)) {
      std::unique_ptr<ModelNode> indicator = Model::NewOccurrence(*kind);
      indicator->Adopt(std::move(node));
      node = std::move(indicator);
    }
    return node;
  }

 private:
  std::unique_ptr<ModelNode> ReadPrimary() {
    if (Take("(")) return ReadGroup(NodeKind::Ordered);
    if (Take("[")) return ReadGroup(NodeKind::Generic);
    // Without a further delimiter the word is the whole rest. The "%" of a group and the "#" of
    // "#PCDATA" are no delimiters and stay in the word.
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" ,|&()[]+*?"));
    rest_.remove_prefix(word.size());
    // Connectors, indicators and exceptions cannot match, as their spellings contain a delimiter
    // and a word has none.
    const auto* keyword = std::ranges::find(kSpellings, word, &Spelling::text);
    if (keyword != kSpellings.end()) return Model::NewTerminal(keyword->kind);
    return model_.MakeReference(word);
  }

  std::unique_ptr<ModelNode> ReadGroup(NodeKind kind) {
    std::unique_ptr<ModelNode> group = Model::NewGroup(kind);
    ReadChildren(*group);
    return group;
  }

  void SkipBlanks() {
    while (Take(" ")) {
    }
  }

  bool Take(std::string_view text) {
    if (!rest_.starts_with(text)) return false;
    rest_.remove_prefix(text.size());
    return true;
  }

  std::optional<NodeKind> Take(NodeCategory category) {
    for (const Spelling& spelling : kSpellings) {
      // The category is compared first, so that nothing is consumed for a spelling of another
      // sort.
      if (KindCategory(spelling.kind) == category && Take(spelling.text)) return spelling.kind;
    }
    return std::nullopt;
  }

  Model& model_;
  std::string_view rest_;
};

std::string Write(const ModelNode& node, bool exact);

std::string WriteChildren(const ModelNode& node, const std::string& separator, bool exact) {
  std::string text;
  for (const ModelNode* child : node.Children()) {
    text += (child->PrevSibling() ? separator : "") + Write(*child, exact);
  }
  return text;
}

std::string WriteConnector(const ModelNode& node, bool exact) {
  const std::string sign = SpellingOf(node.Kind());
  // Ordered gives ", " and Selection gives " | ".
  const std::string separator = (node.Kind() == NodeKind::Ordered ? "" : " ") + sign + " ";
  // With fewer than two members no separator shows the kind. A Selection of a alone reads "(a)",
  // or "(a|)" when exact; an empty one reads "(|)" either way.
  const bool signIsLost = !node.FirstChild() || (exact && !node.NthChild(2));
  return "(" + WriteChildren(node, separator, exact) + (signIsLost ? sign : "") + ")";
}

std::string Write(const ModelNode& node, bool exact) {
  // The descent stops at a reference, so that definitions which contain each other still give a
  // finite text.
  if (node.IsReference()) return node.Target() ? node.Target()->Name().Str() : "<nothing>";
  if (node.IsDefinition()) return WriteChildren(node, " ", exact);
  switch (node.Category()) {
    case NodeCategory::Connector: return WriteConnector(node, exact);
    case NodeCategory::Generic: return "[" + WriteChildren(node, " ", exact) + "]";
    case NodeCategory::Exception:
      return SpellingOf(node.Kind()) + WriteChildren(node, ", ", exact) + ")";
    // An indicator follows its content; a terminal, without children, is just its spelling.
    default: return WriteChildren(node, " ", exact) + SpellingOf(node.Kind());
  }
}

}  // namespace

std::unique_ptr<Model> ModelOf(std::initializer_list<DefinitionText> definitions) {
  auto model = std::make_unique<Model>();
  model->Journal().SuspendAndClear();
  for (const auto& [name, content] : definitions) {
    Define(*model, name, content);
    if (!model->RootElement()) model->SetRoot(name);
  }
  model->Journal().Resume();
  model->SetModified(false);
  return model;
}

ElementNode* Define(Model& model, std::string_view name, std::string_view content) {
  // The references come first, so that the definition is placed behind those they create.
  ModelNode holder;
  Parser(model, content).ReadChildren(holder);
  ElementNode* definition = model.FindOrCreateElement(name);
  while (ModelNode* child = holder.FirstChild()) definition->Adopt(child->Detach());
  return definition;
}

// Text behind the first node is ignored: "a b" gives a alone.
std::unique_ptr<ModelNode> ParseContent(Model& model, std::string_view text) {
  return Parser(model, text).ReadNode();
}

std::string ToNotation(const ModelNode& node) { return Write(node, false); }

std::string ContentOf(const Model& model, std::string_view name) {
  const ElementNode* definition = model.FindDefinition(name);
  return definition ? ToNotation(*definition) : "<undefined>";
}

std::string NamesIn(const DefinitionTable& table) {
  StringList names;
  for (const ElementNode* definition : table) names.push_back(definition->Name());
  return Join(names, " ").Str();
}

ModelNode* NodeIn(const Model& model, std::string_view name, std::string_view text) {
  if (ElementNode* definition = model.FindDefinition(name)) {
    if (text.empty()) return definition;
    for (ModelNode* node : definition->Subtree()) {
      // The text has to match to the blank, since it is compared with what ToNotation writes: "(a,
      // b)" is found, "(a,b)" is not. Among equal nodes the first in subtree order wins.
      if (node != definition && ToNotation(*node) == text) return node;
    }
  }
  // Reached for a missing definition as well; its content then reads "<undefined>".
  ADD_FAILURE() << "no \"" << text << "\" in " << name << ": " << ContentOf(model, name);
  return nullptr;
}

std::string Snapshot(const Model& model) {
  StringList lines;
  for (const ElementNode* definition : model.Definitions()) {
    // Exact, as otherwise a change of kind in a connector with one member would not show.
    lines.push_back(definition->Name() + " \"" + definition->Title() + "\" " +
                    Write(*definition, true));
  }
  // Takes the table order out of the comparison: the same definitions in another order give the
  // same snapshot.
  std::ranges::sort(lines);
  return Join(lines, "\n").Str();
}

testing::AssertionResult IsWellFormed(const Model& model) {
  if (model.RootElement() && model.RootElement() != model.Elements().Head()) {
    return testing::AssertionFailure() << "the root does not head its table";
  }
  const auto isDefined = [&](const ElementNode* target) {
    return model.Elements().Contains(target) || model.NamedGroupTable().Contains(target);
  };
  for (const ElementNode* definition : model.Definitions()) {
    // A breach of the grammar and a stray reference lead to the same message, which shows the
    // definition's exact content.
    bool sound = TreeConforms(*definition);
    for (const ModelNode* node : definition->Subtree()) {
      if (node->IsReference() && !isDefined(node->Target())) sound = false;
    }
    if (!sound) {
      return testing::AssertionFailure() << definition->Name() << " = " << Write(*definition, true);
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace varnolt

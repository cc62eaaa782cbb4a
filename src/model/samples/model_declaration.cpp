/*
 * Turns a declared model into the words of a message stream, without building the model itself.
 * DeclarationWriter puts out the header, the definitions, the attribute lists and the end codes,
 * in that order. For each definition a ContentTranslator writes the content into the same
 * WordWriter. Content comes out in postfix order: the members go first, and the group message
 * behind them carries their count. The notation is read once from left to right, so its separators
 * must be spaced exactly as the tokens here are.
 */
#include "model/samples/model_declaration.h"

#include <string_view>
#include <unordered_set>

#include "model/foundation/format.h"
#include "model/stream/word_format.h"

namespace varnolt {
namespace {

using enum StreamCode;

constexpr std::size_t kEndTagOmissible = 1;
constexpr std::size_t kBothTagsOmissible = 3;

// Turns a content model in SGML notation into its messages.
class ContentTranslator {
 public:
  ContentTranslator(std::string_view notation, WordWriter& out) : rest_(notation), out_(out) {}

  // Empty content writes no content message at all. Exclusions are looked for before inclusions,
  // so a content with both must give them in that order. "#PCDATA -(sub | sup)" becomes Pcdata,
  // two ExcludedElement messages and Exclusion 2.
  void Translate() {
    if (!rest_.empty()) Item(Reference);
    if (Take(" -(")) out_.Put(Exclusion, Members(ExcludedElement).count);
    if (Take(" +(")) out_.Put(Inclusion, Members(IncludedElement).count);
  }

 private:
  struct Group {
    StreamCode connector = OrderedGroup;
    std::size_t count = 0;
  };

  void Item(StreamCode nameCode) {
    if (Take("(")) {
      const Group group = Members(nameCode);
      out_.Put(group.connector, group.count);
    } else if (Take("#PCDATA")) {
      out_.Put(Pcdata);
    } else {
      // A name ends before a separator, a closing parenthesis or an occurrence sign, which stay in
      // the rest for the caller. At the end of the text find_first_of gives npos, and substr then
      // takes all that is left.
      const std::string_view name = rest_.substr(0, rest_.find_first_of(" ,)+*?"));
      rest_.remove_prefix(name.size());
      out_.Put(nameCode, name);
    }
    // The indicator follows what it applies to, be it a name or a whole group. In "%bodyele
    // +(ftnote)" the space keeps the plus sign from being taken here, so Translate still finds its
    // inclusion.
    if (Take("+")) out_.Put(OneOrMore);
    if (Take("*")) out_.Put(ZeroOrMore);
    if (Take("?")) out_.Put(ZeroOrOne);
  }

  // Reads up to and including the closing parenthesis.
  Group Members(StreamCode nameCode) {
    // The opening parenthesis is already consumed. A group with a single member has no separator
    // and so stays an OrderedGroup with a count of 1. Nested groups recurse through Item, each
    // with its own count.
    for (Group group;;) {
      Item(nameCode);
      ++group.count;
      if (Take(" | ")) {
        group.connector = SelectionGroup;
      } else if (Take(" & ")) {
        group.connector = UnorderedGroup;
      } else if (!Take(", ")) {
        Take(")");
        return group;
      }
    }
  }

  bool Take(std::string_view token) {
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  std::string_view rest_;
  WordWriter& out_;
};

class DeclarationWriter {
 public:
  StreamWords Write(const ModelDeclaration& model) {
    out_.Put(RootName, model.root);
    out_.Put(BeginHeader);
    out_.Put(ModelName, model.name);
    for (const std::string& line : model.summary) out_.PutLine(line);
    out_.Put(EndHeader);

    for (const DefinitionDeclaration& definition : model.definitions) PutDefinition(definition);
    int number = 0;
    for (const AttListDeclaration& list : model.attLists) {
      // The number advances for lists with a title of their own too, so a default title shows the
      // list's position, counted from 000.
      PutAttList(list, Format("%s-%03d", model.attListTitle, number++));
    }

    out_.Put(EndOfModel);
    out_.Put(EndOfStream);
    out_.Put(EndOfStream);
    return out_.Words();
  }

 private:
  void PutDescription(std::string_view title, std::string_view defaultTitle,
                      std::string_view line = {}) {
    out_.PutTitle(title.empty() ? defaultTitle : title);
    if (!line.empty()) out_.PutLine(line);
  }

  void PutDefinition(const DefinitionDeclaration& definition) {
    const bool isNamedGroup = definition.name.starts_with('%');
    out_.Put(BeginDefinition);
    out_.Put(OmittedTags, isNamedGroup ? kBothTagsOmissible : kEndTagOmissible);
    ContentTranslator(definition.content, out_).Translate();
    // The "%" is dropped from the default title only; "%rr" is titled "rr", but DefinitionName
    // below still carries the full name.
    PutDescription(definition.title, definition.name.substr(isNamedGroup ? 1 : 0),
                   definition.description);
    out_.Put(DefinitionName, definition.name);
    out_.Put(EndDefinition);
  }

  void PutAttList(const AttListDeclaration& list, std::string_view defaultTitle) {
    out_.Put(BeginAttList);
    PutDescription(list.title, defaultTitle);
    for (const AttributeDeclaration& attribute : list.attributes) {
      // A list must name at least one element, since the first one qualifies repeated attribute
      // titles.
      PutAttribute(attribute, list.elements.front());
    }
    for (const std::string& element : list.elements) out_.Put(AttListElement, element);
    out_.Put(EndAttList);
  }

  void PutAttribute(const AttributeDeclaration& attribute, const std::string& element) {
    out_.Put(BeginAttribute, attribute.name);
    if (const auto* names = std::get_if<AttributeDeclaration::Names>(&attribute.declaredValue)) {
      for (const std::string& name : *names) out_.Put(NameMember, name);
      out_.Put(NameGroup, names->size());
    } else {
      out_.Put(std::get<StreamCode>(attribute.declaredValue));
    }

    if (const auto* value = std::get_if<std::string>(&attribute.defaultValue)) {
      out_.Put(DefaultValue, *value);
      out_.Put(DefaultValueCount, 1);
    } else {
      out_.Put(std::get<StreamCode>(attribute.defaultValue));
    }

    // The set spans all lists of the model. In the technical manual "id" is first used by "volume"
    // and titled "id"; the next use, by "docpart", is titled "id (docpart)". Reordering the lists
    // therefore changes titles.
    const bool firstUse = attributeNames_.insert(attribute.name).second;
    PutDescription(attribute.title,
                   firstUse ? attribute.name : attribute.name + " (" + element + ")",
                   attribute.description);
    out_.Put(EndAttribute);
  }

  WordWriter out_;
  std::unordered_set<std::string> attributeNames_;
};

}  // namespace

StreamWords MakeStreamWords(const ModelDeclaration& model) {
  return DeclarationWriter().Write(model);
}

}  // namespace varnolt

#pragma once

#include <string>
#include <variant>
#include <vector>

#include "model/stream/stream_code.h"

namespace varnolt {

// A model written out readably, from which its stored stream is made. These are the program's own
// data: the notation is trusted to be well formed.

struct DefinitionDeclaration {
  std::string name;
  // In SGML notation, as in "(to* & from) +(note)". A named group is written "%name".
  std::string content;
  // The name without its "%", unless given.
  std::string title;
  std::string description;
};

struct AttributeDeclaration {
  using Names = std::vector<std::string>;

  std::string name;
  // One of the Declared codes, or a group of names.
  std::variant<StreamCode, Names> declaredValue;
  // One of the Default codes, or a value.
  std::variant<StreamCode, std::string> defaultValue;
  // Unless given, the name; for a name used before, followed by its element's.
  std::string title;
  std::string description;
};

struct AttListDeclaration {
  std::vector<std::string> elements;
  std::vector<AttributeDeclaration> attributes;
  // Numbered after the model's attListTitle, unless given.
  std::string title;
};

struct ModelDeclaration {
  std::string name;
  std::string root;
  std::vector<std::string> summary;
  // Named groups first. Their start and end tags count as omissible, an element's end tag only.
  std::vector<DefinitionDeclaration> definitions;
  std::string attListTitle;
  std::vector<AttListDeclaration> attLists;
};

// The words that a recording of the model, with descriptions and its root's name, would hold.
StreamWords MakeStreamWords(const ModelDeclaration& model);

}  // namespace varnolt

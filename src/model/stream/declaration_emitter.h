#pragma once

#include <string_view>

#include "model/foundation/string.h"
#include "model/stream/word_format.h"

namespace varnolt {

class AttList;
class Attribute;
class DataType;
class ElementNode;
class Entity;
class Model;
class ModelNode;

// Writes the pieces of a model as stored messages. What the format cannot hold fails the writer.
class DeclarationEmitter {
 public:
  DeclarationEmitter(WordWriter& out, bool withDescriptions)
      : out_(out), withDescriptions_(withDescriptions) {}

  void EmitHeader(const Model& model);
  // A definition, or a subtree of content. A reference gives only its target's name.
  void EmitContent(const ModelNode& node);
  // Of its elements, only the marked ones are named.
  void EmitAttList(const AttList& list);
  void EmitDataType(const DataType& dataType);
  void EmitEntity(const Entity& entity);

 private:
  void EmitDescription(std::string_view title, const StringList& lines);
  void EmitDefinition(const ElementNode& definition);
  void EmitItem(const ModelNode& node, const ModelNode* parent, int depth);
  void EmitAttribute(const Attribute& attribute);
  void EmitValues(StreamCode each, const StringList& values, StreamCode count);
  void EmitExternalPart(const Entity& entity);

  WordWriter& out_;
  bool withDescriptions_;
};

}  // namespace varnolt

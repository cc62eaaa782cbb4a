#include "model/stream/declaration_emitter.h"

#include "model/model.h"
#include "model/stream/code_tables.h"

namespace varnolt {
namespace {

using enum StreamCode;

StreamCode ReferenceCode(const ModelNode& reference, const ModelNode* parent) {
  if (parent && reference.Kind() == NodeKind::ElementRef) {
    if (parent->Kind() == NodeKind::Exclusion) return ExcludedElement;
    if (parent->Kind() == NodeKind::Inclusion) return IncludedElement;
  }
  return Reference;
}

}  // namespace

void DeclarationEmitter::EmitHeader(const Model& model) {
  out_.Put(BeginHeader);
  out_.Put(ModelName, model.Name());
  EmitDescription({}, model.Summary());
  out_.Put(EndHeader);
}

void DeclarationEmitter::EmitDescription(std::string_view title, const StringList& lines) {
  if (!withDescriptions_) return;
  out_.PutTitle(title);
  for (const String& line : lines) out_.PutLine(line);
}

void DeclarationEmitter::EmitContent(const ModelNode& node) {
  if (const ElementNode* definition = node.AsDefinition()) {
    EmitDefinition(*definition);
  } else {
    EmitItem(node, node.Parent(), 1);
  }
}

void DeclarationEmitter::EmitDefinition(const ElementNode& definition) {
  out_.Put(BeginDefinition);
  out_.Put(OmittedTags, definition.OmitTagFlags());
  for (const ModelNode* child : definition.Children()) EmitItem(*child, &definition, 1);
  EmitDescription(definition.Title(), definition.Description());
  out_.Put(DefinitionName, definition.Name());
  out_.Put(EndDefinition);
}

void DeclarationEmitter::EmitItem(const ModelNode& node, const ModelNode* parent, int depth) {
  if (depth > kMaxContentDepth) return out_.Fail();

  if (const ElementNode* target = node.Target()) {
    out_.Put(ReferenceCode(node, parent), target->Name());
  } else if (const auto group = CodeOf(kGroupCodes, node.Kind())) {
    std::size_t count = 0;
    for (const ModelNode* child : node.Children()) {
      EmitItem(*child, &node, depth + 1);
      ++count;
    }
    out_.Put(*group, count);
  } else if (const auto occurrence = CodeOf(kOccurrenceCodes, node.Kind())) {
    if (node.FirstChild()) {
      EmitItem(*node.FirstChild(), &node, depth + 1);
    } else {
      out_.Put(EmptyMarker);  // or it would be read as applying to the item before it
    }
    out_.Put(*occurrence);
  } else {
    out_.Put(CodeOf(kTerminalCodes, node.Kind()).value_or(UndefinedNode));
  }
}

void DeclarationEmitter::EmitAttList(const AttList& list) {
  out_.Put(BeginAttList);
  EmitDescription(list.Title(), list.Summary());
  for (const Attribute* attribute : list.Attributes()) EmitAttribute(*attribute);
  for (const ElementNode* element : list.Elements()) {
    if (element->Mark()) out_.Put(AttListElement, element->Name());
  }
  for (const DataType* dataType : list.DataTypes()) out_.Put(AttListDataType, dataType->Name());
  out_.Put(EndAttList);
}

void DeclarationEmitter::EmitAttribute(const Attribute& attribute) {
  out_.Put(BeginAttribute, attribute.Name());

  const StreamCode declared =
      CodeOf(kDeclaredValueCodes, attribute.DeclaredType()).value_or(NameGroup);
  if (declared == NotationGroup) {
    EmitValues(NotationMember, attribute.AllowableValues(), declared);
  } else if (declared == NameGroup) {
    EmitValues(NameMember, attribute.AllowableValues(), declared);
  } else {
    out_.Put(declared);
  }

  const auto byDefault = CodeOf(kDefaultCodes, attribute.DefaultType());
  if (!byDefault || byDefault == DefaultFixed) {
    EmitValues(DefaultValue, attribute.DefaultValues(), DefaultValueCount);
  }
  if (byDefault) out_.Put(*byDefault);

  EmitDescription(attribute.Title(), attribute.Summary());
  out_.Put(EndAttribute);
}

void DeclarationEmitter::EmitValues(StreamCode each, const StringList& values, StreamCode count) {
  for (const String& value : values) out_.Put(each, value);
  out_.Put(count, values.size());
}

void DeclarationEmitter::EmitDataType(const DataType& dataType) {
  out_.Put(BeginDataType, dataType.Name());
  if (dataType.HasSystemId()) out_.Put(DataTypeSystemId, dataType.SystemId());
  if (dataType.HasPublicId()) out_.Put(DataTypePublicId, dataType.PublicId());
  EmitDescription(dataType.Title(), dataType.Summary());
  out_.Put(EndDataType);
}

void DeclarationEmitter::EmitEntity(const Entity& entity) {
  if (entity.Name().Equals(kDefaultEntityName, /*caseSensitive=*/false)) {
    out_.Put(BeginDefaultEntity);
  } else {
    out_.Put(entity.IsParameter() ? BeginParameterEntity : BeginGeneralEntity, entity.Name());
  }
  if (entity.IsLocal()) {
    out_.Put(CodeOf(kLocalEntityCodes, entity.Type()).value_or(LocalText), entity.LocalValue());
  } else {
    EmitExternalPart(entity);
  }
  EmitDescription(entity.Title(), entity.Description());
  out_.Put(EndEntity);
}

void DeclarationEmitter::EmitExternalPart(const Entity& entity) {
  if (entity.HasPublicId()) out_.Put(EntityPublicId, entity.PublicId());
  if (entity.HasSystemId()) out_.Put(EntitySystemId, entity.SystemId());
  if (const auto type = CodeOf(kExternalEntityCodes, entity.Type())) out_.Put(*type);
  if (!TakesDataType(entity.Type()) || !entity.DataType()) return;

  out_.Put(EntityDataType, entity.DataType()->Name());
  for (const DataAttrAssignment& assignment : entity.DataAttributes()) {
    out_.Put(DataAttribute, assignment.name);
    EmitValues(DataAttributeValue, assignment.values, DataAttributeValueCount);
  }
  out_.Put(DataAttributeCount, entity.DataAttributes().size());
}

}  // namespace varnolt

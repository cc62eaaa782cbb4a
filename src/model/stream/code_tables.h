#pragma once

#include <cstddef>
#include <optional>

#include "model/declarations/attribute.h"
#include "model/declarations/entity.h"
#include "model/stream/stream_code.h"
#include "model/tree/node_kind.h"

// Which code stands for which value of the model, for the streamer and the builder alike.
namespace varnolt {

template <typename Value>
struct CodeRow {
  StreamCode code;
  Value value;
};

template <typename Value, std::size_t N>
constexpr std::optional<Value> ValueOf(const CodeRow<Value> (&table)[N], StreamCode code) {
  for (const CodeRow<Value>& row : table) {
    if (row.code == code) return row.value;
  }
  return std::nullopt;
}

template <typename Value, std::size_t N>
constexpr std::optional<StreamCode> CodeOf(const CodeRow<Value> (&table)[N], Value value) {
  for (const CodeRow<Value>& row : table) {
    if (row.value == value) return row.code;
  }
  return std::nullopt;
}

inline constexpr CodeRow<NodeKind> kTerminalCodes[] = {
    {StreamCode::UndefinedNode, NodeKind::Undefined}, {StreamCode::Cdata, NodeKind::CData},
    {StreamCode::Pcdata, NodeKind::PCData},           {StreamCode::Empty, NodeKind::Empty},
    {StreamCode::Rcdata, NodeKind::RCData},           {StreamCode::Any, NodeKind::Any},
};

inline constexpr CodeRow<NodeKind> kOccurrenceCodes[] = {
    {StreamCode::OneOrMore, NodeKind::OneOrMore},
    {StreamCode::ZeroOrMore, NodeKind::ZeroOrMore},
    {StreamCode::ZeroOrOne, NodeKind::ZeroOrOne},
};

inline constexpr CodeRow<NodeKind> kGroupCodes[] = {
    {StreamCode::GenericGroup, NodeKind::Generic},
    {StreamCode::OrderedGroup, NodeKind::Ordered},
    {StreamCode::SelectionGroup, NodeKind::Selection},
    {StreamCode::UnorderedGroup, NodeKind::Unordered},
    {StreamCode::Exclusion, NodeKind::Exclusion},
    {StreamCode::Inclusion, NodeKind::Inclusion},
};

inline constexpr CodeRow<DeclaredValue> kDeclaredValueCodes[] = {
    {StreamCode::DeclaredCdata, DeclaredValue::CData},
    {StreamCode::DeclaredName, DeclaredValue::Name},
    {StreamCode::DeclaredNames, DeclaredValue::Names},
    {StreamCode::DeclaredNumber, DeclaredValue::Number},
    {StreamCode::DeclaredNumbers, DeclaredValue::Numbers},
    {StreamCode::DeclaredNmtoken, DeclaredValue::NameToken},
    {StreamCode::DeclaredNmtokens, DeclaredValue::NameTokens},
    {StreamCode::DeclaredNutoken, DeclaredValue::NumberToken},
    {StreamCode::DeclaredNutokens, DeclaredValue::NumberTokens},
    {StreamCode::DeclaredEntity, DeclaredValue::Entity},
    {StreamCode::DeclaredEntities, DeclaredValue::Entities},
    {StreamCode::DeclaredId, DeclaredValue::Id},
    {StreamCode::DeclaredIdref, DeclaredValue::IdRef},
    {StreamCode::DeclaredIdrefs, DeclaredValue::IdRefs},
    {StreamCode::NotationGroup, DeclaredValue::Notation},
    {StreamCode::NameGroup, DeclaredValue::NameGroup},
};

inline constexpr CodeRow<AttributeDefault> kDefaultCodes[] = {
    {StreamCode::DefaultRequired, AttributeDefault::Required},
    {StreamCode::DefaultCurrent, AttributeDefault::Current},
    {StreamCode::DefaultConref, AttributeDefault::ConRef},
    {StreamCode::DefaultImplied, AttributeDefault::Implied},
    {StreamCode::DefaultFixed, AttributeDefault::Fixed},
};

inline constexpr CodeRow<EntityType> kLocalEntityCodes[] = {
    {StreamCode::LocalText, EntityType::LocalText},
    {StreamCode::LocalCdata, EntityType::LocalCData},
    {StreamCode::LocalSdata, EntityType::LocalSData},
    {StreamCode::LocalInstruction, EntityType::LocalPi},
};

inline constexpr CodeRow<EntityType> kExternalEntityCodes[] = {
    {StreamCode::ExternalCdata, EntityType::ExternalCData},
    {StreamCode::ExternalSdata, EntityType::ExternalSData},
    {StreamCode::ExternalNdata, EntityType::ExternalNData},
    {StreamCode::ExternalSubdoc, EntityType::ExternalSubDoc},
};

}  // namespace varnolt

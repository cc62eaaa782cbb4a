#pragma once

#include <cstdint>

namespace varnolt {

enum class NodeKind : std::uint8_t {
  Undefined = 0,
  Generic = 1,     // ( )
  OneOrMore = 2,   // +
  ZeroOrMore = 3,  // *
  ZeroOrOne = 4,   // ?
  Ordered = 5,     // ,
  Selection = 6,   // |
  Unordered = 7,   // &
  ElementRef = 8,
  ElementDef = 9,
  CData = 11,
  PCData = 12,
  Empty = 13,
  RCData = 14,
  Any = 15,
  Exclusion = 16,
  Inclusion = 17,
  Ellipsis = 18,  // only in views
  One = 19,       // only as an argument: no occurrence indicator
  NamedGroupDef = 20,
  NamedGroupRef = 21,
  InsertionBegin = 22,  // only while a stream is read
  InsertionEnd = 23,
};

enum class NodeCategory : std::uint8_t {
  Other = 0,
  Generic = 1,
  Terminal = 2,
  DeclaredContent = 3,
  Exception = 4,
  Occurrence = 5,
  Connector = 6,
  Element = 7,
  NamedGroup = 8,
};

// Where a node goes, seen from a target node.
enum class InsertMode : std::uint8_t { Above = 1, LastChild = 2, Before = 3, After = 4 };

constexpr NodeCategory KindCategory(NodeKind kind) {
  switch (kind) {
    case NodeKind::Generic: return NodeCategory::Generic;
    case NodeKind::PCData: return NodeCategory::Terminal;
    case NodeKind::CData:
    case NodeKind::Empty:
    case NodeKind::RCData:
    case NodeKind::Any: return NodeCategory::DeclaredContent;
    case NodeKind::Exclusion:
    case NodeKind::Inclusion: return NodeCategory::Exception;
    case NodeKind::OneOrMore:
    case NodeKind::ZeroOrMore:
    case NodeKind::ZeroOrOne:
    case NodeKind::One: return NodeCategory::Occurrence;
    case NodeKind::Ordered:
    case NodeKind::Selection:
    case NodeKind::Unordered: return NodeCategory::Connector;
    case NodeKind::ElementRef:
    case NodeKind::ElementDef: return NodeCategory::Element;
    case NodeKind::NamedGroupDef:
    case NodeKind::NamedGroupRef: return NodeCategory::NamedGroup;
    default: return NodeCategory::Other;
  }
}

constexpr bool IsDefinitionKind(NodeKind kind) {
  return kind == NodeKind::ElementDef || kind == NodeKind::NamedGroupDef;
}

constexpr bool IsReferenceKind(NodeKind kind) {
  return kind == NodeKind::ElementRef || kind == NodeKind::NamedGroupRef;
}

// The kinds that hold any number of content tokens.
constexpr bool IsGroupKind(NodeKind kind) {
  return kind == NodeKind::Generic || KindCategory(kind) == NodeCategory::Connector;
}

// Declared content that admits no element, and so neither exceptions nor an omitted start tag.
constexpr bool ExcludesElements(NodeKind kind) {
  return kind == NodeKind::CData || kind == NodeKind::RCData || kind == NodeKind::Empty;
}

}  // namespace varnolt

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace varnolt {

// A stored stream is one message after another, each its code followed by its operand words.
// Content is in postfix order: the items of a group come before the code that joins them.
using StreamWord = char16_t;
using StreamWords = std::vector<StreamWord>;

// The greatest count or value that one word can hold.
inline constexpr std::size_t kMaxWordValue = 0xFFFF;

// The deepest content that a stream may carry. Whatever walks a content tree may recurse.
inline constexpr int kMaxContentDepth = 512;

enum class StreamCode : std::uint16_t {
  // The conversation between pump, router, source and sink. Never stored.
  Done = 0,
  Start = 1,
  Finish = 2,
  RequestSource = 3,
  RequestSink = 4,
  OpenSource = 5,
  OpenSink = 6,
  Opened = 7,
  Probe = 8,
  Pull = 9,
  CloseSource = 10,
  CloseSink = 11,
  ProbeAnswer = 0x5018,

  // Diagnostics, each with its text.
  FatalError = 0x200C,
  Error = 0x200D,
  Warning = 0x200E,
  Note = 0x200F,
  Remark = 0x2010,

  // The model as a whole.
  EndOfStream = 0x001A,
  EndOfModel = 0x0084,
  RootName = 0x2083,
  BeginHeader = 0x0141,
  ModelName = 0x201C,
  EndHeader = 0x0142,

  // The title and description of whatever is being declared.
  Title = 0x201B,
  BeginLine = 0x0143,
  LineText = 0x1145,
  EndLine = 0x0144,

  // Definitions.
  BeginDefinition = 0x0063,
  OmittedTags = 0x4066,
  ContentFollows = 0x0067,
  DefinitionName = 0x2062,
  EndDefinition = 0x0064,

  // Content. The word of a group is the number of its items.
  UndefinedNode = 0x0020,
  Cdata = 0x0021,
  Pcdata = 0x0022,
  Empty = 0x0023,
  Rcdata = 0x0024,
  Any = 0x0025,
  Reference = 0x2026,
  ExcludedElement = 0x2071,
  IncludedElement = 0x2072,
  OneOrMore = 0x0031,
  ZeroOrMore = 0x0032,
  ZeroOrOne = 0x0033,
  GenericGroup = 0x4041,
  OrderedGroup = 0x4051,
  SelectionGroup = 0x4052,
  UnorderedGroup = 0x4053,
  Exclusion = 0x4073,
  Inclusion = 0x4074,
  EmptyMarker = 0x0081,
  BeginInsertion = 0x20CD,
  EndInsertion = 0x20CE,

  // Attribute lists.
  BeginAttList = 0x00D0,
  AttListElement = 0x20EE,
  AttListDataType = 0x20EF,
  EndAttList = 0x00D1,
  BeginAttribute = 0x20D2,
  EndAttribute = 0x00D3,

  // An attribute's declared value.
  DeclaredCdata = 0x00D4,
  DeclaredName = 0x00D5,
  DeclaredNames = 0x00D6,
  DeclaredNumber = 0x00D7,
  DeclaredNumbers = 0x00D8,
  DeclaredNmtoken = 0x00D9,
  DeclaredNmtokens = 0x00DA,
  DeclaredNutoken = 0x00DB,
  DeclaredNutokens = 0x00DC,
  DeclaredEntity = 0x00DD,
  DeclaredEntities = 0x00DE,
  DeclaredId = 0x00DF,
  DeclaredIdref = 0x00E0,
  DeclaredIdrefs = 0x00E1,
  NotationMember = 0x20E4,
  NotationGroup = 0x40E2,
  NameMember = 0x20E5,
  NameGroup = 0x40E3,

  // An attribute's default.
  DefaultValue = 0x20ED,
  DefaultValueCount = 0x40EC,
  DefaultRequired = 0x00E6,
  DefaultCurrent = 0x00E7,
  DefaultConref = 0x00E9,
  DefaultImplied = 0x00EA,
  DefaultFixed = 0x00EB,

  // Data types.
  BeginDataType = 0x2102,
  DataTypeSystemId = 0x2103,
  DataTypePublicId = 0x2104,
  EndDataType = 0x0105,

  // Substitutions and insertions.
  BeginDefaultEntity = 0x00B1,
  BeginGeneralEntity = 0x20B3,
  BeginParameterEntity = 0x20B4,
  LocalText = 0x10B5,
  LocalCdata = 0x10B6,
  LocalSdata = 0x10B7,
  LocalInstruction = 0x10B8,
  EntityPublicId = 0x20B9,
  EntitySystemId = 0x20BA,
  ExternalSubdoc = 0x00BB,
  ExternalCdata = 0x00BC,
  ExternalNdata = 0x00BD,
  ExternalSdata = 0x00BE,
  EntityDataType = 0x20C0,
  DataAttribute = 0x20C2,
  DataAttributeValue = 0x10C4,
  DataAttributeValueCount = 0x40C3,
  DataAttributeCount = 0x40C1,
  EndEntity = 0x00B2,
};

// What is stored behind a code, as its high nibble tells.
enum class OperandForm {
  None,
  Counted,  // a length, then that many characters
  Text,     // characters, then a 0 word
  Word,
  Undefined,
};

constexpr OperandForm FormOf(StreamCode code) {
  constexpr int kNibbleShift = 12;
  switch (static_cast<int>(code) >> kNibbleShift) {
    case 0x0: return OperandForm::None;
    case 0x1: return OperandForm::Counted;
    case 0x2: return OperandForm::Text;
    case 0x4: return OperandForm::Word;
    default: return OperandForm::Undefined;
  }
}

constexpr bool IsControlCode(StreamCode code) { return code <= StreamCode::CloseSink; }

}  // namespace varnolt

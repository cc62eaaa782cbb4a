/*
 * Gives texts of the program fixed numbers, so that other code can ask for a text by id and leave
 * the words to ResourceText. A new id also needs a case in that function's switch, or it gets the
 * fallback text.
 */
#pragma once

namespace varnolt {

// The texts of the string table, in numeric order. strings.cpp has the words.
enum class StringId {
  // Has no words of its own; asking for it gives the fallback text.
  None = 0,
  ReadOnlyNode = 4662,
  CannotResolveInsertion = 4670,
  CannotResolveInsertionEnd = 4671,
  UnknownInsertionName = 4672,
  DtdInsertionName = 4673,

  ChooseConnectorItem = 4678,
  ChooseElementItem = 4679,
  ChooseNamedGroupItem = 4680,
  ChooseTerminalItem = 4681,
  ChooseItem = 4682,
  EditElementItem = 4683,
  EditNamedGroupItem = 4684,
  EditDefinitionItem = 4685,
  InsertIntoContracted = 4728,

  DefaultAttListTitle = 4746,
  CopiedToClipboard = 4749,
  TreeTooLarge = 4783,
  SyntaxErrorInElement = 4784,
  AmbiguousOccurrences = 4785,
  SelectionIsNoElement = 4822,
  NoContentModel = 4823,
  SelectAnObject = 4872,
  SpecifyPasteDirection = 4873,
  ElementKind = 4884,
  NamedGroupKind = 4885,
  DeleteCopies = 4886,
  DeleteRegularCopies = 4887,

  ErrorReadingFrom = 5175,
  ErrorWritingTo = 5176,

  AttributeBlank = 5223,
  AttributeCData = 5224,
  AttributeName = 5225,
  AttributeNames = 5226,
  AttributeNameToken = 5227,
  AttributeNameTokens = 5228,
  AttributeNumber = 5229,
  AttributeNumbers = 5230,
  AttributeNumberToken = 5231,
  AttributeNumberTokens = 5232,
  AttributeEntity = 5233,
  AttributeEntities = 5234,
  AttributeId = 5235,
  AttributeIdRef = 5236,
  AttributeIdRefs = 5237,
  AttributeNotation = 5238,
  AttributeNameGroup = 5239,
  AttributeFixed = 5240,
  AttributeRequired = 5241,
  AttributeImplied = 5242,
  AttributeCurrent = 5243,
  AttributeConRef = 5244,
  // The singular forms of DeleteCopies and DeleteRegularCopies, numbered far from them: 5271 goes
  // with 4886, and 5272 with 4887.
  DeleteOneCopy = 5271,
  DeleteOneRegularCopy = 5272,

  HelpExtension = 40000,
};

}  // namespace varnolt

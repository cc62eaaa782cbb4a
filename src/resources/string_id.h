#pragma once

namespace varnolt {

// The texts of the string table, in numeric order. strings.cpp has the words.
enum class StringId {
  None = 0,

  DefaultAttListTitle = 4746,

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
};

}  // namespace varnolt

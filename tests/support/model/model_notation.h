#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "model/model.h"

// Content models as text: "((to* & from), date?, (%group | #PCDATA)) -(note) +(figure, table)".
//
// Beyond SGML: "[a b]" is a generic group, "(a |)" and "(&)" are connectors with fewer than two
// members, and an indicator on its own, as in "(a, +)", has no content.
namespace varnolt {

struct DefinitionText {
  std::string_view name;
  std::string_view content;
};

// The first element is the root. The model is unmodified and has nothing to undo.
std::unique_ptr<Model> ModelOf(std::initializer_list<DefinitionText> definitions);
// Adds content to a definition, unchecked, unrecorded and unannounced. Creates what it names.
ElementNode* Define(Model& model, std::string_view name, std::string_view content);
// One node that is in no tree. Its references point into `model`.
std::unique_ptr<ModelNode> ParseContent(Model& model, std::string_view text);

// A definition gives its content. A connector with one member reads "(a)" whatever its kind.
std::string ToNotation(const ModelNode& node);
// "<undefined>" when the model has no such definition.
std::string ContentOf(const Model& model, std::string_view name);
// The names in table order, separated by blanks.
std::string NamesIn(const DefinitionTable& table);

// The first node of the named definition that reads as `text`; the definition for an empty text.
ModelNode* NodeIn(const Model& model, std::string_view name, std::string_view text = {});

// Everything that undo restores: each definition's name, title and exact content, sorted by name.
std::string Snapshot(const Model& model);

// The grammar holds, every reference's target is in the model, and the root heads its table.
testing::AssertionResult IsWellFormed(const Model& model);

}  // namespace varnolt

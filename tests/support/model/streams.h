#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "model/model.h"
#include "model/stream/message_pump.h"
#include "model/stream/model_builder.h"

namespace varnolt {

// Some words of a stream, for writing one out: Words({BeginDefinition, {Reference, "a"}, more}).
struct StreamPiece {
  StreamPiece(StreamCode code);
  StreamPiece(StreamCode code, std::size_t value);
  StreamPiece(StreamCode code, std::string_view text);
  StreamPiece(StreamWords stored) : words(std::move(stored)) {}

  StreamWords words;
};

StreamWords Words(std::initializer_list<StreamPiece> pieces);
// A whole definition around the content.
StreamWords DefinitionWords(std::string_view name, std::initializer_list<StreamPiece> content = {});

// Suspends the model's journal and builds the words into it.
PumpResult ReadWords(Model& model, std::span<const StreamWord> words, BuilderOptions options = {});
// What the source hands out; empty after an error.
StreamWords Record(MessageSource& source);
// Every definition and declaration, with descriptions and the root's name.
StreamWords RecordWholeModel(Model& model);

// A recording that uses every kind of node, declaration and value.
StreamWords EveryDeclarationStream();
// A stream as a DTD would give it, with the boundaries of insertions.
StreamWords InsertionStream();

// What is wrong with a model that was read from a hostile stream; empty when it keeps the grammar
// and the rules for names and attributes, and is sound enough to be analysed, written and read
// again.
String FindFlaw(Model& model);

}  // namespace varnolt

#pragma once

#include <cstddef>
#include <variant>
#include <vector>

#include "model/stream/message_ends.h"
#include "model/stream/word_format.h"

namespace varnolt {

class AttList;
class DataType;
class Entity;
class Model;
class ModelNode;

// Hands out a model, or one subtree, as messages, once. Nothing may change the model meanwhile.
// At a count, a text or a depth that the format cannot hold, it ends the stream and fails.
//
// Of the elements, only those that the root reaches are written, unless the model asks for full
// output. Streaming rewrites the marks of the model's definitions.
class ModelStreamer : public MessageSource {
 public:
  // `withDescriptions` adds the model's header and all titles and description lines.
  ModelStreamer(Model& model, bool withDescriptions);
  static ModelStreamer ModelStreamerSubtree(const ModelNode& top, bool withDescriptions);

  bool GetMessage(Message& message) override;
  int Progress(int range) const override;

 private:
  struct Opening {};
  struct Insertion {
    const Entity* entity;
  };
  // What is written as one chunk of words, from which the next pulls are answered.
  using Piece = std::variant<Opening, const ModelNode*, const AttList*, const DataType*,
                             const Entity*, Insertion, StreamCode>;

  explicit ModelStreamer(bool withDescriptions) : withDescriptions_(withDescriptions) {}

  void PlanModel();
  bool NamesRoot() const;
  bool HasHeader() const;
  void WriteChunk(const Piece& piece);

  Model* model_ = nullptr;
  bool withDescriptions_;
  std::vector<Piece> pieces_;
  std::size_t nextPiece_ = 0;
  WordWriter chunk_;
  std::size_t chunkPosition_ = 0;
  std::size_t elementCount_ = 0;
  std::size_t elementsDone_ = 0;
};

}  // namespace varnolt

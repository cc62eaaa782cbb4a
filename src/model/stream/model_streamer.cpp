#include "model/stream/model_streamer.h"

#include "model/model.h"
#include "model/stream/declaration_emitter.h"

namespace varnolt {
namespace {

template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

ModelStreamer::ModelStreamer(Model& model, bool withDescriptions)
    : model_(&model), withDescriptions_(withDescriptions), elementCount_(model.Elements().size()) {}

ModelStreamer ModelStreamer::ModelStreamerSubtree(const ModelNode& top, bool withDescriptions) {
  ModelStreamer streamer(withDescriptions);
  streamer.pieces_.emplace_back(&top);
  if (!top.IsDefinition()) streamer.pieces_.emplace_back(StreamCode::EndDefinition);
  return streamer;
}

bool ModelStreamer::GetMessage(Message& message) {
  if (message.Code() != StreamCode::Pull) return MessageSource::GetMessage(message);
  if (pieces_.empty()) PlanModel();

  while (!chunk_.Failed() && chunkPosition_ == chunk_.Words().size() &&
         nextPiece_ < pieces_.size()) {
    WriteChunk(pieces_[nextPiece_++]);
  }
  if (chunk_.Failed() || chunkPosition_ == chunk_.Words().size()) {
    message.Set(StreamCode::EndOfStream);
    return !chunk_.Failed();
  }
  chunkPosition_ += ReadMessage(std::span(chunk_.Words()).subspan(chunkPosition_), message);
  return true;
}

int ModelStreamer::Progress(int range) const {
  if (elementCount_ == 0) return kUnknownProgress;
  return static_cast<int>((elementCount_ / 2 + elementsDone_ * range) / elementCount_);
}

void ModelStreamer::PlanModel() {
  Model& model = *model_;
  model.SetDataTypeLinkPendingAll(false);
  MarkOutputDefinitions(model, model.FullOutput());
  if (NamesRoot() || HasHeader()) model.Elements().AddFirst(model.RootElement());

  pieces_.emplace_back(Opening{});
  for (const ElementNode* group : model.NamedGroupTable()) pieces_.emplace_back(group);
  for (const ElementNode* element : model.Elements()) {
    if (element->Mark()) pieces_.emplace_back(element);
  }
  for (const AttList* list : model.ElementAttLists()) {
    if (!list->Objects().IsEmpty()) pieces_.emplace_back(list);
  }
  pieces_.insert(pieces_.end(), model.DataTypes().begin(), model.DataTypes().end());
  pieces_.insert(pieces_.end(), model.DataTypeAttLists().begin(), model.DataTypeAttLists().end());
  pieces_.insert(pieces_.end(), model.Entities().begin(), model.Entities().end());
  for (const Entity* insertion : model.Insertions()) pieces_.emplace_back(Insertion{insertion});
  if (NamesRoot()) pieces_.emplace_back(StreamCode::EndOfModel);
}

bool ModelStreamer::NamesRoot() const { return model_->RootElement() && model_->StreamsRootName(); }

bool ModelStreamer::HasHeader() const { return withDescriptions_ && !model_->Name().IsEmpty(); }

void ModelStreamer::WriteChunk(const Piece& piece) {
  chunk_.Clear();
  chunkPosition_ = 0;
  DeclarationEmitter emitter(chunk_, withDescriptions_);
  std::visit(Overloaded{
                 [&](Opening) {
                   if (NamesRoot()) chunk_.Put(StreamCode::RootName, model_->RootElement()->Name());
                   if (HasHeader()) emitter.EmitHeader(*model_);
                 },
                 [&](const ModelNode* node) {
                   if (node->Kind() == NodeKind::ElementDef) ++elementsDone_;
                   emitter.EmitContent(*node);
                 },
                 [&](const AttList* list) { emitter.EmitAttList(*list); },
                 [&](const DataType* dataType) { emitter.EmitDataType(*dataType); },
                 [&](const Entity* entity) { emitter.EmitEntity(*entity); },
                 [&](Insertion insertion) {
                   chunk_.Put(StreamCode::BeginInsertion, insertion.entity->Name());
                   chunk_.Put(StreamCode::EndInsertion, insertion.entity->Name());
                 },
                 [&](StreamCode code) { chunk_.Put(code); },
             },
             piece);
}

}  // namespace varnolt

#include "model/stream/model_streamer.h"

#include <gmock/gmock.h>

#include "support/model/model_notation.h"
#include "support/model/streams.h"

namespace varnolt {
namespace {

using enum StreamCode;

StreamWords RecordPlainly(Model& model) {
  ModelStreamer streamer(model, /*withDescriptions=*/false);
  return Record(streamer);
}

TEST(ModelStreamerTest, EveryKindOfDeclarationComesBackWordForWord) {
  Model model;
  ASSERT_TRUE(ReadWords(model, EveryDeclarationStream()).Clean());
  EXPECT_EQ(RecordWholeModel(model), EveryDeclarationStream());

  // A round trip cannot show two codes that were swapped on both ways.
  EXPECT_EQ(model.Name(), "Überblick");
  EXPECT_EQ(ContentOf(model, "a") + ContentOf(model, "c"), "CDATARCDATA");
  EXPECT_EQ(model.FindAttributeByTitle("n")->DeclaredType(), DeclaredValue::Number);
  EXPECT_EQ(model.FindAttributeByTitle("r")->DefaultType(), AttributeDefault::ConRef);
  EXPECT_EQ(model.FindEntity("logo", false)->Type(), EntityType::ExternalNData);
  EXPECT_EQ(model.FindDataType("png")->AttList(), model.FindDataTypeAttList("Sizes"));
  EXPECT_EQ(model.Attributes().size(), 5U);
}

TEST(ModelStreamerTest, WritesWhatTheRootReachesAndEveryNamedGroup) {
  const auto model = ModelOf({{"doc", "a"}, {"stray", "ANY"}, {"%unused", "#PCDATA"}});
  model->SetName("Named");
  AttList& list = *model->FindOrCreateAttList("Used", AttListKind::Elements);
  model->AddElementToAttList("stray", list);
  model->AddElementToAttList("a", list);
  model->AddAttributeToAttList(std::make_unique<Attribute>("unset"), list);
  model->FindOrCreateAttList("Unused", AttListKind::Elements);
  model->FindOrCreateAttList("Unused too", AttListKind::DataTypes);

  EXPECT_EQ(RecordPlainly(*model), Words({BeginDefinition,
                                          {OmittedTags, 3},
                                          Pcdata,
                                          {DefinitionName, "%unused"},
                                          EndDefinition,
                                          DefinitionWords("doc", {{Reference, "a"}}),
                                          DefinitionWords("a"),
                                          BeginAttList,
                                          {BeginAttribute, "unset"},
                                          {NameGroup, 0},
                                          {DefaultValueCount, 0},
                                          EndAttribute,
                                          {AttListElement, "a"},
                                          EndAttList,
                                          BeginAttList,
                                          EndAttList,
                                          EndOfStream,
                                          EndOfStream}));
}

TEST(ModelStreamerTest, EntitiesAreFollowedByTheOrderOfInsertions) {
  Model model;
  EXPECT_EQ(RecordPlainly(model), Words({EndOfStream, EndOfStream}));

  Entity& fallback = *model.FindOrCreateEntity("#default", false);
  fallback.SetType(EntityType::ExternalSubDoc);
  fallback.SetDataType(model.FindOrCreateDataType("png"));
  model.AddInsertion(*model.FindOrCreateEntity("tables", true));

  EXPECT_EQ(RecordPlainly(model), Words({{BeginDataType, "png"},
                                         EndDataType,
                                         BeginDefaultEntity,
                                         ExternalSubdoc,
                                         EndEntity,
                                         {BeginParameterEntity, "tables"},
                                         EndEntity,
                                         {BeginInsertion, "tables"},
                                         {EndInsertion, "tables"},
                                         EndOfStream,
                                         EndOfStream}));
}

TEST(ModelStreamerTest, ASubtreeEndsLikeADefinition) {
  const auto model = ModelOf({{"doc", "ANY -(a)"}});
  auto ofReference = ModelStreamer::ModelStreamerSubtree(*NodeIn(*model, "doc", "a"), false);
  EXPECT_EQ(ofReference.Progress(100), MessageSource::kUnknownProgress);
  EXPECT_EQ(Record(ofReference),
            Words({{ExcludedElement, "a"}, EndDefinition, EndOfStream, EndOfStream}));

  auto ofDefinition = ModelStreamer::ModelStreamerSubtree(*NodeIn(*model, "a"), false);
  EXPECT_EQ(Record(ofDefinition), Words({DefinitionWords("a"), EndOfStream, EndOfStream}));
}

TEST(ModelStreamerTest, ProgressCountsElements) {
  const auto model = ModelOf({{"doc", "(a, b, c)"}});
  ModelStreamer streamer(*model, false);
  Message message(Pull);
  streamer.GetMessage(message);
  EXPECT_EQ(streamer.Progress(100), 25);
  Record(streamer);
  EXPECT_EQ(streamer.Progress(100), 100);
}

TEST(ModelStreamerTest, RefusesWhatTheFormatCannotHold) {
  const auto errorsAfter = [](auto change) {
    const auto model = ModelOf({{"doc", "(a, b)"}});
    change(*model->RootElement());
    ModelStreamer streamer(*model, true);
    MessageSink sink;
    return PumpMessages(streamer, sink).errors;
  };
  const auto repeat = [](std::size_t times, NodeKind kind, InsertMode mode) {
    return [=](ElementNode& doc) {
      ModelNode* a = doc.FirstChild()->FirstChild();
      for (std::size_t i = 0; i < times; ++i) a->Adopt(std::make_unique<ModelNode>(kind), mode);
    };
  };

  EXPECT_EQ(errorsAfter(repeat(kMaxWordValue - 2, NodeKind::PCData, InsertMode::After)), 0);
  EXPECT_EQ(errorsAfter(repeat(kMaxWordValue - 1, NodeKind::PCData, InsertMode::After)), 1);
  EXPECT_EQ(errorsAfter(repeat(kMaxContentDepth - 2, NodeKind::Ordered, InsertMode::Above)), 0);
  EXPECT_EQ(errorsAfter(repeat(kMaxContentDepth - 1, NodeKind::Ordered, InsertMode::Above)), 1);
  EXPECT_EQ(errorsAfter([](ElementNode& doc) {
              doc.SetDescription({std::string(kMaxWordValue + 1, 'x')});
            }),
            1);
}

}  // namespace
}  // namespace varnolt

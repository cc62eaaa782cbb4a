#include "model/samples/sample_models.h"

#include <gmock/gmock.h>

#include "model/analysis/content_analysis.h"
#include "model/samples/sample_declarations.h"
#include "model/stream/model_streamer.h"
#include "model/stream/word_format.h"
#include "support/model/model_notation.h"
#include "support/model/samples.h"
#include "support/model/streams.h"

namespace varnolt {
namespace {

using testing::ElementsAre;
using MemoSampleTest = MemoFixture;

int CountMessages(std::span<const StreamWord> words) {
  int count = 0;
  Message message;
  while (const std::size_t length = ReadMessage(words, message)) {
    words = words.subspan(length);
    ++count;
  }
  return count;
}

std::vector<std::size_t> AttributesInEachList(const Model& model) {
  std::vector<std::size_t> counts;
  for (const AttList* list : model.ElementAttLists()) counts.push_back(list->Attributes().size());
  return counts;
}

TEST_F(MemoSampleTest, StreamsBackWordForWord) {
  const StreamWords& words = SampleWords(SampleModel::Memorandum);
  EXPECT_EQ(words.size(), 1226U);
  EXPECT_EQ(CountMessages(words), 163);

  model.SetStreamsRootName(true);
  ModelStreamer streamer(model, /*withDescriptions=*/true);
  EXPECT_EQ(Record(streamer), words);
  // The root leads to every definition.
  EXPECT_EQ(RecordWholeModel(model), words);
}

TEST_F(MemoSampleTest, HoldsItsDefinitionsAndItsAttributeList) {
  EXPECT_EQ(model.Name(), "Company Memorandum");
  EXPECT_EQ(model.Summary().size(), 2U);
  EXPECT_EQ(NamesIn(model.Elements()),
            "memo subject header keyword from to day month year date body para");
  EXPECT_EQ(model.FindDefinition("%dateprt")->Title(), "Date Parts");

  const AttList* list = model.FindElementAttList("Security Attributes");
  EXPECT_EQ(model.FindDefinition("body")->AttList(), list);
  EXPECT_EQ(model.FindDefinition("para")->AttList(), list);
  const Attribute& security = *list->Attributes().First();
  EXPECT_THAT(security.AllowableValues(), ElementsAre("top", "class", "unclass"));
  EXPECT_THAT(security.DefaultValues(), ElementsAre("unclass"));
}

TEST(SampleModelsTest, ContentIsAsDeclaredAndUnambiguous) {
  for (const auto& [sample, declaration] :
       {std::pair{SampleModel::TechnicalManual, TechnicalManualDeclaration()},
        {SampleModel::VehicleService, VehicleServiceDeclaration()},
        {SampleModel::Memorandum, MemorandumDeclaration()}}) {
    const auto model = LoadSample(sample);
    Model expected;
    for (const DefinitionDeclaration& definition : declaration.definitions) {
      Define(expected, definition.name, definition.content);
      EXPECT_EQ(ContentOf(*model, definition.name), ContentOf(expected, definition.name));
    }
    EXPECT_TRUE(IsWellFormed(*model));
    EXPECT_EQ(ValidateModel(/*checkStructure=*/false, *model), nullptr);
  }
}

TEST(SampleModelsTest, TechnicalManualIsComplete) {
  const auto model = LoadSample(SampleModel::TechnicalManual);
  EXPECT_EQ(model->Name(), "38784c Subset");
  EXPECT_EQ(model->GetRootName(), "doc");
  EXPECT_EQ(ContentOf(*model, "doc"), "((volume, volume+) | (front, body, rear?)) +(pgbrk, brk)");
  EXPECT_EQ(model->Elements().size(), 15U);
  EXPECT_EQ(model->NamedGroupTable().size(), 2U);
  EXPECT_EQ(model->Attributes().size(), 126U);
  EXPECT_THAT(AttributesInEachList(*model),
              ElementsAre(5, 25, 25, 1, 1, 1, 26, 4, 3, 27, 2, 2, 1, 2, 1));
  EXPECT_EQ(model->RootElement()->AttList()->Title(), "38784c - Attribute List-000");
  for (const ElementNode* element : model->Elements()) EXPECT_NE(element->AttList(), nullptr);
}

TEST(SampleModelsTest, VehicleServiceIsComplete) {
  const auto model = LoadSample(SampleModel::VehicleService);
  EXPECT_EQ(model->Name(), "J2008 Subset");
  EXPECT_EQ(model->GetRootName(), "j2008");
  EXPECT_EQ(model->Elements().size(), 27U);
  EXPECT_EQ(model->NamedGroupTable().size(), 1U);
  EXPECT_EQ(model->ElementAttLists().size(), 13U);
  EXPECT_EQ(model->Attributes().size(), 76U);
  EXPECT_EQ(model->FindDefinition("vehicle")->AttList()->Attributes().size(), 12U);
}

}  // namespace
}  // namespace varnolt

// Streams from other programs may hold anything.
#include <random>

#include <gtest/gtest.h>

#include "model/samples/sample_models.h"
#include "support/model/streams.h"

namespace varnolt {
namespace {

using enum StreamCode;

// Also checks that the model is sound afterwards.
int ErrorsIn(std::span<const StreamWord> words) {
  Model model;
  const int errors = ReadWords(model, words).errors;
  EXPECT_EQ(FindFlaw(model), "");
  return errors;
}

StreamWords Repeated(std::size_t times, const StreamPiece& piece) {
  StreamWords words;
  for (std::size_t i = 0; i < times; ++i)
    words.insert(words.end(), piece.words.begin(), piece.words.end());
  return words;
}

// Each named group holds the next one `times` over.
StreamWords ChainOfGroups(int length, std::size_t times = 1) {
  StreamWords words;
  for (int i = 0; i < length; ++i) {
    const StreamWords next = Repeated(times, {Reference, "%g" + std::to_string(i + 1)});
    const StreamWords link =
        DefinitionWords("%g" + std::to_string(i), {next, {OrderedGroup, times}});
    words.insert(words.end(), link.begin(), link.end());
  }
  return words;
}

TEST(HostileStreamTest, EachFaultIsCounted) {
  const StreamPiece a{Reference, "a"};
  const StreamPiece g{Reference, "%g"};
  // clang-format off
  const std::pair<const char*, StreamWords> cases[] = {
      {"content outside a definition", Words({Pcdata})},
      {"content in a list", Words({BeginAttList, a, EndAttList})},
      {"content after the name", Words({BeginDefinition, {DefinitionName, "e"}, a,
                                        {DefinitionName, "f"}, EndDefinition})},
      {"a list as content", Words({BeginDefinition, BeginAttList, OneOrMore,
                                   {DefinitionName, "e"}, EndDefinition})},
      {"a node as an attribute", DefinitionWords("e", {a, {NameMember, "x"}, EndAttribute})},
      {"a node as a list", DefinitionWords("e", {a, {AttListElement, "a"}, EndAttList})},
      {"a node as a data type", DefinitionWords("e", {a, {DataTypeSystemId, "x"}, EndDataType})},
      {"a data type as an entity", Words({{BeginDataType, "t"}, {LocalText, "x"}, EndEntity})},
      {"an attribute without a list", Words({{BeginAttribute, "x"}, EndAttribute})},
      {"an open attribute", Words({BeginAttList, {BeginAttribute, "x"}, EndAttList})},
      {"an attribute twice", Words({BeginAttList, Repeated(2, Words({{BeginAttribute, "x"},
                                    EndAttribute})), EndAttList})},
      {"elements, then data types", Words({BeginAttList, {AttListElement, "a"},
                                           {AttListDataType, "t"}, EndAttList})},
      {"data types, then elements", Words({BeginAttList, {AttListDataType, "t"},
                                           {AttListElement, "a"}, EndAttList})},
      {"a list for a group", Words({BeginAttList, {AttListElement, "%g"}, EndAttList})},
      {"a value without its attribute", Words({{BeginGeneralEntity, "s"},
                                               {DataAttributeValue, "1"}, EndEntity})},
      {"local and external", Words({{BeginGeneralEntity, "s"}, {LocalText, "x"}, ExternalCdata,
                                    EndEntity})},
      {"a group as the root", Words({{RootName, "%g"}})},
      {"a group as a further name", DefinitionWords("%g", {a, {DefinitionName, "e"}})},
      {"a further name of a group", DefinitionWords("e", {a, {DefinitionName, "%g"}})},
      {"a definition without a name", Words({BeginDefinition, a, EndDefinition})},
      {"an open definition", Words({BeginDefinition, a})},
      {"an open header", Words({BeginHeader})},
      {"unknown tag flags", DefinitionWords("e", {{OmittedTags, 0x0103}})},
      {"a name with a 0 byte", Words({StreamWords{StreamWord(RootName), u'a', 0x0100, 0}})},
      {"a line with a 0 byte", DefinitionWords("e", {BeginLine, {LineText, std::string(1, 0)},
                                                     EndLine})},
      {"a group in itself", DefinitionWords("%g", {a, g, {OrderedGroup, 2}})},
      {"groups in each other", Words({DefinitionWords("%g", {{Reference, "%h"}}),
                                      DefinitionWords("%h", {g})})},
      {"a group inserted in itself", DefinitionWords("e", {{BeginInsertion, "g"}, g,
                                                           {EndInsertion, "g"}})},
      {"a group in another", ChainOfGroups(2)},
      {"deep groups", DefinitionWords("e", {a, Repeated(30'000, {OrderedGroup, 1})})},
      {"deep occurrences", DefinitionWords("e", {a, Repeated(60'000, OneOrMore)})},
      {"a long chain of groups", ChainOfGroups(3'000)},
      {"groups that keep doubling", Words({ChainOfGroups(64, 2),
                                           DefinitionWords("e", {{Reference, "%g0"}})})},
      {"endless copies", DefinitionWords("e", {Repeated(2'000, Pcdata), {OrderedGroup, 2'000},
                                               Repeated(2'000, {DefinitionName, "e"})})},
  };
  // clang-format on
  for (const auto& [fault, words] : cases) {
    SCOPED_TRACE(fault);
    EXPECT_GT(ErrorsIn(Words({words, EndOfStream})), 0);
  }
}

TEST(HostileStreamTest, TheDeepestContentIsNoFault) {
  const StreamWords nesting = Repeated(kMaxContentDepth - 1, {OrderedGroup, 1});
  EXPECT_EQ(ErrorsIn(Words({DefinitionWords("e", {Pcdata, nesting}), EndOfStream})), 0);
}

TEST(HostileStreamTest, EveryTruncationIsAnError) {
  for (const StreamWords& words :
       {SampleWords(SampleModel::Memorandum), EveryDeclarationStream()}) {
    // One end word is enough.
    for (std::size_t length = 0; length < words.size() - 1; ++length) {
      ASSERT_GT(ErrorsIn(std::span(words).first(length)), 0) << "cut to " << length << " words";
    }
  }
}

// Changes, moves or removes a few words. Words taken from the stream are likely to be codes.
StreamWords Corrupted(StreamWords words, std::mt19937& random) {
  for (auto changes = 1 + random() % 4; changes > 0; --changes) {
    const auto here = words.begin() + random() % words.size();
    const StreamWord other = words[random() % words.size()];
    switch (random() % 4) {
      case 0: *here = static_cast<StreamWord>(random()); break;
      case 1: *here = other; break;
      case 2: words.insert(here, other); break;
      default: words.erase(here); break;
    }
  }
  return words;
}

TEST(HostileStreamTest, RandomCorruptionsLeaveASoundModel) {
  const StreamWords streams[] = {SampleWords(SampleModel::Memorandum),
                                 SampleWords(SampleModel::VehicleService), EveryDeclarationStream(),
                                 InsertionStream()};
  for (unsigned seed = 0; seed < 600 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    ErrorsIn(Corrupted(streams[seed % std::size(streams)], random));
  }
}

}  // namespace
}  // namespace varnolt

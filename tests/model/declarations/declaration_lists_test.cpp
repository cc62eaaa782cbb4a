/*
 * Checks how a model keeps its attributes, attribute lists, entities and data types: how it titles
 * them, merges equal ones and unlinks them on removal. The helpers build attributes, and the
 * fixture passes them to one model, whose answer may be an object it already held. Lists share
 * attributes and are linked both ways with the elements or data types that use them, so many tests
 * change one side and look at the other. Titles and names follow different rules, for titles are
 * compared without regard to case even while the model's names are case-sensitive.
 */
#include <gmock/gmock.h>

#include "model/model.h"

namespace varnolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AttListKind;

// A group of names when `choices` has any, such as "a|b".
std::unique_ptr<Attribute> NewAttribute(const char* name, const char* choices = "",
                                        const char* title = "") {
  auto attribute = std::make_unique<Attribute>(name);
  // An empty title leaves the choice to the model, which takes the name and adds a number if that
  // is taken.
  attribute->SetTitle(title);
  attribute->SetDeclaredType(*choices ? DeclaredValue::NameGroup : DeclaredValue::CData);
  attribute->SetAllowableValues(String(choices).Split("|"));
  attribute->SetDefaultType(AttributeDefault::Implied);
  return attribute;
}

template <typename T>
StringList Titles(const PtrList<T>& declarations) {
  StringList titles;
  for (const T* declaration : declarations) titles.push_back(declaration->Title());
  return titles;
}

class DeclarationsTest : public testing::Test {
 protected:
  // The name becomes the start of the titles given to untitled lists, such as "memo - Attribute
  // List-000".
  DeclarationsTest() { model.SetName("memo"); }

  // Without a title each call makes another list. With a title already used in the same kind, the
  // list that has it comes back.
  AttList& NewList(const char* title = "", AttListKind kind = Elements) {
    return *model.FindOrCreateAttList(title, kind);
  }
  // The model takes over the new attribute but may return an equal one it had before, so the
  // result need not be the object passed in.
  Attribute* Register(const char* name, const char* choices = "", const char* title = "") {
    return model.RegisterAttribute(NewAttribute(name, choices, title));
  }

  Model model;
};

// The last argument says whether case counts. Titles are left out of the comparison, while the
// order of the choices, the default value and the default type take part.
TEST(AttributeTest, IsEqualOnlyWithTheSameValuesInTheSameOrder) {
  const auto ab = NewAttribute("kind", "a|b");
  EXPECT_TRUE(AttributesEqual(*ab, *NewAttribute("kind", "a|b", "Other title"), true));
  EXPECT_TRUE(AttributesEqual(*ab, *NewAttribute("KIND", "A|b"), false));
  for (const char* choices : {"A|b", "b|a", "a|b|c", "a", ""}) {
    EXPECT_FALSE(AttributesEqual(*ab, *NewAttribute("kind", choices), true)) << choices;
  }
  Attribute other(*ab);
  other.AddDefaultValue("a");
  EXPECT_FALSE(AttributesEqual(*ab, other, true));
  other.Assign(*ab).SetDefaultType(AttributeDefault::Current);
  EXPECT_FALSE(AttributesEqual(*ab, other, true));
}

TEST(AttributeTest, NamesItsCodes) {
  Attribute attribute("a");
  // A code that was never set still has a name, a single space and not an empty string.
  EXPECT_EQ(LoadResourceString(AttributeTypeNameId(attribute)), " ");
  EXPECT_EQ(LoadResourceString(AttributeDefaultNameId(attribute)), " ");
  attribute.SetDeclaredType(DeclaredValue::NameGroup);
  attribute.SetDefaultType(AttributeDefault::ConRef);
  EXPECT_EQ(LoadResourceString(AttributeTypeNameId(attribute)), "Group of Names");
  EXPECT_EQ(LoadResourceString(AttributeDefaultNameId(attribute)), "CONREF");
}

// The three untitled lists are numbered 000 to 002 across both kinds. "links" is refused for an
// element list because a data type list is called "Links", so it becomes "links-000"; asking for
// "LINKS" among the data types finds the existing list.
TEST_F(DeclarationsTest, AttributeListsOfBothKindsShareTheirTitles) {
  NewList();
  model.AddElementAttList(std::make_unique<AttList>());
  model.AddDataTypeAttList(std::make_unique<AttList>());
  AttList& links = NewList("Links", DataTypes);
  NewList("links");
  EXPECT_EQ(&NewList("LINKS", DataTypes), &links);
  EXPECT_EQ(model.FindElementAttList("Links"), nullptr);
  EXPECT_THAT(Titles(model.ElementAttLists()),
              ElementsAre("memo - Attribute List-000", "memo - Attribute List-001", "links-000"));
  EXPECT_THAT(Titles(model.DataTypeAttLists()), ElementsAre("memo - Attribute List-002", "Links"));
}

// Numbers 000 to 002 are handed out first. Renaming the second list frees 001 and removing the
// first frees 000, so the next three lists get 000, 001 and then 003, as 002 is still in use.
TEST_F(DeclarationsTest, AFreedNumberIsUsedAgain) {
  AttList& first = NewList();
  AttList& second = NewList();
  NewList();
  // This title has the usual beginning but no number after it, which must not upset the count.
  second.SetTitle("memo - Attribute List-old");
  second.SetTitle("Renamed");
  model.RemoveElementAttList(first);
  for (int i = 0; i < 3; ++i) NewList();
  EXPECT_THAT(Titles(model.ElementAttLists()),
              ElementsAre("Renamed", "memo - Attribute List-002", "memo - Attribute List-000",
                          "memo - Attribute List-001", "memo - Attribute List-003"));
}

TEST_F(DeclarationsTest, RetitlingToATakenTitleCountsFromTwo) {
  NewList("Links", DataTypes);
  AttList& list = NewList("Mine");
  model.SetModified(false);
  // With the last argument true the call just asks and changes nothing, which the modified flag
  // confirms below. A list's own title in other case is no clash.
  EXPECT_TRUE(model.RetitleAttList(list, "MINE", true));
  EXPECT_FALSE(model.RetitleAttList(list, "links", true));
  EXPECT_FALSE(model.IsModified());
  // False means that the title was not given as asked, yet the list is retitled, to "links-002".
  EXPECT_FALSE(model.RetitleAttList(list, "links", false));
  EXPECT_EQ(model.FindElementAttList("links-002"), &list);
  EXPECT_EQ(model.FindElementAttList("Mine"), nullptr);
  EXPECT_TRUE(model.IsModified());
}

// Attributes with equal values are merged, and others of that name are numbered from 002. "KEY"
// clashes with the title "Key", so that attribute falls back on its name and becomes "id-004". A
// title in the request decides between equals: "key" finds the titled attribute, no title the
// earlier one.
TEST_F(DeclarationsTest, RegisteringMergesEqualAttributesAndNumbersTheOthers) {
  Attribute* plain = Register("id");
  Attribute* two = Register("id", "a|b");
  Attribute* titled = Register("id", "a|b", "Key");
  Register("id", "a|b|c");
  Register("id", "x", "KEY");
  EXPECT_EQ(Register("id"), plain);
  EXPECT_EQ(Register("id", "a|b"), two);
  EXPECT_EQ(Register("id", "a|b", "key"), titled);
  EXPECT_THAT(Titles(model.Attributes()), ElementsAre("id", "id-002", "Key", "id-003", "id-004"));

  // An explicit title must be free or belong to an equal attribute. Without a title there is no
  // clash, since a number can be added.
  EXPECT_FALSE(model.CanRegisterAttribute(*NewAttribute("id", "y", "key")));
  EXPECT_TRUE(model.CanRegisterAttribute(*NewAttribute("id", "a|b", "key")));
  EXPECT_TRUE(model.CanRegisterAttribute(*NewAttribute("id", "y")));

  // While case counts, "A|B" is a new attribute. Once it does not, both candidates are equal and
  // the earlier one is returned.
  EXPECT_NE(Register("id", "A|B"), two);
  model.SetCaseSensitive(false);
  EXPECT_EQ(Register("ID", "a|B"), two);
}

TEST_F(DeclarationsTest, AListHoldsEachNameOnce) {
  AttList& list = NewList();
  EXPECT_TRUE(model.AddAttributeToAttList(NewAttribute("Id"), list));
  EXPECT_FALSE(model.AddAttributeToAttList(NewAttribute("Id", "a"), list));
  // The flag says whether case counts: without it "id" clashes with the "Id" already listed, with
  // it both fit.
  EXPECT_FALSE(list.AddAttribute(*Register("id"), false));
  EXPECT_TRUE(list.AddAttribute(*Register("id"), true));
  EXPECT_EQ(model.RemoveAttributeFromAttList("ID", list), nullptr);
  EXPECT_NE(model.RemoveAttributeFromAttList("Id", list), nullptr);
  EXPECT_EQ(list.Attributes().size(), 1U);
  // The attribute that the list refused is registered all the same, and taking "Id" off the list
  // does not take it out of the model: "Id", the second "Id" and "id" make three.
  EXPECT_EQ(model.Attributes().size(), 3U);
}

TEST_F(DeclarationsTest, ReplacingAnAttributeShowsInEveryListThatSharesIt) {
  AttList& list = NewList();
  Attribute* shared = Register("id");
  shared->SetSummary({"old"});
  model.AddAttributeToAttList(*shared, list);
  model.AddAttributeToAttList(NewAttribute("lang"), list);
  // The copy points to the same attributes, so it shows whether a replacement reaches other lists.
  const auto other = CopyAttList(list, false);

  // Refused because the title belongs to the attribute lang. The next call is refused because the
  // list already holds that name.
  EXPECT_FALSE(model.ReplaceAttribute(*shared, *NewAttribute("id", "", "LANG"), list, false));
  EXPECT_FALSE(model.ReplaceAttribute(*shared, *NewAttribute("lang", "", "Free"), list, false));
  auto values = NewAttribute("id", "a|b", "Key");
  values->SetDefaultType(AttributeDefault::Required);
  // With the last argument true this is a trial, so the copied list sees no change yet.
  EXPECT_TRUE(model.ReplaceAttribute(*shared, *values, list, true));
  EXPECT_FALSE(other->HasRequired());

  // The values are written into the existing object, which keeps the lists' pointers good. The
  // summary is replaced too, here by an empty one.
  EXPECT_TRUE(model.ReplaceAttribute(*shared, *values, list, false));
  EXPECT_TRUE(other->HasRequired());
  EXPECT_THAT(shared->Summary(), IsEmpty());
  EXPECT_EQ(model.FindAttributeByTitle("key"), shared);
  values->SetTitle("");
  EXPECT_EQ(model.RegisterAttribute(std::move(values)), shared);
}

TEST_F(DeclarationsTest, AnElementBelongsToOneList) {
  AttList& list = NewList();
  ElementNode* element = model.AddElementToAttList("to", list);
  ASSERT_EQ(element, model.FindDefinition("to"));
  // The element stays with its first list, as the next lines check.
  EXPECT_EQ(model.AddElementToAttList("to", NewList()), nullptr);
  EXPECT_EQ(element->AttList(), &list);
  EXPECT_THAT(list.Elements(), ElementsAre(element));

  EXPECT_EQ(model.RemoveElementFromAttList("TO", list), nullptr);
  EXPECT_EQ(model.RemoveElementFromAttList("to", list), element);
  EXPECT_EQ(element->AttList(), nullptr);

  model.AddElementToAttList("to", list);
  // The removed list is kept alive so that it can be passed in again below, where the model no
  // longer knows it.
  const auto removed = model.RemoveElementAttList(list);
  EXPECT_EQ(element->AttList(), nullptr);
  EXPECT_EQ(model.RemoveElementAttList(*removed), nullptr);
}

// One element points to the list without being among its objects, the other is entered as an
// object. Whichever side dies first must clear the other's pointer, in the copied list as well, or
// it would dangle.
TEST_F(DeclarationsTest, ListsAndTheirUsersMayDieInEitherOrder) {
  AttList& list = NewList();
  ElementNode linkedOnly("waiting");
  linkedOnly.SetAttList(&list);
  auto listed = std::make_unique<ElementNode>("listed");
  list.AddObject(*listed);
  const auto copy = CopyAttList(list, true);
  EXPECT_THAT(copy->Elements(), ElementsAre(listed.get()));

  listed.reset();
  EXPECT_TRUE(list.Objects().IsEmpty());
  EXPECT_TRUE(copy->Objects().IsEmpty());
  model.DeleteAll(Elements);
  EXPECT_EQ(linkedOnly.AttList(), nullptr);
}

// The equal id is shared, while kind differs in its choices and comes in as "kind-002", so the
// model ends with three attributes. A second copy of the same source gives the first copy back,
// and a list of the model's own gives itself.
TEST_F(DeclarationsTest, CopyingAListFromAnotherModelReusesWhatIsEqual) {
  Model other;
  AttList& source = *other.FindOrCreateAttList("Common", Elements);
  other.AddAttributeToAttList(NewAttribute("id"), source);
  other.AddAttributeToAttList(NewAttribute("kind", "a|b|c"), source);
  AttList& namesake = NewList("Common");
  model.AddAttributeToAttList(NewAttribute("id"), namesake);
  model.AddAttributeToAttList(NewAttribute("kind", "a|b"), namesake);

  AttList* copy = model.CopyAttListInto(source);
  EXPECT_EQ(copy->Title(), "Common-000");
  EXPECT_THAT(Titles(copy->Attributes()), ElementsAre("id", "kind-002"));
  EXPECT_EQ(model.Attributes().size(), 3U);
  EXPECT_EQ(model.CopyAttListInto(source), copy);
  EXPECT_EQ(model.CopyAttListInto(namesake), &namesake);
}

// A parameter entity and a general one may share a name, but not a title, so the second is titled
// "logo-000". Renaming it later leaves that title alone.
TEST_F(DeclarationsTest, EntitiesAreKnownByNameAndParameterFlag) {
  Entity* parameter = model.FindOrCreateEntity("logo", true);
  Entity* general = model.FindOrCreateEntity("logo", false);
  EXPECT_THAT(Titles(model.Entities()), ElementsAre("logo", "logo-000"));
  model.SetModified(false);
  EXPECT_EQ(model.FindOrCreateEntity("logo", true), parameter);
  EXPECT_FALSE(model.IsModified());

  general->SetName("Crest");
  EXPECT_EQ(model.FindEntity("logo", false), nullptr);
  EXPECT_EQ(model.FindEntity("crest", false), nullptr);
  model.SetCaseSensitive(false);
  EXPECT_EQ(model.FindEntity("crest", false), general);
  EXPECT_EQ(model.FindEntityByTitle("LOGO-000"), general);
}

// An entity may stand in the order more than once, and purging it must take out each place. Of b,
// a, b just a is left, so index 1 is past the end and gives null.
TEST_F(DeclarationsTest, ARemovedEntityLeavesTheOrderedInsertions) {
  Entity* a = model.FindOrCreateEntity("a", true);
  Entity* b = model.FindOrCreateEntity("b", true);
  model.AddInsertion(*a);
  model.AddInsertion(*b);
  model.AddInsertion(*b, 0);
  EXPECT_THAT(model.Insertions(), ElementsAre(b, a, b));
  const auto purged = model.PurgeEntity(*b);
  EXPECT_EQ(purged.get(), b);
  EXPECT_EQ(model.FindEntityByTitle("b"), nullptr);
  EXPECT_EQ(model.RemoveInsertion(1), nullptr);
  EXPECT_EQ(model.RemoveInsertion(0), a);
}

TEST_F(DeclarationsTest, ARemovedDataTypeLeavesItsListAndItsEntities) {
  AttList& list = NewList();
  model.MoveToDataTypeAttLists(list);
  DataType* tiff = model.AddDataTypeToAttList("tiff", list);
  DataType* cgm = model.AddDataTypeToAttList("cgm", list);
  Entity* logo = model.FindOrCreateEntity("logo", false);
  logo->SetDataType(tiff);

  const auto removed = model.RemoveDataType(*tiff);
  EXPECT_EQ(logo->DataType(), nullptr);
  EXPECT_EQ(model.FindDataType("tiff"), nullptr);
  EXPECT_THAT(list.DataTypes(), ElementsAre(cgm));

  // This cuts the link from the data type while the list still holds it. Relinking restores the
  // pointer from what the lists contain.
  cgm->SetAttList(nullptr);
  model.RelinkDataTypeAttLists();
  EXPECT_EQ(cgm->AttList(), &list);
  EXPECT_EQ(model.RemoveDataTypeFromAttList("cgm", list), cgm);
  EXPECT_NE(model.RemoveDataTypeAttList(list), nullptr);
}

TEST_F(DeclarationsTest, ADataTypeIsEditedThroughACopy) {
  AttList& list = NewList("", DataTypes);
  DataType* tiff = model.AddDataTypeToAttList("tiff", list);
  tiff->SetPublicId("-//TIFF");
  model.FindOrCreateDataType("cgm");
  {
    // The copy dies at the end of this block, before the last checks, and must not take tiff out
    // of its list when it goes.
    DataType copy;
    ASSERT_TRUE(model.ReplaceDataType(copy, *tiff));
    copy.SetTitle("CGM");
    // The first argument receives the values of the second. This is refused for the title, which
    // the other data type has in lower case, and the next attempt for the name.
    EXPECT_FALSE(model.ReplaceDataType(*tiff, copy));
    copy.SetTitle("Picture");
    copy.SetName("cgm");
    EXPECT_FALSE(model.ReplaceDataType(*tiff, copy));
    copy.SetName("png");
    copy.ClearPublicId();
    // An empty system identifier still counts as present, unlike one that was cleared.
    copy.SetSystemId("");
    EXPECT_TRUE(model.ReplaceDataType(*tiff, copy));
  }
  EXPECT_EQ(model.FindDataType("png"), tiff);
  EXPECT_TRUE(tiff->HasSystemId() && !tiff->HasPublicId());
  EXPECT_EQ(tiff->AttList(), &list);
  EXPECT_THAT(list.DataTypes(), ElementsAre(tiff));
}

}  // namespace
}  // namespace varnolt

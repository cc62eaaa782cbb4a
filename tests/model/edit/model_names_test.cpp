/*
 * Checks renaming, retitling and retargeting of elements and named groups, together with the names
 * that views show and the links from elements to attribute lists. The tests reach a name either
 * through its definition or through a reference inside another definition's content. They compare
 * snapshots to see that refused or merely tried changes leave the model alone, and that accepted
 * ones undo together.
 */
#include "model/edit/edit_fixture.h"
#include "model/edit/unique_title.h"

namespace varnolt {
namespace {

using NamesTest = EditTest;

TEST_F(NamesTest, AcceptedChangesSucceedWithoutAView) {
  // With true as the last argument the call only answers whether the change would be accepted, so
  // the snapshot must stay the same.
  EXPECT_TRUE(model->RenameElement(Node("body"), "text", true));
  EXPECT_TRUE(model->RetitleElement(Node("body"), "Text", true));
  EXPECT_EQ(Snapshot(*model), initial);
  {
    const UndoGroup group(Journal());
    // Renaming through one reference renames the definition as well, which is why Node("text")
    // finds it two lines on. Retargeting changes just the reference it is given. Later lookups in
    // this group must use the names set earlier, such as %when.
    EXPECT_TRUE(model->RenameElement(Node("memo", "body"), "text"));
    EXPECT_TRUE(model->RenameNamedGroup(Node("%date"), "%when"));
    EXPECT_TRUE(model->RetitleElement(Node("text"), ""));
    EXPECT_TRUE(model->RetitleNamedGroup(Node("%when"), "When"));
    EXPECT_TRUE(model->RetargetElementReference(Node("head", "from"), "sender"));
    EXPECT_TRUE(model->RetargetNamedGroupReference(Node("head", "%when"), "%time"));
  }
  EXPECT_EQ(Content("memo"), "(head, text) -(note)");
  EXPECT_EQ(Content("head"), "((to+ & sender), %time?)");
  EXPECT_EQ(Definition("%when")->Title(), "When");
  ExpectOneStepFrom(initial);
}

TEST_F(NamesTest, Refusals) {
  // Ignoring case makes HEAD collide with the existing head.
  model->SetCaseSensitive(false);
  EXPECT_FALSE(model->RenameElement(Node("body"), "HEAD"));
  EXPECT_FALSE(model->RenameElement(Node("body"), ""));
  EXPECT_FALSE(model->RenameElement(Node("body"), "%body"));
  EXPECT_FALSE(model->RenameElement(Node("memo", "body"), "body"));
  EXPECT_FALSE(model->RetitleElement(Node("body"), "HEAD"));
  EXPECT_FALSE(model->RetitleNamedGroup(Node("%date"), ""));
  EXPECT_FALSE(model->RetargetElementReference(Node("memo", "body"), "body"));
  EXPECT_FALSE(model->RetargetElementReference(Node("memo", "body"), "%date"));
  EXPECT_FALSE(model->SetRoot("nothing"));
  EXPECT_EQ(Snapshot(*model), initial);
  EXPECT_FALSE(model->IsModified());
}

TEST_F(NamesTest, ReadOnlyReferencesKeepTheOldName) {
  SetReadOnlyMark(true, false, Definition("memo"));
  Definition("note")->SetTitle(std::string(60, 'n'));
  const std::string before = Snapshot(*model);
  // A definition accepts its present name and changes nothing, whereas a rename through a
  // reference to the name it already has is refused.
  ASSERT_TRUE(model->RenameElement(Node("note"), "note"));
  EXPECT_EQ(Snapshot(*model), before);

  ASSERT_TRUE(model->RenameElement(Node("note"), "remark"));
  EXPECT_EQ(Content("body"), "(para | remark)*");
  EXPECT_EQ(Content("memo"), "(head, body) -(note)");
  // The read-only memo still says note, so that definition stays beside the new remark and its
  // title is marked. The 60 letters are cut to 54 to make room for the 9 of the mark, 63 in all.
  EXPECT_EQ(Definition("note")->Title(), std::string(54, 'n') + "Read-only");
  ExpectOneStepFrom(before);
}

TEST_F(NamesTest, ViewsFollowTheModelsNameAndMark) {
  model->SetName("memo");
  EXPECT_EQ(model->FormatTitle(), "memo");
  ChangeLog view;
  model->AttachView(view);
  model->NextViewNumber();
  EXPECT_EQ(model->FormatTitle(), "memo : 2");
  model->SetModified(false);
  EXPECT_FALSE(view.marked);
  model->SetName("memo");
  EXPECT_FALSE(model->IsModified());
  model->SetName("letter");
  // The first SetName came before the view was attached and the second repeated the current name,
  // so only "letter" counts.
  EXPECT_EQ(view.titleUpdates, 1);
  model->DetachView(view);
  EXPECT_FALSE(model->NotifyViews(nullptr, ModelChange::SubtreeChanged));
}

TEST_F(NamesTest, RelinkingPrefersTheLaterList) {
  AttList* first = model->FindOrCreateAttList("", AttListKind::Elements);
  AttList* second = model->FindOrCreateAttList("", AttListKind::Elements);
  model->AddElementToAttList("para", *first);
  second->AddObject(*Definition("para"));
  // Sets a link without entering body in the list. Relinking goes by the lists' own entries, so
  // this link is cleared, while para, entered in both lists, ends with the second.
  Definition("body")->SetAttList(first);
  model->RelinkElementAttLists();
  EXPECT_EQ(Definition("para")->AttList(), second);
  EXPECT_EQ(Definition("body")->AttList(), nullptr);
}

TEST(UniqueTitleTest, CountsOnFromTheFirstSuffix) {
  String title = "A1";
  // The 1 in "A1" is part of the title, so the first call appends a suffix. Later calls replace
  // that suffix; three digits is a minimum width, and 1000 takes four.
  EXPECT_EQ(ReplaceTrailingNumber(title, 0, 3), 1U);
  EXPECT_EQ(title, "A1-000");
  ReplaceTrailingNumber(title, 1, 3);
  EXPECT_EQ(title, "A1-001");
  ReplaceTrailingNumber(title, 1000, 3);
  EXPECT_EQ(title, "A1-1000");
}

}  // namespace
}  // namespace varnolt

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "support/app/app_test.h"
#include "support/app/tree_view_check.h"
#include "views/view_dialogs.h"

namespace varnolt {

class MockViewDialogs : public ViewDialogs {
 public:
  MOCK_METHOD(bool, SaveChanges, (Model&), (override));
  MOCK_METHOD(void, ChooseForSelection, (ModelNode&, ViewPort&), (override));
  MOCK_METHOD(bool, ChooseElement, (ViewPort&, ModelNode&), (override));
  MOCK_METHOD(std::optional<NodeKind>, ChooseTerminal, (), (override));
  MOCK_METHOD(bool, EditElement, (ViewPort&, ElementNode&), (override));
  MOCK_METHOD(bool, ConfirmDelete, (const DeleteQuestion&), (override));
  MOCK_METHOD(void, FindReplace, (ViewPort&), (override));
  MOCK_METHOD(void, EditSubstitutions, (Model&), (override));
  MOCK_METHOD(void, EditInsertions, (Model&), (override));
};

// The running program, with the tree commands' dialogs answered by `dialogs`. Every test ends with
// all views mirroring their models.
class TreeTest : public AppTest {
 protected:
  static constexpr std::string_view kHeader = "((to* & from), date?, (subject | keyword+))";

  TreeTest() { SetViewDialogs(&dialogs); }
  ~TreeTest() override { SetViewDialogs(nullptr); }
  void TearDown() override {
    for (const ViewPort* view : app.ViewPorts()) EXPECT_TRUE(MirrorsItsModel(*view));
  }

  // Opens the model in front, with its root element expanded throughout.
  ModelViewPort& Show(std::initializer_list<DefinitionText> definitions) {
    ModelViewPort& view = Open(ModelOf(definitions));
    driver.PickMenu(Command::ExpandAll);
    return view;
  }
  // A second view of the memorandum, expanded and in front, with all windows tiled.
  ModelViewPort& OpenSecondMemoView() {
    driver.PickMenu(Command::OpenAnotherViewPort);
    driver.PickMenu(Command::ExpandAll);
    ModelViewPort& view = Front();
    driver.PickMenu(Command::WindowTile);
    return view;
  }

  // These work on the front view.
  ViewNode& Pick(std::string_view definition, std::string_view text = {}) {
    return Select(Front(), definition, text);
  }
  std::string Content(std::string_view name) const { return ContentOf(Front().Model(), name); }
  std::string Shown() const { return ShownTrees(Front()); }
  std::string Selected() const { return ShownTree(Front().SelectedNode()); }
  void Undo() { driver.Press(Ctrl('Z')); }

  testing::StrictMock<MockViewDialogs> dialogs;
};

}  // namespace varnolt

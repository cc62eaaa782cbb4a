#pragma once

#include <string>
#include <string_view>

#include "dialogs/editing_test.h"
#include "resources/command.h"
#include "resources/dialogs/common.h"
#include "resources/dialogs/entities.h"

namespace varnolt {

// The memorandum, unmodified and without entities, and the dialog that a command opens on it.
class EntityTest : public EditingTest {
 protected:
  explicit EntityTest(Command command) : command_(command) {
    while (Entity* entity = Memo().Entities().First()) Memo().PurgeEntity(*entity);
    Memo().SetModified(false);
  }

  Entity& Declare(std::string_view name, bool parameter) {
    Entity& entity = *Memo().AddEntity(std::make_unique<Entity>(name));
    entity.SetParameterFlag(parameter);
    entity.SetTitle("Title of " + std::string(name));
    Memo().SetModified(false);
    return entity;
  }

  // Presses Done if the script leaves the list open.
  void InList(const Script& script) {
    driver.OnDialog([&](DialogDriver& list) {
      script(list);
      if (list.IsOpen()) list.Ok();
    });
    driver.PickMenu(command_);
  }

  // Works the editor of the first row.
  void Edit(const Script& script) {
    InList([&](DialogDriver& list) { Through(list, entity_list_item::kEdit, script); });
  }

  void Create(const DialogDriver& list, std::string_view name) {
    Through(list, entity_list_item::kNew, [&](DialogDriver& editor) {
      editor.SetText(entity_item::kName, name);
      editor.Ok();
    });
  }

  void ExpectRefusalAt(const DialogDriver& editor, std::string_view message, int field) {
    ExpectRefusal(editor, message);
    EXPECT_EQ(editor.FocusedId(), field);
  }

 private:
  Command command_;
};

}  // namespace varnolt

#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "resources/command.h"
#include "resources/dialogs/common.h"
#include "resources/dialogs/entities.h"
#include "support/app/app_test.h"
#include "support/app/dialog_check.h"

namespace varnolt {

// The memorandum, unmodified and without entities, and the dialog that a command opens on it.
class EntityTest : public AppTest {
 protected:
  using Script = platform::Driver::DialogScript;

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

  void Through(const DialogDriver& dialog, int button, Script script) {
    driver.OnDialog(std::move(script));
    dialog.Click(button);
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

  void ExpectRefusal(const DialogDriver& editor, std::string_view message, int field) {
    editor.Ok();
    EXPECT_EQ(Status(), message);
    EXPECT_EQ(editor.FocusedId(), field);
    EXPECT_EQ(driver.TakeBeeps(), 1);
  }

 private:
  Command command_;
};

}  // namespace varnolt

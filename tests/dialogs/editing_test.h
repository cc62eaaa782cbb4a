#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "resources/dialogs/common.h"
#include "resources/dialogs/elements.h"
#include "support/app/app_test.h"
#include "support/app/dialog_check.h"

namespace varnolt {

// The running program. Every dialog that a test expects must be well made, and every test ends
// with all views mirroring their models.
class EditingTest : public AppTest {
 protected:
  using Script = platform::Driver::DialogScript;

  void TearDown() override {
    for (const ViewPort* view : app.ViewPorts()) {
      EXPECT_TRUE(MirrorsItsModel(*view));
      EXPECT_TRUE(IsWellFormed(view->Model()));
    }
  }

  // The script works the next dialog, which must be this one.
  void Expect(DialogId id, Script script) {
    driver.OnDialog([id, script = std::move(script)](DialogDriver& dialog) {
      ASSERT_EQ(dialog.TemplateId(), static_cast<int>(id));
      EXPECT_TRUE(IsWellMade(dialog));
      script(dialog);
    });
  }
  void ExpectAndAnswer(DialogId id, int button) {
    Expect(id, [button](DialogDriver& dialog) { dialog.Click(button); });
  }
  void Work(Command command, DialogId id, Script script) {
    Expect(id, std::move(script));
    driver.PickMenu(command);
  }

  // Works the dialog that a button opens.
  void Through(const DialogDriver& dialog, int button, Script script) {
    driver.OnDialog(std::move(script));
    dialog.Click(button);
  }

  void WriteSummary(const DialogDriver& dialog, std::string_view text) {
    Through(dialog, common_item::kSummary, [text](DialogDriver& summary) {
      summary.SetText(summary_item::kText, text);
      summary.Ok();
    });
  }

  // OK leaves the dialog open, with this error in the status line.
  void ExpectRefusal(const DialogDriver& dialog, std::string_view message, int beeps = 1) {
    driver.TakeBeeps();
    dialog.Ok();
    ASSERT_TRUE(dialog.IsOpen()) << message;
    EXPECT_EQ(Status(), message);
    EXPECT_TRUE(app.StatusBar()->IsHighlighted());
    EXPECT_EQ(driver.TakeBeeps(), beeps) << message;
  }

  // These work on the front view.
  ViewNode& Pick(std::string_view definition, std::string_view text = {}) {
    return Select(Front(), definition, text);
  }
  ElementNode& Defined(std::string_view name) const {
    return *Front().Model().FindDefinition(name);
  }
  std::string Content(std::string_view name) const { return ContentOf(Front().Model(), name); }
  bool IsMarked() const { return Front().GetTitle().View().find('*') != std::string_view::npos; }
  void Undo() { driver.Press(Ctrl('Z')); }
};

}  // namespace varnolt

/*
 * Lays out the dialog for a model's title and root, and the one that asks whether and where to
 * save a changed model.
 */
#include "resources/dialogs/model.h"

#include "resources/dialogs/common.h"
#include "resources/template_family.h"

namespace varnolt {
namespace {

using namespace platform;
using namespace platform::templates;

constexpr int kPathChars = 40;

DialogTemplate ModelProperties() {
  using namespace model_item;
  return Dialog(
      DialogId::Model, "Model",
      Column(Form(Field("Model &Title", NameEdit(kTitle)),
                  Field("Model &Root", Row(Edit(kRoot), Button(common_item::kBrowse, "&Browse")))),
             ClosingButtons(SummaryButton())));
}

DialogTemplate SaveChanges() {
  using namespace save_item;
  // Yes uses the OK button and No has an id of its own, so the three answers stay distinct.
  // "ModelName" only holds the place of the real name. The path starts without text, so its width
  // is set to 40 characters in advance.
  return Dialog(DialogId::SaveChanges, "Save Changes?",
                Column(Row(Text("Save Model: "), Text(kModelName, "ModelName").Bold()).Tight(),
                       Group("", Row(Radio(kToFile, "To &File"), Text(kPath).Chars(kPathChars)),
                             Radio(kToDatabase, "To &Database")),
                       Buttons(Ok("&Yes"), Button(kNo, "&No"), Cancel())));
}

const DialogFamily kFamily{ModelProperties, SaveChanges};

}  // namespace
}  // namespace varnolt

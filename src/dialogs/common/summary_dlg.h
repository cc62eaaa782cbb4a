#pragma once

#include <optional>

#include "dialogs/common/long_text_dlg.h"
#include "model/model.h"

namespace varnolt {

// Edits the lines of a summary as one text. They change on OK.
class SummaryDlg : public LongTextDlg {
 public:
  SummaryDlg(StringList& lines, StringId caption, bool readOnly);

  // Says whose summary it is. The window's own title is always "Summary".
  StringId Caption() const { return caption_; }

 private:
  String StartingText() const override;
  void StoreText(const String& text) override;

  StringList& lines_;
  StringId caption_;
};

// CR, LF, CR LF and LF CR each end a line; what follows the last break is a line too. An empty text
// has none.
StringList SplitLines(std::string_view text);

// Runs the dialog. Returns the lines if the user changed them.
std::optional<StringList> EditSummary(const StringList& lines, StringId caption, bool readOnly);
// For a dialog's working copy, which reaches the model through OK or not at all.
void EditSummaryOfCopy(Declaration& copy, StringId caption);

// These store a changed summary at once, beyond the reach of Undo, and mark the model modified.
void EditSummary(Model& model);
void EditSummary(Model& model, ElementNode& definition);
void EditSummary(Model& model, Declaration& declaration, StringId caption);

}  // namespace varnolt

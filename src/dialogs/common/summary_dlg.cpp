/*
 * Joins summary lines into one text for editing, splits the result again, and hands it on only if
 * it differs. The EditSummary overloads for the model and its declarations store the new lines and
 * then mark the model modified.
 */
#include "dialogs/common/summary_dlg.h"

#include <utility>

#include "dialogs/common/modified_mark.h"
#include "resources/dialogs/common.h"

namespace varnolt {

SummaryDlg::SummaryDlg(StringList& lines, StringId caption, bool readOnly)
    : LongTextDlg(DialogId::Summary, summary_item::kText, readOnly),
      lines_(lines),
      caption_(caption) {}

String SummaryDlg::StartingText() const { return Join(lines_, "\n"); }

void SummaryDlg::StoreText(const String& text) { lines_ = SplitLines(text); }

// Cuts at each break and drops the part that was read: "a\n\nb" gives "a", "" and "b", and "a\n"
// gives "a" and "".
StringList SplitLines(std::string_view text) {
  StringList lines;
  if (text.empty()) return lines;
  for (std::size_t end = 0; (end = text.find_first_of("\r\n")) != std::string_view::npos;) {
    lines.emplace_back(text.substr(0, end));
    // Two different break characters in a row count as one break, two equal ones as two. At the
    // end of the text, substr just returns the single character left.
    const std::string_view pair = text.substr(end, 2);
    text.remove_prefix(end + (pair == "\r\n" || pair == "\n\r" ? 2 : 1));
  }
  lines.emplace_back(text);
  return lines;
}

std::optional<StringList> EditSummary(const StringList& lines, StringId caption, bool readOnly) {
  StringList edited = lines;
  RunDialog<SummaryDlg>(edited, caption, readOnly);
  // Cancel and a read-only dialog leave the working copy as it was, so they too return nothing.
  if (edited == lines) return std::nullopt;
  return edited;
}

void EditSummaryOfCopy(Declaration& copy, StringId caption) {
  // The model is not marked here, since the copy may still be thrown away.
  if (auto lines = EditSummary(copy.Summary(), caption, false)) copy.SetSummary(std::move(*lines));
}

void EditSummary(Model& model) {
  if (auto lines = EditSummary(model.Summary(), StringId::AttributeSummary, false)) {
    model.SetSummary(std::move(*lines));
    MarkModified(model);
  }
}

void EditSummary(Model& model, ElementNode& definition) {
  if (auto lines = EditSummary(definition.Description(), StringId::ElementSummary,
                               definition.IsReadOnly())) {
    definition.SetDescription(std::move(*lines));
    MarkModified(model);
  }
}

void EditSummary(Model& model, Declaration& declaration, StringId caption) {
  if (auto lines = EditSummary(declaration.Summary(), caption, declaration.IsReadOnly())) {
    declaration.SetSummary(std::move(*lines));
    MarkModified(model);
  }
}

}  // namespace varnolt

/*
 * Judges an open dialog by its template and its present state. Inspection walks the template's
 * items in order, asks the driver which are visible, and adds mnemonic and default button faults
 * to the layout faults. It gathers state as it goes, so each check needs a fresh one. IsWellMade
 * turns the faults into a single message that lists them all.
 */
#include "support/app/dialog_check.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "model/foundation/string.h"
#include "resources/template_family.h"

namespace varnolt {
namespace {

using platform::DialogDriver;
using platform::DialogItem;
using platform::WindowType;

// Each shares its letter with another control of its dialog. The key goes to the two in turn.
constexpr std::array<std::string_view, 7> kSharingTexts{
    "Search &Named Groups",     "She&lf?", "&Horizontal Tree",
    "Ele&ments in this Group ", "Sco&pe",  "Data Attrib&utes",
    "&Text Pointsi&ze:"};

bool MayShare(std::string_view text) { return std::ranges::count(kSharingTexts, text) > 0; }

// Empty for a text without one.
std::string MnemonicOf(std::string_view text) {
  // A doubled ampersand is a literal one, so both characters are skipped. In "R&&D &x" the search
  // resumes at 3, finds the single one at 5 and gives x.
  for (std::size_t at = 0; (at = text.find('&', at)) != std::string_view::npos; at += 2) {
    if (text.substr(at, 2) != "&&") return FoldCase(text.substr(at + 1, 1));
  }
  return {};
}

class Inspection {
 public:
  explicit Inspection(const DialogDriver& dialog)
      : dialog_(dialog), faults_(dialog.LayoutFaults()) {}

  std::vector<std::string> FaultsOf(const DialogItem& content) {
    // Must run first: the two checks after it need the final count and whatever label is still
    // waiting at the end.
    Visit(content, false);
    if (defaultButtons_ != 1) faults_.emplace_back("There is not exactly one default button.");
    if (!waitingLabel_.empty()) faults_.push_back(waitingLabel_ + " leads nowhere.");
    return faults_;
  }

 private:
  void Visit(const DialogItem& item, bool hidden) {
    // An item without an id cannot be looked up, so it is hidden if its parent or its own template
    // entry is. For one with an id, the dialog's answer replaces what was inherited.
    hidden = item.id == platform::kNoId ? hidden || item.hidden : !dialog_.IsVisible(item.id);
    if (!hidden) Inspect(item);
    for (const DialogItem& inner : item.items) Visit(inner, hidden);
  }

  void Inspect(const DialogItem& item) {
    const bool button = platform::IsButton(item.type);
    const bool label = item.mnemonic || item.type == WindowType::GroupBox;
    // A control that can take the focus ends the wait of the label before it, so template order
    // decides which label belongs to which control.
    if (button || item.type == WindowType::Edit || platform::IsList(item.type)) {
      waitingLabel_.clear();
    }
    defaultButtons_ += item.isDefault ? 1 : 0;

    const std::string letter = button || label ? MnemonicOf(item.text) : std::string();
    if (letter.empty()) return;
    // The first visible owner of a letter stays on record, and later ones are compared with it
    // alone. One excused text of the two is enough.
    const auto [owner, fresh] = owners_.emplace(letter, item.text);
    if (!fresh && !MayShare(item.text) && !MayShare(owner->second)) {
      faults_.push_back(item.text + " and " + owner->second + " share a mnemonic.");
    }
    // A button's letter leads to the button itself, so only labels go on to wait for a control.
    if (!label) return;
    if (!waitingLabel_.empty()) {
      faults_.push_back(waitingLabel_ + " and " + item.text + " lead to the same control.");
    }
    waitingLabel_ = item.text;
  }

  const DialogDriver& dialog_;
  std::vector<std::string> faults_;
  std::map<std::string, std::string> owners_;  // by mnemonic
  std::string waitingLabel_;
  int defaultButtons_ = 0;
};

}  // namespace

testing::AssertionResult IsWellMade(const DialogDriver& dialog) {
  const auto made = DialogFamily::Find(dialog.TemplateId());
  // Without a known template there are no items to walk, and the layout faults are all that can be
  // reported.
  const std::vector<std::string> faults =
      made ? Inspection(dialog).FaultsOf(made->content) : dialog.LayoutFaults();
  if (faults.empty()) return testing::AssertionSuccess();

  testing::AssertionResult result = testing::AssertionFailure() << dialog.Title() << ":";
  for (const std::string& fault : faults) result << "\n  " << fault;
  return result;
}

}  // namespace varnolt

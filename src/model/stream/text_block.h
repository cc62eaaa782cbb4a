#pragma once

#include <string_view>

#include "model/foundation/string.h"

namespace varnolt {

// Collects the title and the description lines of a declaration while it is being read. Texts are
// trimmed and their white space collapsed; of two titles the first holds.
class TextBlock {
 public:
  // Both forget whatever was collected.
  void Begin();
  void End() { *this = {}; }
  bool IsActive() const { return active_; }

  void BeginLine();
  void AppendText(std::string_view text);
  // Ends the line, which becomes several where it holds carriage returns.
  void SplitLines();
  StringList TakeLines() const { return lines_; }

  void SetTitle(String title) { Fill(title_, std::move(title)); }
  void SetDefaultTitle(String title) { Fill(defaultTitle_, std::move(title)); }
  bool HasTitle() const { return !title_.IsEmpty(); }
  // The title; else the first line that is not empty; else the default title.
  const String& Title() const;

 private:
  void Fill(String& field, String text) const;

  bool active_ = false;
  bool inLine_ = false;
  String defaultTitle_;
  String title_;
  String line_;
  StringList lines_;
};

}  // namespace varnolt

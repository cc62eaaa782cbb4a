#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "framework/bar_dlg_win.h"

namespace varnolt {

class StatusBarControl;

// The status line along the bottom of the frame. It shows timed messages, which it also remembers,
// the text of a drag, and a progress gauge. A click on it lists the remembered messages. While it
// has no window, it shows and remembers nothing.
class StatusBarWin : public BarDlgWin {
 public:
  StatusBarWin() : BarDlgWin(DialogId::StatusBar) {}

  // Shows the text for three seconds, in dark red when highlighted, and adds it to the history
  // unless it repeats the newest line.
  void Message(std::string_view text, bool highlight);
  // Stays until it is replaced, and is not remembered.
  void SetText(std::string_view text);

  // ClearGauge lays an empty gauge over what shows, and ClearMessage takes it away again.
  void ClearGauge();
  void SetGauge(int done, int total, bool highlight);
  void ClearMessage();

  // The text that shows now.
  std::string Text() const;
  bool IsHighlighted() const;
  // The last hundred messages, newest first, each after its time of day.
  StringList History() const;
  // Beeps when there is none.
  void ShowHistory() const;

  void OnSize(int width, int height) override;
  void OnTimer(TimerId timer) override;
  void OnControl(int id, const ControlInfo& info) override;

 private:
  struct HistoryLine {
    String timePrefix;
    String text;
  };

  void Init() override;
  StatusBarControl* Panes() const;
  void UpdateTimer(bool pending);
  void Remember(std::string_view text);
  // For strftime. The user's settings are read once, for the first message.
  const std::string& TimePrefixFormat();

  TimerId timer_ = platform::kNoTimer;
  std::deque<HistoryLine> history_;
  std::optional<std::string> timePrefixFormat_;
};

}  // namespace varnolt

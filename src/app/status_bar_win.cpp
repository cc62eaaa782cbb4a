/*
 * Shows messages and progress in one pane of the status bar and keeps a history of the messages.
 * Message pushes a state, gives it an expiry and remembers its text; SetText and SetGauge change
 * what the pane shows without either. A timer drives the expiry and runs only while the control
 * reports one pending, so each result of SetExpiry and Tick has to go to UpdateTimer.
 */
#include "app/status_bar_win.h"

#include <ctime>

#include "dialogs/history/message_history_dlg.h"
#include "platform/gui/application.h"
#include "platform/system/time_formats.h"
#include "resources/dialogs/bars.h"
#include "wind/status_bar_control.h"

namespace varnolt {
namespace {

constexpr int kPane = 0;
constexpr std::size_t kPaneUnits = 56;
constexpr int kTickMilliseconds = 100;
// At 100 milliseconds a tick, a message lasts about 3 seconds.
constexpr int kMessageTicks = 30;
constexpr int kGaugeTotal = 100;
constexpr std::size_t kHistoryLines = 100;
constexpr std::size_t kMaxSeparatorLength = 2;
constexpr std::size_t kMaxPrefixLength = 49;

constexpr Color kHighlightColor = Color::FromRgb(0xC00000);
constexpr Color kGaugeColor = Color::FromRgb(0x008000);

// The text as strftime must be given it, to write it as it is.
std::string Literal(std::string_view text) {
  std::string format;
  for (const char character : text) format.append(character == '%' ? 2 : 1, character);
  return format;
}

String TimeOfDay(const std::string& format) {
  const std::tm now = platform::LocalTime(std::time(nullptr));
  std::string text(kMaxPrefixLength + 1, '\0');
  // If the time does not fit, strftime returns 0 and the prefix becomes empty.
  text.resize(std::strftime(text.data(), text.size(), format.c_str(), &now));
  return FoldCase(text);
}

}  // namespace

void StatusBarWin::Init() {
  if (StatusBarControl* panes = Panes()) {
    panes->SetPattern("_[0" + std::string(kPaneUnits, '~') + "]_");
  }
  Activate(true);
}

StatusBarControl* StatusBarWin::Panes() const {
  return ControlOfDialogItem<StatusBarControl>(GetWindow(), status_bar_item::kPanes);
}

void StatusBarWin::Message(std::string_view text, bool highlight) {
  StatusBarControl* panes = Panes();
  if (!panes) return;
  // The push comes before the text, so that the message does not overwrite the state shown until
  // now.
  panes->PushState(kPane);
  panes->SetText(kPane, highlight ? kHighlightColor : platform::kBlack, text,
                 platform::TextAlign::Left);
  panes->SetRaised(kPane, true);
  UpdateTimer(panes->SetExpiry(kPane, kMessageTicks));
  panes->Update();
  Remember(text);
}

void StatusBarWin::SetText(std::string_view text) {
  if (StatusBarControl* panes = Panes()) {
    panes->SetText(kPane, platform::kBlack, text, platform::TextAlign::Left);
  }
}

void StatusBarWin::ClearGauge() {
  if (StatusBarControl* panes = Panes()) {
    // Starts a gauge in a state of its own. SetGauge pushes none, so this call belongs before a
    // run of them.
    panes->PushState(kPane);
    panes->SetGauge(kPane, platform::kBlack, 0, kGaugeTotal);
  }
}

void StatusBarWin::SetGauge(int done, int total, bool highlight) {
  if (StatusBarControl* panes = Panes()) {
    panes->SetGauge(kPane, highlight ? kHighlightColor : kGaugeColor, done, total);
  }
}

void StatusBarWin::ClearMessage() {
  // Clears by an expiry of 0 ticks, whose result also lets the timer stop.
  if (StatusBarControl* panes = Panes()) UpdateTimer(panes->SetExpiry(kPane, 0));
}

std::string StatusBarWin::Text() const {
  const StatusBarControl* panes = Panes();
  return panes ? panes->TopState(kPane).text : std::string();
}

bool StatusBarWin::IsHighlighted() const {
  const StatusBarControl* panes = Panes();
  return panes && panes->TopState(kPane).color == kHighlightColor;
}

StringList StatusBarWin::History() const {
  StringList lines;
  for (const HistoryLine& line : history_) lines.push_back(line.timePrefix + line.text);
  return lines;
}

void StatusBarWin::ShowHistory() const {
  if (history_.empty()) return platform::Beep();
  RunDialog<MessageHistoryDlg>(LoadResourceString(StringId::MessageHistory), History());
}

void StatusBarWin::OnSize(int width, int height) {
  if (StatusBarControl* panes = Panes()) panes->Move({0, 0, width, height});
}

void StatusBarWin::OnTimer(TimerId /*timer*/) {
  // One timer call is one tick, and the last pending expiry stops the timer.
  if (StatusBarControl* panes = Panes()) UpdateTimer(panes->Tick(1));
}

void StatusBarWin::OnControl(int id, const ControlInfo& info) {
  const StatusBarControl* panes = Panes();
  if (!panes || id != status_bar_item::kPanes) return BarDlgWin::OnControl(id, info);
  if (panes->HasEvent(EvClick)) ShowHistory();
}

void StatusBarWin::UpdateTimer(bool pending) {
  const bool running = timer_ != platform::kNoTimer;
  // Acts only on a change: a second message while the timer runs neither starts another one nor
  // restarts it.
  if (pending && !running) {
    timer_ = SetTimer(kTickMilliseconds);
  } else if (!pending && running) {
    platform::KillTimer(std::exchange(timer_, platform::kNoTimer));
  }
}

void StatusBarWin::Remember(std::string_view text) {
  // A message repeated in a row keeps its first entry and that entry's time. The newest line is at
  // the front, so the 101st pushes out the oldest.
  if (!history_.empty() && history_.front().text == text) return;
  history_.push_front({TimeOfDay(TimePrefixFormat()), text});
  if (history_.size() > kHistoryLines) history_.pop_back();
}

const std::string& StatusBarWin::TimePrefixFormat() {
  // The system's format is read on first use and kept, so a later change of the settings does not
  // show in this window.
  if (!timePrefixFormat_) {
    const platform::TimeFormats formats = platform::ReadTimeFormats();
    // The cut comes before Literal doubles any percent sign, as cutting afterwards could split a
    // pair. A separator of ":" gives "%H:%M:%S> " on a 24-hour clock, which prints as "14:05:09>
    // ".
    const std::string separator = Literal(CutText(formats.separator, kMaxSeparatorLength));
    const std::string rest = separator + "%M" + separator + "%S";
    timePrefixFormat_ = formats.clock24 ? "%H" + rest + "> " : "%I" + rest + " %p> ";
  }
  return *timePrefixFormat_;
}

}  // namespace varnolt

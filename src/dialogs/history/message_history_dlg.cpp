/*
 * Fills a list box once, when the dialog opens, from lines that it holds itself; messages that
 * arrive later do not appear in it.
 */
#include "dialogs/history/message_history_dlg.h"

#include <utility>

#include "resources/dialogs/bars.h"

namespace varnolt {

MessageHistoryDlg::MessageHistoryDlg(String caption, StringList history)
    : ResDlgWin(DialogId::MessageHistory),
      caption_(std::move(caption)),
      history_(std::move(history)) {}

void MessageHistoryDlg::Init() {
  SetTitle(caption_);
  Control list = Item(message_history_item::kList);
  for (const String& line : history_) list.ListAppend(line);
}

}  // namespace varnolt

#pragma once

#include <string>

#include "platform/gui/event.h"

namespace platform {

// There is always one printer. It writes PDF: letter pages, printable but for a quarter inch.
inline constexpr int kPrinterDotsPerInch = 300;
inline constexpr Size kPrintablePage{2400, 3150};

// One PDF file. Draw on CanvasOf(GetWindow()), whose client rectangle is the printable page. It
// measures from the start, but what is drawn before the first StartPage is dropped.
class PrintJob {
 public:
  PrintJob(const std::string& path, const std::string& title);
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;
  ~PrintJob();

  // Null when the file could not be made.
  Window GetWindow() const { return window_; }
  // Begins a page, the first one too. The tools stay and the clip goes.
  bool StartPage();
  // Ends the job and closes its window. Returns whether the whole file was written.
  bool Finish();

 private:
  Window window_;
};

}  // namespace platform

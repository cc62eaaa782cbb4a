/*
 * Prints to a PDF file through a peer that is a drawing surface as well. PrintJob holds only the
 * peer's handle and looks it up on each call, so a job whose file did not open, or that has
 * finished, just returns false.
 */
#include "platform/gui/printer.h"

#include <QFile>
#include <QPdfWriter>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/peer.h"
#include "platform/gui/qt/surface.h"

namespace platform {
namespace {

constexpr qreal kUnprintableInches = 0.25;

class PrinterPeer : public Peer, private Surface {
 public:
  PrinterPeer(const std::string& path, const std::string& title)
      : Peer(WindowType::Printer, {}), file_(QFile::decodeName(path.c_str())), writer_(&file_) {
    writer_.setTitle(ToQt(title));
    writer_.setResolution(kPrinterDotsPerInch);
    writer_.setPageSize(QPageSize(QPageSize::Letter));
    writer_.setPageMargins(QMarginsF() + kUnprintableInches, QPageLayout::Inch);
    file_.open(QIODevice::WriteOnly);
  }

  bool HasFile() const { return file_.isOpen(); }

  bool StartPage() {
    SetClip(std::nullopt);
    NotePainterChanged();
    // Beginning to paint opens the first page; only later pages need newPage.
    return painter_.isActive() ? writer_.newPage() : painter_.begin(&writer_);
  }

  bool Finish() {
    // A PDF file has at least one page.
    const bool ended = (painter_.isActive() || StartPage()) && painter_.end();
    // The file's error is read before close, which can clear it.
    const bool written = ended && (!file_.isOpen() || file_.flush());
    const bool sound = written && file_.error() == QFile::NoError;
    file_.close();
    return sound;
  }

  Canvas* GetCanvas() override { return &canvas_; }
  Rect ClientRect() const override { return Bounds(); }

 private:
  Rect Bounds() const override { return Rect::At({}, kPrintablePage); }
  int DotsPerInch() const override { return kPrinterDotsPerInch; }
  QPainter* OwnPainter() override { return &painter_; }

  QFile file_;
  QPdfWriter writer_;
  QPainter painter_;
  Canvas canvas_{*this};
};

}  // namespace

PrintJob::PrintJob(const std::string& path, const std::string& title) {
  auto& printer = Peer::Open<PrinterPeer>(path, title);
  if (printer.HasFile()) {
    window_ = printer.Handle();
  } else {
    // window_ is left unset here, so later calls find no printer.
    printer.Close();
  }
}

// A job dropped without Finish still completes its file; after an explicit Finish this finds no
// peer.
PrintJob::~PrintJob() { Finish(); }

bool PrintJob::StartPage() {
  auto* printer = FindPeerOf<PrinterPeer>(window_);
  return printer && printer->StartPage();
}

bool PrintJob::Finish() {
  auto* printer = FindPeerOf<PrinterPeer>(window_);
  const bool written = printer && printer->Finish();
  CloseWindow(window_);
  return written;
}

}  // namespace platform

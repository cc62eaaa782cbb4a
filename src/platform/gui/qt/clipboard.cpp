#include "platform/gui/clipboard.h"

#include <memory>
#include <utility>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/gui/qt/connection.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/task_peer.h"

namespace platform {
namespace {

bool clipboardIsOpen = false;

QClipboard& Desktop() {
  Connection();
  return *QGuiApplication::clipboard();
}

QString MimeType(std::string_view format) { return "application/x-" + ToQt(format).toLower(); }

}  // namespace

Clipboard::Clipboard() : open_(!std::exchange(clipboardIsOpen, true)) {}

Clipboard::~Clipboard() {
  if (open_) clipboardIsOpen = false;
}

bool Clipboard::Has(std::string_view format) {
  const QMimeData* data = Desktop().mimeData();
  return data && data->hasFormat(MimeType(format));
}

bool Clipboard::Put(std::string_view format, std::span<const std::uint8_t> bytes) const {
  if (!open_) return false;
  auto data = std::make_unique<QMimeData>();
  data->setData(MimeType(format), QByteArrayView(bytes.data(), std::ssize(bytes)).toByteArray());
  Desktop().setMimeData(data.release());
  return Has(format);
}

std::optional<std::vector<std::uint8_t>> Clipboard::Get(std::string_view format) const {
  const QMimeData* data = open_ ? Desktop().mimeData() : nullptr;
  if (!data || !data->hasFormat(MimeType(format))) return std::nullopt;
  const QByteArray bytes = data->data(MimeType(format));
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

void WatchClipboard(std::function<void()> changed) {
  if (const TaskPeer* task = TaskPeer::Current()) {
    QObject::connect(&Desktop(), &QClipboard::dataChanged, task->Widget(),
                     [window = task->Handle(), changed = std::move(changed)] {
                       if (IsOpen(window)) changed();
                     });
  }
}

}  // namespace platform

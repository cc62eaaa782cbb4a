#include "platform/gui/clipboard.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <QWidget>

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

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
  return {reply, &std::free};
}

// The formats that another program offers on the X clipboard. Until such an owner answers, Qt asks
// it again at every look and waits for it without taking our events, so an owner that hangs would
// hold up every key. Here each new owner is asked once, on a connection of our own, and nothing
// waits for the answer: until it comes, and for good if it does not come in time, the owner offers
// nothing.
class Offers {
 public:
  Offers() {
    QObject::connect(&Desktop(), &QClipboard::dataChanged, &context_, [this] {
      offered_.clear();
      asked_ = XCB_NONE;
      // A foreign owner is asked at once, so that its answer comes soon.
      if (connection_) QtOwns();
      Tell();
    });
    if (QGuiApplication::platformName() != "xcb") return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    const xcb_setup_t* qt = xcb_get_setup(x11->connection());
    qtIdBase_ = qt->resource_id_base;
    qtIdMask_ = qt->resource_id_mask;
    connection_ = xcb_connect(nullptr, &screen_);
    if (xcb_connection_has_error(connection_)) {
      xcb_disconnect(std::exchange(connection_, nullptr));
      return;
    }
    clipboard_ = Intern("CLIPBOARD");
    targets_ = Intern("TARGETS");
    property_ = Intern("VARNOLT_TARGETS");
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_),
                                                  QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, &context_, [this] { Read(); });
    timeout_.setSingleShot(true);
    QObject::connect(&timeout_, &QTimer::timeout, &context_, [this] { EndQuestion(); });
  }
  Offers(const Offers&) = delete;
  Offers& operator=(const Offers&) = delete;
  ~Offers() { Disconnect(); }

  bool Has(const QString& type) {
    if (!connection_ || QtOwns()) {
      const QMimeData* data = Desktop().mimeData();
      return data && data->hasFormat(type);
    }
    return offered_.contains(type);
  }

  void Watch(std::function<void()> changed) { watchers_.push_back(std::move(changed)); }

 private:
  static constexpr int kPatienceMilliseconds = 5000;
  static constexpr std::uint32_t kMostTargets = 1024;

  xcb_atom_t Intern(const char* name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : XCB_NONE;
  }

  // By the X server, not by Qt: when another program takes the clipboard at the very time of Qt's
  // own take, Qt goes on believing that it owns it, and tells of no change. A new foreign owner is
  // asked what it offers.
  bool QtOwns() {
    const xcb_window_t owner = Owner();
    if (owner != XCB_NONE && (owner & ~qtIdMask_) == qtIdBase_) return true;
    if (owner != asked_) Ask(owner);
    return false;
  }

  xcb_window_t Owner() {
    const auto reply = Owned(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, clipboard_), nullptr));
    // The answer to the question may have come in with the reply, unseen by the notifier.
    if (requestor_ != XCB_NONE) {
      QTimer::singleShot(0, &context_, [this] {
        if (connection_) Read();
      });
    }
    return reply ? reply->owner : XCB_NONE;
  }

  // Without an owner, nothing is offered and there is no one to ask.
  void Ask(xcb_window_t owner) {
    asked_ = owner;
    offered_.clear();
    EndQuestion();
    if (owner == XCB_NONE) return;
    const xcb_screen_iterator_t screen = ScreenIterator();
    if (!screen.data) return;
    requestor_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, requestor_, screen.data->root, 0, 0, 1, 1,
                      0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_convert_selection(connection_, requestor_, clipboard_, targets_, property_,
                          XCB_CURRENT_TIME);
    xcb_flush(connection_);
    timeout_.start(kPatienceMilliseconds);
  }

  xcb_screen_iterator_t ScreenIterator() const {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screen_ && screens.rem > 0; ++i) xcb_screen_next(&screens);
    return screens;
  }

  // A late answer goes to a window that is gone.
  void EndQuestion() {
    timeout_.stop();
    if (requestor_ == XCB_NONE) return;
    xcb_destroy_window(connection_, requestor_);
    xcb_flush(connection_);
    requestor_ = XCB_NONE;
  }

  void Read() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
      if ((event->response_type & 0x7F) == XCB_SELECTION_NOTIFY && requestor_ != XCB_NONE &&
          notify->requestor == requestor_) {
        if (notify->property != XCB_NONE) offered_ = TakeTargets();
        EndQuestion();
        Tell();
      }
      std::free(event);
    }
    // Then Qt alone answers. The notifier is in the middle of its signal.
    if (xcb_connection_has_error(connection_)) {
      notifier_->setEnabled(false);
      EndQuestion();
      xcb_disconnect(std::exchange(connection_, nullptr));
    }
  }

  // The answer's property holds atoms; their names are the formats.
  QStringList TakeTargets() {
    const auto reply =
        Owned(xcb_get_property_reply(connection_,
                                     xcb_get_property(connection_, 1, requestor_, property_,
                                                      XCB_GET_PROPERTY_TYPE_ANY, 0, kMostTargets),
                                     nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    std::vector<xcb_get_atom_name_cookie_t> cookies;
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i) {
      cookies.push_back(xcb_get_atom_name(connection_, atoms[i]));
    }
    QStringList names;
    for (const xcb_get_atom_name_cookie_t cookie : cookies) {
      const auto name = Owned(xcb_get_atom_name_reply(connection_, cookie, nullptr));
      if (name) {
        names.push_back(QString::fromLatin1(xcb_get_atom_name_name(name.get()),
                                            xcb_get_atom_name_name_length(name.get())));
      }
    }
    return names;
  }

  void Tell() const {
    for (const auto& changed : watchers_) changed();
  }

  void Disconnect() {
    notifier_.reset();
    if (connection_) xcb_disconnect(std::exchange(connection_, nullptr));
  }

  QObject context_;
  xcb_connection_t* connection_ = nullptr;
  int screen_ = 0;
  // The ids of Qt's windows share these bits.
  std::uint32_t qtIdBase_ = 0;
  std::uint32_t qtIdMask_ = 0;
  xcb_atom_t clipboard_ = XCB_NONE;
  xcb_atom_t targets_ = XCB_NONE;
  xcb_atom_t property_ = XCB_NONE;
  std::unique_ptr<QSocketNotifier> notifier_;
  QTimer timeout_;
  xcb_window_t requestor_ = XCB_NONE;
  // The owner that was asked last, if any.
  xcb_window_t asked_ = XCB_NONE;
  QStringList offered_;
  std::vector<std::function<void()>> watchers_;
};

Offers& TheOffers() { return PerConnection<Offers>(); }

}  // namespace

Clipboard::Clipboard() : open_(!std::exchange(clipboardIsOpen, true)) {}

Clipboard::~Clipboard() {
  if (open_) clipboardIsOpen = false;
}

bool Clipboard::Has(std::string_view format) { return TheOffers().Has(MimeType(format)); }

bool Clipboard::Put(std::string_view format, std::span<const std::uint8_t> bytes) const {
  if (!open_) return false;
  auto data = std::make_unique<QMimeData>();
  data->setData(MimeType(format), QByteArrayView(bytes.data(), std::ssize(bytes)).toByteArray());
  Desktop().setMimeData(data.release());
  return Has(format);
}

// Qt gives an empty block when the owner refused, fell silent or went away while sending.
std::optional<std::vector<std::uint8_t>> Clipboard::Get(std::string_view format) const {
  if (!open_ || !Has(format)) return std::nullopt;
  const QMimeData* data = Desktop().mimeData();
  const QByteArray bytes = data ? data->data(MimeType(format)) : QByteArray();
  if (bytes.isEmpty()) return std::nullopt;
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

void WatchClipboard(std::function<void()> changed) {
  if (const TaskPeer* task = TaskPeer::Current()) {
    TheOffers().Watch([widget = QPointer<QWidget>(task->Widget()), window = task->Handle(),
                       changed = std::move(changed)] {
      if (widget && IsOpen(window)) changed();
    });
  }
}

}  // namespace platform

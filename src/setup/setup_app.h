#pragma once

#include <deque>

#include "platform/gui/application.h"
#include "setup/setup_wnd.h"

namespace vtdsetup {

// The setup program.
class SetupApp {
 public:
  SetupApp(int argc, char** argv) : application_(argc, argv) {}

  // Opens the frame, and returns when setup is over.
  void InitInstance() { mainWindow_.Run(); }

  // Has the event delivered once those pending now have been handled. Such events go out in order,
  // one in each idle moment.
  void PostLater(platform::Window window, const platform::Event& event);

 private:
  struct DeferredPost {
    platform::Window window;
    platform::Event event;
  };

  void AwaitIdle();
  // Returns whether more posts are waiting.
  bool OnIdle();

  platform::Application application_;
  SetupWnd mainWindow_;
  std::deque<DeferredPost> deferred_;
};

}  // namespace vtdsetup

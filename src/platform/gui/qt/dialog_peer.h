#pragma once

#include "platform/gui/dialog.h"
#include "platform/gui/qt/peer.h"

namespace platform {

// A modal or modeless dialog, or a bar.
class DialogPeer : public Peer {
 public:
  DialogPeer(int templateId, Modality modality);

  // Builds the controls, sends Create and, for a modal dialog, waits for its end.
  void Launch(const DialogTemplate& dialog, EventHandler handler, std::any data);

  int TemplateId() const { return templateId_; }
  bool IsBar() const { return bar_; }
  void SetBar(bool bar);

  void Show(bool show) override;
  void Move(const Rect& client) override;

 protected:
  void OnClosed() override;

 private:
  void Place();
  void StandClearOfSplash();
  void FocusFirstControl();

  int templateId_;
  Window firstFocus_;
  bool placed_ = false;
  bool bar_ = false;
};

// The innermost one, or null.
Window TopModalDialog();

// Frames the push button that Enter presses, and no other. Call it whenever that may change.
void MarkEnterButton(Window dialog);

}  // namespace platform

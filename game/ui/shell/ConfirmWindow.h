#pragma once
// The menu's shared yes/no pop-up over a dim layer. A caller shows it, then sets it up with a
// client and a context; the context picks the texts, the client hears the answer and, once the
// hide animation has ended, the hide callback.
#include "engine/core/Ref.h"
#include "game/ui/base/PromptWindow.h"

namespace pw::ui {
class Text;
}

class IConfirmWindowClient {
 public:
  virtual ~IConfirmWindowClient() = default;
  virtual void DialogCancel() = 0;
  virtual void DialogConfirm() = 0;
  virtual void DialogHideCallback() = 0;
};

enum class ConfirmWindowContext { Unknown = 0, Season = 1, Tournament = 2, QuitGame = 3, CopaTeam = 4, VuDTeam = 5, Customization = 6 };

class ConfirmWindow : public PromptWindow {
 public:
  struct Texts {
    const char* title;  // null: unchanged
    const char* desc;
    const char* yes;
    const char* no;
  };
  static Texts TextsFor(ConfirmWindowContext context);
  // Builds the pop-up on a canvas of its own (hidden).
  static ConfirmWindow* Instantiate(int sortingOrder);

  // A client that is a game object's component is dropped when it is destroyed.
  void Setup(IConfirmWindowClient* client, ConfirmWindowContext context);
  void Confirm();
  void Cancel(bool button);
  void HideFinished() override;
  ConfirmWindowContext Context() const { return _context; }

  pw::Ref<pw::ui::Text> title, descText, yesButtonText, noButtonText;

 private:
  pw::InterfaceRef<IConfirmWindowClient> _client;
  ConfirmWindowContext _context = ConfirmWindowContext::Unknown;
};

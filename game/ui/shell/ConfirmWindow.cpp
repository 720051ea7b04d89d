/*
 * Asks a yes/no question on behalf of a client screen. Setup stores the client, fills the texts
 * for the context and starts the show animation; Confirm or Cancel passes on the answer and starts
 * the hide. HideFinished then releases the client and tells it that the window is done.
 */
#include "game/ui/shell/ConfirmWindow.h"

#include "engine/core/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/ui/shell/MenuDialogs.h"

ConfirmWindow::Texts ConfirmWindow::TextsFor(ConfirmWindowContext context) {
  switch (context) {
    case ConfirmWindowContext::Season: return {"season_quit", "season_quit_confirm", "label_yes", "label_no"};
    case ConfirmWindowContext::Tournament: return {"tournament_quit", "tournament_quit_confirm", "label_yes", "label_no"};
    case ConfirmWindowContext::QuitGame: return {"quit_title", "quit_confirm", "label_yes", "label_no"};
    case ConfirmWindowContext::CopaTeam:
    case ConfirmWindowContext::VuDTeam: return {"gamemode_copa_restart", "copa_restart_desc", "label_continue", "label_back"};
    case ConfirmWindowContext::Customization: return {"label_default", "customization_default_desc", "label_yes", "label_no"};
    // Null keys make Setup leave the title and description as they are; the button labels are
    // still set.
    default: return {nullptr, nullptr, "label_yes", "label_no"};
  }
}

void ConfirmWindow::Setup(IConfirmWindowClient* client, ConfirmWindowContext context) {
  // The cast finds the engine object behind the interface, and is null for a client that is not
  // one. Later uses go through Get() and skip a null client.
  _client = pw::InterfaceRef<IConfirmWindowClient>(client, dynamic_cast<pw::Object*>(client));
  _context = context;
  const Texts t = TextsFor(context);
  auto set = [](const pw::Ref<pw::ui::Text>& text, const char* key) {
    if (key && text) text->SetText(Vud::Get(key));
  };
  set(title, t.title);
  set(descText, t.desc);
  set(yesButtonText, t.yes);
  set(noButtonText, t.no);
  SetTrigger("show");
  isUp = true;
  MenuDialogs::Click();
}

void ConfirmWindow::Confirm() {
  // isUp falls as soon as hiding starts, so a second tap during the hide cannot confirm twice.
  if (!isUp) return;
  if (IConfirmWindowClient* c = _client.Get()) c->DialogConfirm();
  // Passing false hides the window without also sending DialogCancel after a yes.
  Cancel(false);
}

void ConfirmWindow::Cancel(bool button) {
  if (button)
    if (IConfirmWindowClient* c = _client.Get()) c->DialogCancel();
  SetTrigger("hide");
  isUp = false;
  MenuDialogs::Click();
}

void ConfirmWindow::HideFinished() {
  IConfirmWindowClient* c = _client.Get();
  // Released before the callback, so a client that calls Setup again from it does not have its new
  // reference wiped.
  _client = nullptr;
  if (c) c->DialogHideCallback();
}

ConfirmWindow* ConfirmWindow::Instantiate(int sortingOrder) {
  using namespace pw::ui;
  Canvas* canvas = CreateCanvas("ConfirmWindow", sortingOrder);
  pw::GameObject* root = canvas->gameObject();
  auto* w = root->AddComponent<ConfirmWindow>();
  w->mainCanvas = pw::Ref<Canvas>(canvas);
  w->raycaster = pw::Ref<pw::Component>(root->GetComponent<GraphicRaycaster>());
  pw::GameObject* panel = MenuDialogs::DimmedPanel(w->body(), {720, 380});
  w->title = MenuDialogs::Label(panel, "Title", 40, {0, 120}, {660, 60}, true);
  w->title->SetWrap(false);
  w->title->SetBestFit(true, 22, 40);  // the questions run longer in the Romance languages
  w->descText = MenuDialogs::Label(panel, "Description", 28, {0, 20}, {640, 120}, false);
  // The button handlers hold a checked reference instead of the raw pointer, so they do nothing
  // once the window is gone.
  pw::Ref<ConfirmWindow> self(w);
  w->yesButtonText = MenuDialogs::DialogButton(panel, "Yes", {-160, -120}, pw::Color::FromBytes(0, 150, 120), [self] {
    if (self) self->Confirm();
  });
  w->noButtonText = MenuDialogs::DialogButton(panel, "No", {160, -120}, pw::Color::FromBytes(170, 50, 60), [self] {
    if (self && self->IsUp()) self->Cancel(true);
  });
  // Starts inactive; a caller shows the window before Setup, as the squad page's StartNew does.
  root->SetActive(false);
  return w;
}

/*
 * Builds the help pop-up and carries it through each showing. Instantiate makes both text groups,
 * switched off, and collects their texts and dots, which the first PreSetup tints. Setup turns on
 * the group for the context and starts the show animation; Cancel only starts the hide animation.
 * HideFinished then turns the groups off and tells the client.
 */
#include "game/ui/shell/HelpWindow.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/services/Vud.h"
#include "game/ui/shell/MenuArt.h"
#include "game/ui/shell/MenuDialogs.h"

void HelpWindow::PreSetup() {
  if (PresetupDone()) return;
  PromptWindow::PreSetup();
  ChangeHelpColors();
}

void HelpWindow::ChangeHelpColors() {
  for (auto& t : confirmTexts)
    if (t) t->SetColor(pw::Color(HelpColor.r, HelpColor.g, HelpColor.b, t->color().a));
  for (auto& i : confirmImages)
    if (i) i->SetColor(pw::Color(HelpColor.r, HelpColor.g, HelpColor.b, i->color().a));
}

void HelpWindow::Setup(IHelpWindowClient* client, HelpWindowContext context) {
  PreSetup();
  // The cast finds the engine object behind the interface; it gives null for a client that is not
  // one.
  _client = pw::InterfaceRef<IHelpWindowClient>(client, dynamic_cast<pw::Object*>(client));
  const bool profile = context == HelpWindowContext::UserProfileSeason || context == HelpWindowContext::UserProfileTournament;
  // Setup only switches groups on and relies on HideFinished to have cleared the last one. An
  // Unknown context shows the panel without a group.
  if (profile && userProfileGroup) userProfileGroup->SetEnabled(true);
  if (context == HelpWindowContext::Season && seasonGroup) seasonGroup->SetEnabled(true);
  SetTrigger("show");
  isUp = true;
  MenuDialogs::Click();
}

void HelpWindow::Cancel() {
  SetTrigger("hide");
  isUp = false;
  MenuDialogs::Click();
}

void HelpWindow::HideFinished() {
  if (seasonGroup) seasonGroup->SetEnabled(false);
  if (userProfileGroup) userProfileGroup->SetEnabled(false);
  IHelpWindowClient* c = _client.Get();
  // Cleared before the call, so that a callback which calls Setup again keeps its new client.
  _client = nullptr;
  if (c) c->DialogHelpPopupHideCallback();
}

HelpWindow* HelpWindow::Instantiate(int sortingOrder) {
  using namespace pw::ui;
  Canvas* canvas = CreateCanvas("HelpPopup", sortingOrder);
  pw::GameObject* root = canvas->gameObject();
  auto* w = root->AddComponent<HelpWindow>();
  w->mainCanvas = pw::Ref<Canvas>(canvas);
  w->raycaster = pw::Ref<pw::Component>(root->GetComponent<GraphicRaycaster>());
  pw::GameObject* panel = MenuDialogs::DimmedPanel(w->body(), {860, 520});
  // Each group: a title and three lines of help, each line led by a tinted dot.
  auto group = [&](const char* name, const char* titleKey, std::initializer_list<const char*> lines) {
    RectTransform* rt = CreateUiObject(name, panel);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    // A canvas per group lets Setup and HideFinished show or hide it with one flag, its objects
    // staying active.
    auto* c = rt->gameObject()->AddComponent<Canvas>();
    pw::Ref<Text> title = MenuDialogs::Label(rt->gameObject(), "Title", 38, {0, 200}, {780, 60}, true);
    MenuDialogs::Localize(title.Get(), titleKey);
    w->confirmTexts.push_back(title);
    // Three keys land at y = 100, 0 and -100; a fourth would fall at -200, the height of the close
    // button.
    float y = 100;
    for (const char* key : lines) {
      Image* dot = CreateImage("Dot", rt->gameObject(), Sprites::Get("Circle"), pw::Color(1, 1, 1, 0.9f), {18, 18});
      Place(dot->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-370, y}, {18, 18});
      w->confirmImages.emplace_back(dot);
      pw::Ref<Text> line = MenuDialogs::Label(rt->gameObject(), key, 26, {20, y}, {740, 90}, false);
      line->SetAlignment(TextAnchor::MiddleLeft);
      MenuDialogs::Localize(line.Get(), key);
      y -= 100;
    }
    c->SetEnabled(false);
    return pw::Ref<Canvas>(c);
  };
  w->seasonGroup = group("SeasonGroup", "help_season_title", {"help_season_1", "help_season_2", "help_season_3"});
  w->userProfileGroup = group("UserProfileGroup", "help_profile_title", {"help_profile_1", "help_profile_2", "help_profile_3"});
  pw::Ref<HelpWindow> self(w);
  pw::Ref<Text> ok = MenuDialogs::DialogButton(panel, "Close", {0, -200}, pw::Color::FromBytes(0, 113, 188), [self] {
    // Cancel clears IsUp, so a second tap during the hide animation neither triggers it again nor
    // clicks.
    if (self && self->IsUp()) self->Cancel();
  });
  MenuDialogs::Localize(ok.Get(), "label_back");
  root->SetActive(false);
  return w;
}

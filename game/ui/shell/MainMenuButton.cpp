/*
 * Describes the tile's animator as JSON and keeps everything the tile shows in step with one
 * locked flag. SetState repaints background, texts, lock and button from that flag.
 * UnlockAnimation blocks the hub's buttons and fires a trigger; the clip's events then return by
 * name through ReceiveMessage, and the last of them opens the tile and lifts the block. A released
 * tap on a tile that cannot be clicked fires the shake, while MainMenuButtonPress passes presses
 * and releases on to the hub.
 */
#include "game/ui/shell/MainMenuButton.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/StringFormat.h"
#include "game/core/Utils.h"
#include "game/services/Vud.h"
#include "game/ui/shell/MainMenu.h"

namespace {
using nlohmann::json;
// Each key is a time and a value: {{0, 1}, {0.35f, 1.06f}} becomes [[0, 1], [0.35, 1.06]].
json Curve(std::initializer_list<std::pair<float, float>> keys) {
  json c = json::array();
  for (auto [t, v] : keys) c.push_back(json::array({t, v}));
  return c;
}
// An empty path is left out of the JSON, which aims the curve at the tile itself; "Lock" aims it
// at the child of that name.
json Prop(const char* path, const char* property, json curve) {
  json p = {{"property", property}, {"curves", json::array({std::move(curve)})}};
  if (path && *path) p["path"] = path;
  return p;
}
// The zero duration switches states at once, with no blend between the clips.
json Go(const char* name, const char* trigger) {
  return {{"name", name}, {"conditions", json::array({{{"parameter", trigger}, {"mode", "if"}}})}, {"duration", 0}};
}
// Carries no condition, so the state is left by its exit time and needs no trigger to return to
// Idle.
json Back(const char* name) { return {{"name", name}, {"conditions", json::array()}, {"duration", 0}, {"hasExitTime", true}, {"exitTime", 1.0}}; }
}  // namespace

json MainMenuButton::ControllerJson() {
  json idle = {{"length", 0.1}, {"loop", true}, {"properties", json::array()}};
  // The lock swells, the tile pulses; then sparks, then the tile opens.
  json unlock = {{"length", 1.3},
                 {"loop", false},
                 {"properties", json::array({Prop("", "scale", Curve({{0, 1}, {0.35f, 1.06f}, {0.7f, 0.97f}, {1.0f, 1.04f}, {1.3f, 1}})),
                                             Prop("Lock", "scale", Curve({{0, 1}, {0.3f, 1.35f}, {0.75f, 1.5f}, {0.95f, 0.2f}, {1.3f, 1}}))})},
                 {"events", json::array({{{"time", 0.3}, {"function", "EventLockSprite"}},
                                         {{"time", 0.8}, {"function", "EventParticles"}},
                                         {{"time", 1.0}, {"function", "EventStateUnlocked"}}})}};
  // The swings fade from 3 to -3, 2 and -1, and the curve starts and ends at 0, so the tile comes
  // to rest straight.
  json locked = {{"length", 0.36},
                 {"loop", false},
                 {"properties", json::array({Prop("", "rotation", Curve({{0, 0}, {0.06f, 3}, {0.14f, -3}, {0.22f, 2}, {0.3f, -1}, {0.36f, 0}}))})}};
  // Locked -> Unlock lets an unlock cut a running shake short. There is no Unlock -> Locked, so a
  // tap cannot break off the unlock clip before its events have run.
  return {{"parameters", json::array({{{"name", "unlock"}, {"type", "trigger"}}, {{"name", "locked"}, {"type", "trigger"}}})},
          {"clips", {{"TileIdle", idle}, {"TileUnlock", unlock}, {"TileLocked", locked}}},
          {"layers", json::array({{{"name", "Base"},
                                   {"defaultState", "Idle"},
                                   {"states", json::array({{{"name", "Idle"}, {"motion", "TileIdle"}},
                                                           {{"name", "Unlock"}, {"motion", "TileUnlock"}},
                                                           {{"name", "Locked"}, {"motion", "TileLocked"}}})},
                                   {"transitions", json::array({Go("Idle -> Unlock", "unlock"), Go("Idle -> Locked", "locked"),
                                                                Go("Locked -> Unlock", "unlock"), Back("Unlock -> Idle"),
                                                                Back("Locked -> Idle")})}}})}};
}

// The tile's own link wins over the shared instance. The result can be null, so callers test it.
MainMenu* MainMenuButton::Hub() const { return mainMenu ? mainMenu.Get() : MainMenu::Instance(); }

// A tile without a lock image, or in the Pratcise context, is left untouched, including _locked.
// For the others a repeated call with the same flag just repaints.
void MainMenuButton::SetState(bool locked) {
  if (!lockedImg || context == MenuContext::Pratcise) return;
  _locked = locked;
  if (pw::ui::Image* b = bg.Get()) {
    if (locked) {
      b->SetSprite(pw::ui::Sprites::Get("RoundedRect"));
      b->SetColor(LockedColor);
    } else if (bgSprite) {
      // A tile with its own picture is tinted white to keep the picture's colours. Without one,
      // the plain rounded shape gets OpenColor, which differs from LockedColor only in alpha, 255
      // against 180.
      b->SetSprite(bgSprite);
      b->SetColor(pw::Color::White());
    } else {
      b->SetSprite(pw::ui::Sprites::Get("RoundedRect"));
      b->SetColor(OpenColor);
    }
  }
  if (pw::ui::Text* t = title.Get()) t->SetColor(pw::Color(1, 1, 1, locked ? 0.5f : 1.0f));
  if (pw::ui::Text* t = lockedText.Get(); t && locked) {
    // Built only when locking, because the label is hidden on an open tile. For the trophy room
    // the 2 goes into "menu_unlock_num", the result is wrapped in white, and that goes into
    // "menu_unlock".
    const std::string condition =
        trophyRoom ? StringFormat(UnlockColorFormat, StringFormat(Vud::Get("menu_unlock_num"), 2))
                   : StringFormat(Vud::Get("complete_mode_unlock"), Utils::WhiteBold(Vud::Get("complete_mode_unlock_basics")));
    t->SetText(trophyRoom ? StringFormat(Vud::Get("menu_unlock"), condition) : condition);
  }
  // OnPointerUp reads this same flag to decide whether a tap should shake the tile.
  if (pw::ui::Button* b = button.Get()) b->SetInteractable(!locked);
  lockedImg->gameObject()->SetActive(locked);
  if (pw::ui::Text* t = lockedText.Get()) t->gameObject()->SetActive(locked);
  if (pw::ui::Image* o = odlesk.Get()) o->gameObject()->SetActive(!locked);
}

// The block set here is lifted only by EventStateUnlocked. Without an animator no clip event would
// arrive, so it is called directly; otherwise the menu would stay blocked.
void MainMenuButton::UnlockAnimation() {
  if (MainMenu* m = Hub()) m->BlockButtons(true);
  pw::Trace::Write("menu_tile_unlock", {{"tile", gameObject()->name()}});
  if (pw::Animator* a = animator.Get()) a->SetTrigger("unlock");
  else EventStateUnlocked();
}

void MainMenuButton::EventLockSprite() {
  if (unlockSprite && lockedImg) lockedImg->SetSprite(unlockSprite);
}

void MainMenuButton::EventParticles() {
  if (pw::ParticleSystem* p = particles.Get()) p->Play();
}

void MainMenuButton::EventStateUnlocked() {
  SetState(false);
  if (MainMenu* m = Hub()) m->BlockButtons(false);
}

// A press needs no answer here; the shake waits for the release.
void MainMenuButton::OnPointerDown(pw::ui::PointerEventData&) {}

void MainMenuButton::OnPointerUp(pw::ui::PointerEventData&) {
  MenuWindow* w = parent.Get();
  // A missing button counts as not interactable, so such a tile shakes too. Taps are ignored once
  // the parent window is closed.
  const bool interactable = button && button->interactable();
  if ((w && w->Closed()) || interactable) return;
  pw::Trace::Write("menu_tile_locked", {{"tile", gameObject()->name()}});
  if (pw::Animator* a = animator.Get()) a->SetTrigger("locked");
}

// The names must match the "function" entries of the unlock clip in ControllerJson. If
// "EventStateUnlocked" stopped matching, the tile would stay locked and the hub's buttons blocked.
// Returning false reports a message that was not handled.
bool MainMenuButton::ReceiveMessage(std::string_view name, const pw::MessageArg&) {
  if (name == "EventLockSprite") EventLockSprite();
  else if (name == "EventParticles") EventParticles();
  else if (name == "EventStateUnlocked") EventStateUnlocked();
  else return false;
  return true;
}

// Picks the hub as MainMenuButton::Hub does, since that method is private; with no tile or no hub
// the press is dropped.
void MainMenuButtonPress::OnPointerDown(pw::ui::PointerEventData&) {
  if (MainMenuButton* b = tile.Get())
    if (MainMenu* m = b->mainMenu ? b->mainMenu.Get() : MainMenu::Instance()) m->MainMenuButtonDown(b);
}

void MainMenuButtonPress::OnPointerUp(pw::ui::PointerEventData&) {
  if (MainMenuButton* b = tile.Get())
    if (MainMenu* m = b->mainMenu ? b->mainMenu.Get() : MainMenu::Instance()) m->MainMenuButtonUp(b);
}

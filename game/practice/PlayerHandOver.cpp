/*
 * Moves the user's control between footballers and keeps the markers in step with it. OwnerChanged
 * follows the ball: an owner on the user's side goes through Switch, while one on the other side
 * only gets the opponents' marker. Switch takes the flags and markers off the previous footballer,
 * gives them to the new one, routes the controls and remembers him in controlled, which the next
 * call compares against.
 */
#include "game/practice/PlayerHandOver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "game/match/BallOwner.h"
#include "game/match/TeamBase.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerNameDisplay.h"
#include "game/players/PlayerSelector.h"
#include "game/players/Sipka.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/TackleIndicators.h"

namespace {
// A null team reads as "home".
const char* SideName(const TeamBase* t) { return t && t->Side() == TeamSide::Away ? "away" : "home"; }
// The markers of a footballer: his controller's, or the template's until a controller is installed.
TackleIndicators* RingsOf(SoccerPlayer* p) {
  if (AbstractController* c = p->Controller()) return c->Indicators();
  return p->GetComponentInChildren<TackleIndicators>(true);
}
void ArrowsOf(SoccerPlayer* p, bool on) {
  if (AbstractController* c = p->Controller())
    c->EnableArrow(on);
  else if (auto* s = p->GetComponentInChildren<Sipka>(true))
    s->gameObject()->SetActive(on);
}
}  // namespace

// Null for a null footballer; without a controller the anchor is looked up by name among his
// children.
pw::Transform* PlayerHandOver::SelectorOf(SoccerPlayer* p) {
  if (!p) return nullptr;
  if (AbstractController* c = p->Controller()) return c->SelectorTransform();
  return p->transform().Find("selectorTransform");
}

void PlayerHandOver::Switch(SoccerPlayer* o, bool ignoreTimer, bool force) {
  if (!o) return;
  TeamBase* team = o->ParentTeam();
  if (!team || !team->IsPlayerControlled()) {
    if (PlayerSelector* s = selector.Get()) s->SetAnchor(nullptr);
    return;
  }
  SoccerPlayer* previous = controlled.Get();
  // Without force, handing over to the footballer already in control changes nothing.
  if (!force && previous == o) return;
  // Release comes before the new marks, so a forced switch to the same footballer still ends with
  // him controlled.
  if (previous) {
    previous->SetIsPlayerControlled(false);
    if (showArrows) ArrowsOf(previous, false);
    if (TackleIndicators* i = RingsOf(previous)) i->Hide();
  }
  o->SetIsPlayerControlled(true);
  // A goalkeeper gets the control and the rings, but no arrow, and the user's marker keeps its
  // earlier anchor.
  const bool keeper = o->Type() == FieldObjectType::Goalkeeper;
  if (TackleIndicators* i = RingsOf(o)) i->SetIsTackler(true);
  if (showArrows && !keeper) ArrowsOf(o, true);
  if (PlayerSelector* s = selector.Get(); s && !keeper) s->SetAnchor(SelectorOf(o));
  if (PlayerInputManager* controls = PlayerInputManager::instance())
    controls->SetCurrentController(o->Controller(), ignoreTimer);
  controlled = o;
  if (PlayerNameDisplayDC* l = label.Get()) l->UpdateActive();
  pw::Trace::Write("player_switched", {{"team", SideName(team)}, {"shirt", o->PlayerNumber()}});
}

pw::GameObject* PlayerHandOver::OwnerChanged(BallOwner* owner) {
  // A loose ball clears just the opponents' marker; the controlled footballer stays as he was.
  if (!owner) {
    if (PlayerSelector* s = opponentSelector.Get()) s->SetAnchor(nullptr);
    return nullptr;
  }
  pw::Trace::Write("ball_owner", {{"team", SideName(owner->ParentTeam())},
                                  {"shirt", owner->PlayerNumber()},
                                  {"inHands", owner->BallInHands()}});
  TeamBase* team = owner->ParentTeam();
  auto* p = dynamic_cast<SoccerPlayer*>(owner);
  if (team && team->IsPlayerControlled()) {
    if (PlayerSelector* s = opponentSelector.Get()) s->SetAnchor(nullptr);
    // An owner that is no SoccerPlayer casts to null, and Switch then returns at once.
    Switch(p, true, false);
  } else if (PlayerSelector* s = opponentSelector.Get()) {
    // Only field players are marked, so an opposing goalkeeper with the ball clears the marker.
    s->SetAnchor(owner->Type() == FieldObjectType::FieldPlayer && p ? SelectorOf(p) : nullptr);
  }
  if (PlayerNameDisplayDC* l = label.Get()) l->UpdateActive();
  return owner->gameObject();
}

void PlayerHandOver::ShowMarkers(bool show) {
  for (auto* s : {selector.Get(), opponentSelector.Get()})
    if (s) s->gameObject()->SetActive(show);  // off also keeps a later anchor from showing it
}

void PlayerHandOver::ClearMarkers() {
  for (auto* s : {selector.Get(), opponentSelector.Get()})
    if (s) s->SetAnchor(nullptr);
}

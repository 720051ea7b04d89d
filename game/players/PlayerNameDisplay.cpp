/*
 * Chooses which footballers the name labels belong to and places the texts beneath them on the
 * canvas. Ball, control and camera events lead to UpdateActive, which picks the tracked
 * footballers and switches the texts on or off; LateUpdate then only moves the visible ones
 * through Follow. The match labels look their text up by footballer id, so RegisterPlayer has to
 * run before a name can appear. The practice label shows whatever text it was last given and stays
 * off until then.
 */
#include "game/players/PlayerNameDisplay.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Utf8.h"
#include "game/content/TeamPlayerDefinition.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/CameraMode.h"
#include "game/match/MatchContracts.h"
#include "game/players/SoccerPlayer.h"
#include "game/progress/TeamCustomizationProgress.h"

// ---- shared ----

void NameLabelBase::OnEnable() {
  _camera = CameraFollowTarget::CameraChanged.Subscribe([this](const CameraMode& m, int i) { CameraChanged(m, i); });
  // The event reports only later changes, so the current preset is read here once before the first
  // UpdateActive.
  auto* rig = pw::GameObject::FindObjectOfType<CameraFollowTarget>();
  const CameraMode* mode = rig ? rig->CurrentMode() : nullptr;
  _cameraIsValid = !mode || mode->Type() == CameraFollowType::Moving;
  UpdateActive();
}

// The handler captures this, so the subscription must not outlive the enabled label.
void NameLabelBase::OnDisable() { _camera.Reset(); }

void NameLabelBase::CameraChanged(const CameraMode& mode, int) {
  _cameraIsValid = mode.Type() == CameraFollowType::Moving;
  UpdateActive();
}

void NameLabelBase::Follow(pw::ui::RectTransform* label, pw::ui::Text* text, const BallOwner* p, bool goalie) const {
  pw::Camera* c = pw::Camera::main();
  auto* canvas = GetComponentInParent<pw::ui::Canvas>();
  if (!label || !text || !text->enabled() || !p || !c || !canvas || !canvas->rectTransform()) return;
  const pw::Vector2 size = canvas->rectTransform()->size();
  pw::Vector3 v = c->WorldToViewportPoint(p->Position());
  const float offset = goalie ? gkPositionOffset : positionOffset;
  // On a 1920 by 1080 canvas, a footballer at viewport (0.5, 0.4) with an offset of 60 gives (960,
  // 372), which becomes (0, -168) counted from the canvas centre.
  label->SetAnchoredPosition(pw::Vector2(v.x * size.x, v.y * size.y - offset) - size * 0.5f);
}

// ---- the match's two labels ----

void PlayerNameDisplay::OnEnable() {
  if (!playerName && playerNameRect) playerName = playerNameRect->GetComponent<pw::ui::Text>();
  if (!enemyPlayerName && enemyPlayerNameRect) enemyPlayerName = enemyPlayerNameRect->GetComponent<pw::ui::Text>();
  for (pw::ui::Text* t : {playerName.Get(), enemyPlayerName.Get()})
    if (t) t->SetSupportRichText(false);
  if (Ball* b = Ball::Instance()) _owner = b->OwnerChanged.Subscribe([this](BallOwner*) { UpdateActive(); });
  _switched = IMatchController::PlayerSwitched().Subscribe([this](BallOwner*) { UpdateActive(); });
  // Comes last because the base calls UpdateActive, which needs the texts found above.
  NameLabelBase::OnEnable();
}

void PlayerNameDisplay::OnDisable() {
  _owner.Reset();
  _switched.Reset();
  NameLabelBase::OnDisable();
}

// Builds the text as initial and surname, with the number in front if showPlayerNumber is set:
// Adam Novak with 9 becomes "9  A. Novak". An edited record replaces number, names and key
// together. emplace leaves an existing entry alone, so the first text also wins when the key came
// from the edited record.
void PlayerNameDisplay::RegisterPlayer(const TeamPlayerDefinition* def) {
  if (!def || _namesCache.count(def->PlayerId())) return;
  int number = def->JerseyNumber(), key = def->PlayerId();
  std::string first = def->FirstName(), last = def->LastName();
  std::shared_ptr<TeamCustomizationPlayer> edited;
  if (TeamCustomizationProgress::Instance().GetPlayerById(def->PlayerId(), edited) && edited) {
    number = edited->JerseyNumber();
    first = edited->FirstName();
    last = edited->LastName();
    key = edited->Id();
  }
  std::string text;
  text.reserve(32);
  if (showPlayerNumber) text += std::to_string(number) + DoubleSpace;
  // Decoding first keeps an accented initial whole; cutting the raw UTF-8 after one byte would
  // split it.
  if (!first.empty()) text += pw::ui::Utf8::Encode(pw::ui::Utf8::Decode(first).substr(0, 1)) + NameInitialSpace;
  text += last;
  _namesCache.emplace(key, std::move(text));
}

// The pointer stays good while further names are added, as an unordered_map does not move its
// elements when it grows.
const std::string* PlayerNameDisplay::CachedText(int id) const {
  auto it = _namesCache.find(id);
  return it == _namesCache.end() ? nullptr : &it->second;
}

// Both references are cleared first, so an unsuitable camera hides both labels. With an opponent
// on the ball, two labels show: his and the controlled footballer's. A carrier without a team
// counts as an opponent.
void PlayerNameDisplay::UpdateActive() {
  _trackedPlayer = nullptr;
  _trackedEnemy = nullptr;
  if (_cameraIsValid) {
    Ball* b = Ball::Instance();
    if (BallOwner* o = b ? b->Owner() : nullptr) {
      TeamBase* t = o->ParentTeam();
      (t && t->IsPlayerControlled() ? _trackedPlayer : _trackedEnemy) = o;
    }
    if (!_trackedPlayer)
      if (IMatchController* g = IMatchController::Current()) _trackedPlayer = g->ControlledPlayer();
  }
  auto apply = [this](pw::ui::Text* text, const BallOwner* p, bool& goalie) {
    // Only a first-generation goalkeeper gets gkPositionOffset here; the practice label uses it
    // for goalkeepers of either generation.
    goalie = p && p->Type() == FieldObjectType::Goalkeeper && p->Generation() == PlayerGeneration::First;
    if (!text) return;
    if (p) {
      const std::string* cached = CachedText(p->ID());
      text->SetText(cached ? *cached : NoName);
    }
    text->SetEnabled(p != nullptr);
  };
  apply(playerName.Get(), _trackedPlayer.Get(), _trackedPlayerIsGoalie);
  apply(enemyPlayerName.Get(), _trackedEnemy.Get(), _trackedEnemyIsGoalie);
}

void PlayerNameDisplay::LateUpdate() {
  Follow(playerNameRect.Get(), playerName.Get(), _trackedPlayer.Get(), _trackedPlayerIsGoalie);
  Follow(enemyPlayerNameRect.Get(), enemyPlayerName.Get(), _trackedEnemy.Get(), _trackedEnemyIsGoalie);
}

// ---- the practice label ----

void PlayerNameDisplayDC::SetPlayerName(const std::string& pName) {
  if (!playerName && playerNameRect) playerName = playerNameRect->GetComponent<pw::ui::Text>();
  if (pw::ui::Text* t = playerName.Get()) {
    t->SetSupportRichText(false);
    t->SetText(pName);
  }
  isActive = true;
  UpdateActive();
}

// This changes who is followed but not the text, so the same name shows under whichever footballer
// is tracked.
void PlayerNameDisplayDC::UpdateActive() {
  if (!isActive) {
    if (playerName) playerName->SetEnabled(false);
    return;
  }
  _trackedPlayer = nullptr;
  if (_cameraIsValid) {
    Ball* b = Ball::Instance();
    BallOwner* o = b ? b->Owner() : nullptr;
    if (o && o->ParentTeam() && o->ParentTeam()->IsPlayerControlled())
      _trackedPlayer = o;
    else if (IPracticeController* p = IPracticeController::Current())
      _trackedPlayer = p->ControlledPlayer();
  }
  BallOwner* p = _trackedPlayer.Get();
  _trackedPlayerIsGoalie = p && p->Type() == FieldObjectType::Goalkeeper;
  if (playerName) playerName->SetEnabled(p != nullptr);
}

void PlayerNameDisplayDC::LateUpdate() {
  Follow(playerNameRect.Get(), playerName.Get(), _trackedPlayer.Get(), _trackedPlayerIsGoalie);
}

// The practice controller as the scene's service point: dressing spawned footballers, who the
// user controls, the set-piece aim, decorations, score texts, and the ball and camera handlers.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/content/Database.h"
#include "game/content/FaceDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Stadium.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/PenaltyArrow.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseData.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/PratciseScoreText.h"

// The game type picks the key under which the chosen team's id is stored. A type without a key, a
// missing or non-positive id, or an unknown team returns early and leaves _selectedTeam and both
// kit textures as they were.
void PratciseGame::SetupTeamAndKits() {
  const char* key = nullptr;
  switch (_gameType) {
    case ::GameType::Pratcise:
    case ::GameType::DailyChallenge: key = Core::SelectedCareerTeamIDKey; break;
    case ::GameType::Zeri: key = Core::SelectedCopaTeamIDKey; break;
    case ::GameType::VuD: key = Core::SelectedVuDTeamIDKey; break;
    default: break;
  }
  int id = 0;
  if (!key || !GameData::GetInt(key, id) || id <= 0 || !Database::Teams()) return;
  const TeamDefinition* team = Database::Teams()->GetTeamById(id);
  if (!team) return;
  _selectedTeam = team;
  // Deliberately crossed: SetPlayerTexture gives the user's side enemyPlayerTexture.
  playerTexture = team->AwayJersey().Texture();
  // Together with SetPlayerTexture this puts field players passed as isPlayerTeam in the home
  // jersey and the others in the away one. Swapping only one of the two places would exchange the
  // sides' kits.
  enemyPlayerTexture = team->HomeJersey().Texture();
}

void PratciseGame::SetupCameraAndMarkers() {
  if (!ball) ball = pw::Ref<::Ball>(::Ball::Instance());
  Stadium* st = Stadium::Instance();
  if (CameraFollowTarget* cam = pratciseCamera.Get(); cam && st && st->Field())
    cam->SetupClampByField(st->Field()->CameraClampMin(), st->Field()->CameraClampMax());
  if (PlayerInputManager* c = gameControls.Get()) c->LockJoystick(true);
  // Selectors and label are handed over before ClearMarkers, so that the call already finds them
  // in place.
  _handOver.selector = playerSelector;
  _handOver.opponentSelector = enemyPlayerSelector;
  _handOver.label = playerNameDisplayDC;
  _handOver.ClearMarkers();
}

// Builds the look in steps: the default skin, then a face of the selected team if one is found,
// then the kit. A failed face lookup keeps the default skin.
void PratciseGame::SetPlayerTexture(SoccerPlayer* player, bool isPlayerTeam) {
  if (!player) return;
  FaceDatabase* faces = Database::Faces();
  std::string skin = faces ? faces->DefaultHomeSkin() : std::string();
  const bool keeper = player->Type() == FieldObjectType::Goalkeeper;
  if (const TeamDefinition* team = _selectedTeam) {
    TeamBase* side = player->ParentTeam();
    const bool userField = side && side->IsPlayerControlled() && !keeper;
    // Only field players of the user's side get the selection face; keepers and opponents take the
    // same team's general face. With SelectionFaceId 7 and FaceId 3 the user's striker gets 7 and
    // the others 3; with SelectionFaceId 0 they all get 3.
    const int faceId = userField && team->SelectionFaceId() > 0 ? team->SelectionFaceId() : team->FaceId();
    if (const FaceDefinition* f = faceId > 0 && faces ? faces->GetLevelDataById(faceId) : nullptr)
      if (const std::string* face = f->RandomFace()) skin = *face;
  }
  std::string kit;
  if (keeper) {
    int index = -1;
    // Keepers draw a random goalie jersey, so neither isPlayerTeam nor the two kit textures matter
    // for them.
    if (Database::Teams()) kit = Database::Teams()->GetRandomGoalieJersey(index, -1, PlayerGeneration::Second);
  } else {
    kit = isPlayerTeam ? enemyPlayerTexture : playerTexture;
  }
  // New body and skin materials for every footballer, so one can be tinted without the others.
  DressFootballer(player, kit, skin);
}

void PratciseGame::SetControlledPlayer(SoccerPlayer* p) { _handOver.controlled = pw::Ref<SoccerPlayer>(p); }

// Stores the clamped aim, not the requested one, so UpdateShootingArrow goes on from the limit and
// pushing against it builds up no surplus to undo. Without an arrow the values are stored
// unclamped.
void PratciseGame::SetShootingArrow(float x, float y) {
  PenaltyArrow* arrow = shootingArrow.Get();
  _shootingArrowX = arrow ? arrow->ClampX(x) : x;
  _shootingArrowY = arrow ? arrow->ClampY(y) : y;
  if (arrow) arrow->SetValues(_shootingArrowX, _shootingArrowY);
}

void PratciseGame::UpdateShootingArrow(float x, float y) {
  if (!shootingArrow) return;
  // Scaling by frame time keeps the aim's speed independent of the frame rate: at a speed of 10
  // and a frame of 0.02 s, an input of -1 moves it by -0.2.
  const float step = pw::Time::deltaTime() * Core::ShootingArrowMovementSpeed;
  SetShootingArrow(_shootingArrowX + step * x, _shootingArrowY + step * y);
}

// Without mini-game data the three corner queries answer no corner, right side and bottom.
bool PratciseGame::IsCornerPratcise() const { return data && data->PlaysCorner(); }

FieldSide PratciseGame::CornerSide() const { return data ? data->CornerSide() : FieldSide::Right; }

StadiumCornerSide PratciseGame::CornerSubSide() const {
  return data ? data->CornerSubSide() : StadiumCornerSide::Bottom;
}

// Adds the arrow's yaw to the horizontal aim: x 5 with yaw 90 gives 95. The sum is not wrapped, so
// x 20 with yaw 350 gives 370.
pw::Vector3 PratciseGame::ShootingAngle() const {
  const PenaltyArrow* arrow = shootingArrow.Get();
  const float yaw = arrow ? arrow->transform().eulerAngles().y : 0.0f;
  return {_shootingArrowX + yaw, _shootingArrowY, 0.0f};
}

void PratciseGame::PratciseFluff(int index) {
  if (index < 0 || index >= static_cast<int>(pratciseFluff.size())) return;
  if (pw::GameObject* set = pratciseFluff[static_cast<size_t>(index)].Get()) set->SetActive(true);
}

// Gives null when no mini-game data is set, so callers must check the result. SetText runs after
// the parenting; it sets the final position, starts the fade timer and activates the object.
PratciseScoreText* PratciseGame::CreateScoreText(const pw::Vector3& position, const std::string& text,
                                                 const pw::Color& color, int size) {
  PratciseData* d = data.Get();
  if (!d) return nullptr;
  PratciseScoreText* t = PracticePrefabs::ScoreText(position, text, color);
  t->transform().SetParent(&d->transform(), true);
  t->SetText(position, text, color, size);
  return t;
}

PratciseScoreText* PratciseGame::CreateScoreText(const pw::Vector3& position, int score, const pw::Color& color,
                                                 int size) {
  PratciseData* d = data.Get();
  if (!d) return nullptr;
  PratciseScoreText* t = PracticePrefabs::ScoreText(position, score, color);
  t->transform().SetParent(&d->transform(), true);
  t->SetText(position, score, color, size);
  return t;
}

void PratciseGame::OnOwnerChanged(BallOwner* owner) {
  pw::GameObject* go = _handOver.OwnerChanged(owner);
  if (!go) return;  // a loose ball is not news to the mini-game
  if (PratciseData* d = data.Get()) d->UpdateOnOwnerChanged(go);
}

void PratciseGame::OnCameraChanged(int presetIndex) {
  // Markers show only in these three camera presets; any other index hides them.
  _handOver.ShowMarkers(presetIndex == Core::CameraModeDefault || presetIndex == Core::CameraModeDefaultNoTilt ||
                        presetIndex == Core::CameraModeDefaultNoTiltWithOffset);
}

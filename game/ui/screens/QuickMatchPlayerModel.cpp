/*
 * Builds the kit-wearing figure, dresses it and turns it. A new team comes in through TeamChanged
 * and a tap through CycleKitType; both end in UpdateTexture, which sets shirt, label and skin from
 * teamDef and currentKitType, so those are stored first. The drag handlers change the yaw directly
 * and leave a speed and a one-second timer behind, which Update spends on coasting before it
 * starts a second turn back to rest. A cooldown, also counted in Update, gates the special moves.
 * While _hidden is set, Update, taps and drags do nothing.
 */
#include "game/ui/screens/QuickMatchPlayerModel.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/FaceDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/HumanoidFigure.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"

namespace {
constexpr float kPi = 3.14159265f;

// Idle, a fist pump and a jump with raised arms, each special going back to the idle.
std::shared_ptr<const pw::AnimatorController> ShirtController() {
  using nlohmann::json;
  json clips = json::object();
  clips["ShirtIdle"] = pw::ClipGen::Idle(2.4f).ToJson();
  clips["ShirtSpecial1"] = pw::ClipGen::Celebration("ShirtSpecial1", 2, 1.2f).ToJson();
  clips["ShirtSpecial2"] = pw::ClipGen::Celebration("ShirtSpecial2", 0, 1.4f).ToJson();
  json states = json::array({{{"name", "Idle"}, {"motion", "ShirtIdle"}},
                             {{"name", "Special1"}, {"motion", "ShirtSpecial1"}},
                             {{"name", "Special2"}, {"motion", "ShirtSpecial2"}}});
  json transitions = json::array();
  // The trigger names are the ones FireSpecial and DefaultAnimation set. Only "idle" may restart
  // its own state; a special triggered again while it plays is not started over.
  for (auto [trigger, state] : {std::pair{"idle", "Idle"}, std::pair{"special1", "Special1"}, std::pair{"special2", "Special2"}})
    transitions.push_back({{"from", "Any State"},
                           {"to", state},
                           {"conditions", json::array({{{"parameter", trigger}, {"mode", "if"}}})},
                           {"duration", 0.15},
                           {"canTransitionToSelf", std::string(trigger) == "idle"}});
  // These have no condition, only an exit time, so a special finds its way back to the idle
  // without another trigger.
  for (const char* s : {"Special1", "Special2"})
    transitions.push_back({{"from", s}, {"to", "Idle"}, {"conditions", json::array()}, {"hasExitTime", true},
                           {"exitTime", 0.95}, {"duration", 0.2}});
  json controller = {
      {"parameters", json::array({{{"name", "idle"}, {"type", "trigger"}},
                                  {{"name", "special1"}, {"type", "trigger"}},
                                  {{"name", "special2"}, {"type", "trigger"}}})},
      {"clips", clips},
      {"layers", json::array({{{"name", "Base"}, {"defaultState", "Idle"}, {"states", states}, {"transitions", transitions}}})}};
  return pw::AnimatorController::FromJson(controller);
}

// Returns the first renderer whose object has exactly this name, or null, so callers must test the
// result.
pw::Renderer* PartRenderer(pw::GameObject* figure, const std::string& part) {
  for (auto* r : figure->GetComponentsInChildren<pw::Renderer>(true))
    if (r->gameObject()->name() == part) return r;
  return nullptr;
}
}  // namespace

QuickMatchPlayerModel* QuickMatchPlayerModel::Create(const std::string& name, pw::Transform* parent, int layer,
                                                     TeamSide side) {
  pw::GameObject* figure = HumanoidFigure::Create(name, {}, parent);
  figure->SetLayerRecursively(layer);
  auto* m = figure->AddComponent<QuickMatchPlayerModel>();
  m->teamSide = side;
  m->kitMat = pw::Material::Create(pw::ShaderKind::Lit, pw::Color::White());
  m->kitMat->SetFloat("_Shininess", 0.15f);
  m->kitMat->SetColor("_TextColor", pw::Color::White());
  m->skinMat = pw::Material::Create(pw::ShaderKind::Lit, pw::Color::White());
  m->skinMat->SetFloat("_Shininess", 0.1f);
  m->gloveMat = pw::Material::Create(pw::ShaderKind::Lit, pw::Color::FromBytes(240, 240, 240));
  DressFigureParts(figure, m->kitMat, m->skinMat);
  for (auto* r : figure->GetComponentsInChildren<pw::Renderer>(true)) m->renderers.emplace_back(r);
  auto* a = figure->AddComponent<pw::Animator>();
  a->SetController(ShirtController());
  a->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
  a->updateMode = pw::AnimatorUpdateMode::UnscaledTime;
  m->_animator = pw::Ref<pw::Animator>(a);
  // The cast gives null if the texture is of another kind, and ChangeMesh then refuses to change
  // the dress at all.
  m->goalkeeperJersey = std::dynamic_pointer_cast<pw::Texture2D>(KitTexture("kit/goalie2/43a047/111111"));
  return m;
}

// The rotation the transform has when this runs becomes the resting yaw that Update turns him back
// to. From then on yaw is the value that counts, and the transform only follows it.
void QuickMatchPlayerModel::Awake() {
  defaultRot = transform().localEulerAngles();
  yaw = defaultRot.y;
}

void QuickMatchPlayerModel::Start() { _audio = pw::Ref<AudioManager>(AudioManager::Instance()); }

void QuickMatchPlayerModel::OnEnable() {
  // The handler captures this, so the subscription is held only while the component is enabled;
  // OnDisable drops it.
  _language = Vud::LanguageChanged().Subscribe([this] {
    if (!kitText) return;
    const char* key = currentKitType == KitType::Home ? "home_kit" : currentKitType == KitType::Away ? "away_kit" : "alternative_kit";
    kitText->SetText(Vud::Get(key));
  });
}

void QuickMatchPlayerModel::OnDisable() { _language.Reset(); }

void QuickMatchPlayerModel::OnDestroy() {
  // The name texture belongs to this model alone.
  if (kitMat) kitMat->SetTexture("_Detail", nullptr);
  nameTexture.reset();
}

// The texture goes into the "_Detail" slot once. ApplyJersey changes the main texture and text
// colour only, so the print stays through a change of kit or team.
std::shared_ptr<pw::Texture2D> QuickMatchPlayerModel::NameTexture() {
  if (!nameTexture) {
    nameTexture = pw::Texture2D::Create(NameTextureSize, NameTextureSize, pw::Color::Clear());
    nameTexture->name = gameObject()->name() + " Name";
    if (kitMat) kitMat->SetTexture("_Detail", nameTexture);
  }
  return nameTexture;
}

void QuickMatchPlayerModel::Show() {
  _hidden = false;
  _show = ShowRoutine();
  StartRoutine(std::move(_show));
}

pw::Routine QuickMatchPlayerModel::ShowRoutine() {
  co_await pw::NextFrame();
  co_await pw::NextFrame();
  // Hide may have been called during the two frames of waiting; without this test the late routine
  // would switch a hidden figure on again.
  if (_hidden) co_return;
  for (auto& r : renderers)
    if (r) r->SetEnabled(true);
}

void QuickMatchPlayerModel::Hide() {
  for (auto& r : renderers)
    if (r) r->SetEnabled(false);
  _hidden = true;
}

// The pointer is kept without ownership and read again at later kit changes, so the definition
// must outlive its use here.
void QuickMatchPlayerModel::TeamChanged(const TeamDefinition* tD) {
  teamDef = tD;
  UpdateTexture();
}

void QuickMatchPlayerModel::ApplyJersey(const std::string& texture, pw::Color nameColor) {
  if (!kitMat) return;
  kitMat->SetMainTexture(KitTexture(texture));
  kitMat->SetColor("_TextColor", nameColor);
}

// Away wears the away jersey and any other kit type the home jersey, while the label tells three
// cases apart. A goalkeeper keeps his own shirt, yet label and skin are still refreshed.
void QuickMatchPlayerModel::UpdateTexture() {
  if (!teamDef) return;
  const TeamJersey& j = currentKitType == KitType::Away ? teamDef->AwayJersey() : teamDef->HomeJersey();
  const char* key = currentKitType == KitType::Home ? "home_kit" : currentKitType == KitType::Away ? "away_kit" : "alternative_kit";
  if (!_isGoalkeeper) ApplyJersey(j.Texture(), j.NameColor());
  if (kitText) kitText->SetText(Vud::Get(key));
  ApplySkin();
}

// The selection face id wins over the plain face id when it is 1 or more. If there is no id, no
// row or no face in it, the default skin of the model's side is used. A face is asked for on each
// call, so also when just the kit changes.
void QuickMatchPlayerModel::ApplySkin() {
  if (!skinMat || !teamDef) return;
  FaceDatabase* faces = Database::Faces();
  if (!faces) return;
  const int faceId = teamDef->SelectionFaceId() >= 1 ? teamDef->SelectionFaceId() : teamDef->FaceId();
  if (faceId >= 1)
    if (const FaceDefinition* row = faces->GetLevelDataById(faceId))
      if (const std::string* face = row->RandomFace()) {
        skinMat->SetMainTexture(KitTexture(*face));
        return;
      }
  skinMat->SetMainTexture(KitTexture(teamSide == TeamSide::Home ? faces->DefaultHomeSkin() : faces->DefaultAwaySkin()));
}

// Tests the gate but does not close it; CycleKitType clears canPlayRandom itself after firing.
void QuickMatchPlayerModel::FireSpecial() {
  if (!canPlayRandom) return;
  if (pw::Animator* a = _animator.Get()) a->SetTrigger(pw::Random::Index(2) == 0 ? "special1" : "special2");
}

// Swaps home and away; any other kit type goes to home. A goalkeeper has no kit to change, so he
// returns before the sound and the move.
void QuickMatchPlayerModel::CycleKitType() {
  if (_isGoalkeeper) return;
  currentKitType = currentKitType == KitType::Home ? KitType::Away : KitType::Home;
  UpdateTexture();
  if (AudioManager* a = _audio.Get()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
  if (canPlayRandom) {
    FireSpecial();
    canPlayRandom = false;
  }
}

void QuickMatchPlayerModel::RandomAnimations() { FireSpecial(); }

void QuickMatchPlayerModel::DefaultAnimation() {
  if (pw::Animator* a = _animator.Get()) a->SetTrigger("idle");
  canPlayRandom = true;
  canPlayRandomTimer = SpecialCooldown;
  SetLocalYaw(defaultRot.y);
  rotationTimer = 0.0f;
  rotateDefault = false;
}

void QuickMatchPlayerModel::ChangeState(bool isEdit) {
  _nameEditState = isEdit;
  rotationTimer = 1.0f;
  rotateDefault = true;
}

// Swaps materials on the existing body parts rather than the figure itself. It returns early when
// nothing changes or the keeper's shirt or gloves are missing, so he is never dressed halfway.
void QuickMatchPlayerModel::ChangeMesh(bool isGoalkeeper) {
  if (isGoalkeeper == _isGoalkeeper || !goalkeeperJersey || !gloveMat) return;
  _isGoalkeeper = isGoalkeeper;
  if (switchKitButton) switchKitButton->SetInteractable(!isGoalkeeper);
  // The keeper's long sleeves are the shirt down to the wrists, his hands in gloves.
  pw::GameObject* figure = gameObject();
  for (const char* side : {"Left", "Right"}) {
    if (pw::Renderer* arm = PartRenderer(figure, std::string(side) + "LowerArm_part"))
      arm->SetMaterial(isGoalkeeper ? kitMat : skinMat);
    if (pw::Renderer* hand = PartRenderer(figure, std::string(side) + "Hand_part"))
      hand->SetMaterial(isGoalkeeper ? gloveMat : skinMat);
  }
  if (isGoalkeeper) {
    kitMat->SetMainTexture(goalkeeperJersey);
    kitMat->SetColor("_TextColor", pw::Color::Black());
  } else if (teamDef) {
    // Puts back the shirt alone. UpdateTexture would also ask for a new face, and he could come
    // back looking different.
    const TeamJersey& j = currentKitType == KitType::Away ? teamDef->AwayJersey() : teamDef->HomeJersey();
    ApplyJersey(j.Texture(), j.NameColor());
  }
}

float QuickMatchPlayerModel::LocalYaw() const { return yaw; }

void QuickMatchPlayerModel::SetLocalYaw(float y) {
  yaw = y;
  transform().SetLocalEulerAngles({0, y, 0});
}

// A press that turned into a drag must not change the kit as well, hence the two drag tests.
void QuickMatchPlayerModel::OnPointerClick(pw::ui::PointerEventData& e) {
  if (_hidden || rotating || e.dragHappened) return;
  CycleKitType();
}

void QuickMatchPlayerModel::OnBeginDrag(pw::ui::PointerEventData& e) {
  if (_hidden) return;
  rotating = true;
  dragPosX = e.position.x;
}

void QuickMatchPlayerModel::OnDrag(pw::ui::PointerEventData& e) {
  if (_hidden || !rotating) return;
  // Moving the pointer right lowers the yaw: 10 units at a sensitivity of 0.2 turn him by -2
  // degrees. dragPosX then moves along, so each event adds just its own step.
  SetLocalYaw(LocalYaw() + (dragPosX - e.position.x) * rotationSensitivity);
  dragPosX = e.position.x;
}

void QuickMatchPlayerModel::OnEndDrag(pw::ui::PointerEventData& e) {
  if (_hidden) return;
  rotating = false;
  // The speed is the last step since the previous OnDrag, so a pointer that rests before release
  // leaves no coasting.
  rotationSpeed = (dragPosX - e.position.x) * rotationSensitivity;
  rotationTimer = 1.0f;
  rotateDefault = false;
}

void QuickMatchPlayerModel::Update() {
  if (_hidden) return;
  const float dt = pw::Time::deltaTime();
  if (!canPlayRandom) {
    canPlayRandomTimer -= dt;
    if (canPlayRandomTimer <= 0.0f) {
      canPlayRandom = true;
      // Reloaded when the gate opens, not when a move fires. The first move is possible after
      // FirstCooldown, 3 seconds, and after a move has closed the gate the full 5 seconds run
      // again.
      canPlayRandomTimer = SpecialCooldown;
    }
  }
  if (rotating || rotationTimer <= 0.0f) return;
  rotationTimer -= dt;
  // Clamped so that the last step uses exactly 0: the sine is then 0, coasting adds nothing, and a
  // return lands exactly on its target.
  const float t = std::max(rotationTimer, 0.0f);
  if (!rotateDefault) {
    SetLocalYaw(LocalYaw() + rotationSpeed * std::sin(t * kPi / 2.0f));
  } else {
    const float d = std::sin(t * kPi / 2.0f);
    // Falls smoothly from 1 to 0 and scales what is left of the turn. At t = 0.5, d is 0.707 and
    // the factor 0.793, so a yaw of 30 with target 20 becomes about 27.9.
    rotationProgress = d * d * (3.0f - 2.0f * d);
    const float target = _nameEditState ? 0.0f : defaultRot.y;
    SetLocalYaw(target + (LocalYaw() - target) * rotationProgress);
  }
  if (rotationTimer <= 0.0f) {
    // Exact comparison works because a finished return has set the yaw to the target itself. After
    // coasting, a yaw off the resting angle starts a one-second return; once he is back, the timer
    // stays at 0 and Update leaves him alone.
    if (LocalYaw() != defaultRot.y) {
      rotationTimer = 1.0f;
      rotateDefault = true;
    } else {
      rotationTimer = 0.0f;
    }
  }
}

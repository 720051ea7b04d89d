#pragma once
// The footballer beside a team on the quick-match screen and in every match preview: he wears the
// team's kit (tap: home or away) with a name and number printed on the back, shows the team's face,
// turns with a horizontal drag, coasts to a stop and turns back to his resting angle, plays a short
// special move now and then, and can be dressed as a goalkeeper. Each model keeps its own shirt
// and skin materials, so one side's change never shows on the other.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "game/match/KitType.h"
#include "game/match/MatchEnums.h"

namespace pw {
class Animator;
class Material;
class Renderer;
class Texture2D;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace pw
class AudioManager;
class TeamDefinition;

class QuickMatchPlayerModel : public pw::Component,
                              public pw::ui::IPointerClickHandler,
                              public pw::ui::IBeginDragHandler,
                              public pw::ui::IDragHandler,
                              public pw::ui::IEndDragHandler {
 public:
  static constexpr float SpecialCooldown = 5.0f;
  static constexpr float FirstCooldown = 3.0f;
  static constexpr int NameTextureSize = 256;

  // Builds the figure on `layer` under `parent`: kit and skin materials of its own, the animator
  // with "idle", "special1" and "special2", the field-player and goalkeeper dress.
  static QuickMatchPlayerModel* Create(const std::string& name, pw::Transform* parent, int layer, TeamSide side);

  KitType CurrentKitType() const { return currentKitType; }
  void CurrentKitType(KitType k) { currentKitType = k; }
  // Made on first use and set as the shirt's "_Detail"; the name printer draws into it.
  std::shared_ptr<pw::Texture2D> NameTexture();
  void Show();
  void Hide();
  bool Hidden() const { return _hidden; }
  void TeamChanged(const TeamDefinition* tD);
  void UpdateTexture();
  void CycleKitType();
  void DefaultAnimation();
  void RandomAnimations();
  void ChangeState(bool isEdit);
  void ChangeMesh(bool isGoalkeeper);
  bool IsGoalkeeper() const { return _isGoalkeeper; }
  bool CanPlayRandom() const { return canPlayRandom; }
  const TeamDefinition* Team() const { return teamDef; }
  float RotationTimer() const { return rotationTimer; }
  bool Returning() const { return rotateDefault; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerClick(pw::ui::PointerEventData& e) override;
  void OnBeginDrag(pw::ui::PointerEventData& e) override;
  void OnDrag(pw::ui::PointerEventData& e) override;
  void OnEndDrag(pw::ui::PointerEventData& e) override;

  pw::Ref<pw::ui::Text> kitText;
  std::shared_ptr<pw::Material> kitMat, skinMat, gloveMat;
  pw::Ref<pw::GameObject> clickArea;  // the UI rectangle that takes taps and drags
  pw::Ref<pw::ui::Button> switchKitButton;
  std::vector<pw::Ref<pw::Renderer>> renderers;
  pw::Ref<pw::Animator> _animator;
  KitType currentKitType = KitType::Home;
  TeamSide teamSide = TeamSide::Home;
  const TeamDefinition* teamDef = nullptr;
  std::shared_ptr<pw::Texture2D> goalkeeperJersey;
  float rotationSensitivity = 0.2f;

 private:
  void FireSpecial();
  void ApplyJersey(const std::string& texture, pw::Color nameColor);
  void ApplySkin();
  void ResetClickArea();
  float LocalYaw() const;
  void SetLocalYaw(float y);
  pw::Routine ShowRoutine();

  std::shared_ptr<pw::Texture2D> nameTexture;
  bool canPlayRandom = false;
  float canPlayRandomTimer = FirstCooldown;
  pw::Vector3 defaultRot{0, 0, 0};
  bool _hidden = false;
  bool _nameEditState = false;
  bool _isGoalkeeper = false;
  pw::Ref<AudioManager> _audio;
  bool rotating = false;
  float dragPosX = 0.0f;
  float rotationSpeed = 0.0f;
  float rotationTimer = 0.0f;
  float rotationProgress = 0.0f;
  bool rotateDefault = false;
  // The yaw kept as a plain number, so a return never takes the shorter way round.
  float yaw = 0.0f;
  pw::Routine _show;
  pw::Subscription _language;
};

// The shirt's rectangle on the canvas: takes the taps and drags and hands them to the model.
class QuickMatchPlayerModelClickArea : public pw::Component,
                                       public pw::ui::IPointerClickHandler,
                                       public pw::ui::IBeginDragHandler,
                                       public pw::ui::IDragHandler,
                                       public pw::ui::IEndDragHandler {
 public:
  void OnPointerClick(pw::ui::PointerEventData& e) override {
    if (model) model->OnPointerClick(e);
  }
  void OnBeginDrag(pw::ui::PointerEventData& e) override {
    if (model) model->OnBeginDrag(e);
  }
  void OnDrag(pw::ui::PointerEventData& e) override {
    if (model) model->OnDrag(e);
  }
  void OnEndDrag(pw::ui::PointerEventData& e) override {
    if (model) model->OnEndDrag(e);
  }
  pw::Ref<QuickMatchPlayerModel> model;
};

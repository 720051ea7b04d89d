#pragma once
// One trophy on a shelf of the trophy room: its procedural cup drawn through a model view, its
// title, the slide in from the right, the lighting up of a claim and the slow spin of a won cup.
// The won and dark looks are per-renderer overrides on the cup's metal, so every copy of a cup
// (the reward screen's, the other shelves') keeps its own look.
#include <functional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/content/GameType.h"

namespace pw {
class GameObject;
class MeshRenderer;
class ParticleSystem;
namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace pw
class TrophyDefinition;

class Trophy : public pw::Component {
 public:
  using Callback = std::function<void(Trophy*)>;

  // The display template of a trophy row, under `parent` (a shelf): a 400x620 rectangle anchored
  // on the shelf's left middle at y -40, the cup's view, the title and the sparkle. Null without a row.
  static Trophy* Create(const TrophyDefinition& row, pw::GameObject* parent);
  // The claim button template: a round gold button with a "claim" label, placed by the screen
  // at ClaimButtonPosition under the trophy's rectangle.
  static pw::ui::Button* CreateClaimButton(pw::GameObject* parent);
  static pw::Vector3 ClaimButtonPosition() { return {0, -175, 0}; }

  // Template values.
  int id = 0;
  pw::Ref<pw::ui::Text> nazov;
  pw::Ref<pw::GameObject> trophyTransform;
  pw::Ref<pw::MeshRenderer> material;
  pw::Ref<pw::ParticleSystem> particles;
  pw::AnimationCurve openCurve;
  float rotationSpeed = 10.0f;
  float completeSpeed = 1.25f;
  float completedColorValue = 0.55f;
  float incompleteReflectColorValue = 0.5f;

  int Id() const { return id; }
  GameType Type() const { return trophyType; }
  void SetType(GameType t) { trophyType = t; }
  int CareerID() const { return careerID; }
  void SetCareerID(int c) { careerID = c; }
  std::string Title() const;
  void SetTitle(const std::string& t);
  pw::ui::RectTransform* Transform() const { return _r.Get(); }
  pw::ui::Button* ClaimButton() const { return claimButton.Get(); }
  void SetClaimButton(pw::ui::Button* b);
  bool IsAnimating() const { return _isAnimating; }
  bool IsOpen() const { return _isOpen; }
  bool IsCompleting() const { return _isCompleting; }
  bool IsCompleted() const { return _isCompleted; }
  void SetIsCompleted(bool completed);
  // The lighting-up value now (0 dark .. completedColorValue lit) and the shine it gives.
  float CompleteProgress() const { return completeProgress; }
  // The spin about the cup's vertical axis, degrees 0..360.
  float SpinAngle() const { return _spin; }

  // Open x = o, closed x = c.
  void SetPositions(float o, float c);
  void Open(float speed);
  void ForceOpen();
  void Close();
  // The claim: lights the cup up, then calls `callback` once with this trophy.
  void Complete(Callback callback);
  void ParticlesState(bool active);
  void NazovAlpha(float alpha);
  void UpdateReferences();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetX(float x);
  // The look of lighting-up value v: the main colour's factor v / completedColorValue on the
  // cup's metal, the shine from the reflection value.
  void ApplyLook(float v, float reflect);

  pw::Ref<pw::ui::RectTransform> _r;
  pw::Ref<pw::ui::Button> claimButton;
  GameType trophyType = GameType::Pratcise;
  int careerID = 0;
  float _closePosX = 0, _openPosX = 0;
  bool _isCompleting = false;
  float completeProgress = 0;
  bool _isAnimating = false;
  bool _isOpen = true;
  float _animStep = 0, _animProgress = 0;
  Callback _completeCallback;
  bool _isCompleted = true;
  float _spin = 0;
};

#pragma once
// A trigger zone on the pitch. It decides nothing: every body entering or leaving its trigger
// (or a child trigger, see ChildTrigger) is reported to the running mini-game with the zone,
// and the mini-game reads the zone's tag and kind. The zone also gives the visual feedback the
// mini-games use: colours, fades, blends, bursts, resizing and a row of training dummies.
//
// Tag conventions (IntData): 1 active/good, 2 finish or hit, 0 consumed, -1 hazard, -2 a
// mini-game's special zone, -3 the opponent's side in a race; others per mini-game.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/practice/CheckpointType.h"

namespace pw {
class BoxCollider;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
}  // namespace pw
class AudioManager;
class Obstacle;
class PratciseData;

class PratciseCheckpoint : public pw::Component {
 public:
  static constexpr pw::Color Green = pw::Color::FromBytes(68, 231, 76, 255);
  static constexpr pw::Color Red = pw::Color::FromBytes(200, 19, 19, 255);
  static constexpr int PoolSize = 6;
  static constexpr float PanakSpacing = 1.8f;
  static constexpr float PanakHeight = 2.75f;

  PratciseData* Parent() const { return parent.Get(); }
  void SetParent(PratciseData* p);
  CheckpointType GetCheckpointType() const { return checkpointType; }
  pw::SpriteRenderer* Fill() const { return fill.Get(); }
  pw::TextMesh* Text() const { return text.Get(); }
  int IntData() const { return intData; }
  void SetIntData(int v) { intData = v; }
  int PanaciActive() const { return panaciActive; }
  Obstacle* ParentObstacle() const { return parentObstacle.Get(); }
  void SetParentObstacle(Obstacle* o);
  bool IsMarked() const { return _isMarked; }
  pw::BoxCollider* Trigger() const;
  const std::array<pw::Ref<pw::GameObject>, PoolSize>& Panaci() const { return panaci; }

  void Mark() { _isMarked = true; }
  void Unmark() { _isMarked = false; }
  void GreenColors(bool withSound);
  void RedColors();
  void WhiteColors();
  void SetColors(const pw::Color& c);
  void SetAlpha(float outlineAlpha, float fillAlpha, float textAlpha);
  void SetAlpha(float outlineAlpha, float fillAlpha, float textAlpha, bool instant);
  void FadeIn(float outlineAlpha, float fillAlpha, float textAlpha);
  void ColorLerp(const pw::Color& to);
  void SetSize(float x, float y, float z);
  void SpritesActive(bool outlineOn, bool fillOn);
  void PlayParticles();
  void StopParticles();
  void SetPanaci(int count, bool rotationDown);
  bool FadingIn() const { return fadeIn; }
  bool Blending() const { return colorLerp; }

  // Extra trigger volumes below the zone report through these, exactly as its own trigger.
  void OnChildTriggerEnter(pw::Collider& other);
  void OnChildTriggerExit(pw::Collider& other);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(pw::Collider& other) override { OnChildTriggerEnter(other); }
  void OnTriggerExit(pw::Collider& other) override { OnChildTriggerExit(other); }
  void OnCollisionEnter(const pw::Collision& c) override;

  // Content, set by the zone's template.
  pw::Ref<PratciseData> parent;
  CheckpointType checkpointType = CheckpointType::None;
  pw::Ref<pw::SpriteRenderer> outline;
  pw::Ref<pw::SpriteRenderer> fill;
  pw::Ref<pw::TextMesh> text;
  pw::Ref<pw::ParticleSystem> ps;
  pw::Ref<pw::ParticleSystem> panakParticles;
  std::function<pw::GameObject*()> panakTemplate;
  int intData = 0;
  pw::Ref<pw::BoxCollider> trigger;  // the zone's box trigger; found on the object when unset

 private:
  void Paint(const pw::Color& c);
  void SetTriggerEnabled(bool on);

  bool _isMarked = false;
  std::array<pw::Ref<pw::GameObject>, PoolSize> panaci;
  bool poolMade = false;
  int panaciActive = 0;
  pw::Ref<Obstacle> parentObstacle;
  pw::Ref<AudioManager> _audio;
  float timer = 0.0f;
  float alphaFill = 0.5f;
  float alphaOutline = 0.5f;
  float alphaText = 0.5f;
  bool fadeIn = false;
  float colorTimer = 0.0f;
  pw::Color colorFrom;
  pw::Color colorTo;
  bool colorLerp = false;
};

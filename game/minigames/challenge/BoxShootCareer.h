#pragma once
// Box shooting on the kick cycle: the kicker shoots at a stack of boxes while dummies slide to
// and fro before it. One box glows each shot. The first box the shot touches decides it: the
// glowing one sets off a mega explosion (a second of real time turning it from green to red,
// then everything within 15 m thrown) and succeeds; any other blows up its neighbours within
// 10 m and fails. Every box knocked out of place scores, in Score levels 10, 20, 40, 80, 80...
// within one shot. A shot with no contact is judged once the boxes settle (1.5 s after the ball
// moved with all asleep, 3 s at the latest).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/challenge/KnockDownKick.h"

namespace pw {
class Material;
class Rigidbody;
}  // namespace pw
class Target;

class BoxShootCareer : public KnockDownKick {
 public:
  static constexpr const char* Name = "BoxShootCareer";
  static constexpr float SettleAfter = 1.5f, SettleAtLatest = 3.0f, TimeGrace = 2.0f;
  static constexpr float BlastRadius = 10.0f, MegaRadius = 15.0f, UpwardsModifier = 2.0f;
  static constexpr float BoxMass = 3.0f;
  static constexpr int BoxPoints = 10, MaxMultiplier = 8;

  BoxShootCareer();
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success(bool checkpoint) override;
  void Fail(bool checkpoint) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) override;
  void UpdateCounter(const pw::Vector3& position) override;
  void Update() override;
  // One frame by the game's frame time and the real (unscaled) one.
  void Step(float dt, float unscaledDt);

  // An explosion: every rigid body within `radius` of `centre` pushed away and lifted, the ball
  // and its pick-up sphere left alone.
  void Explode(const pw::Vector3& centre, float radius, float strength);

  bool CanSwitch() const { return kick.CanSwitch(); }
  bool MegaExplosion() const { return megaExplosion; }
  int ScoreMultiplier() const { return scoreMultiplier; }
  int GlowIndex() const { return glowIndex; }
  const std::vector<pw::Ref<Target>>& Targets() const { return targets; }
  Target* SpecialTarget() const { return specialTarget.Get(); }
  float PanakSpeed() const { return panakSpeed; }
  const std::vector<bool>& PanaksDir() const { return panaksDir; }

  // A box: an object with a Target, a rigid body, a mesh and a zone reporting its contacts.
  std::function<Target*()> boxPrefab;
  pw::Ref<pw::GameObject> boxParent;
  std::vector<pw::Ref<pw::GameObject>> posTransforms;  // the box spots
  std::vector<pw::Ref<pw::GameObject>> panaksTr;       // dummies sliding along their parent's z
  std::shared_ptr<pw::Material> defaultMat, glowMat;

 private:
  void ResetTargets();
  void InitPanaks();
  void SetMaterials();
  void GlowUpdate();
  void UpdatePanaks(float dt);
  void StartMega(pw::Rigidbody* box);
  void MegaStep(float unscaledDt);
  void Settled();
  int BoxesKnocked() const { return _score; }
  float BallSpeed() const;

  bool broken = false;  // the template lacks what the game needs
  std::vector<pw::Ref<Target>> targets;
  bool firstExplosion = false;
  bool megaExplosion = false;
  int scoreMultiplier = 1;
  std::vector<bool> panaksDir;
  float panakSpeed = 3.0f;
  bool glowActive = false;
  pw::Ref<Target> specialTarget;
  int glowIndex = -1;
  // The mega explosion's own state, stepped once a frame.
  pw::Ref<pw::Rigidbody> megaBody;
  pw::Vector3 megaBoxVelocity{0.0f};
  float megaBallSpeed = 0.0f;
  float megaT = 0.0f;
  int64_t megaFrame = 0;
};

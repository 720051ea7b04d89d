#pragma once
// Builders of the practice kit's objects, the templates mini-games and scenes place: zones,
// dummies, coins, gates, targets, blockades and bursts in the 3D scene, and the HUD widgets on
// their own canvases. Every builder returns the component that drives the object.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "game/practice/CheckpointType.h"

namespace pw {
class GameObject;
class Mesh;
class ParticleSystem;
class Transform;
}  // namespace pw
class Bublinka;
class ChallengeBar;
class Coin;
class Gate;
class PratciseBlock;
class PratciseBubble;
class PratciseChallengeStars;
class PratciseCheckpoint;
class PratciseScoreText;
class PratciseTapToContinue;
class Target;

namespace PracticePrefabs {

// A flat zone of x by z metres with a 2.5 m tall trigger, outline, fill, a label (empty: none)
// and the zone burst.
PratciseCheckpoint* Zone(const std::string& name, pw::GameObject* parent, pw::Vector3 localPos, pw::Vector2 size,
                         CheckpointType kind, int tag, const std::string& label = {});
// A zone that can show training dummies (SetPanaci): their bodies report contacts to it and a
// hit burst plays where they are struck.
PratciseCheckpoint* DummyZone(const std::string& name, pw::GameObject* parent, pw::Vector3 localPos, pw::Vector2 size);
// One training dummy (the dummy zones' template).
pw::GameObject* Dummy();
std::shared_ptr<pw::Mesh> DummyMesh(bool hit);  // yellow armed, red hit
// A patrolling dummy: a target carried by the station with a dummy zone on it.
Target* PatrolDummy(const std::string& name, pw::GameObject* parent, pw::Vector3 localPos);
// A coin zone: zone, bobbing coin and its shadow.
PratciseCheckpoint* CoinZone(const std::string& name, pw::GameObject* parent, pw::Vector3 localPos);
// The ghost of the next coin (no zone).
Coin* GhostCoin(pw::GameObject* parent);
// A bar across the lane on a frozen body, with its box collider and shadow.
Gate* GateBar(const std::string& name, pw::GameObject* parent, pw::Vector3 localPos, float width);
// Knock-down targets on bodies, resting on the grass.
Target* Skittle(const std::string& name, pw::Vector3 pos);
Target* BoxTarget(const std::string& name, pw::Vector3 pos);
// A wall piece barring the way (its material is set by its station).
pw::GameObject* Blockade(const std::string& name, pw::GameObject* parent, pw::Vector3 localPos, pw::Vector3 size);
pw::ParticleSystem* ZoneBurst(pw::GameObject* parent);
pw::ParticleSystem* DummyHitBurst(pw::GameObject* parent);
// Confetti raining through the view from above `parent` (the camera) when a level is won.
pw::ParticleSystem* Konfetti(const std::string& name, pw::GameObject* parent, pw::Vector3 localPos);
// Win particles a mini-game sets at its anchors (the controller's celebration template).
pw::ParticleSystem* CelebrationParticles(pw::Transform* parent);
// A score or text floating up from a point.
PratciseScoreText* ScoreText(pw::Vector3 pos, int score, pw::Color color);
PratciseScoreText* ScoreText(pw::Vector3 pos, const std::string& text, pw::Color color);

// HUD.
// The speech bubble with its three backgrounds; `animated` gives it the show/hide animator.
PratciseBubble* Bubble(const std::string& name, int sortingOrder, bool animated = true);
// A warning bubble with its anchors.
Bublinka* WarningBubble();
PratciseBlock* Banner(bool success);
PratciseTapToContinue* TapPrompt();
PratciseChallengeStars* ChallengeStars(int ranks = 3);
ChallengeBar* RankBar();

}  // namespace PracticePrefabs

#pragma once
// What the three coin stations share: the counter shown on two texts, the blockades that bar
// the way (one removed from the end per coin, with materials made once per station and released
// with it), and the finish that lowers the gate.
#include <memory>
#include <vector>

#include "game/practice/Obstacle.h"

namespace pw {
class Material;
class MeshRenderer;
class SpriteRenderer;
class TextMesh;
}  // namespace pw
class Coin;

class CoinStation : public Obstacle {
 public:
  static constexpr pw::Color BlockadeFrom{0.6f, 0, 0, 1};
  static constexpr pw::Color BlockadeTo{0.9f, 0, 0, 1};

  void Setup(PratciseData* game, LevelChallengeType challengeType, pw::GameObject* racer) override;
  void ResetAll() override;
  void ObstacleState(bool fail) override;
  void OnDestroy() override;
  bool GateActive() const { return gateActive; }
  virtual void InitCoins() = 0;

  pw::Ref<pw::TextMesh> text;
  pw::Ref<pw::TextMesh> text2;
  std::shared_ptr<pw::Material> mat;  // template of the blockades' materials
  std::vector<pw::Ref<pw::GameObject>> blockades;

 protected:
  void SetTexts(int collected, int total, pw::Color color = pw::Color::White());
  // Every initialisation shows all blockades; the first also gives each its own material.
  void InitBlockades();
  // After k coins, blockade i of n is gone when i >= n - k.
  void UpdateBlockades(int collected);
  // The last coin taken: the cones of the lane go, all but the gate's zone.
  void HideCones();

  bool gateActive = true;
  bool firstInit = false;
  int collectedCoins = 0;
  int counterTotal = 0;  // N of the counter texts

 private:
  std::vector<std::shared_ptr<pw::Material>> blockadeMats;
};

// A coin station that previews the next coin as a ghost that shows as the racer comes close.
class PreviewCoinStation : public CoinStation {
 public:
  static constexpr pw::Color DefaultGhostColor{0, 1, 1, 0};

  void UpdateAll() override;
  // The ghost's alpha: 1 within 2 m of the racer, fading out to 0 at 7 m.
  static float PreviewAlpha(float distance);
  float PreviewShown() const { return tmp; }

  pw::Ref<Coin> ghostCoin;
  pw::Ref<pw::MeshRenderer> ghostCoinMesh;
  pw::Ref<pw::SpriteRenderer> ghostCoinShadow;
  std::shared_ptr<pw::Material> ghostMat;  // template of the ghost's material
  pw::Color ghostCoinColor = DefaultGhostColor;

 protected:
  void UpdatePreview();
  // At the first initialisation the ghost gets its own copy of the template.
  void MakeGhostMaterial();
  // Moves a coin zone (or the ghost) onto a spot's x and z, keeping its height.
  static void MoveToSpot(pw::GameObject* obj, pw::GameObject* spot);
  // The ghost at a spot, fresh and released; hidden without a spot.
  void PlaceGhost(pw::GameObject* spot);

  std::shared_ptr<pw::Material> ghostCoinMat;
  float tmp = 0.0f;
};

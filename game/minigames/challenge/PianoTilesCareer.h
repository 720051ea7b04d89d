#pragma once
// Scrolling tile rows: the user dribbles from the start to the finish while rows of two red
// tiles scroll towards him; a red tile costs 5 s (Time levels) or 50 of a 1000-point budget
// (the other types, failing at 0). A row's two tiles are never in the same or neighbouring
// lanes and the next row avoids both lanes; two markers show where the next row appears.
#include <functional>
#include <vector>

#include "game/minigames/career/PracticeField.h"
#include "game/minigames/challenge/ObstacleRun.h"

class PratciseCheckpoint;

class PianoTilesCareer : public HazardCourse {
 public:
  static constexpr const char* Name = "PianoTilesCareer";
  static constexpr int Lanes = 6, StartScore = 1000;
  static constexpr float NewRowX = PracticeField::X(65.0f), NextRowWhen = PracticeField::X(45.0f),
                         RemoveX = PracticeField::X(-65.0f), MarkerX = PracticeField::X(70.0f);
  static constexpr float FirstRows[] = {PracticeField::X(-15.0f), PracticeField::X(5.0f), PracticeField::X(25.0f),
                                        PracticeField::X(45.0f)};

  // Lane k's across-position (local z), k in 0..5.
  static float LaneZ(int k) { return 7.5f * static_cast<float>(k) - 18.75f; }

  PianoTilesCareer() : HazardCourse(Name, true) {}
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;

  // A row of two tiles at local x (posX when spawnAtPos, else at the far end), then the next
  // row's lanes drawn and shown by the markers.
  void SpawnCheckpoint(bool spawnAtPos, float posX);
  PratciseCheckpoint* CreateTile(const pw::Vector3& localPos);
  void MoveCheckpoints(float dt);
  const std::vector<pw::Ref<PratciseCheckpoint>>& Tiles() const { return tiles; }
  int NextIndexA() const { return nextIndexA; }
  int NextIndexB() const { return nextIndexB; }

  // Scene settings.
  pw::Ref<PratciseCheckpoint> endCheckpoint;  // tag 2
  pw::Ref<pw::GameObject> tileParent;         // holds every tile; tile positions are local to it
  // The tile template: a zone made under the given parent, reporting to this game.
  std::function<PratciseCheckpoint*(pw::GameObject* parent)> checkpointPrefab;
  pw::Ref<pw::GameObject> tileSpawnA, tileSpawnB;  // markers of the next row's lanes (optional)
  float tileSpeed = 5.0f;

 private:
  void MoveHazards(float dt) override { MoveCheckpoints(dt); }
  static int DrawLane();
  void ClearTiles();

  std::vector<pw::Ref<PratciseCheckpoint>> tiles;
  int nextIndexA = -1, nextIndexB = -1;
  int indexA = -1, indexB = -1;
};

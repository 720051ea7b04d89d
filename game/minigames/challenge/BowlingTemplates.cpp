// The bowling template: the ball marker 12 m before the Right goal facing down the pitch, the
// kicker and camera markers its children (the camera kept in front of the goal line, so its
// frame never stands in the picture), and ten pins in a triangle on a rack that each new rack
// moves within x 25..30, z -3..3.
#include <string>

#include "engine/core/GameObject.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/PracticeField.h"
#include "game/minigames/challenge/BowlingCareer.h"
#include "game/minigames/challenge/KickMarkers.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/Target.h"

namespace {
using Problems = std::vector<std::string>;
constexpr float BallX = PracticeField::HalfLength - 12.0f;
constexpr float CameraBehind = 11.0f;
constexpr float PinRow = 0.52f, PinGap = 0.6f;

using KickMarkers::Need;

PratciseData* BuildBowling(pw::GameObject* go) {
  auto* g = go->AddComponent<BowlingCareer>();
  KickMarkers::Build(g->kick, go, {BallX, 0.0f, 0.0f}, -90.0f, CameraBehind);
  pw::GameObject* rack = CourseProps::Anchor("Rack", go, {PracticeField::X(55.0f), 0.0f, 0.0f});
  g->patternParent = rack;
  g->rackXMin = PracticeField::X(50.0f);
  g->rackXMax = PracticeField::X(60.0f);
  // Row 0 faces the kicker (he kicks towards -x); each row further back is one pin wider.
  int n = 0;
  for (int row = 0; row < 4; ++row)
    for (int i = 0; i <= row; ++i) {
      const float z = (static_cast<float>(i) - 0.5f * static_cast<float>(row)) * PinGap;
      g->pattern.emplace_back(CourseProps::Anchor("Spot" + std::to_string(n++), rack,
                                                  {PracticeField::X(55.0f) - PinRow * static_cast<float>(row), 0.0f, z}));
    }
  g->panakPrefab = [] { return PracticePrefabs::Skittle("Pin", {0.0f, 0.0f, 0.0f}); };
  g->sparks = CourseProps::Sparks(go, {PracticeField::X(55.0f), 0.0f, 0.0f});
  return g;
}

Problems CheckBowling(PratciseData* d) {
  auto* g = dynamic_cast<BowlingCareer*>(d);
  if (!g) return {"template is not a BowlingCareer"};
  Problems p;
  KickMarkers::Check(g->kick, p);
  Need(p, static_cast<bool>(g->panakPrefab), "panakPrefab (the pin)");
  Need(p, g->patternParent != nullptr, "patternParent (the rack)");
  if (g->pattern.empty()) p.push_back("pattern: the pin spots: missing");
  for (const auto& s : g->pattern)
    Need(p, s && g->patternParent && s->transform().parent() == &g->patternParent->transform(),
         "a pin spot under the rack");
  // A pin that never reports: it needs a rigid body and a judged height.
  if (g->panakPrefab)
    if (Target* t = g->panakPrefab()) {
      if (t->maxHeight < 1.0f) p.push_back("panakPrefab: maxHeight below 1, its hits are never reported");
      pw::DestroyImmediate(t->gameObject());
    }
  return p;
}
}  // namespace

void RegisterBowling() {
  MiniGameCatalog::Add({BowlingCareer::Name,
                        BuildBowling,
                        {LevelChallengeType::Time, LevelChallengeType::Score, LevelChallengeType::Attempts},
                        {},
                        CheckBowling});
}

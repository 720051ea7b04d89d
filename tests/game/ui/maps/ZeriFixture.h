#pragma once
// The Zeri map's sub-scene built alone (no menu), set up from a progress the test seeds.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "engine/ui/Image.h"
#include "game/core/Core.h"
#include "game/match/GameInfo.h"
#include "game/progress/CopaProgress.h"
#include "game/scenes/GameApp.h"
#include "game/ui/maps/CopaUI.h"
#include "support/TestEngine.h"

namespace zeritest {

struct ZeriScene {
  pwtest::TestEngine te;
  CopaUI* map = nullptr;
  std::shared_ptr<CopaProgress> progress = std::make_shared<CopaProgress>();

  ZeriScene() {
    GameOptions options;
    options.headless = true;
    std::string error;
    EXPECT_TRUE(PrepareEngine(te.engine(), options, error)) << error;
    pw::SceneManager::LoadScene(Core::SubSceneCareerCopa);
    te.Frames(2);
    map = pw::GameObject::FindObjectOfType<CopaUI>();
    EXPECT_TRUE(map);
  }
  // A fresh cup saved on disk, changed by `seed` (saved again), then laid out by the map.
  void SetUp(const std::function<void(CopaProgress&)>& seed = nullptr, int frames = 2) {
    CopaProgress p;
    p.Create();
    if (seed) seed(p);
    p.SaveProgress();
    map->Setup(progress);
    te.Frames(frames);
  }
  template <class T = MapNode>
  T* Node(int id) const {
    return dynamic_cast<T*>(map->GetNodeById(id));
  }
  GameInfo& Info() { return *GameInfo::Instance(); }
  // The trace lines of one event as "level step".
  std::vector<std::string> Map(const std::string& what) {
    std::vector<std::string> out;
    for (auto& l : te->trace().lines())
      if (l["event"] == "cupmap_" + what) out.push_back(std::to_string(l["level"].get<int>()) + " " + l["step"].get<std::string>());
    return out;
  }
  int Count(const std::string& event, const std::string& field, const std::string& value) {
    int n = 0;
    for (auto& l : te->trace().lines())
      if (l["event"] == event && l.contains(field) && l[field] == value) ++n;
    return n;
  }
};

// The path's team pick done (team 32, seen) and the practices won with `stars` in path order.
inline void Path(CopaProgress& p, std::initializer_list<int> stars) {
  p.PickTeam(32);
  p.Save()->GetItem(1)->Seen(true);
  const int* level = CopaProgress::PathLevels + 1;
  for (int s : stars) p.RecordPractice(*level++, true, s);
}

inline float Alpha(const MapNode* n) {
  const pw::ui::Image* img = n ? n->GetComponent<pw::ui::Image>() : nullptr;
  return img ? img->color().a : -1.0f;
}

}  // namespace zeritest

#pragma once
// Boots the real menu scene headless over a seeded data folder, with optional doubles for the
// overlays, and reads back what the hub traced.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "game/scenes/GameApp.h"
#include "game/scenes/MenuScenes.h"
#include "game/ui/shell/MainMenu.h"
#include "support/TestEngine.h"

namespace menutest {

// Records the overlay requests; shows each only when told to.
class OverlaysDouble : public pw::Component, public IMenuOverlays {
 public:
  bool show = true;
  std::vector<std::string> calls;
  bool LevelUp(int claimed, int current) override {
    calls.push_back("level_up " + std::to_string(claimed) + "->" + std::to_string(current));
    return show;
  }
  bool RewardScreen(int trophyId) override {
    calls.push_back("reward " + std::to_string(trophyId));
    return show;
  }
  bool CupFinished(int code) override {
    calls.push_back("finished " + std::to_string(code));
    return show;
  }
};

class MenuFixture {
 public:
  MenuFixture() { Prepare(); }
  // A new run of the game over the same data folder.
  void Restart() {
    te.Restart();
    Prepare();
  }
  void Prepare() {
    GameOptions options;
    options.headless = true;
    std::string error;
    EXPECT_TRUE(PrepareEngine(te.engine(), options, error)) << error;
  }
  // Loads the menu scene and runs `frames` frames; with `overlaysShow` set, a double takes the
  // overlay requests.
  // `configure` changes the hub's scene settings before it starts.
  MainMenu* Boot(int frames = 20, std::optional<bool> overlaysShow = std::nullopt,
                 std::function<void(MainMenu*)> configure = nullptr) {
    if (overlaysShow || configure) {
      te->scenes().Register(1, "Menu", [this, overlaysShow, configure](pw::Scene&) {
        BuildMenuScene();
        MainMenu* menu = MainMenu::Instance();
        if (overlaysShow) {
          auto* o = menu->gameObject()->AddComponent<OverlaysDouble>();
          o->show = *overlaysShow;
          overlays = pw::Ref<OverlaysDouble>(o);
          menu->overlays = pw::Ref<pw::Component>(o);
        }
        if (configure) configure(menu);
      });
    }
    pw::SceneManager::LoadScene(1);
    te.Frames(frames);
    return MainMenu::Instance();
  }
  // The values of `field` on every line of `event`, as text.
  std::vector<std::string> Field(const std::string& event, const std::string& field) {
    std::vector<std::string> out;
    for (auto& l : te->trace().lines())
      if (l["event"] == event && l.contains(field))
        out.push_back(l[field].is_string() ? l[field].get<std::string>() : l[field].dump());
    return out;
  }
  std::vector<std::string> Events(std::initializer_list<const char*> wanted) {
    std::vector<std::string> out;
    for (auto& l : te->trace().lines())
      for (const char* w : wanted)
        if (l["event"] == w) out.push_back(w);
    return out;
  }

  pwtest::TestEngine te;
  pw::Ref<OverlaysDouble> overlays;
};

}  // namespace menutest

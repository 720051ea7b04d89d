#pragma once
// The LegacyScreens scene booted headless over a data folder (optionally seeded by a developer
// profile), with the open and back of its list and the trace at hand.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/devtools/DevProfiles.h"
#include "game/scenes/GameApp.h"
#include "game/scenes/LegacyScreensScene.h"
#include "game/ui/shell/MainMenu.h"
#include "support/TestEngine.h"

namespace legacytest {

class LegacyFixture {
 public:
  explicit LegacyFixture(const char* profile = nullptr, std::string screen = {}) {
    GameOptions options;
    options.headless = true;
    options.legacyScreen = std::move(screen);
    std::string error;
    EXPECT_TRUE(PrepareEngine(te.engine(), options, error)) << error;
    if (profile) {
      const auto* p = DevProfiles::Find(profile);
      EXPECT_TRUE(p) << profile;
      if (p) p->seed();
    }
  }
  // Loads the scene and runs until the hub's start is over.
  MainMenu* Boot(int frames = 30) {
    pw::SceneManager::LoadScene(LegacyScreensScene::BuildIndex);
    te.Frames(frames);
    return MainMenu::Instance();
  }
  template <class T>
  T* Find() {
    return pw::GameObject::FindObjectOfType<T>(true);
  }
  // Presses the first button of the name on a shown canvas (as a tap would).
  bool Press(const std::string& name) {
    for (pw::ui::Button* b : pw::GameObject::FindObjectsOfType<pw::ui::Button>(false))
      if (b->gameObject()->name() == name && OnShownCanvas(*b)) {
        b->Press();
        return true;
      }
    return false;
  }
  static bool OnShownCanvas(const pw::ui::Button& b) {
    for (const pw::Transform* t = &b.transform(); t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<pw::ui::Canvas>(); c && !c->enabled()) return false;
    return true;
  }
  std::vector<std::string> Field(const std::string& event, const std::string& field) {
    std::vector<std::string> out;
    for (auto& l : te->trace().lines())
      if (l["event"] == event && l.contains(field))
        out.push_back(l[field].is_string() ? l[field].get<std::string>() : l[field].dump());
    return out;
  }
  int Count(const std::string& event) {
    int n = 0;
    for (auto& l : te->trace().lines()) n += l["event"] == event ? 1 : 0;
    return n;
  }

  pwtest::TestEngine te;
};

}  // namespace legacytest

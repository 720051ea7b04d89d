// The VuD map on the real menu scene: reached from home through the career section and its
// card, laid out from the saved progress, tapped, played and returned to.
#include "game/ui/maps/LoCUI.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/devtools/DevProfiles.h"
#include "game/match/GameInfo.h"
#include "game/progress/VuDProgress.h"
#include "game/ui/maps/VuDFinalNode.h"
#include "game/ui/maps/VuDInfo.h"
#include "game/ui/maps/VuDMatchNode.h"
#include "game/ui/maps/VuDNode.h"
#include "game/ui/maps/VuDTeamNode.h"
#include "game/ui/maps/VuDTrophyNode.h"
#include "game/ui/modes/CareerMode.h"
#include "engine/input/Input.h"
#include "game/ui/shell/MenuFixture.h"

namespace {

struct VuDMap {
  menutest::MenuFixture f;
  MainMenu* menu = nullptr;
  LoCUI* map = nullptr;

  explicit VuDMap(const char* profile, std::function<void()> before = nullptr) {
    if (profile) {
      const DevProfiles::Profile* p = DevProfiles::Find(profile);
      EXPECT_TRUE(p) << profile;
      if (p) p->seed();
    }
    if (before) before();
    menu = f.Boot(30);
  }
  // A tap at a point of the screen (y up), held a few frames as a finger would.
  void Tap(pw::Vector2 p) {
    pw::InputState& in = f.te->input();
    in.FeedTouchDown(0, {p.x, 720 - p.y});
    f.te.Frames(6);
    in.FeedTouchUp(0, {p.x, 720 - p.y});
    f.te.Frames(30);
  }
  void Tap(const pw::Component* c) {
    if (c) Tap({c->transform().position().x, c->transform().position().y});
  }
  // Home, the career section, the VuD card: as a player goes.
  LoCUI* Open() {
    menu->CareerClicked(false);
    // The cards' unlock animations run first.
    f.te.Frames(150);
    for (CareerMode* card : pw::GameObject::FindObjectsOfType<CareerMode>())
      if (card->Id() == 3 && card->gameObject()->activeInHierarchy()) Tap(card);

    for (int i = 0; i < 120 && !map; ++i) {
      f.te.Frames(1);
      map = menu->GetModeByType<LoCUI>(GameModeType::VUD);
    }
    f.te.Frames(5);
    return map;
  }
  template <class T = MapNode>
  T* Node(int id) const {
    return dynamic_cast<T*>(map ? map->GetNodeById(id) : nullptr);
  }
};

TEST(VuDMap, WavesSitOnTheirNodes) {
  VuDMap m("vud-start");
  ASSERT_TRUE(m.Open());
  MapNode* two = m.Node(2);
  ASSERT_TRUE(two && two->OpenParticles());
  const pw::Vector3 a = two->transform().position(), w = two->OpenParticles()->transform().position();
  EXPECT_NEAR(a.x, w.x, 1.0f);
  EXPECT_NEAR(a.y, w.y, 1.0f);
}

}  // namespace

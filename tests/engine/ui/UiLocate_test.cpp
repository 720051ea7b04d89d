// A script taps controls by name wherever the layout put them: the first one that is really on
// screen, never one that is inactive, on a canvas turned off or faded out.
#include "UiTestUtil.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiLocate.h"

#include <nlohmann/json.hpp>

using namespace pw;
using namespace pw::ui;

namespace {
class UiLocate : public uitest::UiTest {
 protected:
  std::vector<Subscription> subs;
  Button* AddButton(GameObject* parent, Vector2 pos, int* clicks) {
    Button* b = CreateButton("Play", parent, "Play", {120, 60});
    Place(b->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {120, 60});
    subs.push_back(b->onClick.Subscribe([clicks] { ++*clicks; }));
    return b;
  }
};
}  // namespace

TEST_F(UiLocate, FindsTheFirstButtonOnScreenAndAScriptTapsIt) {
  Canvas* off = CreateCanvas("Off");
  Canvas* faded = CreateCanvas("Faded");
  Canvas* on = CreateCanvas("On");
  int offClicks = 0, fadedClicks = 0, inactiveClicks = 0, clicks = 0;
  AddButton(off->gameObject(), {-400, 0}, &offClicks);
  off->SetEnabled(false);
  AddButton(faded->gameObject(), {-200, 0}, &fadedClicks);
  faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
  AddButton(on->gameObject(), {0, 200}, &inactiveClicks)->gameObject()->SetActive(false);
  AddButton(on->gameObject(), {300, -100}, &clicks);
  te.Frames(2);

  Vector2 at;
  ASSERT_TRUE(LocateUiObject("Play", at));
  // Centre of the screen plus the offset, window y counting down.
  EXPECT_NEAR(at.x, 640 + 300, 1.0f);
  EXPECT_NEAR(at.y, 360 + 100, 1.0f);
  EXPECT_FALSE(LocateUiObject("Nothing", at));

  auto script = std::make_unique<InputScript>();
  script->locateObject = LocateUiObject;
  std::string err;
  ASSERT_TRUE(script->Parse(nlohmann::json::parse(R"([{"after": 0, "tapObject": "Play"}])"), err)) << err;
  te->SetScript(std::move(script));
  te.Frames(4);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(offClicks + fadedClicks + inactiveClicks, 0);
}

TEST_F(UiLocate, AScriptWaitsForTheObjectToShowAndFailsTheRunWhenItNeverDoes) {
  Canvas* c = CreateCanvas("C");
  int clicks = 0;
  Button* b = AddButton(c->gameObject(), {0, 0}, &clicks);
  b->gameObject()->SetActive(false);
  auto script = std::make_unique<InputScript>();
  script->locateObject = LocateUiObject;
  std::string err;
  ASSERT_TRUE(script->Parse(nlohmann::json::parse(R"([{"after": 0, "tapObject": "Play", "timeout": 1},
                                                       {"after": 0, "tapObject": "Later", "timeout": 0.5}])"),
                            err))
      << err;
  te->SetScript(std::move(script));
  te.Frames(20);
  // It shows under a banner on a canvas above: the tap waits for the banner to pass.
  Canvas* banner = CreateCanvas("Banner", 50);
  AddImage("Cover", banner->gameObject(), {0, 0}, {400, 200});
  te.Frames(1);
  b->gameObject()->SetActive(true);
  te.Frames(6);
  EXPECT_EQ(clicks, 0);
  banner->SetEnabled(false);
  te.Frames(4);
  EXPECT_EQ(clicks, 1) << "tapped once it showed";
  EXPECT_FALSE(te->quitRequested());
  te.Frames(40);
  EXPECT_TRUE(te->quitRequested()) << "no \"Later\" within half a second";
}

// A covered object of the name does not hide an uncovered one: the tap goes to the one a tap
// can reach, at once.
TEST_F(UiLocate, ACoveredObjectGivesWayToAnotherOfTheSameName) {
  Canvas* c = CreateCanvas("C");
  int coveredClicks = 0, clicks = 0;
  AddButton(c->gameObject(), {-300, 0}, &coveredClicks);
  AddButton(c->gameObject(), {300, 0}, &clicks);
  Canvas* banner = CreateCanvas("Banner", 50);
  AddImage("Cover", banner->gameObject(), {-300, 0}, {300, 200});
  te.Frames(2);
  Vector2 at;
  ASSERT_TRUE(LocateUiObject("Play", at));
  EXPECT_NEAR(at.x, 640 + 300, 1.0f);
  auto script = std::make_unique<InputScript>();
  script->locateObject = LocateUiObject;
  std::string err;
  ASSERT_TRUE(script->Parse(nlohmann::json::parse(R"([{"after": 0, "tapObject": "Play", "timeout": 0.1}])"), err)) << err;
  te->SetScript(std::move(script));
  te.Frames(4);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(coveredClicks, 0);
  EXPECT_FALSE(te->quitRequested());
}

// The older trophy cabinet (both looks), its twinkle and the single shelf, in the LegacyScreens
// scene over the real trophy table.
#include "LegacyFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/content/Database.h"
#include "game/content/TrophyDatabase.h"
#include "game/match/Effects.h"
#include "game/ui/screens/Trophy.h"
#include "game/ui/screens/TrophySeparator.h"
#include "game/ui/screens/legacy/LegacyPrefabs.h"
#include "game/ui/screens/legacy/Trophies.h"
#include "game/ui/screens/legacy/Trophies2.h"

namespace {
using legacytest::LegacyFixture;

Trophies* Cabinet(bool cups) {
  for (Trophies* t : pw::GameObject::FindObjectsOfType<Trophies>(true))
    if (t->leagueOfChampions == cups) return t;
  return nullptr;
}

TEST(TrophyCabinet, AFreshInstallStoresZeroForEveryEntryAndWonOnesLight) {
  for (bool cups : {false, true}) {
    SCOPED_TRACE(cups);
    LegacyFixture f(nullptr, cups ? "cabinet-3d" : "cabinet");
    pw::Prefs::Current().SetInt(Trophies::PrefKey(3), 1);
    f.Boot();
    Trophies* c = Cabinet(cups);
    ASSERT_TRUE(c);
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(pw::Prefs::Current().GetInt(Trophies::PrefKey(n), -1), n == 3 ? 1 : 0) << n;
    if (!cups) {
      EXPECT_TRUE(c->lights[2]->activeSelf());
      EXPECT_FALSE(c->lights[0]->activeSelf());
      EXPECT_EQ(c->trophies[0]->color(), pw::Color(0, 0, 0, 1));
      EXPECT_TRUE(c->trophyLights->enabled());  // twinkling while shown
    } else {
      EXPECT_TRUE(c->trophyTransforms[2]->GetComponent<Effects>()->rotationActive);  // a won cup spins
      EXPECT_FALSE(c->trophyTransforms[0]->GetComponent<Effects>()->rotationActive);
    }
  }
}

TEST(TrophyCabinet, ForceShowSkipsTheShowOnlyWhileItRuns) {
  LegacyFixture f(nullptr, "cabinet");
  f.Boot();
  Trophies* c = Cabinet(false);
  pw::Animator* a = c->trophiesAnimator.Get();
  // Inside the first half second: no sound, no "trophies", the cabinet jumps to shown.
  ASSERT_TRUE(c->IsShowing());
  c->ForceShow();
  EXPECT_FALSE(c->IsShowing());
  EXPECT_TRUE(a->GetBool("forceTrophies"));
  f.te.Frames(60);
  EXPECT_EQ(f.Field("trophies_show", "step"), (std::vector<std::string>{"start", "forced"}));
  for (const std::string& type : f.Field("sound_played", "type")) EXPECT_NE(type, "TrophyRoom");
  // Outside the show it does nothing.
  c->ForceShow();
  EXPECT_EQ(f.Field("trophies_show", "step").size(), 2u);
  // Shown again: the full show, ending through the animation's event.
  ASSERT_TRUE(f.Press("CabinetBack"));
  ASSERT_TRUE(f.Press("Legacy_cabinet"));
  f.te.Frames(150);
  EXPECT_EQ(f.Field("trophies_show", "step"),
            (std::vector<std::string>{"start", "forced", "start", "animation", "end"}));
  EXPECT_FALSE(c->IsShowing());
}

TEST(TrophyLightsTwinkle, ASecondUpAndDownAtAFifthAndAboutTwoDrawsInFiveHundred) {
  pwtest::TestEngine te(7);
  pw::GameObject* go = pw::GameObject::Create("Lights");
  auto* lights = go->AddComponent<TrophyLights>();
  pw::GameObject* star = pw::GameObject::Create("Star");
  lights->league.lights.emplace_back(star);
  te.Frames(1);
  lights->SetEnabled(false);  // paused: the group keeps where it is
  TrophyLights::Group& g = lights->league;
  g.light = star;
  g.time = 0;
  g.scaleUp = true;
  lights->SetEnabled(true);
  te.Frames(30);  // 0.5 s up
  EXPECT_NEAR(star->transform().localScale().x, 0.2f, 1e-4f);
  EXPECT_FALSE(g.scaleUp);
  te.Frames(15);
  EXPECT_NEAR(star->transform().localScale().x, 0.1f, 1e-3f);
  lights->SetEnabled(false);
  te.Frames(40);
  EXPECT_NEAR(star->transform().localScale().x, 0.1f, 1e-3f);
  lights->SetEnabled(true);
  te.Frames(15);
  EXPECT_FLOAT_EQ(star->transform().localScale().x, 0.0f);
  EXPECT_EQ(g.light, nullptr);
  // The draw: 0 to 499, a light on 0 or 1; a group with no light gets none.
  int hits = 0;
  for (int i = 0; i < 50000; ++i) hits += lights->RandomLight(lights->league.lights) ? 1 : 0;
  EXPECT_GT(hits, 140);
  EXPECT_LT(hits, 260);
  for (int i = 0; i < 2000; ++i) EXPECT_EQ(lights->RandomLight({}), nullptr);
}

TEST(TrophyShelfOlder, TrophiesStandEveryFiveHundredAndEachSeparatorAddsTwoHundred) {
  LegacyFixture f("career-levelup", "trophy-shelf");
  f.Boot(60);
  Trophies2* shelf = pw::GameObject::FindObjectOfType<Trophies2>(true);
  ASSERT_TRUE(shelf);
  const auto& trophies = shelf->Shelf();
  ASSERT_FALSE(trophies.empty());
  EXPECT_FLOAT_EQ(shelf->Separators()[0]->gameObject()->GetComponent<pw::ui::RectTransform>()->anchoredPosition().x, 150);
  int separators = 0;
  GameType last = GameType::Unknown;
  for (size_t k = 0; k < trophies.size(); ++k) {
    SCOPED_TRACE(k);
    const TrophyDefinition* row = Database::Trophies()->GetTrophyById(trophies[k]->Id());
    ASSERT_TRUE(row);
    if (row->Type() != last) {
      last = row->Type();
      ++separators;
    }
    EXPECT_FLOAT_EQ(trophies[k]->Transform()->anchoredPosition().x, 300.0f + 500.0f * k + 200.0f * separators);
  }
  EXPECT_EQ(static_cast<int>(shelf->Separators().size()), separators);
  // The won, unseen first trophy: everything stands open and it carries the claim button.
  EXPECT_FALSE(shelf->CanAnimate());
  ASSERT_TRUE(shelf->NextCompleteTrophy());
  EXPECT_TRUE(shelf->NextCompleteTrophy()->ClaimButton());
  // Without separators the first trophy stands at the margin.
  Trophies2* plain = LegacyPrefabs::BuildTrophyShelf(0, [] {});
  plain->useSeparators = false;
  plain->Setup(MainMenu::Instance()->CareerProgressHeld());
  plain->Show();  // a won, unseen trophy: all stand open at once
  EXPECT_FLOAT_EQ(plain->Shelf()[0]->Transform()->anchoredPosition().x, 300);
  EXPECT_FLOAT_EQ(plain->Shelf()[1]->Transform()->anchoredPosition().x, 800);
}

}  // namespace

// The daily-challenge widgets from a progress entry or a content row: the challenge node's done or
// repeat mark (doubled in a double-reward cycle), the special node's three looks, the info panel's
// type line and rank rows.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/core/StringFormat.h"
#include "game/core/Utils.h"
#include "game/progress/DailyChallengeCycleItem.h"
#include "game/scenes/GameApp.h"
#include "game/services/Vud.h"
#include "game/ui/maps/DailyChallengeNodes.h"
#include "game/ui/maps/DailyChallengePanels.h"
#include "support/TestEngine.h"

namespace {
using pw::GameObject;

// Builds the challenge node, the special node and the info panel by hand from bare objects in a
// headless engine, calls their Setup with made-up progress and reads back what they show. Widgets
// comes first in a test, because it prepares the engine that objects, texts and database rows are
// then asked from. Entry makes the progress, Panel wires up the info panel and ModeLine works out
// an expected line. One widget is set up many times over within a test, so a state must also undo
// what the one before it left.
struct Widgets {
  // Declared ahead of te, whose initialiser reads dir.path(): members are built in the order they
  // are declared. On the way out the order turns round, so the engine is gone before the directory
  // object is.
  pwtest::TempDir dir;
  pwtest::TestEngine te{3, dir.path()};
  Widgets() {
    GameOptions options;
    options.headless = true;
    std::string error;
    EXPECT_TRUE(PrepareEngine(te.engine(), options, error)) << error;
  }
  static GameObject* Child(GameObject* parent, const char* name) {
    GameObject* g = GameObject::Create(name, &parent->transform());
    return g;
  }
  static pw::ui::Text* TextOn(GameObject* parent, const char* name) {
    return pw::ui::CreateText(name, parent, "", 20, pw::Color::White(), {100, 40});
  }
};

// Open, completed and score are set independently and the id is not looked up here, so a test can
// mix them freely: Entry(2, true, true, 160) is a challenge won below its top reward, and id 99
// goes with a definition made in the test itself.
std::shared_ptr<DailyChallengeCycleItem> Entry(int id, bool open, bool completed, int score) {
  auto e = std::make_shared<DailyChallengeCycleItem>(id);
  e->Open(open);
  e->Completed(completed);
  e->SetScore(score);
  return e;
}

TEST(DailyChallengeWidgets, ChallengeNodeDoneOnlyAtTheTopRewardDoubledInADoubleCycle) {
  Widgets w;
  GameObject* go = GameObject::Create("Node");
  auto* n = go->AddComponent<DailyChallengeNode>();
  n->done = pw::Ref<GameObject>(Widgets::Child(go, "Done"));
  n->repeatable = pw::Ref<GameObject>(Widgets::Child(go, "Replay"));
  n->completed = pw::Ref<GameObject>(Widgets::Child(go, "Completed"));
  n->num = pw::Ref<GameObject>(Widgets::Child(go, "Num"));
  n->numPoints = pw::Ref<pw::ui::Text>(Widgets::TextOn(go, "Points"));
  n->nodeNum = pw::Ref<pw::ui::Text>(Widgets::TextOn(go, "Number"));
  // Challenge 2's top rank pays the base 240.
  struct Case {
    bool open, completed;
    int score;
    // anim asks for the picture before the reveal: the third case is an open entry that still has
    // to look Locked, while the second, the same entry without anim, looks Open.
    bool doubled, anim;
    DailyChallengeNode::Look look;
    bool done, repeat;
  };
  using L = DailyChallengeNode::Look;
  // The done mark needs the full reward of the cycle at hand: 240 earns it in a plain cycle, but
  // with doubling the top is 2 x 240 = 480, so 240 gets the repeat mark there and 480 the done
  // mark.
  const Case cases[] = {
      {false, false, 0, false, false, L::Locked, false, false},  {true, false, 0, false, false, L::Open, false, false},
      {true, false, 0, false, true, L::Locked, false, false},    {true, true, 240, false, false, L::Completed, true, false},
      {true, true, 160, false, false, L::Completed, false, true}, {true, true, 240, true, false, L::Completed, false, true},
      {true, true, 480, true, false, L::Completed, true, false},
  };
  for (const Case& c : cases) {
    n->Setup(nullptr, Entry(2, c.open, c.completed, c.score), 3, c.doubled, c.anim);
    const std::string what = std::to_string(c.score) + (c.doubled ? " doubled" : "") + (c.anim ? " anim" : "");
    EXPECT_EQ(n->CurrentLook(), c.look) << what;
    EXPECT_EQ(n->done->activeSelf(), c.done) << what;
    EXPECT_EQ(n->repeatable->activeSelf(), c.repeat) << what;
    EXPECT_EQ(n->num->activeSelf(), c.look == L::Locked) << what;
    // The points are the stored score as it stands: a best of 240 reads 240 in a doubled cycle
    // too.
    if (c.look == L::Completed) EXPECT_EQ(n->numPoints->text(), std::to_string(c.score));
  }
  // The number shown is the position passed to Setup, 3, and the level is the entry's own id, 2;
  // the two must not be mixed up.
  EXPECT_EQ(n->nodeNum->text(), "3");
  EXPECT_EQ(n->LevelId(), 2);
  // Set up again with number 0 (a reveal): the number and level stay.
  n->Setup(nullptr, Entry(2, true, false, 0), 0, false, false);
  EXPECT_EQ(n->nodeNum->text(), "3");
}

TEST(DailyChallengeWidgets, SpecialNodeLockedWaitingForFirstPlaceOrOpen) {
  Widgets w;
  GameObject* go = GameObject::Create("Special");
  auto* n = go->AddComponent<DailyChallengeSpecialNode>();
  n->icon = pw::Ref<pw::ui::Image>(pw::ui::CreateImage("Icon", go, nullptr, pw::Color::White(), {10, 10}));
  n->unlockInfo = pw::Ref<pw::ui::Text>(Widgets::TextOn(go, "Info"));
  n->locked = pw::Ref<GameObject>(Widgets::Child(go, "Locked"));
  n->repeatable = pw::Ref<GameObject>(Widgets::Child(go, "Replay"));
  n->done = pw::Ref<GameObject>(Widgets::Child(go, "Done"));
  using L = DailyChallengeSpecialNode::Look;
  struct Case {
    // forceClose holds back an entry that is already open: the third and fourth cases differ in
    // nothing else, and give WaitingForFirst and Open.
    bool open, completed, seen, modesComplete, forceClose;
    L look;
    bool info, repeat;
    float alpha;
  };
  const Case cases[] = {{false, false, false, false, false, L::Locked, false, false, 0.5f},
                        {false, false, false, true, false, L::WaitingForFirst, true, false, 0.5f},
                        {true, false, false, true, true, L::WaitingForFirst, true, false, 0.5f},
                        {true, false, false, true, false, L::Open, false, false, 1.0f},
                        {true, true, true, true, false, L::Open, false, true, 1.0f}};
  for (const Case& c : cases) {
    auto e = Entry(1, c.open, c.completed, 0);
    e->Seen(c.seen);
    n->Setup(nullptr, e, c.modesComplete, c.forceClose);
    EXPECT_EQ(n->CurrentLook(), c.look) << c.open << c.modesComplete << c.forceClose;
    EXPECT_EQ(n->unlockInfo->enabled(), c.info);
    // The locked object goes with the waiting text, not with the Locked look: in the first case,
    // where the modes are not complete, both are off.
    EXPECT_EQ(n->locked->activeSelf(), c.info);
    EXPECT_EQ(n->repeatable->activeSelf(), c.repeat);
    EXPECT_FLOAT_EQ(n->icon->color().a, c.alpha);
  }
  // The last case drawn was Open, which switches the text component off, yet its words can still
  // be read: enabled and text are separate.
  EXPECT_EQ(n->unlockInfo->text(), StringFormat(Vud::Get("challenge_unlock_firstplace"),
                                                "<b>" + Vud::Get("challenge_unlock_firstplace_param") + "</b>"));
  // No entry at all: the node was last Open with level 1, so Setup has to clear both rather than
  // simply return.
  n->Setup(nullptr, nullptr, false, false);
  EXPECT_EQ(n->LevelId(), 0);
  EXPECT_EQ(n->CurrentLook(), L::Locked);
}

struct Panel {
  DailyChallengeInfo* info = nullptr;
  Panel() {
    GameObject* go = GameObject::Create("Info");
    info = go->AddComponent<DailyChallengeInfo>();
    info->title = pw::Ref<pw::ui::Text>(Widgets::TextOn(go, "Title"));
    info->gameMode = pw::Ref<pw::ui::Text>(Widgets::TextOn(go, "Mode"));
    info->playButtonText = pw::Ref<pw::ui::Text>(Widgets::TextOn(go, "Play"));
    info->playAdInfoText = pw::Ref<pw::ui::Text>(Widgets::TextOn(go, "AdInfo"));
    info->playButton = pw::Ref<pw::ui::Button>(pw::ui::CreateButton("PlayButton", go, "", {10, 10}));
    // This is the play button's own object, so a test can tell a hidden button (activeSelf) from
    // one that is shown but can't be pressed (interactable).
    info->playButtonObj = pw::Ref<GameObject>(info->playButton->gameObject());
    info->playAdButtonObj = pw::Ref<GameObject>(Widgets::Child(go, "Ad"));
    info->normalModeCanvas = pw::Ref<GameObject>(Widgets::Child(go, "Normal"));
    info->specialModeCanvas = pw::Ref<GameObject>(Widgets::Child(go, "Special"));
    info->trophyObj = pw::Ref<GameObject>(Widgets::Child(go, "Trophy"));
    info->specialObj = pw::Ref<GameObject>(Widgets::Child(go, "Mode"));
    for (int i = 0; i < 3; ++i) {
      CareerModeInfoRank r;
      r.label = pw::Ref<pw::ui::Text>(Widgets::TextOn(go, "Label"));
      r.reward = pw::Ref<pw::ui::Text>(Widgets::TextOn(go, "Reward"));
      info->ranks.push_back(r);
    }
  }
};

std::string ModeLine(const char* typeKey) {
  return StringFormat(CareerModeInfoWindow::GameModeFormat, Vud::Get("challenge_type_label"), Utils::WhiteBold(Vud::Get(typeKey)));
}

TEST(DailyChallengeWidgets, InfoPanelTypeLineRanksAndPlayButtons) {
  Widgets w;
  Panel p;
  DailyChallengeDatabase* daily = Database::DailyChallenges();
  ASSERT_TRUE(daily);
  // The goals flag wins over the type; then time, attempts, score.
  struct Case {
    int id;
    const char* type;
    const char* desc;
  };
  // Challenge 8 is the mixed one: its type line still says attempts, while its rank rows use the
  // goals wording.
  for (const Case& c : {Case{8, "challenge_type_attempts", "challenge_goals_desc"}, Case{2, "challenge_type_time", "challenge_time_desc"},
                        Case{4, "challenge_type_score", "challenge_score_desc"}}) {
    const DailyChallengeDefinition* row = daily->GetLevelDataById(c.id);
    ASSERT_TRUE(row);
    // The flags in order: double rewards, claim state, special match. The last string is the title
    // used in claim state.
    p.info->Setup(row, Entry(c.id, true, false, 0), false, false, false, "");
    EXPECT_EQ(p.info->gameMode->text(), ModeLine(c.type)) << c.id;
    const int threshold = row->GetRank(2)->Threshold();
    // From the inside out: the threshold goes in as a number and again as white text, and the
    // finished sentence then goes into the row format.
    EXPECT_EQ(p.info->ranks[2].Label()->text(),
              StringFormat(CareerModeInfoWindow::RankDescFormat,
                           StringFormat(Vud::Get(c.desc), threshold, StringFormat(Core::WhiteRichText, std::to_string(threshold)))))
        << c.id;
    EXPECT_EQ(p.info->ranks[2].Reward()->text(), "240");
    EXPECT_TRUE(p.info->normalModeCanvas->activeSelf());
    EXPECT_FALSE(p.info->specialModeCanvas->activeSelf());
  }
  // Every language's rank line names the threshold (the count picks the plural form).
  Vud::ChangeLanguage(SystemLanguage::Russian, false);
  p.info->Setup(daily->GetLevelDataById(9), Entry(9, true, false, 0), false, false, false, "");
  // A brace left in a label would be a placeholder that got no value.
  for (const auto& r : p.info->ranks) EXPECT_EQ(r.Label()->text().find('{'), std::string::npos) << r.Label()->text();
  Vud::ResetLanguage();
  // Double rewards double the rank rows; a replay (best points above 0) offers the video.
  const DailyChallengeDefinition* two = daily->GetLevelDataById(2);
  p.info->Setup(two, Entry(2, true, true, 160), true, false, false, "");
  EXPECT_EQ(p.info->ranks[0].Reward()->text(), "160");
  EXPECT_EQ(p.info->ranks[2].Reward()->text(), "480");
  EXPECT_TRUE(p.info->ReplayState());
  EXPECT_TRUE(p.info->playAdButtonObj->activeSelf());
  // The video button takes the place of the play button; the two don't stand side by side.
  EXPECT_FALSE(p.info->playButtonObj->activeSelf());
  EXPECT_EQ(p.info->playAdInfoText->text(), Vud::Get("challenge_ad"));
  // A closed entry: the play button is off.
  p.info->Setup(two, Entry(2, false, false, 0), false, false, false, "");
  EXPECT_FALSE(p.info->playButton->interactable());
  // The panel was in replay state one call earlier, so a score of 0 has to clear it.
  EXPECT_FALSE(p.info->ReplayState());
  // Attempts without goals; two ranks where the panel has three: no rank rows.
  DailyChallengeDefinition custom;
  custom.type = LevelChallengeType::Attempts;
  for (int i = 0; i < 2; ++i) custom.ranks.push_back(std::make_unique<LevelChallengeRank>());
  p.info->ranks[0].Reward()->SetText("stale");
  p.info->Setup(&custom, Entry(99, true, false, 0), false, false, false, "");
  EXPECT_EQ(p.info->gameMode->text(), ModeLine("challenge_type_attempts"));
  EXPECT_FALSE(p.info->ranks[0].Reward()->gameObject()->activeSelf());
  // The special match: its rules, or in claim state the trophy and the claim button.
  const DailyChallengeSpecialDefinition* mode = daily->GetSpecialModeById(1);
  ASSERT_TRUE(mode);
  p.info->Setup(mode, Entry(1, true, false, 0), false, false, true, "");
  EXPECT_TRUE(p.info->specialObj->activeSelf());
  EXPECT_FALSE(p.info->trophyObj->activeSelf());
  EXPECT_EQ(p.info->title->text(), mode->LocalizedTitle());
  EXPECT_EQ(p.info->playButtonText->text(), Vud::Get("pratcise_play"));
  // With the claim flag set, the title comes from the string passed in and no longer from the
  // mode's own name.
  p.info->Setup(mode, Entry(1, true, false, 0), false, true, true, "Gold cup");
  EXPECT_TRUE(p.info->trophyObj->activeSelf());
  EXPECT_EQ(p.info->title->text(), "Gold cup");
  EXPECT_EQ(p.info->playButtonText->text(), Vud::Get("mainmenu_reward_claim"));
  EXPECT_FALSE(p.info->ReplayState()) << "the special match is never a paid replay";
}
}  // namespace

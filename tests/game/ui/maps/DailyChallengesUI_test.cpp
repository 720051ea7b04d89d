// The daily-challenge screen on the real menu scene, reached from home through the career section
// and its card: the name entry, the line routine at the fixed frame, the ring closing onto the
// special node, the claim of the division trophy and the special match's preview.
#include "game/ui/maps/DailyChallengesUI.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/Database.h"
#include "game/core/GameClock.h"
#include "game/devtools/DevProfiles.h"
#include "game/match/GameInfo.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/services/Vud.h"
#include "game/ui/maps/DailyChallengePanels.h"
#include "game/ui/modes/CareerMode.h"
#include "game/ui/screens/QuickMatchCustomization.h"
#include "game/ui/screens/QuickMatchNew.h"
#include "game/ui/shell/MenuFixture.h"

namespace {

// Boots the whole menu on a seeded save, walks to the daily screen and drives it with touches,
// direct calls and counted frames. The constructor sets the clock, seeds the profile and boots;
// map stays null until Open has found the screen. For an animation, Won writes a result to the
// progress and to GameInfo, SetupNodes redraws with the line held back, and
// SetBlockAnimation(false) lets it run, in that order. Results are read from the widgets, from the
// saved progress and from the trace of logged events, often against a count taken earlier.
struct DailyMap {
  menutest::MenuFixture f;
  MainMenu* menu = nullptr;
  DailyChallengesUI* map = nullptr;

  // The clock is fixed before the profile is seeded, and before runs after both, so a test can
  // move the time on for a save that was made earlier. A null profile seeds nothing. All of it
  // comes ahead of Boot, so the menu starts on the finished state.
  explicit DailyMap(const char* profile, std::function<void()> before = nullptr, std::optional<bool> overlaysShow = std::nullopt) {
    GameClock::StartAt(1700000000);
    if (profile) {
      const DevProfiles::Profile* p = DevProfiles::Find(profile);
      EXPECT_TRUE(p) << profile;
      if (p) p->seed();
    }
    if (before) before();
    menu = f.Boot(30, overlaysShow);
  }
  void Tap(pw::Vector2 p) {
    pw::InputState& in = f.te->input();
    // Positions count y upwards and touches count it downwards on a screen 720 high: a point at y
    // 700 is fed as 20. The press lasts 6 frames, and 30 more let its effects play out.
    in.FeedTouchDown(0, {p.x, 720 - p.y});
    f.te.Frames(6);
    in.FeedTouchUp(0, {p.x, 720 - p.y});
    f.te.Frames(30);
  }
  void Tap(const pw::Component* c) {
    if (c) Tap({c->transform().position().x, c->transform().position().y});
  }
  // Home, the career section, the daily card: as a player goes.
  DailyChallengesUI* Open() {
    menu->CareerClicked(false);
    f.te.Frames(150);
    // The strip may rest on newer cards: the daily card's click, as its tap would give it.
    for (CareerMode* card : pw::GameObject::FindObjectsOfType<CareerMode>())
      if (card->Id() == 2 && card->gameObject()->activeInHierarchy()) {
        pw::ui::PointerEventData e;
        card->OnPointerClick(e);
      }
    // The screen turns up some frames after the click, so it is looked for frame by frame, up to
    // 120. If it does not come, map stays null and the caller's ASSERT_TRUE(m.Open()) stops the
    // test.
    for (int i = 0; i < 120 && !map; ++i) {
      f.te.Frames(1);
      map = menu->GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges);
    }
    f.te.Frames(5);
    return map;
  }
  DailyChallengeProgress& Progress() { return *map->Progress(); }
  int Count(const std::string& event) {
    int n = 0;
    for (auto& l : f.te->trace().lines())
      if (l["event"] == event) ++n;
    return n;
  }
  int Sounds(const std::string& type) {
    int n = 0;
    for (auto& l : f.te->trace().lines())
      if (l["event"] == "sound_played" && l["type"] == type) ++n;
    return n;
  }
  // Challenge `id` won at its top rank, as its game records it, and the screen told to animate it.
  void Won(int id) {
    const DailyChallengeDefinition* level = Database::DailyChallenges()->GetLevelDataById(id);
    ASSERT_TRUE(level);
    ASSERT_TRUE(Progress().ChallengePlayed(id, BaseChallengeDefinition::GetRankScore(*level, level->NumRanks() - 1), true));
    GameInfo* info = GameInfo::Instance();
    info->SetChallengeGame(id, SpecialMode::None);
    info->SetCareerAnim(true);
  }
};

// A missing node or line gives -1, which can't be taken for a line of zero length.
float LineWidth(DailyChallengeNode* n) { return n && n->Line() ? n->Line()->sizeDelta().x : -1.0f; }

TEST(DailyChallengesScreen, NameEntryTrimsAndRefusesBlankNames) {
  DailyMap m("career-complete");
  ASSERT_TRUE(m.Open());
  ASSERT_TRUE(m.map->playerNameWindow->activeSelf());
  EXPECT_FALSE(m.map->mainWindow->activeSelf());
  pw::ui::InputField* input = m.map->playerNameInput.Get();
  pw::ui::Button* submit = m.map->playerNameSubmitButton.Get();
  ASSERT_TRUE(input && submit);
  struct Case {
    const char* typed;
    bool enabled;
  };
  for (const Case& c : {Case{"", false}, Case{"   ", false}, Case{" <b>x ", true}}) {
    input->SetText(c.typed);
    m.f.te.Frames(2);
    EXPECT_EQ(submit->interactable(), c.enabled) << '"' << c.typed << '"';
  }
  input->SetText("   ");
  // Called directly, past the disabled button, so the method's own check for blank text is what
  // holds.
  m.map->EnterNameSubmit();
  EXPECT_FALSE(m.Progress().HasName()) << "blank text is no name";
  input->SetText(" <b>x ");
  m.Tap(submit);
  ASSERT_TRUE(m.Progress().HasName());
  EXPECT_EQ(m.Progress().Save()->PlayerName(), "<b>x");
  EXPECT_FALSE(m.map->playerNameWindow->activeSelf());
  EXPECT_TRUE(m.map->mainWindow->activeSelf());
  // The ladder shows the name as typed, markup and all.
  bool shown = false;
  // The player's own row is the one with its selection border on. Should no row have it, the loop
  // would check nothing, which is why shown is tested afterwards.
  for (const auto& row : m.map->ladder->Players())
    if (row && row->selectionBorder->enabled()) {
      EXPECT_EQ(row->playerName->text(), "<b>x");
      EXPECT_FALSE(row->playerName->supportRichText());
      shown = true;
    }
  EXPECT_TRUE(shown);
  EXPECT_EQ(m.Progress().Save()->Ladder()->Items().size(), 11u);
  // A second submit changes nothing.
  input->SetText("Other");
  m.map->EnterNameSubmit();
  EXPECT_EQ(m.Progress().Save()->PlayerName(), "<b>x");
}

TEST(DailyChallengesScreen, LineWaitsWhileHeldOrHiddenThenGrowsInOneSecond) {
  DailyMap m("daily-named");
  ASSERT_TRUE(m.Open());
  DailyChallengeNode* first = m.map->ChallengeNode(0);
  DailyChallengeNode* second = m.map->ChallengeNode(1);
  ASSERT_TRUE(first && second && first->Line());
  const float full = LineWidth(first);
  // full is the yardstick for the width checks below; at 0 they would pass without a line growing.
  EXPECT_GT(full, 100.0f);
  m.Won(2);
  m.map->SetupNodes();
  EXPECT_TRUE(m.map->BlockAnimation());
  EXPECT_EQ(second->CurrentLook(), DailyChallengeNode::Look::Locked) << "drawn locked until the line reaches it";
  m.f.te.Frames(30);
  EXPECT_FALSE(first->Line()->gameObject()->activeSelf()) << "held back: the line waits";
  // Released while hidden: it still waits.
  m.map->Hide();
  m.map->SetBlockAnimation(false);
  m.f.te.Frames(30);
  EXPECT_FALSE(first->Line()->gameObject()->activeSelf());
  // Taps are blocked while the line grows, not while it waits: a line waiting on the hidden screen
  // leaves the buttons free.
  EXPECT_FALSE(m.map->ButtonsBlocked());
  m.map->Show();
  m.f.te.Frames(31);
  EXPECT_TRUE(m.map->ButtonsBlocked()) << "no taps while the line grows";
  // 31 frames are about half of the one-second growth, so the width must be between 45 and 55
  // percent of full. The 35 frames that follow make 66, past the end.
  EXPECT_NEAR(LineWidth(first), full * 0.5f, full * 0.05f);
  // Counted in mid-growth: the one new event must come in the last 35 frames, so it marks the
  // line's end, not its start.
  const int before = m.Count("daily_line");
  m.f.te.Frames(35);
  EXPECT_FLOAT_EQ(LineWidth(first), full);
  EXPECT_FALSE(m.map->ButtonsBlocked());
  EXPECT_EQ(m.Count("daily_line"), before + 1);
  EXPECT_EQ(second->CurrentLook(), DailyChallengeNode::Look::Open);
  EXPECT_TRUE(second->OpenParticles());
  EXPECT_EQ(m.map->SelectedNode(), 0) << "the reveal selects nothing";
}

TEST(DailyChallengesScreen, FifthChallengeClosesTheRingOntoTheSpecialNodeWithOneSound) {
  DailyMap m("daily-named");
  ASSERT_TRUE(m.Open());
  const auto items = m.Progress().Save()->Cycle()->Items();
  const int sounds = m.Sounds("CareerOpenNode");
  for (size_t i = 0; i < items.size(); ++i) {
    m.Won(items[i]->LevelId());
    m.map->SetupNodes();
    m.map->SetBlockAnimation(false);
    m.f.te.Frames(90);
    // Winning challenge i opens node i + 1, so the first win opens node 1. The fifth has no next
    // challenge and its line goes to the special node, checked after the loop.
    if (i + 1 < items.size()) EXPECT_EQ(m.map->ChallengeNode(static_cast<int>(i) + 1)->CurrentLook(), DailyChallengeNode::Look::Open) << i;
  }
  DailyChallengeSpecialNode* special = m.map->SpecialNode();
  ASSERT_TRUE(special);
  // Every challenge won at the top: the player leads and the special match opens.
  ASSERT_TRUE(m.Progress().Save()->Cycle()->SpecialMode()->Open());
  EXPECT_EQ(special->CurrentLook(), DailyChallengeSpecialNode::Look::Open);
  EXPECT_TRUE(special->OpenParticles());
  EXPECT_EQ(m.f.Field("daily_line", "to").back(), std::to_string(special->LevelId()));
  EXPECT_EQ(m.Sounds("CareerOpenNode"), sounds + 1) << "the open sound plays once per screen";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(m.map->ChallengeNode(i)->CurrentLook(), DailyChallengeNode::Look::Completed);
}

TEST(DailyChallengesScreen, HidingTheScreenEndsABurstAtOnce) {
  DailyMap m("daily-named");
  ASSERT_TRUE(m.Open());
  pw::GameObject* parent = m.map->explosionParent.Get();
  ASSERT_TRUE(parent);
  const int children = parent->transform().childCount();
  m.Won(2);
  m.map->SetupNodes();
  m.map->SetBlockAnimation(false);
  // 62 frames run just past the one-second line, when the burst is still on the screen.
  m.f.te.Frames(62);
  EXPECT_GT(parent->transform().childCount(), children) << "a burst and the new line's waves";
  m.map->Hide();
  m.f.te.Frames(3);
  m.map->Show();
  m.f.te.Frames(1);
  // One frame after the return the parent has as many children as before the win, so hiding must
  // have removed the burst rather than paused it.
  EXPECT_EQ(parent->transform().childCount(), children + 0) << "the burst is gone";
}

TEST(DailyChallengesScreen, CycleEndGoesOnWhenTheRewardScreenCannotShow) {
  // Opened ten hours after the deadline of a won cycle, with no reward screen to show.
  DailyMap m("daily-cycle-won", [] { GameClock::StartAt(1700122400); }, false);
  ASSERT_TRUE(m.Open());
  for (int i = 0; i < 300 && !m.menu->DivisionUpWindow(); ++i) m.f.te.Frames(1);
  ASSERT_TRUE(m.f.overlays);
  // The reward screen was asked for once and did not come up; the cycle's end has to go on from
  // there and not ask again.
  EXPECT_EQ(m.f.overlays->calls, (std::vector<std::string>{"reward 10"}));
  EXPECT_FALSE(m.map->WaitingForResultScreen()) << "nothing to wait for";
  EXPECT_TRUE(m.map->CycleIsEnding());
  ASSERT_TRUE(m.menu->DivisionUpWindow()) << "the division-up overlay follows";
  // Reports the overlay as closed. The cycle is still ending before this call, and afterwards the
  // second cycle is there with double rewards.
  m.menu->DivisionUpEnd(true);
  m.f.te.Frames(5);
  EXPECT_FALSE(m.map->CycleIsEnding());
  EXPECT_EQ(m.Progress().Save()->CycleNum(), 2);
  EXPECT_TRUE(m.Progress().Save()->DoubleRewards());
  EXPECT_EQ(m.Progress().Save()->Ladder()->CurrentDivision(), 1);
}

TEST(DailyChallengesScreen, ClaimThenTheSpecialMatchPreviewAgainstAnotherClub) {
  DailyMap m("daily-cycle-won");
  ASSERT_TRUE(m.Open());
  DailyChallengeSpecialNode* special = m.map->SpecialNode();
  ASSERT_TRUE(special);
  ASSERT_EQ(special->CurrentLook(), DailyChallengeSpecialNode::Look::Open);
  m.Tap(special);
  ASSERT_TRUE(m.map->InfoShown());
  EXPECT_EQ(m.map->levelInfo->playButtonText->text(), Vud::Get("mainmenu_reward_claim"));
  EXPECT_TRUE(m.map->levelInfo->trophyObj->activeSelf());
  // The button acts by state: this first press claims the trophy, and the same call further down,
  // with the claim done, starts the match.
  m.map->PlayClicked();
  // The division's trophy and the special mode are in the career before the reward screen.
  CareerProgress* career = m.menu->GetGameModeProgress<CareerProgress>(GameModeType::Career_Basics).get();
  ASSERT_TRUE(career);
  std::shared_ptr<CareerProgressNode> trophy, mode;
  ASSERT_TRUE(career->GetProgressById(1100, trophy));
  EXPECT_TRUE(trophy->Completed());
  ASSERT_TRUE(career->GetProgressById(1001, mode));
  EXPECT_TRUE(mode->Open());
  EXPECT_TRUE(m.map->RewardScreenClaim());
  // The reward screen comes up over the map; back from it the special node is selected again,
  // showing its mode.
  for (int i = 0; i < 300 && !m.map->IsHidden(); ++i) m.f.te.Frames(1);
  ASSERT_TRUE(m.map->IsHidden());
  m.menu->RewardScreenEnd(10);
  m.f.te.Frames(5);
  EXPECT_FALSE(m.map->RewardScreenClaim());
  EXPECT_TRUE(m.map->InfoShown());
  EXPECT_EQ(m.map->SelectedNode(), special->LevelId());
  EXPECT_TRUE(m.map->levelInfo->specialObj->activeSelf());
  EXPECT_EQ(m.map->levelInfo->playButtonText->text(), Vud::Get("pratcise_play"));
  m.map->PlayClicked();
  m.f.te.Frames(5);
  GameInfo* info = GameInfo::Instance();
  EXPECT_EQ(info->GameType(), GameType::DailyChallenge);
  EXPECT_EQ(info->SpecialMode(), SpecialMode::MaxPower);
  EXPECT_EQ(info->HomeTeamId(), m.menu->SelectedCareerTeamID());
  // HomeTeamIsPc is true for the side the user controls, so the away side, the opponent, has
  // false.
  EXPECT_TRUE(info->HomeTeamIsPc()) << "the user plays his own club";
  EXPECT_FALSE(info->AwayTeamIsPc());
  EXPECT_NE(info->AwayTeamId(), info->HomeTeamId());
  EXPECT_NE(std::find(DailyAwayClubs.begin(), DailyAwayClubs.end(), info->AwayTeamId()), DailyAwayClubs.end());
  EXPECT_TRUE(m.Progress().Save()->Cycle()->SpecialMode()->Seen());
  EXPECT_EQ(m.Count("daily_special_match"), 1);
  auto* quick = m.menu->GetModeByType<QuickMatchNew>(GameModeType::QuickMatch);
  ASSERT_TRUE(quick && quick->qmCustomization);
  EXPECT_EQ(quick->qmCustomization->CurrentGameMode(), SpecialMode::MaxPower);
  EXPECT_TRUE(quick->qmCustomization->playButton->interactable());
  // With the mode's career node closed again (a career file set aside), the preview still plays
  // its fixed mode; the quick match afterwards keeps the mode locked.
  m.menu->CancelMatchPreview();
  m.f.te.Frames(30);
  mode->Open(false);
  m.map->PlayClicked();
  m.f.te.Frames(30);
  EXPECT_EQ(m.Count("daily_special_match"), 2);
  EXPECT_EQ(quick->qmCustomization->CurrentGameMode(), SpecialMode::MaxPower);
  EXPECT_TRUE(quick->qmCustomization->playButton->interactable());
  // SetDefault leaves the preview's fixed mode behind; the lock of the closed career node then
  // counts again and the play button goes off.
  quick->qmCustomization->SetDefault(true);
  EXPECT_FALSE(quick->qmCustomization->playButton->interactable());
}

}  // namespace

#include "game/core/Core.h"
#include "game/progress/AchievementProgressItem.h"
#include "game/services/LocalizationManager.h"
#include "game/ui/screens/AchievementPopup.h"
#include "support/ScreenFit.h"

namespace {
// The map, both panels and the rewards tab in every language, each with a banner at rest: every
// text whole and apart.
TEST(DailyChallengesScreen, EveryPageFitsInEveryLanguage) {
  LocalizationManager* lm = nullptr;
  std::vector<std::pair<SystemLanguage, std::string>> languages;
  {
    // The scope ends this menu before the loop boots the next, so the languages are copied out as
    // plain values.
    DailyMap probe(nullptr);
    lm = LocalizationManager::GetManager();
    ASSERT_TRUE(lm);
    for (const auto& loc : lm->Localizations()) languages.emplace_back(loc->Language(), loc->LanguageLabel());
  }
  ASSERT_EQ(languages.size(), 7u);
  for (const auto& [language, label] : languages) {
    // The language changes before the boot, so the menu is built in it from the start.
    DailyMap m("daily-cycle-won", [&] { Vud::ChangeLanguage(language, true); });
    ASSERT_TRUE(m.Open()) << label;
    m.f.te.Frames(60);
    // With an achievement banner resting on the page (one of the profile's, or a fresh one): it
    // covers none of the page's texts, and the page's own texts fit.
    auto check = [&](const std::string& page) {
      AchievementPopup* p = AchievementPopup::Instance();
      ASSERT_TRUE(p);
      // A banner that is gone or past timerMax is no use: the queue is emptied and a fresh one
      // added. One still at rest is kept.
      if (!p->Showing() || p->Timer() >= p->timerMax) {
        while (p->Queued() > 0) p->RemoveAndCheckNext();
        const AchievementDefinition* def = Database::Achievements()->GetAchievementDefinition(Core::AchievementBasicsPickClubId);
        auto item = std::make_shared<AchievementProgressItem>(def->Id());
        item->CurrentProgress(def->GetValue(0));
        p->AddAchievement(def, item);
        m.f.te.Frames(2);
      }
      for (int i = 0; i < 60 && p->Timer() < 0.5f; ++i) m.f.te.Frames(1);  // slid in
      ASSERT_TRUE(p->Showing() && p->Timer() < p->timerMax) << label << " " << page;
      const auto problems = pwtest::CheckScreenFit();
      EXPECT_TRUE(problems.empty()) << label << " " << page << " (banner in slot " << p->Slot() << "):\n" << pwtest::Describe(problems);
    };
    check("map");
    m.Tap(m.map->ChallengeNode(0));
    check("challenge panel");
    m.Tap(m.map->SpecialNode());
    check("special panel");
    m.map->RewardsButton();
    m.f.te.Frames(20);
    EXPECT_FALSE(m.map->ladder->LadderMode());
    check("rewards tab");
    m.map->ladder->LeaderboardsTab();
    EXPECT_TRUE(m.map->ladder->LadderMode());
  }
  // The language is set through static calls and outlives the menus, so later tests need it put
  // back.
  Vud::ResetLanguage();
}
}  // namespace

// The Zeri map on its real sub-scene: the layout after each kind of return, the pinned meter,
// the panel by node type, and, on the real menu, the team pick's three cases and the claim.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/devtools/DevProfiles.h"
#include "game/practice/Bublinka.h"
#include "game/progress/CareerProgress.h"
#include "game/services/IAdFactory.h"
#include "game/services/IAdProvider.h"
#include "game/services/Vud.h"
#include "game/ui/maps/CopaFinalNode2.h"
#include "game/ui/maps/CopaInfo.h"
#include "game/ui/maps/CopaMatchNode.h"
#include "game/ui/maps/CopaNode.h"
#include "game/ui/maps/CopaTeamNode.h"
#include "game/ui/maps/MapScrollRect.h"
#include "game/ui/maps/ZeriFixture.h"
#include "game/ui/modes/CareerMode.h"
#include "game/ui/shell/ConfirmWindow.h"
#include "game/ui/shell/MenuFixture.h"
#include "support/AdsDouble.h"

namespace {
using zeritest::Path;
using zeritest::ZeriScene;

// Drives the Zeri map in two settings: alone through ZeriScene, with a cup seeded on disk, and
// inside the real menu through ZeriMenu, with a developer profile. A return from a game is
// imitated by filling GameInfo and calling the map's Setup a second time. Routines are held back
// until SetBlockAnimation(false), so checks before that see the waiting look and checks after it
// see the outcome. Results are read from the widgets, from the trace lines of each step and from
// progress loaded afresh from disk. LineImage gives null for a missing node or one without a line.
pw::ui::Image* LineImage(MapNode* n) { return n && n->Line() ? n->Line()->GetComponent<pw::ui::Image>() : nullptr; }

// The hub's part: it lets the held-back routines go once it shows the map.
void Release(ZeriScene& z, int frames) {
  // The block has to go before the frames run, or they would pass with the routines still waiting.
  z.map->SetBlockAnimation(false);
  z.te.Frames(frames);
}

TEST(ZeriMapLayout, AFirstVisitBurstsTheTeamPickOpenAndSavesItSeen) {
  ZeriScene z;
  z.SetUp();
  MapNode* team = z.Node(1);
  ASSERT_TRUE(team);
  EXPECT_FALSE(team->OpenParticles()) << "no waves before its burst";
  // Lines not yet passed use the second sprite and are faint. The sample takes in the team pick's
  // own line as well as lines further along the path.
  for (int id : {1, 7, 19, 18}) {
    pw::ui::Image* line = LineImage(z.Node(id));
    ASSERT_TRUE(line) << id;
    EXPECT_EQ(line->sprite(), z.map->lineSprites[1]) << id;
    EXPECT_FLOAT_EQ(line->color().a, 0.2f) << id;
  }
  EXPECT_FALSE(LineImage(z.Node(21))) << "no line to the meter";
  // Read before Release, which shows that the node is saved as seen while the map is laid out and
  // not when the burst plays. Leaving before the burst would therefore not bring it back.
  CopaProgress disk;
  ASSERT_TRUE(disk.LoadProgress(false));
  EXPECT_TRUE(disk.Save()->GetItem(1)->Seen());
  Release(z, 10);
  EXPECT_EQ(z.Map("anim"), std::vector<std::string>{"1 burst"});
  EXPECT_TRUE(team->OpenParticles());
  EXPECT_EQ(z.map->SelectedNode(), 1) << "the burst selects it";
  EXPECT_EQ(z.map->levelInfo->playButtonText->text(), Vud::Get("tournament_choose", "Not Translated"));
  EXPECT_EQ(z.map->levelInfo->playButtonText->fontSize(), 44);
}

TEST(ZeriMapLayout, AFirstPracticeMidPathPopsItsStarsCountsTheMeterAndGrowsTheLine) {
  ZeriScene z;
  z.SetUp([](CopaProgress& p) { Path(p, {3}); });
  // SetUp has already laid the map out once as a plain visit, so the return data is filled in
  // afterwards and takes effect in the second Setup below.
  z.Info().SetCopaGame(7);
  z.Info().SetCareerAnim(true);
  z.Info().SetOldStars(0);
  z.Info().SetNewStars(3);
  z.map->Setup(z.progress);
  auto* next = z.Node<CopaNode>(19);
  ASSERT_TRUE(next);
  // The saved progress already has this node open. The map shows it locked for now so that the
  // opening can follow the line.
  EXPECT_EQ(next->icon->sprite(), next->lockIcon) << "held locked until the line reaches it";
  EXPECT_FALSE(next->OpenParticles());
  EXPECT_TRUE(z.map->BlockAnimation());
  Release(z, 240);
  const std::vector<std::string> anim = z.Map("anim");
  // The order matters: the line grows out of the finished practice first, and only then does the
  // next node open.
  EXPECT_EQ(anim, (std::vector<std::string>{"7 line", "19 open"}));
  // The 10 in these lines is the meter's own level number. The count runs over totals, here from 0
  // to 3 because this is the only practice played.
  EXPECT_EQ(z.Map("meter"), (std::vector<std::string>{"10 count", "10 from 0 to 3"}));
  EXPECT_EQ(next->icon->sprite(), next->activeIcon);
  EXPECT_TRUE(next->OpenParticles());
  EXPECT_EQ(z.map->SelectedNode(), 19);
  EXPECT_EQ(LineImage(z.Node(7))->sprite(), z.map->lineSprites[0]);
  EXPECT_TRUE(z.map->SoundIsPlayed());
}

TEST(ZeriMapLayout, TheLastPracticeQualifiesAndTheMapOpensTheFirstGroupMatch) {
  ZeriScene z;
  // Seven practices at 2 stars and the last at 3 give 17. Since the last one went from 0 to 3, the
  // meter has to start from 14.
  z.SetUp([](CopaProgress& p) { Path(p, {2, 2, 2, 2, 2, 2, 2, 3}); });
  ASSERT_TRUE(z.progress->LoadProgress(false));
  ASSERT_TRUE(z.progress->CanQualify());
  z.Info().SetCopaGame(21);
  z.Info().SetCareerAnim(true);
  z.Info().SetOldStars(0);
  z.Info().SetNewStars(3);
  // The cup can qualify now but is reported as not qualified before the game, which makes this
  // return the moment of qualifying.
  z.Info().SetCopaWasQualified(false);
  z.map->Setup(z.progress);
  // The meter is taken as the last entry of the node list, as elsewhere in these tests.
  auto* meter = dynamic_cast<CopaFinalNode2*>(z.map->_allNodes.back().Get());
  EXPECT_TRUE(meter->CountUpPending());
  EXPECT_EQ(meter->OldStars(), 14);
  EXPECT_EQ(z.Node<CopaMatchNode>(11)->transform().localScale().x, 0.7f) << "the first match waits locked";
  Release(z, 300);
  EXPECT_EQ(z.Map("meter"), (std::vector<std::string>{"10 count", "10 from 14 to 17"}));
  // The last practice has no line to the meter, so there is a "stars" step where a mid-path
  // practice has "line". The group match then bursts open, growing from scale 0.7 to 0.85.
  EXPECT_EQ(z.Map("anim"), (std::vector<std::string>{"21 stars", "11 burst"}));
  EXPECT_TRUE(meter->logo->gameObject()->activeSelf());
  EXPECT_EQ(z.map->SelectedNode(), 11);
  EXPECT_FLOAT_EQ(z.Node<CopaMatchNode>(11)->transform().localScale().x, 0.85f);
  CopaProgress disk;
  ASSERT_TRUE(disk.LoadProgress(false));
  EXPECT_TRUE(disk.Save()->FirstMatch()->Seen());
}

TEST(ZeriMapLayout, AReplayThatImprovedTheStarsCountsInPlaceWithThePassedLine) {
  ZeriScene z;
  z.SetUp([](CopaProgress& p) {
    Path(p, {2, 3});
    // Recorded over the 2 stars that Path gave this level, so the total goes from 2 + 3 = 5 to 3 +
    // 3 = 6.
    p.RecordPractice(7, true, 3);
  });
  z.Info().SetCopaGame(7);
  // CopaNodeUpdate is set here in place of CareerAnim. It stands for better stars on a node that
  // was already completed, so nothing further along has to open.
  z.Info().SetCopaNodeUpdate(true);
  z.Info().SetOldStars(2);
  z.Info().SetNewStars(3);
  z.map->Setup(z.progress);
  // Checked before Release: the line was passed on an earlier visit and is drawn that way at once,
  // with no growing.
  EXPECT_EQ(LineImage(z.Node(7))->sprite(), z.map->lineSprites[0]);
  Release(z, 200);
  EXPECT_EQ(z.Map("meter"), (std::vector<std::string>{"10 count", "10 from 5 to 6"}));
  EXPECT_EQ(z.Map("anim"), std::vector<std::string>{"7 stars"}) << "no line, nothing opens";
}

TEST(ZeriMapLayout, ALostMatchShowsTheBubbleExceptAfterTheFinal) {
  // Level 12 stands for a match before the final and 16 is the final, the one defeat that brings
  // no bubble.
  for (int lost : {12, 16}) {
    ZeriScene z;
    z.SetUp([&](CopaProgress& p) {
      Path(p, {3, 3, 3, 3, 3, 3, 3, 3});
      p.RecordMatch(11, 1, 0, false);
    });
    z.Info().SetCopaGame(lost, 2, 0);
    z.Info().SetIsMatchLost(true);
    z.map->Setup(z.progress);
    // A few frames are enough, and Release is not called: the bubble does not wait for the
    // held-back routines.
    z.te.Frames(5);
    EXPECT_EQ(z.map->bublinka->Active(), lost != 16) << lost;
  }
}

TEST(ZeriMapLayout, TooFewStarsAtTheMeterPutWavesBackOnPracticesThatCanEarnMore) {
  ZeriScene z;
  z.SetUp([](CopaProgress& p) { Path(p, {3, 2, 2, 2, 2, 2, 1, 1}); });  // 15: the meter open, not enough
  ASSERT_TRUE(z.progress->OpenButCantQualify());
  EXPECT_FALSE(z.Node(7)->OpenParticles()) << "three stars: nothing to gain";
  // These practices have one or two stars, so each can still add to the total. The one at three
  // stars and the team pick stay without waves.
  for (int id : {19, 20, 9, 23, 22, 18, 21}) EXPECT_TRUE(z.Node(id)->OpenParticles()) << id;
  EXPECT_FALSE(z.Node(1)->OpenParticles());
  EXPECT_EQ(z.map->focusTr.Get(), z.Node(19)->gameObject()) << "the first that can still earn stars";
}

TEST(ZeriMapLayout, AClaimedTrophyPutsTheExclamationPointAndWavesOnTheTeamPick) {
  ZeriScene z;
  z.SetUp([](CopaProgress& p) {
    Path(p, {3, 3, 3, 3, 3, 3, 3, 3});
    // The six matches from the first group game to the final are all won, so there is a trophy to
    // claim.
    for (int level = 11; level <= 16; ++level) p.RecordMatch(level, 2, 0, false);
    // ClaimTrophy needs a career to work with. A local one is enough because only the cup's saved
    // state is checked here.
    CareerProgress career;
    p.ClaimTrophy(career);
  });
  auto* team = z.Node<CopaTeamNode>(1);
  EXPECT_TRUE(team->exclamationPoint->activeSelf());
  EXPECT_TRUE(team->OpenParticles());
}

TEST(ZeriMapScroll, ThePinnedMeterStopsAtItsReferenceAndItsGradientShowsPastIt) {
  ZeriScene z;
  z.SetUp([](CopaProgress& p) { Path(p, {3}); });
  pw::GameObject* meter = z.map->_allNodes.back()->gameObject();
  pw::ui::RectTransform* anchor = z.map->qualifyFinalNodeAnchor.Get();
  const float ref = z.map->qualifyFinalNodeRef->transform().position().x;
  struct Case {
    float offset;  // anchor x minus the reference's, in world units
    float meterOffset, alpha;
  };
  // The meter follows its anchor but goes no further right than the reference, so offsets of 3, 2
  // and 1 all leave it at 0 while -40 moves it to -40. The gradient gains 0.4 of alpha per unit
  // past the reference and stops at 0.8: 1 gives 0.4, while 2 and 3 both give 0.8.
  for (Case c : {Case{3, 0, 0.8f}, Case{2, 0, 0.8f}, Case{1, 0, 0.4f}, Case{0, 0, 0}, Case{-40, -40, 0}}) {
    const pw::Vector3 a = anchor->transform().position();
    anchor->transform().SetPosition({ref + c.offset, a.y, a.z});
    // Moving the anchor directly is not a scroll, so the handler is called by hand.
    z.map->ScrollChanged();
    EXPECT_NEAR(meter->transform().position().x - ref, c.meterOffset, 0.01f) << c.offset;
    EXPECT_NEAR(z.map->qualifyBgGradient->color().a, c.alpha, 0.01f) << c.offset;
  }
  // A drag of the map moves the meter with its anchor once it is left of the reference.
  pw::ui::RectTransform* content = z.map->scrollMain->content.Get();
  // This time the content itself is moved and the map has to react by its own means within a few
  // frames.
  content->SetAnchoredPosition({-4200, content->anchoredPosition().y});
  z.te.Frames(3);
  EXPECT_LT(meter->transform().position().x, ref - 100);
  EXPECT_NEAR(meter->transform().position().x, anchor->transform().position().x, 0.5f);
  EXPECT_FLOAT_EQ(z.map->qualifyBgGradient->color().a, 0.0f);
}

TEST(ZeriMapPanel, EachNodeTypeFillsItsLayout) {
  ZeriScene z;
  z.SetUp([](CopaProgress& p) { Path(p, {3}); });
  z.map->SetBlockAnimation(false);
  CopaInfo* info = z.map->levelInfo.Get();
  // Taps the map beside the nodes before the node itself, because a tap on a node that is already
  // selected closes the panel. The pauses let the panel finish sliding.
  auto select = [&](int id) {
    z.map->ScrollViewClicked();
    z.te.Frames(30);
    z.map->NodeClicked(z.Node(id), nullptr);
    z.te.Frames(30);
  };
  select(7);  // completed at three stars: a replay after a video
  EXPECT_TRUE(info->normalModeCanvas->activeSelf());
  EXPECT_TRUE(info->Replay());
  EXPECT_FALSE(info->image->sprite() == nullptr) << "the practice's picture";
  EXPECT_EQ(info->ranks.size(), 3u);
  EXPECT_FALSE(info->ranks[0].label->text().empty());
  EXPECT_FLOAT_EQ(z.map->levelInfoTr->anchoredPosition().x, MapScreen::PanelIn);
  select(13);  // a locked match: empty flags, nothing to play
  EXPECT_TRUE(info->matchModeCanvas->activeSelf());
  EXPECT_EQ(info->homeFlag->sprite(), info->emptyTeamIcon);
  EXPECT_FLOAT_EQ(info->awayFlag->color().a, 0.5f);
  EXPECT_FALSE(info->playButton->interactable());
  // Group matches are numbered from 0 at level 11, so level 13 has index 2.
  EXPECT_EQ(info->title->text(), CopaUI::CopaMatchTitle(CopaNodeType::GroupMatch, 2));
  select(1);
  EXPECT_TRUE(info->teamModeCanvas->activeSelf());
  EXPECT_EQ(info->title->text(), Vud::Get("label_pickteam", "Not Translated"));
  EXPECT_EQ(info->playButtonText->fontSize(), 44);
  select(17);
  EXPECT_TRUE(info->rewardModeCanvas->activeSelf());
  EXPECT_FALSE(info->title->text().empty());
  EXPECT_FALSE(info->Shimmering());
  // A second tap on the selected node closes the panel.
  z.map->NodeClicked(z.Node(17), nullptr);
  z.te.Frames(30);
  // Selection 0 means that no node is selected.
  EXPECT_EQ(z.map->SelectedNode(), 0);
  EXPECT_TRUE(info->IsHidden());
  // The meter never reaches the panel.
  z.map->NodeClicked(z.map->_allNodes.back().Get(), nullptr);
  EXPECT_EQ(z.map->SelectedNode(), 0);
}

// A rewarded video that is ready or not and ends as told.
using pwtest::AdsDouble;

TEST(ZeriMapPlay, ACompletedPracticeOrAPlayedMatchReplaysOnlyThroughTheVideoGate) {
  struct Case {
    int level;
    bool loaded, reward;
    const char* step;
    int adComplete;
  };
  // A video watched to its reward replays and logs one completed ad, and one ended without the
  // reward refuses the replay. When no video is loaded the replay goes ahead with no ad counted.
  // Level 11 takes the first route as a match, since it has been played but not won.
  for (Case c : {Case{7, true, true, "replay", 1}, Case{7, true, false, "refused", 0}, Case{7, false, true, "replay", 0},
                 Case{11, true, true, "replay", 1}}) {
    AdsDouble ads;  // outlives the engine that holds it
    ZeriScene z;
    ads.loaded = c.loaded;
    ads.reward = c.reward;
    IAdFactory::SetInstance(&ads);
    // The device is reported as online, so the outcome depends only on the ad double's two
    // settings.
    pw::PlatformServices::Get().connectivity().SetOnline(true);
    z.SetUp([](CopaProgress& p) {
      Path(p, {3, 3, 3, 3, 3, 3, 3, 3});
      p.RecordMatch(11, 0, 1, false);  // lost: played, still open
    });
    z.map->SetBlockAnimation(false);
    z.map->NodeClicked(z.Node(c.level), nullptr);
    z.te.Frames(30);
    ASSERT_TRUE(z.map->levelInfo->Replay()) << c.level;
    z.map->PlayClicked();
    z.te.Frames(30);
    EXPECT_FALSE(z.map->PlayIsRunning()) << "every answer ends the request";
    EXPECT_EQ(z.Map("play"), std::vector<std::string>{std::to_string(c.level) + " " + c.step}) << c.level;
    // Each line of the analytics file is one JSON event, so completed ads are counted from what
    // was really written out.
    std::ifstream in(z.te.dataDir() / "analytics.jsonl");
    int adComplete = 0;
    for (std::string line; std::getline(in, line);) {
      const auto j = nlohmann::json::parse(line);
      if (j["name"] == "ad_complete") {
        ++adComplete;
        EXPECT_EQ(j["params"]["type"], 3) << "a Zeri replay";
      }
    }
    EXPECT_EQ(adComplete, c.adComplete) << c.level << " " << c.step;
  }
}

// The map on the real menu, reached from home through the career section and the Zeri card.
struct ZeriMenu {
  menutest::MenuFixture f;
  MainMenu* menu = nullptr;
  CopaUI* map = nullptr;
  explicit ZeriMenu(const char* profile) {
    const DevProfiles::Profile* p = DevProfiles::Find(profile);
    EXPECT_TRUE(p) << profile;
    // The fixture already exists at this point, and the profile must be seeded before Boot so that
    // the menu starts with that progress. The null check is needed because EXPECT_TRUE does not
    // stop the constructor.
    if (p) p->seed();
    menu = f.Boot(30);
  }
  CopaUI* Open() {
    menu->CareerClicked(false);
    f.te.Frames(150);
    // Searches all the career cards and taps the Zeri one only if it is active in the hierarchy.
    for (CareerMode* card : pw::GameObject::FindObjectsOfType<CareerMode>())
      if (card->gameObject()->name() == "Card_zeri" && card->gameObject()->activeInHierarchy()) {
        pw::ui::PointerEventData e;
        card->OnPointerClick(e);
      }
    // The map appears some frames after the tap, so it is polled for up to 120 frames. If it never
    // comes, Open returns null, which the tests assert on before they go further.
    for (int i = 0; i < 120 && !map; ++i) {
      f.te.Frames(1);
      map = menu->GetModeByType<CopaUI>(GameModeType::Zeri);
    }
    f.te.Frames(60);
    return map;
  }
  // The team pick's panel button, then the picker's choice.
  void PickTeam(int id) {
    // The node is tapped only when it is not yet selected, since a second tap would close the
    // panel that PlayClicked needs.
    if (map->SelectedNode() != 1) {
      map->NodeClicked(map->GetNodeById(1), nullptr);
      f.te.Frames(30);
    }
    map->PlayClicked();
    f.te.Frames(10);
    // The question comes up only for a cup that has already qualified. For the others this block
    // is skipped and the pick goes straight on.
    if (ConfirmWindow* c = menu->confirmWindow.Get(); c && !c->IsHidden()) {
      map->DialogConfirm();
      f.te.Frames(10);
    }
    menu->SelectCopaTeamByID(id, false, false);
    f.te.Frames(200);
  }
  // Collects every such line since this menu started, so tests look at the last entry or search
  // the list when earlier steps may be in it.
  std::vector<std::string> Map(const std::string& what) {
    std::vector<std::string> out;
    for (auto& l : f.te->trace().lines())
      if (l["event"] == "cupmap_" + what) out.push_back(std::to_string(l["level"].get<int>()) + " " + l["step"].get<std::string>());
    return out;
  }
};

TEST(ZeriMapTeam, TheFirstPickCompletesTheTeamNodeBuildsTheGroupAndGrowsTheLineToSeven) {
  ZeriMenu m("career-complete");
  ASSERT_TRUE(m.Open());
  m.f.te.Frames(60);  // the first visit's burst
  auto sounds = [&] {
    int n = 0;
    for (auto& l : m.f.te->trace().lines())
      if (l["event"] == "sound_played" && l["type"] == "CareerOpenNode") ++n;
    return n;
  };
  // Taken before the pick, so the opening of node 7 can be counted apart from the first visit's
  // burst.
  const int burstSounds = sounds();
  EXPECT_EQ(burstSounds, 1);
  m.PickTeam(32);
  const auto team = m.Map("team");
  ASSERT_FALSE(team.empty());
  EXPECT_EQ(team.back(), "32 first");
  const auto anim = m.Map("anim");
  // Searched for and not compared as a whole, because the list also holds the burst from the first
  // visit.
  EXPECT_NE(std::find(anim.begin(), anim.end(), "1 line"), anim.end());
  EXPECT_NE(std::find(anim.begin(), anim.end(), "7 open"), anim.end());
  EXPECT_EQ(m.map->SelectedNode(), 7);
  // One open sound for each opening run, however many nodes it opens.
  EXPECT_EQ(sounds(), burstSounds + 1);
  // A further call within the same run adds no sound.
  m.map->PlaySound();
  EXPECT_EQ(sounds(), burstSounds + 1);
  CopaProgress disk;
  ASSERT_TRUE(disk.LoadProgress(false));
  EXPECT_TRUE(disk.Save()->GetItem(1)->Completed());
  EXPECT_TRUE(disk.Save()->GetItem(7)->Open());
  // Picking a team already draws the group's opponents, but the first match stays closed until the
  // path qualifies.
  EXPECT_GT(disk.Save()->FirstMatch()->EnemyTeamId(), 0);
  EXPECT_FALSE(disk.Save()->FirstMatch()->Open());
}

TEST(ZeriMapTeam, ANewTeamBeforeQualifyingRebuildsTheGroupWithoutOpeningIt) {
  ZeriMenu m("zeri-path-end");
  ASSERT_TRUE(m.Open());
  CopaProgress before;
  ASSERT_TRUE(before.LoadProgress(false));
  // Kept from before the pick, because only a changed opponent proves that the group was drawn
  // again.
  const int oldEnemy = before.Save()->FirstMatch()->EnemyTeamId();
  m.PickTeam(31);
  EXPECT_EQ(m.Map("team").back(), "31 again");
  // Nothing opens after this pick, so no node is selected for the user.
  EXPECT_EQ(m.map->SelectedNode(), 0);
  CopaProgress disk;
  ASSERT_TRUE(disk.LoadProgress(false));
  EXPECT_NE(disk.Save()->FirstMatch()->EnemyTeamId(), oldEnemy);
  EXPECT_FALSE(disk.Save()->FirstMatch()->Open());
  EXPECT_EQ(disk.TotalStars(), 14) << "the stars stay";
}

TEST(ZeriMapTeam, ANewTeamAfterQualifyingAsksFirstThenOpensTheFirstMatchAgain) {
  ZeriMenu m("zeri-knockout");
  ASSERT_TRUE(m.Open());
  // The steps of PickTeam are written out here so that the question can be checked before it is
  // answered.
  m.map->NodeClicked(m.map->GetNodeById(1), nullptr);
  m.f.te.Frames(30);
  m.map->PlayClicked();
  m.f.te.Frames(10);
  ConfirmWindow* confirm = m.menu->confirmWindow.Get();
  ASSERT_TRUE(confirm);
  EXPECT_FALSE(confirm->IsHidden()) << "a qualified cup asks before it starts again";
  m.map->DialogConfirm();
  // Called by hand after the confirmation, before the picker's choice is made.
  m.map->DialogHideCallback();
  m.f.te.Frames(10);
  m.menu->SelectCopaTeamByID(31, false, false);
  m.f.te.Frames(120);
  EXPECT_EQ(m.Map("team").back(), "31 reset");
  CopaProgress disk;
  ASSERT_TRUE(disk.LoadProgress(false));
  // The reset takes the cup back to its first match, open and already seen but not completed, and
  // closes level 14, so the earlier run's results no longer count.
  EXPECT_TRUE(disk.Save()->FirstMatch()->Open());
  EXPECT_TRUE(disk.Save()->FirstMatch()->Seen());
  EXPECT_FALSE(disk.Save()->FirstMatch()->Completed());
  EXPECT_FALSE(disk.Save()->GetItem(14)->Open());
  // One layout comes from opening the map and the second from the reset.
  EXPECT_EQ(m.Map("setup").size(), 2u) << "the map is laid out again";
}

}  // namespace

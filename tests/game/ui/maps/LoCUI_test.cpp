// The VuD map on the real menu scene: reached from home through the career section and its
// card, laid out from the saved progress, tapped, played and returned to.
#include "game/ui/maps/LoCUI.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/services/Vud.h"
#include "game/core/GameData.h"
#include "game/devtools/DevProfiles.h"
#include "game/match/GameInfo.h"
#include "game/practice/Bublinka.h"
#include "game/progress/CareerProgress.h"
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

// Boots the real menu on a seeded save, goes to the map and compares what the nodes and the level
// panel show with the saved progress and with GameInfo. VuDMap seeds, applies an extra step if
// given and boots, in that order; Open or a returning game then brings up the map, and Node looks
// nodes up by id. The table tests share a booted map between neighbouring cases of one profile
// through Maps, so a case has to leave the map fit for the next, while the layout test boots
// afresh for its cases because the way in is part of what it checks.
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
    // Touch y runs down from the top of a 720-high screen, the opposite of p.y, so 500 goes in as
    // 220.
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
  // Gives null when the map is not open and also when the node is of another kind than T, so a
  // wrong type shows up as a failed ASSERT and not as a bad cast.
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

// A reference that is not set counts as not shown, so a check for hidden passes without an object.
// activeSelf is the object's own switch and says nothing of its parents.
bool Shown(const pw::Ref<pw::GameObject>& o) { return o && o->activeSelf(); }
bool Shown(const pw::Component* c) { return c && c->gameObject()->activeSelf(); }

// The real map booted on one profile at a time, for tables that walk several profiles.
struct Maps {
  std::string booted;
  std::unique_ptr<VuDMap> m;
  VuDMap* On(const char* profile) {
    // Boots again only when the profile changes, so tables keep cases of one profile together: the
    // 14 cases of the first table need four boots. The returned pointer ends with the next change
    // of profile.
    if (booted != profile) {
      // The old menu must go first: without this line make_unique would build the new one while
      // the old is still alive.
      m.reset();
      m = std::make_unique<VuDMap>(profile);
      EXPECT_TRUE(m->Open());
      booted = profile;
      m->f.te.Frames(60);  // a first visit's burst and panel settle
    }
    return m.get();
  }
};

// What each kind of node draws from the saved progress, read off the real map.
TEST(VuDMap, NodesDrawTheirSavedState) {
  enum Look { TeamPicked, PracticeLocked, PracticeOpen, ThreeStars, TwoStars, LegLocked, LegPlayable, FirstLegPlayed,
              SecondLegPlayed, TrophyLocked, TrophyClaimable };
  struct Case {
    const char* profile;
    int level;
    Look look;
  };
  // The level id gives the kind of node: 1 is the team pick, 2 to 7 practice, 9 to 15 the legs and
  // 16 the trophy. The same id under several profiles shows one node in several states, such as
  // leg 10, playable and then played.
  const Case cases[] = {{"vud-start", 1, TeamPicked},          {"vud-start", 2, PracticeOpen},
                        {"vud-start", 3, PracticeLocked},      {"vud-start", 9, LegLocked},
                        {"vud-start", 16, TrophyLocked},       {"vud-path-end", 2, ThreeStars},
                        {"vud-path-end", 5, TwoStars},         {"vud-path-end", 7, PracticeOpen},
                        {"vud-second-leg", 9, FirstLegPlayed}, {"vud-second-leg", 10, LegPlayable},
                        {"vud-second-leg", 11, LegLocked},     {"vud-trophy", 10, SecondLegPlayed},
                        {"vud-trophy", 15, SecondLegPlayed},   {"vud-trophy", 16, TrophyClaimable}};
  Maps maps;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.profile) + " level " + std::to_string(c.level));
    VuDMap* m = maps.On(c.profile);
    ASSERT_TRUE(m->map);
    switch (c.look) {
      case TeamPicked: {
        auto* n = m->Node<VuDTeamNode>(c.level);
        ASSERT_TRUE(n);
        EXPECT_TRUE(Shown(n->repeatable)) << "a done pick can be made again";
        EXPECT_EQ(n->bg->sprite(), n->completeSprite);
        EXPECT_FALSE(Shown(n->exclamationPoint));
        break;
      }
      case PracticeLocked:
      case PracticeOpen:
      case ThreeStars:
      case TwoStars: {
        auto* n = m->Node<VuDNode>(c.level);
        ASSERT_TRUE(n);
        const bool completed = c.look == ThreeStars || c.look == TwoStars;
        EXPECT_EQ(Shown(n->completed), completed);
        EXPECT_EQ(Shown(n->icon.Get()), !completed);
        if (c.look == PracticeLocked) {
          EXPECT_EQ(n->icon->sprite(), n->lockIcon);
          EXPECT_NEAR(n->icon->color().a, 100.0f / 255, 0.01f);
          EXPECT_EQ(n->bg->sprite(), n->inactiveBg);
          EXPECT_FALSE(n->canRotate);
        }
        if (c.look == PracticeOpen) {
          EXPECT_EQ(n->icon->sprite(), n->activeIcon);
          EXPECT_EQ(n->icon->color(), Core::CareerColor);
          EXPECT_TRUE(n->canRotate) << "an open level's icon turns now and then";
          EXPECT_TRUE(n->OpenParticles()) << "and it has a wave";
        }
        if (completed) {
          EXPECT_EQ(n->bg->sprite(), n->completedBg);
          EXPECT_EQ(Shown(n->done), c.look == ThreeStars);
          EXPECT_EQ(Shown(n->repeatable), c.look == TwoStars);
          // stars counts from 0: with two stars the third, stars[2], fades to 0.4 while stars[1]
          // stays full.
          EXPECT_FLOAT_EQ(n->stars[2]->color().a, c.look == ThreeStars ? 1.0f : 0.4f);
          EXPECT_FLOAT_EQ(n->stars[1]->color().a, 1.0f);
        }
        break;
      }
      case LegLocked:
      case LegPlayable:
      case FirstLegPlayed:
      case SecondLegPlayed: {
        auto* n = m->Node<VuDMatchNode>(c.level);
        ASSERT_TRUE(n);
        const bool played = c.look == FirstLegPlayed || c.look == SecondLegPlayed;
        EXPECT_EQ(Shown(n->playButton), c.look == LegPlayable);
        // A leg shows its teams from the moment it can be played and its result once it has been;
        // a locked leg shows neither.
        EXPECT_EQ(Shown(n->homeTeam.Get()), c.look != LegLocked);
        EXPECT_EQ(Shown(n->matchResult.Get()), played);
        EXPECT_EQ(Shown(n->done), c.look == SecondLegPlayed) << "the done mark ends a tie or the final only";
        // The border and the background change at different times: a playable leg already has the
        // active background but keeps the inactive border until it is played.
        EXPECT_EQ(n->bgBorder->color(), played ? VuDMatchNode::ActiveBorderColor : VuDMatchNode::InactiveBorderColor);
        EXPECT_EQ(n->bg->sprite(), c.look == LegLocked ? n->inactiveBg : n->activeBg);
        // Num counts the legs from 0 at level 9, so level 9 is a home match and level 10, with Num
        // 1, an away match.
        EXPECT_EQ(n->matchName->text(), Vud::Get(n->Num() % 2 ? "match_away" : "match_home", "Not Translated"));
        if (c.look == LegPlayable) EXPECT_TRUE(n->OpenParticles());
        break;
      }
      case TrophyLocked:
      case TrophyClaimable: {
        auto* n = m->Node<VuDTrophyNode>(c.level);
        ASSERT_TRUE(n);
        EXPECT_EQ(Shown(n->exclamationPoint), c.look == TrophyClaimable);
        // The background changes as soon as the trophy can be claimed, ahead of the claim itself;
        // the icon's colour does not.
        EXPECT_EQ(n->bg->sprite(), c.look == TrophyClaimable ? n->trophyClaimedBg : n->trophyUnclaimedBg);
        EXPECT_EQ(n->icon->color(), pw::Color(0, 0, 0, 1)) << "the cup stays black until claimed";
        EXPECT_FALSE(n->nodeName->text().empty());
        break;
      }
    }
  }
}

// The level panel by the tapped node's type and state.
TEST(VuDMap, ThePanelShowsTheTappedLevel) {
  enum Layout { Practice, Team, Match, Trophy };
  struct Case {
    const char* profile;
    int level;
    Layout layout;
    const char* button;  // the play button's text key
    bool interactable, replay;
  };
  // Replay is for a finished practice level. The team pick, though done, can be pressed without
  // being a replay, and a leg already played can't be pressed at all.
  const Case cases[] = {{"vud-path-end", 2, Practice, "pratcise_play", true, true},
                        {"vud-path-end", 7, Practice, "pratcise_play", true, false},
                        {"vud-path-end", 1, Team, "season_choose", true, false},
                        {"vud-start", 3, Practice, "pratcise_play", false, false},
                        {"vud-second-leg", 9, Match, "pratcise_play", false, false},
                        {"vud-second-leg", 10, Match, "pratcise_play", true, false},
                        {"vud-second-leg", 11, Match, "pratcise_play", false, false},
                        {"vud-trophy", 16, Trophy, "mainmenu_reward_claim", true, false}};
  Maps maps;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.profile) + " level " + std::to_string(c.level));
    VuDMap* m = maps.On(c.profile);
    ASSERT_TRUE(m->map);
    MapNode* node = m->Node(c.level);
    ASSERT_TRUE(node);
    m->map->NodeClicked(node, nullptr);
    m->f.te.Frames(30);
    ASSERT_EQ(m->map->SelectedNode(), c.level);
    VuDInfo* info = m->map->levelInfo.Get();
    ASSERT_TRUE(info && !info->IsHidden());
    EXPECT_EQ(Shown(info->normalModeCanvas), c.layout == Practice);
    EXPECT_EQ(Shown(info->teamModeCanvas), c.layout == Team);
    EXPECT_EQ(Shown(info->matchModeCanvas), c.layout == Match);
    EXPECT_EQ(Shown(info->rewardModeCanvas), c.layout == Trophy);
    EXPECT_EQ(info->playButtonText->text(), Vud::Get(c.button, "Not Translated"));
    EXPECT_EQ(info->playButtonText->fontSize(), c.layout == Team ? 44 : 60);
    EXPECT_EQ(info->playButton->interactable(), c.interactable);
    EXPECT_EQ(info->Replay(), c.replay);
    if (c.replay) EXPECT_EQ(info->playAdInfoText->text(), Vud::Get("challenge_ad", "Not Translated"));
    EXPECT_EQ(info->Shimmering(), c.layout != Trophy);
    if (c.layout == Match) {
      auto* leg = m->Node<VuDMatchNode>(c.level);
      EXPECT_EQ(info->title->text(), LoCUI::VuDMatchTitle(VuDNodeType::PlayoffMatch, leg->Num()));
      const bool open = c.level != 11;
      // A locked leg shows the placeholder on both sides; a played one hides the scripted start.
      EXPECT_EQ(info->awayFlag->sprite() == info->emptyTeamIcon, !open);
      EXPECT_EQ(info->homeFlag->sprite() == info->emptyTeamIcon, !open);
      EXPECT_EQ(Shown(info->matchScore.Get()), c.interactable);
    }
    // Practice ring: the career colour, translucent on a locked level.
    if (node->Type() == static_cast<int>(VuDNodeType::NormalMode))
      EXPECT_NEAR(m->map->ActiveSelectorColor().a, c.interactable ? 1.0f : 100.0f / 255, 0.01f);
    // Tapping it again closes the panel.
    m->map->NodeClicked(node, nullptr);
    m->f.te.Frames(30);
    EXPECT_TRUE(info->IsHidden());
    // 0 means no selection. The next case may run on this same map and then starts from here.
    EXPECT_EQ(m->map->SelectedNode(), 0);
  }
}

// Which side the user plays each leg on: home in the first legs and the final, away in the
// second legs; the round and the preview's title follow the leg's number. Cancelling the preview
// brings the map back with the leg still selected.
TEST(VuDMap, EachLegIsPlayedOnItsSide) {
  VuDMap m("vud-trophy");
  ASSERT_TRUE(m.Open());
  m.f.te.Frames(60);
  GameInfo* info = GameInfo::Instance();
  // Seven legs, 0 to 6, sit on levels 9 to 15, so leg n is level 9 + n and the final is level 15.
  for (int n = 0; n <= 6; ++n) {
    SCOPED_TRACE("leg " + std::to_string(n));
    auto* leg = m.Node<VuDMatchNode>(9 + n);
    ASSERT_TRUE(leg);
    ASSERT_EQ(leg->Num(), n);
    m.map->NodeClicked(leg, nullptr);
    m.f.te.Frames(30);
    ASSERT_EQ(m.map->SelectedNode(), 9 + n);
    // Reset between legs, so that the checks below read what this start wrote and not the leg
    // before.
    info->ResetGame();
    // Goes past the panel's play button, which is off for a leg that has been played.
    m.map->StartSelectedGame();
    m.f.te.Frames(5);
    const bool away = n % 2 == 1;
    EXPECT_EQ(info->GameType(), GameType::VuD);
    EXPECT_EQ(info->Stage(), n);
    // 101 is the user's club in this profile. In leg 1 it must be the away team, in leg 2 the home
    // team again.
    EXPECT_EQ(info->HomeTeamId() == 101, !away);
    EXPECT_EQ(info->AwayTeamId() == 101, away);
    EXPECT_EQ(info->HomeTeamIsPc(), !away) << "the user's side is the one they control";
    EXPECT_EQ(info->AwayTeamIsPc(), away);
    // The kits go with the side, not with the user: away in leg 1, the user's club wears the away
    // kit.
    EXPECT_EQ(info->HomeTeamKitType(), KitType::Home);
    EXPECT_EQ(info->AwayTeamKitType(), KitType::Away);
    EXPECT_TRUE(m.map->IsHidden()) << "the preview took the screen";
    m.menu->CancelMatchPreview();
    m.f.te.Frames(5);
    EXPECT_FALSE(m.map->IsHidden());
    EXPECT_EQ(m.map->SelectedNode(), 9 + n) << "the selection, its ring and the panel stay";
    EXPECT_TRUE(m.map->ActiveSelector() && m.map->ActiveSelector()->gameObject()->activeSelf());
    EXPECT_FALSE(m.map->levelInfo->IsHidden());
    const std::vector<std::string> previews = m.f.Field("menu_preview", "home");
    ASSERT_EQ(previews.size(), static_cast<size_t>(n + 1));
    EXPECT_EQ(previews.back(), std::to_string(info->HomeTeamId()));
    // The next leg is tapped with this one's panel open.
  }
}

// The layout after each kind of return: which node takes the focus, which show waves, the lost
// leg's bubble (never the final's) and the team pick's invitation after a claimed trophy.
TEST(VuDMap, TheLayoutFollowsTheLastGame) {
  struct Case {
    const char* name;
    const char* profile;
    std::function<void()> before;
    int focus;                  // the node the view centres on
    std::vector<int> waves;     // every node with a wave
    bool bubble, teamMark;
  };
  // Returns the step to run before the boot: it records the given stage as lost 0-3 and leaves
  // GameInfo as if that game had just ended. static lets the final's lambda, which captures
  // nothing, call it. level and stage are captured by value because they are gone by the time the
  // step runs.
  static auto lost = [](int level, int stage) {
    return [level, stage] {
      VuDProgress vud;
      vud.LoadProgress(false);
      vud.RecordMatch(stage, 0, 3, false);
      GameInfo* info = GameInfo::Instance();
      // The reset has to come before the two calls that set up the lost game, or it could clear
      // what they set.
      info->ResetGame();
      info->SetVuDGame(level, stage);
      info->SetIsMatchLost(true);
    };
  };
  const Case cases[] = {
      {"no VuD game", "vud-path-end", nullptr, 7, {7}, false, false},
      {"too few stars", "vud-start",
       [] {
         VuDProgress vud;
         vud.LoadProgress(false);
         // Level 4 gets three stars and the other five get two, 5 x 2 + 3 = 13 of 18. The waves
         // then mark the levels with a star to gain, 2, 3, 5, 6 and 7, and the focus goes to the
         // first of them.
         for (int level = 2; level <= 7; ++level) vud.RecordPractice(level, true, level == 4 ? 3 : 2);
       },
       2, {2, 3, 5, 6, 7}, false, false},
      {"second leg lost", "vud-second-leg", lost(10, 1), 10, {10}, true, false},
      {"final lost", "vud-second-leg",
       [] {
         VuDProgress vud;
         vud.LoadProgress(false);
         // The profile already has stage 0 played, so stages 1 to 5 leave the final, stage 6, as
         // the next game.
         for (int stage = 1; stage <= 5; ++stage) vud.RecordMatch(stage, 2, 0, false);
         // Saved here because lost loads the progress again into an object of its own.
         vud.SaveProgress();
         lost(15, 6)();
       },
       15, {15}, false, false},
      {"trophy claimed", "vud-trophy",
       [] {
         VuDProgress vud;
         vud.LoadProgress(false);
         CareerProgress career;
         career.LoadProgress(false);
         vud.ClaimTrophy(career);
       },
       1, {1}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VuDMap m(c.profile, c.before);
    if (GameInfo::Instance()->GameType() == GameType::VuD) {
      // Back from a VuD game the hub opens the map itself.
      for (int i = 0; i < 120 && !m.map; ++i) {
        m.f.te.Frames(1);
        m.map = m.menu->GetModeByType<LoCUI>(GameModeType::VUD);
      }
      m.f.te.Frames(5);
    } else {
      m.Open();
    }
    ASSERT_TRUE(m.map);
    ASSERT_TRUE(m.map->focusTr);
    EXPECT_EQ(m.map->focusTr.Get(), m.Node(c.focus)->gameObject());
    std::vector<int> waves;
    // The ids are scanned in rising order up to the trophy, so a wave on a node that should have
    // none fails too, and c.waves has to be listed in the same order.
    for (int id = 1; id <= 16; ++id)
      if (MapNode* n = m.Node(id); n && n->OpenParticles()) waves.push_back(id);
    EXPECT_EQ(waves, c.waves);
    m.f.te.Frames(20);
    EXPECT_EQ(m.map->bublinka->Active(), c.bubble);
    auto* team = m.Node<VuDTeamNode>(1);
    EXPECT_EQ(Shown(team->exclamationPoint), c.teamMark);
  }
}

}  // namespace

// The map base: its routines' timeline on a small map, the particle clean-up when the map
// hides, the replay gate of the play routine, the automatic scroll with its parallax, and the
// tap-detecting view driven by real pointer input.
#include "game/ui/maps/MapScreen.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/practice/Bublinka.h"
#include "game/practice/PracticePrefabs.h"
#include "game/services/IAdFactory.h"
#include "game/services/IAdProvider.h"
#include "game/ui/maps/MapArt.h"
#include "game/ui/maps/MapLayout.h"
#include "game/ui/maps/MapNode.h"
#include "game/ui/maps/MapScrollRect.h"
#include "support/AdsDouble.h"
#include "support/TestEngine.h"

namespace {

using pw::Vector2;

// A node whose star animation lasts `starFrames` frames.
class TestNode : public MapNode {
 public:
  int starFrames = 12;
  int left = 0;
  int starsStartedAt = -1;
  void StarsAnimation() override {
    starsStartedAt = static_cast<int>(pw::Time::frameCount());
    left = starFrames;
    starsAnimating = left > 0;
  }
  void Update() override {
    if (starsAnimating && --left <= 0) starsAnimating = false;
  }
};

// The meter: a count-up of `busyFrames` frames.
class TestMeter : public TestNode, public MapMeter {
 public:
  int busyFrames = 45;
  int busy = 0;
  int countStartedAt = -1;
  void SliderAnimation() override {
    countStartedAt = static_cast<int>(pw::Time::frameCount());
    busy = busyFrames;
  }
  bool MeterBusy() const override { return busy > 0; }
  void Update() override {
    TestNode::Update();
    if (busy > 0) --busy;
  }
};

class TestMap : public MapScreen {
 public:
  TestMap() : MapScreen(GameModeType::VUD) {
    rules.map = "test";
    rules.gameType = GameType::VuD;
    rules.adType = 4;
    rules.trophyType = 5;
    rules.matchTypes = {4};
    rules.meterScrolls = true;
    rules.matchesPause = true;
    rules.waveByType = {0, 0, 1, 0, 1, 1};
  }
  struct Click {
    int level;
    bool pointer;
    int frame;
  };
  std::vector<Click> clicks;
  std::vector<int> setups;
  int backgroundTaps = 0;
  int started = 0;
  bool replay = false;

  void NodeClicked(MapNode* node, pw::ui::PointerEventData* e) override {
    if (!node) return;
    clicks.push_back({node->LevelId(), e != nullptr, static_cast<int>(pw::Time::frameCount())});
    _selectedNode = node->LevelId();
    _selectedNodeType = node->Type();
  }
  void ScrollViewClicked() override { ++backgroundTaps; }
  void SetupNodeFromItem(MapNode* node) override { setups.push_back(node->LevelId()); }
  bool IsReplaySelected() const override { return replay; }
  void StartSelectedGame() override { ++started; }
  void HideWithoutReset() override { Hide(); }
  void ShowWithoutReset() override { Show(); }
  void BackFromRewardScreen() override {}
  void Select(int level, int type) {
    _selectedNode = level;
    _selectedNodeType = type;
  }
};

// A map 4000 units wide on the 1920x1080 reference: nodes 2 and 3 on the path, the meter (8)
// and a match node (9), with a line from node 2 to node 3 and a parallax layer behind.
struct SmallMap {
  TestMap* screen = nullptr;
  TestNode* a = nullptr;
  TestNode* b = nullptr;
  TestMeter* meter = nullptr;
  TestNode* match = nullptr;
  pw::ui::RectTransform* content = nullptr;
  pw::ui::ScrollRect* layer = nullptr;

  template <class T>
  T* Node(const char* name, int level, int type, float x) {
    pw::ui::RectTransform* holder =
        pw::ui::Place(pw::ui::CreateUiObject(std::string(name) + "Holder", content->gameObject()), {0, 0.5f}, {0.5f, 0.5f},
                      {x, 0}, {10, 10});
    pw::ui::Image* img = pw::ui::CreateImage(name, holder->gameObject(), pw::ui::Sprites::Get("Circle"), pw::Color::White(),
                                             {160, 160});
    auto* n = img->gameObject()->AddComponent<T>();
    n->levelId = level;
    n->type = type;
    n->parent = pw::Ref<MapScreen>(screen);
    return n;
  }

  SmallMap() {
    pw::ui::Canvas* canvas = MapLayout::CreateCanvas("Map", 30);
    pw::GameObject* root = canvas->gameObject();
    layer = MapLayout::CreateParallaxLayer("Layer", root, 2500).scroll;
    MapLayout::View view = MapLayout::CreateView("View", root, 4000);
    content = view.content;
    screen = root->AddComponent<TestMap>();
    screen->mainCanvas = pw::Ref<pw::ui::Canvas>(canvas);
    MapLayout::Attach(screen, view);
    screen->scrollParallaxes = {pw::Ref<pw::ui::ScrollRect>(layer)};
    screen->linesParent = pw::Ref<pw::GameObject>(content->gameObject());
    screen->linePrefab = MapArt::LineTemplate();
    screen->lineSprites = {MapArt::LineSprite(true), MapArt::LineSprite(false)};
    screen->lineParticles = MapArt::LineParticlesTemplate(MapArt::Accent);
    screen->explosionParticles = MapArt::BurstTemplate(MapArt::Accent);
    screen->explosionParent = pw::Ref<pw::GameObject>(content->gameObject());
    pw::ui::RectTransform* waves = pw::ui::CreateUiObject("Waves", content->gameObject());
    screen->wavesParent = pw::Ref<pw::GameObject>(waves->gameObject());
    screen->wavePrefabs = {MapArt::WaveTemplate(MapArt::Accent), MapArt::WaveTemplate(pw::Color::White())};
    a = Node<TestNode>("A", 2, 1, 400);
    b = Node<TestNode>("B", 3, 1, 1000);
    meter = Node<TestMeter>("Meter", 8, 3, 1600);
    match = Node<TestNode>("Match", 9, 4, 2600);
    screen->_allNodes = {pw::Ref<MapNode>(a), pw::Ref<MapNode>(b), pw::Ref<MapNode>(meter)};
    screen->_matchNodes = {pw::Ref<MapNode>(match)};
    // The line from A to B, drawn invisible until the open animation grows it.
    pw::ui::RectTransform* line = MapArt::Line(content->gameObject());
    line->transform().SetPosition(a->transform().position());
    line->SetSizeDelta({600, 10});
    line->GetComponent<pw::ui::Image>()->SetColor(pw::Color(1, 1, 1, 0));
    a->SetLine(line);
  }

  // Where the content must sit for a node to be centred in the view.
  float CentredX(MapNode* n) const { return screen->FocusPosition(&n->transform()).x; }
  float ContentX() const { return content->anchoredPosition().x; }
  int Count(const char* name) const {
    int k = 0;
    for (pw::GameObject* go : pw::GameObject::AllObjects()) k += !go->IsDestroying() && go->name() == name ? 1 : 0;
    return k;
  }
};

TEST(MapRoutines, LineAnimationPlaysItsTimelineOnceTheHubLetsItGo) {
  pwtest::TestEngine te;
  SmallMap m;
  te.Frames(2);
  m.screen->SetBlockAnimation(true);
  m.screen->OpenAnimation(m.a, m.b);
  // The copy of the line keeps the old look while the node's own line waits hidden.
  ASSERT_NE(m.a->Line(), nullptr);
  EXPECT_FALSE(m.a->Line()->gameObject()->activeSelf());
  te.Frames(20);
  EXPECT_EQ(m.a->starsStartedAt, -1) << "held back while the hub blocks the animation";
  EXPECT_FALSE(m.screen->ButtonsBlocked());

  const int released = static_cast<int>(pw::Time::frameCount());
  m.screen->SetBlockAnimation(false);
  te.Frames(2);
  EXPECT_TRUE(m.screen->ButtonsBlocked());
  ASSERT_GE(m.a->starsStartedAt, released);
  // Stars (12 frames), then the 0.5 s scroll to the meter, 375 right of its centred place.
  te.Frames(12 + 32);
  ASSERT_GT(m.meter->countStartedAt, 0);
  EXPECT_NEAR(m.meter->countStartedAt - m.a->starsStartedAt, 12 + 30, 3);
  EXPECT_NEAR(m.ContentX(), m.CentredX(m.meter) + MapScreen::MiddleShift, 1.0f);
  // The count-up (45 frames), the scroll back (30) and the line's growth (60), then the open.
  te.Frames(45 + 30 + 30);
  EXPECT_TRUE(m.screen->clicks.empty());
  EXPECT_NEAR(m.ContentX(), m.CentredX(m.a), 1.0f);
  EXPECT_GT(m.a->Line()->sizeDelta().x, 100.0f);
  EXPECT_LT(m.a->Line()->sizeDelta().x, 600.0f);
  te.Frames(40);
  ASSERT_EQ(m.screen->clicks.size(), 1u);
  const TestMap::Click c = m.screen->clicks[0];
  EXPECT_EQ(c.level, 3);
  EXPECT_FALSE(c.pointer) << "a routine selects without pointer data";
  EXPECT_NEAR(c.frame - m.meter->countStartedAt, 45 + 30 + 60, 4);
  EXPECT_EQ(m.screen->setups, std::vector<int>{3});
  EXPECT_NE(m.b->OpenParticles(), nullptr) << "the opened node gets its wave";
  EXPECT_TRUE(m.screen->SoundIsPlayed());
  EXPECT_EQ(m.screen->focusTr.Get(), m.b->gameObject());
  EXPECT_FALSE(m.screen->ButtonsBlocked());
  EXPECT_FLOAT_EQ(m.a->Line()->sizeDelta().x, 600.0f);
  EXPECT_EQ(m.Count("Line"), 1) << "the old copy is gone";
  EXPECT_EQ(m.Count("Burst"), 1);
  // Every particle effect ends on its own, and the clean-up waits for its last particle.
  te.Frames(90);
  EXPECT_EQ(m.Count("Burst"), 0);
  EXPECT_EQ(m.Count("LineParticles"), 0);
}

TEST(MapRoutines, AMatchLegPausesInPlaceOfTheMeterAndHidingEndsTheCleanUpAtOnce) {
  for (bool hide : {false, true}) {
    pwtest::TestEngine te;
    SmallMap m;
    te.Frames(2);
    // A completed match leg opening the next: a 0.3 s pause, no scroll and no count-up.
    pw::ui::RectTransform* line = MapArt::Line(m.content->gameObject());
    line->SetSizeDelta({500, 10});
    m.match->SetLine(line);
    const float before = m.ContentX();
    m.screen->OpenAnimation(m.match, m.b);
    te.Frames(12 + 18 + 30);
    EXPECT_EQ(m.meter->countStartedAt, -1);
    EXPECT_FLOAT_EQ(m.ContentX(), before);
    EXPECT_EQ(m.Count("LineParticles"), 1);
    if (hide) m.screen->Hide();
    te.Frames(40);
    ASSERT_EQ(m.screen->clicks.size(), 1u) << "hide " << hide;
    te.Frames(3);
    // A shown map lets the sparks and the burst play out; a hidden one cleans up at once.
    EXPECT_EQ(m.Count("LineParticles"), hide ? 0 : 1) << "hide " << hide;
    EXPECT_EQ(m.Count("Burst"), hide ? 0 : 1) << "hide " << hide;
    te.Frames(60);
    EXPECT_EQ(m.Count("LineParticles") + m.Count("Burst"), 0) << "hide " << hide;
  }
}

TEST(MapRoutines, BurstWaitsForTheScreenToShowAndSelectsTheNode) {
  pwtest::TestEngine te;
  SmallMap m;
  m.screen->Hide();
  m.screen->StartRoutine(m.screen->ExplosionAnim(m.a));
  te.Frames(10);
  EXPECT_TRUE(m.screen->clicks.empty());
  m.screen->Show();
  te.Frames(2);
  ASSERT_EQ(m.screen->clicks.size(), 1u);
  EXPECT_EQ(m.screen->clicks[0].level, 2);
  EXPECT_NE(m.a->OpenParticles(), nullptr);
  EXPECT_EQ(m.screen->setups, std::vector<int>{2});
  EXPECT_FALSE(m.screen->ButtonsBlocked());
  // The sound plays once per screen life.
  m.screen->StartRoutine(m.screen->ExplosionAnim(m.b));
  te.Frames(2);
  EXPECT_EQ(m.screen->clicks.size(), 2u);
  EXPECT_TRUE(m.screen->SoundIsPlayed());
}

TEST(MapScroll, AutomaticScrollTakesHalfASecondAndATapScrollNeverReplacesARunningOne) {
  pwtest::TestEngine te;
  SmallMap m;
  te.Frames(2);
  m.screen->SetScrolling(&m.match->transform(), false);
  EXPECT_TRUE(m.screen->Scrolling());
  EXPECT_FALSE(m.screen->dragImage->raycastTarget) << "no drags during an automatic scroll";
  te.Frames(5);
  m.screen->SetScrolling(&m.b->transform(), false);  // ignored
  te.Frames(27);
  EXPECT_FALSE(m.screen->Scrolling());
  EXPECT_TRUE(m.screen->dragImage->raycastTarget);
  EXPECT_NEAR(m.ContentX(), m.CentredX(m.match), 0.5f);
  EXPECT_NEAR(m.ContentX(), -2600.0f, 0.5f) << "the match node centred in the view";
  // The parallax layer follows the view's position.
  EXPECT_NEAR(m.layer->horizontalNormalizedPosition(), m.screen->scrollMain->horizontalNormalizedPosition(), 1e-3f);
  EXPECT_GT(m.layer->horizontalNormalizedPosition(), 0.05f);
  // The view's ends clamp the focus: the first node cannot come to the centre.
  m.screen->focusTr = pw::Ref<pw::GameObject>(m.a->gameObject());
  m.screen->ScrollInstantFocus();
  EXPECT_NEAR(m.screen->scrollMain->horizontalNormalizedPosition(), 0.0f, 1e-3f);
  EXPECT_NEAR(m.layer->horizontalNormalizedPosition(), 0.0f, 1e-3f);
}

TEST(MapScroll, ABackgroundTapReachesTheScreenAndADragDoesNot) {
  pwtest::TestEngine te;
  SmallMap m;
  te.Frames(2);
  pw::InputState& in = te->input();
  auto win = [](Vector2 p) { return Vector2(p.x, 720 - p.y); };
  // A tap on empty map.
  in.FeedTouchDown(0, win({200, 600}));
  te.Frames(6);
  in.FeedTouchUp(0, win({200, 600}));
  te.Frames(2);
  EXPECT_EQ(m.screen->backgroundTaps, 1);
  // A drag moves the map, the layer follows, and its release is no tap.
  const float before = m.ContentX();
  in.FeedTouchDown(0, win({900, 600}));
  te.Frames(6);
  for (int i = 1; i <= 10; ++i) {
    in.FeedTouchMove(0, win({900.0f - 40 * i, 600}));
    te.Frames(1);
  }
  in.FeedTouchUp(0, win({500, 600}));
  te.Frames(2);
  EXPECT_EQ(m.screen->backgroundTaps, 1);
  EXPECT_LT(m.ContentX(), before - 300.0f);
  EXPECT_NEAR(m.layer->horizontalNormalizedPosition(), m.screen->scrollMain->horizontalNormalizedPosition(), 1e-3f);
  // A tap on a node goes to the node, with its pointer data (the view's left end holds the
  // first node left of the centre).
  m.screen->scrollMain->StopMovement();
  m.screen->scrollMain->content->SetAnchoredPosition({0, 0});
  te.Frames(2);
  const Vector2 at(m.a->transform().position().x, m.a->transform().position().y);
  in.FeedTouchDown(0, win(at));
  te.Frames(6);
  in.FeedTouchUp(0, win(at));
  te.Frames(2);
  ASSERT_EQ(m.screen->clicks.size(), 1u);
  EXPECT_EQ(m.screen->clicks[0].level, 2);
  EXPECT_TRUE(m.screen->clicks[0].pointer);
}

// An ad provider whose rewarded video is ready or not and ends as told.
using pwtest::AdsDouble;

TEST(MapPlay, AReplayStartsOnlyAfterAClosedRewardedVideoOrWhenNoneIsReady) {
  struct Case {
    const char* name;
    bool online, loaded;
    AdState after;
    bool reward;
    bool starts, bubble, analytics;
  };
  const Case cases[] = {
      {"offline", false, true, AdState::Closed, true, false, true, false},
      {"no video", true, false, AdState::Closed, true, true, false, false},
      {"rewarded", true, true, AdState::Closed, true, true, false, true},
      {"closed early", true, true, AdState::Closed, false, false, false, false},
      {"failed to open", true, true, AdState::OpenFailed, true, false, false, false},
      {"failed to load", true, true, AdState::FailedToLoad, true, false, false, false},
      {"capped", true, true, AdState::Capped, true, false, false, false},
      {"left the app", true, true, AdState::LeftApp, true, false, false, false},
  };
  for (const Case& c : cases) {
    AdsDouble ads;  // outlives the engine that holds it
    pwtest::TestEngine te;
    pw::PlatformServices::Get().connectivity().SetOnline(c.online);
    ads.loaded = c.loaded;
    ads.after = c.after;
    ads.reward = c.reward;
    IAdFactory::SetInstance(&ads);
    SmallMap m;
    m.screen->bublinka = pw::Ref<Bublinka>(PracticePrefabs::WarningBubble());
    m.screen->levelInfoTr = pw::Ref<pw::ui::RectTransform>(m.content);
    te.Frames(2);
    m.screen->replay = true;
    m.screen->Select(2, 1);
    m.screen->StartRoutine(m.screen->Play_Coroutine());
    EXPECT_TRUE(m.screen->PlayIsRunning());
    // A second request while one runs is refused.
    m.screen->StartRoutine(m.screen->Play_Coroutine());
    te.Frames(30);
    EXPECT_EQ(m.screen->started, c.starts ? 1 : 0) << c.name;
    EXPECT_FALSE(m.screen->PlayIsRunning()) << c.name;
    EXPECT_EQ(m.screen->bublinka->Active(), c.bubble) << c.name;
    std::ifstream in(te.dataDir() / "analytics.jsonl");
    int adComplete = 0;
    for (std::string line; std::getline(in, line);) {
      const auto j = nlohmann::json::parse(line);
      if (j["name"] == "ad_complete") {
        ++adComplete;
        EXPECT_EQ(j["params"]["type"], 4);
      }
    }
    EXPECT_EQ(adComplete, c.analytics ? 1 : 0) << c.name;
  }
}

TEST(MapPlay, AFirstPlayStartsAtOnceAndUnplayableSelectionsStartNothing) {
  pwtest::TestEngine te;
  SmallMap m;
  struct Case {
    int level, type;
    bool starts;
  };
  for (Case c : {Case{2, 1, true}, Case{9, 4, true}, Case{8, 3, false}, Case{0, 1, false}, Case{16, 5, false}}) {
    m.screen->started = 0;
    m.screen->Select(c.level, c.type);
    m.screen->StartRoutine(m.screen->Play_Coroutine());
    EXPECT_EQ(m.screen->started, c.starts ? 1 : 0) << c.level;
    te.Frames(2);
    EXPECT_FALSE(m.screen->PlayIsRunning());
  }
}

}  // namespace

// The practice HUD widgets, built from their templates.
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/MatchContracts.h"
#include "game/practice/Bublinka.h"
#include "game/practice/PracticeFixtures.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseBlock.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseChallengeStars.h"
#include "game/practice/PratciseScoreText.h"
#include "game/practice/PratciseSmile.h"
#include "game/practice/PratciseTapToContinue.h"
#include "engine/ui/Utf8.h"
#include "game/practice/ChallengeIconPulse.h"
#include "game/services/Vud.h"

namespace {

using D = PratciseBubbleDirection;
using pw::Vector2;

struct HudTest : pktest::PracticeTest {};

TEST_F(HudTest, BubbleLaysItsBodyAndTailOutByDirection) {
  PratciseBubble* b = PracticePrefabs::Bubble("Bubble", 6);
  // One frame lets the bubble's start run, which notes the text's own alignment that UpdateText
  // goes back to below.
  te.Frames(1);
  // One placement: the point and direction handed in, then what must come out. With autoTurn the
  // given direction is ignored and the signs of the point decide: x of 0 gives a centred bubble,
  // otherwise x picks the side, and y of exactly 0 counts as the bottom, as {100, 0} shows. The
  // centred names run the other way: y of -40 gives CenterTop.
  struct Case {
    Vector2 point;
    bool autoTurn;
    D given, want;
    Vector2 pos;  // in body widths and heights from the point
    Vector2 scale;
    Vector2 offMin, offMax;  // in paddings
  } cases[] = {
      {{0, 0}, true, D::TopRight, D::Center, {-0.5f, -0.5f}, {1, 1}, {0, 0}, {0, 0}},
      {{-100, 50}, true, D::Center, D::LeftTop, {0, -1}, {1, -1}, {-1, 0}, {0, 0}},
      {{-100, -50}, true, D::Center, D::LeftBottom, {0, 0}, {1, 1}, {-1, 0}, {0, 0}},
      {{100, 0}, true, D::Center, D::RightBottom, {-1, 0}, {-1, 1}, {0, 0}, {1, 0}},
      {{100, 5}, true, D::Center, D::RightTop, {-1, -1}, {-1, -1}, {0, 0}, {1, 0}},
      {{0, -40}, true, D::Center, D::CenterTop, {-0.5f, 0}, {1, 1}, {0, 0}, {0, 0}},
      {{0, 40}, true, D::Center, D::CenterBottom, {-0.5f, -1}, {1, 1}, {0, 0}, {0, 0}},
      {{30, 40}, false, D::BottomLeft, D::BottomLeft, {0, 0}, {1, -1}, {0, -1}, {0, 0}},
      {{30, 40}, false, D::TopLeft, D::TopLeft, {0, -1}, {1, 1}, {0, 0}, {0, 1}},
      {{30, 40}, false, D::BottomRight, D::BottomRight, {-1, 0}, {-1, -1}, {0, -1}, {0, 0}},
      {{30, 40}, false, D::TopRight, D::TopRight, {-1, -1}, {-1, 1}, {0, 0}, {0, 1}},
  };
  // The same bubble is set up again for each case, so nothing of the last direction, such as a
  // mirrored scale or an offset, may linger.
  for (const auto& c : cases) {
    b->Setup("Shoot at the goal", c.point, c.autoTurn, c.given, false);
    const char* name = PratciseBubbleDirectionName(c.want);
    EXPECT_EQ(b->Direction(), c.want) << name;
    const float w0 = b->contents->preferredWidth(), h0 = b->contents->preferredHeight();
    const bool centred = c.want == D::Center || c.want == D::CenterTop || c.want == D::CenterBottom;
    const Vector2 size = b->BgRect()->sizeDelta();
    // The body grows with its text, so its size is worked out from the preferred size after Setup;
    // centred bubbles get 20 more in width.
    EXPECT_NEAR(size.x, w0 + 150 + (centred ? 20 : 0), 0.01f) << name;
    EXPECT_NEAR(size.y, h0 + 140, 0.01f) << name;
    const Vector2 pos = b->BgRect()->anchoredPosition();
    // Positions are in body sizes because the body moves so that its tail meets the point. For
    // LeftTop at {-100, 50} the body's y is 50 less one whole height, while its x stays at -100.
    EXPECT_NEAR(pos.x, c.point.x + c.pos.x * size.x, 0.01f) << name;
    EXPECT_NEAR(pos.y, c.point.y + c.pos.y * size.y, 0.01f) << name;
    // A scale of -1 mirrors the one background picture, so a single sprite serves several tail
    // corners.
    const pw::Vector3 s = b->BublinqaBg()->transform().localScale();
    EXPECT_EQ(Vector2(s.x, s.y), c.scale) << name;
    EXPECT_EQ(b->BublinqaBg()->offsetMin(), c.offMin * 75.0f) << name;
    EXPECT_EQ(b->BublinqaBg()->offsetMax(), c.offMax * 75.0f) << name;
    // The sprite is chosen by the number of the direction, from 7 up the vertical one, so this
    // line depends on the order of the enum.
    const pw::ui::SpritePtr want = centred ? b->centerSprite : (static_cast<int>(c.want) >= 7 ? b->verticalSprite : b->defaultSprite);
    EXPECT_EQ(b->BublinqaBg()->GetComponent<pw::ui::Image>()->sprite(), want) << name;
  }
  EXPECT_EQ(b->GetCurrentText(), "SHOOT AT THE GOAL");
  // An empty text is replaced by a word of its own, and the last argument centres the text.
  b->Setup("", {0, 0}, true, D::Center, true);
  EXPECT_EQ(b->GetCurrentText(), "EMPTY");
  EXPECT_EQ(b->contents->alignment(), pw::ui::TextAnchor::MiddleCenter);
  b->UpdateText("again");  // the stored point and direction, the alignment found at start
  EXPECT_EQ(b->GetCurrentText(), "AGAIN");
  EXPECT_EQ(b->contents->alignment(), pw::ui::TextAnchor::MiddleLeft);
  EXPECT_EQ(b->Direction(), D::Center);
  b->Show();
  b->Show();
  EXPECT_EQ(b->ShowCounter(), 2);
  // Show only counts its calls; ForceUpdate puts the count back to 0 however many there were.
  b->ForceUpdate();
  EXPECT_EQ(b->ShowCounter(), 0);
}

// A practice host with a hint of its own.
class HintHost : public pw::Component, public IPracticeController {
 public:
  // Registers as the practice controller, which is how the bubble comes by the hint text below.
  void Awake() override { Register(this, this); }
  PratciseGameMode Mode() const override { return PratciseGameMode::Normal; }
  bool CanAcceptBall() const override { return true; }
  void UpdateBallFlags(bool, bool, bool) override {}
  std::string HintBubbleDefaultText() const override { return "Run to the zone"; }
};

TEST_F(HudTest, HintBubblePausesTheGameAndItsHideAlwaysEndsOnRealTime) {
  // The host stands before the bubble is made and clicked, as its hint has to be there when the
  // bubble closes.
  pw::GameObject::Create("Host")->AddComponent<HintHost>();
  PratciseBubble* b = PracticePrefabs::Bubble("Hint", 6);
  b->Setup("Dribble past the dummies", {20, -140}, false, D::TopLeft, false);
  te.Frames(1);
  ASSERT_TRUE(b->IsHidden());
  b->Clicked();
  EXPECT_FALSE(b->IsHidden());
  EXPECT_EQ(pw::Time::timeScale(), 0.0f);
  EXPECT_TRUE(b->Animating());
  b->Clicked();  // ignored while it opens
  // Half a second of frames with the time scale at 0; an animation on game time would stay open
  // halfway and block every later click.
  te.Frames(30);
  EXPECT_FALSE(b->Animating());  // the show animation ended although the game is paused
  EXPECT_FALSE(b->IsHidden());
  // The second click closes the bubble, and only when that ends are the time scale and the host's
  // hint back.
  b->Clicked();
  te.Frames(30);
  EXPECT_FALSE(b->Animating());
  EXPECT_TRUE(b->IsHidden());
  EXPECT_EQ(pw::Time::timeScale(), 1.0f);
  EXPECT_EQ(b->GetCurrentText(), "RUN TO THE ZONE");  // the host's hint is back

  b->Clicked();
  // Called while the bubble is still opening: it ends the animation and hides the bubble in the
  // same call, with no frame in between.
  b->DefaultState();
  EXPECT_FALSE(b->Animating());
  EXPECT_TRUE(b->IsHidden());
}

TEST_F(HudTest, WarningFadesInStaysAndFadesOutAndIgnoresASecondOne) {
  Bublinka* w = PracticePrefabs::WarningBubble();
  te.Frames(1);
  w->ShowBublinka(true, 1.0f, false, false, D::LeftBottom);
  EXPECT_TRUE(w->Active());
  EXPECT_EQ(w->bublinka->GetCurrentText(), pw::ui::Utf8::ToUpper(Vud::Get("label_nointernet")));
  EXPECT_EQ(w->bublinka->AnchoredPos(), w->bublinkaAnchor->anchoredPosition());
  w->ShowBublinka(true, 1.0f, true, false, D::LeftBottom);  // ignored
  EXPECT_EQ(w->bublinka->GetCurrentText(), pw::ui::Utf8::ToUpper(Vud::Get("label_nointernet")));
  // The warning does not move by itself: its owner calls UpdateBublinka once a frame, so the test
  // does so after each frame.
  auto step = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      te.Frames(1);
      w->UpdateBublinka();
    }
  };
  // The fade in takes a third of a second, 20 frames, so 10 frames bring it to half.
  step(10);
  EXPECT_NEAR(w->Alpha(), 0.5f, 0.02f);
  step(10);
  EXPECT_EQ(w->Alpha(), 1.0f);
  // 62 frames since it was shown. The second runs from the call and not from the end of the fade
  // in, which would keep it up until frame 80.
  step(42);  // past its second
  EXPECT_FALSE(w->Active());
  EXPECT_LT(w->Alpha(), 1.0f);
  step(21);  // at most 1/3 s
  EXPECT_EQ(w->Alpha(), 0.0f);
  EXPECT_FALSE(w->bublinkaCanvas->enabled());

  w->ShowBublinka(true, 5.0f, true, true, D::LeftBottom);
  EXPECT_EQ(w->bublinka->GetCurrentText(), pw::ui::Utf8::ToUpper(Vud::Get("label_error")));
  w->ShowBublinkaCustomText("Custom", {10, 10}, D::RightTop, 2.0f);  // shown even now
  EXPECT_EQ(w->bublinka->GetCurrentText(), "CUSTOM");
  // With true it goes at once: the alpha is 0 without a single UpdateBublinka.
  w->HideBublinka(true);
  EXPECT_FALSE(w->Active());
  EXPECT_EQ(w->Alpha(), 0.0f);

  w->ShowBublinkaEvent(GameType::Zeri, nullptr, true, 2.0f);
  EXPECT_EQ(w->bublinka->GetCurrentText(), pw::ui::Utf8::ToUpper(Vud::Get("copa_msg_lost")));
  EXPECT_EQ(w->bublinka->Direction(), D::TopLeft);
  EXPECT_EQ(w->bublinka->mainCanvas->sortingOrder, 7);
  EXPECT_EQ(Bublinka::GetLostMessage(GameType::VuD), Vud::Get("vud_msg_lost"));
  // A mode with no message for a loss gives an empty text, not a missing key.
  EXPECT_EQ(Bublinka::GetLostMessage(GameType::Season), "");
}

TEST_F(HudTest, ScoreTextShowsItsSignRisesAndGoes) {
  // Zero counts as a gain and gets a plus sign.
  PratciseScoreText* plus = PracticePrefabs::ScoreText({0, 1, 0}, 0, pw::Color::White());
  PratciseScoreText* minus = PracticePrefabs::ScoreText({2, 1, 0}, -5, pw::Color(1, 0, 0));
  EXPECT_EQ(plus->GetComponent<pw::TextMesh>()->text(), "+0");
  EXPECT_EQ(minus->GetComponent<pw::TextMesh>()->text(), "-5");
  EXPECT_EQ(plus->GetComponent<pw::TextMesh>()->sortingOrder, 2);
  // A reference that turns false once the object is destroyed. The checks below go through it,
  // since the plain pointer to the component would dangle by the end.
  pw::Ref<pw::GameObject> go(plus->gameObject());
  // Half a second takes it from height 1 to 3 with its colour still full; at three quarters of a
  // second it is half faded, and after 65 frames it is gone.
  te.Frames(30);
  EXPECT_NEAR(go->transform().position().y, 3.0f, 0.05f);
  EXPECT_NEAR(go->GetComponent<pw::TextMesh>()->color().a, 1.0f, 0.05f);
  te.Frames(15);
  EXPECT_NEAR(go->GetComponent<pw::TextMesh>()->color().a, 0.5f, 0.05f);
  te.Frames(20);
  EXPECT_FALSE(go);
}

TEST_F(HudTest, BannerStaysFourSecondsAndThePromptPulses) {
  PratciseBlock* banner = PracticePrefabs::Banner(true);
  banner->CanvasActive(true);
  // Still full at 2.5 s, half faded at 3.5 s, and at 4.1 s the canvas is off, so the fade is part
  // of the four seconds and not added to them.
  Seconds(2.5f);
  EXPECT_EQ(banner->canvasGroup->alpha, 1.0f);
  Seconds(1.0f);
  EXPECT_NEAR(banner->canvasGroup->alpha, 0.5f, 0.05f);
  Seconds(0.6f);
  EXPECT_FALSE(banner->canvas->enabled());
  EXPECT_EQ(banner->canvasGroup->alpha, 0.0f);

  PratciseTapToContinue* tap = PracticePrefabs::TapPrompt();
  tap->CanvasActive(true);
  // Starting values outside the pulse's range, so the first frame replaces both.
  float lo = 9, hi = 0;
  for (int f = 0; f < 60; ++f) {
    te.Frames(1);
    float s = tap->effectTr->transform().localScale().x;
    lo = std::min(lo, s);
    hi = std::max(hi, s);
    // Frame 14 is the fifteenth, a quarter second in, and frame 29 the thirtieth, where the pulse
    // peaks; the other half second brings it back to 1.
    if (f == 14) {
      EXPECT_NEAR(s, 1.05f, 0.005f);  // a quarter second: halfway up
    }
    if (f == 29) {
      EXPECT_NEAR(s, 1.1f, 1e-4f);
    }
  }
  EXPECT_NEAR(lo, 1.0f, 0.005f);
  EXPECT_NEAR(hi, 1.1f, 1e-4f);
  tap->CanvasActive(false);
  EXPECT_FALSE(tap->Pulsing());
  EXPECT_FALSE(tap->canvas->enabled());
}

TEST_F(HudTest, RankIconsFollowTheModeAndTheTypeIconEntersInOneAndAHalfSeconds) {
  PratciseChallengeStars* s = PracticePrefabs::ChallengeStars();
  struct Case {
    GameType game;
    LevelChallengeType type;
    pw::ui::SpritePtr rank, icon;
  } cases[] = {
      {GameType::DailyChallenge, LevelChallengeType::Time, s->trophySprite, s->timeSprite},
      {GameType::Zeri, LevelChallengeType::Score, s->starCopaSprite, s->scoreSprite},
      {GameType::VuD, LevelChallengeType::Attempts, s->starVudSprite, s->attemptsVudSprite},
      {GameType::Pratcise, LevelChallengeType::Attempts, s->starCopaSprite, s->attemptsSprite},
  };
  // One widget goes through all the modes in turn, so each Init must set every sprite again. The
  // type icon depends on the mode as well: Attempts has a picture of its own in VuD.
  for (const auto& c : cases) {
    s->Init(c.game, c.type);
    for (auto& i : s->icons) EXPECT_EQ(i->sprite(), c.rank);
    EXPECT_EQ(s->iconTr->sprite(), c.icon);
    EXPECT_TRUE(s->iconTr->enabled());
    EXPECT_EQ(s->iconTr->color(), pw::Color(1, 1, 1, 0.9f));
  }
  s->Init(GameType::DailyChallenge, LevelChallengeType::Unknown);
  EXPECT_FALSE(s->iconTr->enabled());

  s->UpdateIcons(0);
  for (auto& i : s->icons) EXPECT_EQ(i->color().a, 0.3f);
  // The count lights icons from the first one on: with 2, icons 0 and 1 are bright and icon 2
  // stays dim.
  s->UpdateIcons(2);
  EXPECT_EQ(s->icons[1]->color().a, 0.9f);
  EXPECT_EQ(s->icons[2]->color().a, 0.3f);

  s->IconAnimation();
  EXPECT_EQ(s->iconTr->transform().localScale().x, 3.0f);
  // 88 frames fall just short of 1.5 s (90 frames) and 91 just past it, so the length is caught
  // from both sides.
  te.Frames(88);
  EXPECT_TRUE(s->Animating());
  te.Frames(3);  // 1.5 s
  EXPECT_FALSE(s->Animating());
  EXPECT_EQ(s->iconTr->transform().localScale().x, 1.0f);
  EXPECT_EQ(s->iconTr->transform().position(), s->endTransform->transform().position());
  // The samples go from 3 up to 4 at 0.5 and back to 3 at 1, are at 3.5 once more at 1.75, and
  // sink to 1 by 4. A time before 0 gives the starting size.
  for (auto [t, sc] : {std::pair{-0.5f, 3.0f}, {0.25f, 3.5f}, {0.5f, 4.0f}, {1.0f, 3.0f}, {1.75f, 3.5f}, {2.4f, 3.0f}, {3.0f, 2.0f}, {4.0f, 1.0f}})
    EXPECT_NEAR(ChallengeIconPulse::ScaleAt(t), sc, 1e-5f) << t;

  auto* iconGo = pw::GameObject::Create("Icon");
  auto* lone = pw::GameObject::Create("LoneIcon")->AddComponent<PratciseChallengeIcon>();
  lone->iconTr = iconGo;
  lone->TimerAnimation();
  // 2.25 s are 135 frames, so 133 must still be running and 136 must be done.
  te.Frames(133);
  EXPECT_TRUE(lone->Animating());
  te.Frames(3);  // 2.25 s
  EXPECT_FALSE(lone->Animating());
}

TEST_F(HudTest, SmileRisesAndRemovesItself) {
  auto* go = pw::GameObject::Create("Smile");
  auto* smile = go->AddComponent<PratciseSmile>();
  smile->img = go->AddComponent<pw::SpriteRenderer>();
  smile->SetSmile(nullptr, {1, 0, 1}, true, 2.0f);
  // It starts 6 above the spot it was given, and fully clear, so the first frame shows nothing.
  EXPECT_EQ(go->transform().position(), pw::Vector3(1, 6, 1));
  EXPECT_EQ(smile->img->color.a, 0.0f);
  pw::Ref<pw::GameObject> alive(go);
  // A quarter second is enough for the fade in; by frame 65 the object has removed itself, seen
  // through the reference because the pointers are no longer good.
  te.Frames(15);
  EXPECT_NEAR(smile->img->color.a, 1.0f, 0.01f);
  te.Frames(50);
  EXPECT_FALSE(alive);
}

}  // namespace

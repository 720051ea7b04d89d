/*
 * Exercises the aids drawn around footballers: the penalty arrow, the tackle rings and line, the
 * off-screen selector, the shirt lettering and the name labels. Each test builds its own engine
 * and objects, feeds in values and reads back scales, points, pixels or text. The tackle line
 * takes its points from its ends during a frame, so those checks run a frame first, while the
 * arrow's shadow, the selector's placing and the label texts are read straight after the call.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/ui/UiFactory.h"
#include "game/players/PenaltyArrow.h"
#include "game/players/PitchMarkers.h"
#include "game/players/PlayerNameRender.h"
#include "game/players/PlayerSelector.h"
#include "game/players/TackleIndicators.h"
#include "game/players/TackleLine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/players/PlayerDoubles.h"
#include "game/players/SoccerPlayer.h"
#include "support/TestEngine.h"

using pw::Vector3;

namespace {

TEST(PenaltyArrowTest, TheShadowLengthensWithTheElevationAndTheAimLineFollowsTheShowings) {
  pwtest::TestEngine engine;
  PenaltyArrow* a = PitchMarkers::CreatePenaltyArrow();
  // The length runs linearly from 2 at the lower limit to 3 at the upper one: 22.5 between 5 and
  // 40 is (22.5 - 5) / 35 = 0.5, giving 2.5. An elevation of 0 is held at 5 and gives 2. With
  // equal limits there is no range to divide by, and the length is 3.
  struct Case {
    float minY, maxY, y, length;
  } cases[] = {{5, 40, 40, 3.0f}, {5, 40, 5, 2.0f}, {5, 40, 22.5f, 2.5f}, {5, 40, 0, 2.0f}, {10, 10, 10, 3.0f}, {10, 10, 3, 3.0f}};
  for (const Case& k : cases) {
    a->SetConstraintsY(k.minY, k.maxY);
    a->SetValues(0.0f, k.y);
    Vector3 s = a->arrowShadowSprite->transform().localScale();
    EXPECT_FLOAT_EQ(s.x, 2.5f);
    EXPECT_NEAR(s.y, k.length, 1e-5f) << k.y;
    EXPECT_FLOAT_EQ(s.z, 0.0f);
  }
  TackleLine* aim = a->aimLine.Get();
  a->Show(true, true);
  EXPECT_TRUE(aim->IsShown());
  a->Show(false, false);
  EXPECT_FALSE(aim->IsShown());
  // The arrow is shown again here but without its aim line, so the second argument decides about
  // the line.
  a->Show(true, false);
  EXPECT_FALSE(aim->IsShown());
  // Hiding keeps the limits; ResetConstraints restores them.
  a->SetConstraintsX(-22.5f, 22.5f);
  a->Hide();
  EXPECT_FLOAT_EQ(a->ClampX(40.0f), 22.5f);
  a->ResetConstraints();
  // 40 comes back as 30 and 1 as 5, the upper X limit and the lower Y limit in force after a
  // reset.
  EXPECT_FLOAT_EQ(a->ClampX(40.0f), 30.0f);
  EXPECT_FLOAT_EQ(a->ClampY(1.0f), 5.0f);
  // The aim line runs along the horizontal aim, flat at the line's height.
  a->Setup({39, 0, 0}, 0.0f);
  // An elevation of 20 must not tilt the aim line, which is why its height is compared with
  // DefaultY below.
  a->SetValues(0.0f, 20.0f);
  a->Show(true, true);
  engine.Frames(1);
  auto* lr = aim->line.Get();
  ASSERT_EQ(lr->positions.size(), 2u);
  EXPECT_NEAR(pw::Vec3::Distance(lr->positions[0], lr->positions[1]), 50.0f, 0.1f);
  EXPECT_FLOAT_EQ(lr->positions[0].y, aim->DefaultY());
}

// Turning one ring on takes the other down, so the tackler ring replaces the tacklee ring set just
// before it. Turning off a ring that is not the one showing changes nothing.
TEST(TackleMarkersTest, OneRingAtATimeAndTheLineFollowsItsEnds) {
  pwtest::TestEngine engine;
  auto* who = pw::GameObject::Create("P");
  TackleIndicators* rings = PitchMarkers::CreateRings(&who->transform());
  rings->SetIsTacklee(true);
  rings->SetIsTackler(true);
  EXPECT_TRUE(rings->IsTackler());
  EXPECT_FALSE(rings->IsTacklee());
  rings->SetIsTacklee(true);
  rings->SetIsTackler(false);  // leaves the tacklee ring
  EXPECT_TRUE(rings->IsTacklee());
  rings->Hide();
  EXPECT_FALSE(rings->IsTacklee() || rings->IsTackler());

  TackleLine* line = PitchMarkers::CreateTackleLine();
  auto* target = pw::GameObject::Create("T");
  who->transform().SetPosition({1, 1.5f, 2});
  target->transform().SetPosition({6, 0.9f, -3});
  line->Setup(&who->transform(), &target->transform());
  line->Show(true);
  engine.Frames(1);
  // A reference, so the later checks see the line's new points without fetching them again. Index
  // 1 is the start and index 0 the end; x and z come from the transforms, while their heights of
  // 1.5 and 0.9 give way to DefaultY.
  auto& pts = line->line->positions;
  EXPECT_EQ(pts[1], Vector3(1, line->DefaultY(), 2));
  EXPECT_EQ(pts[0], Vector3(6, line->DefaultY(), -3));
  target->transform().SetPosition({7, 0, 0});
  engine.Frames(1);
  EXPECT_EQ(pts[0], Vector3(7, line->DefaultY(), 0));
  pw::Destroy(target);
  engine.Frames(2);  // a lost end keeps its last point
  EXPECT_EQ(pts[0], Vector3(7, line->DefaultY(), 0));
  // The point overload would record a fixed end, but without a start it leaves hasEndPos false.
  line->Setup(nullptr, Vector3(0, 0, 0));  // no start: nothing changes
  EXPECT_FALSE(line->hasEndPos);
}

TEST(PlayerSelectorTest, StaysInsideTheScreenAndPointsToAnOffScreenFootballer) {
  pwtest::TestEngine engine;
  PlayerSelector* s = PitchMarkers::CreateRings(&pw::GameObject::Create("x")->transform()) ? CreatePlayerSelector() : nullptr;
  auto* panel = pw::ui::CreateUiObject("TopPanel", s->gameObject());
  panel->SetSizeDelta({1280, 80});
  s->hornyPanelRect = panel;
  engine.Frames(2);
  auto* rt = s->GetComponent<pw::ui::RectTransform>();
  const pw::Vector2 half = rt->size() * 0.5f;
  // The selector's centre stays half its size plus 10 from the edge. At the top the panel's 80 is
  // taken off as well, from a screen height of 720.
  EXPECT_FLOAT_EQ(s->BoundsX().Min, half.x + 10);
  EXPECT_FLOAT_EQ(s->BoundsY().Max, 720 - half.y - 80 - 10);
  // The rotation tells the side: 90 for right, 180 for above, 270 for left, and 0 both for below
  // and for a point on screen. Only the coordinate that leaves the bounds is moved: (2000, 300)
  // keeps its y of 300.
  struct Case {
    pw::Vector2 at;
    float rotation;
    pw::Vector2 placed;  // in canvas units from the bottom left
  } cases[] = {{{2000, 300}, 90, {1280 - half.x - 10, 300}},
               {{-500, 300}, 270, {half.x + 10, 300}},
               {{640, 900}, 180, {640, 720 - half.y - 90}},
               {{640, -400}, 0, {640, half.y + 10}},
               {{500, 400}, 0, {500, 400}}};
  for (const Case& k : cases) {
    s->Place(k.at);
    EXPECT_NEAR(rt->transform().localEulerAngles().z, k.rotation, 1e-3f) << k.at.x << "," << k.at.y;
    // The anchored position counts from the canvas centre; adding half of 1280 by 720 turns it
    // into units from the bottom left.
    pw::Vector2 p = rt->anchoredPosition() + pw::Vector2(640, 360);
    EXPECT_NEAR(p.x, k.placed.x, 1e-3f);
    EXPECT_NEAR(p.y, k.placed.y, 1e-3f);
  }
}

TEST(PlayerNameRenderTest, TheShirtCarriesTheNameOnItsBackInTheKitsColour) {
  pwtest::TestEngine engine;
  auto* r = pw::GameObject::Create("Names")->AddComponent<PlayerNameRender>();
  std::shared_ptr<pw::Texture2D> rt;
  auto m = r->GetMaterial(true, "Novák", 9, pw::Color(1, 0.8f, 0), rt);
  ASSERT_TRUE(rt);
  EXPECT_EQ(m->GetTexture("_Detail"), rt);
  EXPECT_EQ(m->GetColor("_TextColor"), pw::Color(1, 0.8f, 0));
  // Counts the pixels with alpha above one half inside a rectangle given as fractions of the
  // texture. The upper edges are exclusive, so rectangles that share an edge do not count a pixel
  // twice.
  auto ink = [&](float u0, float u1, float v0, float v1) {
    int n = 0;
    for (int y = int(v0 * rt->height()); y < int(v1 * rt->height()); ++y)
      for (int x = int(u0 * rt->width()); x < int(u1 * rt->width()); ++x) n += rt->GetPixel(x, y).a > 0.5f;
    return n;
  };
  EXPECT_GT(ink(0.36f, 0.64f, 0.60f, 0.72f), 40);  // the name across the upper back
  EXPECT_GT(ink(0.36f, 0.64f, 0.32f, 0.59f), 80);  // the number below it
  EXPECT_EQ(ink(0.0f, 0.3f, 0.0f, 1.0f), 0);       // nothing on the front
  // The same texture is read again afterwards, so the update has to redraw it in place.
  r->UpdatePlayerName("", "");
  EXPECT_EQ(ink(0.0f, 1.0f, 0.0f, 1.0f), 0);
}

}  // namespace

#include "game/content/TeamPlayerDefinition.h"
#include "game/content/PlayerDefinition.h"
#include "game/players/PlayerNameDisplay.h"

namespace {
TEST(PlayerNameDisplayTest, LabelTextsFromTheSquadRowOnceEach) {
  pwtest::TestEngine engine;
  auto* go = pw::GameObject::Create("Labels");
  auto* d = go->AddComponent<PlayerNameDisplay>();
  // A first name shrinks to its initial, a point and a space, and a shown number is followed by
  // two spaces. The Cyrillic row needs the initial to be a whole character, not a single byte, and
  // markup in a last name stays in the text as it is.
  struct Case {
    const char* first;
    const char* last;
    int number;
    bool numbers;
    const char* text;
  } cases[] = {{"Marek", "Hamsik", 17, false, "M. Hamsik"},
               {"", "Pele", 10, false, "Pele"},
               {"", "Pele", 10, true, "10  Pele"},
               {"Илья", "<b>Ок</b>", 5, true, "5  И. <b>Ок</b>"}};
  int id = 100;
  for (const Case& k : cases) {
    d->showPlayerNumber = k.numbers;
    // This uses id + 1 before the next line increments id, so the definition and its squad row
    // share a number: 101 in the first round.
    PlayerDefinition pd(id + 1, std::make_unique<PlayerDefinitionName>(k.first, k.last, 0), 0);
    TeamPlayerDefinition row(++id, 1, k.number);
    row.SetRefPlayer(&pd);
    d->RegisterPlayer(&row);
    ASSERT_NE(d->CachedText(id), nullptr);
    EXPECT_EQ(*d->CachedText(id), k.text);
    TeamPlayerDefinition again(id, 1, 99);  // the first registration wins
    d->RegisterPlayer(&again);
    EXPECT_EQ(*d->CachedText(id), k.text);
  }
  EXPECT_EQ(d->CachedText(7), nullptr);
}

// The match's label under the user's ball holder: a first-generation keeper's sits by the
// keepers' offset, every other footballer's (a second-generation keeper too) by the common one.
TEST(PlayerNameDisplayTest, AFirstGenerationKeepersLabelTakesTheKeepersOffset) {
  doubles::PitchFixture pitch;
  pitch.home->isPlayerControlled = true;
  auto* camGo = pw::GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  auto* cam = camGo->AddComponent<pw::Camera>();
  camGo->transform().SetPosition({0.0f, 12.0f, -20.0f});
  camGo->transform().LookAt(Vector3(0.0f, 0.0f, 0.0f));
  pw::ui::Canvas* canvas = pw::ui::CreateCanvas("Labels");
  auto* go = pw::GameObject::Create("Display", &canvas->transform());
  // The object stays inactive until its rects and offsets are set, so activation finds them in
  // place.
  go->SetActive(false);
  auto* d = go->AddComponent<PlayerNameDisplay>();
  pw::ui::Text* mine = pw::ui::CreateText("Mine", go, "", 20, pw::Color::White(), {300, 30});
  pw::ui::Text* theirs = pw::ui::CreateText("Theirs", go, "", 20, pw::Color::White(), {300, 30});
  d->playerNameRect = mine->rectTransform();
  d->enemyPlayerNameRect = theirs->rectTransform();
  d->positionOffset = 60.0f;
  d->gkPositionOffset = 110.0f;
  go->SetActive(true);
  struct Case {
    PlayerGeneration gen;
    FieldObjectType type;
    float offset;
  } cases[] = {{PlayerGeneration::First, FieldObjectType::Goalkeeper, 110.0f},
               {PlayerGeneration::Second, FieldObjectType::Goalkeeper, 60.0f},
               {PlayerGeneration::First, FieldObjectType::FieldPlayer, 60.0f}};
  float x = -6.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.gen) * 10 + static_cast<int>(c.type));
    // x grows by 4 before each use, putting the three footballers at -2, 2 and 6.
    SoccerPlayer* p = pitch.Player(pitch.home, {x += 4.0f, 0.0f, 0.0f}, false, c.gen, c.type);
    pitch.Hand(p);
    // Both steps are called by hand: the first takes up the new ball holder, the second places his
    // label.
    d->UpdateActive();
    d->LateUpdate();
    const pw::Vector2 size = canvas->rectTransform()->size();
    const Vector3 v = cam->WorldToViewportPoint(p->Position());
    // The viewport height, a fraction of the screen, is scaled to the canvas, lowered by the
    // offset and shifted by half the canvas because the label is anchored at the centre. On a
    // canvas 720 high, v.y of 0.5 with offset 110 gives 360 - 110 - 360 = -110.
    EXPECT_NEAR(mine->rectTransform()->anchoredPosition().y, v.y * size.y - c.offset - size.y * 0.5f, 1e-3f);
    p->GiveBall(nullptr);
  }
}
}  // namespace

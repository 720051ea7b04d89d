// A shelf trophy on its own: the slide from its closed place, the claim's lighting up, the spin of
// a won cup and the looks drawn on the cup's metal; the separator's label by game type.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/Database.h"
#include "game/content/TrophyDatabase.h"
#include "game/scenes/GameApp.h"
#include "game/services/Vud.h"
#include "game/ui/screens/Trophy.h"
#include "game/ui/screens/TrophySeparator.h"
#include "support/TestEngine.h"

namespace {

// Sets up a headless engine with the game's own setup and a bare object for trophies to stand on.
// The canvas and shelf pointers refer to objects living in the engine held by te, so neither they
// nor the trophies made here may be used after the Shelf is gone.
struct Shelf {
  Shelf() {
    GameOptions options;
    options.headless = true;
    std::string error;
    EXPECT_TRUE(PrepareEngine(te.engine(), options, error)) << error;
    canvas = pw::ui::CreateCanvas("Room");
    shelf = pw::ui::CreateUiObject("parent1", canvas->gameObject())->gameObject();
  }
  Trophy* Make(int id) {
    const TrophyDefinition* row = Database::Trophies()->GetTrophyById(id);
    // A fatal assertion cannot be used in a function that returns a value, so a missing row is
    // recorded as a failure and null is returned.
    EXPECT_TRUE(row);
    return row ? Trophy::Create(*row, shelf) : nullptr;
  }
  pwtest::TestEngine te;
  pw::ui::Canvas* canvas = nullptr;
  pw::GameObject* shelf = nullptr;
};

float X(Trophy* t) { return t->Transform()->anchoredPosition().x; }
// The look is read from the renderer's own property block, not from the material, which several
// cups may share.
pw::Color Drawn(Trophy* t) { return t->material->propertyBlock().GetColor("_Color"); }

TEST(TrophySlide, AClosedTrophySlidesToItsPlaceInAboutThreeQuartersOfASecond) {
  Shelf s;
  Trophy* t = s.Make(1);
  // The first value is the open place and the second the closed one. Over this distance of 1800
  // the slide takes about 43 frames, so it is still under way after 20 and over after 45.
  t->SetPositions(500, 2300);
  t->Close();
  EXPECT_FLOAT_EQ(X(t), 2300);
  EXPECT_FALSE(t->IsOpen());
  t->Open(25);  // 25 / 1800 x 100 per second: 0.72 s
  s.te.Frames(20);
  EXPECT_TRUE(t->IsAnimating());
  EXPECT_LT(X(t), 2300);
  EXPECT_GT(X(t), 500);
  s.te.Frames(25);
  EXPECT_FALSE(t->IsAnimating());
  EXPECT_TRUE(t->IsOpen());
  EXPECT_FLOAT_EQ(X(t), 500);
  t->Open(25);  // already open: nothing starts
  EXPECT_FALSE(t->IsAnimating());
}

TEST(TrophySlide, NoDistanceOpensAtOnceAndForceOpenJumps) {
  Shelf s;
  Trophy* t = s.Make(2);
  // With equal places the distance is 0, and a speed worked out as 25 / distance has no value.
  // Opening must therefore finish without relying on it, within one frame.
  t->SetPositions(900, 900);
  t->Close();
  t->Open(25);
  s.te.Frames(1);
  EXPECT_TRUE(t->IsOpen());
  EXPECT_FALSE(t->IsAnimating());
  t->SetPositions(700, 2500);
  // The trophy is still open from the first half, so it is closed again to give ForceOpen
  // something to do. No frames run afterwards: the jump has to be immediate.
  t->Close();
  t->ForceOpen();
  EXPECT_FLOAT_EQ(X(t), 700);
  EXPECT_TRUE(t->IsOpen());
}

TEST(TrophyLook, WonCupsShowTheirMetalDarkOnesNoneAndTheSharedCupIsNeverTinted) {
  Shelf s;
  Trophy* won = s.Make(1);
  // Both trophies come from the same row so that they share one material. With different metals
  // the test could not show that the looks are kept apart.
  Trophy* dark = s.Make(1);
  const pw::Color metal = won->material->sharedMaterial->color();
  ASSERT_EQ(won->material->sharedMaterial, dark->material->sharedMaterial);  // one cup, two looks
  won->SetIsCompleted(true);
  dark->SetIsCompleted(false);
  EXPECT_EQ(Drawn(won), metal);
  EXPECT_FLOAT_EQ(won->material->propertyBlock().GetColor("_ReflectColor").r, 1.0f);
  EXPECT_FLOAT_EQ(won->nazov->color().a, 1.0f);
  EXPECT_FLOAT_EQ(Drawn(dark).r, 0.0f);
  EXPECT_FLOAT_EQ(Drawn(dark).a, metal.a);
  EXPECT_FLOAT_EQ(dark->material->propertyBlock().GetColor("_ReflectColor").r, 0.5f);
  EXPECT_NEAR(dark->nazov->color().a, 0.235f, 1e-4);
  EXPECT_EQ(won->material->sharedMaterial->color(), metal);
  // The reflection colour exists only in the property blocks; setting a look must not add it to
  // the shared material.
  EXPECT_FALSE(won->material->sharedMaterial->HasProperty("_ReflectColor"));
}

TEST(TrophyClaim, LightsUpOverTheQuarterSecondsAndCallsBackOnceWon) {
  Shelf s;
  Trophy* t = s.Make(3);
  t->SetPositions(500, 2300);
  t->ForceOpen();
  t->SetIsCompleted(false);
  pw::ui::Button* claim = Trophy::CreateClaimButton(t->gameObject());
  t->SetClaimButton(claim);
  // The name is made invisible first, so the full alpha checked below can only come from Complete.
  t->NazovAlpha(0);
  int calls = 0;
  Trophy* seen = nullptr;
  t->Complete([&](Trophy* c) { ++calls, seen = c; });
  EXPECT_FALSE(claim->gameObject()->activeSelf());
  EXPECT_FALSE(claim->interactable());
  EXPECT_TRUE(t->particles->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(t->nazov->color().a, 1.0f);
  // Adding 100 makes a wrongly accepted second callback stand out from the first one being called
  // twice.
  t->Complete([&](Trophy*) { calls += 100; });  // a second tap while it lights up is ignored
  // 12 frames are 0.2 s, a little under half of the 0.44 s, so the red must lie strictly between
  // dark and full metal. The 16 further frames bring it to about 0.47 s, just past the end.
  s.te.Frames(12);
  EXPECT_TRUE(t->IsCompleting());
  const float half = Drawn(t).r;
  EXPECT_GT(half, 0.0f);
  EXPECT_LT(half, t->material->sharedMaterial->color().r);
  EXPECT_EQ(calls, 0);
  s.te.Frames(16);  // 0.55 / 1.25 = 0.44 s
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, t);
  EXPECT_TRUE(t->IsCompleted());
  EXPECT_FALSE(t->IsCompleting());
  EXPECT_EQ(Drawn(t), t->material->sharedMaterial->color());
  s.te.Frames(30);
  EXPECT_EQ(calls, 1);
}

TEST(TrophySpin, OnlyAWonOpenCupSpinsAtTenDegreesASecond) {
  Shelf s;
  Trophy* won = s.Make(1);
  Trophy* dark = s.Make(2);
  Trophy* closed = s.Make(3);
  // The cup named won is never marked as such, so the test relies on a new trophy counting as
  // completed. That leaves one cause for each still cup: dark is held by its look, closed by its
  // place.
  for (Trophy* t : {won, dark, closed}) t->SetPositions(500, 2300);
  won->ForceOpen();
  dark->ForceOpen();
  dark->SetIsCompleted(false);
  closed->Close();
  s.te.Frames(60);
  EXPECT_NEAR(won->SpinAngle(), 10.0f, 0.5f);
  EXPECT_NEAR(won->trophyTransform->transform().localEulerAngles().y, 10.0f, 0.5f);
  EXPECT_FLOAT_EQ(dark->SpinAngle(), 0.0f);
  EXPECT_FLOAT_EQ(closed->SpinAngle(), 0.0f);
}

TEST(TrophySeparatorText, NamesEachGameTypeAndFollowsTheLanguage) {
  Shelf s;
  TrophySeparator* sep = TrophySeparator::Create(s.shelf);
  const std::pair<GameType, const char*> table[] = {{GameType::Season, "menu_season"},
                                                    {GameType::Tournament, "menu_tournament"},
                                                    {GameType::Pratcise, "gamemode_basics"},
                                                    {GameType::DailyChallenge, "gamemode_challenges"},
                                                    {GameType::Zeri, "gamemode_copa"},
                                                    {GameType::VuD, "gamemode_vud"}};
  for (auto [type, key] : table) {
    SCOPED_TRACE(key);
    sep->SetText(static_cast<int>(type));
    EXPECT_EQ(sep->text->text(), Vud::Get(key));
    // Both sides above go through Vud::Get, so a key with no translation would match itself. This
    // check catches that case.
    EXPECT_NE(sep->text->text(), Vud::NotTranslated);
  }
  // The label kept here is the one from the last table entry, so reordering the table changes what
  // this expects.
  sep->SetText(static_cast<int>(GameType::QuickMatch));  // no name: the label stays
  EXPECT_EQ(sep->text->text(), Vud::Get("gamemode_vud"));
  sep->SetText(static_cast<int>(GameType::Season));
  Vud::ChangeLanguage(SystemLanguage::German, false);
  EXPECT_EQ(sep->text->text(), "Saison");
  sep->gameObject()->SetActive(false);
  Vud::ChangeLanguage(SystemLanguage::English, false);
  EXPECT_EQ(sep->text->text(), "Saison");  // not listening while hidden
  // Showing the separator again must refresh its text by itself, because the language changed
  // while it was hidden and no further change follows.
  sep->gameObject()->SetActive(true);
  EXPECT_EQ(sep->text->text(), "Season");
}

}  // namespace

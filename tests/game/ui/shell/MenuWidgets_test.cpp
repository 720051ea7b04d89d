// The small menu widgets: edge gradients, the name rule, the tap catcher, the two-label toggle
// and the home buttons' idle animation.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/shell/InputBlocker.h"
#include "game/ui/shell/InputFieldCustom.h"
#include "game/ui/shell/MainMenuButtonsAnimation.h"
#include "game/ui/shell/ScrollWithGradients.h"
#include "game/ui/shell/TwoValueTextToggle.h"
#include "support/TestEngine.h"

namespace {

// Both images hang below the list with different base alphas, so a mix-up of top and bottom would
// show. The scroll value is 1 at the top and 0 at the bottom. At 0.95 the top image is due half
// its base, 0.4 of 0.8, and at 0.05 the bottom one is due 0.3 of 0.6. The row at -1 covers
// overscroll and expects the same as 0.
TEST(ScrollWithGradients, EdgesFadeNearTheEndsOfTheList) {
  pwtest::TestEngine te;
  auto* go = pw::GameObject::Create("List");
  auto* top = pw::GameObject::Create("Top", &go->transform())->AddComponent<pw::ui::Image>();
  auto* bottom = pw::GameObject::Create("Bottom", &go->transform())->AddComponent<pw::ui::Image>();
  top->SetColor(pw::Color(1, 1, 1, 0.8f));
  bottom->SetColor(pw::Color(1, 1, 1, 0.6f));
  // The list stays inactive until both images are assigned, because activation reads their alphas
  // as the full values the fade scales from.
  go->SetActive(false);
  auto* s = go->AddComponent<ScrollWithGradients>();
  s->hornyGradient = pw::Ref<pw::ui::Image>(top);
  s->dolnyGradient = pw::Ref<pw::ui::Image>(bottom);
  go->SetActive(true);  // takes the base alphas
  struct Case {
    float y, topAlpha, bottomAlpha;
  };
  for (Case c : {Case{1.0f, 0.0f, 0.6f}, Case{0.95f, 0.4f, 0.6f}, Case{0.5f, 0.8f, 0.6f}, Case{0.05f, 0.8f, 0.3f},
                 Case{0.0f, 0.8f, 0.0f}, Case{-1.0f, 0.8f, 0.0f}}) {
    SCOPED_TRACE(c.y);
    s->OnScrolled({0, c.y});
    EXPECT_NEAR(top->color().a, c.topAlpha, 1e-4f);
    EXPECT_NEAR(bottom->color().a, c.bottomAlpha, 1e-4f);
  }
}

TEST(InputFieldCustom, PlayerNamesTakeOneSeparatorOfEachKindBetweenLetters) {
  // The standard answer refuses every separator here, as a letters-only content type would.
  struct Case {
    const char* text;
    // The position at which the character would be inserted, so in "Jean" 4 is the end, and in
    // "Jean Paul" 4 is just before the space.
    int index;
    char32_t c;
    bool accepted;
  };
  const Case cases[] = {
      {"Jean", 4, U'-', true},       // a double first name
      {"Jean-Paul", 9, U'-', false}, // a second hyphen
      {"", 0, U'-', false},          // first character
      {"Jean Paul", 4, U'-', false}, // just before an existing space
      {"Jean-", 5, U'\'', false},    // right after a separator
      {"O", 1, U'\'', true},
      {"O'Neil", 6, U'\'', false},   // one apostrophe only
      {"Van", 3, U' ', true},
      {"Van Dijk", 0, U' ', false},  // a second space at the front
      {"Van Dijk", 8, U' ', false},  // a second space keeps the standard answer: refused
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.index));
    // Widens byte by byte, which is right only while the case texts stay plain ASCII.
    std::u32string text(c.text, c.text + std::strlen(c.text));
    // The last argument is the standard answer and 0 means refused, so a non-zero result in this
    // loop comes from the name rule itself.
    EXPECT_EQ(InputFieldCustom::NameRule(text, c.index, c.c, 0) != 0, c.accepted);
  }
  // A hyphen the standard rule accepts stays accepted.
  EXPECT_EQ(InputFieldCustom::NameRule(U"A-B", 3, U'-', U'-'), U'-');
  // An ordinary letter that the standard answer accepts must come back unchanged.
  EXPECT_EQ(InputFieldCustom::NameRule(U"Ab", 2, U'x', U'x'), U'x');
}

// The window is never opened explicitly; the first tap relies on a new one counting as open. No
// frames run in this test, so a closing that was started is still under way when it is checked.
TEST(InputBlocker, ATapClosesItsOpenWindowOnly) {
  pwtest::TestEngine te;
  auto* w = pw::GameObject::Create("W")->AddComponent<MenuWindow>();
  auto* blocker = pw::GameObject::Create("B")->AddComponent<InputBlocker>();
  blocker->relatedWindow = pw::Ref<MenuWindow>(w);
  pw::ui::PointerEventData e;
  blocker->OnPointerClick(e);
  EXPECT_TRUE(w->IsAnimating());  // closing
  // Ends the closing by hand in place of running frames, so the second tap meets a window that is
  // already closed.
  w->AnimationFinished(MenuWindowAnimationType::Close);
  blocker->OnPointerClick(e);
  EXPECT_FALSE(w->IsAnimating());  // already closed
}

TEST(TwoValueTextToggle, ShowsOneLabelAndCallsBack) {
  pwtest::TestEngine te;
  auto* go = pw::GameObject::Create("T");
  auto* t = go->AddComponent<TwoValueTextToggle>();
  auto* a = pw::GameObject::Create("A")->AddComponent<pw::ui::Text>();
  auto* b = pw::GameObject::Create("B")->AddComponent<pw::ui::Text>();
  t->value0 = pw::Ref<pw::ui::Text>(a);
  t->value1 = pw::Ref<pw::ui::Text>(b);
  int calls = 0;
  t->SetToggleCallback([&] { ++calls; });
  // The value starts as false, so this click makes it true and swaps the visible label from value0
  // to value1.
  t->ToggleClicked();
  EXPECT_TRUE(t->Value());
  EXPECT_FALSE(a->enabled());
  EXPECT_TRUE(b->enabled());
  // Takes the value from true back to false although true is passed: the argument is not the new
  // value. The callback fires here too, which makes the second of the two calls.
  t->SetToggle(true);
  EXPECT_FALSE(t->Value());
  EXPECT_TRUE(a->enabled());
  EXPECT_EQ(calls, 2);
}

TEST(MainMenuButtonsAnimation, NeverTheSameTriggerTwiceAndFiveOnlyOnceUnlocked) {
  for (int unlock : {0, 2}) {
    SCOPED_TRACE(unlock);
    pwtest::TestEngine te;
    // Set before the component exists, so the value is in place whenever the component reads it.
    pw::Prefs::Current().SetInt("modesButtonUnlock", unlock);
    auto* anim = pw::GameObject::Create("Buttons")->AddComponent<MainMenuButtonsAnimation>();
    bool sawFive = false;
    // 0 lies outside the valid triggers, so the first draw cannot clash with it.
    int last = 0;
    for (int i = 0; i < 200; ++i) {
      // Stops the routines running on the component, so each number checked comes from the direct
      // call that follows.
      anim->StopAllRoutines();
      anim->RandomAnim();
      EXPECT_NE(anim->num, last);
      EXPECT_GE(anim->num, 1);
      EXPECT_LE(anim->num, unlock == 2 ? 5 : 4);
      sawFive |= anim->num == 5;
      last = anim->num;
    }
    // Trigger five has to turn up at least once in 200 draws. If the other four were equally
    // likely after each one, the chance of missing it would be about 0.75 to the power of 200, so
    // the random draw does not make this check flaky.
    EXPECT_EQ(sawFive, unlock == 2);
  }
}

}  // namespace

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/shell/GradientButtonEffect.h"

namespace {

TEST(GradientButtonEffect, StreaksSweepToTheirMirrorAndBackFadingAtTheEnds) {
  pwtest::TestEngine te;
  auto* button = pw::ui::CreateUiObject("Button", pw::ui::CreateCanvas("C")->gameObject());
  // Each streak has a base alpha of 0.5, so full strength in the checks below means 0.5 and not 1.
  auto streak = [&](const char* name, float x) {
    auto* i = pw::ui::CreateImage(name, button->gameObject(), pw::ui::Sprites::White(), pw::Color(1, 1, 1, 0.5f), {20, 40});
    i->rectTransform()->SetAnchoredPosition({x, 0});
    return i;
  };
  auto* left = streak("Left", -100);
  auto* right = streak("Right", 80);
  auto* fx = button->gameObject()->AddComponent<GradientButtonEffect>();
  fx->leftEffect = pw::Ref<pw::ui::Image>(left);
  fx->rightEffect = pw::Ref<pw::ui::Image>(right);
  te.Frames(1);  // starts: takes the alphas and start positions
  te.Frames(119);  // 2 s of the 4 s sweep: half way, full alpha
  // TimeDelta is the share of the sweep covered, here 2 s of 4 s. The tolerances leave room for a
  // few frames of drift.
  EXPECT_NEAR(fx->TimeDelta(), 0.5f, 0.02f);
  EXPECT_NEAR(left->rectTransform()->anchoredPosition().x, 0.0f, 4.0f);
  EXPECT_NEAR(left->color().a, 0.5f, 0.03f);
  // 241 frames in all, one more than the 240 of a full sweep, so the direction has already turned
  // while the streaks are still close to their mirrored places.
  te.Frames(121);  // the far end: mirrored, faded out, turning back
  EXPECT_TRUE(fx->IsReverse());
  EXPECT_NEAR(left->rectTransform()->anchoredPosition().x, 100.0f, 4.0f);
  EXPECT_NEAR(right->rectTransform()->anchoredPosition().x, -80.0f, 4.0f);
  EXPECT_LT(left->color().a, 0.03f);
  // Switched off, the streaks hide and stay where they are.
  fx->SetIsActive(false);
  const float t = fx->TimeDelta();
  // Half a second would move a running sweep on by 0.125, so the exact comparison below shows that
  // it stands still.
  te.Frames(30);
  EXPECT_FALSE(left->enabled());
  EXPECT_EQ(fx->TimeDelta(), t);
}

}  // namespace

namespace {

// The background image sits on the same object as the field. A press tints it only while the
// pointer is over the field; a click starts editing, which keeps the tint until SetState(false).
TEST(InputFieldCustom, TintedWhilePressedAndWhileEditingUntilTheRowEndsIt) {
  pwtest::TestEngine te;
  auto* go = pw::GameObject::Create("Field");
  auto* bg = go->AddComponent<pw::ui::Image>();
  auto* field = go->AddComponent<InputFieldCustom>();
  // Lets the component start before any pointer event reaches it.
  te.Frames(1);
  int refreshed = 0;
  field->onClicked = [&] { ++refreshed; };
  pw::ui::PointerEventData e;
  EXPECT_EQ(bg->color(), field->inactiveColor);
  field->OnPointerDown(e);
  EXPECT_EQ(bg->color(), field->activeColor);
  field->OnPointerExit(e);  // left before a click
  EXPECT_EQ(bg->color(), field->inactiveColor);
  field->OnPointerEnter(e);  // back while still held
  EXPECT_EQ(bg->color(), field->activeColor);
  field->OnPointerClick(e);
  // Releasing the pointer after the click must not end the editing.
  field->OnPointerUp(e);
  field->OnPointerExit(e);  // editing: stays tinted
  EXPECT_EQ(bg->color(), field->activeColor);
  EXPECT_TRUE(field->IsClicked());
  // The whole press, with its leaving and coming back, counts as one click.
  EXPECT_EQ(refreshed, 1);
  field->SetState(false);
  EXPECT_FALSE(field->IsClicked());
  EXPECT_EQ(bg->color(), field->inactiveColor);
}

}  // namespace

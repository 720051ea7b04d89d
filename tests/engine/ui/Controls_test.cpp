/*
 * Drives the controls with simulated taps, drags and keys, then checks their values and the events
 * they send. A common fixture supplies the canvas, and the scroll and input field fixtures add
 * their own control on top of it. Pointer positions are in screen pixels, with {640, 360} at the
 * centre of the canvas, and layout runs in a frame before the first touch.
 */
#include "UiTestUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace pw;
using namespace pw::ui;

namespace {

// Base for the fixtures below; one that overrides SetUp must call this one first, as it creates
// the canvas they build on.
class ControlsTest : public uitest::UiTest {
 protected:
  void SetUp() override { canvas = CreateCanvas("C"); }
  Canvas* canvas = nullptr;
};

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<int> changes(3, 0);
  std::vector<Subscription> subs;
  for (int i = 0; i < 3; ++i) {
    Image* img = AddImage("T" + std::to_string(i), canvas->gameObject(), {-200.0f + i * 200, 0}, {100, 100});
    Toggle* t = img->gameObject()->AddComponent<Toggle>();
    t->SetGroup(group);
    subs.push_back(t->onValueChanged.Subscribe([&changes, i](bool) { ++changes[size_t(i)]; }));
    toggles.push_back(t);
  }
  toggles[0]->SetIsOn(true);
  te.Frames(1);
  Tap({640, 360});  // the middle one
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  // Toggle 0 changed twice, on from code and off when the group gave way to toggle 1, which
  // changed once. Toggle 2 was off throughout, so it must hear nothing.
  EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));
  Tap({640, 360});  // the only one on cannot be switched off
  EXPECT_TRUE(toggles[1]->isOn());
  group->allowSwitchOff = true;
  Tap({640, 360});
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, SliderFollowsPressAndDrag) {
  RectTransform* root = Place(CreateUiObject("Slider", canvas->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40});
  root->gameObject()->AddComponent<Image>();
  RectTransform* fillArea = CreateUiObject("FillArea", root->gameObject());
  fillArea->Stretch();
  RectTransform* fill = CreateUiObject("Fill", fillArea->gameObject());
  // With no size of its own the fill takes its extent from its anchors, which the slider moves. At
  // the full value it spans the whole 400 of the area, as checked at the end.
  fill->SetSizeDelta({0, 0});
  auto* slider = root->gameObject()->AddComponent<Slider>();
  slider->fillRect = fill;
  slider->SetRange(0, 10);
  slider->wholeNumbers = true;
  float last = -1;
  auto sub = slider->onValueChanged.Subscribe([&](float v) { last = v; });
  te.Frames(1);
  Down(0, {640 - 200 + 100, 360});  // a quarter along
  EXPECT_EQ(slider->value(), 3.0f);  // 2.5 rounds to a whole number
  // The bar runs from x = 440 to 840. 790 gives 0.875 of the range, or 8.75, and 800 gives exactly
  // 9, so both moves end on 9.
  MoveTo(0, {640 + 150, 360});
  MoveTo(0, {640 + 160, 360});
  EXPECT_EQ(slider->value(), 9.0f);
  MoveTo(0, {640 + 400, 360});  // past the end clamps
  Up(0, {640 + 400, 360});
  EXPECT_EQ(slider->value(), 10.0f);
  EXPECT_EQ(last, 10.0f);
  te.Frames(1);
  EXPECT_NEAR(fill->rect().width, 400, 1e-3f);
}

// Adds a list taller than its view. The content can travel 1500 - 300 = 1200 units: anchored y is
// 0 at the top, where the normalized position is 1, and 1200 at the bottom, where it is 0.
class ScrollTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // A 300x300 view over a 300x1500 column anchored at its top.
    view = Place(CreateUiObject("View", canvas->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask>();
    content = CreateUiObject("Content", view->gameObject());
    // Anchored to both top corners, with the pivot on the top edge: the width follows the view,
    // and y measures how far the list has been scrolled.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1500});
    content->SetAnchoredPosition({0, 0});
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    te.Frames(1);
  }
  // Moves in five equal steps without a frame between them, so the position read after a drag is
  // the one at release. Positive dy is upwards.
  void Drag(float dy) {
    Down(0, {640, 360});
    for (int i = 1; i <= 5; ++i) MoveTo(0, {640, 360 + dy * i / 5});
    Up(0, {640, 360 + dy});
  }
  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, DragScrollsAndInertiaCarriesOn) {
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
  Drag(200);  // finger up: content moves up, showing what is below
  // A 200 drag has steps of 40. The first only starts the drag, so about 160 reaches the content,
  // which is why the bounds are 150 and 200.
  float atRelease = content->anchoredPosition().y;
  // The content follows from where the drag began (one step past the press).
  EXPECT_GT(atRelease, 150);
  EXPECT_LE(atRelease, 200);
  EXPECT_GT(scroll->velocity().y, 0);
  te.Frames(30);
  EXPECT_GT(content->anchoredPosition().y, atRelease + 20);
  te.Frames(600);
  // An exact zero: the slide has to come to a full stop, not just fade to ever smaller speeds.
  EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
  EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollTest, ElasticPullReturnsAndClampedStops) {
  std::vector<Vector2> values;
  auto sub = scroll->onValueChanged.Subscribe([&](Vector2 v) { values.push_back(v); });
  // With inertia off, movement after release can come only from the elastic return.
  scroll->inertia = false;
  Drag(-200);  // pull down past the top
  float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -200);  // rubber band gives less than the finger moved
  te.Frames(60);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
  EXPECT_FALSE(values.empty());
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Drag(-200);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
  Drag(2000);  // past the bottom: stops with the content's end at the view's
  // 1200 is the full travel, so the 2000 drag is cut off there.
  EXPECT_NEAR(content->anchoredPosition().y, 1200, 1e-2f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollTest, NormalizedPositionRoundTripsAndDragSwallowsClick) {
  scroll->SetVerticalNormalizedPosition(0.25f);
  // The normalized value counts from the bottom, so 0.25 means three quarters of the travel is
  // scrolled: 900.
  EXPECT_NEAR(content->anchoredPosition().y, 1200 * 0.75f, 1e-2f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
  // Back to the top, so that the row added next lies under the tap point.
  scroll->SetVerticalNormalizedPosition(1.0f);
  // A button in the list: a tap clicks it, a drag that starts on it does not.
  int clicks = 0;
  Image* row = AddImage("Row", content->gameObject(), {0, 0}, {300, 100});
  row->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
  // The row's centre is 150 below the top of the content, which is the middle of the 300 tall view
  // and so the screen centre; the row reaches 50 to either side.
  row->rectTransform()->SetAnchoredPosition({0, -150});
  auto* b = row->gameObject()->AddComponent<Button>();
  auto sub = b->onClick.Subscribe([&] { ++clicks; });
  te.Frames(1);
  Tap({640, 360});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(scroll->dragHappened());
  // The finger moves 40 and the row moves along with it, so the release is still over the button.
  // Only the scroll view claiming the drag stops the click.
  Drag(40);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(scroll->dragHappened());
}

// Adds one field at the centre of the canvas, with a child Text that becomes its textComponent.
class InputFieldTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Image* bg = AddImage("Field", canvas->gameObject(), {0, 0}, {300, 50});
    RectTransform* label = CreateUiObject("Text", bg->gameObject());
    label->Stretch();
    label->gameObject()->AddComponent<Text>();
    field = bg->gameObject()->AddComponent<InputField>();
    te.Frames(1);
  }
  // Text goes through the engine's input and needs a frame to reach the field, so it arrives only
  // if the field has focus. Type, used further down, skips this path.
  void TypeKeys(const std::string& s) {
    input().FeedText(s);
    te.Frames(1);
  }
  // Press and release go in separate frames, so the field sees one press and the key is up again
  // before the next call.
  void Key(const std::string& k) {
    input().FeedKeyDown(k);
    te.Frames(1);
    input().FeedKeyUp(k);
    te.Frames(1);
  }
  InputField* field = nullptr;
};

TEST_F(InputFieldTest, TapFocusesTypingEditsAndReturnEnds) {
  std::vector<std::string> changes, ends;
  auto s1 = field->onValueChanged.Subscribe([&](const std::string& t) { changes.push_back(t); });
  auto s2 = field->onEndEdit.Subscribe([&](const std::string& t) { ends.push_back(t); });
  TypeKeys("ignored");
  EXPECT_EQ(field->text(), "");
  Tap({640, 360});
  ASSERT_TRUE(field->isFocused());
  TypeKeys("<b>Ив");
  // Backspace removes a whole character: the last letter is two bytes in UTF-8, and removing one
  // byte would leave broken text.
  Key("Backspace");
  EXPECT_EQ(field->text(), "<b>И");
  EXPECT_EQ(field->textComponent->text(), "<b>И");
  EXPECT_FALSE(field->textComponent->supportRichText());  // markup typed by players shows as typed
  Key("Return");
  EXPECT_FALSE(field->isFocused());
  // Return ends the edit once and reports the final text; the text typed before the tap never got
  // in.
  EXPECT_EQ(ends, (std::vector<std::string>{"<b>И"}));
  EXPECT_EQ(changes.back(), "<b>И");
  // Escape restores the text from before the edit.
  Tap({640, 360});
  TypeKeys("xyz");
  Key("Escape");
  EXPECT_EQ(field->text(), "<b>И");
  // Tapping elsewhere ends the edit too.
  Tap({640, 360});
  Tap({100, 100});
  EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, ContentTypesLimitAndValidationHook) {
  struct Case {
    InputField::ContentType type;
    int limit;
    const char* typed;
    const char* expect;
  };
  using CT = InputField::ContentType;
  // A limit of 0 means none, and limits count characters, not bytes: four two-byte letters at
  // limit 3 leave three. Integers keep a minus only at the start, and decimals keep the first
  // point. Names drop a leading or doubled space, a second apostrophe and the hyphen, capitalise
  // the start of a word and lower the rest.
  for (const Case& c : {Case{CT::Standard, 5, "abcdefgh", "abcde"}, Case{CT::IntegerNumber, 0, "-12-3a4", "-1234"},
                        Case{CT::DecimalNumber, 0, "3.1.4,5", "3.145"}, Case{CT::Alphanumeric, 0, "a-b_c 1é", "abc1"},
                        Case{CT::Name, 0, " jOHN  o''neil-x", "John O'neilx"}, Case{CT::Name, 0, "пётр ив", "Пётр Ив"},
                        Case{CT::Standard, 3, "жжжж", "жжж"}}) {
    field->contentType = c.type;
    field->characterLimit = c.limit;
    // Clears the last case's text first, so that neither it nor the limit affects what is typed
    // next.
    field->SetTextWithoutNotify("");
    field->ActivateInputField();
    field->Type(c.typed);
    EXPECT_EQ(field->text(), c.expect) << c.typed;
    field->DeactivateInputField();
  }
  // The hook replaces the content rules and may call them itself: here it lets a hyphen in.
  field->contentType = CT::Name;
  field->characterLimit = 0;
  // The hook gets the text so far, the insert position and the new character, and returns the
  // character to insert or 0 to drop it.
  field->onValidateInput = [this](const std::u32string& t, int pos, char32_t ch) -> char32_t {
    if (ch == U'-') return pos > 0 && t.find(U'-') == std::u32string::npos ? ch : 0;
    return field->ValidateByContentType(t, pos, ch);
  };
  field->SetTextWithoutNotify("");
  field->ActivateInputField();
  field->Type("-anna-maria-x");
  // The hyphen at position 0 is refused, the next is accepted, and the last is refused because the
  // text already has one. The m stays small, as a hyphen does not start a new word under the name
  // rules.
  EXPECT_EQ(field->text(), "Anna-mariax");
  // Program-set text is cut to the limit.
  field->characterLimit = 4;
  field->SetText("Bartholomew");
  EXPECT_EQ(field->text(), "Bart");
}

}  // namespace

/*
 * Checks markup parsing, UTF-8 handling and the layout of the Text component. The first tests feed
 * strings straight to ParseRichText and Utf8; the others run on the headless engine and get a Text
 * in a box of known size from MakeText. They then read layout(), carets or preferred sizes, often
 * again after changing a setting. Positions are measured from the centre of the box, so a box 120
 * wide has its edges at -60 and 60.
 */
#include "engine/ui/Text.h"

#include "UiTestUtil.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

using namespace pw;
using namespace pw::ui;

namespace {

RichSpan Span(std::string t, bool b = false, bool i = false, int size = 0) {
  RichSpan s;
  s.text = std::move(t);
  s.bold = b;
  s.italic = i;
  s.size = size;
  return s;
}
RichSpan Coloured(std::string t, Color c, bool b = false) {
  RichSpan s = Span(std::move(t), b);
  s.hasColor = true;
  s.color = c;
  return s;
}

TEST(RichText, ParsesNestedTagsAndKeepsUnknownOnesLiteral) {
  struct Case {
    const char* in;
    std::vector<RichSpan> out;
  };
  const Color red = Color::FromBytes(255, 0, 0), half = Color::FromBytes(0x12, 0x34, 0x56, 0x80);
  // A tag counts only if it is known, its value parses and its closing tag follows; otherwise its
  // characters stay in the text. Hex colours take six or eight digits, so five leave the tag
  // literal. Nested text inherits the outer style, and a stray closing tag inside a bold pair
  // stays as bold text.
  std::vector<Case> cases = {
      {"plain", {Span("plain")}},
      {"a <b>bold <i>both</i></b> c", {Span("a "), Span("bold ", true), Span("both", true, true), Span(" c")}},
      {"<size=30>big</size>", {Span("big", false, false, 30)}},
      {"<color=red>r</color>", {Coloured("r", red)}},
      {"<color=#12345680>x</color>", {Coloured("x", half)}},
      {"<color=#123456>x</color>", {Coloured("x", Color::FromBytes(0x12, 0x34, 0x56))}},
      {"<b><color=red>x</color></b>", {Coloured("x", red, true)}},
      {"<u>under</u>", {Span("<u>under</u>")}},
      {"<color=#12345>x</color>", {Span("<color=#12345>x</color>")}},
      {"<size=abc>x</size>", {Span("<size=abc>x</size>")}},
      {"<b>open", {Span("<b>open")}},
      {"close</b>", {Span("close</b>")}},
      {"<b>x</i></b>", {Span("x</i>", true)}},
      {"3 < 4 > 2", {Span("3 < 4 > 2")}},
      {"a<b", {Span("a<b")}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.in), c.out) << c.in;
}

// One code point maps to one, so ß stays instead of becoming SS. The samples include letters whose
// capital is not 32 below: ÿ (U+00FF) goes to U+0178 and ё (U+0451) to U+0401.
TEST(Utf8, UpperCasesLatinAndCyrillic) {
  EXPECT_EQ(Utf8::ToUpper("straße élan ÿ"), "STRAßE ÉLAN Ÿ");
  EXPECT_EQ(Utf8::ToUpper("čeština łódź"), "ČEŠTINA ŁÓDŹ");
  EXPECT_EQ(Utf8::ToUpper("привет ёж ґ"), "ПРИВЕТ ЁЖ Ґ");
  EXPECT_EQ(Utf8::ToUpper("123 !?"), "123 !?");
  EXPECT_EQ(Utf8::Decode("\xC3\x28").size(), 2u);  // a broken sequence does not swallow the next byte
  // 0xC3 opens a two-byte sequence, but 0x28 is a plain '(' and cannot continue it, so the lead
  // byte alone turns into U+FFFD.
  EXPECT_EQ(Utf8::Decode("\xC3\x28")[0], U'\uFFFD');
}

class TextTest : public uitest::UiTest {
 protected:
  Text* MakeText(const std::string& s, Vector2 size, int fontSize = 20) {
    if (!canvas) canvas = CreateCanvas("C");
    auto* rt = Place(CreateUiObject("T", canvas->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetFontSize(fontSize);
    t->SetText(s);
    return t;
  }
  Canvas* canvas = nullptr;
};

TEST_F(TextTest, FontCoversCyrillicAndBold) {
  ASSERT_TRUE(Font::Default().loaded());
  for (bool bold : {false, true}) {
    FontFace& f = Font::Default().Face(bold);
    for (char32_t c : Utf8::Decode("ЖжЯяЁёÄéŁ")) EXPECT_TRUE(f.HasGlyph(c)) << int(c);
  }
  Text* t = MakeText("Настройки", {400, 60});
  EXPECT_EQ(t->layout().missingGlyphs, 0);
  EXPECT_EQ(t->layout().glyphs.size(), 9u);
}

TEST_F(TextTest, PlainModeShowsMarkupCharacters) {
  Text* rich = MakeText("<b>Al</b>", {400, 60});
  Text* plain = MakeText("<b>Al</b>", {400, 60});
  plain->SetSupportRichText(false);
  EXPECT_EQ(rich->layout().glyphs.size(), 2u);
  // With markup off the tags are glyphs too: 3 for the opening tag, 2 letters and 4 for the
  // closing tag.
  EXPECT_EQ(plain->layout().glyphs.size(), 9u);
  EXPECT_GT(plain->preferredWidth(), rich->preferredWidth() * 2);
}

TEST_F(TextTest, WrapsAtSpacesAndTruncatesWholeLines) {
  Text* t = MakeText("one two three four five six", {120, 1000});
  const auto& l = t->layout();
  EXPECT_GT(l.lineCount, 2);
  EXPECT_LE(l.width, 120.0f + 1e-3f);
  for (const auto& g : l.glyphs) EXPECT_LE(g.corners[2].x, 60.0f + 2.0f);  // inside the right edge
  // The lines share one font size, so the average is the height of each; a box of 2.5 such heights
  // holds two whole lines.
  float lineH = l.height / l.lineCount;
  // Room for two lines: the rest is cut, never half a line.
  t->rectTransform()->SetSizeDelta({120, lineH * 2.5f});
  EXPECT_EQ(t->layout().visibleLines, 2);
  t->SetTruncate(false);
  EXPECT_EQ(t->layout().visibleLines, t->layout().lineCount);
  // No wrapping: one line as wide as its preferred width.
  t->SetWrap(false);
  EXPECT_EQ(t->layout().lineCount, 1);
  EXPECT_NEAR(t->layout().width, t->preferredWidth(), 1e-3f);
  EXPECT_GT(t->preferredWidth(), 120.0f);
}

TEST_F(TextTest, LineSpacingAndPreferredHeight) {
  Text* t = MakeText("a\nb\nc", {200, 200});
  float h1 = t->preferredHeight();
  t->SetLineSpacing(2.0f);
  EXPECT_NEAR(t->preferredHeight(), h1 * 2.0f, 1e-2f);
  // Sizes scale the height too.
  t->SetLineSpacing(1.0f);
  // Spacing is back at 1, so going from size 20 to 40 alone has to double the height; with spacing
  // still at 2 it would be about four times h1.
  t->SetFontSize(40);
  EXPECT_NEAR(t->preferredHeight(), h1 * 2.0f, 1.0f);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  Text* t = MakeText("Champions", {300, 80}, 10);
  t->SetWrap(false);
  t->SetBestFit(true, 10, 200);
  int fitted = t->layout().fontSize;
  // A size strictly between the limits shows that the box decided it, not the bounds of 10 and
  // 200.
  EXPECT_GT(fitted, 10);
  EXPECT_LT(fitted, 200);
  EXPECT_LE(t->layout().width, 300.0f + 1e-3f);
  EXPECT_LE(t->layout().height, 80.0f + 1e-3f);
  // One size up would not fit.
  t->SetBestFit(false, 10, 200);
  t->SetFontSize(fitted + 1);
  const auto& l = t->layout();
  EXPECT_TRUE(l.width > 300.0f || l.height > 80.0f);
}

TEST_F(TextTest, AlignmentPlacesTheLine) {
  Text* t = MakeText("Hi", {400, 100});
  auto leftX = [&] { return t->layout().glyphs.front().corners[0].x; };
  t->SetAlignment(TextAnchor::MiddleLeft);
  EXPECT_NEAR(leftX(), -200, 3.0f);
  t->SetAlignment(TextAnchor::MiddleRight);
  EXPECT_NEAR(t->layout().glyphs.back().corners[2].x, 200, 3.0f);
  t->SetAlignment(TextAnchor::MiddleCenter);
  float w = t->preferredWidth();
  // Carets mark the ends of the line itself and must match closely, while the glyph quads above
  // get a tolerance of 3 because a glyph need not start exactly at the edge.
  EXPECT_NEAR(t->CaretAt(0).x, -w / 2, 1e-3f);
  EXPECT_NEAR(t->CaretAt(2).x, w / 2, 1e-3f);
}

TEST_F(TextTest, ContentSizeFitterTakesThePreferredSize) {
  Text* t = MakeText("Quick match", {10, 10});
  auto* fit = t->gameObject()->AddComponent<ContentSizeFitter>();
  fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  // The fitter needs a layout pass to act, so a frame runs before the rectangle is read. The 10 by
  // 10 start is far too narrow for the text on one line.
  te.Frames(1);
  EXPECT_NEAR(t->rectTransform()->rect().width, t->preferredWidth(), 1e-3f);
  EXPECT_NEAR(t->rectTransform()->rect().height, t->preferredHeight(), 1e-3f);
  EXPECT_EQ(t->layout().lineCount, 1);
}

}  // namespace

#pragma once
// Lays styled runs out in a rectangle: line breaks, wrapping at spaces, alignment, line
// spacing, truncation and best fit. Sizes are in canvas units; glyphs are rasterised at the
// screen's pixel size (units times pixelScale) so text stays sharp under the scaler.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/RichText.h"

namespace pw::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldItalic };

struct TextSettings {
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;      // horizontal overflow Wrap (else Overflow)
  bool truncate = true;  // vertical overflow Truncate (else Overflow)
  bool bestFit = false;
  int minSize = 10, maxSize = 40;
  bool operator==(const TextSettings&) const = default;
};

struct LaidGlyph {
  Vector2 corners[4];  // bottom-left, top-left, top-right, bottom-right (local units)
  Vector2 uvMin, uvMax;
  std::shared_ptr<Texture2D> texture;
  bool tagged = false;  // coloured by a colour tag (else by the text's colour)
  Color color;          // the tag's colour
};

struct TextLayoutResult {
  std::vector<LaidGlyph> glyphs;
  float width = 0;   // widest line
  float height = 0;  // all lines
  int fontSize = 0;  // the size used (best fit may change it)
  int lineCount = 0;
  int visibleLines = 0;
  int missingGlyphs = 0;
  // Per character index (0..n): x of the caret before it, and its line's baseline and height.
  struct Caret {
    float x = 0, baseline = 0, lineHeight = 0;
  };
  std::vector<Caret> carets;
};

// `rect` is the text's rectangle in local units. With `measureOnly` no glyph quads are made.
TextLayoutResult LayoutText(const std::vector<RichSpan>& spans, const TextSettings& s, const Vector2& rectMin,
                            const Vector2& rectSize, float pixelScale, bool measureOnly = false);

}  // namespace pw::ui

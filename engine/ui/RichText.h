#pragma once
// Markup of UI texts: <b>, <i>, <size=n>, <color=name>, <color=#RRGGBB>, <color=#RRGGBBAA>,
// nested. A tag that is unknown, malformed or not properly closed shows as typed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace pw::ui {

struct RichSpan {
  std::string text;
  bool bold = false;
  bool italic = false;
  int size = 0;  // 0: the text's own size
  bool hasColor = false;
  Color color;
  bool operator==(const RichSpan&) const = default;
};

std::vector<RichSpan> ParseRichText(std::string_view s);
// A plain span holding the whole string (markup shown literally).
std::vector<RichSpan> PlainText(std::string_view s);
// "red", "#RRGGBB" or "#RRGGBBAA".
bool ParseColor(std::string_view value, Color& out);

}  // namespace pw::ui

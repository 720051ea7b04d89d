/*
 * Turns marked-up text into styled spans in three passes. The first cuts the string into text and
 * tag tokens, the second pairs closing tags with opening ones, and the third walks the tokens with
 * a stack of open tags and emits text in the style the stack describes. A tag that fails to parse
 * or to pair keeps its raw characters and comes out as text.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace pw::ui {

namespace {

struct Token {
  enum class Kind { Text, Open, Close } kind = Kind::Text;
  std::string name;  // b, i, size, color
  std::string raw;   // the characters as typed
  int size = 0;
  Color color;
  bool literal = false;
};

// Strips one pair of matching quotes. Mismatched quotes stay in the value, which the size and
// color checks then refuse.
std::string Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return std::string(v);
}

// Takes the characters between '<' and '>' and matches them exactly, so "B" or "b " is no tag. An
// empty result tells the caller to show the characters as typed.
std::optional<Token> ParseTag(std::string_view body) {
  Token t;
  t.raw = "<" + std::string(body) + ">";
  if (body == "b" || body == "i") {
    t.kind = Token::Kind::Open;
    t.name = std::string(body);
    return t;
  }
  if (body == "/b" || body == "/i" || body == "/size" || body == "/color") {
    t.kind = Token::Kind::Close;
    t.name = std::string(body.substr(1));
    return t;
  }
  auto eq = body.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  std::string_view key = body.substr(0, eq);
  std::string value = Unquote(body.substr(eq + 1));
  if (key == "size") {
    int n = 0;
    auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // from_chars stops at the first character it can't use, so p has to reach the end: "12px"
    // yields 12 but is refused. Sizes run from 1 to 1000.
    if (ec != std::errc() || p != value.data() + value.size() || n <= 0 || n > 1000) return std::nullopt;
    t.kind = Token::Kind::Open;
    t.name = "size";
    t.size = n;
    return t;
  }
  if (key == "color") {
    if (!ParseColor(value, t.color)) return std::nullopt;
    t.kind = Token::Kind::Open;
    t.name = "color";
    return t;
  }
  return std::nullopt;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Names match in lower case only, hex digits in either case. On failure `out` keeps its old value.
bool ParseColor(std::string_view v, Color& out) {
  if (!v.empty() && v[0] == '#') {
    if (v.size() != 7 && v.size() != 9) return false;
    int b[4] = {0, 0, 0, 255};
    // Reads two digits per step, just past the '#'. "#FF8000" gives 255, 128, 0 and leaves the
    // preset alpha of 255; nine characters fill the fourth byte too.
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
      int hi = Hex(v[i + 1]), lo = Hex(v[i + 2]);
      if (hi < 0 || lo < 0) return false;
      b[i / 2] = hi * 16 + lo;
    }
    out = Color::FromBytes(b[0], b[1], b[2], b[3]);
    return true;
  }
  static const struct {
    const char* name;
    Color c;
  } kNamed[] = {
      {"black", Color::FromBytes(0, 0, 0)},       {"white", Color::FromBytes(255, 255, 255)},
      {"red", Color::FromBytes(255, 0, 0)},       {"green", Color::FromBytes(0, 128, 0)},
      {"lime", Color::FromBytes(0, 255, 0)},      {"blue", Color::FromBytes(0, 0, 255)},
      {"yellow", Color::FromBytes(255, 255, 0)},  {"cyan", Color::FromBytes(0, 255, 255)},
      {"aqua", Color::FromBytes(0, 255, 255)},    {"magenta", Color::FromBytes(255, 0, 255)},
      {"fuchsia", Color::FromBytes(255, 0, 255)}, {"grey", Color::FromBytes(128, 128, 128)},
      {"gray", Color::FromBytes(128, 128, 128)},  {"orange", Color::FromBytes(255, 165, 0)},
      {"purple", Color::FromBytes(128, 0, 128)},  {"brown", Color::FromBytes(165, 42, 42)},
      {"navy", Color::FromBytes(0, 0, 128)},      {"teal", Color::FromBytes(0, 128, 128)},
      {"olive", Color::FromBytes(128, 128, 0)},   {"maroon", Color::FromBytes(128, 0, 0)},
      {"silver", Color::FromBytes(192, 192, 192)}, {"darkblue", Color::FromBytes(0, 0, 160)},
      {"lightblue", Color::FromBytes(173, 216, 230)},
  };
  for (const auto& n : kNamed)
    if (v == n.name) {
      out = n.c;
      return true;
    }
  return false;
}

std::vector<RichSpan> PlainText(std::string_view s) {
  std::vector<RichSpan> out;
  // An empty string gives no spans, not one empty span.
  if (!s.empty()) out.push_back({std::string(s)});
  return out;
}

std::vector<RichSpan> ParseRichText(std::string_view s) {
  std::vector<Token> tokens;
  auto addText = [&](std::string_view t) {
    if (t.empty()) return;
    // Joins neighbouring text, so a refused tag and the words before it form one token.
    if (!tokens.empty() && tokens.back().kind == Token::Kind::Text) tokens.back().raw += t;
    else tokens.push_back({Token::Kind::Text, "", std::string(t)});
  };
  size_t i = 0;
  while (i < s.size()) {
    size_t lt = s.find('<', i);
    if (lt == std::string_view::npos) {
      addText(s.substr(i));
      break;
    }
    addText(s.substr(i, lt - i));
    size_t gt = s.find('>', lt + 1);
    size_t nextLt = s.find('<', lt + 1);
    // Without a '>' ahead of the next '<', only this one character becomes text and the scan
    // resumes right after it. In "a < <b>x</b>" the second '<' therefore still opens a tag.
    if (gt == std::string_view::npos || (nextLt != std::string_view::npos && nextLt < gt)) {
      addText("<");
      i = lt + 1;
      continue;
    }
    if (auto tag = ParseTag(s.substr(lt + 1, gt - lt - 1))) {
      tokens.push_back(std::move(*tag));
    } else {
      addText(s.substr(lt, gt - lt + 1));
    }
    i = gt + 1;
  }
  // Pair tags: a closing tag must close the innermost open one; the rest show literally.
  std::vector<size_t> open;
  for (size_t k = 0; k < tokens.size(); ++k) {
    Token& t = tokens[k];
    if (t.kind == Token::Kind::Open) {
      open.push_back(k);
    } else if (t.kind == Token::Kind::Close) {
      // In "<b><i>x</b>" the closer meets i as the innermost open tag and turns literal; b and i
      // are then left open and turn literal below, so the whole string shows as typed.
      if (!open.empty() && tokens[open.back()].name == t.name) open.pop_back();
      else t.literal = true;
    }
  }
  for (size_t k : open) tokens[k].literal = true;

  std::vector<RichSpan> out;
  // Points into `tokens`, which must not grow from here on.
  std::vector<const Token*> stack;
  auto style = [&] {
    RichSpan sp;
    // Goes from the outermost tag to the innermost, so an inner size or color replaces the outer
    // one while bold and italic add up.
    for (const Token* t : stack) {
      if (t->name == "b") sp.bold = true;
      else if (t->name == "i") sp.italic = true;
      else if (t->name == "size") sp.size = t->size;
      else if (t->name == "color") {
        sp.hasColor = true;
        sp.color = t->color;
      }
    }
    return sp;
  };
  auto emit = [&](const std::string& text) {
    RichSpan sp = style();
    if (!out.empty()) {
      RichSpan& last = out.back();
      RichSpan probe = last;
      // Blanks the text so that the comparison covers style alone. Equal neighbours merge:
      // "a<b></b>c" becomes the single span "ac".
      probe.text = sp.text;
      if (probe == sp) {
        last.text += text;
        return;
      }
    }
    sp.text = text;
    out.push_back(std::move(sp));
  };
  for (const Token& t : tokens) {
    if (t.kind == Token::Kind::Text || t.literal) emit(t.raw);
    else if (t.kind == Token::Kind::Open) stack.push_back(&t);
    else stack.pop_back();
  }
  return out;
}

}  // namespace pw::ui

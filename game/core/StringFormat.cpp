/*
 * Expands composite format strings into finished text. StringFormatArgs scans the format once from
 * left to right, copies literals, and at each '{' tries a plural item before an ordinary one.
 * Ordinary items go to FormatArg::Render for their number format and are then padded; a plural
 * item picks a form by exact number or ICU category and runs that form through StringFormatArgs
 * again. The text language and the compiled plural rules live in the current engine's state, with
 * English and uncached rules when there is no engine.
 */
#include "game/core/StringFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include "engine/core/Engine.h"

namespace {

// Reads u when isUnsigned is set and v otherwise. The minimum width counts digits without the
// sign, so -5 at three digits becomes "-005".
std::string IntText(int64_t v, uint64_t u, bool isUnsigned, int minDigits) {
  bool negative = !isUnsigned && v < 0;
  // Negating in unsigned arithmetic also covers the smallest int64_t, whose magnitude does not fit
  // a signed one.
  uint64_t mag = isUnsigned ? u : (negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
  std::string digits = std::to_string(mag);
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

// Grouped and the zero padding in Render search the result for '.', so the C numeric locale must
// keep that as its decimal point. A value that rounds to zero loses its sign: -0.04 at one decimal
// gives "0.0".
std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s = buf;
  // -0.0 prints without its sign, as the game's texts expect.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

// Takes text from Fixed and puts a comma wherever a non-zero multiple of three whole digits is
// still to come: "-1234567.50" becomes "-1,234,567.50". Sign and decimals pass through untouched.
std::string Grouped(const std::string& fixed) {
  size_t start = fixed[0] == '-' ? 1 : 0;
  size_t dot = fixed.find('.');
  size_t end = dot == std::string::npos ? fixed.size() : dot;
  std::string out = fixed.substr(0, start);
  for (size_t i = start; i < end; ++i) {
    out += fixed[i];
    size_t left = end - i - 1;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out + fixed.substr(end);
}

// Reads the number after the format letter: "D2" gives 2, a bare "D" the fallback. Anything that
// is not a digit, or a number above 99, gives -1, which Render treats as an unknown format.
int Precision(std::string_view f, int fallback) {
  if (f.size() <= 1) return fallback;
  int n = 0;
  for (char c : f.substr(1)) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
    if (n > 99) return -1;
  }
  return n;
}

// Compiled rules by language, per run (building them reads ICU's data each time).
struct PluralRulesCache {
  // std::less<> lets Rules look up a string_view without building a string first.
  std::map<std::string, std::shared_ptr<icu::PluralRules>, std::less<>> byLabel;
};

// Returns null when ICU reports an error; the pointer owns whatever ICU returned in either case.
std::shared_ptr<icu::PluralRules> MakeRules(std::string_view label) {
  UErrorCode status = U_ZERO_ERROR;
  std::shared_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(icu::Locale(std::string(label).c_str()), status));
  return U_SUCCESS(status) ? rules : nullptr;
}

// A null result is cached too, so a label that failed once is not tried again in that run. Without
// an engine the rules are built on each call.
std::shared_ptr<icu::PluralRules> Rules(std::string_view label) {
  if (!pw::Engine::HasCurrent()) return MakeRules(label);
  auto& cache = pw::Engine::Current().State<PluralRulesCache>().byLabel;
  auto it = cache.find(label);
  if (it == cache.end()) it = cache.emplace(std::string(label), MakeRules(label)).first;
  return it->second;
}

// The view points into the engine's TextLanguage, so it must not be held across SetTextLanguage.
std::string_view CurrentLabel() {
  if (!pw::Engine::HasCurrent()) return "en";
  return pw::Engine::Current().State<TextLanguage>().label;
}

void SkipSpaces(std::string_view s, size_t& i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\t')) ++i;
}

// A plural item starting at the '{' at `open`: "{N, plural, sel {text} ...}". On success `end` is
// the index of its closing brace and `forms` holds the selectors with their texts.
bool ParsePlural(std::string_view f, size_t open, size_t& index, size_t& end,
                 std::vector<std::pair<std::string_view, std::string_view>>& forms) {
  // Failure at any step tells the caller to read the same '{' as an ordinary item. "{0}" fails at
  // the first comma and "{0,5}" at the word "plural".
  size_t i = open + 1;
  SkipSpaces(f, i);
  size_t digits = i;
  index = 0;
  while (i < f.size() && f[i] >= '0' && f[i] <= '9' && i - digits < 3) index = index * 10 + (f[i++] - '0');
  if (i == digits) return false;
  SkipSpaces(f, i);
  if (i >= f.size() || f[i] != ',') return false;
  ++i;
  SkipSpaces(f, i);
  if (f.substr(i, 6) != "plural") return false;
  i += 6;
  SkipSpaces(f, i);
  if (i >= f.size() || f[i] != ',') return false;
  ++i;
  forms.clear();
  for (;;) {
    SkipSpaces(f, i);
    if (i >= f.size()) return false;
    // The item's own closing brace. With no form before it the item is not a plural.
    if (f[i] == '}') {
      end = i;
      return !forms.empty();
    }
    size_t sel = i;
    while (i < f.size() && f[i] != '{' && f[i] != ' ' && f[i] != '}') ++i;
    std::string_view selector = f.substr(sel, i - sel);
    SkipSpaces(f, i);
    if (selector.empty() || i >= f.size() || f[i] != '{') return false;
    // Braces are counted so that a form may hold items of its own, as in "one {{0} match}". The
    // loop stops one past the matching brace, hence the i - 1 when the text is cut out.
    size_t depth = 1, body = ++i;
    while (i < f.size() && depth > 0) {
      if (f[i] == '{') ++depth;
      else if (f[i] == '}') --depth;
      ++i;
    }
    if (depth != 0) return false;
    forms.emplace_back(selector, f.substr(body, i - 1 - body));
  }
}

}  // namespace

void SetTextLanguage(std::string_view label) {
  // An empty label means English. Without a current engine the call has no effect, and
  // CurrentLabel answers "en".
  if (pw::Engine::HasCurrent()) pw::Engine::Current().State<TextLanguage>().label = std::string(label.empty() ? "en" : label);
}

// Falls back to "other" when the language has no usable rules. In Russian, 2 gives "few" and 5
// gives "many".
std::string PluralCategory(std::string_view label, double n) {
  auto rules = Rules(label);
  if (!rules) return "other";
  std::string out;
  rules->select(n).toUTF8String(out);
  return out;
}

// Tries the formats from the plainest on: none, a run of zeros, a fixed pattern, then a letter
// with a precision. Text and booleans ignore the format. Integer formats work on the stored
// integer, while F, N and fixed patterns go through double, so 5 with "F1" gives "5.0".
std::string FormatArg::Render(std::string_view f) const {
  if (kind_ == Kind::Text) return std::string(s_);
  if (kind_ == Kind::Bool) return i_ ? "True" : "False";
  bool integral = kind_ != Kind::Real;
  double real = kind_ == Kind::Real ? d_ : (kind_ == Kind::UInt ? static_cast<double>(u_) : static_cast<double>(i_));
  if (f.empty()) {
    if (integral) return IntText(i_, u_, kind_ == Kind::UInt, 1);
    if (std::isnan(real)) return "NaN";
    if (std::isinf(real)) return real < 0 ? "-Infinity" : "Infinity";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", real);  // shortest form a float round-trips in
    return buf;
  }
  if (f.find_first_not_of('0') == std::string_view::npos) {
    // llround takes halves away from zero, so 2.5 with "0" gives "3", while the pattern "0." below
    // gives "2".
    int64_t v = integral ? i_ : static_cast<int64_t>(std::llround(real));
    return IntText(v, u_, kind_ == Kind::UInt, static_cast<int>(f.size()));
  }
  // Custom fixed patterns: "0.0", "0.", "0.000", "00.00": the whole part zero-padded to the zeros
  // before the point, one decimal per zero after it ("0." has none), halves to even, '.' decimals.
  if (size_t dot = f.find('.'); dot != std::string_view::npos && dot > 0 &&
                                f.find_first_not_of('0') == dot && f.find_first_not_of('0', dot + 1) == std::string_view::npos) {
    std::string text = Fixed(real, static_cast<int>(f.size() - dot - 1));
    size_t start = text[0] == '-' ? 1 : 0;
    size_t whole = text.find('.') == std::string::npos ? text.size() - start : text.find('.') - start;
    // 3.14159 with "00.00" is "3.14" from Fixed; one whole digit against two zeros adds a '0'
    // after any sign, giving "03.14".
    if (whole < dot) text.insert(start, dot - whole, '0');
    return text;
  }
  char c = f[0];
  switch (c) {
    case 'D':
    case 'd': {
      int n = Precision(f, 1);
      // A real number has no D form, so the format text itself is returned; X behaves the same
      // way.
      if (n < 0 || !integral) break;
      return IntText(i_, u_, kind_ == Kind::UInt, n);
    }
    case 'F':
    case 'f': {
      int n = Precision(f, 2);
      if (n < 0) break;
      return Fixed(real, n);
    }
    case 'N':
    case 'n': {
      int n = Precision(f, 2);
      if (n < 0) break;
      return Grouped(Fixed(real, n));
    }
    case 'X':
    case 'x': {
      int n = Precision(f, 1);
      if (n < 0 || !integral) break;
      char buf[32];
      // Negative integers print as 64-bit two's complement: -1 gives sixteen f's even when it came
      // from an int.
      std::snprintf(buf, sizeof buf, c == 'X' ? "%0*llX" : "%0*llx", n,
                    static_cast<unsigned long long>(kind_ == Kind::UInt ? u_ : static_cast<uint64_t>(i_)));
      return buf;
    }
    default:
      break;
  }
  return std::string(f);  // an unknown format shows as written, which makes the slip visible
}

// count leaves out the spare element that StringFormat appends to keep its array from being empty,
// so an index is checked against count before args is read.
std::string StringFormatArgs(std::string_view format, const FormatArg* args, size_t count) {
  std::string out;
  out.reserve(format.size() + 16);
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '}' ) {
      if (i + 1 < format.size() && format[i + 1] == '}') ++i;
      out += '}';
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    // Tested before any item is parsed, so "{{" never starts one.
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    {
      size_t index = 0, end = 0;
      std::vector<std::pair<std::string_view, std::string_view>> forms;
      if (ParsePlural(format, i, index, end, forms)) {
        // Plural forms need a number; otherwise the whole item is copied as written, nested braces
        // included.
        if (index >= count || !args[index].IsNumber()) {
          out.append(format.substr(i, end - i + 1));
          i = end;
          continue;
        }
        const double n = args[index].Number();
        const std::string category = PluralCategory(CurrentLabel(), n);
        std::string_view chosen, other;
        for (auto& [sel, text] : forms) {
          // An exact "=N" form wins over the category, and the first match is kept. The selector
          // is copied because strtod needs a terminated string.
          if (sel.size() > 1 && sel[0] == '=' && std::strtod(std::string(sel.substr(1)).c_str(), nullptr) == n && chosen.empty())
            chosen = text;
          if (sel == "other") other = text;
        }
        if (chosen.empty())
          for (auto& [sel, text] : forms)
            if (sel == category) chosen = text;
        if (chosen.empty()) chosen = other;
        std::string body;
        const std::string number = args[index].Render("");
        // With 3 in English, "{0, plural, one {# match} other {# matches}}" takes the "other"
        // form, and '#' turns it into "3 matches".
        for (char ch : chosen) body += ch == '#' ? number : std::string(1, ch);
        // The second pass fills in items inside the chosen form, using the same arguments.
        out += StringFormatArgs(body, args, count);
        i = end;
        continue;
      }
    }
    size_t close = format.find('}', i);
    // An item that is never closed ends the scan, with the rest copied as it stands.
    if (close == std::string_view::npos) {
      out.append(format.substr(i));
      break;
    }
    std::string_view item = format.substr(i + 1, close - i - 1);
    std::string_view formatText;
    // The format is cut off before the comma is looked for, so "{1,5:D2}" yields format "D2",
    // alignment 5 and index 1.
    if (size_t colon = item.find(':'); colon != std::string_view::npos) {
      formatText = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int align = 0;
    bool alignOk = true;
    if (size_t comma = item.find(','); comma != std::string_view::npos) {
      std::string a(item.substr(comma + 1));
      char* end = nullptr;
      long v = std::strtol(a.c_str(), &end, 10);
      // The text after the comma must be a whole number within 999 either way; anything else makes
      // the item bad.
      alignOk = !a.empty() && *end == '\0' && v > -1000 && v < 1000;
      align = static_cast<int>(v);
      item = item.substr(0, comma);
    }
    size_t index = 0;
    // Limiting the index to three digits also keeps the sum below from mattering when it is too
    // long.
    bool indexOk = !item.empty() && item.size() < 4 && alignOk;
    for (char d : item) {
      if (d < '0' || d > '9') indexOk = false;
      else index = index * 10 + (d - '0');
    }
    if (!indexOk || index >= count) {
      out.append(format.substr(i, close - i + 1));
      i = close;
      continue;
    }
    std::string text = args[index].Render(formatText);
    size_t width = static_cast<size_t>(std::abs(align));
    if (text.size() < width) {
      // A positive alignment pads on the left, a negative one on the right; longer text is never
      // cut.
      if (align > 0) text.insert(0, width - text.size(), ' ');
      else text.append(width - text.size(), ' ');
    }
    out += text;
    i = close;
  }
  return out;
}

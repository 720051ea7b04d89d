#pragma once
// Composite formatting for the game's texts: "{0}", "{0:D2}", "{0:F1}", "{1:000}",
// "{0}-{1}p", "({0} - {1})". Items are {index[,alignment][:format]}; "{{" and "}}" are literal
// braces. Formats: D<n> (integer, at least n digits), F<n> (fixed, n decimals), N<n> (fixed with
// thousands separators), a run of '0' (integer zero-padded to that width), X/x<n> (hex).
// A bad item or an index without an argument is copied through unchanged instead of failing.
// A counted text picks its form by the plural rules of the text language (ICU's):
// "{0, plural, one {# match} few {# матча} other {# matches}}", with "=N" for an exact count;
// '#' stands for the number, and a missing form falls back to "other".
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class FormatArg {
 public:
  enum class Kind { Int, UInt, Real, Text, Bool };
  template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, bool>, int> = 0>
  FormatArg(T v) : kind_(Kind::Int), i_(v) {}
  template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>, int> = 0>
  FormatArg(T v) : kind_(Kind::UInt), u_(v) {}
  template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
  FormatArg(T v) : kind_(Kind::Int), i_(static_cast<int64_t>(v)) {}
  FormatArg(bool v) : kind_(Kind::Bool), i_(v ? 1 : 0) {}
  FormatArg(float v) : kind_(Kind::Real), d_(v) {}
  FormatArg(double v) : kind_(Kind::Real), d_(v) {}
  FormatArg(const char* v) : kind_(Kind::Text), s_(v ? v : "") {}
  FormatArg(std::string_view v) : kind_(Kind::Text), s_(v) {}
  FormatArg(const std::string& v) : kind_(Kind::Text), s_(v) {}

  std::string Render(std::string_view format) const;
  bool IsNumber() const { return kind_ == Kind::Int || kind_ == Kind::UInt || kind_ == Kind::Real; }
  double Number() const { return kind_ == Kind::Real ? d_ : kind_ == Kind::UInt ? static_cast<double>(u_) : static_cast<double>(i_); }

 private:
  Kind kind_;
  int64_t i_ = 0;
  uint64_t u_ = 0;
  double d_ = 0;
  std::string_view s_;
};

// The language whose plural rules counted texts follow (a vocabulary label: "en", "ru", ...),
// per run; the localisation sets it with the current language.
struct TextLanguage {
  std::string label = "en";
};
void SetTextLanguage(std::string_view label);
// The plural category ("one", "few", "many", "other", ...) of `n` in the language `label`.
std::string PluralCategory(std::string_view label, double n);

std::string StringFormatArgs(std::string_view format, const FormatArg* args, size_t count);

template <class... A>
std::string StringFormat(std::string_view format, const A&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
  return StringFormatArgs(format, list, sizeof...(A));
}

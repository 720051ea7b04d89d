#pragma once
// UTF-8 helpers for texts players see and type.
#include <string>
#include <string_view>
#include <vector>

namespace pw::ui::Utf8 {

// Code points of a UTF-8 string; malformed bytes become U+FFFD.
std::u32string Decode(std::string_view s);
std::string Encode(std::u32string_view s);
void Append(std::string& out, char32_t c);
size_t Length(std::string_view s);
// Upper case for Latin (ASCII, Latin-1, Latin Extended-A) and Cyrillic; other letters unchanged.
char32_t ToUpper(char32_t c);
std::string ToUpper(std::string_view s);
char32_t ToLower(char32_t c);
bool IsLetter(char32_t c);
bool IsUpper(char32_t c);
bool IsLower(char32_t c);
bool IsDigit(char32_t c);

}  // namespace pw::ui::Utf8

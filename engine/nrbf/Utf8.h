#pragma once
// Text in save streams and digests is UTF-8; ill-formed input is never passed through as is.
#include <string>
#include <string_view>

namespace pw {

// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view s);
// The text with every ill-formed sequence replaced by U+FFFD, as a UTF-8 decoder would read it.
std::string SanitizeUtf8(std::string_view s);
// At most `maxBytes` bytes of the sanitised text, cut before a whole code point, never inside one.
std::string CutUtf8(std::string_view s, size_t maxBytes);

}  // namespace pw

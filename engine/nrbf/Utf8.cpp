#include "engine/nrbf/Utf8.h"

#include <cstdint>

namespace pw {
namespace {

// Sequence length for a lead byte and the allowed range of its first continuation byte
// (which rules out overlongs, surrogates and values past U+10FFFF); n = 0 for a bad lead.
struct Lead {
  size_t n = 0;
  uint8_t lo = 0x80, hi = 0xBF;
};

Lead LeadOf(uint8_t c) {
  Lead l;
  if (c >= 0xC2 && c <= 0xDF) l.n = 2;
  else if (c >= 0xE0 && c <= 0xEF) {
    l.n = 3;
    if (c == 0xE0) l.lo = 0xA0;
    if (c == 0xED) l.hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    l.n = 4;
    if (c == 0xF0) l.lo = 0x90;
    if (c == 0xF4) l.hi = 0x8F;
  }
  return l;
}

// How many bytes from s[i] on form a valid prefix of the sequence its lead starts (at least 1).
size_t ValidPrefix(std::string_view s, size_t i, const Lead& l) {
  size_t k = 1;
  while (k < l.n && i + k < s.size()) {
    uint8_t x = static_cast<uint8_t>(s[i + k]);
    bool ok = k == 1 ? (x >= l.lo && x <= l.hi) : (x >= 0x80 && x <= 0xBF);
    if (!ok) break;
    ++k;
  }
  return k;
}

// Length of the well-formed sequence at s[i], or 0 when it is ill-formed (maximal-subpart rule:
// the caller replaces one subpart and resynchronises after it).
size_t SequenceLength(std::string_view s, size_t i) {
  uint8_t c = static_cast<uint8_t>(s[i]);
  if (c < 0x80) return 1;
  Lead l = LeadOf(c);
  if (l.n == 0) return 0;
  return ValidPrefix(s, i, l) == l.n ? l.n : 0;
}

// How many bytes after a bad lead still belong to its maximal subpart.
size_t BadSubpart(std::string_view s, size_t i) {
  Lead l = LeadOf(static_cast<uint8_t>(s[i]));
  return l.n == 0 ? 1 : ValidPrefix(s, i, l);
}

}  // namespace

bool IsValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    size_t n = SequenceLength(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string SanitizeUtf8(std::string_view s) {
  if (IsValidUtf8(s)) return std::string(s);
  std::string out;
  out.reserve(s.size() + 8);
  for (size_t i = 0; i < s.size();) {
    size_t n = SequenceLength(s, i);
    if (n) {
      out.append(s.substr(i, n));
      i += n;
    } else {
      out += "\xEF\xBF\xBD";
      i += BadSubpart(s, i);
    }
  }
  return out;
}

std::string CutUtf8(std::string_view s, size_t maxBytes) {
  std::string out = SanitizeUtf8(s);
  if (out.size() <= maxBytes) return out;
  size_t end = maxBytes;
  // Back off continuation bytes to the lead of the code point that does not fit.
  while (end > 0 && (static_cast<uint8_t>(out[end]) & 0xC0) == 0x80) --end;
  out.resize(end);
  return out;
}

}  // namespace pw

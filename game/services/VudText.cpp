/*
 * Decodes UTF-8 one character at a time, maps it to its capital and encodes it again. Bytes that
 * don't form a proper sequence are copied unchanged.
 */
#include "game/services/VudText.h"

namespace {

char32_t Upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  // 0xF7 is the division sign, which has no capital; 0xFF has its own outside this block.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;  // Latin-1 letters
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {  // Latin Extended-A: pairs, mostly even upper / odd lower
    // In these two ranges capitals are odd, so 0x13A becomes 0x139; elsewhere in the block 0x101
    // becomes 0x100.
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (oddPairs) return (c % 2 == 0) ? c - 1 : c;
    if (c == 0x131) return U'I';
    if (c == 0x17F) return U'S';
    return (c % 2 == 1 && c != 0x138 && c != 0x149) ? c - 1 : c;
  }
  if (c >= 0x430 && c <= 0x44F) return c - 32;   // Cyrillic а..я
  if (c >= 0x450 && c <= 0x45F) return c - 80;   // Cyrillic ѐ..џ
  return c;
}

void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string VudToUpper(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {  // not UTF-8: keep the byte as it is
      out += s[i++];
      continue;
    }
    // Keeps the lead byte's payload bits: the mask is 0x1F for two bytes, 0x0F for three and 0x07
    // for four.
    char32_t c = len == 1 ? b : (b & (0xFF >> (len + 1)));
    bool valid = true;
    for (int k = 1; k < len; ++k) {
      const unsigned char cb = static_cast<unsigned char>(s[i + k]);
      if ((cb & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (cb & 0x3F);
    }
    if (!valid) {
      // Skips just the lead byte, so a good character right after it is still converted.
      out += s[i++];
      continue;
    }
    Append(out, Upper(c));
    i += len;
  }
  return out;
}

/*
 * Appends values to a string the writer owns and reads them back through a cursor over a view the
 * reader borrows. The input buffer must outlive the reader and the views that Bytes and String
 * hand out. Reads compare the request with the bytes left before moving, and report failure by
 * returning false.
 */
#pragma once
// Little-endian primitives and length-prefixed strings of the record format.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace pw::nrbf {

class ByteWriter {
 public:
  std::string& bytes() { return out_; }
  void U8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void I32(int32_t v) { Raw(&v, 4); }
  void Raw(const void* p, size_t n) {
    // The format is little-endian, as is every machine the game ships on.
    out_.append(static_cast<const char*>(p), n);
  }
  template <class T>
  void Le(T v) {
    Raw(&v, sizeof v);
  }
  void String(std::string_view s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    // Low seven bits go first and the high bit says more follow: 300 becomes 0xAC 0x02. The test
    // comes last so that an empty string still writes its single 0 byte.
    do {
      uint8_t b = n & 0x7F;
      n >>= 7;
      U8(n ? (b | 0x80) : b);
    } while (n);
    out_.append(s);
  }

 private:
  std::string out_;
};

class ByteReader {
 public:
  explicit ByteReader(std::string_view in) : in_(in) {}
  size_t offset() const { return pos_; }
  size_t left() const { return in_.size() - pos_; }
  bool atEnd() const { return pos_ == in_.size(); }
  bool U8(uint8_t& v) {
    if (left() < 1) return false;
    v = static_cast<uint8_t>(in_[pos_++]);
    return true;
  }
  bool I32(int32_t& v) { return Raw(&v, 4); }
  bool Raw(void* p, size_t n) {
    if (left() < n) return false;
    std::memcpy(p, in_.data() + pos_, n);
    pos_ += n;
    return true;
  }
  bool Bytes(size_t n, std::string_view& out) {
    if (left() < n) return false;
    out = in_.substr(pos_, n);
    pos_ += n;
    return true;
  }
  // 7-bit encoded length (at most five bytes, at most INT32_MAX) then that many bytes.
  bool String(std::string_view& out, bool& tooLong) {
    tooLong = false;
    uint32_t n = 0;
    for (int i = 0;; ++i) {
      uint8_t b;
      if (!U8(b)) return false;
      // The fifth byte is shifted by 28, so 0x07 gives at most 0x7FFFFFFF.
      if (i == 4 && b > 0x07) {
        tooLong = true;
        return false;
      }
      n |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) break;
      if (i == 4) {
        tooLong = true;
        return false;
      }
    }
    // Tells a length beyond the data apart from a stream that ends inside the prefix.
    if (n > left()) {
      tooLong = true;
      return false;
    }
    return Bytes(n, out);
  }

 private:
  std::string_view in_;
  size_t pos_ = 0;
};

}  // namespace pw::nrbf

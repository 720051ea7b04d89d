// Damaged and hostile streams: every one fails with a null graph, none crashes or allocates
// beyond the stream's size.
#include <gtest/gtest.h>

#include "Fixtures.h"

using namespace fixtures;
namespace nrbf = pw::nrbf;

namespace {

// Decodes under the fixtures' library name, so a test supplies just the bytes and a target whose
// type says which class the root must be. Tests that care only about the verdict leave error null.
template <class T>
bool Loads(std::string_view bytes, T& out, std::string* error = nullptr) {
  return nrbf::Decode(bytes, kLib, out, error);
}

// Copies the integer's bytes as they lie in memory, so the streams come out in the format's
// little-endian order only on a little-endian host: I32(1) is 01 00 00 00.
std::string I32(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

// Offsets where one record ends and the next begins, found by walking the golden stream with
// the parser's own record sizes: here simply every byte, which covers every boundary too.
std::vector<size_t> AllCuts(const std::string& s) {
  // Lengths run from 0 to size - 1. The full length is left out because the uncut stream is valid
  // and would parse.
  std::vector<size_t> cuts;
  for (size_t i = 0; i < s.size(); ++i) cuts.push_back(i);
  return cuts;
}

}  // namespace

TEST(NrbfDamaged, EveryTruncationOfEveryGoldenFails) {
  const char* names[] = {"primitives", "shared_string", "record_array", "generic_list",
                         "dictionary_empty", "dictionary_filled", "enum_member", "inherited"};
  for (const char* name : names) {
    std::string bytes = ReadGolden(name);
    for (size_t cut : AllCuts(bytes)) {
      // Fresh for each cut, so a message left by an earlier cut cannot satisfy the check that this
      // one reported something.
      nrbf::Document doc;
      std::string error;
      EXPECT_FALSE(nrbf::ParseDocument(std::string_view(bytes).substr(0, cut), doc, &error)) << name << " cut at " << cut;
      EXPECT_FALSE(error.empty());
    }
  }
  // The loop stops at parsing; this takes the whole path to a typed graph. One byte short, all the
  // pairs are present and just the closing record is gone, yet none of them may reach the map.
  NodeMap map;
  std::string bytes = ReadGolden("dictionary_filled");
  EXPECT_FALSE(Loads(std::string_view(bytes).substr(0, bytes.size() - 1), map));
  EXPECT_TRUE(map.empty());
}

TEST(NrbfDamaged, TrailingBytesAfterMessageEndFail) {
  // The extra byte is itself a valid message end record, so the failure comes from its position
  // after the first one and not from an unknown type.
  std::string bytes = ReadGolden("primitives") + '\x0b';
  std::shared_ptr<PrimitiveSample> p;
  std::string error;
  EXPECT_FALSE(Loads(bytes, p, &error));
  EXPECT_FALSE(p);
  EXPECT_NE(error.find("after message end"), std::string::npos) << error;
}

TEST(NrbfDamaged, TableOfBrokenStreams) {
  // The explicit length 1 is needed: built from a plain C string, "\x00" would give an empty
  // string and lose the record type. The integers are root id, header id, major and minor version;
  // the cases below alter the first and the third.
  const std::string header = std::string("\x00", 1) + I32(1) + I32(-1) + I32(1) + I32(0);
  // Declares library id 2. The length prefix holds seven bits per byte, so a single byte is enough
  // for the 64 characters of kLib; from 128 on it would need a second.
  const std::string lib = std::string("\x0c") + I32(2) + static_cast<char>(kLib.size()) + kLib;
  auto str = [](const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; };
  // One Link object whose only member is a reference. The first I32(2) is the library of the
  // member's class, the second that of the object's own class. linkClass(1, 1) points at itself,
  // which gives a reference that resolves without a second object.
  auto linkClass = [&](int32_t id, int32_t nextRef) {
    return std::string("\x05") + I32(id) + str("Link") + I32(1) + str("next") + "\x04" + str("Link") + I32(2) + I32(2) +
           "\x09" + I32(nextRef);
  };
  // expect is a piece of the error message, so a case passes only when it fails for its own
  // reason. The sizes are picked to tempt a reader into allocating: the string length ff ff ff ff
  // 07 decodes to 2^31 - 1 with three bytes left, and 0x40000000 four-byte integers make 2^32
  // bytes, which wraps to 0 in 32 bits. The null run claims three slots in an array of two.
  struct Case {
    const char* what;
    std::string bytes;
    const char* expect;
  } cases[] = {
      {"empty", "", "empty"},
      {"no header", std::string("\x0b"), "header"},
      {"wrong version", std::string("\x00", 1) + I32(1) + I32(-1) + I32(2) + I32(0) + "\x0b", "version"},
      {"no message end", header + lib + linkClass(1, 1), "ends inside"},
      {"huge string length", header + "\x06" + I32(1) + "\xff\xff\xff\xff\x07" + "abc", "larger than the bytes left"},
      {"huge member count", header + lib + "\x05" + I32(1) + str("Link") + I32(0x7fffffff), "larger than the bytes left"},
      {"huge primitive array", header + "\x0f" + I32(1) + I32(0x40000000) + "\x08" + "\x0b", "larger than the bytes left"},
      {"huge object array", header + "\x10" + I32(1) + I32(0x7fffffff) + "\x0e" + I32(0x7fffffff) + "\x0b",
       "larger than the bytes left"},
      {"null run past the array", header + "\x10" + I32(1) + I32(2) + "\x0d\x03" + "\x0b", "longer than the array"},
      {"dangling reference", header + lib + linkClass(1, 7) + "\x0b", "dangling"},
      {"id used twice", header + lib + linkClass(1, 1) + "\x06" + I32(1) + str("x") + "\x0b", "used twice"},
      {"undeclared library", header + linkClass(1, 1) + "\x0b", "never declared"},
      {"unknown record type", header + "\x13" + "\x0b", "unknown record type"},
      {"remoting call", header + "\x15" + "\x0b", "remoting"},
      {"root names nothing", std::string("\x00", 1) + I32(9) + I32(-1) + I32(1) + I32(0) + "\x06" + I32(1) + str("x") +
                                 "\x0b",
       "root id"},
  };
  for (auto& c : cases) {
    std::shared_ptr<Link> link;
    std::string error;
    EXPECT_FALSE(Loads(c.bytes, link, &error)) << c.what;
    EXPECT_FALSE(link) << c.what;
    EXPECT_NE(error.find(c.expect), std::string::npos) << c.what << ": " << error;
  }
}

TEST(NrbfDamaged, CyclesAreRefused) {
  const std::string header = std::string("\x00", 1) + I32(1) + I32(-1) + I32(1) + I32(0);
  const std::string lib = std::string("\x0c") + I32(2) + static_cast<char>(kLib.size()) + kLib;
  auto str = [](const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; };
  // Object 1 refers forward to object 3, which the stream has not defined yet.
  std::string a = std::string("\x05") + I32(1) + str("Link") + I32(1) + str("next") + "\x04" + str("Link") + I32(2) +
                  I32(2) + "\x09" + I32(3);
  // Object 3 borrows the class layout of object 1, hence no names or types here, and refers back
  // to 1 to close the loop.
  std::string b = std::string("\x01") + I32(3) + I32(1) + "\x09" + I32(1);
  std::string bytes = header + lib + a + b + "\x0b";
  nrbf::Document doc;
  ASSERT_TRUE(nrbf::ParseDocument(bytes, doc));  // well-formed records...
  EXPECT_FALSE(nrbf::CheckAcyclic(doc));         // ...closing a loop
  std::shared_ptr<Link> link;
  std::string error;
  // Decode has to refuse what the parser accepts: rebuilt as shared_ptr links, the two objects
  // would keep each other alive forever.
  EXPECT_FALSE(Loads(bytes, link, &error));
  EXPECT_FALSE(link);
  EXPECT_NE(error.find("cyclic"), std::string::npos) << error;
}

TEST(NrbfDamaged, DeepNestingStopsAtTheBound) {
  // A chain of inline class records, each the only member of the one before.
  const std::string header = std::string("\x00", 1) + I32(1) + I32(-1) + I32(1) + I32(0);
  const std::string lib = std::string("\x0c") + I32(2) + static_cast<char>(kLib.size()) + kLib;
  auto str = [](const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; };
  // Stops right before the value of next, so whichever record follows becomes that member.
  std::string bytes = header + lib + "\x05" + I32(1) + str("Link") + I32(1) + str("next") + "\x04" + str("Link") +
                      I32(2) + I32(2);
  // Each record reuses the layout of object 1 and again leaves next open, so the following one
  // nests inside it. The ids run from -2 to -201, all distinct, which keeps the duplicate id check
  // out of the way.
  for (int i = 0; i < 200; ++i) bytes += std::string("\x01") + I32(-(i + 2)) + I32(1);
  // A null closes the innermost next. With it the stream is complete, leaving depth as the only
  // reason to fail.
  bytes += "\x0a";
  bytes += "\x0b";
  nrbf::Document doc;
  std::string error;
  EXPECT_FALSE(nrbf::ParseDocument(bytes, doc, &error));
  EXPECT_NE(error.find("nested too deep"), std::string::npos) << error;
}

TEST(NrbfDamaged, OnlyBoundClassesAndLayoutsAreRebuilt) {
  std::string bytes = ReadGolden("primitives");
  // Another class name in the same stream shape.
  std::string renamed = bytes;
  // The replacements in this test keep the length, so the length prefixes stay right and the
  // stream still parses; only the binding can object.
  renamed.replace(renamed.find("PrimitiveSample"), 15, "PrimitiveSampla");
  std::shared_ptr<PrimitiveSample> p;
  std::string error;
  EXPECT_FALSE(Loads(renamed, p, &error));
  EXPECT_NE(error.find("PrimitiveSampla"), std::string::npos) << error;
  // A member renamed.
  std::string member = bytes;
  member.replace(member.find("ratio"), 5, "ratia");
  EXPECT_FALSE(Loads(member, p, &error));
  // Another library name.
  std::string otherLib = bytes;
  otherLib.replace(otherLib.find("Pitchwise"), 9, "Pitchwisf");
  EXPECT_FALSE(Loads(otherLib, p, &error));
  // The right stream read as another class.
  std::shared_ptr<NamedPair> wrongType;
  EXPECT_FALSE(Loads(bytes, wrongType, &error));
  EXPECT_FALSE(wrongType);
  // A dictionary read as a list.
  nrbf::List<std::shared_ptr<TieResult>> list{std::make_shared<TieResult>()};
  // The list starts with one element, so finding it empty shows that a failed decode clears the
  // target and does not just leave it alone.
  EXPECT_FALSE(Loads(ReadGolden("dictionary_filled"), list, &error));
  EXPECT_TRUE(list.empty());
}

TEST(NrbfDamaged, DuplicateDictionaryKeysFail) {
  std::string bytes = ReadGolden("dictionary_filled");
  // Second key 5 -> 1.
  std::string key5 = I32(5);
  // The pattern is the start of the second pair's record: one type byte and two four-byte ids, 9
  // bytes in all, with the key right behind them.
  size_t at = bytes.find(std::string("\x01") + I32(-7) + I32(-4)) + 9;
  // Guards the offset before anything is overwritten. Had the search missed, npos + 9 would wrap
  // round to 8, which lies in the header.
  ASSERT_EQ(bytes.substr(at, 4), key5);
  // Key 1 already belongs to the first pair. A std::map holds one entry per key, so accepting this
  // stream would silently lose a record.
  bytes.replace(at, 4, I32(1));
  NodeMap map;
  std::string error;
  EXPECT_FALSE(Loads(bytes, map, &error));
  EXPECT_NE(error.find("twice"), std::string::npos) << error;
}

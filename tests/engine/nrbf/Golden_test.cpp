// Golden streams built by hand from the record layouts: each decodes into its fixture graph and
// the writer reproduces it byte for byte.
#include <gtest/gtest.h>

#include "Fixtures.h"

using namespace fixtures;
namespace nrbf = pw::nrbf;

namespace {

// Hands the raw stream back through bytes so the caller can compare it with the re-encoded graph.
// The checks are EXPECT because gtest's ASSERT macros need a function returning void; after a
// failure the caller still gets a graph and must assert on it before using it.
template <class T>
T DecodeGolden(const std::string& name, std::string& bytes) {
  bytes = ReadGolden(name);
  EXPECT_FALSE(bytes.empty()) << name;
  T graph{};
  std::string error;
  EXPECT_TRUE(nrbf::Decode(std::string_view(bytes), kLib, graph, &error)) << name << ": " << error;
  return graph;
}

// Comparing bytes catches what comparing values cannot, such as a different record type or id for
// the same graph. A failing ASSERT leaves this helper only, not the test that called it.
template <class T>
void ExpectReencodes(const T& graph, const std::string& golden, const std::string& name) {
  std::string out, error;
  ASSERT_TRUE(nrbf::Encode(graph, kLib, out, &error)) << error;
  EXPECT_EQ(out, golden) << name << ": re-encoded stream differs";
}

}  // namespace

TEST(NrbfGolden, PrimitiveMembers) {
  std::string bytes;
  auto p = DecodeGolden<std::shared_ptr<PrimitiveSample>>("primitives", bytes);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->id, 42);
  EXPECT_TRUE(p->flag);
  // 0.5 and -2.25 are exact in binary, so plain equality is right here.
  EXPECT_EQ(p->ratio, 0.5f);
  EXPECT_EQ(p->precise, -2.25);
  // The integers sit outside the next smaller range: 2^40 needs more than 32 bits, 200 does not
  // fit a signed byte and -300 does not fit any byte.
  EXPECT_EQ(p->big, int64_t{1} << 40);
  EXPECT_EQ(p->small, 200);
  EXPECT_EQ(p->shortValue, -300);
  ExpectReencodes(p, bytes, "primitives");
}

TEST(NrbfGolden, SharedStringIsWrittenOnceThenReferenced) {
  std::string bytes;
  auto p = DecodeGolden<std::shared_ptr<NamedPair>>("shared_string", bytes);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->first, "Rio de Janeiro");
  EXPECT_EQ(p->second, "Rio de Janeiro");
  EXPECT_EQ(p->count, 7);
  // The two strings compare equal however they are stored; this is the check that notices a second
  // full copy in place of a reference.
  ExpectReencodes(p, bytes, "shared_string");
}

TEST(NrbfGolden, ArrayOfRecordsKeepsNullSlots) {
  std::string bytes;
  auto teams = DecodeGolden<std::vector<std::shared_ptr<SeasonTeam>>>("record_array", bytes);
  ASSERT_EQ(teams.size(), 5u);
  ASSERT_TRUE(teams[0] && teams[3]);
  // The empty slots form a run of two in the middle and a single one at the end, so both a run and
  // a lone null are covered.
  EXPECT_FALSE(teams[1] || teams[2] || teams[4]);
  EXPECT_EQ(teams[0]->clubId, 11);
  EXPECT_EQ(teams[3]->numWins, 1);
  ExpectReencodes(teams, bytes, "record_array");
}

TEST(NrbfGolden, GenericList) {
  std::string bytes;
  auto list = DecodeGolden<nrbf::List<std::shared_ptr<TieResult>>>("generic_list", bytes);
  ASSERT_EQ(list.size(), 3u);  // the spare capacity slot is not an element
  EXPECT_EQ(list[0]->homeGoals, 2);
  EXPECT_EQ(list[2]->awayGoals, 3);
  ExpectReencodes(list, bytes, "generic_list");
}

TEST(NrbfGolden, EmptyDictionaryHasNoPairsMember) {
  std::string bytes;
  // The optional separates a dictionary that is present but empty from one that is null.
  auto map = DecodeGolden<std::optional<NodeMap>>("dictionary_empty", bytes);
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->empty());
  ExpectReencodes(map, bytes, "dictionary_empty");
}

TEST(NrbfGolden, FilledDictionaryOfIntToRecord) {
  std::string bytes;
  auto map = DecodeGolden<NodeMap>("dictionary_filled", bytes);
  ASSERT_EQ(map.size(), 2u);
  // at() throws on a missing key, where operator[] would insert a null entry and change the map
  // that is re-encoded below.
  ASSERT_TRUE(map.at(1) && map.at(5));
  EXPECT_TRUE(map.at(1)->open);
  EXPECT_FALSE(map.at(5)->open);
  ExpectReencodes(map, bytes, "dictionary_filled");
}

TEST(NrbfGolden, EnumMembersCarryTheEnumClassName) {
  std::string bytes;
  auto slot = DecodeGolden<std::shared_ptr<MatchSlot>>("enum_member", bytes);
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->teamId, 9);
  EXPECT_EQ(slot->stage, MatchStage::PlayOff);
  EXPECT_EQ(slot->next, MatchStage::Trophy);
  ExpectReencodes(slot, bytes, "enum_member");
}

TEST(NrbfGolden, InheritedFieldsFollowOwnMembers) {
  std::string bytes;
  auto node = DecodeGolden<std::shared_ptr<StarNode>>("inherited", bytes);
  ASSERT_TRUE(node);
  EXPECT_EQ(node->stars, 3);
  EXPECT_EQ(node->levelId, 19);
  EXPECT_TRUE(node->open);
  // Read from the base class's privately bound member through the derived object.
  EXPECT_EQ(node->secret, -8);
  ExpectReencodes(node, bytes, "inherited");
}

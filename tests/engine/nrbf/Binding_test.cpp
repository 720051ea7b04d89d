// Round trips of the shapes the save graphs use, beyond the golden streams.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/nrbf/DocumentJson.h"

using namespace fixtures;
namespace nrbf = pw::nrbf;

namespace {

// Values are stored as int32_t and need not be contiguous: 2 is left out, so a binding that
// treated them as positions would turn 3 into something else.
enum class Mode : int32_t { None = 0, MaxPower = 1, BouncyBall = 3 };
// The argument only selects the overload by type; its value is not used.
const char* SaveTypeName(Mode) { return "Mode"; }

struct Item {
  int32_t maxScore = 0;
  std::optional<std::string> name;
  static void DescribeSave(nrbf::ClassDesc<Item>& d) { d.Name("Item").Field("maxScore", &Item::maxScore).Field("name", &Item::name); }
};

// One member for each shape to be saved. An optional around a vector keeps "no list" apart from
// "an empty list", and an optional string or a shared_ptr does the same for a null entry.
struct Everything {
  std::vector<int32_t> numbers;
  std::vector<std::optional<std::string>> names;
  std::optional<std::vector<std::shared_ptr<Item>>> items;
  // Left unset by the test, so a null array has to come back as null and not as an empty one.
  std::optional<std::vector<std::shared_ptr<Item>>> missing;
  nrbf::List<int32_t> spots;
  nrbf::List<std::string> labels;
  nrbf::List<std::shared_ptr<Item>> emptyA;
  nrbf::List<std::shared_ptr<Item>> emptyB;
  std::map<int32_t, int32_t> idToSlot;
  std::map<std::string, std::shared_ptr<Item>> byName;
  std::vector<Mode> modes;
  std::shared_ptr<Item> first;
  std::shared_ptr<Item> alias;  // the same object as `first`
  float ratio = 0;
  // The order of the Field calls is the order of members in the stream, so moving one changes the
  // bytes.
  static void DescribeSave(nrbf::ClassDesc<Everything>& d) {
    d.Name("Everything")
        .Field("numbers", &Everything::numbers)
        .Field("names", &Everything::names)
        .Field("items", &Everything::items)
        .Field("missing", &Everything::missing)
        .Field("spots", &Everything::spots)
        .Field("labels", &Everything::labels)
        .Field("emptyA", &Everything::emptyA)
        .Field("emptyB", &Everything::emptyB)
        .Field("idToSlot", &Everything::idToSlot)
        .Field("byName", &Everything::byName)
        .Field("modes", &Everything::modes)
        .Field("first", &Everything::first)
        .Field("alias", &Everything::alias)
        .Field("ratio", &Everything::ratio);
  }
};

// Three levels, as the cup's match slots: own members, then each base's, nearest first.
class Level1 {
 public:
  // Makes the class polymorphic, which lets code holding a Level1 pointer find out at run time
  // that the object is really a Level2.
  virtual ~Level1() = default;
  int32_t levelId = 0;
  static void DescribeSave(nrbf::ClassDesc<Level1>& d) { d.Name("Level1").Field("levelId", &Level1::levelId); }
};
class Level2 : public Level1 {
 public:
  int32_t stars = 0;
  static void DescribeSave(nrbf::ClassDesc<Level2>& d) { d.Name("Level2").Field("stars", &Level2::stars).Base<Level1>(); }
};
class Level3 : public Level2 {
 public:
  Mode stage = Mode::None;
  bool wasPlayed = false;
  // Names only its direct base; Level1 is reached through Level2's own description.
  static void DescribeSave(nrbf::ClassDesc<Level3>& d) {
    d.Name("Level3").Field("stage", &Level3::stage).Field("wasPlayed", &Level3::wasPlayed).Base<Level2>();
  }
};

// Encodes, decodes and encodes again, then compares the two streams byte for byte. This catches
// losses the callers' field checks would miss, such as a changed record order or a shared object
// written twice. T needs a default constructor, and bytesOut receives the first stream when it is
// given.
template <class T>
T RoundTrip(const T& in, std::string* bytesOut = nullptr) {
  std::string bytes, error;
  EXPECT_TRUE(nrbf::Encode(in, kLib, bytes, &error)) << error;
  T out{};
  EXPECT_TRUE(nrbf::Decode(std::string_view(bytes), kLib, out, &error)) << error;
  std::string again;
  EXPECT_TRUE(nrbf::Encode(out, kLib, again, &error));
  EXPECT_EQ(again, bytes) << "decode then encode changed the stream";
  if (bytesOut) *bytesOut = bytes;
  return out;
}

}  // namespace

TEST(NrbfBinding, EveryMemberShapeRoundTrips) {
  auto e = std::make_shared<Everything>();
  e->numbers = {1, -2, 300000};
  // Holds a repeated string, two nulls in a row and a non-ASCII name, so repeats, null runs and
  // UTF-8 text are all covered in one array.
  e->names = {"a", std::nullopt, std::nullopt, "a", "Štefan"};
  e->items.emplace();
  for (int i = 0; i < 3; ++i) {
    auto it = std::make_shared<Item>();
    it->maxScore = i * 10;
    if (i != 1) it->name = "item" + std::to_string(i);
    // The middle entry becomes null, and the Item made for it is dropped.
    e->items->push_back(i == 1 ? nullptr : it);
  }
  e->spots = {4, 2, 9, 9, 1};
  e->labels = {"x", "y"};
  e->idToSlot = {{7, 0}, {3, 1}, {12, 2}, {1, 3}};
  e->byName["keeper"] = std::make_shared<Item>();
  e->byName["none"] = nullptr;
  e->modes = {Mode::BouncyBall, Mode::None, Mode::MaxPower};
  e->first = std::make_shared<Item>();
  e->first->maxScore = 77;
  e->alias = e->first;
  e->ratio = 0.25f;

  std::string bytes;
  auto out = RoundTrip(e, &bytes);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->numbers, e->numbers);
  EXPECT_EQ(out->names, e->names);
  ASSERT_TRUE(out->items);
  ASSERT_EQ(out->items->size(), 3u);
  EXPECT_FALSE((*out->items)[1]);
  EXPECT_EQ((*out->items)[2]->maxScore, 20);
  EXPECT_EQ((*out->items)[2]->name, "item2");
  EXPECT_FALSE(out->missing);
  // Converted to plain vectors so that only the contents are compared.
  EXPECT_EQ(std::vector<int32_t>(out->spots), std::vector<int32_t>(e->spots));
  EXPECT_EQ(std::vector<std::string>(out->labels), (std::vector<std::string>{"x", "y"}));
  EXPECT_TRUE(out->emptyA.empty() && out->emptyB.empty());
  EXPECT_EQ(out->idToSlot, e->idToSlot);
  ASSERT_EQ(out->byName.size(), 2u);
  EXPECT_TRUE(out->byName["keeper"]);
  EXPECT_FALSE(out->byName["none"]);
  EXPECT_EQ(out->modes, e->modes);
  ASSERT_TRUE(out->first);
  // Compares the pointers, not the contents: two equal copies would fail here.
  EXPECT_EQ(out->first, out->alias);  // one object, still shared
  EXPECT_EQ(out->first->maxScore, 77);
  // 0.25 has an exact binary form, so plain equality holds.
  EXPECT_EQ(out->ratio, 0.25f);

  nrbf::Document doc;
  ASSERT_TRUE(nrbf::ParseDocument(bytes, doc));
  EXPECT_EQ(doc.libraries.size(), 1u);  // the game's classes share one library record
  EXPECT_TRUE(nrbf::CheckAcyclic(doc));
  EXPECT_EQ(nrbf::ToJson(doc)["records"][0]["name"], "Everything");
}

TEST(NrbfBinding, InheritedMembersComeAfterOwnNearestBaseFirst) {
  auto n = std::make_shared<Level3>();
  n->levelId = 14;
  n->stars = 2;
  n->stage = Mode::BouncyBall;
  n->wasPlayed = true;
  std::string bytes;
  auto out = RoundTrip(n, &bytes);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->levelId, 14);
  EXPECT_EQ(out->stars, 2);
  EXPECT_EQ(out->stage, Mode::BouncyBall);
  EXPECT_TRUE(out->wasPlayed);
  nrbf::Document doc;
  ASSERT_TRUE(nrbf::ParseDocument(bytes, doc));
  // Level3's own two members come first, then Level2's stars, then Level1's levelId.
  EXPECT_EQ(doc.root()->meta->memberNames, (std::vector<std::string>{"stage", "wasPlayed", "stars", "levelId"}));
}

TEST(NrbfBinding, DerivedObjectInABasePointerIsNotSliced) {
  // Writing only the base's members would drop the derived ones without a word.
  std::shared_ptr<Level1> p = std::make_shared<Level2>();
  std::string bytes, error;
  EXPECT_FALSE(nrbf::Encode(p, kLib, bytes, &error));
  EXPECT_NE(error.find("lost"), std::string::npos) << error;
}

TEST(NrbfBinding, NullRootsAreRefused) {
  // A null can be written as a member or an array entry, but a stream needs a real object at its
  // root.
  std::string bytes, error;
  EXPECT_FALSE(nrbf::Encode(std::shared_ptr<Item>{}, kLib, bytes, &error));
  EXPECT_FALSE(nrbf::Encode(std::optional<NodeMap>{}, kLib, bytes, &error));
}

TEST(NrbfBinding, LongNullRunsUseTheWideRecord) {
  // 299 nulls followed by one object. The short null-run record counts in a single byte and ends
  // at 255, so this run needs the wide one.
  std::vector<std::shared_ptr<Item>> sparse(300);
  sparse[299] = std::make_shared<Item>();
  std::string bytes;
  auto out = RoundTrip(sparse, &bytes);
  ASSERT_EQ(out.size(), 300u);
  EXPECT_TRUE(out[299]);
  nrbf::Document doc;
  ASSERT_TRUE(nrbf::ParseDocument(bytes, doc));
  EXPECT_EQ(doc.root()->values[0].kind, nrbf::Value::Kind::NullRun);
  EXPECT_TRUE(doc.root()->values[0].wideRun);
  EXPECT_EQ(doc.root()->values[0].number, 299);
}

TEST(NrbfBinding, DictionaryHashSizesFollowTableGrowth) {
  // Pairs of entry count and expected table size. A full table at least doubles and rounds up to a
  // prime: 3 entries still fit in 3, the 4th needs 7, the 8th goes from 7 past 14 to 17, and the
  // 18th from 17 past 34 to 37.
  const std::pair<size_t, int32_t> cases[] = {{0, 0}, {1, 3}, {3, 3}, {4, 7}, {7, 7}, {8, 17}, {18, 37}, {90, 197}};
  for (auto [n, size] : cases) EXPECT_EQ(nrbf::DictionaryHashSize(n), size) << n;
}

namespace {
// Length of the item array behind the root list of an encoded stream.
int64_t ListItemSlots(const std::string& bytes) {
  nrbf::Document doc;
  EXPECT_TRUE(nrbf::ParseDocument(bytes, doc));
  // The list's first member is its item array, found either inline or through an object id. A
  // reference that leads nowhere gives -1, which no expected value equals.
  const nrbf::Value& items = doc.root()->values[0];
  const nrbf::Record* rec = items.kind == nrbf::Value::Kind::Inline ? items.record : doc.Find(items.number);
  return rec ? rec->slots : -1;
}
}  // namespace

TEST(NrbfBinding, ListItemArrayFollowsItsCapacity) {
  // The stream stores the array's capacity, not the number of items. From empty it starts at 4 and
  // doubles: 5 items need 8 and 9 need 16. With 15 reserved it stays 15 up to the 15th item, and
  // the 16th doubles it to 30.
  struct Case {
    size_t reserved, size;
    int64_t slots;
  };
  // Grown one by one from empty; made with room for 15 (a knock-out's ties), then outgrown.
  const Case cases[] = {{0, 0, 0}, {0, 1, 4}, {0, 5, 8}, {0, 9, 16}, {15, 0, 15},
                        {15, 8, 15}, {15, 12, 15}, {15, 15, 15}, {15, 16, 30}};
  for (const Case& c : cases) {
    nrbf::List<std::shared_ptr<Item>> list;
    // Set before any item is added, since the starting capacity decides how the array grows from
    // there.
    list.SetItemSlots(c.reserved);
    for (size_t i = 0; i < c.size; ++i) list.push_back(std::make_shared<Item>());
    std::string bytes;
    auto back = RoundTrip(list, &bytes);
    EXPECT_EQ(ListItemSlots(bytes), c.slots) << c.reserved << "/" << c.size;
    EXPECT_EQ(back.size(), c.size);
    // The loaded list keeps the stream's length, so one more item stays within it.
    back.push_back(std::make_shared<Item>());
    // Only where a slot is spare. In a full array, such as 15 of 15, the extra item would make it
    // grow and the length would rightly differ.
    if (c.slots > static_cast<int64_t>(c.size)) {
      std::string again, error;
      ASSERT_TRUE(nrbf::Encode(back, kLib, again, &error)) << error;
      EXPECT_EQ(ListItemSlots(again), c.slots) << c.reserved << "/" << c.size;
    }
  }
}

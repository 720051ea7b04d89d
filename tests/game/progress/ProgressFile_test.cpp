/*
 * Drives ProgressFile through saving, loading and checking with a small root, an optional map of
 * notes, and a validator that refuses negative values. The tests that touch the disk take their
 * folder from a TestEngine, spoil or replace notes.save there, and then look at the returned root,
 * the folder and the trace events. Bad input is made either by writing raw bytes or by encoding a
 * wrong root with the save library name, so that both undecodable and decodable but invalid files
 * are covered.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Trace.h"
#include "engine/storage/AtomicFile.h"
#include "game/progress/ProgressFile.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

struct Note {
  int32_t value = 0;
  static void DescribeSave(pw::nrbf::ClassDesc<Note>& d) { d.Name("ProgressFileNote").Field("value", &Note::value); }
};
using Root = std::optional<std::map<int32_t, std::shared_ptr<Note>>>;

// Validator handed to Load and Check. The comma form sets the reason and returns false in one
// statement. Null values are ruled out before the loop, because the loop dereferences each note.
bool NonNegative(const Root& r, std::string& why) {
  if (!r) return why = "no root", false;
  if (!ProgressFile::NoNullValues(*r, why)) return false;
  for (const auto& [k, n] : *r)
    if (n->value < 0) return why = "negative", false;
  return true;
}

// The single entry has key 1, so With(-4) is a root that encodes well and fails NonNegative.
Root With(int value) {
  Root r = std::map<int32_t, std::shared_ptr<Note>>{};
  (*r)[1] = std::make_shared<Note>(Note{value});
  return r;
}

// Matches come out in trace order, so index 1 is the second event of that name.
std::vector<nlohmann::json> Events(const std::string& name) {
  std::vector<nlohmann::json> out;
  for (const auto& l : pw::Engine::Current().trace().lines())
    if (l["event"] == name) out.push_back(l);
  return out;
}

// A failed read is not reported here; it can show only in the caller's comparison of the bytes.
std::string Slurp(const fs::path& p) {
  std::string s;
  pw::ReadWholeFile(p, s);
  return s;
}

}  // namespace

TEST(ProgressFile, MissingFileIsAPlainFailedLoad) {
  pwtest::TestEngine te;
  const std::string path = (te.dataDir() / "notes.save").string();
  // The root starts filled, so the check that it is empty proves that a failed load clears it.
  Root r = With(3);
  EXPECT_FALSE(ProgressFile::Load(path, r, &NonNegative));
  EXPECT_FALSE(r);
  EXPECT_TRUE(Events("progress_set_aside").empty());
  // The folder stays empty: the failed load creates neither the file nor a copy set aside.
  EXPECT_EQ(std::distance(fs::directory_iterator(te.dataDir()), fs::directory_iterator()), 0);
}

TEST(ProgressFile, SavedFileLoadsAndSavesAreTraced) {
  pwtest::TestEngine te;
  const std::string path = (te.dataDir() / "notes.save").string();
  ASSERT_TRUE(ProgressFile::Save(path, With(5)));
  EXPECT_FALSE(ProgressFile::Save(path, Root{}));  // a null root writes nothing
  Root r;
  ASSERT_TRUE(ProgressFile::Load(path, r, &NonNegative));
  EXPECT_EQ(r->at(1)->value, 5);
  auto saved = Events("progress_saved");
  // The refused save is traced as well, so there are two events, and the second carries the false
  // result.
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0]["file"], "notes.save");
  EXPECT_EQ(saved[0]["result"], true);
  EXPECT_EQ(saved[1]["result"], false);
}

// Whatever makes an existing file unusable, it is kept aside under the next ".bad" name and the
// fresh state saved next lands beside it; the three newest copies are kept.
TEST(ProgressFile, UnusableFilesAreSetAsideBeforeAnythingSavesOverThem) {
  pwtest::TestEngine te;
  const fs::path dir = te.dataDir();
  const std::string path = (dir / "notes.save").string();
  ASSERT_TRUE(ProgressFile::Save(path, With(1)));
  std::string good = Slurp(path);

  struct Case {
    const char* what;
    std::string bytes;
    const char* badName;
  };
  std::string otherRoot, invalid;
  // A bare note is a well-formed save file, but its root is not the map that Load expects.
  ASSERT_TRUE(pw::nrbf::Encode(std::make_shared<Note>(Note{2}), Core::SaveLibraryName, otherRoot));
  ASSERT_TRUE(pw::nrbf::Encode(With(-4), Core::SaveLibraryName, invalid));
  const Case cases[] = {
      {"garbage", "not a save file", "notes.save.bad"},
      {"truncated", good.substr(0, good.size() / 2), "notes.save.bad.1"},
      {"another root", otherRoot, "notes.save.bad.2"},
      {"failed validation", invalid, "notes.save.bad.3"},
  };
  for (const Case& c : cases) {
    // Each pass writes to the same path again. The load before it moved the previous file away, so
    // the number in the expected name rises by one per pass.
    ASSERT_TRUE(pw::AtomicWriteFile(path, c.bytes));
    Root r = With(9);
    EXPECT_FALSE(ProgressFile::Load(path, r, &NonNegative)) << c.what;
    EXPECT_FALSE(r) << c.what;
    EXPECT_FALSE(fs::exists(path)) << c.what;
    EXPECT_EQ(Slurp(dir / c.badName), c.bytes) << c.what;
  }
  auto setAside = Events("progress_set_aside");
  ASSERT_EQ(setAside.size(), 4u);
  EXPECT_EQ(setAside[3]["file"], "notes.save");
  EXPECT_EQ(setAside[3]["to"], "notes.save.bad.3");
  EXPECT_EQ(setAside[3]["reason"], "negative");

  ASSERT_TRUE(ProgressFile::Save(path, With(7)));
  Root r;
  ASSERT_TRUE(ProgressFile::Load(path, r, &NonNegative));
  EXPECT_EQ(r->at(1)->value, 7);
  EXPECT_FALSE(fs::exists(dir / "notes.save.bad")) << "the oldest of four copies goes";
  // The remaining copies keep their names when the oldest goes: number 1 still holds the truncated
  // half.
  EXPECT_EQ(Slurp(dir / "notes.save.bad.1"), good.substr(0, good.size() / 2));
}

TEST(ProgressFile, CheckUsesTheSameDecodingAndValidation) {
  std::string ok, invalid;
  ASSERT_TRUE(pw::nrbf::Encode(With(1), Core::SaveLibraryName, ok));
  ASSERT_TRUE(pw::nrbf::Encode(With(-1), Core::SaveLibraryName, invalid));
  // Check takes a parsed document instead of a path, so the same validator is run here with no
  // file involved.
  pw::nrbf::Document a, b;
  ASSERT_TRUE(pw::nrbf::ParseDocument(ok, a));
  ASSERT_TRUE(pw::nrbf::ParseDocument(invalid, b));
  std::string why;
  EXPECT_TRUE(ProgressFile::Check<Root>(a, &NonNegative, why));
  EXPECT_FALSE(ProgressFile::Check<Root>(b, &NonNegative, why));
  EXPECT_EQ(why, "negative");
}

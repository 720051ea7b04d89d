/*
 * Covers saving and loading object graphs through Core: round trips, null graphs, damaged files,
 * interrupted writes and missing folders. Make builds a small map of shared nodes that stands for
 * a progress file, and Node describes its own fields to the serializer. The tests keep to two
 * promises: a failed save leaves the earlier file as it was, and a failed load leaves the target
 * null.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <fstream>

#include "engine/storage/AtomicFile.h"
#include "game/core/CoreSave.h"
#include "support/TestEngine.h"

namespace {

struct Node {
  int32_t levelId = 0;
  bool open = false;
  bool completed = false;
  static void DescribeSave(pw::nrbf::ClassDesc<Node>& d) {
    // The strings are the names handed to the serializer, independent of the C++ names, so a
    // member can be renamed without touching its string.
    d.Name("SaveStoreNode").Field("levelId", &Node::levelId).Field("open", &Node::open).Field("completed", &Node::completed);
  }
};
using Progress = std::optional<std::map<int32_t, std::shared_ptr<Node>>>;


Progress Make(int levels) {
  Progress p = std::map<int32_t, std::shared_ptr<Node>>{};
  for (int i = 1; i <= levels; ++i) {
    auto n = std::make_shared<Node>();
    n->open = true;
    // Odd levels are completed and even ones are not, which lets a round trip show both values: 3
    // is true, 4 is false.
    n->completed = i % 2;
    (*p)[i] = n;
  }
  return p;
}

std::string Slurp(const std::string& path) {
  std::string s;
  pw::ReadWholeFile(path, s);
  return s;
}

}  // namespace

TEST(CoreSave, SaveThenLoadRoundTrips) {
  pwtest::TestEngine te;
  const std::string path = Core::CareerProgressSaveFile();
  ASSERT_TRUE(Core::Save(path, Make(5)));
  Progress back;
  ASSERT_TRUE(Core::Load(path, back));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 5u);
  EXPECT_TRUE(back->at(3)->completed);
  EXPECT_FALSE(back->at(4)->completed);
}

TEST(CoreSave, NullGraphTouchesNoFile) {
  pwtest::TestEngine te;
  const std::string path = Core::CareerProgressSaveFile();
  ASSERT_TRUE(Core::Save(path, Make(2)));
  const std::string before = Slurp(path);
  // An empty optional and a null shared pointer both count as no graph. Save must refuse them
  // before it opens the file, or the good save would be lost.
  EXPECT_FALSE(Core::Save(path, Progress{}));
  EXPECT_FALSE(Core::Save(path, std::shared_ptr<Node>{}));
  EXPECT_EQ(Slurp(path), before);
}

TEST(CoreSave, MissingEmptyOrTruncatedFilesLoadAsNull) {
  pwtest::TestEngine te;
  const std::string path = Core::CopaProgressSaveFile();
  // Starts out filled, so the null afterwards proves that Load cleared it.
  Progress out = Make(1);
  EXPECT_FALSE(Core::Load(path, out));
  EXPECT_FALSE(out);
  EXPECT_FALSE(std::filesystem::exists(path));  // loading creates nothing

  ASSERT_TRUE(Core::Save(path, Make(3)));
  const std::string full = Slurp(path);
  // The cuts run from an empty file to one that lacks just its last byte; even that one must be
  // refused as a whole, with no partly filled map.
  for (size_t cut : {size_t{0}, size_t{1}, full.size() / 2, full.size() - 1}) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << full.substr(0, cut);
    out = Make(1);
    EXPECT_FALSE(Core::Load(path, out)) << cut;
    EXPECT_FALSE(out) << cut;
  }
}

TEST(CoreSave, InterruptedSaveLeavesThePreviousFileLoadable) {
  pwtest::TestEngine te;
  const std::string path = Core::AchievementProgressSaveFile();
  ASSERT_TRUE(Core::Save(path, Make(4)));
  // A crash after the temp write: the half-written temp file stays beside the real one.
  const std::string tmp = path + ".tmp-0a1b2c3d";
  std::string partial = Slurp(path).substr(0, 20);
  std::ofstream(tmp, std::ios::binary) << partial;
  Progress out;
  ASSERT_TRUE(Core::Load(path, out));
  EXPECT_EQ(out->size(), 4u);
  // The planted file has to go, or the directory scan at the end would find it and blame the
  // failed save.
  std::filesystem::remove(tmp);
  // A save that cannot finish (the write is refused, as on a full disk) fails, keeps the old
  // file and leaves no temporary file of its own.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Writing past the size limit raises SIGXFSZ, which by default ends the process. Ignored, it
  // lets the write fail with an error that Save can report.
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Just the soft limit is lowered; the hard limit stays, so the old value can be set again
  // without privileges.
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked later, because the limit applies to the whole process and must
  // be lifted before a test report is written.
  const bool saved = Core::Save(path, Make(9));
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(saved);
  ASSERT_TRUE(Core::Load(path, out));
  EXPECT_EQ(out->size(), 4u);
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
    EXPECT_FALSE(pw::IsAtomicTempName(e.path().filename().string())) << e.path();
}

TEST(CoreSave, DataFolderIsCreatedWhenMissing) {
  pwtest::TestEngine te;
  const auto nested = te.dataDir() / "gone" / "deeper" / "x.save";
  ASSERT_TRUE(Core::Save(nested.string(), Make(1)));
  Progress out;
  EXPECT_TRUE(Core::Load(nested.string(), out));
}

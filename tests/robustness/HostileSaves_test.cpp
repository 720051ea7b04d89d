// Crafted save files that the game meets at start: each is set aside with one warning, the game
// goes on to the menu, and what it keeps in the file's place is a save it can load.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "RunBinary.h"
#include "SaveCraft.h"
#include "engine/storage/AtomicFile.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// The developer profile whose folder holds a real save of this class, and what the menu does
// with a file it cannot use: every mode slot comes back fresh, but only some write their fresh
// state at once (the others write it when their mode is first played). The team statistics and
// the team editor's names are read only when their screens open, so they are not met at start.
struct SaveClassCase {
  const char* file;
  const char* profile;
  bool freshFileAtStart;
};

const SaveClassCase kSaveClasses[] = {
    {"careerProgress.save", "zeri-qualified", false},
    {"achievementProgress.save", "zeri-qualified", true},
    {"copaProgress.save", "zeri-qualified", true},
    {"vudProgress.save", "vud-qualified", true},
    {"dailyChallengeProgress.save", "daily-midcycle", true},
    {"seasonProgress.save", "season-last-round", false},
    {"seasonSchedule.save", "season-last-round", false},
    {"seasonScheduler.save", "season-last-round", false},
    {"tournamentProgress.save", "tournament-final", false},
};

struct Craft {
  const char* label;
  std::function<std::optional<std::string>(const savecraft::Stream&)> make;
  bool always;  // every save has a place for it
};

std::string Slurp(const fs::path& p) {
  std::string s;
  pw::ReadWholeFile(p, s);
  return s;
}

// One folder per profile, seeded once through the game binary and shared by the cases.
const fs::path& ProfileFolder(const std::string& profile) {
  static pwtest::TempDir* root = new pwtest::TempDir();  // lives for the process; removed at exit below
  static std::map<std::string, fs::path> made;
  static const bool cleanup = [] {
    std::atexit([] { delete root; });
    return true;
  }();
  (void)cleanup;
  auto it = made.find(profile);
  if (it != made.end()) return it->second;
  fs::path dir = root->path() / profile;
  auto run = robustness::RunBuilt("pitchwise", "--headless --frames 1 --profile " + profile + " --data-dir " + dir.string(),
                                  root->path());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return made[profile] = dir;
}

// A save of another class, for the "valid stream under the wrong name" row.
std::string OtherClassSave(const SaveClassCase& c, const std::string& rootClass) {
  for (const SaveClassCase& other : kSaveClasses) {
    savecraft::Stream s;
    if (s.Read(Slurp(ProfileFolder(other.profile) / other.file)) && s.RootClass() != rootClass) return s.bytes;
  }
  ADD_FAILURE() << "no save of another class than " << c.file;
  return {};
}

std::vector<nlohmann::json> ReadTrace(const fs::path& p) {
  std::vector<nlohmann::json> out;
  std::ifstream in(p);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line, nullptr, false));
  return out;
}

class HostileSaves : public testing::TestWithParam<SaveClassCase> {};

}  // namespace

TEST_P(HostileSaves, EachIsSetAsideWithOneWarningAndTheMenuComesUp) {
  const SaveClassCase& c = GetParam();
  const fs::path source = ProfileFolder(c.profile);
  savecraft::Stream real;
  ASSERT_TRUE(real.Read(Slurp(source / c.file))) << "the profile wrote no readable " << c.file;
  const std::string rootClass = real.RootClass();

  const Craft crafts[] = {
      {"huge array length", [](const savecraft::Stream& s) { return s.HugeArrayLength(); }, true},
      {"list size past its items", [](const savecraft::Stream& s) { return s.ListSizePastItems(); }, false},
      {"wrong member type", [](const savecraft::Stream& s) { return s.WrongMemberType(); }, true},
      {"enum out of range", [](const savecraft::Stream& s) { return s.EnumOutOfRange(); }, false},
      {"foreign class name", [](const savecraft::Stream& s) { return s.ForeignClassName(); }, true},
      {"reference cycle", [](const savecraft::Stream& s) { return s.ReferenceCycle(); }, true},
      {"another save class", [&](const savecraft::Stream&) { return std::optional(OtherClassSave(c, rootClass)); }, true},
  };
  bool olderBadInPlace = false;
  for (const Craft& craft : crafts) {
    SCOPED_TRACE(std::string(c.file) + ": " + craft.label);
    std::optional<std::string> hostile = craft.make(real);
    if (!hostile) {
      EXPECT_FALSE(craft.always) << "no place for it in " << c.file;
      std::printf("%s: no %s to craft\n", c.file, craft.label);
      continue;
    }
    pwtest::TempDir scratch;
    const fs::path data = scratch.path() / "data";
    fs::copy(source, data, fs::copy_options::recursive);
    ASSERT_TRUE(pw::AtomicWriteFile(data / c.file, *hostile));
    // Every other row also finds an older set-aside file, which must stay as it was.
    olderBadInPlace = !olderBadInPlace;
    const std::string older = "an older damaged copy";
    if (olderBadInPlace) std::ofstream(data / (std::string(c.file) + ".bad")) << older;
    const fs::path boot = fs::path(PW_SOURCE_DIR) / "tests/e2e/boot.json";
    auto run = robustness::RunBuilt("pitchwise",
                                    "--headless --frames 90 --seed 3 --script " + boot.string() + " --data-dir " +
                                        data.string() + " --trace " + (scratch.path() / "trace.jsonl").string(),
                                    scratch.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;

    bool menu = false;
    int setAside = 0;
    for (const auto& l : ReadTrace(scratch.path() / "trace.jsonl")) {
      menu |= l.value("event", "") == "scene_loaded" && l.value("index", -1) == 1;
      setAside += l.value("event", "") == "progress_set_aside" && l.value("file", "") == c.file;
    }
    EXPECT_TRUE(menu) << "the menu never came up";
    EXPECT_EQ(setAside, 1);

    const fs::path kept = data / (std::string(c.file) + (olderBadInPlace ? ".bad.1" : ".bad"));
    EXPECT_EQ(Slurp(kept), *hostile) << "the hostile file is not kept as " << kept.filename();
    if (olderBadInPlace) EXPECT_EQ(Slurp(data / (std::string(c.file) + ".bad")), older);

    // One warning, naming the file.
    int lines = 0;
    std::istringstream err(run.err);
    for (std::string line; std::getline(err, line);) lines += line.find((data / c.file).string()) != std::string::npos;
    EXPECT_EQ(lines, 1) << run.err;

    // What is in the file's place now is a save the game loads, or none (the first-run state).
    if (c.freshFileAtStart) EXPECT_TRUE(fs::exists(data / c.file)) << "no fresh " << c.file;
    if (fs::exists(data / c.file)) {
      auto check = robustness::RunBuilt("pitchwise-savetool", "check " + (data / c.file).string(), scratch.path());
      EXPECT_EQ(check.exitCode, 0) << check.err;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SaveClasses, HostileSaves, testing::ValuesIn(kSaveClasses),
                         [](const testing::TestParamInfo<SaveClassCase>& info) {
                           std::string n = info.param.file;
                           return n.substr(0, n.find('.'));
                         });

// Every progress step that saves tells its caller whether the change was kept: on a disk that
// refuses the write it answers false (or NotSaved), the failure is traced, the files stay as they
// were, and the same step on the same state is kept once there is room again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "engine/core/Trace.h"
#include "game/core/Core.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/progress/VuDProgress.h"
#include "support/FileSizeLimit.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// The save files of the data folder and their bytes.
std::map<std::string, std::string> SaveFiles() {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(fs::path(Core::CareerProgressSaveFile()).parent_path()))
    if (e.path().extension() == ".save") {
      std::ifstream in(e.path(), std::ios::binary);
      out[e.path().filename().string()].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  return out;
}

CareerProgress LoadedCareer() {
  CareerProgress p;
  EXPECT_TRUE(p.LoadProgress(false));
  return p;
}

template <class Cup>
Cup LoadedCup() {
  Cup p;
  EXPECT_TRUE(p.LoadProgress(false));
  return p;
}

struct Step {
  const char* label;
  std::function<void()> prepare;  // with room
  std::function<bool()> step;     // from what is on disk; true when it reports the change kept
};

}  // namespace

TEST(ProgressSaveResults, EveryStepReportsASaveThatFailed) {
  auto mapSetUp = [] { ASSERT_TRUE(CareerProgress().SetUpMap()); };
  const Step steps[] = {
      {"career first-run map", [] {}, [] { return CareerProgress().LoadOrSetUpMap(); }},
      {"career level won", mapSetUp, [] { return LoadedCareer().WinNode(1); }},
      {"career reward node claimed", mapSetUp, [] { return LoadedCareer().AddAndCompleteNode(1); }},
      {"career special node opened", mapSetUp, [] { return LoadedCareer().OpenNode(24); }},
      {"trophy seen",
       [] {
         CareerProgress p;
         ASSERT_TRUE(p.SetUpMap());
         ASSERT_TRUE(p.WinNode(1));
       },
       [] { return LoadedCareer().SetSeen(1); }},
      {"zeri first record", [] {}, [] { return CopaProgress().LoadOrCreate(false); }},
      {"zeri team pick", [] { ASSERT_TRUE(CopaProgress().LoadOrCreate(false)); },
       [] { return LoadedCup<CopaProgress>().PickTeam(32); }},
      {"zeri practice level",
       [] {
         CopaProgress p;
         ASSERT_TRUE(p.LoadOrCreate(false));
         ASSERT_TRUE(p.PickTeam(32));
       },
       [] { return LoadedCup<CopaProgress>().RecordPractice(7, true, 2) == CupPracticeResult::Recorded; }},
      {"vud team pick", [] { ASSERT_TRUE(VuDProgress().LoadOrCreate(false)); },
       [] { return LoadedCup<VuDProgress>().PickTeam(101); }},
      {"daily first state", [] {}, [] { return DailyChallengeProgress().LoadOrCreate(); }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.label);
    pwtest::TestEngine e;
    s.prepare();
    const auto before = SaveFiles();
    EXPECT_FALSE(pwtest::WithFileSizeLimit(0, s.step));
    bool traced = false;
    for (const auto& l : e->trace().lines()) traced |= l["event"] == "save_failed";
    EXPECT_TRUE(traced);
    EXPECT_EQ(SaveFiles(), before) << "a refused step changed the files";
    EXPECT_TRUE(s.step()) << "the same step is kept once there is room";
    EXPECT_NE(SaveFiles(), before);
  }
}

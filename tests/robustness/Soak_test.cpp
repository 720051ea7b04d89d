// The short soak: three computer-against-computer matches in one process leave the same live
// objects, components, routines and subscriptions in the menu after each, and their saves load.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunBinary.h"
#include "bench/SoakRun.h"
#include "engine/input/InputScript.h"
#include "support/TestEngine.h"

TEST(Soak, ThreeMatchesInARowLeaveNothingBehind) {
  pwtest::TempDir dir;
  std::vector<soak::Sample> samples;
  std::string error;
  // From minute 85 each match is over in a few seconds of play; the road between matches is whole.
  ASSERT_TRUE(soak::Run({.matches = 3, .dataDir = dir.path() / "data", .startMinute = 85}, samples, error)) << error;
  ASSERT_EQ(samples.size(), 3u);
  for (const soak::Sample& s : samples) {
    SCOPED_TRACE("after match " + std::to_string(s.match));
    EXPECT_EQ(s.live.objects, samples[0].live.objects);
    EXPECT_EQ(s.live.components, samples[0].live.components);
    // The menu runs one routine more after the second and later matches than after the first;
    // what must not happen is growth from there on.
    EXPECT_EQ(s.live.routines, samples[s.match == 1 ? 0 : 1].live.routines);
    EXPECT_EQ(s.live.subscriptions, samples[0].live.subscriptions);
  }
  for (const auto& e : std::filesystem::directory_iterator(dir.path() / "data"))
    if (e.path().extension() == ".save") {
      auto check = robustness::RunBuilt("pitchwise-savetool", "check " + e.path().string(), dir.path());
      EXPECT_EQ(check.exitCode, 0) << e.path().filename() << ": " << check.err;
    }
}

// A script on a long run: what it holds stays bounded by what its pending wait can match, and a
// finished script stops following the trace, however many matches the run goes on for.
TEST(Soak, AScriptHoldsOnlyWhatItsWaitCanReadAcrossMatches) {
  struct Case {
    const char* label;
    const char* script;
    bool finishes;
  };
  const Case cases[] = {
      {"a script done in the first match",
       R"([{"after": 0, "waitFor": "scene_loaded", "with": {"index": 2}, "timeout": 600}])", true},
      {"a wait that never comes", R"([{"after": 0, "waitFor": "never_traced", "timeout": 100000}])", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    pwtest::TempDir dir;
    GameOptions opt;
    opt.headless = true;
    opt.dataDir = (dir.path() / "data").string();
    opt.seed = 11;
    opt.quickMatch = true;
    opt.autoplay = true;
    opt.matches = 3;
    opt.teams = "1:2";
    opt.length = 1;
    opt.startMinute = 85;
    pw::EngineConfig cfg;
    cfg.headless = true;
    cfg.dataDir = opt.dataDir;
    cfg.seed = opt.seed;
    pw::Engine engine(cfg);
    pwtest::PinGameClock();
    std::string error;
    ASSERT_TRUE(PrepareEngine(engine, opt, error) && ApplyMatchOptions(opt, error)) << error;
    auto owned = std::make_unique<pw::InputScript>();
    ASSERT_TRUE(owned->Parse(nlohmann::json::parse(c.script), error)) << error;
    pw::InputScript* script = owned.get();
    engine.SetScript(std::move(owned));
    std::vector<size_t> held, forwarded;
    MatchAutoplay::Start(opt.matches, [&] {
      held.push_back(script->heldEvents());
      forwarded.push_back(script->forwardedEvents());
      std::string ignored;
      ApplyMatchOptions(opt, ignored);
    });
    pw::SceneManager::LoadScene(Core::SceneMain);
    while (!engine.quitRequested()) engine.Frame();
    ASSERT_EQ(held.size(), 2u) << "a sample before the second and the third match";
    EXPECT_EQ(held, (std::vector<size_t>{0, 0}));
    EXPECT_EQ(script->finished(), c.finishes);
    if (c.finishes) {
      EXPECT_EQ(forwarded[0], forwarded[1]) << "a finished script still follows the trace";
    } else {
      EXPECT_GT(forwarded[1], forwarded[0]);
    }
  }
}

/*
 * Runs the command-line parser on made-up argument lists and checks the exit code, the error text
 * and the options it fills in. Each test goes through one helper that builds argv, captures stderr
 * and returns everything by value. Options that parse well are in one test also applied to the
 * match templates, which are then read back through static calls.
 */
#include "game/scenes/GameCommandLine.h"

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "game/players/FootballerTemplates.h"
#include "support/TestEngine.h"

namespace {

// Holds copies, so one call's outcome stays valid while later calls are made.
struct Parsed {
  CommandLineResult result;
  GameOptions options;
  std::string err;
};

Parsed Parse(std::vector<std::string> args) {
  // The program name takes slot 0, as in a real argv. It goes in before any c_str() is taken,
  // since inserting moves the strings and would leave earlier pointers dangling.
  args.insert(args.begin(), "pitchwise");
  std::vector<const char*> argv;
  for (auto& a : args) argv.push_back(a.c_str());
  Parsed p;
  testing::internal::CaptureStderr();
  p.result = ParseGameCommandLine(static_cast<int>(argv.size()), argv.data(), p.options);
  p.err = testing::internal::GetCapturedStderr();
  return p;
}

TEST(GameCommandLine, BadValuesExitTwoWithOneLineNamingTheOption) {
  struct Case {
    std::vector<std::string> args;
    const char* option;
  };
  // Several values begin like good ones: "1.5" and "12abc" must fail on what follows the digits,
  // "First" on its capital, and "fps," on the empty item after the comma. 18446744073709551616 is
  // 2^64, one more than a 64-bit seed can hold.
  const Case cases[] = {
      {{"--frames", "abc"}, "--frames"},
      {{"--frames", "-1"}, "--frames"},
      {{"--frames", "1.5"}, "--frames"},
      {{"--frames", "99999999999999999999"}, "--frames"},
      {{"--frames", "12abc"}, "--frames"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--seed", ""}, "--seed"},
      {{"--script", "/no/such/script.json"}, "--script"},
      {{"--frames"}, "--frames"},
      {{"--now", "yesterday"}, "--now"},
      {{"--now", "-5"}, "--now"},
      {{"--no-such-flag"}, "--no-such-flag"},
      {{"--player-generation", "third"}, "--player-generation"},
      {{"--keeper-generation", "First"}, "--keeper-generation"},
      {{"--devtools", "fps,bogus"}, "--devtools"},
      {{"--devtools", ""}, "--devtools"},
      {{"--devtools", "fps,"}, "--devtools"},
      {{"--legacy-screen", "cabinet-4d"}, "--legacy-screen"},
      {{"--legacy-screen", ""}, "--legacy-screen"},
  };
  for (const Case& c : cases) {
    Parsed p = Parse(c.args);
    EXPECT_FALSE(p.result.run) << c.args[0];
    EXPECT_EQ(p.result.exitCode, 2) << c.args[0];
    EXPECT_NE(p.err.find(c.option), std::string::npos) << p.err;
    // Exactly one newline, so usage text printed after the message would fail.
    EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err;
  }
}

TEST(GameCommandLine, GenerationFlagsChooseTheMatchTemplates) {
  pwtest::TestEngine engine;
  Parsed p = Parse({"--player-generation", "first"});
  ASSERT_TRUE(p.result.run) << p.err;
  EXPECT_EQ(p.options.playerGeneration, "first");
  std::string error;
  ASSERT_TRUE(ApplyMatchOptions(p.options, error)) << error;
  EXPECT_EQ(FootballerTemplates::FieldPlayer().generation, PlayerGeneration::First);
  EXPECT_EQ(FootballerTemplates::Goalkeeper(true).generation, PlayerGeneration::Second);
  // Without the flags both stay second generation.
  Parsed none = Parse({});
  EXPECT_EQ(none.options.keeperGeneration, "second");
  // The first choice is still in the templates at this point, so applying the defaults has to
  // overwrite it rather than leave it alone.
  ASSERT_TRUE(ApplyMatchOptions(none.options, error)) << error;
  EXPECT_EQ(FootballerTemplates::FieldPlayer().generation, PlayerGeneration::Second);
}

TEST(GameCommandLine, GoodValuesReachTheOptions) {
  pwtest::TempDir dir;
  std::string script = (dir.path() / "s.json").string();
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before it is parsed; a path that does not exist is an error.
  std::ofstream(script) << "[]";
  Parsed p = Parse({"--headless", "--frames", "0", "--seed", "18446744073709551615", "--script", script, "--scene",
                    "Menu", "--data-dir", dir.path().string()});
  ASSERT_TRUE(p.result.run) << p.err;
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.frames, 0);
  EXPECT_EQ(p.options.seed, UINT64_MAX);
  EXPECT_EQ(p.options.script, script);
  EXPECT_EQ(p.options.startScene, "Menu");
  EXPECT_FALSE(p.options.now.has_value());
  EXPECT_EQ(Parse({"--now", "1767225600"}).options.now, 1767225600);
  EXPECT_EQ(Parse({"--legacy-screen", "squad-tournament"}).options.legacyScreen, "squad-tournament");
  EXPECT_TRUE(p.err.empty());
  // Nothing given: the defaults, and a seed left to the clock.
  Parsed none = Parse({});
  ASSERT_TRUE(none.result.run);
  EXPECT_EQ(none.options.frames, -1);
  EXPECT_FALSE(none.options.seed.has_value());
  EXPECT_FALSE(none.result.checkContent);
  EXPECT_TRUE(Parse({"--check-content"}).result.checkContent);
  // Help is not an error.
  testing::internal::CaptureStdout();
  // Parse captures only stderr, so the stdout capture around it is undisturbed.
  Parsed help = Parse({"--help"});
  EXPECT_NE(testing::internal::GetCapturedStdout().find("--scene"), std::string::npos);
  EXPECT_FALSE(help.result.run);
  EXPECT_EQ(help.result.exitCode, 0);
}

}  // namespace

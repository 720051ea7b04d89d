#pragma once
// Start-up of the game shared by the executable and the end-to-end tests.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

struct GameOptions {
  bool headless = false;
  bool fixedStep = false;  // a window whose frames each advance 1/60 s, unpaced (as headless)
  int64_t frames = -1;
  std::string script;
  std::string dataDir;
  std::optional<uint64_t> seed;
  std::string trace;
  std::string screenshot;
  std::string frameStats;  // JSON file of frame-time percentiles written at exit
  std::string startScene;  // name or build index; empty: build index 0
  std::string profile;     // developer profile seeding --data-dir before the first scene
  std::optional<int64_t> now;  // the game clock's start, seconds since 1970 UTC
  // Match parameters written into GameInfo before the first scene (developer scenes and the match).
  std::string teams;            // "HOME:AWAY" team ids
  std::optional<int64_t> stadium;  // stadium row id, 0 for the default
  std::optional<int64_t> weather;  // 0 random, 1 sunny, 2 rain, 3 snow
  // The match scene straight from the command line, filled as the quick-match screen would.
  bool quickMatch = false;
  std::optional<int64_t> length;      // match length 1..5 (2 to 10 real minutes)
  std::string special;                // rule variant by name: None, MaxPower, RandomPower, BouncyBall, NoGoalies, FastPlayers
  bool autoplay = false;              // both sides computer; awaited taps answered; quits after the last match
  int64_t matches = 1;                // matches played in one process with --autoplay
  std::optional<int64_t> startMinute; // the clock starts at this match minute
  std::string startScore;             // "HOME:AWAY" score at the start
  // With --quick-match: the match of a mode (season, tournament, zeri, vud, daily, practice),
  // filled from the progress on --data-dir; --round, --stage and --level pick it.
  std::string gameType;
  std::optional<int64_t> round, stage, level;
  std::string practice;          // "TYPE:ID": the practice level to start in the practice scene
  std::string practiceMinigame;  // "harness": the developer harness plays every row
  // Footballer generation of field players and goalkeepers: "first" or "second" (the default).
  std::string playerGeneration = "second";
  std::string keeperGeneration = "second";
  std::vector<std::string> devtools;  // developer overlays of --devtools, checked names
  std::string legacyScreen;           // the LegacyScreens scene opens this screen after the menu's start
  std::string aiOverlay;              // team sandbox: "home:N" or "away:N", the footballer whose regions show
};

// Checks --teams, --stadium and --weather against the content tables and writes them into
// GameInfo through its setters. False with a message for a value the game cannot use.
bool ApplyMatchOptions(const GameOptions& options, std::string& error);

// Checks --practice and --practice-minigame against the level tables, writes the level into
// GameInfo and puts the developer harness in place when asked. False with a message otherwise.
bool ApplyPracticeOptions(const GameOptions& options, std::string& error);

// Registers every scene of the game by build index and name.
void RegisterGameScenes(pw::SceneSystem& scenes);

// Builds the engine for these options (platform, script, scenes). Returns false with a message
// when an option is unusable (for instance a malformed script).
bool PrepareEngine(pw::Engine& engine, const GameOptions& options, std::string& error);

// False, with one line on stderr, when the binary has no assets folder to run on.
bool AssetsFolderFound();

// Runs the game from build index 0 until quit or the frame limit; flushes the preferences on exit.
int RunGame(const GameOptions& options);
// --check-content for the mini-games: each template built headless and checked, each challenge
// row against the game it plays; 0 when all is well.
int CheckMiniGameContent();

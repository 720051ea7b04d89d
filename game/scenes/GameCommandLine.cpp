/*
 * Turns argv into a filled GameOptions and a CommandLineResult that tells the caller whether to go
 * on. ParseGameCommandLine registers the flags through DefineGameOptions and lets CLI11 parse; the
 * option callbacks then check the text and write straight into the caller's options. A callback
 * refuses a value by throwing CLI::ValidationError, which is caught as a ParseError and becomes
 * one line on stderr and exit code 2. The callbacks hold references to their targets, so a target
 * must outlive the parse.
 */
#include "game/scenes/GameCommandLine.h"
#include "game/scenes/LegacyScreensScene.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include <CLI/CLI.hpp>

#include "game/devtools/DevTools.h"
#include "game/players/FootballerTemplates.h"
#include "game/scenes/TeamSandboxHost.h"

namespace GameCommandLine {

namespace {
// std::from_chars over the whole text; no exceptions, no locale, no partial reads.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
  // Success needs both no error and an end pointer at the last character: "12" passes, while
  // "12x", "12.5", " 12" and "+12" fail. A minus sign is accepted only when T is signed. On
  // overflow from_chars reports an error and leaves `out` as it was.
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

namespace {
// Target is int64_t or std::optional<int64_t>; plain assignment serves both, so an optional stays
// empty unless its option is given with a good value.
template <class Target>
void AddRangedInt(CLI::App& app, const std::string& name, Target& target, int64_t lo, int64_t hi, const std::string& help) {
  // Registered as a string option so that the conversion and the wording of the error stay here
  // instead of with CLI11. `target` is captured by reference, the bounds and the name by value,
  // because this function has returned by the time the callback runs.
  app.add_option_function<std::string>(
         name,
         [&target, lo, hi, name](const std::string& text) {
           int64_t v = 0;
           // The range is compared only after a full parse, and both ends belong to it: with 1 to
           // 5, "5" is stored while "6" and "five" throw. The target is written after the check,
           // so a refused value never reaches it.
           if (!ParseWhole(text, v) || v < lo || v > hi)
             throw CLI::ValidationError(name, "\"" + text + "\" is not a whole number from " + std::to_string(lo) + " to " +
                                                  std::to_string(hi));
           target = v;
         },
         help)
      ->type_name("N");
}
}  // namespace

void AddInt(CLI::App& app, const std::string& name, int64_t& target, int64_t lo, int64_t hi, const std::string& help) {
  AddRangedInt(app, name, target, lo, hi, help);
}

void AddInt(CLI::App& app, const std::string& name, std::optional<int64_t>& target, int64_t lo, int64_t hi,
            const std::string& help) {
  AddRangedInt(app, name, target, lo, hi, help);
}

// Seeds need their own function because int64_t stops at half the unsigned range. ParseWhole with
// uint64_t takes 18446744073709551615 and refuses one more, as well as "-1".
void AddSeed(CLI::App& app, const std::string& name, std::optional<uint64_t>& target, const std::string& help) {
  app.add_option_function<std::string>(
         name,
         [&target, name](const std::string& text) {
           uint64_t v = 0;
           if (!ParseWhole(text, v))
             throw CLI::ValidationError(name, "\"" + text + "\" is not a whole number from 0 to 18446744073709551615");
           target = v;
         },
         help)
      ->type_name("N");
}

void AddText(CLI::App& app, const std::string& name, std::string& target, const std::string& help, bool mustExist) {
  app.add_option_function<std::string>(
         name,
         [&target, name, mustExist](const std::string& text) {
           // The error_code overload keeps a path that can't be examined from throwing a
           // filesystem exception, which the ParseError handler would not catch; it counts as no
           // file. A folder is refused too, as it is not a regular file. Without mustExist the
           // text is stored as given.
           std::error_code ec;
           if (mustExist && !std::filesystem::is_regular_file(text, ec))
             throw CLI::ValidationError(name, "no file \"" + text + "\"");
           target = text;
         },
         help)
      ->type_name(mustExist ? "FILE" : "TEXT");
}

}  // namespace GameCommandLine

namespace {
// Only binds flags to targets; nothing in `opt` changes until the parse runs. The type of each
// field picks the AddInt overload, so making a field optional changes "not given" from its default
// to empty without touching the line here.
void DefineGameOptions(CLI::App& app, GameOptions& opt, bool& checkContent) {
  using namespace GameCommandLine;
  app.add_flag("--headless", opt.headless, "Run with no window, null renderer and null audio at a fixed 1/60 s frame");
  app.add_flag("--fixed-step", opt.fixedStep,
               "In a window, advance each frame by 1/60 s without pacing, so a script plays as it does headless");
  AddInt(app, "--frames", opt.frames, 0, INT64_MAX, "Stop after N frames");
  AddText(app, "--script", opt.script, "Replay timed input from a JSON file", true);
  AddText(app, "--data-dir", opt.dataDir, "Folder for saves, preferences and analytics");
  AddSeed(app, "--seed", opt.seed, "Seed of the shared random generator");
  AddText(app, "--trace", opt.trace, "Append one JSON line per engine-visible event to FILE");
  AddText(app, "--screenshot", opt.screenshot, "Write the last frame as PNG");
  AddText(app, "--frame-stats", opt.frameStats, "At exit, write p50, p95 and p99 of frame wall time and main-thread CPU time to FILE (JSON)");
  AddText(app, "--scene", opt.startScene, "Start in this scene (name or build index) instead of the splash");
  AddText(app, "--profile", opt.profile, "Fill the empty --data-dir with a developer profile's progress before the first scene");
  // Up to the last second of the year 9999, which every calendar routine can still show.
  AddInt(app, "--now", opt.now, 0, 253402300799, "Start the game clock at UNIX_SECONDS (UTC); it then runs with unscaled time");
  AddText(app, "--teams", opt.teams, "Home and away team ids of the next match, HOME:AWAY (checked against the team table)");
  AddInt(app, "--stadium", opt.stadium, 0, INT32_MAX, "Stadium id of the next match (0: the default)");
  AddInt(app, "--weather", opt.weather, 0, 3, "Weather of the next match: 0 random, 1 sunny, 2 rain, 3 snow");
  AddText(app, "--practice", opt.practice, "Start the practice level TYPE:ID (career, daily, zeri, vud) in the practice scene");
  AddText(app, "--practice-minigame", opt.practiceMinigame, "With --practice: \"harness\" plays the level with developer keys");
  app.add_flag("--quick-match", opt.quickMatch,
               "Open the match scene with a quick match of --teams (home yours, away the computer's)");
  AddInt(app, "--length", opt.length, 1, 5, "Match length 1 to 5 (2 to 10 real minutes)");
  AddText(app, "--special", opt.special,
          "Rule variant: None, MaxPower, RandomPower, BouncyBall, NoGoalies or FastPlayers");
  app.add_flag("--autoplay", opt.autoplay,
               "Both sides on the computer; every awaited tap is answered; quits after the last match");
  AddInt(app, "--matches", opt.matches, 1, 1000, "With --autoplay: matches to play in one run");
  // Both generation flags share one callback body. The loop variables end with each pass, so the
  // callback keeps its own copy of the pointer and of the flag name; the pointer leads into `opt`,
  // which lives on.
  for (auto [name, target] : {std::pair{"--player-generation", &opt.playerGeneration},
                               std::pair{"--keeper-generation", &opt.keeperGeneration}})
    app.add_option_function<std::string>(
           name,
           [target, flag = std::string(name)](const std::string& text) {
             // Only the text is kept; the parsed generation serves as a yes or no here.
             if (!FootballerTemplates::ParseGeneration(text))
               throw CLI::ValidationError(flag, "\"" + text + "\" is not first or second");
             // Runs after the general check and only for the keeper: "first" is a valid
             // generation, yet needs a goalkeeper template that may be absent, while the same word
             // for the field players passes.
             if (flag == "--keeper-generation" && text == "first" && !FootballerTemplates::FirstGenerationKeeper())
               throw CLI::ValidationError(flag, "the first-generation goalkeeper is not available in this build");
             *target = text;
           },
           std::string("Footballer generation of the ") +
               (target == &opt.playerGeneration ? "field players" : "goalkeepers") + ": first or second (default)")
        ->type_name("GEN");
  AddInt(app, "--start-minute", opt.startMinute, 0, 90, "Start the match clock at this minute (90: full time)");
  AddText(app, "--start-score", opt.startScore, "Score at the start, HOME:AWAY (0 to 99 each)");
  AddText(app, "--game-type", opt.gameType,
          "With --quick-match: a match of season, tournament, zeri, vud, daily or practice from the saved progress");
  AddInt(app, "--round", opt.round, 0, 99, "With --game-type: the season round or tournament round (default: the next one)");
  AddInt(app, "--stage", opt.stage, 0, 99, "With --game-type: the cup or tournament stage (default: from the level)");
  AddInt(app, "--level", opt.level, 1, INT32_MAX, "With --game-type: the level row (default: the next open match)");
  app.add_option_function<std::string>(
         "--ai-overlay",
         [&opt](const std::string& text) {
           // `side` and `slot` only receive the trial parse and are dropped; the option keeps the
           // raw text.
           TeamSide side = TeamSide::Home;
           int slot = -1;
           if (!TeamSandboxHost::ParseOverlayRequest(text, side, slot))
             throw CLI::ValidationError("--ai-overlay", "\"" + text + "\" is not home:N or away:N with N from 0 to 10");
           opt.aiOverlay = text;
         },
         "Team sandbox: open the region overlay on this footballer (home:N or away:N, N the team slot 0-10)")
      ->type_name("SIDE:N");
  app.add_option_function<std::string>(
         "--devtools",
         [&opt](const std::string& text) {
           std::string why;
           // The parser fills opt.devtools itself and gives the reason in `why`, which becomes the
           // error message.
           if (!DevTools::Parse(text, opt.devtools, why)) throw CLI::ValidationError("--devtools", why);
         },
         "Developer overlays, a comma list of levels, fps, labels, stats, memory, animator, stagger, result, regions")
      ->type_name("LIST");
  app.add_option_function<std::string>(
         "--legacy-screen",
         [&opt](const std::string& text) {
           // Checked against the same name list that the scene draws its buttons from, so a name
           // added there is accepted here as well.
           if (!LegacyScreensScene::IsName(text)) throw CLI::ValidationError("--legacy-screen", "no older screen named \"" + text + "\"");
           opt.legacyScreen = text;
         },
         "With --scene LegacyScreens: open this older screen once the menu has started")
      ->type_name("NAME");
  // Goes to the result and not to GameOptions, so the caller decides what a content check means;
  // `run` still becomes true.
  app.add_flag("--check-content", checkContent,
               "Load every content table, print the row counts and exit non-zero on the first broken table");
}
}  // namespace

// `result` starts as "do not run, exit code 0", which is just what the help path returns. On a bad
// value `options` may already hold fields written before the failure, so use it only when `run` is
// true.
CommandLineResult ParseGameCommandLine(int argc, const char* const* argv, GameOptions& options) {
  CLI::App app{"Pitchwise - arcade football"};
  CommandLineResult result;
  DefineGameOptions(app, options, result.checkContent);
  try {
    // CLI11 takes argv[0] as the program name and reads the options from argv[1] on.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a ParseError, so this handler must stay ahead of the general one;
    // otherwise asking for help would print an error and exit with 2.
    std::fputs(app.help().c_str(), stdout);
    return result;
  } catch (const CLI::ParseError& e) {
    // One line, naming the option (CLI11's own messages name it too).
    std::string line = e.what();
    // The message quotes the user's text, which may hold line breaks; turning them into spaces
    // keeps the promise of a single line.
    for (char& c : line)
      if (c == '\n') c = ' ';
    std::fprintf(stderr, "pitchwise: %s\n", line.c_str());
    result.exitCode = 2;
    return result;
  }
  // Reached only when the parse threw nothing.
  result.run = true;
  return result;
}

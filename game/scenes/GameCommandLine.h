#pragma once
// The executable's command line. Every value is checked here; a bad one ends the run with exit
// code 2 and one line on stderr naming the option, before anything starts.
//
// Adding a flag: give GameOptions a field, then one line in DefineGameOptions, for instance
//   AddInt(app, "--rounds", opt.rounds, 1, 99, "Rounds to play");
// (ranges are inclusive; AddInt, AddSeed and AddText cover numbers and checked text).
#include <cstdint>
#include <optional>
#include <string>

#include "game/scenes/GameApp.h"

namespace CLI {
class App;
}

struct CommandLineResult {
  bool run = false;  // false: exit now with `exitCode` (help shown, a bad value, a finished check)
  int exitCode = 0;
  bool checkContent = false;
};

// Parses argv into options. Writes help to stdout and errors (one line) to stderr.
CommandLineResult ParseGameCommandLine(int argc, const char* const* argv, GameOptions& options);

namespace GameCommandLine {
// An integer option in [lo, hi]; anything else (text, fractions, overflow) is a bad value.
void AddInt(CLI::App& app, const std::string& name, int64_t& target, int64_t lo, int64_t hi, const std::string& help);
// The same, left empty when the option is not given.
void AddInt(CLI::App& app, const std::string& name, std::optional<int64_t>& target, int64_t lo, int64_t hi,
            const std::string& help);
// An unsigned 64-bit option (seeds).
void AddSeed(CLI::App& app, const std::string& name, std::optional<uint64_t>& target, const std::string& help);
// A text option; `mustExist` checks that the file is there.
void AddText(CLI::App& app, const std::string& name, std::string& target, const std::string& help, bool mustExist = false);
}  // namespace GameCommandLine

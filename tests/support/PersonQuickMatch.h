#pragma once
// The quick match a person plays in the match tests: teams 103 and 127, length 1, on the
// finished career's profile, headless, the main scene loaded and two frames run.
#include <string>

#include "support/TestEngine.h"

namespace pwtest {

// False, with the step's error, when the engine, the profile or the match options fail.
// The generations are the --player-generation and --keeper-generation words.
bool StartPersonQuickMatch(TestEngine& te, std::string& error, const std::string& players = "second",
                           const std::string& keepers = "second");

}  // namespace pwtest

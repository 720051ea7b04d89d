#pragma once
// Recording and replaying a bot journey's input: a journey saves what its bot fed as a --script
// file (only with PW_RERECORD set), and the committed file replays through the real game.
#include <filesystem>
#include <optional>
#include <cstdint>
#include <string>

namespace pwtest {
class MiniGameRig;

// The trace lines that tell what happened in a journey (zones, the games' events and layouts,
// reports, the end), one a line, for a failed expectation's message.
std::string JourneyStory(const MiniGameRig& rig);
// True when the journeys should write their scripts again.
bool Rerecording();
// Writes the rig's input to tests/e2e/<name> when re-recording; the run ends a little after.
void RecordJourney(MiniGameRig& rig, const std::string& name);

struct JourneyReplay {
  int successes = 0, failures = 0;
  std::optional<bool> won;
  int rank = 0;
};
// Plays tests/e2e/<script> headless through the game on `practice` with a seeded `profile` in
// `dir`, and reads the outcome from its trace.
JourneyReplay ReplayJourney(const std::string& script, const std::string& practice, const std::string& profile,
                            const std::filesystem::path& dir, uint64_t seed = 3);
}  // namespace pwtest

#pragma once
// Writes of kept data (saves, preferences) that failed in this run. Each is traced
// "save_failed" with the file and the reason, and counted until a screen that tells the player
// takes the count, so a failure is never shown as if the data had been kept.
#include <string>

namespace pw::SaveFailures {

void Report(const std::string& file, const std::string& reason);
// Failures reported since the last Take.
int Pending();
int Take();

}  // namespace pw::SaveFailures

#pragma once
// Whether the developer start of the match (--start-minute, --start-score) holds for the first
// match of the run only (a match the menu starts) rather than for every match; per run.
namespace MatchStartOnce {
void Set(bool firstMatchOnly);
bool Get();
}  // namespace MatchStartOnce

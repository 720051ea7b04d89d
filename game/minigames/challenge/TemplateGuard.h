#pragma once
// A shooting game whose template lacks what it needs (its catalog check fails) does not play:
// one error names every problem, and the first tap ends the level with a forced failure.
class PratciseData;

namespace TemplateGuard {
// True when the game's template passes the check registered under `name`.
bool Usable(PratciseData& game, const char* name);
}  // namespace TemplateGuard

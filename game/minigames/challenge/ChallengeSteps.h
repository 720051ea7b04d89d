#pragma once
// The steps the challenge games share, as functions each game calls in its own order: reading
// the challenge type and its limits, the counters and their display, the timer, the hazard and
// good-zone rules with their penalties and floating texts, the guide arrows and the two report
// styles with the counted-step variants. The set-up steps of the career drills serve here too.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/content/LevelEnums.h"

namespace pw {
class GameObject;
}
class DailyChallengePratcise;
class Effects;
class PratciseCheckpoint;
class PratciseGame;
class PlayerInputManager;
class SoccerPlayer;
class Team;
struct DrillControls;

// Which counted steps a checkpoint-style game makes (the rest of its reports are final).
enum class CountedSteps {
  TimeAndScore,       // checkpoint reports in Time and Score levels, success and failure
  TimeSuccess,        // checkpoint successes in Time levels
  EverySuccessGoesOn  // checkpoint successes in every type, never ending the attempt
};

namespace ChallengeSteps {
inline const pw::Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Orange{1, 0.65f, 0, 1};
constexpr float TextRise = 3.0f;
constexpr int TextSize = 144;
constexpr float TimePenalty = 5.0f;
constexpr int ScorePenalty = 50, GoodZonePoints = 100;

// Set-up 1-3: the controller, the row's type, and in Time levels the limit from rank 0 (0 when
// the row has none, so the first frame of play fails).
void ReadChallenge(DailyChallengePratcise& g);
// Guide arrows at half alpha at once (missing ones skipped), faded out when play starts.
void ArrowsAtHalf(const std::vector<pw::Ref<Effects>>& arrows);
void ArrowsFadeOut(const std::vector<pw::Ref<Effects>>& arrows);
// Restart's counters: 0 objectives, the starting score, 0 s; Time levels show the full limit,
// Score levels the score.
void ResetCounters(DailyChallengePratcise& g, int startScore = 0);
// The first restart: (controls window), input off, instruction bubble shown, hint hidden, arrows.
void WaitForFirstTap(DailyChallengePratcise& g, bool joystickToo, const std::vector<pw::Ref<Effects>>& arrows);
// The scene's controls (PlayerInputManager::instance, else `fallback`) for the user's footballer
// `p`: the stick where it is, his controller, the permissions and both teams. Returns the controls.
PlayerInputManager* SceneControls(SoccerPlayer* p, const DrillControls& c, Team* user, Team* opponents,
                                  PlayerInputManager* fallback = nullptr);
// How many items a run spawns: in Score levels the row's objectives when it gives any, else the
// game's own count.
int ScoreSpawns(const DailyChallengePratcise& g, int own);
// The one footballer the user runs with, made for team A, which is set up with him on the left.
std::vector<pw::Ref<SoccerPlayer>> UserFootballer(PratciseGame* game, Team* teamA);
// Set-up 11: the instruction bubble at the fixed point (0, -200) or at `focus`, the hint bubble.
void ShowBubbles(DailyChallengePratcise& g, const pw::Vector2* focus);
// Play: bubble hidden (and arrows faded) when shown, input on.
void Play(DailyChallengePratcise& g, bool joystickToo, const std::vector<pw::Ref<Effects>>& arrows);

// Timer of Time levels: the frame's time added and the time left shown; true when it ran out
// (tested after the display).
bool TimerStep(DailyChallengePratcise& g, float dt);
// A hazard touched: the zone consumed (tag 0, faded), then in Time levels +5 s ("-5s", the fail
// sound, the time shown; true when it ran out), in the types `scorePenalty` names -50 points.
// The floating text rises `rise` over the zone.
bool Hazard(DailyChallengePratcise& g, PratciseCheckpoint* zone, bool scorePenalty, float rise = TextRise,
            int size = TextSize);
// A good zone in Score levels: +100, green, consumed; false (nothing done) in other types.
bool GoodZone(DailyChallengePratcise& g, PratciseCheckpoint* zone, bool sound = true);
// A floating text over a world point.
void FloatText(DailyChallengePratcise& g, const pw::Vector3& at, int number, const pw::Color& c, int size = TextSize);
void FloatText(DailyChallengePratcise& g, const pw::Vector3& at, const std::string& text, const pw::Color& c,
               int size = TextSize);
void PlayFailSound();
void PlayCheckpointSound();

// Parameterless style, the final report: `stop` (the footballers), input off, the report with
// GetReward (or 0 when the game ignores the type), the block set. False while blocked.
bool ReportFinal(DailyChallengePratcise& g, bool& blockAll, bool success, bool forceFail, bool joystickToo,
                 const std::function<void()>& stop, bool valueZero = false);
// Checkpoint style: a counted step in the types `variant` counts, else the final report.
bool ReportCheckpoint(DailyChallengePratcise& g, bool& blockAll, bool success, bool checkpoint, CountedSteps variant,
                      bool forceFail, bool joystickToo, const std::function<void()>& stop);
// Whether a checkpoint report of that kind is a counted step in the level's type.
bool IsCountedStep(CountedSteps variant, LevelChallengeType type, bool success, bool checkpoint);

// What Attempts levels of a knock-down game do with a settled shot that did not clear everything.
enum class MissedShot { CountsWhileShotsLeft, Fails };
// The end of a knock-down game's shot once what it hit has settled (`cleared`: everything is
// down): Time levels restart until it is cleared, then win; Attempts levels win when it is
// cleared, else do as `missed` says (count the shot and restart while `shots` is under
// `maxShots`, then fail); Score levels count the shot and restart while shots are left, the last
// one ending the level. `shots` goes back to 0 when the level ends.
void ShotSettled(DailyChallengePratcise& g, bool cleared, int& shots, int maxShots, MissedShot missed);
}  // namespace ChallengeSteps

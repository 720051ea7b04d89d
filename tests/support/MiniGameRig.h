#pragma once
// The mini-game rig: the real practice scene (build index 7) in-process, headless, on a level
// made in the test (game type, challenge type, objectives, attempts, flags, ranks) or a table
// row, with a registered template or a test layout, a seed and a data folder. It records every
// report (success, value, checkpoint, force, frame, attempt) and the level's end (won, lost,
// rank), injects zone entries and exits through the zone's own report path, ball flags, owners
// and taps, and steers footballer 0 with the scripted stick as a player would: a bot that
// aims the stick through the controls' camera mapping and can save its input as a --script file.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "game/content/GameType.h"
#include "game/content/LevelEnums.h"
#include "game/practice/MiniGameRegistry.h"

namespace pw {
class Engine;
class GameObject;
}  // namespace pw
class BallOwner;
class BaseCareerDefinition;
class PratciseCheckpoint;
class PratciseData;
class PratciseDefinition;
class PratciseGame;
class SoccerPlayer;

namespace pwtest {

// A level made in the test.
struct RigLevel {
  ::GameType type = ::GameType::DailyChallenge;  // Pratcise: a career level without a row
  LevelChallengeType challenge = LevelChallengeType::Time;
  LevelChallengeTypeFlag flags = LevelChallengeTypeFlag::Time;
  int objectives = 0;
  int attempts = 0;
  std::vector<int> ranks;  // thresholds from rank 0
  std::string data;        // the mini-game's name
  int rowId = 900;
};

// A challenge row of one type for the game `data`, flagged with that type alone.
RigLevel ChallengeLevel(std::string data, LevelChallengeType type, int objectives, std::vector<int> ranks, int attempts);

struct RigReport {
  bool success = false;
  float value = 0.0f;
  bool checkpoint = false;
  bool force = false;
  int64_t frame = 0;
  int attempt = 0;
};

struct RigEnd {
  bool won = false;
  int rank = 0;
};

class MiniGameRig {
 public:
  struct Options {
    uint64_t seed = 1;
    std::filesystem::path dataDir;  // empty: a fresh temporary folder
    std::string profile;            // a developer profile seeded into the folder first
    bool steeringDouble = false;    // footballers on the steering controller double
  };
  explicit MiniGameRig(Options o);
  MiniGameRig();
  ~MiniGameRig();

  // A test layout in place of every row's template (call before starting).
  void UseTemplate(MiniGameRegistry::Builder builder);
  // The level by the --practice argument ("career:1", "daily:18", "def:40"), or made here.
  bool Start(const std::string& practiceArg);
  bool Start(const RigLevel& level);

  pw::Engine& engine();
  PratciseGame* Game() const;
  PratciseData* MiniGame() const;
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(MiniGame());
  }
  SoccerPlayer* Player() const;  // the controlled footballer
  const std::filesystem::path& dataDir() const { return _dataDir; }

  // One engine frame (the bot's stick first), reports and the end collected after it.
  void Frame();
  void Frames(int n);
  // Frames until pred holds (checked after each frame) or maxFrames ran; true when it held.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames);
  // A tap at the screen centre in the next frame (pressed and released).
  void Tap();
  // The Special button pressed or released in the next frame, as a pad or keyboard press.
  void Special(bool down);
  // Any named button (Pass, Shoot, Special) pressed or released in the next frame.
  void Button(const char* name, bool down);
  // The stick held at (x, y) from the next frame on, two decimals as a script keeps it (for
  // bots that do not steer a footballer, such as one turning a kick's arrow).
  void Stick(float x, float y);

  // Injection.
  static void Enter(PratciseCheckpoint* zone, pw::GameObject* body);
  static void Exit(PratciseCheckpoint* zone, pw::GameObject* body);
  void BallFlags(bool goal, bool behindGoal, bool aut);
  void GiveBall(BallOwner* owner);  // none: the ball is free
  // The ball taken from its holder and rolled off by `offset` on the ground (a kick that hits
  // nothing by itself).
  static void RollBallOff(const pw::Vector3& offset);

  // The bot: each frame the point footballer 0 should run to (none: stick released), and
  // whether to press Special this frame.
  using Steering = std::function<std::optional<pw::Vector3>(MiniGameRig&)>;
  void Steer(Steering s) { _steer = std::move(s); }
  // The stick that sends the controlled footballer along world direction d (x, z), from the
  // main camera as the controls map it; zero for a zero direction.
  static pw::Vector2 StickFor(const pw::Vector3& d);
  // The input the bot and the taps fed, as a --script file.
  bool SaveScript(const std::filesystem::path& file) const;
  const nlohmann::json& Script() const { return _script; }

  const std::vector<RigReport>& Reports() const { return _reports; }
  const std::optional<RigEnd>& End() const { return _end; }
  int Successes() const;
  int Failures() const;
  const std::vector<nlohmann::json>& Trace() const;
  std::vector<nlohmann::json> TraceOf(const std::string& event) const;

 private:
  void Collect();
  void Feed(const char* axis, float v);
  Options _o;
  std::unique_ptr<struct RigTemp> _temp;
  std::filesystem::path _dataDir;
  std::unique_ptr<pw::Engine> _engine;
  std::unique_ptr<PratciseDefinition> _def;
  std::unique_ptr<BaseCareerDefinition> _row;
  Steering _steer;
  MiniGameRegistry::Builder _template;
  bool _tapNext = false;
  float _axisX = 0.0f, _axisY = 0.0f;
  nlohmann::json _script = nlohmann::json::array();
  size_t _traceSeen = 0;
  std::vector<RigReport> _reports;
  std::optional<RigEnd> _end;
};

}  // namespace pwtest

// pitchwise-progress --data-dir D [--seed N] CMD ...
//   Drives the competitions' progress as the menu, the map screens, the practice completion and
//   the match end do, then prints the state as JSON. Exit 0 done, 1 refused, 2 misuse.
//
//   season start CLUB | season play ROUND MY THEIR | season show
//   tournament start NATION | tournament play STAGE MY THEIR [--shootout won|lost] | tournament show
//   zeri|vud pick TEAM | zeri|vud level ID STARS (0: failed) | zeri|vud claim | zeri|vud show
//   zeri match LEVEL MY THEIR [--shootout won|lost] | vud match SLOT MY THEIR [--shootout won|lost]
// MY and THEIR are the goals at full time; a shoot-out's winner gets its goal added here.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ProgressState.h"
#include "engine/core/DumpJson.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFailures.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/VuDProgress.h"

namespace {

constexpr int kDone = 0, kRefused = 1, kMisuse = 2;

const char* kUsage =
    "usage: pitchwise-progress --data-dir DIR [--seed N] COMMAND\n"
    "  season start CLUB | season play ROUND MY THEIR | season show\n"
    "  tournament start NATION | tournament play STAGE MY THEIR [--shootout won|lost] | tournament show\n"
    "  zeri|vud pick TEAM | zeri|vud level ID STARS | zeri|vud claim | zeri|vud show\n"
    "  zeri match LEVEL MY THEIR [--shootout won|lost] | vud match SLOT MY THEIR [--shootout won|lost]\n";

int Misuse(const std::string& why) {
  std::cerr << "pitchwise-progress: " << why << "\n" << kUsage;
  return kMisuse;
}

// A step whose save failed is refused for that reason, not as a step that did not apply.
int Refuse(const std::string& why) {
  std::cerr << "pitchwise-progress: " << (pw::SaveFailures::Pending() > 0 ? "the change could not be saved" : why) << "\n";
  return kRefused;
}

std::optional<int> Number(const std::string& s) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// The command's words after the mode and the verb, with --shootout taken out.
struct Command {
  std::string mode, verb;
  std::vector<int> args;
  int shootout = 0;  // 0 none, 1 won, 2 lost
};

std::optional<std::string> Parse(const std::vector<std::string>& words, Command& c) {
  if (words.size() < 2) return "missing command";
  c.mode = words[0];
  c.verb = words[1];
  for (size_t i = 2; i < words.size(); ++i) {
    if (words[i] == "--shootout") {
      if (i + 1 >= words.size() || (words[i + 1] != "won" && words[i + 1] != "lost")) return "--shootout takes won or lost";
      c.shootout = words[++i] == "won" ? 1 : 2;
      continue;
    }
    auto n = Number(words[i]);
    if (!n) return "not a number: " + words[i];
    c.args.push_back(*n);
  }
  struct Shape {
    const char* mode;
    const char* verb;
    size_t args;
    bool shootout;
  };
  static const Shape shapes[] = {
      {"season", "start", 1, false},     {"season", "play", 3, false}, {"season", "show", 0, false},
      {"tournament", "start", 1, false}, {"tournament", "play", 3, true}, {"tournament", "show", 0, false},
      {"zeri", "pick", 1, false},        {"zeri", "level", 2, false},  {"zeri", "match", 3, true},
      {"zeri", "claim", 0, false},       {"zeri", "show", 0, false},   {"vud", "pick", 1, false},
      {"vud", "level", 2, false},        {"vud", "match", 3, true},    {"vud", "claim", 0, false},
      {"vud", "show", 0, false},
  };
  for (const Shape& s : shapes)
    if (c.mode == s.mode && c.verb == s.verb) {
      if (c.args.size() != s.args) return c.mode + " " + c.verb + " takes " + std::to_string(s.args) + " numbers";
      if (c.shootout && !s.shootout) return "--shootout belongs to a match";
      return std::nullopt;
    }
  return "unknown command: " + c.mode + " " + c.verb;
}

// A shoot-out is given exactly when the match end would have one; its winner gets the goal.
std::optional<std::string> ApplyShootout(bool due, int shootout, int& my, int& their) {
  if (due && !shootout) return "this result goes to penalties: add --shootout won|lost";
  if (!due && shootout) return "no shoot-out follows this result";
  if (shootout == 1) ++my;
  if (shootout == 2) ++their;
  return std::nullopt;
}

void Print(const nlohmann::json& j) { std::cout << pw::DumpJson(j, 2) << "\n"; }

int Season(const Command& c) {
  if (c.verb == "start" && !SeasonSchedule::StartSeason(c.args[0]))
    return Refuse("club " + std::to_string(c.args[0]) + " cannot start a season");
  if (c.verb == "play" && !SeasonSchedule::RecordMatch(c.args[0], c.args[1], c.args[2]).recorded)
    return Refuse("round " + std::to_string(c.args[0]) + " is not the club's to record");
  Print(progresstool::SeasonState());
  return kDone;
}

int Tournament(const Command& c) {
  if (c.verb == "start" && !TournamentProgress::StartTournament(c.args[0]))
    return Refuse("nation " + std::to_string(c.args[0]) + " cannot start a tournament");
  if (c.verb == "play") {
    int nation = 0;
    TournamentProgress t;
    if (!GameData::GetInt(Core::SelectedTournamentTeamIDKey, nation) || !t.LoadProgress())
      return Refuse("no tournament is running");
    int my = c.args[1], their = c.args[2];
    if (auto why = ApplyShootout(t.NeedsShootout(c.args[0], nation, my, their), c.shootout, my, their)) return Refuse(*why);
    if (!TournamentProgress::RecordLeg(c.args[0], my, their, c.shootout).recorded)
      return Refuse("the nation has no open tie in stage " + std::to_string(c.args[0]));
  }
  Print(progresstool::TournamentState());
  return kDone;
}

// The menu hub's set-up of a cup: load, else a fresh saved record; the mode card's unlock
// animation is flagged when the career's last trophy is already claimed.
template <class P>
void SetUpCup(P& p) {
  if (p.LoadProgress(false)) return;
  CareerProgress career;
  p.LoadOrCreate(career.LoadProgress(false) && career.LastTrophyIsClaimed());
}

template <class P>
int CupCommon(P& p, const Command& c) {
  if (c.verb == "pick" && !p.PickTeam(c.args[0])) return Refuse("no team " + std::to_string(c.args[0]));
  if (c.verb == "level") {
    const int stars = c.args[1];
    if (stars < 0 || stars > 3) return Refuse("stars are 0 to 3");
    const CupPracticeResult r = p.RecordPractice(c.args[0], stars > 0, stars);
    if (r == CupPracticeResult::Ignored || r == CupPracticeResult::NotSaved)
      return Refuse("level " + std::to_string(c.args[0]) + " is not open");
  }
  if (c.verb == "claim") {
    CareerProgress career;
    career.LoadProgress(false);
    if (!p.ClaimTrophy(career)) return Refuse("the trophy is not open to claim");
  }
  return kDone;
}

int Zeri(const Command& c) {
  CopaProgress p;
  SetUpCup(p);
  if (int rc = CupCommon(p, c)) return rc;
  if (c.verb == "match") {
    int my = c.args[1], their = c.args[2];
    if (auto why = ApplyShootout(CopaProgress::NeedsShootout(c.args[0], my, their), c.shootout, my, their)) return Refuse(*why);
    if (!p.RecordMatch(c.args[0], my, their, c.shootout != 0).recorded)
      return Refuse("level " + std::to_string(c.args[0]) + " is no open match");
  }
  Print(progresstool::ZeriState(p));
  return kDone;
}

int VuD(const Command& c) {
  VuDProgress p;
  SetUpCup(p);
  if (int rc = CupCommon(p, c)) return rc;
  if (c.verb == "match") {
    int my = c.args[1], their = c.args[2];
    if (auto why = ApplyShootout(p.NeedsShootout(c.args[0], my, their), c.shootout, my, their)) return Refuse(*why);
    if (!p.RecordMatch(c.args[0], my, their, c.shootout != 0).recorded)
      return Refuse("slot " + std::to_string(c.args[0]) + " is no open match");
  }
  Print(progresstool::VuDState(p));
  return kDone;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir;
  std::optional<uint64_t> seed;
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--data-dir" || a == "--seed") {
      if (i + 1 >= argc) return Misuse(a + " needs a value");
      const std::string v = argv[++i];
      if (a == "--data-dir") {
        dataDir = v;
      } else {
        auto n = Number(v);
        if (!n || *n < 0) return Misuse("--seed takes a number");
        seed = static_cast<uint64_t>(*n);
      }
    } else if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return kDone;
    } else {
      words.push_back(a);
    }
  }
  if (dataDir.empty()) return Misuse("--data-dir is required");
  Command c;
  if (auto why = Parse(words, c)) return Misuse(*why);
  pw::DataFolderLock folderLock;
  std::string why;
  bool inUse = false;
  if (!pw::PrepareDataFolder(dataDir, why, folderLock, &inUse)) {
    if (inUse) std::cerr << "pitchwise-progress: the data folder " << dataDir << " is in use by another running game\n";
    else std::cerr << "pitchwise-progress: cannot use the data folder " << dataDir << ": " << why << "\n";
    return kMisuse;
  }

  pw::EngineConfig cfg;
  cfg.headless = true;
  cfg.dataDir = dataDir;
  cfg.seed = seed;
  pw::Engine engine(cfg);
  int rc = kMisuse;
  if (c.mode == "season") rc = Season(c);
  else if (c.mode == "tournament") rc = Tournament(c);
  else if (c.mode == "zeri") rc = Zeri(c);
  else if (c.mode == "vud") rc = VuD(c);
  const bool flushed = GameData::ApplyChanges();
  if (rc == kDone && (!flushed || pw::SaveFailures::Pending() > 0)) return Refuse("the change could not be saved");
  return rc;
}

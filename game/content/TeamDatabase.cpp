/*
 * Fills the team table and answers searches on it. Read loads the rows and has UpdateCounts count
 * nations and clubs; SetIDs then sizes its pointer lists by those counts, so it must run after
 * Read. The lists borrow rows owned by `teams`.
 */
#include "game/content/TeamDatabase.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Utf8.h"

TeamDefinition* TeamDatabase::GetTeamById(int id) const {
  return FirstRow(teams, [id](const TeamDefinition& t) { return t.ID() == id; });
}

// Case-insensitive, by upper-casing both sides. Nations compare by their localised name, so a
// match depends on the current texts.
TeamDefinition* TeamDatabase::GetTeamByName(std::string_view name) const {
  const std::string wanted = pw::ui::Utf8::ToUpper(name);
  return FirstRow(teams, [&](const TeamDefinition& t) { return pw::ui::Utf8::ToUpper(t.Name()) == wanted; });
}

// Sorts the rows into the two lists in table order. The bounds checks keep the writes inside lists
// sized from the stored counts.
void TeamDatabase::SetIDs() {
  if (numNations > 0) nations = std::vector<TeamDefinition*>(numNations, nullptr);
  clubs.assign(numClubs, nullptr);
  size_t n = 0, c = 0;
  for (const auto& t : teams) {
    if (!t) continue;
    if (t->Type() == TeamType::Nation && numNations > 0) {
      if (n < nations->size()) (*nations)[n++] = t.get();
    } else if (t->Type() == TeamType::Club) {
      if (c < clubs.size()) clubs[c++] = t.get();
    }
  }
}

const std::string& TeamDatabase::GetRandomGoalieJersey(int& index, int exceptFor, PlayerGeneration gen) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  const auto& set = gen == PlayerGeneration::Second ? goalieJerseys2ndGen : goalieJerseys;
  if (set.empty()) {
    if (!reportedEmptyGoalieSet_) pw::Log::Error("teams_v3: a goalkeeper shirt set is empty");
    reportedEmptyGoalieSet_ = true;
    index = -1;
    return none;
  }
  const int n = static_cast<int>(set.size());
  index = pw::Random::IntExclusive(0, n);
  // Redraws until the index differs. With a single shirt that would never end, hence the test for
  // n > 1.
  if (exceptFor >= 0 && n > 1)
    while (index == exceptFor) index = pw::Random::IntExclusive(0, n);
  return set[index];
}

void TeamDatabase::UpdateCounts() {
  if (_loaded) return;
  numNations = 0;
  numClubs = 0;
  for (const auto& t : teams) {
    if (!t) continue;
    if (t->Type() == TeamType::Nation) ++numNations;
    if (t->Type() == TeamType::Club) ++numClubs;
  }
  _loaded = true;
}

void TeamDatabase::Read(ContentReader& r, const nlohmann::json& root) {
  goalieJerseys = r.TextArray(root, "goalieJerseys");
  goalieJerseys2ndGen = r.TextArray(root, "goalieJerseys2ndGen");
  teams = r.Rows<TeamDefinition>(root, "teams");
  UpdateCounts();
}

#pragma once
// Squad membership: one footballer in one team with a shirt number.
#include <string>

#include "game/content/ContentReader.h"
#include "game/content/PlayerDefinition.h"

class TeamPlayerDefinition {
 public:
  TeamPlayerDefinition() = default;
  TeamPlayerDefinition(int player, int team, int jersey) : playerId(player), teamId(team), jerseyNumber(jersey) {}

  int PlayerId() const { return playerId; }
  int TeamId() const { return teamId; }
  int JerseyNumber() const { return jerseyNumber; }
  // Those of the linked player row; only rows handed out by a squad lookup carry the link
  // (unlinked rows answer 0 and empty names rather than fail).
  int FaceId() const { return refPlayer ? refPlayer->FaceId() : 0; }
  const std::string& FirstName() const { return refPlayer ? refPlayer->FirstName() : Empty(); }
  const std::string& LastName() const { return refPlayer ? refPlayer->LastName() : Empty(); }
  int Nationality() const { return refPlayer ? refPlayer->Nationality() : 0; }
  const PlayerDefinition* RefPlayer() const { return refPlayer; }
  void SetRefPlayer(const PlayerDefinition* p) const { refPlayer = p; }
  bool Update(int team, int jersey) {
    const bool changed = team != teamId || jersey != jerseyNumber;
    teamId = team;
    jerseyNumber = jersey;
    return changed;
  }

  void Read(ContentReader& r, const nlohmann::json& o) {
    playerId = r.Int(o, "playerId");
    teamId = r.Int(o, "teamId");
    jerseyNumber = r.Int(o, "jerseyNumber");
  }

  int playerId = 0;
  int teamId = 0;
  int jerseyNumber = 0;
  // Not content: set by the squad lookups.
  mutable const PlayerDefinition* refPlayer = nullptr;

 private:
  static const std::string& Empty() {
    static const std::string e;
    return e;
  }
};

#pragma once
// The user's edits of footballers (names and shirt numbers) by footballer id, kept in
// "teamCustomizationProgress.save" whose root is the dictionary, and the teams that hold edits.
// One shared instance for the run, loaded on first use.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "game/progress/TeamCustomizationPlayer.h"

class TeamCustomizationProgress {
 public:
  using Players = std::map<int32_t, std::shared_ptr<TeamCustomizationPlayer>>;
  using SaveRoot = std::optional<Players>;

  // Made on first use (created and loaded); dropped when the Engine is torn down.
  static TeamCustomizationProgress& Instance();

  void Create();
  bool LoadProgress(bool force);
  void SetEditedTeams();
  bool GetPlayerById(int playerId, std::shared_ptr<TeamCustomizationPlayer>& item) const;
  // Stores the line's five values under the line's player id; its team counts as edited.
  void SetPlayer(int playerId, const IRosterLine& item);
  // False when the footballer had no edit. The team stays marked until RemoveTeam or a reload.
  bool RemovePlayer(int playerId);
  bool IsTeamEdited(int teamId) const { return editedTeams.count(teamId) > 0; }
  void RemoveTeam(int teamId) { editedTeams.erase(teamId); }
  void Clear();
  bool SaveProgress();

  const SaveRoot& Progress() const { return progress; }
  static bool Validate(const SaveRoot& root, std::string& why);

 private:
  SaveRoot progress;
  std::set<int> editedTeams;
  bool _loaded = false;
};

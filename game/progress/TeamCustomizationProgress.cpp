/*
 * Keeps the user's footballer edits by player id, along with the set of teams those edits touch.
 * Instance creates the shared store on first use and loads its file; SetPlayer and RemovePlayer
 * then change memory only, until SaveProgress writes the dictionary. The team set is not saved but
 * rebuilt from the dictionary after each successful load.
 */
#include "game/progress/TeamCustomizationProgress.h"

#include "engine/core/Engine.h"
#include "game/core/Core.h"
#include "game/progress/ProgressFile.h"

namespace {

struct SharedProgress {
  std::unique_ptr<TeamCustomizationProgress> instance;
};
// The store belongs to the current engine's state, so it is not a process-wide static.
std::unique_ptr<TeamCustomizationProgress>& Shared() { return pw::Engine::Current().State<SharedProgress>().instance; }

}  // namespace

TeamCustomizationProgress& TeamCustomizationProgress::Instance() {
  auto& shared = Shared();
  if (!shared) {
    shared = std::make_unique<TeamCustomizationProgress>();
    // An empty dictionary is made first, so edits can start even when the load fails.
    shared->Create();
    shared->LoadProgress(false);
  }
  return *shared;
}

void TeamCustomizationProgress::Create() {
  if (!progress) progress.emplace();
}

bool TeamCustomizationProgress::LoadProgress(bool force) {
  if (_loaded && !force) return true;
  _loaded = false;
  SaveRoot loaded;
  // The dictionary in memory is replaced only after the file has loaded and passed Validate. A
  // failed forced reload keeps the old edits but clears the loaded flag, so the next call reads
  // the file again.
  if (!ProgressFile::Load(Core::TeamCustomizationProgressSaveFile(), loaded, &Validate)) return false;
  progress = std::move(loaded);
  SetEditedTeams();
  _loaded = true;
  return true;
}

void TeamCustomizationProgress::SetEditedTeams() {
  editedTeams.clear();
  if (progress)
    for (const auto& [id, player] : *progress) editedTeams.insert(player->TeamId());
}

bool TeamCustomizationProgress::GetPlayerById(int playerId, std::shared_ptr<TeamCustomizationPlayer>& item) const {
  item.reset();
  if (!progress) return false;
  auto it = progress->find(playerId);
  if (it != progress->end()) item = it->second;
  return item != nullptr;
}

void TeamCustomizationProgress::SetPlayer(int playerId, const IRosterLine& line) {
  if (!progress) progress.emplace();
  std::shared_ptr<TeamCustomizationPlayer> stored;
  if (!GetPlayerById(playerId, stored)) {
    stored = std::make_shared<TeamCustomizationPlayer>();
    (*progress)[line.PlayerId()] = stored;
  }
  // An existing entry is changed in place, so holders of its shared pointer see the new values.
  stored->SetPlayer(line.PlayerId(), line.FirstName(), line.Surname(), line.JerseyNumber(), line.TeamId());
  editedTeams.insert(line.TeamId());
}

bool TeamCustomizationProgress::RemovePlayer(int playerId) { return progress && progress->erase(playerId) > 0; }

void TeamCustomizationProgress::Clear() {
  if (progress) progress->clear();
  editedTeams.clear();
}

bool TeamCustomizationProgress::SaveProgress() {
  return ProgressFile::Save(Core::TeamCustomizationProgressSaveFile(), progress);
}

bool TeamCustomizationProgress::Validate(const SaveRoot& root, std::string& why) {
  if (!root) {
    why = "no team-edit dictionary";
    return false;
  }
  // SetEditedTeams reads each entry without a null check and relies on this.
  return ProgressFile::NoNullValues(*root, why);
}

/*
 * Supplies the parts of the constant table that need run-time or build-time input: the data
 * folder, the save-file paths, the ad key and the reset of time scale and gravity. Each save-file
 * function goes through SavePath to DataPath, which asks the current Engine for the folder once
 * and then serves it from that Engine's own state.
 */
#include "game/core/Core.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

#ifndef PW_AD_NETWORK_APP_KEY
#define PW_AD_NETWORK_APP_KEY ""
#endif

namespace {

// The data folder is fixed for one run; each Engine (a run, or a test) gets its own.
struct DataPathSlot {
  std::string path;
};
}  // namespace

const std::string& Core::DataPath() {
  // The function returns a reference, so the answer without an Engine needs storage that outlives
  // the call; a local string would dangle.
  static const std::string none;
  if (!pw::Engine::HasCurrent()) return none;
  std::string& cache = pw::Engine::Current().State<DataPathSlot>().path;
  // Empty marks the slot as not yet filled. Later calls return the stored text without another
  // conversion.
  if (cache.empty()) cache = pw::Engine::Current().dataDir().string();
  return cache;
}

const char* Core::AdNetworkAppKey() { return PW_AD_NETWORK_APP_KEY; }

// The join adds a separator only where one is needed. Without an Engine the folder part is empty
// and the result is the bare file name, relative to the working directory.
std::string Core::SavePath(const char* fileName) { return (std::filesystem::path(DataPath()) / fileName).string(); }

std::string Core::SeasonProgressSaveFile() { return SavePath(SeasonProgressSaveFileName); }
std::string Core::SeasonScheduleSaveFile() { return SavePath(SeasonScheduleSaveFileName); }
std::string Core::SeasonSchedulerSaveFile() { return SavePath(SeasonSchedulerSaveFileName); }
std::string Core::SeasonTeamStatsSaveFile() { return SavePath(SeasonTeamStatsSaveFileName); }
std::string Core::TournamentProgressSaveFile() { return SavePath(TournamentProgressSaveFileName); }
std::string Core::TournamentTeamStatsSaveFile() { return SavePath(TournamentTeamStatsSaveFileName); }
std::string Core::TournamentProgress2SaveFile() { return SavePath(TournamentProgress2SaveFileName); }
std::string Core::TournamentProgress2PlayoffSaveFile() { return SavePath(TournamentProgress2PlayoffSaveFileName); }
std::string Core::TournamentTeamStats2SaveFile() { return SavePath(TournamentTeamStats2SaveFileName); }
std::string Core::CareerProgressSaveFile() { return SavePath(CareerProgressSaveFileName); }
std::string Core::DailyChallengeProgressSaveFile() { return SavePath(DailyChallengeProgressSaveFileName); }
std::string Core::CopaProgressSaveFile() { return SavePath(CopaProgressSaveFileName); }
std::string Core::VuDProgressSaveFile() { return SavePath(VuDProgressSaveFileName); }
std::string Core::AchievementProgressSaveFile() { return SavePath(AchievementProgressSaveFileName); }
std::string Core::TeamCustomizationProgressSaveFile() { return SavePath(TeamCustomizationProgressSaveFileName); }

void Core::ResetConstants() {
  if (pw::Time::timeScale() != BaseTimeScale) pw::Time::SetTimeScale(BaseTimeScale);
  // Only the vertical part is compared: a sideways component alone is left as it is.
  if (pw::Physics::gravity().y != BaseGravityY) pw::Physics::SetGravity({0.0f, BaseGravityY, 0.0f});
}

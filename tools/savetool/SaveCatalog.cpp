/*
 * Maps a save file's name to a function that decodes a parsed document as that file's root type
 * and validates it. The entries are all instances of the one Check template, so they share the
 * same route through ProgressFile::Check, and FindCheck hands the matching one to the caller.
 */
#include "SaveCatalog.h"

#include <utility>

#include "engine/nrbf/Binding.h"
#include "game/core/Core.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/ContentProgress.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/progress/ProgressFile.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/TeamCustomizationProgress.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/VuDProgress.h"

namespace savetool {
namespace {

// The holder's own decoding and validation, as its load runs them.
template <class Root, ProgressFile::Validator<Root> Validate>
bool Check(const pw::nrbf::Document& doc, std::string& error) {
  // Root and Validate are template arguments, so each pairing is a plain function that fits
  // CheckFn without carrying any state.
  return ProgressFile::Check<Root>(doc, Validate, error);
}

// Serves holders that call their root SaveRoot and their validator Validate; a holder with other
// names, such as ValidateTable, needs its Check spelled out in the table.
template <class Holder>
constexpr CheckFn HolderCheck = &Check<typename Holder::SaveRoot, &Holder::Validate>;

const std::pair<const char*, CheckFn> kCatalog[] = {
    {Core::SeasonProgressSaveFileName, &Check<SeasonProgress::Table, &SeasonProgress::ValidateTable>},
    {Core::SeasonTeamStatsSaveFileName, &Check<ContentProgress::Stats, &ContentProgress::ValidateStats>},
    {Core::SeasonScheduleSaveFileName, &Check<SeasonSchedule::Games, &SeasonSchedule::ValidateGames>},
    {Core::SeasonSchedulerSaveFileName, &Check<std::shared_ptr<SeasonScheduler>, &SeasonSchedule::ValidateScheduler>},
    {Core::TournamentProgressSaveFileName,
     &Check<std::optional<GenericPlayoffProgress::MatchList>, &TournamentProgress::ValidateMatches>},
    {Core::TournamentTeamStatsSaveFileName, &Check<ContentProgress::Stats, &ContentProgress::ValidateStats>},
    {Core::CopaProgressSaveFileName, HolderCheck<CopaProgress>},
    {Core::VuDProgressSaveFileName, HolderCheck<VuDProgress>},
    {Core::CareerProgressSaveFileName, HolderCheck<CareerProgress>},
    {Core::DailyChallengeProgressSaveFileName, HolderCheck<DailyChallengeProgress>},
    {Core::AchievementProgressSaveFileName, HolderCheck<AchievementProgress>},
    {Core::TeamCustomizationProgressSaveFileName, HolderCheck<TeamCustomizationProgress>},
};

}  // namespace

CheckFn FindCheck(std::string_view fileName) {
  // The whole name must match, so a path with a folder in front finds nothing.
  for (const auto& [name, fn] : kCatalog)
    if (fn && fileName == name) return fn;
  // Null means an unknown name, which the caller can tell apart from a file that fails its check.
  return nullptr;
}

}  // namespace savetool

// Every save class as the game loads it (built by the game's own compiler; the fuzz target calls in): the first byte picks the class, the rest is the file.
// A refused stream leaves the out value empty; a loaded one writes back and loads again, and the
// holder's own checks say the same of both.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "Probes.h"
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

namespace {

// Covers the three shapes a save root can take: an optional without a value, a null smart pointer,
// or a container without elements. An optional that holds an empty list counts as filled, because
// only the outer layer is looked at.
template <class T>
bool IsEmpty(const T& v) {
  // The branches must be if constexpr: each root type has only some of these members, and the
  // discarded calls would not compile.
  if constexpr (requires { v.has_value(); }) return !v.has_value();
  else if constexpr (requires { v.get(); }) return v == nullptr;
  else return v.empty();
}

// Takes one file through decode, check, encode, decode and check again. Garbage that is refused
// cleanly is a pass; the process stops only when a step contradicts an earlier one.
template <class Root>
void Load(std::string_view bytes, ProgressFile::Validator<Root> validate, const char* file) {
  Root root{};
  std::string why;
  const bool decoded = pw::nrbf::Decode(bytes, Core::SaveLibraryName, root, &why);
  if (!decoded) {
    fuzz::Require(IsEmpty(root), std::string(file) + ": a refused stream left a partial graph (" + why + ")");
    return;
  }
  // A null validator counts as valid. A false result is no failure here, since a decodable file
  // may still hold values the game rejects; it is only kept for the comparison at the end.
  const bool valid = !validate || validate(root, why);
  std::string again;
  fuzz::Require(pw::nrbf::Encode(root, Core::SaveLibraryName, again, &why) || IsEmpty(root),
                std::string(file) + ": a loaded graph does not write back: " + why);
  // An empty root may fail to encode, so there may be nothing to read back.
  if (IsEmpty(root)) return;
  Root reread{};
  fuzz::Require(pw::nrbf::Decode(std::string_view(again), Core::SaveLibraryName, reread, &why),
                std::string(file) + ": a written graph does not load: " + why);
  // Only the verdicts are compared: rejected both times passes, while accepted first and rejected
  // after the write stops the run.
  fuzz::Require(!validate || validate(reread, why) == valid, std::string(file) + ": the checks differ after a write");
}

using LoadFn = void (*)(std::string_view);
// A row's position in the table is the selector byte, in the seeds as well as in the inputs.
// Reordering or inserting rows makes existing corpus files run against another class.
struct SaveClass {
  const char* file;
  LoadFn load;
};
// The validator is a template argument, not a captured value, so the lambda in the macro below
// captures nothing and converts to the plain function pointer LoadFn.
template <class Root, ProgressFile::Validator<Root> V>
void LoadAs(std::string_view bytes, const char* file) {
  Load<Root>(bytes, V, file);
}

#define PW_SAVE(file, Root, V) \
  SaveClass { file, [](std::string_view b) { LoadAs<Root, V>(b, file); } }
const SaveClass kClasses[] = {
    PW_SAVE(Core::SeasonProgressSaveFileName, SeasonProgress::Table, &SeasonProgress::ValidateTable),
    PW_SAVE(Core::SeasonTeamStatsSaveFileName, ContentProgress::Stats, &ContentProgress::ValidateStats),
    PW_SAVE(Core::SeasonScheduleSaveFileName, SeasonSchedule::Games, &SeasonSchedule::ValidateGames),
    PW_SAVE(Core::SeasonSchedulerSaveFileName, std::shared_ptr<SeasonScheduler>, &SeasonSchedule::ValidateScheduler),
    PW_SAVE(Core::TournamentProgressSaveFileName, std::optional<GenericPlayoffProgress::MatchList>,
            &TournamentProgress::ValidateMatches),
    PW_SAVE(Core::TournamentTeamStatsSaveFileName, ContentProgress::Stats, &ContentProgress::ValidateStats),
    PW_SAVE(Core::CopaProgressSaveFileName, CopaProgress::SaveRoot, &CopaProgress::Validate),
    PW_SAVE(Core::VuDProgressSaveFileName, VuDProgress::SaveRoot, &VuDProgress::Validate),
    PW_SAVE(Core::CareerProgressSaveFileName, CareerProgress::SaveRoot, &CareerProgress::Validate),
    PW_SAVE(Core::DailyChallengeProgressSaveFileName, DailyChallengeProgress::SaveRoot, &DailyChallengeProgress::Validate),
    PW_SAVE(Core::AchievementProgressSaveFileName, AchievementProgress::SaveRoot, &AchievementProgress::Validate),
    PW_SAVE(Core::TeamCustomizationProgressSaveFileName, TeamCustomizationProgress::SaveRoot,
            &TeamCustomizationProgress::Validate),
};
#undef PW_SAVE
constexpr size_t kCount = sizeof kClasses / sizeof kClasses[0];

}  // namespace

namespace pwfuzz {

// Does nothing unless both variables are set. A saves folder that cannot be opened yields no
// entries, so it ends quietly too.
void SeedSaves() {
  const char* saves = std::getenv("PW_FUZZ_SAVES");
  const char* corpus = std::getenv("PW_FUZZ_CORPUS");
  if (!saves || !corpus) return;
  std::error_code ec;
  for (const auto& e : std::filesystem::recursive_directory_iterator(saves, ec))
    for (size_t i = 0; i < kCount; ++i) {
      if (e.path().filename() != kClasses[i].file) continue;
      // The row index goes in front of the file's bytes, the layout ProbeSave() takes apart. It is
      // below kCount, so the modulo there gives the same row back.
      std::string bytes(1, static_cast<char>(i));
      std::ifstream in(e.path(), std::ios::binary);
      bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      // The parent folder's name goes into the seed's name, so the same save from folders a and b
      // gives two seeds instead of one overwriting the other.
      fuzz::WriteFile(std::filesystem::path(corpus) / (e.path().parent_path().filename().string() + "-" + kClasses[i].file),
                      bytes);
    }
}

void ProbeSave(const uint8_t* data, size_t size) {
  if (size < 1) return;
  fuzz::EnsureEngine();  // the checks look teams and levels up in the content
  // The modulo makes every byte value a valid choice: with 12 rows, byte 14 picks row 2, the
  // season schedule. An input of one byte tests that class on an empty file.
  kClasses[data[0] % kCount].load(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
}

}  // namespace pwfuzz

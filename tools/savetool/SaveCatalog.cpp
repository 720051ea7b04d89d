#include "SaveCatalog.h"

#include <utility>

#include "game/core/Core.h"
#include "game/progress/ContentProgress.h"

namespace savetool {
namespace {

template <class Root>
bool Check(const pw::nrbf::Document& doc, std::string& error) {
  Root root{};
  return pw::nrbf::Decode(doc, Core::SaveLibraryName, root, &error);
}

// File name -> the root type its holder loads, e.g.
//   {Core::CareerProgressSaveFileName, &Check<std::optional<std::map<int32_t, std::shared_ptr<CareerProgressNode>>>>},
const std::pair<const char*, CheckFn> kCatalog[] = {
    {"", nullptr},
    {Core::SeasonTeamStatsSaveFileName, &Check<ContentProgress::Stats>},
    {Core::TournamentTeamStatsSaveFileName, &Check<ContentProgress::Stats>},
};

}  // namespace

CheckFn FindCheck(std::string_view fileName) {
  for (const auto& [name, fn] : kCatalog)
    if (fn && fileName == name) return fn;
  return nullptr;
}

}  // namespace savetool

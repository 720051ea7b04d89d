#pragma once
// The competitions' state as the tool prints it, read through the holders' own queries.
#include <nlohmann/json.hpp>

class CopaProgress;
class VuDProgress;

namespace progresstool {

nlohmann::json SeasonState();
nlohmann::json TournamentState();
nlohmann::json ZeriState(const CopaProgress& p);
nlohmann::json VuDState(const VuDProgress& p);

}  // namespace progresstool

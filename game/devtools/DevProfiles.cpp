/*
 * Builds one sorted registry of seedable profiles and lets a named one fill a data folder. Seed
 * looks the name up, refuses a missing or occupied folder, runs the profile, flushes the
 * preferences and then decides success from the flush and the save-failure count. Names and Find
 * read the same registry.
 */
#include "game/devtools/DevProfiles.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/Trace.h"
#include "engine/storage/SaveFailures.h"
#include "game/core/GameData.h"

namespace fs = std::filesystem;

namespace {

const std::map<std::string, DevProfiles::Profile>& Registry() {
  static const std::map<std::string, DevProfiles::Profile> profiles = [] {
    std::map<std::string, DevProfiles::Profile> all;
    // When two sets offer the same name, emplace keeps the first one, so the order of Sets()
    // decides. The map's own ordering is what sorts Names().
    for (DevProfiles::ProfileSet set : DevProfiles::Sets())
      for (DevProfiles::Profile& p : set()) all.emplace(p.name, std::move(p));
    return all;
  }();
  return profiles;
}

// Saves ("*.save", set-aside ones included) or the preference file.
bool HoldsProgress(const fs::path& dir, std::string& found) {
  // With the error code, a folder that cannot be opened yields no entries and so counts as empty
  // instead of throwing.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name == "prefs.json" || name.find(".save") != std::string::npos) {
      found = name;
      return true;
    }
  }
  return false;
}

}  // namespace

const DevProfiles::Profile* DevProfiles::Find(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> DevProfiles::Names() {
  std::vector<std::string> names;
  for (const auto& [name, p] : Registry()) names.push_back(name);
  return names;
}

bool DevProfiles::Seed(const std::string& name, const std::string& dataDir, std::string& error) {
  const Profile* profile = Find(name);
  if (!profile) {
    std::string list;
    for (const std::string& n : Names()) list += (list.empty() ? "" : ", ") + n;
    error = "--profile: no profile named \"" + name + "\" (profiles: " + list + ")";
    return false;
  }
  if (dataDir.empty()) {
    error = "--profile: needs --data-dir, the folder it fills";
    return false;
  }
  std::string found;
  if (HoldsProgress(dataDir, found)) {
    error = "--profile: the folder " + dataDir + " already holds " + found + "; profiles fill an empty data folder";
    return false;
  }
  // A profile that could not be kept whole must not start a game as if it had been.
  const int failedBefore = pw::SaveFailures::Pending();
  // seed() returns nothing, so a failed save shows only as a rise over the count taken before it.
  // The flush comes after it to include the preferences it set.
  profile->seed();
  const bool flushed = GameData::ApplyChanges();
  if (!flushed || pw::SaveFailures::Pending() > failedBefore) {
    error = "--profile: the profile " + name + " could not be saved in " + dataDir;
    return false;
  }
  pw::Trace::Write("profile_seeded", {{"profile", name}});
  return true;
}

// The folder layers of the code: game/ in the order of game/layers.txt, engine/ free of game/.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = PW_SOURCE_DIR;

// The parsed form of game/layers.txt. A smaller level is a lower layer, and folders on the same
// line share a level and may include each other.
struct Layers {
  std::map<std::string, int> levelOf;  // folder under game/ -> level
  std::set<std::pair<std::string, std::string>> exceptions;
  std::vector<std::string> errors;
};

// Collects problems in errors instead of asserting, so the calling test reports them. A missing
// file returns early with no levels at all.
Layers ReadLayers() {
  Layers l;
  std::ifstream in(kRoot / "game" / "layers.txt");
  if (!in) {
    l.errors.push_back("game/layers.txt is missing");
    return l;
  }
  int level = 0;
  // Both paths are written from the repository root, as Includes() returns them, and a reason must
  // follow the colon. For example, "except game/a/X.cpp -> game/b/Y.h: why" stores the pair of
  // game/a/X.cpp and game/b/Y.h.
  const std::regex except(R"(^except (\S+) -> (\S+): .+$)");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::smatch m;
    if (line.rfind("except", 0) == 0) {
      if (std::regex_match(line, m, except)) l.exceptions.insert({m[1], m[2]});
      else l.errors.push_back("game/layers.txt: an exception needs \"except FILE -> HEADER: reason\": " + line);
      continue;
    }
    std::istringstream words(line);
    for (std::string folder; words >> folder;)
      if (!l.levelOf.emplace(folder, level).second) l.errors.push_back("game/layers.txt lists " + folder + " twice");
    // Only folder lines get here, so comments, blank lines and exceptions do not shift the levels.
    // With "a b" followed by "c", a and b are level 0 and c is level 1.
    ++level;
  }
  return l;
}

// The longest listed folder holding `relative` (a path under game/), or "" when none does.
std::string FolderOf(const Layers& l, const std::string& relative) {
  std::string best;
  // The added slash stops a folder "core" from claiming "coreutils/x.h". With both "ui" and
  // "ui/menu" listed, "ui/menu/A.h" belongs to "ui/menu", so a subfolder can have a level of its
  // own.
  for (const auto& [folder, level] : l.levelOf)
    if (relative.rfind(folder + "/", 0) == 0 && folder.size() > best.size()) best = folder;
  return best;
}

// Every #include "x/y.h" of the sources under a folder, as (file, header) from the repository root.
std::vector<std::pair<std::string, std::string>> Includes(const fs::path& folder) {
  std::vector<std::pair<std::string, std::string>> out;
  // Anchored at the line start, so an include behind // is not counted; includes in angle brackets
  // do not match either.
  const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
    auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    // Forward slashes on every platform, because the tests compare these paths by prefix.
    std::string file = fs::relative(entry.path(), kRoot).generic_string();
    std::smatch m;
    for (std::string line; std::getline(in, line);)
      if (std::regex_search(line, m, include)) out.push_back({file, m[1]});
  }
  return out;
}

TEST(Layers, GameFoldersIncludeOnlyTheirLevelAndTheLevelsBelow) {
  Layers l = ReadLayers();
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(l.errors.empty()) << l.errors.front();
  std::vector<std::string> upward, unlisted;
  std::set<std::pair<std::string, std::string>> usedExceptions;
  for (const auto& [file, header] : Includes("game")) {
    if (header.rfind("game/", 0) != 0) continue;
    // The 5 characters cut off are "game/", as levels are listed by folder under it.
    std::string from = FolderOf(l, file.substr(5)), to = FolderOf(l, header.substr(5));
    if (from.empty()) unlisted.push_back(file);
    if (to.empty()) unlisted.push_back(header);
    // Equal or lower levels pass before the exceptions are looked at. An exception for an include
    // that no longer points upward is therefore never marked used, and the last loop reports it as
    // stale.
    if (from.empty() || to.empty() || l.levelOf[to] <= l.levelOf[from]) continue;
    if (l.exceptions.count({file, header})) {
      usedExceptions.insert({file, header});
      continue;
    }
    upward.push_back(file + " (" + from + ") includes " + header + " (" + to + ")");
  }
  std::string report;
  for (const auto& u : upward) report += "  " + u + "\n";
  EXPECT_TRUE(upward.empty()) << "includes pointing up the order of game/layers.txt:\n" << report;
  // One missing folder can add many files; the set removes repeats and the message names the first
  // in sorted order.
  std::set<std::string> unlistedSet(unlisted.begin(), unlisted.end());
  EXPECT_TRUE(unlistedSet.empty()) << "a folder missing from game/layers.txt holds " << *unlistedSet.begin();
  // An exception nobody needs any more goes from the list.
  for (const auto& e : l.exceptions)
    EXPECT_TRUE(usedExceptions.count(e)) << "stale exception: " << e.first << " -> " << e.second;
}

TEST(Layers, EngineIncludesNothingOfTheGameAndItsCoreReachesInputAndStorageThroughTheContext) {
  for (const auto& [file, header] : Includes("engine")) {
    // rfind with position 0 can match only at the start, so 0 means the header begins with "game/"
    // and anything else gives npos.
    EXPECT_NE(header.rfind("game/", 0), 0u) << file << " includes " << header;
    bool core = file.rfind("engine/core/", 0) == 0;
    bool device = header.rfind("engine/input/", 0) == 0 || header.rfind("engine/storage/", 0) == 0;
    // Engine.cpp is the one core file allowed to include input and storage headers; Engine.h is
    // held to the rule.
    EXPECT_FALSE(core && device && file != "engine/core/Engine.cpp") << file << " includes " << header;
  }
}

// The engine serves any game: the product's name, store id and words come from the game at start.
TEST(Layers, EngineNamesNoProduct) {
  const std::regex product("pitchwise|corvane", std::regex::icase);
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / "engine")) {
    if (!entry.is_regular_file()) continue;
    // There is no filter by extension, so comments and non-source files under engine/ count as
    // well.
    std::ifstream in(entry.path());
    int n = 0;
    for (std::string line; std::getline(in, line);) {
      ++n;
      EXPECT_FALSE(std::regex_search(line, product)) << fs::relative(entry.path(), kRoot).generic_string() << ":" << n << ": " << line;
    }
  }
}

}  // namespace

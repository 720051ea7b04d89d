#pragma once
// Developer profiles: named ways to fill an empty data folder with progress before the first
// scene, through the game's own progress holders and in the order their callers use them.
// Each file of profiles offers them as a set, and ProfileCatalog.cpp lists the sets.
#include <functional>
#include <string>
#include <vector>

class DevProfiles {
 public:
  DevProfiles() = delete;

  struct Profile {
    std::string name;
    std::string description;
    std::function<void()> seed;
  };
  using ProfileSet = std::vector<Profile> (*)();
  // The catalogue of sets (ProfileCatalog.cpp).
  static const std::vector<ProfileSet>& Sets();

  static const Profile* Find(const std::string& name);
  // Every name, sorted.
  static std::vector<std::string> Names();

  // Checks the folder, seeds it with the named profile and flushes the preferences. False with a
  // one-line reason when there is no folder, the folder already holds saves or preferences, no
  // profile has that name, or a save or the flush fails.
  static bool Seed(const std::string& name, const std::string& dataDir, std::string& error);
};

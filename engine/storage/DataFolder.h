#pragma once
// The app data folder that holds saves and preferences: where it is, and whether the game can
// keep anything there. A game that cannot write its folder must say so at start, not play on
// and lose every save.
#include <filesystem>
#include <string>

namespace pw {

// `requested` when given, else the platform's app data folder.
std::filesystem::path ResolveDataFolder(const std::filesystem::path& requested);

// Creates the folder when missing and proves it writable by writing, syncing and removing a
// probe file. False with a short reason ("it is a file, not a folder", "no write access",
// "the disk is full", ...) when it cannot be used.
bool PrepareDataFolder(const std::filesystem::path& dir, std::string& reason);

}  // namespace pw

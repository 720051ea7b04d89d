#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/ReadFile.h"  // ReadWholeFile, the reading side

namespace pw {

// Writes a whole file so that a crash or failure at any point leaves either the old or the
// new contents: temp file in the same folder, fsync, rename over, fsync of the folder.
// Creates the folder when missing. Returns false (with a reason) on any I/O failure.
bool AtomicWriteFile(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);

}  // namespace pw

#pragma once
#include <filesystem>
#include <string>

namespace pw {

// The whole file as bytes; false when it cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& out);

}  // namespace pw

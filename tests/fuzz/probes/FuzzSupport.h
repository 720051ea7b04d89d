#pragma once
// What the reader targets share: a scratch folder of their own, files in and out of it, a
// headless engine for readers that look things up in the content, and a loud stop when a rule
// that must hold after a read does not.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace fuzz {

// A folder for this process, emptied at exit.
const std::filesystem::path& Scratch();
// Replaces the file's contents (no atomic dance: the fuzzer owns the folder).
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
// Names of the entries in a folder.
std::set<std::string> Entries(const std::filesystem::path& dir);
// Removes everything inside the folder.
void Clear(const std::filesystem::path& dir);
// A headless engine with its data folder in the scratch folder, made on first call and kept.
void EnsureEngine();
// Prints what broke and aborts, so libFuzzer keeps the input.
[[noreturn]] void Broken(const std::string& what);
inline void Require(bool ok, const std::string& what) {
  if (!ok) Broken(what);
}

}  // namespace fuzz

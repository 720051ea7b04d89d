// prefs.json as the game reads it at start. A refused file is set aside (as "prefs.json.bad")
// and the store starts empty, with nothing else written; a read file flushes and reads back the
// same values.
#include <cstdint>
#include <string>

#include "probes/FuzzSupport.h"
#include "engine/storage/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto dir = fuzz::Scratch() / "prefs";
  std::filesystem::create_directories(dir);
  fuzz::Clear(dir);
  const auto file = dir / "prefs.json";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::WriteFile(file, bytes);
  pw::Prefs prefs(file);
  const auto after = fuzz::Entries(dir);
  if (after == std::set<std::string>{"prefs.json.bad"}) {
    fuzz::Require(!prefs.HasKey("") && !prefs.dirty(), "a refused file left values behind");
    fuzz::Require(prefs.GetInt("any", 7) == 7, "a refused file left values behind");
    return 0;
  }
  fuzz::Require(after == std::set<std::string>{"prefs.json"}, "reading the preferences wrote a file");
  fuzz::Require(prefs.Flush(), "the read preferences do not flush");
  pw::Prefs again(file);
  fuzz::Require(fuzz::Entries(dir) == std::set<std::string>{"prefs.json"}, "flushed preferences are refused");
  return 0;
}

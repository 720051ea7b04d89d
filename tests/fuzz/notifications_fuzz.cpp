// notifications.json as the notification stand-in reads it at start: any file gives a schedule
// (empty when damaged) without writing; a schedule read writes back and reads the same again.
#include <cstdint>
#include <string>

#include "probes/FuzzSupport.h"
#include "engine/platform/LocalNotifications.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto dir = fuzz::Scratch() / "notifications";
  std::filesystem::create_directories(dir);
  fuzz::Clear(dir);
  const auto file = dir / "notifications.json";
  fuzz::WriteFile(file, std::string(reinterpret_cast<const char*>(data), size));
  pw::LocalNotifications n(file, true);
  n.SetClock([] { return int64_t{1700000000}; });
  fuzz::Require(fuzz::Entries(dir) == std::set<std::string>{"notifications.json"}, "reading the schedule wrote a file");
  const size_t count = n.scheduled().size();
  // Cancelling what is not there rewrites the file from what was read; that must read back whole.
  n.Cancel(-12345);
  pw::LocalNotifications again(file, true);
  fuzz::Require(again.scheduled().size() == count, "a written schedule reads back with another length");
  for (size_t i = 0; i < count; ++i)
    fuzz::Require(pw::LocalNotifications::ToJson(again.scheduled()[i]) == pw::LocalNotifications::ToJson(n.scheduled()[i]),
                  "a written notification reads back changed");
  return 0;
}

/*
 * Keeps preferences in two maps, one for ints and one for strings, and stores them as one JSON
 * object. The constructor loads the file at once; setters and deletes change memory only and mark
 * the store dirty, and nothing reaches the disk until Flush. A damaged file is moved aside and the
 * store starts empty. A failed Flush is passed to SaveFailures and leaves the store dirty.
 */
#include "engine/storage/Prefs.h"
#include "engine/core/DumpJson.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveFailures.h"
#include "engine/storage/SetAside.h"

namespace pw {

Prefs& Prefs::Current() { return Engine::Current().prefs(); }

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void Prefs::Load() {
  std::error_code ec;
  // A missing file is the normal first start: the store stays empty and nothing is logged.
  if (!std::filesystem::exists(file_, ec)) return;
  std::string text;
  bool ok = ReadWholeFile(file_, text);
  nlohmann::json doc;
  if (ok) {
    // With exceptions turned off, bad JSON comes back as a discarded value. Valid JSON whose top
    // level is not an object counts as damage too.
    doc = nlohmann::json::parse(text, nullptr, false);
    ok = !doc.is_discarded() && doc.is_object();
  }
  if (ok) {
    // A section may be absent, but one of the wrong type condemns the file.
    for (auto* section : {"ints", "strings"})
      if (doc.contains(section) && !doc[section].is_object()) ok = false;
  }
  if (ok) {
    std::string dropped;
    if (doc.contains("ints"))
      for (auto& [k, v] : doc["ints"].items()) {
        // A value such as 1.5 or "3" marks the whole file as damaged, unlike an integer that is
        // merely too large.
        if (!v.is_number_integer()) {
          ok = false;
          break;
        }
        // A number beyond 32 bits is one broken entry, not a broken file: it goes, the rest stays.
        const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                                                 : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
        // The parser stores 3000000000 as unsigned, above 2147483647, so it is dropped; -5 is
        // signed and fits. Testing each kind in its own type keeps a huge unsigned value from
        // wrapping into range.
        if (!fits) {
          dropped += (dropped.empty() ? "" : ", ") + k;
          continue;
        }
        ints_[k] = static_cast<int>(v.get<int64_t>());
      }
    if (ok && !dropped.empty())
      Log::Warn("preferences " + file_.string() + ": dropped integers beyond 32 bits: " + dropped);
    if (ok && doc.contains("strings"))
      for (auto& [k, v] : doc["strings"].items()) {
        if (!v.is_string()) {
          ok = false;
          break;
        }
        strings_[k] = v.get<std::string>();
      }
  }
  if (ok) return;
  // Entries read before the damage was found are discarded too, so a partial load is not kept.
  ints_.clear();
  strings_.clear();
  // Keep the damaged file for inspection without overwriting an older one.
  const std::filesystem::path bad = SetAsideDamaged(file_, ec);
  Log::Warn("preferences file " + file_.string() + " is damaged; set aside as " + bad.filename().string() +
            " and starting empty");
}

void Prefs::SetInt(std::string_view key, int value) {
  ints_[std::string(key)] = value;
  // Setting a key as one type removes it from the other map, so the last setter decides its type.
  strings_.erase(std::string(key));
  dirty_ = true;
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
  // A key held as a string is not converted; the caller gets the default.
  auto it = ints_.find(key);
  return it == ints_.end() ? defaultValue : it->second;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  strings_[std::string(key)] = std::string(value);
  ints_.erase(std::string(key));
  dirty_ = true;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = strings_.find(key);
  return it == strings_.end() ? std::string(defaultValue) : it->second;
}

bool Prefs::HasKey(std::string_view key) const { return ints_.count(key) || strings_.count(key); }

void Prefs::DeleteKey(std::string_view key) {
  // The maps compare with std::less<>, so find takes the view without building a string.
  if (auto it = ints_.find(key); it != ints_.end()) ints_.erase(it);
  if (auto it = strings_.find(key); it != strings_.end()) strings_.erase(it);
  dirty_ = true;
}

void Prefs::DeleteAll() {
  ints_.clear();
  strings_.clear();
  dirty_ = true;
}

bool Prefs::Flush() {
  std::string error;
  if (Flush(&error)) return true;
  Log::Error("cannot save preferences: " + error);
  return false;
}

bool Prefs::Flush(std::string* error) {
  // Both sections are created up front, so an empty store still writes two empty objects.
  nlohmann::json doc = {{"ints", nlohmann::json::object()}, {"strings", nlohmann::json::object()}};
  for (auto& [k, v] : ints_) doc["ints"][k] = v;
  for (auto& [k, v] : strings_) doc["strings"][k] = v;
  std::string why;
  if (!AtomicWriteFile(file_, DumpJson(doc, 1), &why)) {
    SaveFailures::Report(file_.filename().string(), why);
    if (error) *error = why;
    return false;
  }
  // Cleared before the event, so a listener that changes a preference leaves the store dirty
  // again.
  dirty_ = false;
  if (Engine::HasCurrent()) Trace::Write("prefs_flushed", {{"file", file_.filename().string()}});
  flushed.Invoke();
  return true;
}

}  // namespace pw

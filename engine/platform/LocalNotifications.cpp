/*
 * Keeps the list of scheduled notifications in memory and mirrors it in a JSON file. The
 * constructor loads the file; Schedule, Cancel and CancelAll change the list, rewrite the whole
 * file through Save and then write a trace entry. When available_ is false those three trace a
 * failure, return false and change nothing. ToJson and FromJson must use the same keys, because a
 * key missing on reading silently gives the default.
 */
#include "engine/platform/LocalNotifications.h"
#include "engine/core/DumpJson.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/storage/AtomicFile.h"

namespace pw {

namespace {
int64_t SystemNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}
}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path file, bool available)
    : file_(std::move(file)), available_(available), clock_(SystemNow) {
  Load();
}

nlohmann::json LocalNotifications::ToJson(const ScheduledNotification& n) {
  const NotificationDesc& d = n.desc;
  return {{"id", d.id},
          {"deliverAt", n.deliverAt},
          {"delay", d.delaySeconds},
          {"repeat", d.repeatSeconds},
          {"title", d.title},
          {"message", d.message},
          {"ticker", d.ticker},
          {"sound", d.sound},
          {"vibrate", d.vibrate},
          {"vibrationPattern", d.vibrationPattern},
          {"light", d.light},
          {"lightColor", d.lightColor},
          {"lightOnMs", d.lightOnMs},
          {"lightOffMs", d.lightOffMs},
          {"smallIcon", d.smallIcon},
          {"smallIconColor", d.smallIconColor},
          {"largeIcon", d.largeIcon},
          {"exact", d.exact}};
}

namespace {
// Thrown by Whole and caught for each entry in Load.
struct BadField {};  // an entry field no notification can hold
}  // namespace

void LocalNotifications::Load() {
  std::string text;
  std::error_code ec;
  // A missing file is not an error: the schedule just starts empty, without a warning.
  if (!std::filesystem::exists(file_, ec) || !ReadWholeFile(file_, text)) return;
  // With exceptions turned off, malformed text gives a discarded value, which then fails the
  // is_object test.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("scheduled") || !doc["scheduled"].is_array()) {
    Log::Warn("notifications: " + file_.string() + " is damaged; starting with an empty schedule");
    return;
  }
  int dropped = 0;
  for (auto& j : doc["scheduled"]) {
    if (!j.is_object()) continue;
    // A field of the wrong type makes the reader throw; that one entry goes, not the run.
    try {
      // FromJson throws before anything is added, so a bad entry leaves no half-filled
      // notification behind.
      scheduled_.push_back(FromJson(j));
    } catch (const nlohmann::json::exception&) {
      ++dropped;
    } catch (const BadField&) {
      ++dropped;
    }
  }
  if (dropped)
    Log::Warn("notifications: " + file_.string() + ": dropped " + std::to_string(dropped) +
              " damaged entr" + (dropped == 1 ? "y" : "ies"));
}

namespace {
// A whole number that fits T, or the default when the field is missing; anything else (a
// fraction, a number beyond T, text) makes the entry unreadable.
template <class T>
T Whole(const nlohmann::json& j, const char* key, T def) {
  auto it = j.find(key);
  if (it == j.end()) return def;
  // The parser stores non-negative whole numbers as unsigned, so most values take this branch. The
  // comparison comes before the cast: 3000000000 for an int is above 2147483647 and throws instead
  // of wrapping.
  if (it->is_number_unsigned()) {
    const uint64_t v = it->get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) throw BadField{};
    return static_cast<T>(v);
  }
  // Also rejects 5.0, which JSON parsing stores as a floating-point number.
  if (!it->is_number_integer()) throw BadField{};
  const int64_t v = it->get<int64_t>();
  // Negative values arrive here: -1 is fine for an int but below the minimum of 0 for an unsigned
  // colour. The v > 0 test keeps a negative number from turning into a huge one in the unsigned
  // comparison.
  if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
      (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
    throw BadField{};
  return static_cast<T>(v);
}
}  // namespace

ScheduledNotification LocalNotifications::FromJson(const nlohmann::json& j) {
  ScheduledNotification n;
  NotificationDesc& d = n.desc;
  // The type of the default picks the range Whole checks: 0 means int, 0u unsigned, int64_t{0} 64
  // bits.
  d.id = Whole(j, "id", 0);
  n.deliverAt = Whole(j, "deliverAt", int64_t{0});
  d.delaySeconds = Whole(j, "delay", int64_t{0});
  d.repeatSeconds = Whole(j, "repeat", int64_t{0});
  // value() gives the default only for a missing key; a present field of the wrong type throws,
  // and Load drops the entry.
  d.title = j.value("title", "");
  d.message = j.value("message", "");
  d.ticker = j.value("ticker", "");
  d.sound = j.value("sound", false);
  d.vibrate = j.value("vibrate", false);
  // More lenient than the other fields: a non-array is ignored and non-integers are skipped, so
  // [0, 200, "x", 100] gives 0, 200, 100. An integer beyond int still drops the whole entry. Each
  // element is wrapped in a small object because Whole looks values up by key.
  if (j.contains("vibrationPattern") && j["vibrationPattern"].is_array())
    for (auto& v : j["vibrationPattern"])
      if (v.is_number_integer()) d.vibrationPattern.push_back(Whole(nlohmann::json{{"v", v}}, "v", 0));
  d.light = j.value("light", false);
  d.lightColor = Whole(j, "lightColor", 0u);
  d.lightOnMs = Whole(j, "lightOnMs", 0);
  d.lightOffMs = Whole(j, "lightOffMs", 0);
  d.smallIcon = j.value("smallIcon", "");
  d.smallIconColor = Whole(j, "smallIconColor", 0u);
  d.largeIcon = j.value("largeIcon", "");
  d.exact = j.value("exact", true);
  return n;
}

void LocalNotifications::Save() {
  // Explicitly an array, so an empty schedule is saved as [] and not null, which Load would report
  // as damaged.
  nlohmann::json list = nlohmann::json::array();
  for (auto& n : scheduled_) list.push_back(ToJson(n));
  std::string err;
  // A failed write is only logged; the list in memory keeps its change, and the next Save writes
  // it in full.
  if (!AtomicWriteFile(file_, DumpJson(nlohmann::json{{"scheduled", list}}, 2), &err))
    Log::Warn("notifications: cannot write " + file_.string() + ": " + err);
}

// The pointer refers into scheduled_, so use it before the next Schedule or Cancel, which may move
// or remove the entry.
const ScheduledNotification* LocalNotifications::Find(int id) const {
  for (auto& n : scheduled_)
    if (n.desc.id == id) return &n;
  return nullptr;
}

bool LocalNotifications::Schedule(const NotificationDesc& desc) {
  if (!available_) {
    Trace::Write("notification_failed", {{"id", desc.id}, {"op", "schedule"}});
    return false;
  }
  // A negative delay counts as 0: at time 1000 a delay of 60 gives 1060 and -5 gives 1000. The
  // description itself keeps the delay as given.
  ScheduledNotification n{desc, Now() + std::max<int64_t>(0, desc.delaySeconds)};
  // An id appears once at most; scheduling it again replaces the old entry and moves it to the
  // end.
  std::erase_if(scheduled_, [&](const ScheduledNotification& s) { return s.desc.id == desc.id; });
  scheduled_.push_back(n);
  Save();
  Trace::Write("notification_scheduled", ToJson(n));
  return true;
}

bool LocalNotifications::Cancel(int id) {
  if (!available_) {
    Trace::Write("notification_failed", {{"id", id}, {"op", "cancel"}});
    return false;
  }
  // An unknown id removes nothing, yet the file is still rewritten and the call returns true.
  std::erase_if(scheduled_, [&](const ScheduledNotification& s) { return s.desc.id == id; });
  Save();
  Trace::Write("notification_cancelled", {{"id", id}});
  return true;
}

bool LocalNotifications::CancelAll() {
  if (!available_) {
    Trace::Write("notification_failed", {{"op", "cancel_all"}});
    return false;
  }
  scheduled_.clear();
  Save();
  Trace::Write("notification_cancelled", {{"all", true}});
  return true;
}

}  // namespace pw

#pragma once
// Desktop stand-in for the device's local notification service. The schedule is kept in
// "notifications.json" in the data folder (written atomically) so it outlives the run, and
// every change is recorded in the trace. Delivery itself is the device's business; nothing pops up.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pw {

struct NotificationDesc {
  int id = 0;
  std::string title;
  std::string message;
  std::string ticker;
  int64_t delaySeconds = 0;
  bool sound = false;
  bool vibrate = false;
  std::vector<int> vibrationPattern;  // empty: the service's default
  bool light = false;
  uint32_t lightColor = 0;            // 0xRRGGBBAA
  int lightOnMs = 0;
  int lightOffMs = 0;
  std::string smallIcon;              // empty: the service's default
  uint32_t smallIconColor = 0;        // 0xRRGGBBAA
  std::string largeIcon;
  bool exact = true;
  int64_t repeatSeconds = 0;          // 0: single
};

struct ScheduledNotification {
  NotificationDesc desc;
  int64_t deliverAt = 0;  // seconds since 1970 (UTC)
};

class LocalNotifications {
 public:
  LocalNotifications(std::filesystem::path file, bool available);

  // False when the service is unavailable (a platform failure); then nothing changes.
  bool Schedule(const NotificationDesc& desc);
  bool Cancel(int id);
  bool CancelAll();

  const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }
  const ScheduledNotification* Find(int id) const;
  // The notification the run was opened from, or -1.
  int launchNotificationId() const { return launchId_; }
  void SetLaunchNotificationId(int id) { launchId_ = id; }
  void SetAvailable(bool a) { available_ = a; }
  // The clock, seconds since 1970 UTC; tests replace it.
  void SetClock(std::function<int64_t()> clock) { clock_ = std::move(clock); }
  int64_t Now() const { return clock_(); }

  static nlohmann::json ToJson(const ScheduledNotification& n);
  // One entry as ToJson wrote it; throws on a field of the wrong type or a number out of range.
  static ScheduledNotification FromJson(const nlohmann::json& j);

 private:
  void Load();
  void Save();
  std::filesystem::path file_;
  bool available_;
  int launchId_ = -1;
  std::function<int64_t()> clock_;
  std::vector<ScheduledNotification> scheduled_;
};

}  // namespace pw

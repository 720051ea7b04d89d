#pragma once
// Local reminders: the next daily-challenge cycle, an unfinished cycle, and a repeating
// inactivity reminder naming the mode to come back to. Kept across scene loads; every change of
// application focus cancels everything and schedules afresh from the progress the menu handed over.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/services/NotificationSources.h"

namespace pw {
struct NotificationDesc;
}

class Notifications : public pw::Component, public pw::SceneInstance<Notifications> {
 public:
  static constexpr int InactivityID = 0;
  static constexpr int NewCycleID = 1;
  static constexpr int UnfinishedCycleID = 2;
  static constexpr const char* BasicsTitle = "gamemode_basics";
  static constexpr const char* DailyChallengeTitle = "gamemode_challenges";
  static constexpr const char* CopaTitle = "gamemode_copa";
  static constexpr const char* VuDTitle = "gamemode_vud";
  static constexpr const char* NewCycleMsgKey = "notification_challenges_ready";
  static constexpr const char* PromotionMsgKey = "notification_challenges_promotion";
  static constexpr const char* UnfinishedCycleMsgKey = "notification_challenges_back";
  static constexpr const char* InactivityBasicsMsgKey = "notification_basics_back";
  static constexpr const char* InactivityDailyChallengeMsgKey = "notification_inactivity_challenges";
  static constexpr const char* InactivityCopaMsgKey = "notification_inactivity_copa";
  static constexpr const char* InactivityVuDMsgKey = "notification_inactivity_vud";

  bool isDebug = false;

  // The live scheduler; else the first in the loaded scenes; else a new "__Notifications".
  static Notifications* Instance();
  // The local wall clock as seconds since 1970 with its fields read as UTC (the sound rule's
  // hour comes from it); tests replace it for their run.
  static std::function<double()>& LocalClock();

  void Setup(std::shared_ptr<ICareerReminderSource> career, std::shared_ptr<IDailyChallengeReminderSource> dailyChallenge,
             std::shared_ptr<ICupReminderSource> copa, std::shared_ptr<ICupReminderSource> vud);
  void SetNotifications();
  void SetCycleNotification();
  void SetInactivityNotification();
  void ScheduleNormal(int id, int64_t delaySeconds, const std::string& title, const std::string& message, bool sound,
                      bool vibrate);
  void ScheduleRepeated(int id, int64_t delaySeconds, int64_t repeatSeconds, const std::string& title,
                        const std::string& message, bool sound, bool vibrate);
  static void CancelNotification(int id);
  static void CancelAllNotifications();
  static bool SendCustom(const pw::NotificationDesc& desc);
  void HandleNotificationCallback();

  // Whether a notification due delaySeconds from now may sound: its local hour is 8 to 19.
  static bool SoundAllowed(int64_t delaySeconds);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<ICareerReminderSource> _careerProgress;
  std::shared_ptr<IDailyChallengeReminderSource> _dailyChallengeProgress;
  std::shared_ptr<ICupReminderSource> _copaProgress;
  std::shared_ptr<ICupReminderSource> _vudProgress;
  std::vector<pw::Subscription> _app;
};

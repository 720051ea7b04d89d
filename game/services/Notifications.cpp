/*
 * Schedules the game's local reminders: the end of the daily challenge cycle, an unfinished cycle,
 * and inactivity. Setup receives the progress sources, and from then on each change of application
 * focus cancels everything and schedules again from current progress, so delays count from the
 * latest change. SetCycleNotification and SetInactivityNotification choose times and texts, and
 * the two schedule methods fill in the description passed to the platform. Separately, start and
 * resume report a launch that came from a notification.
 */
#include "game/services/Notifications.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/platform/PlatformServices.h"
#include "game/core/Utils.h"
#include "game/services/Vud.h"

namespace {
// Colours are written as RGBA, with opaque alpha in the lowest byte.
constexpr uint32_t kRed = 0xFF0000FFu;
constexpr uint32_t kGreen = 0x00FF00FFu;
constexpr const char* kJerseyIcon = "icon_jersey";

// Looked up when a reminder is scheduled, so a pending one keeps its wording until
// SetNotifications replaces it.
std::string Text(const char* key) { return Vud::Get(key, "Not Translated"); }
}  // namespace

Notifications* Notifications::Instance() {
  if (Notifications* stored = pw::SceneInstance<Notifications>::Instance()) return stored;
  if (auto* found = pw::GameObject::FindObjectOfType<Notifications>()) return found;
  return pw::FindOrCreatePersistent<Notifications>("Notifications");
}

namespace {
// Kept in the engine's state, so a clock assigned through LocalClock lasts for that run and a new
// run starts with the default.
struct LocalClockSlot {
  std::function<double()> clock = [] { return Utils::TimeInSeconds(); };
};
}  // namespace

std::function<double()>& Notifications::LocalClock() { return pw::Engine::Current().State<LocalClockSlot>().clock; }

void Notifications::Awake() {
  RegisterInstanceIfNone(this);
  pw::DontDestroyOnLoad(gameObject());
  HandleNotificationCallback();
}

void Notifications::OnEnable() {
  auto& app = pw::PlatformServices::Get().app();
  _app.clear();
  // Runs on losing focus as well as on gaining it, so the reminders are renewed as the player
  // leaves.
  _app.push_back(app.focusChanged.Subscribe([this](bool) { SetNotifications(); }));
  _app.push_back(app.pauseChanged.Subscribe([this](bool paused) {
    if (!paused) HandleNotificationCallback();
  }));
}

void Notifications::OnDisable() { _app.clear(); }

// Any source may be null: without the daily challenge there is no cycle reminder, and without any
// one of the four there is no inactivity reminder.
void Notifications::Setup(std::shared_ptr<ICareerReminderSource> career,
                          std::shared_ptr<IDailyChallengeReminderSource> dailyChallenge,
                          std::shared_ptr<ICupReminderSource> copa, std::shared_ptr<ICupReminderSource> vud) {
  _careerProgress = std::move(career);
  _dailyChallengeProgress = std::move(dailyChallenge);
  _copaProgress = std::move(copa);
  _vudProgress = std::move(vud);
  SetNotifications();
}

void Notifications::SetNotifications() {
  // Has to come first: both steps below can return without scheduling, and an outdated reminder
  // would otherwise stay pending.
  CancelAllNotifications();
  SetCycleNotification();
  SetInactivityNotification();
}

void Notifications::SetCycleNotification() {
  auto& dc = _dailyChallengeProgress;
  if (!dc || !dc->HasName()) return;
  double left = 0.0;
  // A false result means the deadline was moved, so it is stored; `left` is used either way.
  if (!dc->ValidTimeSpan(left)) dc->SaveTimeout();
  if (left <= 0.0) return;
  bool isPc = false;
  int round = 0;
  // Promotion wording needs a division above the current one and a first ladder entry with isPc
  // set and round 5. The order matters, as FirstLadderEntry fills in the two values tested after
  // it.
  bool promotion = dc->CurrentDivision() < dc->MaxDivision() && dc->FirstLadderEntry(isPc, round) && isPc && round == 5;
  const int64_t whole = static_cast<int64_t>(left);
  ScheduleNormal(NewCycleID, isDebug ? 40 : whole, Text(DailyChallengeTitle), Text(promotion ? PromotionMsgKey : NewCycleMsgKey),
                 true, true);
  if (dc->CycleIsComplete())
    CancelNotification(UnfinishedCycleID);
  else
    ScheduleNormal(UnfinishedCycleID, isDebug ? 20 : static_cast<int64_t>(left / 2.0), Text(DailyChallengeTitle),
                   Text(UnfinishedCycleMsgKey), true, true);
}

// The first case that fits decides: a started VuD with its trophy unclaimed, then the same for the
// Copa, then a career whose last trophy is claimed, else the basics. The basics reminder first
// comes after one day (86400 s), the others after two (172800 s), and all repeat daily.
void Notifications::SetInactivityNotification() {
  if (!_careerProgress || !_dailyChallengeProgress || !_copaProgress || !_vudProgress) return;
  const char* title = BasicsTitle;
  const char* message = InactivityBasicsMsgKey;
  int64_t first = 86400;
  if (_vudProgress->FirstNodeCompleted() && !_vudProgress->TrophyIsClaimed()) {
    title = VuDTitle, message = InactivityVuDMsgKey, first = 172800;
  } else if (_copaProgress->FirstNodeCompleted() && !_copaProgress->TrophyIsClaimed()) {
    title = CopaTitle, message = InactivityCopaMsgKey, first = 172800;
  } else if (_careerProgress->LastTrophyIsClaimed()) {
    // A finished career points to the daily challenge, but without a save for it no reminder is
    // set at all.
    if (!_dailyChallengeProgress->HasSave()) return;
    title = DailyChallengeTitle, message = InactivityDailyChallengeMsgKey, first = 172800;
  }
  int64_t repeat = 86400;
  if (isDebug) first = repeat = 300;
  ScheduleRepeated(InactivityID, first, repeat, Text(title), Text(message), true, true);
}

// Judges the hour at which the reminder will fire, not the present one; 8:00 to 19:59 counts as
// day. At 18:30 (66600 s) a delay of 3600 gives hour 19 and sound, while 7200 gives hour 20 and
// silence. The clock must count local seconds, with midnight at a multiple of 86400.
bool Notifications::SoundAllowed(int64_t delaySeconds) {
  double at = LocalClock()() + static_cast<double>(delaySeconds);
  double secondsOfDay = std::fmod(at, 86400.0);
  // fmod keeps the sign of its first argument, so a negative time is moved up into the day: -3600
  // becomes 82800, hour 23.
  if (secondsOfDay < 0) secondsOfDay += 86400.0;
  int hour = static_cast<int>(secondsOfDay / 3600.0);
  return hour >= 8 && hour <= 19;
}

void Notifications::ScheduleNormal(int id, int64_t delaySeconds, const std::string& title, const std::string& message,
                                   bool sound, bool vibrate) {
  pw::NotificationDesc d;
  d.id = id;
  d.title = title;
  d.message = message;
  d.ticker = message;
  d.delaySeconds = delaySeconds;
  d.sound = sound && SoundAllowed(delaySeconds);
  d.vibrate = vibrate;
  d.light = true;
  d.lightColor = kRed;
  d.smallIcon = kJerseyIcon;
  d.smallIconColor = kGreen;
  d.exact = true;
  SendCustom(d);
}

void Notifications::ScheduleRepeated(int id, int64_t delaySeconds, int64_t repeatSeconds, const std::string& title,
                                     const std::string& message, bool sound, bool vibrate) {
  pw::NotificationDesc d;
  d.id = id;
  d.title = title;
  d.message = message;
  d.delaySeconds = delaySeconds;
  // Decided once, for the first firing. A daily repeat falls at the same time of day, so the
  // choice holds for later ones too.
  d.sound = sound && SoundAllowed(delaySeconds);
  d.vibrate = vibrate;
  d.vibrationPattern = {500, 500};
  d.light = true;
  d.lightColor = kRed;
  d.lightOnMs = 1000;
  d.lightOffMs = 1000;
  d.smallIcon = kJerseyIcon;
  d.smallIconColor = kGreen;
  d.exact = true;
  d.repeatSeconds = repeatSeconds;
  SendCustom(d);
}

void Notifications::CancelNotification(int id) { pw::PlatformServices::Get().notifications().Cancel(id); }

void Notifications::CancelAllNotifications() { pw::PlatformServices::Get().notifications().CancelAll(); }

bool Notifications::SendCustom(const pw::NotificationDesc& desc) {
  return pw::PlatformServices::Get().notifications().Schedule(desc);
}

// Called from Awake for a fresh start and on resume for a game already running. A negative id
// means that no notification opened the game.
void Notifications::HandleNotificationCallback() {
  auto& services = pw::PlatformServices::Get();
  int id = services.notifications().launchNotificationId();
  if (id < 0) return;
  services.analytics().CustomEvent("notification_callback", {{"id", id}});
  // Reported once: a later resume is not another opening from it.
  services.notifications().SetLaunchNotificationId(-1);
}

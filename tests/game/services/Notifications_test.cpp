/*
 * Checks which reminders are scheduled, for when, and with what text and sound. Fake sources with
 * plain fields stand for the career, the daily challenge and two cups, and fixed clocks make the
 * times exact. A test hands the sources over with Setup, changes fields, calls SetNotifications
 * and looks reminders up by id: 1 for the end of the challenge cycle, 2 for half-way there, 0 for
 * inactivity. Before Setup no reminder is scheduled. Other tests cover a failing service, a launch
 * from a notification and the translations of the texts.
 */
#include "game/services/Notifications.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Trace.h"
#include "engine/platform/PlatformServices.h"
#include "game/services/Vud.h"
#include "support/TestEngine.h"

namespace {

struct FakeCareer : ICareerReminderSource {
  bool claimed = false;
  bool LastTrophyIsClaimed() const override { return claimed; }
};

struct FakeCup : ICupReminderSource {
  bool firstDone = false, claimed = false;
  bool FirstNodeCompleted() const override { return firstDone; }
  bool TrophyIsClaimed() const override { return claimed; }
};

// The defaults describe a running cycle: saved, named, ten hours left, and in division 1 of 4.
// Each test changes only the fields it is about.
struct FakeDaily : IDailyChallengeReminderSource {
  bool save = true, name = true, valid = true, complete = false, pc = false;
  double left = 36000;
  int division = 1, round = 0, savedTimeouts = 0;
  bool HasSave() const override { return save; }
  // A name counts only together with a save, so clearing save switches off both answers.
  bool HasName() const override { return save && name; }
  // The comma writes the time left first and then returns the flag, so the caller gets a time even
  // when the answer is false.
  bool ValidTimeSpan(double& s) override { return s = left, valid; }
  void SaveTimeout() override { ++savedTimeouts; }
  int CurrentDivision() const override { return division; }
  int MaxDivision() const override { return 4; }
  // Fills both outputs and then returns true, so a ladder entry is there in every test.
  bool FirstLadderEntry(bool& isPc, int& r) const override { return isPc = pc, r = round, true; }
  bool CycleIsComplete() const override { return complete; }
};

constexpr int64_t kNow = 1'800'000'000;  // seconds since 1970 (UTC)

class NotificationsTest : public ::testing::Test {
 protected:
  NotificationsTest() {
    auto& n = pw::PlatformServices::Get().notifications();
    // Delivery times count from this clock, in UTC. The hour that decides on sound comes from the
    // separate local clock set next.
    n.SetClock([] { return kNow; });
    // Local noon: every reminder of the day sounds.
    Notifications::LocalClock() = [] { return 12.0 * 3600; };
  }
  void SetupAll() {
    Notifications::Instance()->Setup(career, daily, copa, vud);
  }
  // Gives null for an id that is not scheduled. Look an entry up afresh after each
  // SetNotifications, since that cancels and schedules anew.
  const pw::ScheduledNotification* Get(int id) { return pw::PlatformServices::Get().notifications().Find(id); }
  size_t Count() { return pw::PlatformServices::Get().notifications().scheduled().size(); }

  pwtest::TestEngine te;
  // The fixture keeps a share of each source, so a test can still change its fields after Setup
  // has handed it over.
  std::shared_ptr<FakeCareer> career = std::make_shared<FakeCareer>();
  std::shared_ptr<FakeDaily> daily = std::make_shared<FakeDaily>();
  std::shared_ptr<FakeCup> copa = std::make_shared<FakeCup>();
  std::shared_ptr<FakeCup> vud = std::make_shared<FakeCup>();
};

TEST_F(NotificationsTest, CycleEndingInTenHours) {
  SetupAll();
  ASSERT_NE(Get(1), nullptr);
  ASSERT_NE(Get(2), nullptr);
  EXPECT_EQ(Get(1)->deliverAt, kNow + 36000);
  // Half of the time left: 36000 / 2 = 18000 s.
  EXPECT_EQ(Get(2)->deliverAt, kNow + 18000);
  EXPECT_EQ(Get(1)->desc.title, Vud::Get("gamemode_challenges", "Not Translated"));
  EXPECT_EQ(Get(1)->desc.message, Vud::Get("notification_challenges_ready", "Not Translated"));
  EXPECT_EQ(Get(2)->desc.message, Vud::Get("notification_challenges_back", "Not Translated"));
  EXPECT_EQ(Get(1)->desc.ticker, Get(1)->desc.message);
  EXPECT_TRUE(Get(1)->desc.vibrate && Get(1)->desc.light);
  EXPECT_FALSE(Get(1)->desc.sound);  // due at 22:00 local time
  EXPECT_TRUE(Get(2)->desc.sound);   // due at 17:00
  EXPECT_EQ(Get(1)->desc.repeatSeconds, 0);
  // The inactivity reminder of a user still in the basics.
  ASSERT_NE(Get(0), nullptr);
  // With neither cup's first node done, the reminder is about the basics: due after one day and
  // then repeated daily.
  EXPECT_EQ(Get(0)->deliverAt, kNow + 86400);
  EXPECT_EQ(Get(0)->desc.repeatSeconds, 86400);
  EXPECT_EQ(Get(0)->desc.message, Vud::Get("notification_basics_back", "Not Translated"));
  EXPECT_EQ(Get(0)->desc.vibrationPattern, (std::vector<int>{500, 500}));
  EXPECT_TRUE(Get(0)->desc.ticker.empty());
  // The schedule is on disk in the data folder.
  EXPECT_TRUE(std::filesystem::exists(te.dataDir() / "notifications.json"));

  // With the cycle complete there is nothing to finish, so the half-way reminder goes, while the
  // one for the next cycle stays.
  daily->complete = true;
  Notifications::Instance()->SetNotifications();
  EXPECT_NE(Get(1), nullptr);
  EXPECT_EQ(Get(2), nullptr);
}

TEST_F(NotificationsTest, PassedDeadlineOrNoPlayerNameSchedulesNoCycleReminder) {
  daily->left = -5;
  SetupAll();
  EXPECT_EQ(Get(1), nullptr);
  EXPECT_EQ(Get(2), nullptr);
  // An hour is left again, so only the missing name can hold the reminder back now.
  daily->left = 3600;
  daily->name = false;
  Notifications::Instance()->SetNotifications();
  EXPECT_EQ(Get(1), nullptr);
}

TEST_F(NotificationsTest, MovedDeadlineIsStoredAndPromotionMessageChosen) {
  // A time reported as not valid is stored once through SaveTimeout, and the reminder is scheduled
  // all the same.
  daily->valid = false;
  daily->pc = true;
  daily->round = 5;
  SetupAll();
  EXPECT_EQ(daily->savedTimeouts, 1);
  EXPECT_EQ(Get(1)->desc.message, Vud::Get("notification_challenges_promotion", "Not Translated"));
  daily->division = 4;  // at the top division there is nothing to be promoted to
  Notifications::Instance()->SetNotifications();
  EXPECT_EQ(Get(1)->desc.message, Vud::Get("notification_challenges_ready", "Not Translated"));
}

TEST_F(NotificationsTest, SoundOnlyBetweenEightAndEight) {
  struct Case {
    double localNow;
    // The first hour belongs to the range and the last does not: 8:00 sounds, 19.99 (just before
    // 20:00) still does, and 20:00 is silent.
    bool sounds;
  } cases[] = {{7.5 * 3600, false}, {8.0 * 3600, true}, {19.99 * 3600, true}, {20.0 * 3600, false}};
  for (auto& c : cases) {
    // The inactivity reminder is due one day later, at the same hour.
    Notifications::LocalClock() = [&] { return c.localNow; };
    daily->left = 0;
    SetupAll();
    EXPECT_EQ(Get(0)->desc.sound, c.sounds) << c.localNow / 3600;
    // A delay of 0 asks about the present moment, which has the same hour of day as the reminder
    // one day later.
    EXPECT_EQ(Notifications::SoundAllowed(0), c.sounds);
  }
}

TEST_F(NotificationsTest, InactivityReminderNamesTheModeToComeBackTo) {
  // The reminder names the first mode still open: vud, then copa, then the daily challenge once
  // the career trophy is claimed too. Each claimed trophy below moves the choice one step on.
  vud->firstDone = true;
  copa->firstDone = true;
  SetupAll();
  EXPECT_EQ(Get(0)->desc.message, Vud::Get("notification_inactivity_vud", "Not Translated"));
  // Two days, 2 * 86400 s, where the reminder for the basics waits one.
  EXPECT_EQ(Get(0)->deliverAt, kNow + 172800);
  vud->claimed = true;
  Notifications::Instance()->SetNotifications();
  EXPECT_EQ(Get(0)->desc.message, Vud::Get("notification_inactivity_copa", "Not Translated"));
  copa->claimed = true;
  career->claimed = true;
  Notifications::Instance()->SetNotifications();
  EXPECT_EQ(Get(0)->desc.title, Vud::Get("gamemode_challenges", "Not Translated"));
  // All trophies are claimed and there is no daily save, so no mode is left to name and no
  // reminder is scheduled.
  daily->save = false;
  Notifications::Instance()->SetNotifications();
  EXPECT_EQ(Get(0), nullptr);
  Notifications::Instance()->isDebug = true;
  // An unclaimed career trophy gives the reminder a subject again; debug mode then cuts both the
  // delay and the repeat to 300 s.
  career->claimed = false;
  Notifications::Instance()->SetNotifications();
  EXPECT_EQ(Get(0)->deliverAt, kNow + 300);
  EXPECT_EQ(Get(0)->desc.repeatSeconds, 300);
}

TEST_F(NotificationsTest, FocusChangeBeforeSetupCancelsAndSchedulesNothing) {
  // Plays the part of a reminder left over from earlier. The focus change has to cancel it
  // although no sources are known yet.
  pw::NotificationDesc stale;
  stale.id = 1;
  ASSERT_TRUE(Notifications::SendCustom(stale));
  Notifications* n = Notifications::Instance();
  EXPECT_EQ(n->gameObject()->name(), "__Notifications");
  pw::PlatformServices::Get().app().RaiseFocus(false);
  EXPECT_EQ(Count(), 0u);
  n->Setup(career, daily, copa, vud);
  // Ids 0, 1 and 2, one reminder each.
  EXPECT_EQ(Count(), 3u);
  pw::PlatformServices::Get().app().RaiseFocus(true);
  EXPECT_EQ(Count(), 3u);  // cancelled and scheduled anew
}

TEST_F(NotificationsTest, ServiceFailureIsIgnored) {
  // With the service out of order, Setup must carry on without an error and SendCustom must report
  // false.
  pw::PlatformServices::Get().notifications().SetAvailable(false);
  SetupAll();
  EXPECT_EQ(Count(), 0u);
  pw::NotificationDesc d;
  EXPECT_FALSE(Notifications::SendCustom(d));
}

TEST(NotificationCallback, OpeningFromANotificationIsReportedOnce) {
  pwtest::TestEngine te;
  // The id is set before Instance creates the listener, as it would be at a launch. The return
  // from pause is a second chance to report the same id, yet only one line may appear.
  pw::PlatformServices::Get().notifications().SetLaunchNotificationId(2);
  Notifications::Instance();
  pw::PlatformServices::Get().app().RaisePause(false);
  int reported = 0;
  for (auto& l : te->trace().lines())
    if (l["event"] == "analytics" && l["name"] == "notification_callback") {
      ++reported;
      EXPECT_EQ(l["params"]["id"], 2);
    }
  EXPECT_EQ(reported, 1);
}

}  // namespace

namespace {

TEST(NotificationTexts, EveryReminderTextIsInEveryVocabulary) {
  pwtest::TestEngine te;
  const char* keys[] = {Notifications::BasicsTitle,
                        Notifications::DailyChallengeTitle,
                        Notifications::CopaTitle,
                        Notifications::VuDTitle,
                        Notifications::NewCycleMsgKey,
                        Notifications::PromotionMsgKey,
                        Notifications::UnfinishedCycleMsgKey,
                        Notifications::InactivityBasicsMsgKey,
                        Notifications::InactivityDailyChallengeMsgKey,
                        Notifications::InactivityCopaMsgKey,
                        Notifications::InactivityVuDMsgKey};
  for (const char* lang : {"en", "de", "es", "fr", "it", "pt", "ru"}) {
    auto doc = pw::Resources::LoadJson(std::string("Localization/") + lang);
    ASSERT_TRUE(doc.has_value()) << lang;
    std::map<std::string, std::string> terms;
    for (auto& t : (*doc)["terms"]) terms[t.value("key", "")] = t.value("val", "");
    // Reading the map with [] adds an empty text for an absent key, so missing and empty texts
    // both fail here.
    for (const char* key : keys) EXPECT_FALSE(terms[key].empty()) << lang << " " << key;
  }
}

}  // namespace

/*
 * Checks the store of scheduled notifications: what it keeps in its JSON file, what a new object
 * reads back from it, and how it treats a damaged file or an unavailable service. The file is the
 * only link between objects, so making a second one on the same path stands for a restart of the
 * game.
 */
#include "engine/platform/LocalNotifications.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Trace.h"
#include "support/TestEngine.h"

namespace {

// The delay counts from the clock's time at scheduling, and a repeat of 0 is the default for tests
// that need none.
pw::NotificationDesc Desc(int id, int64_t delay, int64_t repeat = 0) {
  pw::NotificationDesc d;
  d.id = id;
  d.title = "Title";
  d.message = "Message " + std::to_string(id);
  d.delaySeconds = delay;
  d.repeatSeconds = repeat;
  d.vibrationPattern = {500, 500};
  return d;
}

TEST(LocalNotifications, ScheduleIsKeptInTheDataFolderAndTraced) {
  pwtest::TestEngine te;
  auto file = te.dataDir() / "notifications.json";
  {
    pw::LocalNotifications n(file, true);
    n.SetClock([] { return int64_t{1000}; });
    ASSERT_TRUE(n.Schedule(Desc(1, 3600)));
    ASSERT_TRUE(n.Schedule(Desc(0, 86400, 86400)));
    ASSERT_TRUE(n.Schedule(Desc(1, 60)));  // the same id replaces the earlier one
    EXPECT_EQ(n.scheduled().size(), 2u);
  }
  pw::LocalNotifications again(file, true);
  ASSERT_EQ(again.scheduled().size(), 2u);
  // The replacing entry counts: 1000 from the clock plus its delay of 60, not the 3600 given
  // first.
  EXPECT_EQ(again.Find(1)->deliverAt, 1060);
  EXPECT_EQ(again.Find(0)->desc.repeatSeconds, 86400);
  EXPECT_EQ(again.Find(0)->desc.vibrationPattern, (std::vector<int>{500, 500}));
  ASSERT_TRUE(again.Cancel(1));
  EXPECT_EQ(again.Find(1), nullptr);
  // Another object reads the file straight after the cancel, which shows that cancelling is saved
  // at once.
  EXPECT_EQ(pw::LocalNotifications(file, true).scheduled().size(), 1u);
  int scheduledLines = 0;
  for (auto& l : te->trace().lines()) scheduledLines += l["event"] == "notification_scheduled";
  // Three calls give three trace lines although two entries remain, since a replacement is traced
  // like a new one.
  EXPECT_EQ(scheduledLines, 3);
}

TEST(LocalNotifications, UnavailableServiceChangesNothing) {
  pwtest::TestEngine te;
  pw::LocalNotifications n(te.dataDir() / "notifications.json", true);
  ASSERT_TRUE(n.Schedule(Desc(2, 10)));
  n.SetAvailable(false);
  EXPECT_FALSE(n.Schedule(Desc(3, 10)));
  EXPECT_FALSE(n.CancelAll());
  // The refused calls return false and leave the entry made earlier in place.
  EXPECT_EQ(n.scheduled().size(), 1u);
}

TEST(LocalNotifications, EntriesWithFieldsOfTheWrongTypeAreDroppedAndTheRestKept) {
  pwtest::TestEngine te;
  auto file = te.dataDir() / "notifications.json";
  // Numbers are held to their range as well as their type: 1e35 fits no integer field, 4294967296
  // is 2^32 and so one past 32 bits, -1 is no colour and 1.5 is no whole number. Two of the eleven
  // entries are usable, which leaves nine to drop.
  std::ofstream(file) << R"({"scheduled": [
      {"id": 1, "deliverAt": 100, "title": "kept"},
      {"id": "2", "deliverAt": 100},
      {"id": 3, "deliverAt": "soon"},
      {"id": 4, "title": 7},
      {"id": 5, "sound": "yes"},
      {"id": 6, "lightColor": [1]},
      {"id": 1e35},
      {"id": 8, "lightOnMs": 4294967296},
      {"id": 9, "lightColor": -1},
      {"id": 10, "repeat": 1.5},
      {"id": 7, "deliverAt": 200, "title": "kept too"}]})";
  // The file is read in the constructor, so the capture has to surround it to catch the warning.
  testing::internal::CaptureStderr();
  pw::LocalNotifications n(file, true);
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(n.scheduled().size(), 2u);
  EXPECT_EQ(n.scheduled()[0].desc.title, "kept");
  EXPECT_EQ(n.scheduled()[1].desc.id, 7);
  EXPECT_NE(err.find("dropped 9 damaged entries"), std::string::npos) << err;
}

TEST(LocalNotifications, DamagedFileStartsEmpty) {
  pwtest::TestEngine te;
  auto file = te.dataDir() / "notifications.json";
  std::ofstream(file) << "[1, 2";
  pw::LocalNotifications n(file, true);
  EXPECT_TRUE(n.scheduled().empty());
  // A damaged file must not block the service: new entries are still accepted.
  EXPECT_TRUE(n.Schedule(Desc(1, 5)));
}

}  // namespace

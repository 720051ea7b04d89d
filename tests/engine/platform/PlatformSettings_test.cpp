/*
 * Checks how the settings are put together: built-in defaults, then the file in the data folder,
 * then environment variables on top. Unusable input costs a warning and leaves the default in
 * place. The environment belongs to the whole process, so each test clears or sets the variables
 * its results depend on before loading.
 */
#include "engine/platform/PlatformSettings.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace {

// Sets a variable for one scope and puts the earlier state back at its end, also when an assertion
// leaves the test early.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied because setenv may invalidate the pointer from getenv. The flag
    // tells a variable that was empty from one that was not set, which has to be unset again.
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    ::setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (had_) ::setenv(name_, old_.c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  // Not owned: the name must outlive the object, as a string literal does.
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(PlatformSettings, DefaultsWithoutFileOrEnvironment) {
  pwtest::TempDir dir;
  ::unsetenv("PW_AD_FILL");
  ::unsetenv("PW_AD_APP_KEY");
  ::unsetenv("PW_ONLINE");
  auto s = pw::PlatformSettings::Load(dir.path());
  EXPECT_EQ(s.adFill, pw::AdFill::Always);
  EXPECT_TRUE(s.adAppKey.empty());  // no key is built in
  EXPECT_TRUE(s.online);
  EXPECT_TRUE(pw::PlatformSettings::Load(dir.path()).notificationsAvailable);
}

TEST(PlatformSettings, FileValuesThenEnvironmentOverrides) {
  pwtest::TempDir dir;
  std::ofstream(dir.path() / pw::PlatformSettings::FileName)
      << R"({"adFill": "never", "adAppKey": "from-file", "online": false, "adCardSeconds": 2, "adFillChance": 7})";
  ScopedEnv key("PW_AD_APP_KEY", "from-env");
  ::unsetenv("PW_AD_FILL");
  ::unsetenv("PW_ONLINE");
  std::vector<std::string> warnings;
  auto s = pw::PlatformSettings::Load(dir.path(), &warnings);
  EXPECT_EQ(s.adFill, pw::AdFill::Never);
  EXPECT_EQ(s.adAppKey, "from-env");
  EXPECT_FALSE(s.online);
  EXPECT_FLOAT_EQ(s.adCardSeconds, 2.0f);
  ASSERT_EQ(warnings.size(), 1u);  // a chance of 7 is unusable and skipped
  EXPECT_NE(warnings[0].find("adFillChance"), std::string::npos);
  // The rejected chance leaves the default of 0.5, while the other values of the same file still
  // apply.
  EXPECT_FLOAT_EQ(s.adFillChance, 0.5f);
}

TEST(PlatformSettings, DamagedFileFallsBackToDefaults) {
  pwtest::TempDir dir;
  std::ofstream(dir.path() / pw::PlatformSettings::FileName) << "{not json";
  ::unsetenv("PW_AD_FILL");
  std::vector<std::string> warnings;
  auto s = pw::PlatformSettings::Load(dir.path(), &warnings);
  EXPECT_EQ(s.adFill, pw::AdFill::Always);
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace

// An address from outside (the environment, the settings file) reaches the settings' privacy
// button of the real menu: the game never ends on it, every trace line stays JSON, and only a
// plain https page is opened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "RunBinary.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// Through the first-start onboarding to the settings, then the privacy button.
constexpr const char* kScript = R"([
  {"frame": 30, "tap": [640, 360]},
  {"after": 0, "waitFor": "scene_loaded", "with": {"index": 1}, "timeout": 30},
  {"after": 0, "waitFor": "menu_onboarding", "with": {"step": 0}, "timeout": 10},
  {"after": 0.5, "tapObject": "OnboardingCover"},
  {"after": 0.5, "tapObject": "OnboardingCover"},
  {"after": 0.5, "tapObject": "OnboardingCover"},
  {"after": 0, "waitFor": "menu_onboarding", "with": {"step": "end"}, "timeout": 5},
  {"after": 1.0, "tapObject": "Settings"},
  {"after": 0, "waitFor": "menu_section", "with": {"context": "Settings"}, "timeout": 5},
  {"after": 1.0, "tapObject": "DataPrivacyButton"},
  {"after": 0, "waitFor": "privacy_page", "timeout": 10},
  {"after": 1.0, "quit": true}
])";

struct EnvVar {
  const char* name;
  EnvVar(const char* n, const std::string& value) : name(n) { ::setenv(n, value.c_str(), 1); }
  ~EnvVar() { ::unsetenv(name); }
};

}  // namespace

TEST(PrivacyAddress, HostileAddressesNeverEndTheGameAndOnlyAPlainPageOpens) {
  const std::string plain = "https://www.corvane.example/privacy";
  const struct {
    const char* label;
    std::string url;
  } rows[] = {
      // The é takes bytes 199 and 200, where a traced address is cut.
      {"a letter straddling the cut", "https://a.example/" + std::string(181, 'a') + "\xC3\xA9"},
      {"a trailing 0xFF", "https://a.example/privacy\xFF"},
      {"javascript", "javascript:alert(1)"},
      {"no host", "https://"},
      {"plain", plain},
  };
  pwtest::TempDir scratch;
  const fs::path script = scratch.path() / "privacy.json";
  std::ofstream(script) << kScript;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.label);
    const fs::path data = scratch.path() / r.label, trace = scratch.path() / (std::string(r.label) + ".jsonl");
    EnvVar url("PW_PRIVACY_URL", r.url);
    auto run = robustness::RunBuilt(
        "pitchwise", "--headless --data-dir '" + data.string() + "' --trace '" + trace.string() + "' --script " + script.string(),
        scratch.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(trace);
    std::vector<std::string> opened, refused;
    bool asked = false;
    for (std::string line; std::getline(in, line);) {
      nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
      ASSERT_FALSE(j.is_discarded()) << "not JSON: " << line;
      if (j["event"] == "privacy_page") asked = true;
      if (j["event"] == "url_opened") opened.push_back(j["url"]);
      if (j["event"] == "url_refused") refused.push_back(j["url"]);
    }
    EXPECT_TRUE(asked);
    if (r.url == plain) {
      EXPECT_EQ(opened, std::vector<std::string>{plain});
      EXPECT_TRUE(refused.empty());
    } else {
      EXPECT_TRUE(opened.empty());
      EXPECT_EQ(refused.size(), 1u);
    }
  }
}

#include "engine/platform/StoreLinks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "engine/core/Trace.h"
#include "support/TestEngine.h"

// A valid id has at least two parts joined by dots, none of them empty or starting with a digit or
// hyphen. Spaces, line breaks and shell or address characters are refused, as the id becomes part
// of a link.
TEST(StoreLinks, AppIdValidation) {
  struct Case {
    const char* id;
    bool valid;
  } cases[] = {
      {"com.corvane.pitchwise", true}, {"a.b", true},          {"com.x_y.z9", true},
      {"", false},                     {"pitchwise", false},   {"com..x", false},
      {".com.x", false},               {"com.x.", false},      {"com.9x", false},
      {"com.x;rm -rf ~", false},       {"com.x&y=1", false},   {"-n.com", false},
      {"com.x\nfoo", false},           {"com.x/../y", false},  {"com.x y", false},
  };
  for (auto& c : cases) EXPECT_EQ(pw::StoreLinks::IsValidAppId(c.id), c.valid) << c.id;
  // Well formed apart from its 302 characters, so the length alone refuses it.
  EXPECT_FALSE(pw::StoreLinks::IsValidAppId(std::string(300, 'a') + ".b"));
}

TEST(StoreLinks, OnlyStoreLinksWithValidIdsAreOpened) {
  pwtest::TestEngine te;
  pw::StoreLinks links(false);
  EXPECT_EQ(pw::StoreLinks::WebAddressFor("market://details?id=com.corvane.pitchwise"),
            "https://play.google.com/store/apps/details?id=com.corvane.pitchwise");
  EXPECT_TRUE(links.OpenStorePage("com.corvane.other"));
  EXPECT_EQ(links.lastOpened(), "https://play.google.com/store/apps/details?id=com.corvane.other");
  // Covers other schemes, another host, an id with a shell character, an empty id and a store link
  // that is not a details page.
  for (const char* bad : {"file:///etc/passwd", "https://example.com/", "market://details?id=com.x;ls",
                          "market://details?id=", "market://search?q=foo", "javascript:alert(1)"})
    EXPECT_FALSE(links.OpenURL(bad)) << bad;
  // Refused addresses leave the last opened one as it was.
  EXPECT_EQ(links.lastOpened(), "https://play.google.com/store/apps/details?id=com.corvane.other");
  auto& last = te->trace().lines().back();
  EXPECT_EQ(last["event"], "url_refused");
}

TEST(StoreLinks, AWebPageIsAPlainAsciiHttpsAddressWithAHost) {
  // The address is a std::string, since the last row holds a zero byte at which a C string would
  // end. Its length of 20 is 18 for the address, one for the zero and one for the x.
  const struct {
    std::string url;
    bool safe;
  } rows[] = {
      {"https://www.corvane.example/privacy", true},
      {"https://a.example:8443/p/q?x=1&y=(2)#top", true},
      {"https://a.example/caf%C3%A9", true},
      {"https://a.example", true},
      {"https://a.example/caf\xC3\xA9", false},  // raw bytes beyond ASCII
      {"https://a.example/p\xFF", false},
      {"https://a.example/%zz", false},
      {"https://a.example/%4", false},
      {"https://a.example/<script>", false},
      {"https://a.example/{x}", false},
      {"https://a.example/x|y", false},
      {"https://user:pw@a.example/", false},
      {"https://a.example:80x/", false},
      {"https://a.example:/", false},
      {"https://:443/", false},
      {"https://?x", false},
      {"https://#x", false},
      {"https://-a.example/", false},
      {"https://a.example/\n", false},
      {std::string("https://a.example/\0x", 20), false},
  };
  for (const auto& r : rows) EXPECT_EQ(pw::StoreLinks::IsSafeWebPage(r.url), r.safe) << r.url;
}

TEST(StoreLinks, ARefusedAddressIsTracedWholeCodePointsOnly) {
  pwtest::TestEngine te;
  pw::StoreLinks links(false);
  // The é takes bytes 199 and 200: the traced text stops before it.
  const std::string straddling = "https://a.example/" + std::string(181, 'a') + "\xC3\xA9" + "tail";
  EXPECT_FALSE(links.OpenWebPage(straddling));
  // The prefix has 18 bytes and the filler 181, together 199, so a cut after 200 bytes would keep
  // the first half of the é and leave invalid UTF-8.
  EXPECT_EQ(te->trace().lines().back()["url"], straddling.substr(0, 199));
  EXPECT_FALSE(links.OpenWebPage("https://a.example/p\xFF"));
  // A byte FF cannot occur in UTF-8, so it is traced as the replacement character U+FFFD, whose
  // bytes are EF BF BD.
  EXPECT_EQ(te->trace().lines().back()["url"], "https://a.example/p\xEF\xBF\xBD");
  EXPECT_FALSE(links.OpenURL("market://details?id=\xFF"));
  EXPECT_EQ(te->trace().lines().back()["url"], "market://details?id=\xEF\xBF\xBD");
}

namespace {
// Swaps the PATH for one scope. The old value is copied in the initialiser, before the body
// overwrites it.
struct PathOverride {
  std::string old;
  explicit PathOverride(const std::string& path) : old(std::getenv("PATH") ? std::getenv("PATH") : "") {
    ::setenv("PATH", path.c_str(), 1);
  }
  ~PathOverride() { ::setenv("PATH", old.c_str(), 1); }
};
}  // namespace

// The page goes to xdg-open as one argument, and a run where the opener cannot be started says
// so instead of reporting the page as launched.
TEST(StoreLinks, LaunchedIsTrueOnlyWhenTheOpenerStarted) {
  pwtest::TestEngine te;
  pwtest::TempDir dir;
  // A shell would split this at the & and run the $(id), so its arrival unchanged shows that the
  // address was passed as a plain argument.
  const std::string page = "https://a.example/p?x=1&y=$(id)";
  {
    // This folder is never created, so the search finds no opener.
    PathOverride none((dir.path() / "empty").string());
    pw::StoreLinks links(true);
    EXPECT_TRUE(links.OpenWebPage(page));  // accepted...
    EXPECT_EQ(te->trace().lines().back()["launched"], false);  // ...but nothing could open it
  }
  const auto bin = dir.path() / "bin";
  std::filesystem::create_directories(bin);
  const auto seen = dir.path() / "seen.txt";
  std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > " << seen.string() << "\n";
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  {
    PathOverride fake(bin.string() + ":/usr/bin:/bin");
    pw::StoreLinks links(true);
    EXPECT_TRUE(links.OpenWebPage(page));
    EXPECT_EQ(te->trace().lines().back()["launched"], true);
    std::string text;
    // The opener is this process's child: each child that ends is collected until it is the
    // opener (it has written) or none is left, with no clock to wait on.
    for (int status = 0; text.empty() && ::waitpid(-1, &status, 0) > 0;) {
      std::ifstream in(seen);
      std::getline(in, text);
    }
    EXPECT_EQ(text, "1|" + page);
  }
}

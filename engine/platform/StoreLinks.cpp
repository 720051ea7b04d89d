#include "engine/platform/StoreLinks.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace pw {

namespace {
constexpr std::string_view kMarketPrefix = "market://details?id=";
constexpr std::string_view kWebPrefix = "https://play.google.com/store/apps/details?id=";

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool StoreLinks::IsValidAppId(std::string_view id) {
  if (id.empty() || id.size() > 255) return false;
  int segments = 0;
  size_t start = 0;
  while (start <= id.size()) {
    size_t dot = id.find('.', start);
    std::string_view seg = id.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (seg.empty() || !IsLetter(seg[0])) return false;
    for (char c : seg)
      if (!IsLetter(c) && !IsDigit(c) && c != '_') return false;
    ++segments;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return segments >= 2;
}

std::optional<std::string> StoreLinks::WebAddressFor(std::string_view url) {
  std::string_view id;
  if (url.starts_with(kMarketPrefix)) id = url.substr(kMarketPrefix.size());
  else if (url.starts_with(kWebPrefix)) id = url.substr(kWebPrefix.size());
  else return std::nullopt;
  if (!IsValidAppId(id)) return std::nullopt;
  return std::string(kWebPrefix) + std::string(id);
}

bool StoreLinks::OpenURL(std::string_view url) {
  auto web = WebAddressFor(url);
  if (!web) {
    Log::Warn("store: refusing to open a link that is not a store page with a valid app id");
    Trace::Write("url_refused", {{"url", std::string(url.substr(0, 200))}});
    return false;
  }
  last_ = *web;
  bool launched = launch_ && Launch(*web);
  Trace::Write("url_opened", {{"url", *web}, {"launched", launched}});
  return true;
}

bool StoreLinks::IsSafeWebPage(std::string_view url) {
  constexpr std::string_view kHttps = "https://";
  if (!url.starts_with(kHttps) || url.size() > 2048) return false;
  std::string_view rest = url.substr(kHttps.size());
  if (rest.empty() || rest[0] == '/' || rest[0] == '.') return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\' || c == '`') return false;
  return true;
}

bool StoreLinks::OpenWebPage(std::string_view url) {
  if (!IsSafeWebPage(url)) {
    Log::Warn("store: refusing to open a web page that is not a plain https address");
    Trace::Write("url_refused", {{"url", std::string(url.substr(0, 200))}});
    return false;
  }
  last_ = std::string(url);
  bool launched = launch_ && Launch(last_);
  Trace::Write("url_opened", {{"url", last_}, {"launched", launched}});
  return true;
}

bool StoreLinks::OpenStorePage(std::string_view appId) {
  return OpenURL(std::string(kMarketPrefix) + std::string(appId));
}

bool StoreLinks::Launch(const std::string& web) {
  // Double fork: the grandchild runs xdg-open and is reaped by init, so no zombie is left
  // and the game never waits for the browser.
  pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    pid_t grandchild = ::fork();
    if (grandchild == 0) {
      int devnull = ::open("/dev/null", O_RDWR);
      if (devnull >= 0) {
        ::dup2(devnull, STDIN_FILENO);
        ::dup2(devnull, STDOUT_FILENO);
        ::dup2(devnull, STDERR_FILENO);
      }
      char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(web.c_str()), nullptr};
      ::execvp("xdg-open", argv);
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace pw

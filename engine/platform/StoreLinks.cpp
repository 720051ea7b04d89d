#include "engine/platform/StoreLinks.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/nrbf/Utf8.h"

namespace pw {

namespace {
constexpr std::string_view kMarketPrefix = "market://details?id=";
constexpr std::string_view kWebPrefix = "https://play.google.com/store/apps/details?id=";

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// What a refused address is traced as: short, and whole code points only.
std::string ForTrace(std::string_view url) { return CutUtf8(url, 200); }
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
    Trace::Write("url_refused", {{"url", ForTrace(url)}});
    return false;
  }
  last_ = *web;
  bool launched = launch_ && Launch(*web);
  Trace::Write("url_opened", {{"url", *web}, {"launched", launched}});
  return true;
}

namespace {
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// RFC 3986 unreserved, reserved and '%' (checked for two hex digits by the caller).
bool IsUriChar(char c) {
  if (IsLetter(c) || IsDigit(c)) return true;
  return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

// A host name (letters, digits, '-' and '.', not starting with '.' or '-') with an optional
// ":port"; no user name, which only serves to disguise the real host.
bool IsPlainAuthority(std::string_view a) {
  size_t colon = a.find(':');
  std::string_view host = a.substr(0, colon);
  if (host.empty() || host.size() > 253 || host[0] == '.' || host[0] == '-') return false;
  for (char c : host)
    if (!IsLetter(c) && !IsDigit(c) && c != '-' && c != '.') return false;
  if (colon == std::string_view::npos) return true;
  std::string_view port = a.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  for (char c : port)
    if (!IsDigit(c)) return false;
  return true;
}
}  // namespace

bool StoreLinks::IsSafeWebPage(std::string_view url) {
  constexpr std::string_view kHttps = "https://";
  if (!url.starts_with(kHttps) || url.size() > 2048) return false;
  for (size_t i = 0; i < url.size(); ++i) {
    if (!IsUriChar(url[i])) return false;
    if (url[i] == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2]))) return false;
  }
  std::string_view rest = url.substr(kHttps.size());
  return IsPlainAuthority(rest.substr(0, rest.find_first_of("/?#")));
}

bool StoreLinks::OpenWebPage(std::string_view url) {
  if (!IsSafeWebPage(url)) {
    Log::Warn("store: refusing to open a web page that is not a plain https address");
    Trace::Write("url_refused", {{"url", ForTrace(url)}});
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

StoreLinks::~StoreLinks() { ReapOpeners(); }

void StoreLinks::ReapOpeners() {
  // Openers hand the page to the browser and end; collect the ones that have, never waiting.
  std::erase_if(openers_, [](pid_t pid) {
    int status = 0;
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno != EINTR);
  });
}

bool StoreLinks::Launch(const std::string& web) {
  ReapOpeners();
  // posix_spawnp reports a failed exec (no xdg-open on the PATH) through the C library's own
  // error pipe, so a page that was not handed on is never reported as launched. No shell runs:
  // the address is one argument as it stands.
  posix_spawn_file_actions_t files;
  if (::posix_spawn_file_actions_init(&files) != 0) return false;
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    ::posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
  posix_spawnattr_t attr;
  ::posix_spawnattr_init(&attr);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  ::posix_spawnattr_setsigmask(&attr, &none);
  ::posix_spawnattr_setsigdefault(&attr, &all);
  ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(web.c_str()), nullptr};
  pid_t pid = -1;
  const int err = ::posix_spawnp(&pid, "xdg-open", &files, &attr, argv, environ);
  ::posix_spawnattr_destroy(&attr);
  ::posix_spawn_file_actions_destroy(&files);
  if (err != 0) {
    Log::Warn(std::string("store: cannot start xdg-open: ") + std::strerror(err));
    return false;
  }
  openers_.push_back(pid);
  return true;
}

}  // namespace pw

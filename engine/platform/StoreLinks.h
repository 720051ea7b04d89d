#pragma once
// Store pages and URLs. Only the store-link form "market://details?id={0}" (and its web
// address) with a well-formed app id is accepted; it is mapped to the store's web page and,
// in windowed runs, handed to xdg-open (posix_spawnp, no shell in between).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace pw {

class StoreLinks {
 public:
  explicit StoreLinks(bool launch) : launch_(launch) {}
  ~StoreLinks();
  StoreLinks(const StoreLinks&) = delete;
  StoreLinks& operator=(const StoreLinks&) = delete;

  // An Android-style package name: dot-separated segments of letters, digits and '_',
  // each starting with a letter, at least two segments, at most 255 characters.
  static bool IsValidAppId(std::string_view id);
  // "market://details?id=X" or "https://play.google.com/store/apps/details?id=X" with a valid X:
  // the web address; anything else: none.
  static std::optional<std::string> WebAddressFor(std::string_view url);

  // True when the URL was accepted (and launched when launching is on).
  bool OpenURL(std::string_view url);
  bool OpenStorePage(std::string_view appId);
  // A web page: an ASCII "https://" address with a host name (and at most a port), made only of
  // RFC 3986 characters with well-formed %XX escapes; anything else is refused and traced
  // "url_refused".
  static bool IsSafeWebPage(std::string_view url);
  bool OpenWebPage(std::string_view url);

  void SetLaunch(bool launch) { launch_ = launch; }
  const std::string& lastOpened() const { return last_; }

 private:
  // True when the opener was started.
  bool Launch(const std::string& web);
  void ReapOpeners();
  bool launch_;
  std::vector<pid_t> openers_;
  std::string last_;
};

}  // namespace pw

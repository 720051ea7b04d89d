#pragma once
// Store pages and URLs. Only the store-link form "market://details?id={0}" (and its web
// address) with a well-formed app id is accepted; it is mapped to the store's web page and,
// in windowed runs, handed to xdg-open by fork and exec with no shell in between.
#include <optional>
#include <string>
#include <string_view>

namespace pw {

class StoreLinks {
 public:
  explicit StoreLinks(bool launch) : launch_(launch) {}

  // An Android-style package name: dot-separated segments of letters, digits and '_',
  // each starting with a letter, at least two segments, at most 255 characters.
  static bool IsValidAppId(std::string_view id);
  // "market://details?id=X" or "https://play.google.com/store/apps/details?id=X" with a valid X:
  // the web address; anything else: none.
  static std::optional<std::string> WebAddressFor(std::string_view url);

  // True when the URL was accepted (and launched when launching is on).
  bool OpenURL(std::string_view url);
  bool OpenStorePage(std::string_view appId);
  // A web page: only "https://" with a host and no spaces or control characters; anything else
  // is refused and traced.
  static bool IsSafeWebPage(std::string_view url);
  bool OpenWebPage(std::string_view url);

  void SetLaunch(bool launch) { launch_ = launch; }
  const std::string& lastOpened() const { return last_; }

 private:
  bool Launch(const std::string& web);
  bool launch_;
  std::string last_;
};

}  // namespace pw

#pragma once
// Pop-up windows loaded by address ("Prompts/RateWindow", "Prompts/CrossPromo"): each address
// names the builder of the window's objects. An unknown address loads nothing.
#include <functional>
#include <string>

namespace pw {
class Component;
}

class PopupAddresses {
 public:
  using Builder = std::function<pw::Component*()>;
  static void Register(const std::string& address, Builder builder);
  static bool Has(const std::string& address);
  // Builds the window; null for an unknown address or a builder that made nothing.
  static pw::Component* Build(const std::string& address);
};

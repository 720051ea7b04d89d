/*
 * Maps address strings to functions that create pop-up windows, with two built-in entries and room
 * for more at run time.
 */
#include "game/ui/shell/PopupAddresses.h"

#include <map>

#include "game/ui/base/CrossPromo.h"
#include "game/ui/base/RateWindow.h"

namespace {
// The map is created on the first call, so Register works even from another file's static
// initialisation.
std::map<std::string, PopupAddresses::Builder>& Builders() {
  static std::map<std::string, PopupAddresses::Builder> builders = {
      {"Prompts/RateWindow", [] { return static_cast<pw::Component*>(RateWindow::Instantiate()); }},
      {"Prompts/CrossPromo", [] { return static_cast<pw::Component*>(CrossPromo::Instantiate()); }},
  };
  return builders;
}
}  // namespace

// Registering a known address replaces its builder.
void PopupAddresses::Register(const std::string& address, Builder builder) { Builders()[address] = std::move(builder); }

bool PopupAddresses::Has(const std::string& address) { return Builders().count(address) > 0; }

pw::Component* PopupAddresses::Build(const std::string& address) {
  auto it = Builders().find(address);
  // An empty builder counts as unknown here, since calling an empty std::function would throw.
  return it == Builders().end() || !it->second ? nullptr : it->second();
}

#include "game/services/NameOrder.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "game/services/Vud.h"

namespace {

struct CollatorCache {
  std::string language;
  std::unique_ptr<icu::Collator> collator;
  bool built = false;
};

CollatorCache& Cache() { return pw::Engine::Current().State<CollatorCache>(); }

// The collator of the current language, rebuilt when the language changes; null when ICU cannot
// make one (then names fall back to their byte order).
icu::Collator* CurrentCollator() {
  CollatorCache& c = Cache();
  std::string language = Vud::CurrentLanguageLabel();
  if (c.built && c.language == language) return c.collator.get();
  c.language = language;
  c.built = true;
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = language.empty() || language == Vud::Unknown ? icu::Locale::getRoot()
                                                                    : icu::Locale(language.c_str());
  c.collator.reset(icu::Collator::createInstance(locale, status));
  if (U_FAILURE(status)) c.collator.reset();
  return c.collator.get();
}

int ByteOrder(std::string_view a, std::string_view b) {
  int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

}  // namespace

int NameOrder::Compare(std::string_view a, std::string_view b) {
  icu::Collator* collator = CurrentCollator();
  if (!collator) return ByteOrder(a, b);
  UErrorCode status = U_ZERO_ERROR;
  UCollationResult r = collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                             icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  if (U_FAILURE(status)) return ByteOrder(a, b);
  // Names the language's rules call equal but that differ (rare) keep a fixed order.
  if (r == UCOL_EQUAL) return ByteOrder(a, b);
  return r == UCOL_LESS ? -1 : 1;
}

// A vocabulary file (Localization/<language>): a refused one leaves the vocabulary it was read
// into as it was; a read one answers lookups of every key it holds.
#include <cstdint>
#include <string>

#include "probes/FuzzSupport.h"
#include "game/services/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LocalizationVocabulary v;
  v.langKey = "en";
  v.terms.push_back(std::make_unique<LocalizationTerm>("kept", "as it was"));
  std::string error;
  if (!v.Parse(std::string_view(reinterpret_cast<const char*>(data), size), error)) {
    fuzz::Require(!error.empty(), "a refused vocabulary gives no reason");
    fuzz::Require(v.langKey == "en" && v.TermsCount() == 1 && v.Find("kept") && *v.Find("kept") == "as it was",
                  "a refused vocabulary changed the one it was read into");
    return 0;
  }
  for (int i = 0; i < v.TermsCount(); ++i)
    if (const LocalizationTerm* t = v.At(i); t && !t->key.empty()) fuzz::Require(v.Find(t->key) != nullptr, "a key read is not found");
  std::string label;
  std::vector<LocalizationTerm> copy;
  v.Load(label, copy);
  return 0;
}

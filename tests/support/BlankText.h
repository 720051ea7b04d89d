#pragma once
// Blanks one text of the current vocabulary for the holder's lifetime, as a language without it.
#include <string>

#include "game/services/Localization.h"
#include "game/services/Vud.h"

namespace pwtest {

class BlankText {
 public:
  explicit BlankText(const char* key) {
    const LocalizationVocabulary* v = Vud::Current() ? Vud::Current()->Vocabulary() : nullptr;
    for (int i = 0; v && i < v->TermsCount(); ++i)
      if (LocalizationTerm* t = v->At(i); t && t->Key() == key) {
        _term = t;
        _old = t->Value();
        t->SetValue("");
      }
  }
  ~BlankText() {
    if (_term) _term->SetValue(_old);
  }
  BlankText(const BlankText&) = delete;
  BlankText& operator=(const BlankText&) = delete;
  bool Found() const { return _term != nullptr; }

 private:
  LocalizationTerm* _term = nullptr;
  std::string _old;
};

}  // namespace pwtest

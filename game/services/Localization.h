#pragma once
// Vocabularies and language entries of the localisation manager.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/services/VudLanguage.h"

class LocalizationTerm {
 public:
  LocalizationTerm() = default;
  LocalizationTerm(std::string k, std::string v) : key(std::move(k)), val(std::move(v)) {}
  const std::string& Key() const { return key; }
  const std::string& Value() const { return val; }
  void SetKey(std::string k) { key = std::move(k); }
  void SetValue(std::string v) { val = std::move(v); }

  std::string key;
  std::string val;
};

class LocalizationVocabulary {
 public:
  const std::string& LangKey() const { return langKey; }
  int TermsCount() const { return static_cast<int>(terms.size()); }
  // Text of the first term with exactly this key; null for an empty key or no match.
  const std::string* Find(std::string_view key) const;
  // The term at `index`; null outside the array (empty slots are null too).
  LocalizationTerm* At(int index) const { return IndexIsValid(index) ? terms[index].get() : nullptr; }
  void SetAt(int index, std::unique_ptr<LocalizationTerm> term);
  bool IndexIsValid(int index) const { return index >= 0 && index < TermsCount(); }
  void Setup(std::string label, int numTerms);
  // The label and a copy of the terms; false (nothing copied) for an empty vocabulary.
  bool Load(std::string& label, std::vector<LocalizationTerm>& out) const;

  // Parses {"langKey": "de", "terms": [{"key": ..., "val": ...}, ...]}; false on bad text.
  bool Parse(std::string_view json, std::string& error);

  std::string langKey;
  std::vector<std::unique_ptr<LocalizationTerm>> terms;

 private:
  void Index() const;
  mutable std::unordered_map<std::string_view, const std::string*> _index;
  mutable bool _indexed = false;
};

// One language of the manager: its device-language code, label, vocabulary, icon and font.
// The vocabulary loads on first use.
class Localization {
 public:
  SystemLanguage Language() const { return systemLanguage; }
  const std::string& LanguageLabel() const { return languageLabel; }
  const LocalizationVocabulary* Vocabulary() const;
  const std::string& Icon() const { return icon; }
  const std::string& Font() const { return font; }

  SystemLanguage systemLanguage = SystemLanguage::Unknown;
  std::string languageLabel;
  std::string vocabularyPath;  // resource path, "Localization/de"
  std::string icon;
  std::string font;

 private:
  mutable std::unique_ptr<LocalizationVocabulary> _vocabulary;
  mutable bool _tried = false;
};

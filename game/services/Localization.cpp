/*
 * Turns a language's JSON resource into a list of terms and finds texts in it by key.
 * Localization::Vocabulary loads and parses the resource at the first request, and Find builds a
 * hash index at its first lookup. SetAt, Setup and Parse change the terms and mark that index out
 * of date, so the next Find rebuilds it.
 */
#include "game/services/Localization.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

// The index holds views of the terms' keys and pointers to their texts, not copies, so code that
// replaces terms must clear _indexed.
void LocalizationVocabulary::Index() const {
  if (_indexed) return;
  _index.clear();
  _index.reserve(terms.size());
  for (const auto& t : terms)
    if (t && !t->key.empty()) _index.emplace(t->key, &t->val);  // emplace keeps the first of duplicates
  _indexed = true;
}

const std::string* LocalizationVocabulary::Find(std::string_view key) const {
  if (key.empty() || terms.empty()) return nullptr;
  Index();
  auto it = _index.find(key);
  return it == _index.end() ? nullptr : it->second;
}

void LocalizationVocabulary::SetAt(int index, std::unique_ptr<LocalizationTerm> term) {
  if (!IndexIsValid(index)) return;
  terms[index] = std::move(term);
  _indexed = false;
}

void LocalizationVocabulary::Setup(std::string label, int numTerms) {
  langKey = std::move(label);
  terms.clear();
  terms.resize(numTerms > 0 ? numTerms : 0);
  _indexed = false;
}

// An empty slot is copied as a blank term, so positions in `out` match those in `terms`.
bool LocalizationVocabulary::Load(std::string& label, std::vector<LocalizationTerm>& out) const {
  label = langKey;
  out.clear();
  if (terms.empty()) return false;
  for (const auto& t : terms) out.push_back(t ? *t : LocalizationTerm());
  return true;
}

bool LocalizationVocabulary::Parse(std::string_view text, std::string& error) {
  // Read into locals first: a refused file leaves this vocabulary as it was.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return false;
  }
  // A file without a text langKey keeps the label already set.
  std::string key = langKey;
  if (auto it = j.find("langKey"); it != j.end() && it->is_string()) key = it->get<std::string>();
  auto it = j.find("terms");
  if (it == j.end() || !it->is_array()) {
    error = "terms: expected an array";
    return false;
  }
  std::vector<std::unique_ptr<LocalizationTerm>> read;
  read.reserve(it->size());
  for (size_t i = 0; i < it->size(); ++i) {
    const auto& t = (*it)[i];
    if (t.is_null()) {
      // Null entries keep their place: in [a, null, b], b stays at index 2.
      read.push_back(nullptr);
      continue;
    }
    // On a JSON value that is not an object, find returns end(), so a number or a string reaches
    // the check below and is refused there.
    auto k = t.find("key");
    auto v = t.find("val");
    if (!t.is_object() || k == t.end() || !k->is_string() || (v != t.end() && !v->is_string())) {
      error = "terms[" + std::to_string(i) + "]: expected {\"key\": text, \"val\": text}";
      return false;
    }
    read.push_back(std::make_unique<LocalizationTerm>(k->get<std::string>(), v == t.end() ? "" : v->get<std::string>()));
  }
  langKey = std::move(key);
  terms = std::move(read);
  _indexed = false;
  return true;
}

const LocalizationVocabulary* Localization::Vocabulary() const {
  if (!_tried) {
    // Set before loading, so a missing or bad file is read and logged once, and later calls return
    // null at once.
    _tried = true;
    if (auto text = pw::Resources::LoadText(vocabularyPath)) {
      auto v = std::make_unique<LocalizationVocabulary>();
      std::string err;
      if (v->Parse(*text, err))
        _vocabulary = std::move(v);
      else
        pw::Log::Error(vocabularyPath + ".json: " + err);
    } else {
      pw::Log::Error(vocabularyPath + ".json: missing");
    }
  }
  return _vocabulary.get();
}

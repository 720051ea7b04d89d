/*
 * Draws random first and last names from the lists of one language, found by id in NameDictionary,
 * which owns the language rows, so pointers to them last until the rows are read again.
 */
#pragma once
// First and last names per language, for generating footballers. Not loaded by the game.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/content/ContentReader.h"
#include "game/content/RowSequence.h"

class NameDictionaryLanguage {
 public:
  int ID() const { return id; }
  std::string GetRandomFirstName() const { return Pick(firstNames); }
  std::string GetRandomLastName() const { return Pick(lastNames); }
  void Read(ContentReader& r, const nlohmann::json& o) {
    name = r.Text(o, "name");
    id = r.Int(o, "id");
    firstNames = r.TextArray(o, "firstNames");
    lastNames = r.TextArray(o, "lastNames");
  }

  std::string name;
  int id = 0;
  std::vector<std::string> firstNames;
  std::vector<std::string> lastNames;

 private:
  // An empty list gives empty text, as there is no index to draw from. The result is a copy, so it
  // stays valid when the lists are reloaded.
  static std::string Pick(const std::vector<std::string>& list) {
    if (list.empty()) return {};
    return list[pw::Random::Index(static_cast<int>(list.size()))];
  }
};

class NameDictionary {
 public:
  NameDictionaryLanguage* GetDictionaryById(int id) const {
    return FirstRow(languages, [id](const NameDictionaryLanguage& l) { return l.ID() == id; });
  }
  void Read(ContentReader& r, const nlohmann::json& root) { languages = r.Rows<NameDictionaryLanguage>(root, "languages"); }

  std::vector<std::unique_ptr<NameDictionaryLanguage>> languages;
};

#pragma once
// Nationalities with flags and the name dictionary each draws names from, loaded from
// "Databases/nationalities" for the profile screens; without the file Database::Nationalities()
// is null and lookups through it yield nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/content/ContentReader.h"
#include "game/content/RowSequence.h"

class NationalityDefinition {
 public:
  int ID() const { return id; }
  const std::string& Name() const { return name; }
  const std::string& Flag() const { return flag; }
  int NameDictionaryId() const { return nameDictionaryId; }
  void Read(ContentReader& r, const nlohmann::json& o) {
    name = r.Text(o, "name");
    id = r.Int(o, "id");
    flag = r.Text(o, "flag");
    nameDictionaryId = r.Int(o, "nameDictionaryId");
  }

  std::string name;
  int id = 0;
  std::string flag;
  int nameDictionaryId = 0;
};

class NationalityDatabase {
 public:
  NationalityDefinition* GetNationalityById(int id) const {
    return FirstRow(nationalities, [id](const NationalityDefinition& n) { return n.ID() == id; });
  }
  // Null for an empty table rather than an out-of-range draw.
  NationalityDefinition* GetRandomNationality() const {
    if (nationalities.empty()) return nullptr;
    return nationalities[pw::Random::Index(static_cast<int>(nationalities.size()))].get();
  }
  void Read(ContentReader& r, const nlohmann::json& root) {
    nationalities = r.Rows<NationalityDefinition>(root, "nationalities");
  }

  std::vector<std::unique_ptr<NationalityDefinition>> nationalities;
};

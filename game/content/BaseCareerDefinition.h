#pragma once
// Base of every level row: the practice it plays, its stadium and its title.
#include <string>

#include "game/content/BaseDatabaseDefinition.h"

class BaseCareerDefinition : public BaseDatabaseDefinition {
 public:
  virtual int StadiumId() const { return stadiumId; }
  virtual std::string LocalizedTitle() const { return {}; }
  virtual std::string LocalizedLongDescription() const { return {}; }
  virtual int PratciseId() const { return pratciseId; }
  const std::string& Title() const { return title; }
  bool IsLocalized() const { return isLocalized; }

  void Read(ContentReader& r, const nlohmann::json& o) override;

  int pratciseId = 0;
  std::string title;
  bool isLocalized = false;
  int stadiumId = 0;

 protected:
  // The stored-text rule: a localised row reads its stored key, or the format filled with
  // `keyNumber` when nothing is stored; a row that is not localised shows its stored text in
  // capitals, or nothing.
  std::string StoredText(const std::string& stored, const char* format, int keyNumber) const;
  // A localised row's long text; nothing for a row that is not localised.
  std::string LongText(const char* format, int keyNumber) const;
};


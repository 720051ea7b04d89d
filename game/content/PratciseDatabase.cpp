/*
 * Reads Pratcise rows and builds the keys of their texts from the row's id, so id 5 asks Vud for
 * pratcise_5_title. Rewards have a prefix of their own, so a reward and a Pratcise row can share
 * an id without sharing texts. Texts are not kept here but looked up again on each call.
 */
#include "game/content/PratciseDatabase.h"

#include "game/content/BaseCareerDefinition.h"
#include "game/content/CareerDatabase.h"
#include "game/content/Database.h"
#include "game/core/StringFormat.h"
#include "game/services/Vud.h"

std::string PratciseDefinition::Title() const { return Vud::Get(StringFormat("pratcise_{0}_title", id), Vud::NotTranslated); }

std::string PratciseDefinition::Description() const {
  return Vud::Get(StringFormat("pratcise_{0}_desc", id), Vud::NotTranslated);
}

// A career row tied to this id takes precedence with its own long text; the desclong key serves
// when the career table or such a row is missing.
std::string PratciseDefinition::DescriptionLong() const {
  const CareerDatabase* career = Database::Career();
  if (const CareerDefinition* c = career ? career->GetCareerByPratcise(id) : nullptr) return c->LocalizedLongDescription();
  return Vud::Get(StringFormat("pratcise_{0}_desclong", id), Vud::NotTranslated);
}

void PratciseDefinition::Read(ContentReader& r, const nlohmann::json& o) {
  name = r.Text(o, "name");
  id = r.Int(o, "id");
  categoryId = r.Int(o, "categoryId");
  matchId = r.Int(o, "matchId");
  logo = r.Text(o, "logo");
  image = r.Text(o, "image");
  // These two counts pass fallbacks of their own, 3 and 10, while the ids pass none.
  numObjectives = r.Int(o, "numObjectives", 3);
  numAttempts = r.Int(o, "numAttempts", 10);
  data = r.Text(o, "data");
}

std::string PratciseRewardDefinition::Title() const {
  return Vud::Get(StringFormat("pratcise_reward_{0}_title", id), Vud::NotTranslated);
}
std::string PratciseRewardDefinition::Description() const {
  return Vud::Get(StringFormat("pratcise_reward_{0}_desc", id), Vud::NotTranslated);
}
std::string PratciseRewardDefinition::DescriptionLong() const {
  return Vud::Get(StringFormat("pratcise_reward_{0}_desclong", id), Vud::NotTranslated);
}

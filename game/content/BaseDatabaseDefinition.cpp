/*
 * Loads the two fields that derived rows build on.
 */
#include "game/content/BaseDatabaseDefinition.h"

#include "game/content/ContentReader.h"

void BaseDatabaseDefinition::Read(ContentReader& r, const nlohmann::json& o) {
  name = r.Text(o, "name");
  id = r.Int(o, "id");
}

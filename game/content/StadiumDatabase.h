#pragma once
// Stadium rows: the build index of the stadium scene to load.
#include "game/content/BaseDatabaseDefinition.h"
#include "game/content/BaseLevelDatabase.h"

class StadiumDefinition : public BaseDatabaseDefinition {
 public:
  int SceneId() const { return sceneId; }
  void Read(ContentReader& r, const nlohmann::json& o) override {
    BaseDatabaseDefinition::Read(r, o);
    sceneId = r.Int(o, "sceneId");
  }

  int sceneId = 0;
};

class StadiumDatabase : public BaseLevelDatabase<StadiumDefinition> {};

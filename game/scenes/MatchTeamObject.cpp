/*
 * Makes one object carrying a TeamAI and a Team, then fills the team's four material slots with
 * newly created materials, so two teams built here share none of them.
 */
#include "game/scenes/MatchTeamObject.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/match/Team.h"
#include "game/players/ai/TeamAI.h"

Team* BuildMatchTeam(const char* name) {
  auto* go = pw::GameObject::Create(name);
  go->AddComponent<TeamAI>();  // first, so the team finds it when it wakes
  auto* t = go->AddComponent<Team>();
  t->playerMaterial = pw::Material::Create();
  t->playerSkinMaterial = pw::Material::Create();
  t->goalieMaterial = pw::Material::Create();
  t->skinMaterialShader = pw::Material::Create();
  // playerSkinMaterial and skinMaterialShader keep the shininess they were created with.
  for (const auto& m : {t->playerMaterial, t->goalieMaterial}) m->SetFloat("_Shininess", 0.15f);
  return t;
}

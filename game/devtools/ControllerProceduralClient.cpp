/*
 * Asks the PlayerController on the same object first and the NewPlayerController only when there
 * is none; with neither, the result is null.
 */
#include "game/devtools/ControllerProceduralClient.h"

#include "engine/core/GameObject.h"
#include "game/players/NewPlayerController.h"
#include "game/players/PlayerController.h"

ProceduralAnimation* ControllerProceduralClient::GetAnimationByHash(int32_t hash) {
  if (auto* c = GetComponent<PlayerController>()) return c->GetAnimationByHash(hash);
  if (auto* c = GetComponent<NewPlayerController>()) return c->GetAnimationByHash(hash);
  return nullptr;
}

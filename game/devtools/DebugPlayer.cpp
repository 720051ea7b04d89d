/*
 * The input manager is searched for when the reference is empty and then kept; without a manager
 * or a current controller, the button does nothing.
 */
#include "game/devtools/DebugPlayer.h"

#include <imgui.h>

#include "engine/core/GameObject.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"

void DebugPlayer::PlayerStagger() {
  if (!_im) _im = pw::Ref<PlayerInputManager>(pw::GameObject::FindObjectOfType<PlayerInputManager>());
  if (PlayerInputManager* im = _im.Get())
    if (AbstractController* c = im->CurrentController()) c->Stagger(false);
}

void DebugPlayer::Draw() {
  if (ImGui::Button("Stagger")) PlayerStagger();
}

// The celebration overlays as the hub reaches them, and the trophy room in its own scene. The
// overlay screens are built elsewhere; until they exist each request is traced, and an overlay
// that cannot be shown lets the routing go on.
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "engine/ui/Canvas.h"
#include "game/core/Core.h"
#include "game/ui/shell/MainMenu.h"

namespace {
IMenuOverlays* Overlays(const pw::Ref<pw::Component>& c) { return dynamic_cast<IMenuOverlays*>(c.Get()); }
void OverlayMissing(const char* name) { pw::Trace::Write("menu_overlay_missing", {{"overlay", name}}); }
}  // namespace

bool MainMenu::LevelUp(int claimed, int current) {
  if (IMenuOverlays* o = Overlays(overlays)) return o->LevelUp(claimed, current);
  OverlayMissing("level_up");
  return false;
}

bool MainMenu::RewardScreen(int trophyId) {
  if (IMenuOverlays* o = Overlays(overlays)) return o->RewardScreen(trophyId);
  OverlayMissing("reward_screen");
  return false;
}

bool MainMenu::CupFinished(int finishCode) {
  if (IMenuOverlays* o = Overlays(overlays)) return o->CupFinished(finishCode);
  OverlayMissing("cup_finished");
  return false;
}

void MainMenu::SetupTrophyRoom(MenuWindow* room) {
  _trophyRoom = pw::Ref<MenuWindow>(room);
  if (room) room->SetBgImage(bgImage.Get());
}

pw::Routine MainMenu::LoadTrophyRoom() {
  if (!_trophyRoom) {
    pw::Trace::Write("menu_trophy_room_load", {{"scene", Core::SceneTrophyRoom}});
    auto op = pw::SceneManager::LoadSceneAsync(Core::SceneTrophyRoom, pw::LoadSceneMode::Additive);
    while (op && !op->isDone()) co_await pw::NextFrame();
  }
  if (_trophyRoom) ShowTrophyRoom(true);
  else _trophyRoomIsRunning = false;
}

void MainMenu::ShowTrophyRoom(bool async) {
  if (blockButtons) return;
  MenuWindow* room = _trophyRoom.Get();
  if (!room) return;
  if (auto* t = dynamic_cast<ITrophyRoom*>(room)) t->Setup(_careerProgress);
  _trophyRoomIsRunning = false;
  if (!async || _currentContext == MenuContext::Trophies) {
    HomeButtonsOff();
    room->Show();
  }
}

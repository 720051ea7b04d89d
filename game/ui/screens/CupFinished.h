#pragma once
// The competition-finished window of the menu scene: after a season, a tournament, the Basics
// career, a Zeri or VuD qualification or play-off it shows the final position or the win, counts
// the competition's achievements and remembers which team won a cup's play-off. A finish code it
// cannot show closes it at once, so the hub's routing always goes on.
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/screens/OverlayWindow.h"

namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui

class CupFinished : public OverlayWindow {
 public:
  CupFinished() : OverlayWindow("cup_finished") {}
  void Start() override;
  void SetupAudio();
  void OpenWindow(int type);
  // Fills the window and counts the achievements; false for a code it does not know or a
  // competition whose progress the hub lacks.
  bool SetTexts(int gameType);
  void ContinueClicked();
  void CloseEvent();
  void SetColors(pw::Color c);
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override;

  int FansPicture() const { return _fans; }

  pw::Ref<MainMenu> mainMenu;
  pw::Ref<pw::ui::Text> title, mainText, finalPos, position, affix;
  pw::Ref<pw::ui::Image> fansImg;
  std::vector<pw::ui::SpritePtr> fansSprites;

 private:
  void Fans(int i);
  bool _setupDone = false;
  bool _closing = false;
  int _type = 0, _fans = 0;
};

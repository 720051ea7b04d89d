#pragma once
// The pause screen's strip over the statistics window: both teams' flags and names and the
// match's sound switch. Only the badges and the sound label are driven by code; the score text,
// arrows and borders are decoration of its layout.
#include "engine/core/Ref.h"
#include "game/ui/base/GameWindow.h"

namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui
namespace teamui {
class Team;
}
class TeamDefinition;

class PauseWindow : public GameWindow {
 public:
  static constexpr const char* ScoreFormat = "{0} - {1}";

  // Always the flags, also in a cup match.
  void SetTeams(const TeamDefinition& home, const TeamDefinition& away);
  void Setup() { UpdateSoundsLabel(); }
  // "label_on" while match sounds are on, "label_off" otherwise.
  void UpdateSoundsLabel();
  // Bound to the sound button: the opposite of the current setting, then the label.
  void ToggleSounds();

  bool leagueOfChampions = false;
  pw::Ref<teamui::Team> homeTeam, awayTeam;
  pw::Ref<pw::ui::Text> scoreValue, soundsValue, continueText;
  pw::Ref<pw::ui::Image> leftArrow, rightArrow, borderTop, borderBottom;
};

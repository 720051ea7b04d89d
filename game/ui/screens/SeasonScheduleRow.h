#pragma once
// One of the user's fixtures: both badges and names and, once played, the score. The next match's
// row is lit; the others are dimmed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui
class SeasonMainTable;
class SeasonScheduleGame;
class SeasonScheduleGameInfo;

class SeasonScheduleRow : public pw::Component {
 public:
  void Setup(SeasonMainTable* parent, int num, const SeasonScheduleGame& game, const SeasonScheduleGameInfo& gameInfo,
             int myTeamId, bool focus);
  bool Focused() const { return _focus; }

  pw::Ref<pw::ui::Image> bg, homeLogo, awayLogo;
  pw::Ref<pw::ui::Text> homeClubName, awayClubName, score;
  std::string scoreFormat = "{0} - {1}";

 private:
  bool _focus = false;
};

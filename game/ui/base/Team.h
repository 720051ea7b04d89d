#pragma once
// Team widgets shown on every screen that shows a team: a badge (logo, upper-case name, optional
// second logo), one labelled number, and a team's three ratings. Their own namespace keeps them
// apart from the match's Team.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

class TeamAttributes;
namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui

namespace teamui {

class Team : public pw::Component {
 public:
  void SetName(const std::string& name);
  void ShowName(bool show);
  void SetLogo(pw::ui::SpritePtr sprite);
  void SetLogo2(pw::ui::SpritePtr sprite);

  pw::Ref<pw::ui::Image> logo;
  pw::Ref<pw::ui::Text> teamName;
  pw::Ref<pw::ui::Image> logo2;  // optional
};

class TeamStat : public pw::Component {
 public:
  void SetValue(int value);
  void SetColor(const pw::Color& nameColor, const pw::Color& valueColor);

  pw::Ref<pw::ui::Text> statName;
  pw::Ref<pw::ui::Text> statValue;
};

class TeamStatsUI : public pw::Component {
 public:
  void SetStats(const TeamAttributes& a);

  pw::Ref<TeamStat> attack;
  pw::Ref<TeamStat> midfield;
  pw::Ref<TeamStat> defense;
};

}  // namespace teamui

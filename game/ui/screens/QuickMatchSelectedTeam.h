#pragma once
// The panel of a side's chosen team: name, region, flag and the overall rating, which counts from
// the number on display to the new one in a quarter of a second.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui
class TeamDefinition;

class QuickMatchSelectedTeam : public pw::Component {
 public:
  static constexpr float CountRate = 4.0f;  // count progress per second

  void Setup(const TeamDefinition* teamDef);
  void SetScoreAnimation(int newScore);
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  int ShownOverall() const { return tmpOverall; }
  bool Counting() const { return overallAnimation; }
  const TeamDefinition* Team() const { return _teamDefinition; }

  pw::Ref<pw::ui::Text> overall, teamName;
  pw::Ref<pw::ui::Text> group;  // optional
  pw::Ref<pw::ui::Image> logo;
  pw::Ref<pw::ui::Image> tienLogo;  // the flag's shadow, nations only

 private:
  void ShowTexts();
  void ShowNumber(int n);

  const TeamDefinition* _teamDefinition = nullptr;
  int currentOverall = 0, newOverall = 0, tmpOverall = 0;
  bool overallAnimation = false;
  float timer = 0.0f;
  pw::Subscription _language;
};

#pragma once
// One cell of a team grid: the team's flag or crest and short name. A tap goes to the screen that
// owns the cell.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "game/content/TeamEnums.h"

namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui
class TeamDefinition;
class QuickMatchNew;

// Which side's grid a cell or a choice belongs to.
enum class TeamSelectType { Home = 0, Away = 1 };

// The other screens that reuse the cell; their taps arrive through these.
class ITeamCellOwner {
 public:
  virtual ~ITeamCellOwner() = default;
  virtual void TeamClicked(class QuickMatchTeam* team, pw::ui::PointerEventData* eventData) = 0;
};

class QuickMatchTeam : public pw::Component, public pw::ui::IPointerClickHandler {
 public:
  static constexpr float NationLogoSize = 110.0f, ClubLogoSize = 75.0f;

  // parentQM, or another owner (the team picker, the team editor); the others are null.
  void Setup(QuickMatchNew* parentQM, ITeamCellOwner* parentTS, ITeamCellOwner* parentTC, const TeamDefinition* teamDef,
             TeamSelectType type, bool edited);
  // The short name again, in upper case (after a language change).
  void UpdateName();
  void OnPointerClick(pw::ui::PointerEventData& e) override;

  int TeamID() const { return teamID; }
  TeamSelectType Type() const { return selectType; }
  const TeamDefinition* TeamDef() const { return _def; }

  pw::Ref<QuickMatchNew> parentQM;
  ITeamCellOwner* parentTS = nullptr;
  ITeamCellOwner* parentTC = nullptr;
  int teamID = 0;
  pw::Ref<pw::ui::Image> logo;
  pw::Ref<pw::ui::Text> nameText;
  pw::Ref<pw::ui::Image> editedImg;  // optional
  TeamSelectType selectType = TeamSelectType::Home;

 private:
  const TeamDefinition* _def = nullptr;
};

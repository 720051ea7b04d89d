#pragma once
// The older quick match's team strip: team names in a row, one shown at a time, moved by two
// arrows or a tap, with the selected team's logo and ratings; dimmed while the other side is
// being edited.
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Sprite.h"
#include "game/content/TeamEnums.h"
#include "game/ui/screens/QuickMatchTeam.h"

namespace pw {
class Animator;
class GameObject;
}  // namespace pw
namespace pw::ui {
class Image;
class RectTransform;
class Text;
}  // namespace pw::ui
namespace teamui {
class TeamStat;
}
class GradientButtonEffect;
class QuickMatch;
class TeamAttributes;
class TeamDefinition;

class TeamSelectName : public pw::Component {
 public:
  void Awake() override;
  const std::string& Value() const;
  void SetValue(const std::string& v);
  int TeamId() const { return teamId; }
  void SetTeamId(int id) { teamId = id; }
  void SetColor(const pw::Color& c);

 private:
  int teamId = 0;
  pw::Ref<pw::ui::Text> val;
};

class TeamSelectMenu : public pw::Component, public pw::ui::IPointerClickHandler {
 public:
  // The strip's own animator controller (the "tocim" nudge of a change).
  static nlohmann::json ControllerJson();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(pw::ui::PointerEventData& e) override;

  void Init();
  void Setup(TeamType teamType);
  bool SelectTeamById(int id, bool useCallback, bool force);
  bool SelectCountryIndex(int i, bool useCallback, bool force);
  bool SelectCountryIndex(int i) { return SelectCountryIndex(i, true, false); }
  bool SelectCountryIndex(int i, bool force) { return SelectCountryIndex(i, true, force); }
  void LeftClicked();
  void RightClicked();
  void IsActive(bool active);
  bool Active() const { return _isActive; }
  void ChangeLogo(pw::ui::SpritePtr sprite);
  void ChangeStats(const TeamAttributes& attributes);
  void Clear();
  void SetIndex(int i);
  void AddTeam(int index, const TeamDefinition& team);

  int SelectedIndex() const { return _selectedCountryIndex; }
  const std::vector<pw::Ref<TeamSelectName>>& TeamNames() const { return teamNames; }

  pw::Ref<QuickMatch> parentMenu;
  TeamSelectType type = TeamSelectType::Home;
  pw::Ref<pw::ui::Image> bg, teamLogo, teamLogoBg;
  std::array<pw::Ref<teamui::TeamStat>, 3> stats;
  pw::Ref<pw::ui::Image> countriesGradient, borderTop, borderBottom;
  pw::Ref<pw::GameObject> leftArrow, rightArrow;
  pw::Ref<pw::ui::RectTransform> container;
  // Builds a copy of the name template under the given parent.
  std::function<TeamSelectName*(pw::GameObject* parent)> teamNamePrefab;
  float templateWidth = 400;
  pw::Ref<GradientButtonEffect> teamSelectEffect;

 private:
  void LanguageChanged();
  bool _isActive = true;
  pw::Ref<pw::Animator> _animator;
  int _animTocimHash = 0;
  int _selectedCountryIndex = -1;
  std::vector<pw::Ref<TeamSelectName>> teamNames;
  float itemWidth = 400;
  std::vector<const TeamDefinition*> sorted;
  pw::Subscription _language;
};

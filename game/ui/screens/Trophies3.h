#pragma once
// The trophy room: every trophy of the table on three horizontal shelves, one per tab (career
// basics, daily challenges, events). Won trophies stand lit and spin, the others are dark; a won
// trophy not yet seen carries a claim button, and only its claim marks it seen and saves the
// career. Each tab's mark shows while its shelf holds such a trophy. Lives in its own scene and
// registers with the hub when it starts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/content/GameType.h"
#include "game/ui/shell/MenuContracts.h"
#include "game/ui/shell/MenuWindow.h"

namespace pw {
class Animator;
class GameObject;
namespace ui {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace pw
class Trophy;
class TrophySeparator;
class TrophyDefinition;

class Trophies3 : public MenuWindow, public ITrophyRoom {
 public:
  using ButtonTemplate = std::function<pw::ui::Button*(pw::GameObject* parent)>;
  using SeparatorTemplate = std::function<TrophySeparator*(pw::GameObject* parent)>;
  using TrophyTemplate = std::function<Trophy*(const TrophyDefinition& row, pw::GameObject* parent)>;

  // Scene settings.
  pw::Ref<pw::ui::ScrollRect> scrollRect;
  // A tab button: its width, a localised label, a mark (an Effects child) and an animator that
  // answers "active", "inactive", "activeInstant" and "inactiveInstant".
  ButtonTemplate tabButtonPrefab;
  float tabButtonWidth = 400.0f;
  ButtonTemplate claimButtonPrefab;
  pw::Vector3 claimButtonPosition{0, 0, 0};
  SeparatorTemplate separatorPrefab;
  TrophyTemplate trophyPrefab;
  float margin = 500;
  float padding = 500;
  float separatorPadding = 350;
  float minWidth = 1820;
  float startPosOffset = 1800;
  float animSpeed = 25;
  float animDelay = 0.1f;
  int numberOfTabs = 3;
  std::vector<std::string> buttonVudKey{"gamemode_basics", "gamemode_challenges", "label_events"};

  void Awake() override;
  void Start() override;
  void Setup(std::shared_ptr<CareerProgress> progress) override;
  void Show() override;
  void Hide() override;
  void ShowTrophies(int index, bool instant);
  void BackClicked() override;
  void Clear() {}

  // Which tab each game type's trophies go to.
  static int TabOf(GameType type);

  // Read by tests and the menu.
  int CurrentTab() const { return _currentListIndex; }
  int NextCompleteTrophyTab() const { return _nextCompleteTrophyTab; }
  const std::vector<Trophy*>& TrophiesOf(int tab) const;
  float ListWidth(int tab) const;
  int NotSeen(int tab) const;
  bool CanAnimate(int tab) const;
  bool MarkActive(int tab) const;
  pw::ui::Button* TabButton(int tab) const;
  pw::ui::RectTransform* Shelf(int tab) const;
  const std::vector<TrophySeparator*>& SeparatorsOf(int tab) const;
  bool SetupDone() const { return _setupDone; }
  // The shown shelf's horizontal scroll, 0 at its left end, 1 at its right.
  float ScrollPos() const;

 private:
  struct Tab {
    std::vector<Trophy*> trophiesList;
    std::vector<TrophySeparator*> separators;
    pw::Ref<pw::ui::RectTransform> trophiesParent;
    float listWidth = 0;
    bool trophiesCanAnimate = true;
    pw::Ref<pw::Animator> tabButtonAnimator;
    pw::Ref<pw::ui::Button> tabButton;
    int trophiesNotSeen = 0;
    pw::Ref<pw::GameObject> buttonMarks;
    pw::Ref<Trophy> nextCompleteTrophy;
  };
  void Build();
  void Refresh();
  void ResetTab(Tab& tab);
  // The won and unseen bookkeeping of one trophy; true when it is won and already seen.
  bool CountUnseen(int tabIndex, Trophy* t, bool building);
  void SetMark(int tabIndex);
  void SetupClaimButton(Trophy* t, pw::Vector3 position);
  void TrophyShowComplete(Trophy* completedTrophy);
  void SetScrollPos(float p);
  void ScrollTo(Trophy* t);
  void SetWorldCameraOrthographic(bool orthographic);
  pw::Routine OpenTrophies_Coroutine(int idx);
  bool ValidTab(int i) const { return i >= 0 && i < static_cast<int>(_tabs.size()); }

  std::vector<Tab> _tabs;
  int _currentListIndex = -1;
  int _nextCompleteTrophyTab = -1;
  bool _setupDone = false;
  std::shared_ptr<CareerProgress> _progress;
  pw::Vector3 _claimPosition{0, 0, 0};
  pw::RoutineId _opening;
};

#pragma once
// The daily-challenge screen's panels: the info panel of the selected node (a challenge's
// picture, type and three ranks, or the special match with its badge or the division trophy to
// claim), and the ladder window with its two tabs: the eleven players of the division and the
// special match each division offers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/ui/base/GameWindow.h"
#include "game/ui/modes/CareerModeInfoWindow.h"

namespace pw::ui {
class Image;
class RectTransform;
class Text;
}  // namespace pw::ui
class BaseCareerDefinition;
class DailyChallengeCycleItem;
class DailyChallengeProgressLadder;
class DailyChallengeSpecialDefinition;

class DailyChallengeInfo : public CareerModeInfoWindow {
 public:
  void Setup(const BaseCareerDefinition* baseItem, const std::shared_ptr<DailyChallengeCycleItem>& cycleItem, bool doubleRewards,
             bool claim, bool isSpecialMode, const std::string& trophyName);
  bool ReplayState() const { return replay; }

  pw::Ref<pw::GameObject> normalModeCanvas, specialModeCanvas, trophyObj, specialObj;
  pw::Ref<pw::ui::Image> specialImage;
  pw::Ref<pw::ui::Text> specialDesc;

 private:
  bool replay = false;
};

class DailyChallengeModeInfo : public pw::Component {
 public:
  void Setup(const DailyChallengeSpecialDefinition& item);
  pw::Ref<pw::ui::Image> icon;
  pw::Ref<pw::ui::Text> modeName;
};

class LeaderboardPlayer : public pw::Component {
 public:
  void Setup(int pRank, const std::string& pName, int pPoints, bool isSelected);
  void UpdateInfo(const std::string& pName, int pPoints, bool isSelected);
  pw::Ref<pw::ui::Text> rank, playerName, points;
  pw::Ref<pw::ui::Image> selectionBorder;
};

class DailyChallengeLadder : public GameWindow {
 public:
  using RowBuilder = std::function<LeaderboardPlayer*(pw::GameObject* parent)>;
  static constexpr float RowHeight = 62.0f;
  static constexpr float ActiveTabHeight = 68.0f, TabHeight = 60.0f;

  static std::string DivisionName(int division);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Show() override;

  void Setup(const DailyChallengeProgressLadder* ladderData);
  void UpdateSpecialModesInfo();
  void UpdateDivision();
  void UpdateLadderMode();
  void RewardsTab();
  void LeaderboardsTab();
  void OnLanguageChange();
  bool LadderMode() const { return _ladderMode; }
  int CurrentDivision() const { return _currentDivision; }
  const std::vector<pw::Ref<LeaderboardPlayer>>& Players() const { return players; }

  pw::Ref<pw::GameObject> leaderboardsObj, rewardsObj;
  pw::Ref<pw::ui::Image> leaderboardsButtonImage, rewardsButtonImage;
  pw::Ref<pw::ui::Text> leaderboardsButtonText, rewardsButtonText;
  std::vector<pw::ui::SpritePtr> buttonSprites;  // inactive, active leaderboards, active rewards
  RowBuilder playerPrefab;
  pw::Ref<pw::ui::RectTransform> playerParent;
  pw::Ref<pw::ui::Text> divisionName;
  pw::Ref<pw::ui::Image> divisionBg;
  std::vector<pw::ui::SpritePtr> divisionBgs;
  float padding = 2.0f;
  std::vector<pw::Ref<DailyChallengeModeInfo>> specialModeInfos;

 private:
  void Tab(pw::ui::Image* activeImg, pw::ui::Text* activeText, pw::ui::SpritePtr activeSprite, pw::ui::Image* otherImg,
           pw::ui::Text* otherText, bool leaderboards);
  std::vector<pw::Ref<LeaderboardPlayer>> players;
  bool _ladderMode = true;
  int _currentDivision = -1;
  float animTimer = 10.0f;
  pw::Subscription _language;
};

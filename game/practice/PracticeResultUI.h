#pragma once
// The result and pause screen of the practice scene: header, level title and difficulty, the
// result rows, the success or failure look and two buttons that call the practice controller.
#include <functional>
#include <string_view>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "game/content/GameType.h"
#include "game/ui/base/GameWindow.h"

namespace pw {
class Animator;
}
namespace pw::ui {
class Button;
class Image;
class Text;
}  // namespace pw::ui
class BaseCareerDefinition;
class BaseChallengeDefinition;
class Bublinka;
class ChallengeBar;
class PratciseGame;
class PratciseResultRequirements;
class XpBar;

// The values the controller hands to the screen.
struct ResultUIData {
  bool doubleRewards = false;
  int score = 0;
  float time = 0.0f;
  int objectives = 0;
  int attempts = 0;
  int allObjectives = 0;
  int allAttempts = 0;
};

// One label/value row.
struct PracticeResultText {
  pw::Ref<pw::GameObject> canvas;
  pw::Ref<pw::ui::Text> label, value;
  void SetLabel(const std::string& t);
  void SetValue(const std::string& t);
  void Show();
  void Hide();
};

class PracticeResultUI : public GameWindow {
 public:
  static constexpr float buttonClosePos = 325.0f;
  static constexpr float buttonFarLeftPos = -450.0f;
  static constexpr float buttonFarRightPos = 425.0f;
  static constexpr float buttonYPos = -300.0f;

  void SetValues(::GameType type, const BaseCareerDefinition* row, const ResultUIData& data, bool win, int xpFrom,
                 int xpTo, bool paused);
  void SetValues(::GameType type, const BaseCareerDefinition* row, const ResultUIData& data, bool win, bool paused) {
    SetValues(type, row, data, win, 0, 0, paused);
  }
  void SetChallengeBar(const BaseChallengeDefinition* row, const ResultUIData& data, int xpFrom, int xpTo);
  void UpdateSoundsLabel();
  // The skip offer shows whatever the ad provider says; nothing to refresh.
  void RefreshValues(bool /*loaded*/) {}
  void ToggleSounds();
  // Events of the screen's clips: the end of "show" runs the bar's fill, the end of "hide" acts
  // on the button that hid the screen.
  void XpBarAnimEvent();
  void ResultEventOut();
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override;
  void SetTrigger(const char* trigger, const char* reset = nullptr);
  pw::Animator* Animator() const { return animator.Get(); }
  bool QuitClicked() const { return quitClicked; }
  void SetQuitClicked(bool q) { quitClicked = q; }
  void Start() override;
  void Hide() override;
  // The value the rank bar fills to, by the row's type (shared with the tests).
  static int ChallengeBarValue(const BaseChallengeDefinition& row, const ResultUIData& data);
  void AddResultText(const std::string& label, const std::string& value);
  void ResetResultTexts();
  bool PauseMode() const { return _pauseMode; }
  // The key shown on each button and its position (tests and the e2e read them).
  const std::string& LeftKey() const { return _leftKey; }
  const std::string& RightKey() const { return _rightKey; }
  int UsedResultTexts() const { return _usedResultTexts; }

  pw::Ref<PratciseGame> pratciseGame;
  pw::Ref<pw::ui::Text> header, title, difficulty, result;
  std::vector<PracticeResultText> resultTexts;
  pw::Ref<pw::ui::Image> icon, circle;
  pw::ui::SpritePtr successSprite, failedSprite;
  pw::Ref<pw::GameObject> resultCanvas;
  pw::Ref<pw::ui::Button> leftButton, rightButton;
  pw::Ref<pw::ui::Text> leftButtonText, rightButtonText;
  pw::Ref<pw::ui::Button> skipButton;
  pw::Ref<Bublinka> bublinka;  // the skip's warnings
  pw::Ref<pw::GameObject> soundsCanvas;
  pw::Ref<pw::ui::Text> soundsValue;
  pw::Ref<ChallengeBar> challengeBar;
  pw::Ref<XpBar> xpBar;
  pw::Ref<pw::GameObject> ranksObj;
  pw::Ref<PratciseResultRequirements> resultReq;
  bool ranksInit = false;
  pw::Ref<pw::Animator> animator;
  bool quitClicked = false;
  bool challengeBarAnim = false;
  bool xpBarAnim = false;
  int xpBarXP = 0;
  void Update() override;
  bool SkipShown() const;
  pw::Color greenColor = pw::Color::FromBytes(30, 186, 119, 255);
  pw::Color redColor = pw::Color::FromBytes(235, 29, 35, 255);

  // Builds the screen on its own canvas, hidden.
  static PracticeResultUI* Create(PratciseGame* game);

 private:
  void Bind(bool left, const std::string& key, float x, std::function<void()> action);
  std::function<void()> _leftAction, _rightAction;
  pw::Subscription _leftSub, _rightSub, _skipSub;
  bool _pauseMode = false;
  int _usedResultTexts = 0;
  ::GameType _gameType = ::GameType::Unknown;
  std::string _leftKey, _rightKey;
  pw::Subscription _soundsSub;
};

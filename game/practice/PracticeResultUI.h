#pragma once
// The result and pause screen of the practice scene: header, level title and difficulty, the
// result rows, the success or failure look and two buttons that call the practice controller.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/content/GameType.h"
#include "game/ui/base/GameWindow.h"

namespace pw::ui {
class Button;
class Image;
class Text;
}  // namespace pw::ui
class BaseCareerDefinition;
class Bublinka;
class PratciseGame;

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
  pw::Ref<pw::GameObject> resultCanvas;
  pw::Ref<pw::ui::Button> leftButton, rightButton;
  pw::Ref<pw::ui::Text> leftButtonText, rightButtonText;
  pw::Ref<pw::ui::Button> skipButton;
  pw::Ref<Bublinka> bublinka;  // the skip's warnings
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
};

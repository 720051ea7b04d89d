#pragma once
// The customisation page of the quick-match screen, before every match: stadium location,
// weather, match length and rule variant, each stepped with a pair of arrows. It writes them into
// GameInfo when the match starts and keeps the play button off while a chosen special mode is
// still locked; the special modes open in the daily challenges, whose screen a button here opens.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/content/SpecialMode.h"

namespace pw {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace pw
class MainMenu;
class CareerProgress;
class CareerProgressNode;

class QuickMatchCustomization : public pw::Component {
 public:
  enum ArrowType { Location = 0, Weather = 1, MatchLength = 2, GameModeRow = 3 };
  static const char* const gameTimes[5];

  void Init(MainMenu* mainMenu);
  void SetDefault(bool arrowsOnly);
  void UpdateStates();
  void LockGameMode(SpecialMode specialMode);
  void SetGameCustomization();
  void LeftArrowClick(int type);
  void RightArrowClick(int type);
  void UpdateLocation();
  void UpdateWeather();
  void UpdateMatchLength();
  void UpdateGameMode();
  void SetLocationByID(int stadiumID);
  void SetQuickMatch();

  void OnEnable() override;
  void OnDisable() override;

  int LocationID() const { return _currentLocationID; }
  int WeatherID() const { return _currentWeatherID; }
  int MatchLengthID() const { return _currentMatchLengthID; }
  int GameModeID() const { return _currentGameModeID; }
  ::SpecialMode CurrentGameMode() const { return _currentGameMode; }
  // The career progress that holds the special modes' unlock state (the menu's, or a test's).
  void UseCareerProgress(std::shared_ptr<CareerProgress> p) { careerProgress = std::move(p); }

  pw::Ref<pw::ui::Text> locationText, weatherText, matchLengthText, gameModeText, gameModeDescText;
  pw::Ref<pw::GameObject> gameModeUnlockObj;
  pw::Ref<pw::ui::Image> gameModeImg, gameModeLockImg;
  pw::ui::SpritePtr classicGameModeSprite;
  pw::Ref<pw::GameObject> gameModeArrowLeft, gameModeArrowRight;
  pw::Ref<pw::ui::Button> playButton;
  pw::Ref<pw::ui::Button> dcButton;

  // Set directly by the quick-match screen before UpdateLocation (a preview's stadium).
  int _currentLocationID = 1;

 private:
  void Step(int type, int delta);
  void ShowArrows(bool show);
  int SpecialRowId(::SpecialMode mode) const;

  pw::Ref<MainMenu> _mainMenu;
  int _currentWeatherID = 0;
  int _currentMatchLengthID = 0;
  int _currentGameModeID = 0;
  // A mode's preview fixed the rule variant: it plays whether or not its career node is open.
  bool _gameModeFixed = false;
  ::SpecialMode _currentGameMode = ::SpecialMode::None;
  std::shared_ptr<CareerProgress> careerProgress;
  std::shared_ptr<CareerProgressNode> cNode;
  pw::Subscription _language, _dcClick;
};

#pragma once
// The statistics window of the match: half time, full time and the pause screen. It shows both
// teams, the score (with the shoot-out result under it), shots, shots on target, possession and
// completed passes with proportional bars, and either the pause buttons or a continue button.
// Continue plays the "hide" clip; the clip's end (HideEvent) decides where the match goes:
// the second half, the shoot-out, or back to the menu as a finished match.
//
// The match controller prepares it each time: SetHalfTime or SetFullTime, ResetValues,
// SetScore, SetValues, then Show. The pause screen is SetScore + SetValues(true, 0, 0) + Show,
// and is closed by its buttons through GameBase (ResumeClicked, QuitClicked(false)).
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/base/GameWindow.h"

namespace pw {
class Animator;
class GameObject;
}  // namespace pw
namespace pw::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace pw::ui
namespace teamui {
class Team;
}
class GameBase;
class GameStats;
class IMatchController;
class TeamDefinition;
class XpBar;

class GameResultWindow : public GameWindow {
 public:
  static constexpr const char* ScoreFormat = "{0}-{1}";
  static constexpr const char* ScoreFormatPenalty = "{0}-{1}p";
  static constexpr const char* OriginalScoreFormat = "({0} - {1})";
  // Bars drawn for a zero value, so both sides always show a stub.
  static constexpr float MinBarWidth = 15.0f;
  // Every bar's tint; the smaller side of a statistic is multiplied by DimFactor.
  static constexpr pw::Color BarColor = pw::Color::FromBytes(131, 255, 244, 255);
  static constexpr float DimFactor = 0.7f;

  void Awake() override;
  void Start() override;
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override;

  // Badges: the cup emblem in a cup (Zeri) match, the flag otherwise; names in upper case.
  void SetTeams(const TeamDefinition& home, const TeamDefinition& away);
  // After a shoot-out `home`/`away` is the match score plus 1 for the winner and the originals
  // the match score ("2-1p" over "(1 - 1)"); a practice shoot-out shows its own score alone.
  void SetScore(int home, int away, int originalHome, int originalAway, bool wasPenaltyShootout, bool wasPratcise);
  // Title, buttons, experience bar (practice matches), statistics and bars.
  void SetValues(bool pause, int xpFrom, int xpTo);
  void SetHalfTime();
  // `penaltyShootout`: closing the window starts the shoot-out; otherwise it leaves the match.
  void SetFullTime(bool penaltyShootout);
  // Re-arms the continue button; call each time the window is prepared.
  void ResetValues() { _continueClicked = false; }
  void Show() override;
  void Hide() override;
  bool IsPause() const { return isPause; }
  bool IsFullTime() const { return _isFullTime; }
  bool IsShootout() const { return _isShootout; }

  // Bound to the continue button: the first press after ResetValues plays "hide".
  void ContinueClicked();
  // Animation events: the end of "hide", the moment the experience bar should fill, and the end
  // of "show" (nothing to do).
  void HideEvent();
  void EventXpBar();
  void ResultWindowShown() {}
  // The scene controller the pause buttons and the full-time close talk to.
  GameBase* MatchController() const;

  // Scene references. `game` and `gameStats` fall back to the scene's registered ones.
  pw::Ref<GameBase> game;
  pw::Ref<GameStats> gameStats;
  pw::Ref<pw::ui::Text> header;
  pw::Ref<teamui::Team> homeTeam, awayTeam;
  pw::Ref<pw::ui::Text> scoreValue;
  pw::Ref<pw::ui::Text> penaltyScoreValue;
  // Element 0 home, 1 away.
  std::array<pw::Ref<pw::ui::Text>, 2> attempts, onTarget, possession, passes;
  std::array<pw::Ref<pw::ui::Image>, 2> attemptsImage, onTargetImage, possessionImage, passesImage;
  pw::Ref<pw::ui::RectTransform> continueButtonTr;
  pw::Ref<XpBar> xpBar;                  // shown after a practice match
  pw::Ref<pw::GameObject> pauseButtons;  // resume and quit
  pw::Ref<pw::ui::Text> shootoutNotice;  // under the score when closing starts the shoot-out
  pw::Ref<pw::Animator> animator;        // "show", "hide", "showInstant", "hideInstant"
  float maxVisualWidth = 350.0f;
  float maxVisualHeight = 38.0f;

 private:
  IMatchController* Controller() const;
  void SetStat(const std::array<pw::Ref<pw::ui::Text>, 2>& texts, const std::array<pw::Ref<pw::ui::Image>, 2>& bars,
               float home, float away, const std::string& homeText, const std::string& awayText, float homeWidth,
               float awayWidth);
  void Trigger(const char* name);

  bool _isFullTime = false;
  bool _isShootout = false;
  bool _continueClicked = false;
  bool isPause = false;
  int _animXpTo = 0;
};

#pragma once
// The line-up screen of a match's preview: both badges with their three ratings, a title, each
// side's formation diagram with shirt numbers and each squad's list. It lives in the line-up
// scene the match loads; when it starts it hands itself to the match controller, which fills and
// shows it. Its animator's events arm the taps and end the preview.
#include <string>
#include <vector>

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/content/GameType.h"
#include "game/ui/base/GameWindow.h"

namespace pw {
class Animator;
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace pw
namespace teamui {
class Team;
class TeamStat;
}  // namespace teamui
class TeamDefinition;
class TeamCustomizationProgress;

// One row of the squad list.
class MatchDayPlayer : public pw::Component {
 public:
  void SetPlayer(int pos, const std::string& firstName, const std::string& lastName, int jerseyNumber);

  pw::Ref<pw::ui::Image> gradient;  // optional
  pw::Ref<pw::ui::Text> num;
  pw::Ref<pw::ui::Text> playerName;
};

class MatchDay : public GameWindow {
 public:
  static constexpr const char* CopaTitleFormat = "{0} - {1}";
  static constexpr float RowSpacing = 60.0f;

  void Awake() override;
  void Start() override;
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override;

  void SetTeams(const TeamDefinition* home, const TeamDefinition* away);
  void ShowWindow();
  void HideWindow();
  // A tap (or the back key) during the preview: true when the preview may end.
  bool Tap();
  // Animation events.
  void IncStage() { ++tapCount; }
  void PreviewFinished();
  void PreviewFinishedResetPlayers();

  int TapCount() const { return tapCount; }
  bool IsShown() const { return _isShown; }
  // The screen's title for a game type, group round and knock-out stage.
  static std::string Title(GameType type, int round, int stage);
  // Black on light shirts, white on dark ones.
  static pw::Color NumberColorOn(const pw::Color& shirt);

  int tapsToEnd = 6;
  pw::Ref<pw::ui::Text> title;
  pw::Ref<teamui::Team> homeTeam;
  std::vector<pw::Ref<teamui::TeamStat>> homeStats;
  std::vector<pw::Ref<pw::ui::Image>> homeFormationDresses;
  std::vector<pw::Ref<pw::ui::Text>> homeFormationNumber;
  std::vector<pw::Ref<pw::ui::Text>> homeFormationName;
  pw::Ref<pw::GameObject> homePlayers;
  pw::Ref<teamui::Team> awayTeam;
  std::vector<pw::Ref<teamui::TeamStat>> awayStats;
  std::vector<pw::Ref<pw::ui::Image>> awayFormationDresses;
  std::vector<pw::Ref<pw::ui::Text>> awayFormationNumber;
  std::vector<pw::Ref<pw::ui::Text>> awayFormationName;
  pw::Ref<pw::GameObject> awayPlayers;
  // Makes one list row under the given parent.
  std::function<MatchDayPlayer*(pw::GameObject* parent)> playerTemplate;
  pw::Ref<pw::Animator> animator;
  pw::Color goalkeeperColor = pw::Color::FromBytes(208, 255, 0, 255);

 private:
  void SetTeam(const TeamDefinition* team, teamui::Team* badge, std::vector<pw::Ref<teamui::TeamStat>>& stats);
  void SetFormation(const TeamDefinition* team, std::vector<pw::Ref<pw::ui::Image>>& dresses,
                    std::vector<pw::Ref<pw::ui::Text>>& numbers, std::vector<pw::Ref<pw::ui::Text>>& names,
                    pw::GameObject* playersParent);

  TeamCustomizationProgress* _teamCustomizationProgress = nullptr;
  int tapCount = -1;
  bool _isShown = false;
};

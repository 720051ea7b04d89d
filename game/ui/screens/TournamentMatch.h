#pragma once
// One tie of the knock-out tree: both nations with flag and name, the score cells of both legs
// with their penalty marks, the winner's and loser's look, and for the user's next leg a glowing
// play button. A short press opens the leg's match preview through the tree.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Sprite.h"

namespace pw {
class GameObject;
class Transform;
}  // namespace pw
namespace pw::ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace pw::ui
class MatchResult;
class PlayoffTree;

class TournamentMatch : public pw::Component,
                        public pw::ui::IPointerDownHandler,
                        public pw::ui::IPointerUpHandler,
                        public pw::ui::IPointerClickHandler {
 public:
  static constexpr pw::Color MineColor = pw::Color::FromBytes(131, 255, 244);
  static constexpr pw::Color MineColorChampions = pw::Color::FromBytes(0, 255, 255);
  // A press held this long or longer opens nothing.
  static constexpr float ClickTime = 0.5f;

  void SetParent(PlayoffTree* p);
  void SetIsNextMatch(bool nm);
  void UpdateFirstTeamName(const std::string& n);
  void UpdateSecondTeamName(const std::string& n);
  // After a language change: each side the team table knows gets its full name.
  void UpdateTeamNames();
  void SetFirstTeamAlpha(float alpha);
  void SetSecondTeamAlpha(float alpha);
  void Default();
  void SetFirstTeam(pw::ui::SpritePtr flag, int id, const std::string& n, bool isMine, bool isMyMatch);
  void SetSecondTeam(pw::ui::SpritePtr flag, int id, const std::string& n, bool isMine, bool isMyMatch);
  // homeLost: the first side lost. Nothing when noWinner (a two-legged tie after its first leg).
  void SetWinnerLoser(bool homeLost, bool isMyMatch, bool finalMatch, bool noWinner);
  void SetPrvyVysledok();
  void SetDruhyVysledok();
  void SetPrvyVysledok(int home, int away, bool penaltyH, bool penaltyA);
  void SetDruhyVysledok(int home, int away, bool penaltyH, bool penaltyA);

  void OnPointerDown(pw::ui::PointerEventData& e) override;
  void OnPointerUp(pw::ui::PointerEventData& e) override;
  void OnPointerClick(pw::ui::PointerEventData& e) override;
  // The click: a press shorter than ClickTime asks the tree for the next leg's preview.
  void OnClicked();
  void Update() override;

  int FirstTeamID() const { return firstTeamID; }
  int SecondTeamID() const { return secondTeamID; }
  bool IsNextMatch() const;

  // Template settings.
  bool leagueOfChampions = false;
  pw::Ref<pw::ui::CanvasGroup> firstTeamCanvas, secondTeamCanvas;
  pw::Ref<pw::ui::Image> firstTeamFlag, firstTeamBg, firstTeamGradient;
  pw::Ref<pw::ui::Text> firstTeamName;
  pw::Ref<pw::ui::Image> secondTeamFlag, secondTeamBg, secondTeamGradient;
  pw::Ref<pw::ui::Text> secondTeamName;
  pw::Ref<MatchResult> prvyVysledok, druhyVysledok;
  pw::Ref<pw::ui::Image> glow;
  pw::Ref<pw::GameObject> playButton;
  pw::Ref<pw::ui::RectTransform> playButtonGlow;
  pw::Ref<pw::GameObject> firstTeamFinalGlow, secondTeamFinalGlow;
  pw::Ref<pw::ui::RectTransform> firstTeam, secondTeam, border;
  pw::Ref<pw::ui::RectTransform> rotationGlow;
  float loserAlpha = 0.3f;

 private:
  void SetTeam(bool first, pw::ui::SpritePtr flag, int id, const std::string& n, bool isMine, bool isMyMatch);

  int firstTeamID = 0, secondTeamID = 0;
  pw::Ref<PlayoffTree> _parent;
  float _downTimer = 0;
};

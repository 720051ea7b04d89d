// Developer view of the match screens (build index 108, "MatchScreens"): the top bar, result
// window, goal banner, wipe and tap prompt over a stadium, with sample numbers. Keys show one
// screen each, so a script can screenshot them:
//   1 half time   2 full time after a shoot-out   3 full time, shoot-out next   4 pause
//   5 goal banner (long name, assister)   6 own goal banner   7 shoot-out tally   8 wipe
//   9 practice full time with the experience bar   0 tap prompt
// Teams are --teams HOME:AWAY when given (2:32 otherwise).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/PlayerDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/match/GameInfo.h"
#include "game/match/GameScore.h"
#include "game/match/GameStats.h"
#include "game/match/GameTime.h"
#include "game/match/MatchTopBar.h"
#include "game/match/ui/GameResultWindow.h"
#include "game/match/ui/GoalScorerCopa.h"
#include "game/match/ui/MatchUi.h"
#include "game/match/ui/TransitionScreen.h"
#include "game/progress/Leveling.h"
#include "game/scenes/GameApp.h"
#include "game/scenes/StadiumBuilder.h"

namespace {

// The fields must be filled before Start runs, because Start shows screen 1 and that uses window
// without a null check. BuildMatchScreens sets them right after adding the component.
class MatchScreensView : public pw::Component {
 public:
  MatchTopBar bar;
  pw::Ref<GameResultWindow> window;
  pw::Ref<GoalScorerCopa> banner;
  pw::Ref<TransitionScreen> wipe;
  pw::Ref<pw::ui::Canvas> tapPrompt;
  const TeamDefinition* home = nullptr;
  const TeamDefinition* away = nullptr;

  void Start() override { Show(1); }

  void Update() override {
    // The position in the table is the screen number, so "0" has to stay first. If several keys go
    // down in one frame, Show runs for each in rising order and the highest number comes last.
    static const char* const keys[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int k = 0; k < 10; ++k)
      if (pw::Input::GetKeyDown(keys[k])) Show(k);
  }

 private:
  // Undoes what an earlier screen left behind, so the screens can be called up in any order: the
  // stopped time of screen 4, the practice match of screen 9, and the penalty mode and tally of
  // screen 7. A running wipe is not touched.
  void Reset() {
    pw::Time::SetTimeScale(1.0f);
    GameInfo::Instance()->SetQuickMatchGame(false);
    if (window) window->Hide();
    if (banner) banner->Hide();
    if (tapPrompt) tapPrompt->SetEnabled(false);
    if (bar.score) {
      bar.score->SetPenaltyMode(false);
      bar.score->ClearPenaltyAttempts();
      bar.score->SetScore(1, 1);
    }
  }

  // Callers set the heading and score first, then this clears and fills the values and shows the
  // window. Screens without experience to display leave both numbers at 0.
  void OpenWindow(bool pause, int xpFrom = 0, int xpTo = 0) {
    window->ResetValues();
    window->SetValues(pause, xpFrom, xpTo);
    window->Show();
  }

  // The index counts from 0 in the order of the team's list, so 9 needs at least ten players. A
  // null team or a shorter list gives null, which callers have to handle.
  const TeamPlayerDefinition* Player(const TeamDefinition* t, int index) const {
    int i = 0;
    if (t)
      for (const TeamPlayerDefinition& p : Database::Players()->GetPlayersByTeamId(t->ID()))
        if (i++ == index) return &p;
    return nullptr;
  }

  void Show(int screen) {
    Reset();
    switch (screen) {
      case 1:
        window->SetHalfTime();
        window->SetScore(1, 0, 0, 0, false, false);
        OpenWindow(false);
        break;
      case 2:
        window->SetFullTime(false);
        window->SetScore(2, 1, 1, 1, true, false);
        OpenWindow(false);
        break;
      case 3:
        window->SetFullTime(true);
        window->SetScore(1, 1, 0, 0, false, false);
        OpenWindow(false);
        break;
      case 4:
        window->SetScore(1, 1, 0, 0, false, false);
        OpenWindow(true);
        // Time stays stopped until the next key, when Reset puts the scale back to 1.
        pw::Time::SetTimeScale(0.0f);
        break;
      case 5:
      case 6:
        // Screens 5 and 6 share this branch: the last argument of SetScorer is true for the own
        // goal, and an assister is added for screen 5 alone, if the team has an eighth player.
        if (const TeamPlayerDefinition* p = Player(home, 9)) {
          banner->SetScorer(DescriptorArt::Sprite(home->Flag()), *p, 2, screen == 6);
          if (screen == 5)
            if (const TeamPlayerDefinition* a = Player(home, 7)) banner->SetAssister(nullptr, *a);
        } else {
          // Without a tenth player, for instance when the team wasn't found, fixed sample values
          // keep the banner usable.
          banner->SetScorer(nullptr, 9, "Peltar", screen == 6);
        }
        banner->Show();
        break;
      case 7: {
        bar.score->SetPenaltyMode(true);
        // The score agrees with the attempts added below: three of four for home and two of three
        // for away. Change them together.
        bar.score->SetScore(3, 2);
        for (bool s : {true, true, false, true}) bar.score->HomePenalties()->AddAttempt(s);
        for (bool s : {true, false, true}) bar.score->AwayPenalties()->AddAttempt(s);
        break;
      }
      case 8:
        wipe->Play();
        break;
      case 9:
        // The practice match goes into GameInfo before the window is filled, and the next Reset
        // returns it to a quick match. The window then gets experience from 10 to 12.
        GameInfo::Instance()->SetPratciseGame(1);
        window->SetFullTime(false);
        window->SetScore(2, 0, 0, 0, false, false);
        OpenWindow(false, 10, 12);
        break;
      case 0:
        tapPrompt->SetEnabled(true);
        break;
    }
  }
};

// If either side has no stats object, neither is filled. Possession is 190 to 130, about 59 to 41
// percent of the total.
void FillSampleStats(GameStats* stats) {
  GameTeamStats* h = stats->Stats(TeamSide::Home);
  GameTeamStats* a = stats->Stats(TeamSide::Away);
  if (!h || !a) return;
  h->Posession(190.0f);
  a->Posession(130.0f);
  // Home gets seven shots, four of them passed as true; away gets three, one of them true.
  for (bool t : {true, true, false, true, false, false, true}) h->Shot(t);
  for (bool t : {true, false, false}) a->Shot(t);
  // Every fifth pass, starting with the first, is passed as false, so home has 24 true out of 31.
  // Every third one for away gives 14 out of 22.
  for (int i = 0; i < 31; ++i) h->Pass(i % 5 != 0);
  for (int i = 0; i < 22; ++i) a->Pass(i % 3 != 0);
}

void BuildMatchScreens(pw::Scene&) {
  pw::RenderSettings::SetAmbientLight(pw::Color(0.45f, 0.47f, 0.52f));
  auto* cam = pw::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* c = cam->AddComponent<pw::Camera>();
  c->fieldOfView = 50.0f;
  c->farClipPlane = 500.0f;
  c->backgroundColor = pw::Color(0.45f, 0.62f, 0.86f);
  cam->transform().SetPosition({0.0f, 18.0f, -42.0f});
  cam->transform().LookAt(pw::Vector3(0.0f, 0.0f, 0.0f));
  auto* sun = pw::GameObject::Create("Sun");
  sun->AddComponent<pw::Light>()->intensity = 0.9f;
  sun->transform().SetRotation(pw::Quat::Euler(55.0f, -30.0f, 0.0f));
  BuildStadium({"ScreensStadium", 0, {0.2f, 0.55f, 0.22f}});

  pw::GameObject::Create("Leveling")->AddComponent<Leveling>();
  auto* stats = pw::GameObject::Create("GameStats")->AddComponent<GameStats>();
  FillSampleStats(stats);

  GameInfo* info = GameInfo::Instance();
  // GameInfo already holds the ids when --teams was given. An id of 0 or less counts as not set,
  // and each side falls back to its sample team separately.
  const int homeId = info->HomeTeamId() > 0 ? info->HomeTeamId() : 2;
  const int awayId = info->AwayTeamId() > 0 ? info->AwayTeamId() : 32;
  auto* view = pw::GameObject::Create("MatchScreensView")->AddComponent<MatchScreensView>();
  view->home = Database::Teams()->GetTeamById(homeId);
  view->away = Database::Teams()->GetTeamById(awayId);
  view->bar = BuildMatchTopBar();
  view->window = MatchUi::BuildResultWindow();
  view->window->gameStats = stats;
  view->banner = MatchUi::BuildGoalBanner();
  view->wipe = MatchUi::BuildTransitionScreen();
  view->tapPrompt = MatchUi::BuildTapPrompt("TapToPlay", "game_tap_to_play");
  // Either lookup may have found no team. Then the bar and the window get no teams at all, but the
  // scene still opens and Player returns null for a missing home team.
  if (view->home && view->away) {
    view->bar.score->SetHomeTeam(*view->home);
    view->bar.score->SetAwayTeam(*view->away);
    view->window->SetTeams(*view->home, *view->away);
  }
  view->bar.time->Setup(0);
}

}  // namespace

void RegisterMatchScreensScene(pw::SceneSystem& scenes) { scenes.Register(108, "MatchScreens", BuildMatchScreens); }

/*
 * Fills and runs the line-up preview shown before a match. Start hands the screen to Game,
 * SetTeams writes badges, ratings, formations and title, and ShowWindow sets the animator going.
 * From then on animation events arrive by name through ReceiveMessage and either advance tapCount
 * or report the end of the preview back to Game. The _isShown flag gates both directions, so
 * events that reach a hidden screen do not end a preview.
 */
#include "game/match/ui/MatchDay.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/PlayerDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/content/TeamPlayerDefinition.h"
#include "game/core/StringFormat.h"
#include "game/match/Game.h"
#include "game/match/GameInfo.h"
#include "game/progress/TeamCustomizationPlayer.h"
#include "game/progress/TeamCustomizationProgress.h"
#include "game/services/Vud.h"
#include "game/ui/base/Team.h"

// ---- a list row ----

void MatchDayPlayer::SetPlayer(int pos, const std::string& firstName, const std::string& lastName, int jerseyNumber) {
  // Shades the odd positions, so the list alternates starting with a plain row at 0.
  if (pw::ui::Image* g = gradient.Get()) g->SetEnabled(pos % 2 == 1);
  if (pw::ui::Text* n = num.Get()) n->SetText(std::to_string(jerseyNumber));
  // The surname is upper-cased and the first name stays as given. With no first name the surname
  // stands alone, without a leading blank.
  const std::string last = lastName.empty() ? "Surname" : pw::ui::Utf8::ToUpper(lastName);
  if (pw::ui::Text* t = playerName.Get()) t->SetText(firstName.empty() ? last : StringFormat("{0} {1}", firstName, last));
}

// ---- the screen ----

void MatchDay::Awake() {
  animator = pw::Ref<pw::Animator>(GetComponent<pw::Animator>());
  if (pw::Animator* a = animator.Get()) {
    a->ResetTrigger("tap");
    a->ResetTrigger("start");
  }
}

void MatchDay::Start() {
  GameWindow::Start();
  if (Game* g = Game::Instance()) g->SetupMatchDay(this);
}

bool MatchDay::ReceiveMessage(std::string_view name, const pw::MessageArg&) {
  if (name == "IncStage") IncStage();
  else if (name == "PreviewFinished") PreviewFinished();
  else if (name == "PreviewFinishedResetPlayers") PreviewFinishedResetPlayers();
  else return false;
  // Reached for the three known names; any other name has already returned false, which tells the
  // caller that it was not handled here.
  return true;
}

void MatchDay::ShowWindow() {
  // A repeated call must not fire "start" again and restart an introduction that is already
  // running.
  if (_isShown) return;
  _isShown = true;
  Show();
  if (pw::Animator* a = animator.Get()) {
    a->ResetTrigger("tap");
    a->ResetTrigger("start");
    a->SetTrigger("start");
  }
}

void MatchDay::HideWindow() {
  if (!_isShown) return;
  _isShown = false;
  Hide();
}

// Counts a tap and passes it to the animator. tapCount starts at -1, so taps are refused until the
// first IncStage event lifts it to 0; after that the sixth tap returns true with tapsToEnd at 6.
// Later IncStage events add to the same counter and so save a tap each. A hidden screen answers
// true, since it has nothing left to hold up.
bool MatchDay::Tap() {
  if (!_isShown) return true;
  if (tapCount < 0) return false;
  if (pw::Animator* a = animator.Get()) {
    a->ResetTrigger("tap");
    a->SetTrigger("tap");
  }
  ++tapCount;
  return tapCount >= tapsToEnd;
}

void MatchDay::PreviewFinished() {
  if (!_isShown) return;
  if (Game* g = Game::Instance()) g->MatchPreviewFinished(false);
}

void MatchDay::PreviewFinishedResetPlayers() {
  if (!_isShown) return;
  if (Game* g = Game::Instance()) g->MatchPreviewResetPlayers();
}

// A group round wins over a knock-out stage. Round 2 gives the match day text, " - " and the round
// label with 2; round 0 with stage 4 looks up "tournament_stage2". Stages outside 3 to 5 have no
// text of their own and fall back to the plain match day.
std::string MatchDay::Title(GameType type, int round, int stage) {
  const std::string day = Vud::Get("game_matchday");
  if (type != GameType::Zeri || (round == 0 && stage == 0)) return day;
  std::string cup;
  if (round >= 1) cup = Vud::Get("label_round") + " " + std::to_string(round);
  else if (stage >= 3 && stage <= 5) cup = Vud::Get("tournament_stage" + std::to_string(stage - 2));
  return cup.empty() ? day : StringFormat(CopaTitleFormat, day, cup);
}

pw::Color MatchDay::NumberColorOn(const pw::Color& shirt) {
  // The usual luma weights, in which green counts most: pure green gives 0.587 and a black number,
  // pure red 0.299 and a white one. The default goalkeeper colour comes to about 0.83, so its
  // number is black.
  const float grey = 0.299f * shirt.r + 0.587f * shirt.g + 0.114f * shirt.b;
  return grey >= 0.5f ? pw::Color::Black() : pw::Color::White();
}

void MatchDay::SetTeams(const TeamDefinition* home, const TeamDefinition* away) {
  SetTeam(home, homeTeam.Get(), homeStats);
  SetTeam(away, awayTeam.Get(), awayStats);
  SetFormation(home, homeFormationDresses, homeFormationNumber, homeFormationName, homePlayers.Get());
  SetFormation(away, awayFormationDresses, awayFormationNumber, awayFormationName, awayPlayers.Get());
  // GameInfo has to exist before the teams are set; it is used here without a null test.
  GameInfo* info = GameInfo::Instance();
  if (pw::ui::Text* t = title.Get()) t->SetText(Title(info->GameType(), info->Round(), info->Stage()));
}

void MatchDay::SetTeam(const TeamDefinition* team, teamui::Team* badge, std::vector<pw::Ref<teamui::TeamStat>>& stats) {
  // Without a team the badge and ratings keep what they showed before.
  if (!team) return;
  if (badge) {
    const bool cup = GameInfo::Instance()->GameType() == GameType::Zeri;
    badge->SetLogo(DescriptorArt::Sprite(cup ? team->AlternateFlag() : team->Flag()));
    badge->SetLogo2(DescriptorArt::Sprite(team->Flag()));
    badge->SetName(team->Name());
  }
  // The order is fixed: the stats vector must hold attack, midfield and defence in that sequence.
  // A shorter vector shows fewer ratings, and entries past the third are left alone.
  const int values[3] = {team->Stats().Attack(), team->Stats().Midfield(), team->Stats().Defense()};
  for (size_t i = 0; i < stats.size() && i < 3; ++i)
    if (teamui::TeamStat* s = stats[i].Get()) s->SetValue(values[i]);
}

void MatchDay::SetFormation(const TeamDefinition* team, std::vector<pw::Ref<pw::ui::Image>>& dresses,
                            std::vector<pw::Ref<pw::ui::Text>>& numbers, std::vector<pw::Ref<pw::ui::Text>>& names,
                            pw::GameObject* playersParent) {
  // Old rows go before the early return below, so a missing team leaves an empty list and not the
  // previous squad. The children are copied first because destroying them may change the list
  // being walked.
  if (playersParent)
    for (pw::Transform* c : std::vector<pw::Transform*>(playersParent->transform().children()))
      pw::Destroy(c->gameObject());
  if (!team || !Database::Players()) return;
  if (!_teamCustomizationProgress) _teamCustomizationProgress = &TeamCustomizationProgress::Instance();
  int pos = 0;
  for (const TeamPlayerDefinition& row : Database::Players()->GetPlayersByTeamId(team->ID())) {
    // A squad longer than the diagram and its lists keeps to what they can show.
    if (pos >= static_cast<int>(dresses.size()) || pos >= static_cast<int>(numbers.size())) break;
    // The first row of the squad is taken as the goalkeeper, so the order in which the database
    // returns players matters.
    const pw::Color shirt = pos == 0 ? goalkeeperColor : pw::Color::White();
    if (pw::ui::Image* d = dresses[pos].Get()) d->SetColor(shirt);
    std::string first = row.FirstName(), last = row.LastName();
    int number = row.JerseyNumber();
    std::shared_ptr<TeamCustomizationPlayer> edit;
    if (_teamCustomizationProgress->GetPlayerById(row.PlayerId(), edit) && edit) {
      first = edit->FirstName();
      last = edit->LastName();
      number = edit->JerseyNumber();
    }
    if (pw::ui::Text* n = numbers[pos].Get()) {
      n->SetColor(NumberColorOn(shirt));
      n->SetText(std::to_string(number));
    }
    // The names vector may be shorter than the other two: later players then lose their caption on
    // the diagram but keep shirt and list row.
    if (pos < static_cast<int>(names.size()))
      if (pw::ui::Text* n = names[pos].Get()) n->SetText(last);
    if (playersParent && playerTemplate)
      if (MatchDayPlayer* p = playerTemplate(playersParent)) {
        if (auto* rt = p->GetComponent<pw::ui::RectTransform>()) {
          rt->transform().SetLocalScale(pw::Vector3(1.0f));
          // Rows hang downwards from the parent's anchor: position 2 sits at -120.
          rt->SetAnchoredPosition({0.0f, -RowSpacing * pos});
        }
        p->SetPlayer(pos, first, last, number);
      }
    ++pos;
  }
}

/*
 * Paints one tie of the knock-out tree into widgets wired in from outside, and turns a short press
 * into a call on the tree. Both team setters run through SetTeam, which puts flag, background and
 * name back to full alpha; SetWinnerLoser then dims the loser, so it has to come after them or its
 * look is lost. Two opacities are kept apart: the row's CanvasGroup, and the alpha in each
 * graphic's colour.
 */
#include "game/ui/screens/TournamentMatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/ui/screens/PlayoffTree.h"
#include "game/ui/shell/MatchResult.h"

namespace {
// Changes the alpha and keeps the other channels, so a name tinted with the user's colour stays
// tinted when it is dimmed.
void Alpha(pw::ui::Graphic* g, float a) {
  if (!g) return;
  pw::Color c = g->color();
  c.a = a;
  g->SetColor(c);
}
}  // namespace

void TournamentMatch::SetParent(PlayoffTree* p) { _parent.Reset(p); }

void TournamentMatch::SetIsNextMatch(bool nm) {
  if (glow) glow->SetEnabled(nm);
  if (playButton) playButton->SetActive(nm);
}

bool TournamentMatch::IsNextMatch() const { return playButton && playButton->activeSelf(); }

void TournamentMatch::UpdateFirstTeamName(const std::string& n) {
  if (firstTeamName) firstTeamName->SetText(pw::ui::Utf8::ToUpper(n));
}

void TournamentMatch::UpdateSecondTeamName(const std::string& n) {
  if (secondTeamName) secondTeamName->SetText(pw::ui::Utf8::ToUpper(n));
}

void TournamentMatch::UpdateTeamNames() {
  TeamDatabase* teams = Database::Teams();
  if (!teams || firstTeamID == 0 || secondTeamID == 0) return;
  if (const TeamDefinition* d = teams->GetTeamById(firstTeamID)) UpdateFirstTeamName(d->Name());
  if (const TeamDefinition* d = teams->GetTeamById(secondTeamID)) UpdateSecondTeamName(d->Name());
}

void TournamentMatch::SetFirstTeamAlpha(float alpha) {
  if (firstTeamCanvas) firstTeamCanvas->alpha = alpha;
}

void TournamentMatch::SetSecondTeamAlpha(float alpha) {
  if (secondTeamCanvas) secondTeamCanvas->alpha = alpha;
}

void TournamentMatch::Default() {
  SetFirstTeamAlpha(0.5f);
  SetSecondTeamAlpha(0.5f);
}

void TournamentMatch::SetTeam(bool first, pw::ui::SpritePtr flag, int id, const std::string& n, bool isMine, bool isMyMatch) {
  (first ? firstTeamID : secondTeamID) = id;
  pw::ui::Image* f = (first ? firstTeamFlag : secondTeamFlag).Get();
  pw::ui::Text* name = (first ? firstTeamName : secondTeamName).Get();
  pw::ui::Image* bg = (first ? firstTeamBg : secondTeamBg).Get();
  if (f) f->SetSprite(flag);
  if (first) UpdateFirstTeamName(n);
  else UpdateSecondTeamName(n);
  if (first) SetFirstTeamAlpha(isMyMatch ? 1.0f : 0.5f);
  else SetSecondTeamAlpha(isMyMatch ? 1.0f : 0.5f);
  // The prefab's flag starts at alpha 0, so this is what makes it appear; on a tie drawn again it
  // also undoes the loser's dimming.
  Alpha(f, 1.0f);
  Alpha(bg, 1.0f);
  Alpha(name, 1.0f);
  if (!isMine) return;
  pw::Color c = leagueOfChampions ? MineColorChampions : MineColor;
  if (name) {
    c.a = name->color().a;
    name->SetColor(c);
  }
  for (MatchResult* cell : {prvyVysledok.Get(), druhyVysledok.Get()})
    if (cell) cell->SetColors(c, first);
}

void TournamentMatch::SetFirstTeam(pw::ui::SpritePtr flag, int id, const std::string& n, bool isMine, bool isMyMatch) {
  SetTeam(true, std::move(flag), id, n, isMine, isMyMatch);
}

void TournamentMatch::SetSecondTeam(pw::ui::SpritePtr flag, int id, const std::string& n, bool isMine, bool isMyMatch) {
  SetTeam(false, std::move(flag), id, n, isMine, isMyMatch);
}

void TournamentMatch::SetWinnerLoser(bool homeLost, bool isMyMatch, bool finalMatch, bool noWinner) {
  if (noWinner) return;
  // Rows left at half opacity come up to full first. With homeLost the first flag, name and
  // background then drop to loserAlpha, and the second background goes to 0.9 in the user's tie,
  // 0.75 elsewhere.
  SetFirstTeamAlpha(1.0f);
  SetSecondTeamAlpha(1.0f);
  const bool firstLost = homeLost;
  Alpha((firstLost ? firstTeamFlag : secondTeamFlag).Get(), loserAlpha);
  Alpha((firstLost ? firstTeamName : secondTeamName).Get(), loserAlpha);
  Alpha((firstLost ? firstTeamBg : secondTeamBg).Get(), loserAlpha);
  Alpha((firstLost ? secondTeamBg : firstTeamBg).Get(), isMyMatch ? 0.9f : 0.75f);
  for (MatchResult* cell : {prvyVysledok.Get(), druhyVysledok.Get()})
    if (cell) cell->SetAlphaLoser(homeLost, isMyMatch);
  if (pw::ui::Image* g = (firstLost ? secondTeamGradient : firstTeamGradient).Get()) g->SetEnabled(true);
  // Both gradients are set each time, so a redraw with the opposite result doesn't leave two lit.
  if (pw::ui::Image* g = (firstLost ? firstTeamGradient : secondTeamGradient).Get()) g->SetEnabled(false);
  if (!finalMatch) return;
  pw::GameObject* winnerGlow = (firstLost ? secondTeamFinalGlow : firstTeamFinalGlow).Get();
  if (!winnerGlow) return;
  // The winner's row is drawn on top of the border and the loser's row.
  if (border) border->transform().SetSiblingIndex(3);
  // Indices are set from low to high because each move shifts the siblings. If the first side
  // wins, moving the second row from 5 to 4 pushes the first up to 5, where the next line keeps
  // it.
  if (pw::ui::RectTransform* loser = (firstLost ? firstTeam : secondTeam).Get()) loser->transform().SetSiblingIndex(4);
  if (pw::ui::RectTransform* winner = (firstLost ? secondTeam : firstTeam).Get()) winner->transform().SetSiblingIndex(5);
  winnerGlow->SetActive(true);
}

void TournamentMatch::SetPrvyVysledok() {
  if (prvyVysledok) prvyVysledok->Reset();
}

// The final is built without a second cell, so there this and the overload with a score do
// nothing.
void TournamentMatch::SetDruhyVysledok() {
  if (druhyVysledok) druhyVysledok->Reset();
}

void TournamentMatch::SetPrvyVysledok(int home, int away, bool penaltyH, bool penaltyA) {
  if (prvyVysledok) prvyVysledok->Set(home, away, penaltyH, penaltyA);
}

void TournamentMatch::SetDruhyVysledok(int home, int away, bool penaltyH, bool penaltyA) {
  if (druhyVysledok) druhyVysledok->Set(home, away, penaltyH, penaltyA);
}

// Restarts the clock that Update adds to: a release after 0.3 s counts as a click, one after 0.6 s
// doesn't.
void TournamentMatch::OnPointerDown(pw::ui::PointerEventData&) { _downTimer = 0; }

void TournamentMatch::OnPointerUp(pw::ui::PointerEventData&) {}

void TournamentMatch::OnPointerClick(pw::ui::PointerEventData&) { OnClicked(); }

void TournamentMatch::OnClicked() {
  if (_downTimer < ClickTime && _parent) _parent->PlayClicked();
}

void TournamentMatch::Update() {
  _downTimer += pw::Time::deltaTime();
  const float t = pw::Time::time();
  if (playButton && playButtonGlow && playButton->activeInHierarchy()) {
    // Swings from 1.0 to 1.1 in 0.6 s and back in another 0.6 s: at t = 0.9, t / 6 is 0.15, which
    // folds back to 0.05 and gives 1.05.
    const float s = 1.0f + pw::Mathf::PingPong(t / 6.0f, 0.1f);
    playButtonGlow->transform().SetLocalScale({s, s, 1});
  }
  if (pw::ui::RectTransform* r = rotationGlow.Get()) {
    pw::Vector3 e = r->transform().localEulerAngles();
    e.z -= 0.1f;
    r->transform().SetLocalEulerAngles(e);
    // The prefab hangs this glow under the button, whose scale multiplies in: at t = 0.6 the
    // result is 1.1 * 0.7 = 0.77.
    const float s = 0.8f - pw::Mathf::PingPong(t / 6.0f, 0.2f);
    r->transform().SetLocalScale({s, s, 1});
    if (auto* img = r->GetComponent<pw::ui::Image>()) img->SetColor(pw::Color(1, 1, 1, 1.0f - pw::Mathf::PingPong(t / 6.0f, 0.5f)));
  }
}

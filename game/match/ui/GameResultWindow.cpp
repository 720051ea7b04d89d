/*
 * Fills the match statistics window and turns its closing into the next step of the match. The
 * setters store flags that later calls depend on: SetFullTime decides what SetValues shows and
 * where HideEvent leads, and SetValues decides which clips Show and Hide trigger. Animation events
 * come back by name through ReceiveMessage.
 */
#include "game/match/ui/GameResultWindow.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/DescriptorArt.h"
#include "game/content/GameType.h"
#include "game/content/TeamDefinition.h"
#include "game/core/StringFormat.h"
#include "game/match/GameBase.h"
#include "game/match/GameInfo.h"
#include "game/match/GameStats.h"
#include "game/match/MatchContracts.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/ui/base/Team.h"
#include "game/ui/base/XpBar.h"

namespace {
void SetTextOf(const pw::Ref<pw::ui::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
void Activate(const pw::Ref<pw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void GameResultWindow::Awake() {
  if (!animator) animator = GetComponent<pw::Animator>();
}

void GameResultWindow::Start() { GameWindow::Start(); }

// Returns false for a name it does not handle; the message's argument is not used.
bool GameResultWindow::ReceiveMessage(std::string_view name, const pw::MessageArg&) {
  if (name == "HideEvent") HideEvent();
  else if (name == "EventXpBar") EventXpBar();
  else if (name == "ResultWindowShown") ResultWindowShown();
  else return false;
  return true;
}

GameBase* GameResultWindow::MatchController() const {
  if (GameBase* g = game.Get()) return g;
  // The result is null when the current controller is not a GameBase, so callers check it.
  return dynamic_cast<GameBase*>(IMatchController::Current());
}

IMatchController* GameResultWindow::Controller() const {
  // The fallback covers both an unset game and one that does not implement IMatchController.
  if (auto* c = dynamic_cast<IMatchController*>(game.Get())) return c;
  return IMatchController::Current();
}

void GameResultWindow::SetTeams(const TeamDefinition& home, const TeamDefinition& away) {
  const bool cup = GameInfo::Instance()->GameType() == GameType::Zeri;
  auto set = [cup](teamui::Team* badge, const TeamDefinition& def) {
    if (!badge) return;
    badge->SetLogo(DescriptorArt::Sprite(cup ? def.AlternateFlag() : def.Flag()));
    badge->SetName(pw::ui::Utf8::ToUpper(def.Name()));
  };
  set(homeTeam.Get(), home);
  set(awayTeam.Get(), away);
}

void GameResultWindow::SetScore(int home, int away, int originalHome, int originalAway, bool wasPenaltyShootout,
                                bool wasPratcise) {
  // The second line appears only for a shoot-out that decided a match. A practice shoot-out still
  // gets the "p" format, for example "3-2p", with the second line switched off.
  const bool second = wasPenaltyShootout && !wasPratcise;
  SetTextOf(scoreValue, StringFormat(wasPenaltyShootout ? ScoreFormatPenalty : ScoreFormat, home, away));
  if (pw::ui::Text* t = penaltyScoreValue.Get()) {
    t->SetEnabled(second);
    if (second) t->SetText(StringFormat(OriginalScoreFormat, originalHome, originalAway));
  }
}

void GameResultWindow::SetHalfTime() {
  SetTextOf(header, Vud::Get("game_halftime"));
  _isFullTime = false;
}

void GameResultWindow::SetFullTime(bool penaltyShootout) {
  SetTextOf(header, Vud::Get("game_fulltime"));
  _isShootout = penaltyShootout;
  // Before a shoot-out _isFullTime keeps its value. A later call with false clears _isShootout and
  // sets _isFullTime, so that the next closing leaves the match.
  if (!penaltyShootout) _isFullTime = true;
}

void GameResultWindow::SetStat(const std::array<pw::Ref<pw::ui::Text>, 2>& texts,
                               const std::array<pw::Ref<pw::ui::Image>, 2>& bars, float home, float away,
                               const std::string& homeText, const std::string& awayText, float homeWidth,
                               float awayWidth) {
  SetTextOf(texts[0], homeText);
  SetTextOf(texts[1], awayText);
  const float widths[2] = {homeWidth, awayWidth};
  // Strict comparisons, so equal values leave both bars at full tint.
  const bool dim[2] = {home < away, away < home};
  for (int i = 0; i < 2; ++i) {
    pw::ui::Image* bar = bars[i].Get();
    if (!bar) continue;
    bar->rectTransform()->SetSizeDelta({widths[i], maxVisualHeight});
    pw::Color c = BarColor;
    if (dim[i]) c = pw::Color(c.r * DimFactor, c.g * DimFactor, c.b * DimFactor, c.a * DimFactor);
    bar->SetColor(c);
  }
}

void GameResultWindow::SetValues(bool pause, int xpFrom, int xpTo) {
  isPause = pause;
  // Cleared on every call, so a target left from an earlier opening cannot start the bar again.
  _animXpTo = 0;
  Activate(pauseButtons, pause);
  if (continueButtonTr) continueButtonTr->gameObject()->SetActive(!pause);
  if (pause) SetTextOf(header, Vud::Get("pause_title"));
  const bool practice = GameInfo::Instance()->GameType() == GameType::Pratcise;
  bool xpShown = false;
  if (!pause && practice) {
    if (continueButtonTr) continueButtonTr->SetAnchoredPosition({380.0f, -300.0f});
    // Reads the flag stored by SetFullTime, which therefore has to be called before this method.
    xpShown = !_isShootout;
    // The target is only stored here; the bar starts to fill when EventXpBar arrives. Zero means
    // there is nothing to animate.
    if (xpShown && xpTo > 0 && xpTo != xpFrom) _animXpTo = xpTo;
  } else if (!pause) {
    if (continueButtonTr) continueButtonTr->SetAnchoredPosition({0.0f, -300.0f});
  }
  if (XpBar* bar = xpBar.Get()) {
    bar->gameObject()->SetActive(xpShown);
    if (xpShown) bar->Setup(xpFrom, xpFrom != xpTo);
  }
  if (pw::ui::Text* n = shootoutNotice.Get()) {
    n->SetEnabled(!pause && _isShootout);
    n->SetText(Vud::Get("game_shootout_notice"));
  }

  // Without statistics for a side, its values below count as 0.
  GameStats* stats = gameStats ? gameStats.Get() : GameStats::Instance();
  const GameTeamStats* h = stats ? stats->Stats(TeamSide::Home) : nullptr;
  const GameTeamStats* a = stats ? stats->Stats(TeamSide::Away) : nullptr;
  auto count = [this](const std::array<pw::Ref<pw::ui::Text>, 2>& texts,
                      const std::array<pw::Ref<pw::ui::Image>, 2>& bars, int home, int away) {
    // Each bar gets its share of the sum: 6 and 2 attempts at the default width of 350 give 262.5
    // and 87.5. Zero returns before the division, which also covers 0 against 0.
    auto width = [&](int v) { return v == 0 ? MinBarWidth : maxVisualWidth * v / static_cast<float>(home + away); };
    SetStat(texts, bars, home, away, std::to_string(home), std::to_string(away), width(home), width(away));
  };
  count(attempts, attemptsImage, h ? h->GetShotsTotal() : 0, a ? a->GetShotsTotal() : 0);
  count(onTarget, onTargetImage, h ? h->GetShotsOnTargetTotal() : 0, a ? a->GetShotsOnTargetTotal() : 0);
  count(passes, passesImage, h ? h->GetPassesCompleted() : 0, a ? a->GetPassesCompleted() : 0);

  // Two shares that always make 100; before anyone has had the ball, 50 each rather than 0 and 0.
  const auto [hp, ap] = GameStats::PossessionShares(h ? h->GetPossessionTotal() : 0.0f, a ? a->GetPossessionTotal() : 0.0f);
  // The share is a whole percentage, and 100.0f keeps the division from being an integer one: 60
  // gives 210 of 350.
  auto width = [this](int share) { return share == 0 ? MinBarWidth : share / 100.0f * maxVisualWidth; };
  SetStat(possession, possessionImage, hp, ap, std::to_string(hp) + "%", std::to_string(ap) + "%", width(hp),
          width(ap));
}

void GameResultWindow::Trigger(const char* name) {
  if (pw::Animator* a = animator.Get()) a->SetTrigger(name);
}

void GameResultWindow::Show() {
  GameWindow::Show();
  // A close asked for in the same frame must not play after this opening.
  if (pw::Animator* a = animator.Get()) {
    a->ResetTrigger("hide");
    a->ResetTrigger("hideInstant");
  }
  // isPause comes from SetValues, so the window must be filled before it is shown.
  Trigger(isPause ? "showInstant" : "show");
}

void GameResultWindow::Hide() {
  GameWindow::Hide();
  if (pw::Animator* a = animator.Get()) {
    // Drops an opening still waiting to play, so it cannot follow the closing.
    a->ResetTrigger("show");
    a->ResetTrigger("showInstant");
  }
  // Only the pause screen starts its closing clip here; after half time or full time
  // ContinueClicked triggers "hide".
  if (isPause) Trigger("hideInstant");
}

void GameResultWindow::ContinueClicked() {
  // A second press would trigger the clip again, and its end event could then move the match on
  // twice.
  if (_continueClicked) return;
  _continueClicked = true;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayRandomSoundOfType(SoundType::ButtonClick);
  Trigger("hide");
}

void GameResultWindow::HideEvent() {
  // The shoot-out is tested first because _isFullTime may hold an older value at that point. With
  // neither flag set, the window was closing a half.
  if (_isShootout) {
    if (IMatchController* c = Controller()) c->PenaltyShootout();
  } else if (_isFullTime) {
    if (GameBase* g = MatchController()) g->QuitClicked(true);
  } else if (IMatchController* c = Controller()) {
    c->NextHalf();
  }
}

void GameResultWindow::EventXpBar() {
  XpBar* bar = xpBar.Get();
  // Skips the sound as well when there is no bar or no stored target.
  if (!bar || _animXpTo <= 0) return;
  bar->StartLerp(_animXpTo);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayRandomSoundOfType(SoundType::CareerXpProgress);
}

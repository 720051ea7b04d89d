#include "game/devtools/MatchAutoplay.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/platform/PlatformServices.h"
#include "game/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/match/Game.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"
#include "game/match/ui/GameResultWindow.h"

namespace {
// Frames the menu stands before the next match is opened, as a player's look at it.
constexpr int MenuFrames = 30;
}  // namespace

MatchAutoplay* MatchAutoplay::Start(int matches, std::function<void()> refill, Ending ending) {
  auto* a = pw::FindOrCreatePersistent<MatchAutoplay>("MatchAutoplay");
  a->_matches = matches < 1 ? 1 : matches;
  a->_ending = ending;
  a->_refill = std::move(refill);
  return a;
}

void MatchAutoplay::OnEnable() {
  _loaded = pw::SceneManager::System().sceneLoaded.Subscribe([this](pw::Scene* s, pw::LoadSceneMode mode) {
    if (s && mode == pw::LoadSceneMode::Single) OnSceneLoaded(s->buildIndex());
  });
}

void MatchAutoplay::OnDisable() { _loaded.Reset(); }

void MatchAutoplay::OnSceneLoaded(int buildIndex) {
  if (buildIndex == Core::SceneMain) {
    _inMatch = true;
    _sidesTaken = false;
    return;
  }
  if (buildIndex != Core::SceneMainMenu || !_inMatch) return;
  _inMatch = false;
  ++_played;
  pw::Trace::Write("autoplay_match_done", {{"played", _played}, {"of", _matches}});
  if (_ending == Ending::LeftToScript) return;
  if (_played >= _matches) pw::Engine::Current().RequestQuit();
  else _menuFrames = 0;
}

void MatchAutoplay::Press(float x, float y) {
  pw::InputState& input = pw::Engine::Current().input();
  input.FeedTouchDown(0, {x, y});
  _releaseFrame = static_cast<int>(pw::Time::frameCount()) + 1;
}

bool MatchAutoplay::AnswerAd() {
  pw::AdMediation& ads = pw::PlatformServices::Get().ads();
  if (!ads.card().showing) {
    _adWaited = 0.0f;
    return false;
  }
  _adWaited += pw::Time::unscaledDeltaTime();
  if (_adWaited >= AnswerDelay) {
    _adWaited = 0.0f;
    // The close button, in window pixels (the card's rectangle counts from the bottom left).
    const float w = static_cast<float>(pw::Screen::width()), h = static_cast<float>(pw::Screen::height());
    const pw::AdMediation::Rect r = pw::AdMediation::CloseButtonRect(w, h);
    Press(r.x + r.w * 0.5f, h - (r.y + r.h * 0.5f));
  }
  return true;
}

bool MatchAutoplay::AnswerResultWindow() {
  Game* g = Game::Instance();
  GameResultWindow* w = g ? g->uiGameResultWindow.Get() : nullptr;
  if (!w || w->IsHidden() || w->IsPause() || !w->continueButtonTr) return false;
  // The continue button, pressed as the player's tap on it would.
  if (auto* b = w->continueButtonTr->gameObject()->GetComponent<pw::ui::Button>()) {
    b->onClick.Invoke();
    pw::Trace::Write("autoplay_continue", nlohmann::json::object());
    return true;
  }
  return false;
}

void MatchAutoplay::TakeUserSides() {
  if (_sidesTaken) return;
  Game* g = Game::Instance();
  if (!g || !g->TeamA() || !g->TeamB()) return;
  // Both teams are set up by the kick-off; GameInfo keeps who the user is for the results.
  if (g->State() != GameState::Kickoff) return;
  _sidesTaken = true;
  bool taken = false;
  for (Team* t : {g->TeamA(), g->TeamB()})
    if (t->IsPlayerControlled()) {
      t->SetIsPlayerControlled(false);
      taken = true;
      pw::Trace::Write("autoplay_takes_side", {{"side", t == g->TeamA() ? "home" : "away"}});
    }
  if (!taken) return;
  // The footballer the user was given leaves the pad for his team's AI.
  if (SoccerPlayer* p = g->ControlledPlayer()) p->SetIsPlayerControlled(false);
  if (PlayerInputManager* pad = g->ovladanie.Get()) pad->SetCurrentController(nullptr, true);
}

void MatchAutoplay::Update() {
  TakeUserSides();
  if (_releaseFrame >= 0 && pw::Time::frameCount() >= _releaseFrame) {
    pw::Engine::Current().input().FeedTouchUp(0, {0.0f, 0.0f});
    _releaseFrame = -1;
    return;
  }
  if (_releaseFrame >= 0) return;
  if (_menuFrames >= 0 && ++_menuFrames >= MenuFrames) {
    _menuFrames = -1;
    if (_refill) _refill();
    pw::SceneManager::LoadScene(Core::SceneMain);
    return;
  }
  if (AnswerAd()) return;
  Game* g = Game::Instance();
  if (!g || !g->AwaitsTap()) {
    _waited = 0.0f;
    return;
  }
  _waited += pw::Time::unscaledDeltaTime();
  if (_waited < AnswerDelay) return;
  _waited = 0.0f;
  if (AnswerResultWindow()) return;
  // A press in the middle of the pitch, clear of the controls and the top bar.
  Press(static_cast<float>(pw::Screen::width()) * 0.5f, static_cast<float>(pw::Screen::height()) * 0.45f);
}

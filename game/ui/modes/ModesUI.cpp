/*
 * Orders, scrolls and unlocks the career cards, driven by the hub's career progress and by stored
 * flags. Once the last trophy is claimed, Init puts the cards straight into their completed order,
 * unless all five flags are pending; then it leaves the move to UnlockSequence, which Show starts.
 * Both work from modesLocalPos, captured once while the cards still stand in their first order.
 * Taps come back through GameModeClicked, which drops them while _blockInput is set.
 */
#include "game/ui/modes/ModesUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/progress/CareerProgress.h"
#include "game/ui/modes/CareerModeKinds.h"
#include "game/ui/shell/MainMenu.h"

namespace {
pw::ui::RectTransform* Rect(CareerMode* c) { return c ? c->GetComponent<pw::ui::RectTransform>() : nullptr; }
}  // namespace

CareerMode* ModesUI::Card(int i) const { return i >= 0 && i < NumCards ? careerModes[static_cast<size_t>(i)].Get() : nullptr; }

CareerMode* ModesUI::GetMode(GameModeType type) const {
  for (auto& c : careerModes)
    if (c && c->Type() == type) return c.Get();
  return nullptr;
}

void ModesUI::Setup() {
  for (auto& c : careerModes)
    if (c) c->Setup();
  for (auto& c : extraModes)
    if (c) c->Setup();
}

// Must run before a card is moved: Init and UnlockSequence both count from these positions, so a
// capture taken after a reorder would shift the cards a second time. A missing card leaves (0, 0)
// in its slot.
void ModesUI::Capture() {
  std::array<pw::Vector2, NumCards> pos{};
  for (int i = 0; i < NumCards; ++i)
    if (pw::ui::RectTransform* r = Rect(Card(i))) pos[static_cast<size_t>(i)] = r->anchoredPosition();
  modesLocalPos = pos;
}

pw::Vector3 ModesUI::CardWorld(int i) const {
  pw::ui::RectTransform* r = Rect(Card(i));
  return r ? r->transform().position() : pw::Vector3{0, 0, 0};
}

// A flag counts only if its slot holds a card of the expected type and the stored value is exactly
// 1. One missing card therefore makes All() false, and UnlockSequence then skips the slide.
ModesUI::Pending ModesUI::ReadPending() const {
  pw::Prefs& prefs = pw::Prefs::Current();
  auto pending = [&](int index, GameModeType type, const char* key) {
    CareerMode* c = Card(index);
    return c && c->Type() == type && prefs.GetInt(key, 0) == 1;
  };
  Pending p;
  p.dc = pending(1, GameModeType::DailyChallenges, "unlockDailyChallenges");
  p.vud = pending(2, GameModeType::VUD, Core::UnlockVuDKey);
  p.copa = pending(3, GameModeType::Zeri, Core::UnlockCopaKey);
  p.tournament = pending(4, GameModeType::Tournament, "unlockTournament");
  p.season = pending(5, GameModeType::Season, "unlockSeason");
  return p;
}

void ModesUI::Init() {
  if (!modesLocalPos) Capture();
  MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance();
  auto career = hub ? hub->GetGameModeProgress<CareerProgress>(GameModeType::Career_Basics) : nullptr;
  if (!career || !career->LastTrophyIsClaimed()) {
    ScrollTo(CardWorld(0));
    return;
  }
  ScrollTo(CardWorld(1));
  // The cards keep their first order here because UnlockSequence, reading the same five flags,
  // animates the move.
  if (ReadPending().All()) return;
  // The completed order: the career card last, every other one a slot to the left.
  const auto& pos = *modesLocalPos;
  for (int i = 0; i < NumCards; ++i)
    if (pw::ui::RectTransform* r = Rect(Card(i)))
      r->SetAnchoredPosition(i == 0 ? pos[NumCards - 1] : pos[static_cast<size_t>(i - 1)]);
}

void ModesUI::ShowCards() {
  for (auto& c : careerModes)
    if (c) c->Show();
  for (auto& c : extraModes)
    if (c) c->Show();
}

void ModesUI::Show() {
  GameWindow::Show();
  if (!mainMenu) mainMenu = pw::Ref<MainMenu>(MainMenu::Instance());
  const Pending p = ReadPending();
  if (p.Any()) {
    StartRoutine(UnlockSequence(p));
    return;
  }
  pw::Prefs& prefs = pw::Prefs::Current();
  // An absent flag reads as 1, so a new profile plays the first card's unlock; the 0 stored here
  // keeps later calls from repeating it.
  if (CareerMode* first = Card(0); first && prefs.GetInt("unlockBasics", 1) == 1) {
    prefs.SetInt("unlockBasics", 0);
    GameData::ApplyChanges();
    first->UnlockAnimation();
    SetBlockInput(true);
    ScrollTo(CardWorld(0));
    ShowCards();
    if (MainMenu* m = mainMenu.Get()) m->SetCareerMark(false, false);
  }
}

void ModesUI::Hide() {
  for (auto& c : careerModes)
    if (c) c->Hide();
  for (auto& c : extraModes)
    if (c) c->Hide();
  GameWindow::Hide();
}

void ModesUI::GameModeClicked(CareerMode* mode) {
  MainMenu* hub = mainMenu.Get();
  // The hub takes a 0-based index, so a card with id 3 opens index 2, and id 0 is refused.
  if (!mode || mode->Id() == 0 || _blockInput || !hub) return;
  hub->GameModeClicked(mode->Id() - 1, true);
}

void ModesUI::SetBlockInput(bool active) {
  _blockInput = active;
  if (pw::ui::ScrollRect* s = scrollRect.Get()) s->SetEnabled(!active);
}

void ModesUI::ScrollTo(pw::Vector3 pos) {
  pw::ui::ScrollRect* s = scrollRect.Get();
  pw::ui::RectTransform* content = s ? s->content.Get() : nullptr;
  pw::ui::RectTransform* view = s ? s->viewRect() : nullptr;
  if (!content || !view) return;
  // The target in the view's plane, at the content's own height; the view's origin is its first
  // card slot, so the card scrolled to comes to the left of the strip.
  pos.y = content->transform().position().y;
  const pw::Vector3 p = view->transform().InverseTransformPoint(pos);
  const float origin = -view->rect().width * 0.5f + OriginInset;
  const pw::Vector2 anchored = content->anchoredPosition();
  // Clamped to the strip's ends (the content hangs from the view's left edge), as a normalised
  // position of 0 to 1 would be.
  const float hidden = std::max(0.0f, content->rect().width - view->rect().width);
  // A view 1280 wide gives an origin of -640 + 155 = -485. A card at view x 100 lies 585 to the
  // right of that, so the content moves 585 left. With content 2000 wide, hidden is 720 and x
  // stays between -720 and 0; content narrower than the view is pinned to 0.
  content->SetAnchoredPosition({std::clamp(anchored.x - (p.x - origin), -hidden, 0.0f), anchored.y});
}

pw::Routine ModesUI::UnlockSequence(Pending p) {
  _sequenceRunning = true;
  pw::Prefs& prefs = pw::Prefs::Current();
  const bool noneUnlockedYet = p.All();
  if (noneUnlockedYet && !modesLocalPos) Capture();
  if (!p.Any()) {
    ShowCards();
    _sequenceRunning = false;
    co_return;
  }
  SetBlockInput(true);
  co_await pw::NextFrame();
  float timer = 0;
  if (noneUnlockedYet) {
    if (auto* career = dynamic_cast<BasicsCareerMode*>(Card(0))) {
      career->BottomTextState(false);
      career->BottomTextAnimation();
      career->Block(true);
      prefs.SetInt("unlockBasics", 0);
      // The slide waits until the card's Block() reads false again or the reference goes empty.
      pw::Ref<CareerMode> held(career);
      while (held && held->Block()) co_await pw::NextFrame();
    }
    timer = 0;
    // The completed order, eased in over a second; the missing cards are skipped.
    const auto& pos = *modesLocalPos;
    while (true) {
      timer += pw::Time::unscaledDeltaTime();
      // A sine ease fed into a smoothstep: at timer 0.5, s is 0.707 and e about 0.79, so most of
      // the distance is covered early. The cap at 1 makes the last pass end on e = 1 however long
      // the frame was.
      const float s = std::sin(std::min(timer, 1.0f) * pw::Mathf::PI / 2), e = s * s * (3 - 2 * s);
      for (int i = 0; i < NumCards; ++i)
        if (pw::ui::RectTransform* r = Rect(Card(i))) {
          const pw::Vector2 from = pos[static_cast<size_t>(i)], to = i == 0 ? pos[NumCards - 1] : pos[static_cast<size_t>(i - 1)];
          r->SetAnchoredPosition({pw::Mathf::LerpUnclamped(from.x, to.x, e), pw::Mathf::LerpUnclamped(from.y, to.y, e)});
        }
      if (timer >= 1) break;
      co_await pw::NextFrame();
    }
    co_await pw::RealSeconds(0.25f);
  }
  // The view moves to the first new card in the order the cards unlock (the season never moves it).
  pw::ui::ScrollRect* scroll = scrollRect.Get();
  pw::ui::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
  const pw::Vector3 start = content ? content->transform().position() : pw::Vector3{0, 0, 0};
  // A target equal to start means no scrolling, as when only the season is pending. CardWorld is
  // read after the slide, so it gives the cards' new places.
  pw::Vector3 target = start;
  if (p.dc) target = CardWorld(1);
  else if (p.copa) target = CardWorld(3);
  else if (p.vud) target = CardWorld(2);
  else if (p.tournament) target = CardWorld(4);
  if (target != start) {
    for (float s = 0; s < 1;) {
      s = std::min(1.0f, s + pw::Time::unscaledDeltaTime());
      ScrollTo(start + (target - start) * s);
      if (s >= 1) break;
      co_await pw::NextFrame();
    }
  }
  const std::pair<int, bool> order[] = {{1, p.dc}, {3, p.copa}, {2, p.vud}, {4, p.tournament}, {5, p.season}};
  // Indexed by card number, not by place in the unlock order; entry 0 is null because the career
  // card is not in that list.
  static const char* const keys[] = {nullptr, "unlockDailyChallenges", Core::UnlockVuDKey, Core::UnlockCopaKey, "unlockTournament",
                               "unlockSeason"};
  for (auto [index, on] : order) {
    if (!on) continue;
    if (CareerMode* c = Card(index)) c->UnlockAnimation();
    // Cleared this late so that a sequence cut short before this point is still pending at the
    // next Show and plays again.
    prefs.SetInt(keys[index], 0);
  }
  GameData::ApplyChanges();
  if (MainMenu* m = mainMenu.Get()) m->SetCareerMark(true, false);
  ShowCards();
  _sequenceRunning = false;
}

/*
 * Runs the home screen: tile locks, attention marks and the onboarding steps. Setup has to supply
 * the career progress before UpdateMenuButtons changes any tile; after that each Show and each
 * language change refreshes them. The stored "modesButtonUnlock" value drives the one-time unlock:
 * 1 means it is due, and it becomes 2 once started. SetBubble shows one onboarding step per call,
 * and leaving the screen or stepping past the end closes the onboarding and stores it as seen.
 */
#include "game/ui/shell/MainMenuButtonsWindow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "game/core/StringFormat.h"
#include "game/practice/PratciseBubble.h"
#include "game/progress/CareerProgress.h"
#include "game/services/Vud.h"
#include "game/ui/shell/MainMenuButton.h"
#include "game/ui/shell/MainMenuButtonsAnimation.h"

namespace {
constexpr const char* ModesButtonUnlockKey = "modesButtonUnlock";
}

// Setup calls this each time, so the guard keeps the language subscription from being made twice.
// The refresh is needed because SetState writes translated text into locked tiles.
void MainMenuButtonsWindow::PreSetup() {
  if (PresetupDone()) return;
  MenuWindow::PreSetup();
  _language = Vud::LanguageChanged().Subscribe([this] { UpdateMenuButtons(); });
}

// The callback captures this, so it must be dropped before the window goes away.
void MainMenuButtonsWindow::OnDestroy() { _language.Reset(); }

// A 4:3 camera (about 1.33) gives 0, a 16:9 one (about 1.78) gives 0.5; exactly 1.5 already counts
// as wide.
float MainMenuButtonsWindow::CanvasWeightForAspect(float aspect) { return aspect < 1.5f ? 0.0f : 0.5f; }

void MainMenuButtonsWindow::Setup(std::shared_ptr<CareerProgress> p) {
  PreSetup();
  _progress = std::move(p);
  pw::Camera* cam = pw::Camera::main();
  pw::ui::Canvas* canvas = mainCanvas.Get();
  // The progress is stored by now, so a missing camera or canvas only skips the scaling.
  if (!cam || !canvas) return;
  if (auto* scaler = canvas->GetComponent<pw::ui::CanvasScaler>()) scaler->matchWidthOrHeight = CanvasWeightForAspect(cam->aspect());
}

void MainMenuButtonsWindow::Show() {
  MenuWindow::Show();
  // The onboarding's bubble floats on its own canvas: it comes and goes with the home screen.
  if (OnboardingActive())
    if (PratciseBubble* b = bubble.Get()) b->Show();
  UpdateMenuButtons();
  if (MainMenuButtonsAnimation* a = menuAnimation.Get()) a->Show();
}

void MainMenuButtonsWindow::Hide() {
  MenuWindow::Hide();
  // Leaving home mid-way (the lifted career tile was tapped) ends the onboarding: coming back
  // to a cover that swallows the next tap would hide the screen the player returned to.
  if (OnboardingActive()) EndOnboarding();
  if (PratciseBubble* b = bubble.Get()) b->Hide();
  // Sparks from an unlock are stopped and cleared, so none are left hanging when the home screen
  // comes back.
  for (auto* list : {&modesButtons, &unlockableButtons})
    for (auto& b : *list)
      if (MainMenuButton* button = b.Get())
        if (pw::ParticleSystem* p = button->Particles()) {
          p->Stop(true);
          p->Clear();
        }
  if (MainMenuButtonsAnimation* a = menuAnimation.Get()) a->Hide();
}

void MainMenuButtonsWindow::UpdateMenuButtons() {
  if (!_progress) return;
  const bool claimed = _progress->LastTrophyIsClaimed();
  // These tiles have no lock condition and are set open on every refresh.
  for (auto& b : modesButtons)
    if (MainMenuButton* button = b.Get()) button->SetState(false);
  auto& prefs = pw::Prefs::Current();
  const bool pending = prefs.GetInt(ModesButtonUnlockKey, 0) == 1;
  // While animations are blocked the preference stays at 1, so the unlock is put off, not lost:
  // the tiles just show the claimed state, and a later refresh without the block plays it.
  if (blockAnimation || !pending) {
    for (auto& b : unlockableButtons)
      if (MainMenuButton* button = b.Get()) button->SetState(!claimed);
    return;
  }
  for (auto& b : unlockableButtons)
    if (MainMenuButton* button = b.Get()) {
      // Locks the tile first so that the clip starts from the locked look; its last event opens
      // it.
      button->SetState(true);
      button->UnlockAnimation();
    }
  // Written as soon as the clips start, so the next refresh takes the plain branch and does not
  // play them again.
  prefs.SetInt(ModesButtonUnlockKey, 2);
  prefs.Flush();
}

void MainMenuButtonsWindow::SetCareerMark(bool active) {
  if (pw::GameObject* g = careerMarkObj.Get()) g->SetActive(active);
}

void MainMenuButtonsWindow::SetTrophyMark(bool active) {
  if (pw::GameObject* g = trophyMarkObj.Get()) g->SetActive(active);
}

// A count of zero hides the badge and leaves its old text. The pop-in plays once for this window
// object, as achievNotifAnim is not set back; later counts only change the number.
void MainMenuButtonsWindow::SetAchievementsMark(int count) {
  if (pw::GameObject* badge = achievementsMarkObjectNotif.Get()) {
    badge->SetActive(count > 0);
    if (count > 0 && !achievNotifAnim) {
      achievNotifAnim = true;
      StartRoutine(BadgePopIn());
    }
  }
  if (pw::ui::Text* t = achievementsText.Get(); t && count > 0) t->SetText(std::to_string(count));
}

// After half a second the badge grows from 0 to 1.2 in about a third of a second (speed 3), then
// settles to 1.0 in about a sixth (speed 6). The Ref is asked again at each step because the badge
// may vanish between frames, and std::min stops a long frame from overshooting.
pw::Routine MainMenuButtonsWindow::BadgePopIn() {
  pw::Ref<pw::GameObject> badge = achievementsMarkObjectNotif;
  auto scale = [&badge](float s) {
    if (pw::GameObject* g = badge.Get()) g->transform().SetLocalScale({s, s, s});
  };
  scale(0.0f);
  co_await pw::NextFrame();
  co_await pw::Seconds(0.5f);
  for (float t = 0.0f; t < 1.0f;) {
    t += pw::Time::deltaTime() * 3.0f;
    scale(std::lerp(0.0f, 1.2f, std::min(t, 1.0f)));
    co_await pw::NextFrame();
  }
  for (float t = 0.0f; t < 1.0f;) {
    t += pw::Time::deltaTime() * 6.0f;
    scale(std::lerp(1.2f, 1.0f, std::min(t, 1.0f)));
    co_await pw::NextFrame();
  }
  scale(1.0f);
}

bool MainMenuButtonsWindow::OnboardingActive() const { return onboardingRoot && onboardingRoot->activeSelf(); }

void MainMenuButtonsWindow::StartOnboarding() {
  if (pw::Prefs::Current().GetInt(OnboardingSeenKey, 0) == 1 || !onboardingRoot || !bubble) return;
  // OnboardingActive reads this object's active flag, so this is what marks the onboarding as
  // running.
  onboardingRoot->SetActive(true);
  pw::Trace::Write("menu_onboarding", {{"step", "start"}});
  SetBubble();
}

// id is the step to show now and moves on only at the end. With four siblings, steps 0 and 4 show
// "menu_tutorial_0" and "menu_tutorial_4" at {0, 0}; steps 1 to 3 use entries 0 to 2 of the
// position, direction and colour lists and lift siblings 0 to 2. The fourth sibling is the cover,
// and the call with id 5 ends the onboarding.
void MainMenuButtonsWindow::SetBubble() {
  const int n = static_cast<int>(allSiblings.size());
  PratciseBubble* b = bubble.Get();
  // The scene holds no entries past step n: a tap there ends the onboarding.
  if (id > n) {
    EndOnboarding();
    return;
  }
  if (!b || n == 0 || colors.empty()) return;
  if (id == 0 || id == n) {
    b->Setup(Vud::Get(StringFormat(VudFormat, id)), {0, 0}, true, PratciseBubbleDirection::LeftBottom, false);
    b->ChangeColor(colors[0]);
  } else {
    const size_t i = static_cast<size_t>(id - 1);
    // A list shorter than the steps need ends the onboarding instead of being read past its end.
    if (i >= bubbleAnchoredPos.size() || i >= directions.size() || i >= colors.size()) {
      EndOnboarding();
      return;
    }
    b->Setup(Vud::Get("onboarding_career"), bubbleAnchoredPos[i], false, directions[i], false);
    b->ChangeColor(colors[i]);
  }
  // ChangeColor tints the text too; it stays dark on the light bubble.
  if (pw::ui::Text* t = b->contents.Get()) t->SetColor(pw::Color::FromBytes(10, 22, 58));
  b->Show();
  // The cover goes last first, then the lit tile goes after it and so lies above it. In the other
  // order the cover would hide the tile. At the next step the cover moves over the earlier tile
  // again.
  if (pw::GameObject* cover = allSiblings.back().Get()) cover->transform().SetAsLastSibling();
  if (id >= 1 && id <= n - 1)
    if (pw::GameObject* lit = allSiblings[static_cast<size_t>(id - 1)].Get()) lit->transform().SetAsLastSibling();
  pw::Trace::Write("menu_onboarding", {{"step", id}});
  ++id;
}

// Hiding the bubble and layer can be repeated, but the preference and the "end" trace are written
// only the first time.
void MainMenuButtonsWindow::EndOnboarding() {
  if (PratciseBubble* b = bubble.Get()) b->Hide();
  if (pw::GameObject* g = onboardingRoot.Get()) g->SetActive(false);
  auto& prefs = pw::Prefs::Current();
  if (prefs.GetInt(OnboardingSeenKey, 0) != 1) {
    prefs.SetInt(OnboardingSeenKey, 1);
    prefs.Flush();
    pw::Trace::Write("menu_onboarding", {{"step", "end"}});
  }
}

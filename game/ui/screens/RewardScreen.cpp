/*
 * Runs the trophy reward as a sequence driven by named messages, the frame update and the continue
 * button. TriggerShow loads the trophy and sets off the show trigger; ShowEventOut arms the wait
 * for a tap, which Update consumes by calling TriggerTap; TriggerHide counts the achievements, and
 * EventOut returns the reward id to the hub. _rewardId, set in TriggerShow, carries the trophy
 * through the later steps.
 */
#include "game/ui/screens/RewardScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModelView.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/core/StringFormat.h"
#include "game/match/Effects.h"
#include "game/services/Vud.h"
#include "game/ui/screens/OverlayArt.h"
#include "game/ui/shell/MainMenu.h"

namespace {
// Trophy ids that each unlock a further no-loss achievement in TriggerHide; the second also
// straightens the model in TriggerShow.
constexpr int ZeriTrophyId = 15, VuDTrophyId = 16;
}

void RewardScreen::Start() {
  OverlayWindow::Start();
  TakeServices();
  if (MainMenu* m = _mainMenu.Get()) m->SetupRewardScreen(this);
}

// Maps a message name to its step and ignores the argument. An unknown name returns false, so the
// caller can tell that nothing handled it.
bool RewardScreen::ReceiveMessage(std::string_view name, const pw::MessageArg&) {
  if (name == "TriggerPart2") TriggerPart2();
  else if (name == "TriggerPart3") TriggerPart3();
  else if (name == "FadeIn") FadeIn();
  else if (name == "FadeOut") FadeOut();
  else if (name == "ShowEventOut") ShowEventOut();
  else if (name == "EventOut") EventOut();
  else return false;
  return true;
}

void RewardScreen::Show() {
  if (_isShown) return;
  GameWindow::Show();
  _isShown = true;
  // Rearms TriggerHide, which ignores calls while this flag is set.
  _hiding = false;
  if (pw::ui::UiModelView* v = modelView.Get()) v->SetEnabled(true);
}

void RewardScreen::Hide() {
  if (!_isShown) return;
  if (pw::MeshRenderer* r = trophyMeshRenderer.Get()) {
    r->mesh.reset();
    r->SetMaterial(nullptr);
  }
  if (pw::ui::UiModelView* v = modelView.Get()) v->SetEnabled(false);
  GameWindow::Hide();
  _isShown = false;
}

void RewardScreen::TriggerShow(int type) {
  _rewardId = type;
  // Id 0 is recorded but shows nothing: no trigger, no sound, no trace.
  if (type == 0) return;
  const bool lastBasics = type == Core::LastBasicsTrophyId;
  if (lastBasics) {
    if (pw::ui::Text* t = rewardTitle.Get()) t->SetText(StringFormat(rewardTitleTextFormat, Vud::Get("mainmenu_reward")));
    if (pw::ui::Text* t = rewardText.Get()) t->SetText(Vud::Get("levelup_unlocked"));
    if (pw::ui::Text* t = rewardText2.Get())
      t->SetText(StringFormat(rewardTextFormat, Vud::Get("menu_quickmatch"), Vud::Get("menu_userprofile"),
                              Vud::Get("menu_tournament"), Vud::Get("menu_season"), Vud::Get("gamemode_challenges"),
                              Vud::Get("gamemode_copa"), Vud::Get("gamemode_vud")));
  }
  if (pw::GameObject* r = reward.Get()) r->SetActive(lastBasics);
  TrophyDatabase* trophies = Database::Trophies();
  if (const TrophyDefinition* row = trophies ? trophies->GetTrophyById(type) : nullptr) {
    if (pw::MeshRenderer* r = trophyMeshRenderer.Get()) {
      r->mesh = OverlayArt::TrophyMesh(row->Mesh());
      r->SetMaterial(OverlayArt::TrophyMaterial(row->Material()));
    }
    if (pw::ui::Text* t = trophyName.Get()) t->SetText(Vud::Get(row->Title()));
    // Changes the height alone; x and z stay as the scene placed them.
    auto lift = [&](pw::GameObject* go) {
      if (!go) return;
      pw::Vector3 p = go->transform().localPosition();
      go->transform().SetLocalPosition({p.x, row->RewardScreenYOffset(), p.z});
    };
    lift(trophyTransform.Get());
    lift(confetti.Get());
    if (pw::GameObject* m = trophyTransform.Get()) {
      // Worked out from the base scale and not from the current one, so repeated shows don't
      // compound: base 1 and a modifier of 1.5 give 1.5 each time.
      const float s = baseTrophyScale * row->RewardScreenScaleMod();
      m->transform().SetLocalScale({s, s, s});
      if (type == VuDTrophyId) m->transform().SetLocalRotation(pw::Quat::Identity());
    }
  }
  color = pw::Color(0, 1, 1, 1);
  for (auto& t : texts)
    if (t) t->SetColor(color);
  for (auto& i : images)
    if (i) i->SetColor(color);
  if (pw::ui::Image* g = fullGlow.Get()) g->SetColor(color);
  SetTrigger("show");
  Sound(SoundType::RewardStart);
  Trace("shown", {{"trophy", type}});
}

void RewardScreen::Update() {
  // The flag is cleared before the call so that one tap counts once, however long the key or
  // finger stays down.
  if (_waitForTap && (pw::Input::anyKeyDown() || pw::Input::touchCount() > 0)) {
    _waitForTap = false;
    TriggerTap();
    return;
  }
  pw::ui::Image* glow = fullGlow.Get();
  if (!glow) return;
  if (_isShown) {
    // PingPong swings between 0 and 0.6, so the glow scales from 0.4 to 1.0 and back in 2.4
    // seconds.
    const float s = 0.4f + pw::Mathf::PingPong(pw::Time::time() * 0.5f, 0.6f);
    glow->transform().SetLocalScale({s, s, 1});
  }
  const float dt = pw::Time::deltaTime();
  // A fade-out goes first: a fade-in started meanwhile keeps its full timer and begins once the
  // fade-out has ended.
  if (fadeOut) {
    if (fadeOutTimer > 0) {
      // The timer runs from 1 to 0 and is the alpha itself; with 0.25 left the glow is at 0.25.
      // The last step sets exactly 0.
      glow->SetAlpha(pw::Mathf::Lerp(0, 1, fadeOutTimer));
      fadeOutTimer -= dt;
    } else {
      glow->SetAlpha(0);
      fadeOut = false;
    }
  } else if (fadeIn) {
    if (fadeInTimer > 0) {
      // The reverse of the fade-out: with 0.25 left the alpha is 0.75.
      glow->SetAlpha(pw::Mathf::Lerp(1, 0, fadeInTimer));
      fadeInTimer -= dt;
    } else {
      glow->SetAlpha(1);
      fadeIn = false;
    }
  }
}

void RewardScreen::TriggerPart2() { Sound(SoundType::RewardStart2); }

void RewardScreen::TriggerPart3() {
  Sound(SoundType::RewardStart3);
  if (pw::ui::Image* g = fullGlow.Get(); g && !g->gameObject()->activeSelf()) g->gameObject()->SetActive(true);
}

void RewardScreen::FadeIn() {
  fadeIn = true;
  fadeInTimer = 1;
}

void RewardScreen::FadeOut() {
  fadeOut = true;
  fadeOutTimer = 1;
}

void RewardScreen::ShowEventOut() {
  _waitForTap = true;
  Trace("wait_for_tap", {{"trophy", _rewardId}});
}

void RewardScreen::TriggerTap() {
  SetTrigger("tap");
  Click();
  Sound(SoundType::RewardTap);
  if (Effects* e = trophyEffects.Get()) e->SetRotationActive(true);
  if (pw::ParticleSystem* p = particles.Get()) p->Play();
  Trace("tapped", {{"trophy", _rewardId}});
}

void RewardScreen::TriggerHide() {
  if (_hiding) return;
  _hiding = true;
  Click();
  Sound(SoundType::RewardEnd);
  if (pw::ParticleSystem* p = particles.Get()) p->Stop();
  SetTrigger("hide");
  TrophyDatabase* trophies = Database::Trophies();
  const TrophyDefinition* row = trophies ? trophies->GetTrophyById(_rewardId) : nullptr;
  const int id = row ? row->AchievementId() : 0;
  // A trophy without a row or an achievement of its own ends here, so the no-loss achievements
  // below also depend on the row having one.
  if (id < 1) return;
  MainMenu* hub = _mainMenu.Get();
  if (!hub) return;
  hub->AchievementUpdate(id, true);
  pw::Prefs& prefs = pw::Prefs::Current();
  // A key that was never written reads as 0, which counts as no match lost.
  if (_rewardId == ZeriTrophyId && prefs.GetInt(Core::CopaMatchLostKey, 0) == 0)
    hub->AchievementUpdate(Core::AchievementCopaNoLossId, true);
  if (_rewardId == VuDTrophyId && prefs.GetInt(Core::VuDMatchLostKey, 0) == 0)
    hub->AchievementUpdate(Core::AchievementChampionsNoLossId, true);
}

void RewardScreen::EventOut() {
  if (Effects* e = trophyEffects.Get()) e->SetRotationActive(false);
  if (pw::ParticleSystem* p = particles.Get()) p->Clear();
  Trace("ended", {{"trophy", _rewardId}});
  if (MainMenu* m = _mainMenu.Get()) m->RewardScreenEnd(_rewardId);
}

void RewardScreen::BackClicked() {
  if (MainMenu* m = _mainMenu.Get()) m->BackClicked(false);
}

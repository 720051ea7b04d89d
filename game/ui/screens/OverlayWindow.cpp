/*
 * Gives the menu overlays their shared plumbing: finding the animator and services, firing
 * triggers, playing sounds and writing trace records. Badge overlays add the receiving end of the
 * clip events, which lets the animation time the sounds, particles and emblem change. Missing
 * animators, services or images are skipped without an error.
 */
#include "game/ui/screens/OverlayWindow.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/services/AudioManager.h"
#include "game/ui/shell/MainMenu.h"

void OverlayWindow::Awake() { _animator = pw::Ref<pw::Animator>(GetComponent<pw::Animator>()); }

void OverlayWindow::Trace(const char* state, nlohmann::json fields) const {
  fields["overlay"] = _overlayName;
  fields["state"] = state;
  pw::Trace::Write("menu_overlay", std::move(fields));
}

// Until this has run, Click and Sound are silent, because the audio reference is still empty.
void OverlayWindow::TakeServices() {
  _isShown = false;
  _mainMenu = pw::Ref<MainMenu>(MainMenu::Instance());
  _audio = pw::Ref<AudioManager>(AudioManager::Instance());
}

void OverlayWindow::SetTrigger(const std::string& trigger) {
  _lastTrigger = trigger;
  // Looked up again because a builder adds the window before its animator, so Awake may have found
  // none.
  if (!_animator) _animator = pw::Ref<pw::Animator>(GetComponent<pw::Animator>());
  if (pw::Animator* a = _animator.Get()) a->SetTrigger(trigger);
}

void OverlayWindow::ResetTrigger(const std::string& trigger) {
  if (pw::Animator* a = _animator.Get()) a->ResetTrigger(trigger);
}

void OverlayWindow::Click() const {
  if (AudioManager* a = _audio.Get()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}

void OverlayWindow::Sound(SoundType type) const {
  if (AudioManager* a = _audio.Get()) a->PlaySoundOfType(type, 0);
}

// The names must match the event strings in BadgeClips; false tells the caller that the message
// was not handled.
bool BadgeSwapOverlay::ReceiveMessage(std::string_view name, const pw::MessageArg&) {
  if (name == "EventParticles") EventParticles();
  else if (name == "EventArrowSound") EventArrowSound();
  else if (name == "EventSpriteSwap") EventSpriteSwap();
  else if (name == "HideEventOut") HideEventOut();
  else return false;
  return true;
}

void BadgeSwapOverlay::EventParticles() {
  if (pw::ParticleSystem* p = particle.Get()) p->Play();
  Sound(SoundType::LevelUpArrows);
}

void BadgeSwapOverlay::EventArrowSound() { Sound(SoundType::LevelUpShield); }

// The new sprite has to be set before the show clip reaches 0.95 s, when this event fires.
void BadgeSwapOverlay::EventSpriteSwap() {
  if (pw::ui::Image* b = Badge()) b->SetSprite(newSprite);
}

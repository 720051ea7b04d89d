/*
 * Runs a practice checkpoint: it passes trigger contacts to its PratciseData parent and animates
 * its own look. Progress is decided by the parent, and once the checkpoint is marked its contacts
 * are no longer reported. Colour and alpha are changed separately, so a colour blend and a fade
 * can run together in Update. Fading, hiding and resizing also act on the trigger box, and
 * SetPanaci lays out a row of pooled objects.
 */
#include "game/practice/PratciseCheckpoint.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/practice/Obstacle.h"
#include "game/practice/PratciseData.h"
#include "game/services/AudioManager.h"

using pw::Color;

const char* CheckpointTypeName(CheckpointType t) {
  switch (t) {
    case CheckpointType::Minigoal: return "Minigoal";
    case CheckpointType::Gate: return "Gate";
    case CheckpointType::Coin: return "Coin";
    case CheckpointType::Cone: return "Cone";
    case CheckpointType::Panak: return "Panak";
    default: return "None";
  }
}

void PratciseCheckpoint::SetParent(PratciseData* p) { parent = p; }
void PratciseCheckpoint::SetParentObstacle(Obstacle* o) { parentObstacle = o; }

pw::BoxCollider* PratciseCheckpoint::Trigger() const {
  if (auto* t = trigger.Get()) return t;
  return gameObject() ? gameObject()->GetComponent<pw::BoxCollider>() : nullptr;
}

// Before the first frame rather than at creation, so a template can fill the fields first.
void PratciseCheckpoint::Start() {
  _audio = AudioManager::Instance();
  if (auto* t = text.Get()) t->sortingOrder = 1;  // over the outline and fill
}

void PratciseCheckpoint::OnChildTriggerEnter(pw::Collider& other) {
  PratciseData* p = parent.Get();
  if (_isMarked || !p) return;
  p->UpdateProgress(this, other.gameObject());
}

void PratciseCheckpoint::OnChildTriggerExit(pw::Collider& other) {
  PratciseData* p = parent.Get();
  if (_isMarked || !p) return;
  p->UpdateProgressExit(this, other.gameObject());
}

void PratciseCheckpoint::OnCollisionEnter(const pw::Collision& c) {
  if (checkpointType != CheckpointType::Panak) return;
  pw::ParticleSystem* burst = panakParticles.Get();
  // Without a contact there is no point at which to place the burst.
  if (!burst || c.contactCount() == 0) return;
  burst->transform().SetPosition(c.GetContact(0).point);
  burst->Play();
}

void PratciseCheckpoint::Paint(const Color& c) {
  // Only the colour channels are replaced; each sprite keeps its alpha, so painting during a fade
  // does not make it jump.
  if (auto* o = outline.Get()) o->color = Color(c.r, c.g, c.b, o->color.a);
  if (auto* f = fill.Get()) f->color = Color(c.r, c.g, c.b, f->color.a);
}

void PratciseCheckpoint::GreenColors(bool withSound) {
  Paint(Green);
  colorLerp = false;
  if (!withSound) return;
  // Looked up again here because this can be called before Start has run.
  if (!_audio) _audio = AudioManager::Instance();
  if (AudioManager* a = _audio.Get()) a->PlaySoundOfType(SoundType::PratciseCheckpoint, 0);
}

void PratciseCheckpoint::RedColors() {
  Paint(Red);
  colorLerp = false;
}

void PratciseCheckpoint::WhiteColors() {
  Paint(Color::White());
  colorLerp = false;
}

void PratciseCheckpoint::SetColors(const Color& c) { Paint(c); }

void PratciseCheckpoint::SetAlpha(float outlineAlpha, float fillAlpha, float textAlpha) {
  if (auto* o = outline.Get()) o->color.a = outlineAlpha;
  if (auto* f = fill.Get()) f->color.a = fillAlpha;
  // The text is set to white along with its alpha; Paint does not touch it.
  if (auto* t = text.Get()) t->SetColor(Color(1, 1, 1, textAlpha));
}

void PratciseCheckpoint::SetTriggerEnabled(bool on) {
  if (pw::BoxCollider* box = Trigger(); box && box->enabled() != on) box->SetEnabled(on);
}

void PratciseCheckpoint::SetAlpha(float outlineAlpha, float fillAlpha, float textAlpha, bool instant) {
  // Stops a running fade, since Update would otherwise overwrite these alphas on the next frame.
  if (instant) fadeIn = false;
  SetAlpha(outlineAlpha, fillAlpha, textAlpha);
  // Fully transparent zones must not be taken.
  SetTriggerEnabled(!(outlineAlpha == 0.0f && fillAlpha == 0.0f));
}

// The trigger is enabled at once, while the zone is still transparent. Update fades through the
// three-argument SetAlpha, which leaves the trigger alone, so the zone can be taken during the
// fade.
void PratciseCheckpoint::FadeIn(float outlineAlpha, float fillAlpha, float textAlpha) {
  alphaOutline = outlineAlpha;
  alphaFill = fillAlpha;
  alphaText = textAlpha;
  timer = 0.0f;
  fadeIn = true;
  SetTriggerEnabled(true);
}

void PratciseCheckpoint::ColorLerp(const Color& to) {
  // Starts from the fill's current colour, so a blend begun during another continues without a
  // jump. The outline is not blended.
  colorFrom = fill ? fill->color : Color::White();
  colorTo = to;
  colorTimer = 0.0f;
  colorLerp = true;
}

void PratciseCheckpoint::Update() {
  const float dt = pw::Time::deltaTime();
  if (fadeIn) {
    // The factor 3 completes the fade in a third of a second. Capping the timer at 1 makes the
    // last step land exactly on the target alphas.
    timer += dt * 3.0f;
    if (timer >= 1.0f) {
      timer = 1.0f;
      fadeIn = false;
    }
    SetAlpha(pw::Mathf::Lerp(0, alphaOutline, timer), pw::Mathf::Lerp(0, alphaFill, timer),
             pw::Mathf::Lerp(0, alphaText, timer));
  }
  if (colorLerp) {
    // At four times real time the blend lasts a quarter of a second.
    colorTimer += dt * 4.0f;
    if (colorTimer >= 1.0f) {
      colorTimer = 1.0f;
      colorLerp = false;
    }
    if (auto* f = fill.Get()) {
      float t = colorTimer;
      f->color = Color(pw::Mathf::Lerp(colorFrom.r, colorTo.r, t), pw::Mathf::Lerp(colorFrom.g, colorTo.g, t),
                       pw::Mathf::Lerp(colorFrom.b, colorTo.b, t), f->color.a);
    }
  }
}

void PratciseCheckpoint::SetSize(float x, float y, float z) {
  if (auto* o = outline.Get()) o->size = {x, z};
  if (auto* f = fill.Get()) f->size = {x, z};
  // The sprites keep the sign of x, but the box takes its absolute value so that its width is not
  // negative. The sprites lie flat, so their second dimension is z, and y goes to the box alone.
  if (pw::BoxCollider* box = Trigger()) box->SetSize({std::fabs(x), y, z});
}

void PratciseCheckpoint::SpritesActive(bool outlineOn, bool fillOn) {
  if (auto* o = outline.Get()) o->SetEnabled(outlineOn);
  if (auto* f = fill.Get()) f->SetEnabled(fillOn);
}

void PratciseCheckpoint::PlayParticles() {
  // Hides the sprites and the text while the particles play; StopParticles brings both back.
  // Neither changes the trigger.
  SpritesActive(false, false);
  if (auto* p = ps.Get()) p->Play();
  if (auto* t = text.Get()) t->gameObject()->SetActive(false);
}

void PratciseCheckpoint::StopParticles() {
  if (auto* p = ps.Get()) p->Stop(true);
  SpritesActive(true, true);
  if (auto* t = text.Get()) t->gameObject()->SetActive(true);
}

void PratciseCheckpoint::SetPanaci(int count, bool rotationDown) {
  if (count < 1) return;
  // The pool is built on the first call with a count of at least 1, and only once, even if the
  // template yields nothing; empty slots are skipped below.
  if (!poolMade) {
    poolMade = true;
    for (auto& slot : panaci) {
      pw::GameObject* d = panakTemplate ? panakTemplate() : nullptr;
      if (!d) continue;
      d->transform().SetParent(&transform(), false);
      d->transform().SetLocalRotation(pw::Quat::Identity());
      d->transform().SetLocalPosition({0, PanakHeight, 0});
      d->SetActive(false);
      slot = d;
    }
  }
  // Counts above the pool's size are cut to it, so a larger request shows the full pool.
  const int shown = std::min(count, PoolSize);
  panaciActive = shown;
  for (int i = 0; i < PoolSize; ++i) {
    pw::GameObject* d = panaci[i].Get();
    if (!d) continue;
    d->transform().SetLocalEulerAngles({0, rotationDown ? 0.0f : 180.0f, 0});
    // Centres the shown row on the checkpoint: with three shown, the slots stand at +1, 0 and -1
    // times the spacing. Every call places the slots again, because the centre shifts with the
    // count.
    d->transform().SetLocalPosition({(shown - 1) * 0.5f * PanakSpacing - i * PanakSpacing, PanakHeight, 0});
    d->SetActive(i < shown);
  }
}

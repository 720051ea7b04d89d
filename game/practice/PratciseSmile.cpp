/*
 * Places a smiley 6 units above a spot, then lets Update lift and fade it until the timer reaches
 * the given duration. The timer runs at double speed, so a duration of 3 lasts 1.5 s, in which the
 * smiley rises 3 units.
 */
#include "game/practice/PratciseSmile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

// The controller is part of the call for its callers; the smiley needs nothing of it.
void PratciseSmile::SetSmile(IPracticeController* /*game*/, const pw::Vector3& position, bool success, float duration) {
  pw::SpriteRenderer* r = img.Get();
  if (!r) return;
  r->sprite = success ? successSprite : failSprite;
  _c = r->color;
  r->color.a = 0.0f;
  const pw::Vector3 p = position + pw::Vector3(0, 6, 0);
  transform().SetPosition(p);
  if (pw::Camera* cam = pw::Camera::main()) transform().LookAt(2.0f * p - cam->transform().position());
  _timer = 0.0f;
  _timerTo = duration;
}

void PratciseSmile::DestroySelf() { pw::Destroy(gameObject()); }

void PratciseSmile::Update() {
  if (_timerTo <= 0.0f) return;
  const float dt = pw::Time::deltaTime();
  _timer += 2.0f * dt;
  pw::Vector3 p = transform().position();
  transform().SetPosition({p.x, p.y + 2.0f * dt, p.z});
  // The smaller of two ramps wins. With a duration of 3, timer 0.25 gives alpha 0.5 on the way in
  // and timer 2.5 gives 0.5 on the way out.
  float a = std::min(pw::Mathf::Clamp01(_timer / 0.5f), pw::Mathf::Clamp01(_timerTo - _timer));
  if (pw::SpriteRenderer* r = img.Get()) r->color = {_c.r, _c.g, _c.b, a};
  if (_timer >= _timerTo) {
    _timerTo = 0.0f;
    DestroySelf();
  }
}

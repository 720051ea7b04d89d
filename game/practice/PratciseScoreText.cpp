/*
 * Shows a text at a spot, turned to the camera, and lets Update raise and fade it. SetText starts
 * the timer at 2 and Update takes off 2 per second. Without a TextMesh, SetText returns before it
 * starts the timer or activates the object.
 */
#include "game/practice/PratciseScoreText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

void PratciseScoreText::SetText(const pw::Vector3& position, int score, const pw::Color& color, int size) {
  SetText(position, (score >= 0 ? "+" : "") + std::to_string(score), color, size);
}

void PratciseScoreText::SetText(const pw::Vector3& position, const std::string& text, const pw::Color& color, int size) {
  _c = color;
  _pos = position;
  _text = GetComponent<pw::TextMesh>();
  pw::TextMesh* t = _text.Get();
  if (!t) return;
  t->SetFontSize(size);
  t->SetText(text);
  t->SetColor(color);
  _timer = 2.0f;
  transform().SetPosition(position);
  // Looking at the camera's mirror point turns the forward axis away from the camera, so the text
  // is not seen mirrored: with the text at z 0 and the camera at z -10, the target is z 10.
  if (pw::Camera* cam = pw::Camera::main()) transform().LookAt(2.0f * position - cam->transform().position());
  t->sortingOrder = 2;
  gameObject()->SetActive(true);
}

void PratciseScoreText::Update() {
  if (_timer <= 0.0f) return;
  const float dt = pw::Time::deltaTime();
  _timer -= 2.0f * dt;
  _pos.y += 4.0f * dt;
  transform().SetPosition(_pos);
  if (pw::TextMesh* t = _text.Get()) t->SetColor({_c.r, _c.g, _c.b, pw::Mathf::Clamp01(_timer)});
  if (_timer <= 0.0f) pw::Destroy(gameObject());
}

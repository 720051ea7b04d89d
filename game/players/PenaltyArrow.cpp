/*
 * Moves and shows the parts of the aiming arrow. Setup places the pivot, the arrow's parent, and
 * SetValues then turns the arrow and shadow inside it and redraws the aim line from the current
 * pose, so call SetValues again after Setup.
 */
#include "game/players/PenaltyArrow.h"

#include "game/players/TackleLine.h"

using pw::Vector3;

void PenaltyArrow::Setup(const Vector3& pos, float angle) {
  pw::GameObject* a = arrow.Get();
  pw::Transform* pivot = a ? a->transform().parent() : nullptr;
  if (!pivot) return;
  pivot->SetPosition(pos);
  pivot->SetLocalRotation(pw::Quat::Euler(0.0f, angle, 0.0f));
}

void PenaltyArrow::SetScale(float s) {
  if (arrowSprite) arrowSprite->transform().SetLocalScale(Vector3(s, s, s));
}

void PenaltyArrow::Show(bool b, bool showAimLine) {
  if (arrow) arrow->SetActive(b);
  if (arrowShadow) arrowShadow->SetActive(b);
  if (b) _showAimLine = showAimLine;
  if (TackleLine* l = aimLine.Get(); l && aimLineLength > 0.0f) l->Show(b && _showAimLine);
}

bool PenaltyArrow::IsShown() const { return arrow && arrow->activeSelf(); }

void PenaltyArrow::SetValues(float xAngle, float yAngle) {
  // With limits 5 and 40, an elevation of 22.5 gives t = 0.5 and a shadow scale of 2.5; an empty
  // range counts as full.
  float t = maxY - minY <= 0.0f ? 1.0f : std::max(0.0f, (yAngle - minY) / (maxY - minY));
  if (arrow) arrow->transform().SetLocalRotation(pw::Quat::Euler(0.0f, xAngle, yAngle));
  if (arrowShadow) arrowShadow->transform().SetLocalRotation(pw::Quat::Euler(0.0f, xAngle, 0.0f));
  if (arrowShadowSprite) arrowShadowSprite->transform().SetLocalScale(Vector3(2.5f, pw::Mathf::Lerp(2.0f, 3.0f, t), 0.0f));
  TackleLine* l = aimLine.Get();
  if (!l || aimLineLength <= 0.0f) return;
  // Starts from the pivot's right axis, so the Setup yaw is included.
  Vector3 dir = pw::Quat::AngleAxis(xAngle, pw::Vec3::Up) * transform().right();
  l->Setup(&transform(), transform().position() + dir * aimLineLength);
}

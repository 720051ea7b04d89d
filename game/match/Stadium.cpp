/*
 * Registers the scene's stadium, hands it to the running match or practice controller, and answers
 * placement and area questions about the pitch. Length runs along x and width along z, with the
 * Left half's box at low x and the Right half's at high x. The area tests read the side data and
 * limits set on the stadium; some also return the position moved back to the nearest allowed
 * point.
 */
#include "game/match/Stadium.h"

#include "engine/physics/BoxCollider.h"
#include "game/match/BallOwner.h"
#include "game/match/MatchContracts.h"
#include "game/match/TeamBase.h"

using pw::Vector3;

Vector3 StadiumField::FieldSize() const {
  pw::BoxCollider* box = fieldCollider.Get();
  if (!box) return Vector3(0.0f);
  // The absolute scale keeps the size positive under a mirrored parent: size 100 at scale -1 still
  // gives 100.
  return box->size() * glm::abs(box->transform().lossyScale());
}

void Stadium::Awake() {
  // A destroyed stadium reads as absent, so the new scene's one takes over.
  if (!Instance()) RegisterInstance(this);
}

void Stadium::Start() {
  if (IMatchController* g = IMatchController::Current()) g->SetupStadion(this);
  if (IPracticeController* p = IPracticeController::Current()) p->SetupStadion(this);
}

void Stadium::SetLightRotation(float rot) {
  if (pw::GameObject* light = ballPlayersLightTr.Get()) light->transform().SetRotation(pw::Quat::Euler(0.0f, rot, 0.0f));
}

void Stadium::ApplyKickOffPositions(TeamBase* t, bool isAttacker) const {
  if (!t) return;
  const std::vector<Marker>& markers = isAttacker ? kickoffAttackers : kickoffDefenders;
  if (markers.empty()) return;
  // The last slot is the kick-off taker when attacking.
  int slot = t->PlayerSlotCount() - (isAttacker ? 2 : 1);
  if (slot < 0) return;
  const bool mirrored = t->FieldSide() == FieldSide::Right;
  size_t next = 0;
  for (; slot >= 0 && next < markers.size(); --slot) {
    BallOwner* p = t->GetPlayer(slot);
    // An empty slot or the goalkeeper uses up no marker, so the next player down gets it.
    if (!p || p->Type() == FieldObjectType::Goalkeeper) continue;
    pw::GameObject* m = markers[next++].Get();
    // A missing marker is used up, and its player stays where he is.
    if (!m) continue;
    Vector3 mp = m->transform().position();
    // Half a turn about the centre spot: a marker at x 10, z 5 becomes x -10, z -5.
    p->SetPosition(mirrored ? Vector3(-mp.x, mp.y, -mp.z) : mp, true);
  }
}

bool Stadium::IsInPenaltyArea(const Vector3& pos, FieldSide s) const {
  // Despite their names these two limits bound z, across the pitch.
  if (pos.z < penaltyXMin || pos.z > penaltyXMax) return false;
  if (s == FieldSide::Right) return pos.x > rightSide.penaltyZ;
  return pos.x < leftSide.penaltyZ;
}

// Also gives the nearest point of the box in fixedPos. A position exactly on the box line counts
// as inside here, but not in the overload without fixedPos.
bool Stadium::IsInPenaltyArea(const Vector3& pos, FieldSide s, Vector3& fixedPos) const {
  fixedPos = pos;
  bool inside = true;
  if (pos.z < penaltyXMin) {
    fixedPos.z = penaltyXMin;
    inside = false;
  } else if (pos.z > penaltyXMax) {
    fixedPos.z = penaltyXMax;
    inside = false;
  }
  const float line = Side(s).penaltyZ;
  if (s == FieldSide::Right ? pos.x < line : pos.x > line) {
    fixedPos.x = line;
    inside = false;
  }
  return inside;
}

bool Stadium::IsWithinPenalty(const Vector3& pos, FieldSide s) const {
  // Keeps one unit clear of both side edges of the box.
  if (!(penaltyXMin + 1.0f <= pos.z && pos.z <= penaltyXMax - 1.0f)) return false;
  // The offset is subtracted on both halves.
  const float line = Side(s).penaltyZ - 0.25f;
  return s == FieldSide::Right ? pos.x >= line : pos.x <= line;
}

Vector3 Stadium::PenaltySafePosition(const Vector3& pos, FieldSide s) const {
  if (!IsInPenaltyArea(pos, s)) return pos;
  // The line value lands in z, across the pitch, as the placements rely on.
  const float line = Side(s).penaltyZ;
  return {pos.x, pos.y, s == FieldSide::Right ? line - 10.0f : line + 10.0f};
}

bool Stadium::IsInsideField(const Vector3& pos, Vector3& fixedPos) const {
  fixedPos = pos;
  StadiumField* f = field.Get();
  // With no field to measure against, every position counts as inside and is returned unchanged.
  if (!f) return true;
  bool inside = true;
  auto clampAxis = [&](float& v, float limit) {
    if (v < -limit) {
      v = -limit;
      inside = false;
    } else if (v > limit) {
      v = limit;
      inside = false;
    }
  };
  const float h = f->Height(), w = f->Width();
  if (h > 0.0f) clampAxis(fixedPos.z, h + AllowedFieldOutside.y);
  // With a half length of 50 the limit is 55, so x 57 is pulled back to 55. A size of 0 means
  // unknown and is skipped, or everything would be squeezed to within 5 units of the centre.
  if (w > 0.0f) clampAxis(fixedPos.x, w + AllowedFieldOutside.x);
  return inside;
}

bool Stadium::IsInAttackingPosition(const Vector3& pos, FieldSide s) const {
  // The Right team attacks towards low x, the Left team towards high x.
  if (s == FieldSide::Right) return pos.x < rightSide.matchfinishZ;
  return pos.x > leftSide.matchfinishZ;
}

// True when the position is in the attacking zone of at least one team.
bool Stadium::IsInAttackingPosition(const Vector3& pos) const {
  return pos.x > leftSide.matchfinishZ || pos.x < rightSide.matchfinishZ;
}

/*
 * Keeps the footballer's side of ball possession in step with the ball's own owner record, and
 * passes position, angle and control changes on to his controller. GiveBall is the centre: it
 * releases the ball, or takes it from another holder first. Same and Equals decide who counts as
 * another holder, by identity rather than by address. The kit methods dress either one mesh or
 * separate body and head parts, depending on the generation.
 */
#include "game/match/BallOwner.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/match/Ball.h"
#include "game/players/AbstractController.h"
#include "game/players/ai/Regions.h"

using pw::Vector3;

Vector3 BallOwner::CameraAnchorPosition() const {
  if (_controller)
    if (pw::Transform* anchor = _controller->CameraTransform()) {
      // Only x and z follow the anchor; an anchor at (3, 1.7, 5) with a default height of 0 gives
      // (3, 0, 5), so its vertical movement never reaches the camera.
      Vector3 p = anchor->position();
      return {p.x, _controller->DefaultY(), p.z};
    }
  return Position();
}

void BallOwner::SetPosition(const Vector3& newPosition, bool useDefaultY) {
  Vector3 p = newPosition;
  if (useDefaultY && _controller) p.y = _controller->DefaultY();
  FieldObject::SetPosition(p);
}

namespace {
const std::shared_ptr<pw::Texture2D>& BlankDetail() {
  struct Blank {
    std::shared_ptr<pw::Texture2D> texture = pw::Texture2D::Create(1, 1, pw::Color::Clear());
  };
  return pw::Engine::Current().State<Blank>().texture;
}
}  // namespace

void BallOwner::Awake() {
  if (!_controller) _controller = GetComponent<AbstractController>();
}

void BallOwner::SetController(AbstractController* c) { _controller = c; }

Heading BallOwner::RotationHeading() const { return Regions::AngleToHeading(transform().localEulerAngles().y); }

void BallOwner::SetMaterialTexture(std::shared_ptr<pw::Material> m, std::shared_ptr<pw::Material> skinMaterial,
                                   std::shared_ptr<pw::Texture> t, std::shared_ptr<pw::Texture> skinTexture) {
  if (generation == PlayerGeneration::Second) {
    if (m) m->SetMainTexture(t);
    if (skinMaterial) skinMaterial->SetMainTexture(skinTexture);
    // The printed name belongs on the shirt, the first body part; the others share the material
    // but blank its detail texture.
    const bool printed = m && m->GetTexture("_Detail");
    for (size_t i = 0; i < bodyRenderers.size(); ++i)
      if (pw::Renderer* r = bodyRenderers[i].Get(); r && m) {
        r->SetMaterial(m);
        // The override sits in this renderer's property block, because changing the shared
        // material would blank the shirt as well.
        if (printed && i > 0) r->editablePropertyBlock().SetTexture("_Detail", BlankDetail());
      }
    for (auto& r : headRenderers)
      if (r && skinMaterial) r->SetMaterial(skinMaterial);
    return;
  }
  pw::Renderer* r = _meshRenderer.Get();
  if (!r) return;
  // The material goes on before the texture, since SetTexture writes into whichever material the
  // renderer holds at that moment.
  r->SetMaterial(std::move(m));
  SetTexture(std::move(t));
}

void BallOwner::SetTexture(std::shared_ptr<pw::Texture> t) {
  pw::Renderer* r = _meshRenderer.Get();
  if (r && r->sharedMaterial) r->sharedMaterial->SetMainTexture(std::move(t));
}

void BallOwner::SetAngle(float angle) {
  if (_controller) _controller->SetRotation(angle);
}

void BallOwner::SetIsPlayerControlled(bool i) {
  _isPlayerControlled = i;
  if (_controller) _controller->SetIsPlayerControlled(i);
}

bool BallOwner::Equals(const BallOwner* p) const {
  if (!p) return false;
  return ID() == p->ID() && PlayerNumber() == p->PlayerNumber() && TeamBase::Same(ParentTeam(), p->ParentTeam());
}

bool BallOwner::Same(const BallOwner* a, const BallOwner* b) {
  if (a == b) return true;
  if (!a || !b) return false;
  return a->Equals(b);
}

int32_t BallOwner::HashCode() const {
  // Unsigned arithmetic makes overflow wrap instead of being undefined. ID 7 with shirt 10 and no
  // team gives 391 + 7 = 398, then 398 * 23 + 10 = 9164.
  uint32_t h = 17u * 23u + static_cast<uint32_t>(ID());
  h = h * 23u + static_cast<uint32_t>(playerNumber);
  if (TeamBase* t = ParentTeam()) h = h * 23u + static_cast<uint32_t>(t->HashCode());
  return static_cast<int32_t>(h);
}

void BallOwner::GiveBall(::Ball* b, bool toHands, bool changeParent, bool /*callback*/) {
  if (!b) {
    _ballInHands = false;
    if (::Ball* held = ball.Get()) {
      held->GiveTo(nullptr);
      if (changeParent) held->SetParent(nullptr);
    }
    ball = nullptr;
    return;
  }
  // Hands first, so owner-change listeners see how he holds it.
  _ballInHands = toHands;
  if (!ball.Get()) {
    BallOwner* other = b->Owner();
    // The old holder lets go without unparenting the ball, and his release reaches GiveTo(nullptr)
    // before the new owner is recorded.
    if (other && !Same(other, this)) other->GiveBall(nullptr, false, false, true);
    // Set before GiveTo, so owner-change listeners already find HasBall true.
    ball = b;
    b->GiveTo(this);
  }
}

#pragma once
// Base of the footballer: the ball he holds, his team, controller, shirt number and identity.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/match/FieldObject.h"
#include "game/match/TeamBase.h"

class Ball;
class AbstractController;

class BallOwner : public FieldObject {
 public:
  bool IsDummy() const { return isDummy; }
  TeamBase* ParentTeam() const { return parentTeam.Get(); }
  ::Ball* Ball() const { return ball.Get(); }
  AbstractController* Controller() const { return _controller.Get(); }
  bool BallInHands() const { return _ballInHands; }
  bool HasBall() const { return ball.Get() != nullptr; }
  PlayerGeneration Generation() const { return generation; }
  bool IsPlayerControlled() const { return _isPlayerControlled; }
  // The grid direction of his yaw.
  Heading RotationHeading() const;

  // Takes the controller component of the object; a footballer object carries the one controller
  // of its generation.
  void Awake() override;

  pw::Vector3 CameraAnchorPosition() const override;
  using FieldObject::SetPosition;
  void SetPosition(const pw::Vector3& newPosition, bool useDefaultY) override;
  void SetAngle(float angle);

  bool Equals(const BallOwner* p) const;
  virtual int ID() const { return 0; }
  virtual bool IsLocked() const { return _isLocked; }
  virtual bool CanTackle() const { return false; }
  virtual bool CanMove() const { return false; }
  virtual bool IsFocusing() const { return false; }
  virtual bool CanPass() const { return false; }
  virtual bool CanShoot() const { return false; }
  virtual bool CanBeFocused() const { return false; }
  virtual void Lock(bool locked) { _isLocked = locked; }
  void GiveBall(::Ball* b) { GiveBall(b, false, true, true); }
  void GiveBall(::Ball* b, bool toHands) { GiveBall(b, toHands, true, true); }
  virtual bool CanBeTackled() const { return true; }
  virtual bool CanBeSlided() const { return true; }
  // Takes (or, with nullptr, releases) the ball; the ball records its new owner.
  virtual void GiveBall(::Ball* b, bool toHands, bool changeParent, bool callback = true);
  // Dresses a first-generation footballer: SetMaterialTexture(m, none, t, none).
  void SetMaterialTexture(std::shared_ptr<pw::Material> m, std::shared_ptr<pw::Texture> t) {
    SetMaterialTexture(std::move(m), nullptr, std::move(t), nullptr);
  }
  // Kit and skin. Second generation: every body part wears the kit material with the kit texture
  // and every head part the skin material with the skin texture. The parts are rigid meshes with
  // one material each, so the low-detail renderer's swapped slot order (lqRendererIndex) has
  // nothing to swap. First generation: the single mesh's material and its kit texture.
  virtual void SetMaterialTexture(std::shared_ptr<pw::Material> m, std::shared_ptr<pw::Material> skinMaterial,
                                  std::shared_ptr<pw::Texture> t, std::shared_ptr<pw::Texture> skinTexture);
  // The kit texture of the first-generation mesh's material.
  virtual void SetTexture(std::shared_ptr<pw::Texture> t);
  virtual int PlayerNumber() const { return playerNumber; }
  virtual void SetPlayerNumber(int n) { playerNumber = n; }
  virtual void SetIsPlayerControlled(bool i);
  virtual void ClearFocus() {}
  void SetController(AbstractController* c);

  // Wrapping 32-bit hash over ID, shirt number and team.
  int32_t HashCode() const;
  // Same footballer: same object, or same ID, shirt number and team. Null equals only null.
  static bool Same(const BallOwner* a, const BallOwner* b);

  bool isDummy = false;
  pw::Ref<TeamBase> parentTeam;
  pw::Ref<::Ball> ball;
  PlayerGeneration generation = PlayerGeneration::First;
  int playerNumber = 0;
  // Template settings: the first-generation mesh, the second generation's body and head parts.
  pw::Ref<pw::Renderer> _meshRenderer;
  std::vector<pw::Ref<pw::Renderer>> bodyRenderers;
  std::vector<pw::Ref<pw::Renderer>> headRenderers;
  int lqRendererIndex = 0;

 protected:
  pw::Ref<AbstractController> _controller;
  bool _ballInHands = false;
  bool _isLocked = false;
  bool _isPlayerControlled = false;
};

#pragma once
// The footballer templates, field player and goalkeeper (second generation): the figure on the
// humanoid rig, the capsule on the layers the ball reacts to, ball, hand, selector and camera
// anchors, the tackle rings, direction arrows, the shadow "tien", the region grid and the
// footballer himself. The controller comes from one installer hook, set by the controllers' code.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/match/MatchEnums.h"

class BallOwner;
class Brankar;
class SoccerPlayer;
namespace pw {
class Material;
class Texture;
}

// Where a footballer template keeps the points its controller needs.
class FootballerRig : public pw::Component {
 public:
  pw::Ref<pw::GameObject> figure;      // the humanoid figure (rig root)
  pw::Ref<pw::GameObject> ballAnchor;  // the ball at his feet, ahead of him
  pw::Ref<pw::GameObject> handAnchor;  // the ball in a keeper's left hand
  pw::Ref<pw::GameObject> tien;        // the shadow under him
};

// Adds the controller component to a footballer object before the footballer is made; it may use
// the object's FootballerRig. Without an installer a footballer has no controller and takes no
// orders. Setting another replaces it; nullptr removes it.
using ControllerInstaller = std::function<void(pw::GameObject* footballer, FieldObjectType type)>;
void SetControllerInstaller(ControllerInstaller installer);
const ControllerInstaller& CurrentControllerInstaller();
// The installer of the given generation's controllers (the calls above are the second's).
void SetControllerInstaller(PlayerGeneration gen, ControllerInstaller installer);
const ControllerInstaller& CurrentControllerInstaller(PlayerGeneration gen);

// A footballer object (feet at its origin, facing +z) in the scene being built. A first-generation
// footballer's figure wears one kit material: its chest is the mesh renderer he is dressed
// through, and the other kit parts follow that renderer's material.
SoccerPlayer* CreateFootballer(const std::string& name, FieldObjectType type, pw::Transform* parent = nullptr,
                               PlayerGeneration gen = PlayerGeneration::Second);

// The older keeper of developer scenes: the first-generation keeper's figure and controller with
// a Brankar for the ball holder (no brain, no tackle reach).
Brankar* CreateLegacyKeeper(const std::string& name, pw::Transform* parent = nullptr);

// Dresses a footballer from the team table's descriptors ("kit/...", "face/..."): the kit texture
// on the body, the face texture on the skin. An unreadable descriptor gives a plain texture and
// one warning. body is the shirt material (with its printed name) or null for a plain one.
void DressFootballer(BallOwner* p, const std::string& kit, const std::string& face,
                     std::shared_ptr<pw::Material> body = nullptr);
// Dresses a bare figure (HumanoidFigure::Create, as the menu's shirts use) in a kit and a skin
// material, each part showing its band of the textures; only the chest shows the kit's "_Detail".
void DressFigureParts(pw::GameObject* figure, std::shared_ptr<pw::Material> kit, std::shared_ptr<pw::Material> skin);
// The cached texture of a descriptor, plain grey (warned about once) when unreadable.
std::shared_ptr<pw::Texture> KitTexture(const std::string& descriptor);

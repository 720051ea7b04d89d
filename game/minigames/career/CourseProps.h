#pragma once
// Building blocks of the mini-game templates, on top of the practice kit's prefabs: anchors,
// team objects, numbered zones, guide arrows on the grass and the anchors of the win sparks.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/practice/CheckpointType.h"

namespace pw {
class GameObject;
class Transform;
}
class Effects;
class PratciseCheckpoint;
class Team;

namespace CourseProps {
constexpr float ZoneSize = 6.0f;  // the square zones of the courses

// An empty placement at a world position with a yaw (degrees, 90 faces +x).
pw::GameObject* Anchor(const std::string& name, pw::GameObject* parent, pw::Vector3 pos, float yaw = 0.0f);
// A team object for a mini-game's footballers; the user's team is the one control switches to.
Team* TeamObject(const std::string& name, pw::GameObject* parent, bool userTeam);
// A zone of the kit at a world position, square ZoneSize unless given.
PratciseCheckpoint* Zone(const std::string& name, pw::GameObject* parent, pw::Vector3 pos, int tag,
                         const std::string& label = {}, pw::Vector2 size = {ZoneSize, ZoneSize},
                         CheckpointType kind = CheckpointType::None);
// A flat arrow on the grass pointing along yaw, faded by its Effects.
Effects* GuideArrow(const std::string& name, pw::GameObject* parent, pw::Vector3 pos, float yaw, float length = 6.0f);
// A solid training dummy of the kit standing on the grass at a local position under parent, its
// capsule from the ground up (walls, rows, keepers the ball bounces off).
pw::GameObject* SolidDummy(pw::GameObject* parent, pw::Vector3 local);
// The transforms of anchors, missing ones left out (the sparks for InitParticles).
std::vector<pw::Transform*> Transforms(const std::vector<pw::Ref<pw::GameObject>>& anchors);
// Anchors of the win sparks around a point.
std::vector<pw::Ref<pw::GameObject>> Sparks(pw::GameObject* parent, pw::Vector3 centre);
}  // namespace CourseProps

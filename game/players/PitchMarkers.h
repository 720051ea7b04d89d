#pragma once
// Art of the markers on the pitch: flat rings, chevrons, the focus line and the set-piece arrow
// with its shadow, drawn from procedural meshes.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

class PenaltyArrow;
class Sipka;
class TackleIndicators;
class TackleLine;

namespace PitchMarkers {
// A flat chevron pointing +z, in the XZ plane facing up.
std::shared_ptr<pw::Mesh> Chevron(float width, float depth, float thickness);
// A flat arrow pointing +x in the XY plane (it tilts up about z with the aim's elevation).
std::shared_ptr<pw::Mesh> Arrow(float length, float width);

// Rings under a footballer: the user's (tackler) and the targeted opponent's (tacklee).
TackleIndicators* CreateRings(pw::Transform* footballer);
// Three chevrons ahead of the footballer; the first shows whenever the arrows do.
Sipka* CreateArrows(pw::Transform* footballer);
// The scene's focus line, hidden until a footballer focuses a target.
TackleLine* CreateTackleLine(const char* name = "TackleLine", pw::Color color = pw::Color(1.0f, 0.9f, 0.2f, 0.9f));
// The set-piece arrow with its shadow and aim line, hidden; place it with Setup.
PenaltyArrow* CreatePenaltyArrow();
}  // namespace PitchMarkers

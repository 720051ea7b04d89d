#pragma once
// The ball's look, kept apart from its physics.
namespace pw {
class GameObject;
}

// A white sphere of the given radius as a child of the ball object.
void AddBallLook(pw::GameObject* ball, float radius);

#pragma once
// The match's camera: presets, the camera animator and the penalties' blur veil. The match and
// the team sandbox build the same one, so what the sandbox shows is what a match shows.
class CameraFollowTarget;

CameraFollowTarget* BuildMatchCameraRig();

// How far (m) the open-play camera leans its followed point towards the end of the pitch it is over.
inline constexpr float MatchCameraTilt = 8.0f;

#pragma once
// The match's camera: presets, the camera animator and the penalties' blur veil. The match and
// the team sandbox build the same one, so what the sandbox shows is what a match shows.
class CameraFollowTarget;

CameraFollowTarget* BuildMatchCameraRig();

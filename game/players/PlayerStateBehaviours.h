#pragma once
// Registers the footballers' state hooks by name so controller assets can attach them:
// "AnimatorDispatcher", "SimpleAnimatorDispatcher", "CameraAnimatorDispatcher", "StateLength",
// "UpdatePosition". Safe to call more than once; call before an animator binds such an asset.
void RegisterPlayerStateBehaviours();

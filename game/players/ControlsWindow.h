#pragma once
// The controls window for the 1280x720 reference: the stick bottom left; Pass, Shoot and Special
// bottom right with with-ball and without-ball captions; two dive buttons; the power bar.
class PlayerInputManager;

PlayerInputManager* CreateControlsWindow();

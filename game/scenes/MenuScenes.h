#pragma once
// Builders of the menu scene and its companions, for tests that wrap them with doubles.
void BuildMenuScene();

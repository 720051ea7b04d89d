#pragma once
// The menu scene's windows as laid out for the 1280x720 reference: the home tiles with their
// marks and onboarding, the settings and the help sections.
class MainMenu;
class MainMenuButtonsWindow;
class Settings;
class Help;

namespace MenuLayouts {
MainMenuButtonsWindow* BuildHome(MainMenu* menu, int sortingOrder);
// The settings carry the menu's music player (`bgMusic` of the hub).
Settings* BuildSettings(MainMenu* menu, int sortingOrder);
Help* BuildHelp(MainMenu* menu, int sortingOrder);
}  // namespace MenuLayouts

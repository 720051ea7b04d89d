#pragma once
// The open section of the menu hub.
enum class MenuContext { None = 0, QuickMatch = 1, Pratcise = 2, Trophies = 3, UserProfile = 4, Settings = 5, Help = 6, Career = 7, GameMode = 8, Achievements = 10, Customization = 11 };

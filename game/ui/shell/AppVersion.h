#pragma once
// The application's version text, shown by the settings and help sections.
constexpr const char* AppVersionText = "1.0.0";

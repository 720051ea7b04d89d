#pragma once
// Writes the stand-in ad service's settings into a test engine's data folder; must run before
// the first use of the platform services in that engine.
#include <fstream>
#include <string>

#include "engine/platform/PlatformSettings.h"
#include "support/TestEngine.h"

namespace pwtest {

inline void WriteAdSettings(const std::filesystem::path& dataDir, const std::string& fill, float cardSeconds = 1.0f) {
  std::ofstream(dataDir / pw::PlatformSettings::FileName)
      << "{\"adFill\": \"" << fill << "\", \"adAppKey\": \"test-key\", \"adLoadSeconds\": 0.5, \"adCardSeconds\": "
      << cardSeconds << "}";
}

}  // namespace pwtest

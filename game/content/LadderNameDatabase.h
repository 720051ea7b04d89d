#pragma once
// Names for the computer players of the daily-challenge ladder.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/content/ContentReader.h"

class LadderNameDatabase {
 public:
  int Size() const { return static_cast<int>(names.size()); }
  // One name drawn uniformly; the empty text for an empty list rather than an invalid draw.
  std::string GetRandomName() const {
    if (names.empty()) return {};
    return names[pw::Random::Index(Size())];
  }
  // Number of different names; the ladder needs at least 11 to fill its places without repeats.
  int DistinctCount() const;

  void Read(ContentReader& r, const nlohmann::json& root) { names = r.TextArray(root, "names"); }

  std::vector<std::string> names;
};

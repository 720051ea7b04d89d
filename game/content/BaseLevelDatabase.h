#pragma once
// Generic base of the level-style tables: an array of rows looked up by id.
#include <memory>
#include <vector>

#include "game/content/ContentReader.h"
#include "game/content/RowSequence.h"

template <class T>
class BaseLevelDatabase {
 public:
  virtual ~BaseLevelDatabase() = default;
  // Row slots, empty ones included.
  virtual int Size() const { return static_cast<int>(levels.size()); }
  // The first row, in table order, with that id; null when none.
  virtual T* GetLevelDataById(int id) const {
    return FirstRow(levels, [id](const T& l) { return l.Id() == id; });
  }
  auto AllLevels() const { return NonEmpty(levels); }

  virtual void Read(ContentReader& r, const nlohmann::json& root) { levels = r.Rows<T>(root, "levels"); }

  std::vector<std::unique_ptr<T>> levels;
};

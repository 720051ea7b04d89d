#pragma once
// The grid's shape as the region grid copies and the AI read it.

class IRegionFactory {
 public:
  virtual ~IRegionFactory() = default;
  virtual int NumRegionsX() const = 0;
  virtual int NumRegionsY() const = 0;
  virtual float RegionWidth() const = 0;
  virtual float RegionHeight() const = 0;
  virtual int PosToIndex(int x, int y) const = 0;
};

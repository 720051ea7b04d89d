#pragma once
// Base of the developer panels about one AI pitch region: a header, rows, and a hide that lands
// 0.2 s of real time after Show(false) unless Show(true) comes first.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class Region;
class RegionInfoDebugRow;

class RegionInfoDebug : public pw::Component {
 public:
  static constexpr float FadeTimeout = 0.2f;

  virtual void SetInfo(const Region&) {}
  void Show(bool show);
  void SetHeader(const std::string& h) { header = h; }
  void Update() override;
  bool Visible() const { return _visible; }
  void Draw() const;
  virtual const std::vector<RegionInfoDebugRow*> Rows() const = 0;

  std::string header;

 private:
  bool _visible = true;
  bool _doFade = false;
  float _fadeTime = 0.0f;
};

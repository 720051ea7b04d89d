#pragma once
// What the localised label components write to: a text element of the UI toolkit or a 3D text.
// The text element implements it (or an adapter component on the same object does).
#include <string>

class ILocalizedTextTarget {
 public:
  virtual ~ILocalizedTextTarget() = default;
  virtual std::string LocalizedTargetText() const = 0;
  virtual void SetLocalizedTargetText(const std::string& text) = 0;
};

#pragma once
// Anything that counts when knocked over or pushed away (skittles, boxes, dummies). A hit is
// judged only in frames in which the target moved: more than 1 m from its rest spot on the
// ground, or tilted past 50 degrees about its local x or z axis.
#include "game/practice/PracticeProp.h"

class Target : public PracticeProp {
 public:
  static constexpr float HitDistance = 1.0f;

  bool IsMarked() const { return marked; }
  void SetIsMarked(bool m) { marked = m; }

  void SetDefaultPos(const pw::Vector3& position, const pw::Vector3& rotation, bool blockMark = false);
  void ResetPosition();
  // Counts a hit now, moving or not.
  void ForceUpdateCounter();
  void Update() override;

  bool blockMarking = false;  // hits are reported but the target does not mark itself

 private:
  bool Displaced() const;
  void ReportHit();
  bool marked = false;
};

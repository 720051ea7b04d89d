#pragma once
// A trigger zone behind one goal line, pointing at its goal.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Branka;

class BehindGoal : public pw::Component {
 public:
  Branka* GetBranka() const { return branka.Get(); }
  pw::Ref<Branka> branka;
};

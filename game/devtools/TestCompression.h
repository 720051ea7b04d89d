#pragma once
// A placeholder the scenes may carry: it does nothing.
#include "engine/core/Component.h"

class TestCompression : public pw::Component {
 public:
  void Start() override {}
  void Update() override {}
};

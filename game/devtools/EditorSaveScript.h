#pragma once
// A placeholder the scenes may carry: it does nothing.
#include "engine/core/Component.h"

class EditorSaveScript : public pw::Component {
 public:
  void Start() override {}
  void Update() override {}
};

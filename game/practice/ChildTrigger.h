#pragma once
// Put on a child object with its own trigger: its enters and exits report as the nearest zone
// on this object or above it. Without a zone it does nothing.
#include "engine/core/Component.h"

class ChildTrigger : public pw::Component {
 public:
  void OnTriggerEnter(pw::Collider& other) override;
  void OnTriggerExit(pw::Collider& other) override;
};

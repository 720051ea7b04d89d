#pragma once
// The footballer controllers' GetAnimationByHash as an IProceduralTestClient: forwards to the
// first- or second-generation controller on the same object.
#include "engine/core/Component.h"
#include "game/devtools/IProceduralTestClient.h"

class ControllerProceduralClient : public pw::Component, public IProceduralTestClient {
 public:
  ProceduralAnimation* GetAnimationByHash(int32_t hash) override;
};

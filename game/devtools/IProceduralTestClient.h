#pragma once
// What the procedural pose prototype asks of a footballer controller: its procedural move for an
// animator state, by the state name's hash.
#include <cstdint>

class ProceduralAnimation;

class IProceduralTestClient {
 public:
  virtual ~IProceduralTestClient() = default;
  virtual ProceduralAnimation* GetAnimationByHash(int32_t hash) = 0;
};

#pragma once
// Shared by the Animator's sources (state machine, pose, properties) only.
#include "engine/core/Math.h"

namespace pw::animator_detail {

inline constexpr int kMaxLoopsPerUpdate = 64;  // bounds work when a huge step wraps a short clip

// q or -q, whichever lies on ref's side, so blends take the short way round.
inline Quaternion AlignTo(const Quaternion& ref, const Quaternion& q) { return glm::dot(ref, q) < 0 ? -q : q; }

}  // namespace pw::animator_detail

#pragma once
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace pw {

// Owns every running routine of one Engine and resumes them in the frame's phases.
class RoutineRunner {
 public:
  ~RoutineRunner();
  RoutineId Start(Component* owner, Routine r);
  void Stop(RoutineId id);
  void StopAll(Component* owner);
  bool IsRunning(RoutineId id) const;
  // After Update: resumes routines waiting for a frame, a time or a condition.
  void RunFramePhase();
  // At the frame's end: resumes routines waiting for the end of frame.
  void RunEndOfFramePhase();
  size_t Count() const { return tasks_.size(); }
  // Routines neither finished nor stopped.
  size_t LiveCount() const;
  uint64_t PhaseMarker() const { return phase_; }
  void Clear();

 private:
  void RunPhase(bool endOfFrame);
  bool Ready(const RoutineTask& t, bool endOfFrame) const;
  void Resume(RoutineTask& t);
  void Sweep();
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  uint64_t nextId_ = 1;
  uint64_t phase_ = 1;
  bool sweepNeeded_ = false;
  bool inPhase_ = false;
};

}  // namespace pw

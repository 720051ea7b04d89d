/*
 * Keeps the count of failed writes in the current Engine's state, so it belongs to that Engine;
 * without one, nothing is counted or traced.
 */
#include "engine/storage/SaveFailures.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Trace.h"

namespace pw::SaveFailures {

namespace {
struct Count {
  int pending = 0;
};
}  // namespace

void Report(const std::string& file, const std::string& reason) {
  if (!Engine::HasCurrent()) return;
  ++Engine::Current().State<Count>().pending;
  Trace::Write("save_failed", {{"file", file}, {"reason", reason}});
}

int Pending() { return Engine::HasCurrent() ? Engine::Current().State<Count>().pending : 0; }

int Take() {
  if (!Engine::HasCurrent()) return 0;
  // Reads and zeroes in one step, so the next Take sees only later failures.
  return std::exchange(Engine::Current().State<Count>().pending, 0);
}

}  // namespace pw::SaveFailures

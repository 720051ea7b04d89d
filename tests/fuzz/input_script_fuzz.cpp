// Input scripts (--script): a refused script says why and holds no steps; an accepted one plays
// through on an input state without a fault.
#include <cstdint>
#include <string>

#include "probes/FuzzSupport.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = fuzz::Scratch() / "script.json";
  fuzz::WriteFile(file, std::string(reinterpret_cast<const char*>(data), size));
  pw::InputScript script;
  std::string error;
  if (!script.LoadFile(file.string(), error)) {
    fuzz::Require(!error.empty(), "a refused script gives no reason");
    return 0;
  }
  pw::InputState input;
  double t = 0;
  for (int64_t frame = 1; frame <= 240 && !script.finished(); ++frame, t += 1.0 / 60.0) {
    input.BeginFrame();
    script.Apply(input, frame, t, 1280.0f, 720.0f);
  }
  return 0;
}

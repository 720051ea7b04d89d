#pragma once
// Named virtual buttons and axes bound to raw keys, pad buttons and pad axes. The game registers
// its controls once at start; the input state resolves them every frame from whatever fed the
// raw input (a window backend or a script), so both drive the same controls.
//
//   bindings.AddButton("Jump", {"Space", "Pad a"});
//   bindings.AddAxis("Horizontal", {.positiveKeys = {"Right", "D"}, .negativeKeys = {"Left", "A"},
//                                  .axes = {{"LeftX", 1.0f}}, .deadZone = 0.2f});
//   VirtualButton jump = Input::Bindings().FindButton("Jump");   // once
//   if (Input::GetButtonDown(jump)) ...                           // every frame, no lookup
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

// Handles into the table; valid for the life of the table (entries are never removed).
struct VirtualButton {
  int index = -1;
  explicit operator bool() const { return index >= 0; }
};
struct VirtualAxis {
  int index = -1;
  explicit operator bool() const { return index >= 0; }
};

struct AxisSource {
  std::string axis;    // a raw axis name ("LeftX")
  float scale = 1.0f;  // -1 flips it (a pad's y grows downward)
};

struct AxisBinding {
  std::vector<std::string> positiveKeys;  // held: +1
  std::vector<std::string> negativeKeys;  // held: -1
  std::vector<AxisSource> axes;           // used while no key of the axis is held
  float deadZone = 0.0f;                  // raw values inside it read 0; the rest is rescaled to [0, 1]
};

class InputBindings {
 public:
  // A source is a key name as the backend names keys ("Space", "Left Ctrl") or a raw button name
  // ("Pad a"). A raw button fed under the virtual button's own name counts too, so a script can
  // press "Jump" directly. Adding a name again replaces its sources and keeps its handle.
  VirtualButton AddButton(std::string_view name, std::vector<std::string> sources);
  // A raw axis fed under the virtual axis's own name counts too (scripts), ahead of `axes`.
  VirtualAxis AddAxis(std::string_view name, AxisBinding binding);

  VirtualButton FindButton(std::string_view name) const;
  VirtualAxis FindAxis(std::string_view name) const;

  struct Button {
    std::string name;
    std::vector<std::string> sources;
  };
  struct Axis {
    std::string name;
    AxisBinding binding;
  };
  const std::vector<Button>& buttons() const { return buttons_; }
  const std::vector<Axis>& axes() const { return axes_; }

  // Dead zone rescale of one raw value: inside it 0, outside mapped linearly onto (0, 1].
  static float ApplyDeadZone(float v, float deadZone);

 private:
  std::vector<Button> buttons_;
  std::vector<Axis> axes_;
  std::map<std::string, int, std::less<>> buttonIndex_, axisIndex_;
};

}  // namespace pw

#pragma once
// One line of a roster: position label, name and shirt number.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw::ui {
class Text;
}

class QuickMatchRosterPlayer : public pw::Component {
 public:
  // Each text that exists shows its value; the position in upper case.
  void Setup(const std::string& pos, const std::string& name, const std::string& num);

  pw::Ref<pw::ui::Text> posText, numText, nameText;  // each optional
};

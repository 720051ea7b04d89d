#pragma once
// A score floating up from where it was made (+100, -5s): it rises 4 m in a second, opaque for
// the first half and fading in the second, then removes itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw {
class TextMesh;
}

class PratciseScoreText : public pw::Component {
 public:
  // "+" and the number for 0 and above, the number with its sign below.
  void SetText(const pw::Vector3& position, int score, const pw::Color& color, int size);
  void SetText(const pw::Vector3& position, const std::string& text, const pw::Color& color, int size);
  void Update() override;
  float TimeLeft() const { return _timer; }

 private:
  pw::Ref<pw::TextMesh> _text;
  pw::Color _c;
  pw::Vector3 _pos{0, 0, 0};
  float _timer = 0.0f;
};

#pragma once
// A mark on the Zeri star meter's slider (8, 16 and 24 stars): bright once the count reaches
// it, dim below; a mark reached while the meter counts up bursts into stars.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace pw {
class GameObject;
}
namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui

class CopaSliderMark : public pw::Component {
 public:
  static constexpr pw::Color ReachedColor = pw::Color::FromBytes(0, 255, 225, 255);
  static constexpr pw::Color BelowColor = pw::Color::FromBytes(255, 255, 255, 50);

  // `force`: the look only, no burst (a count shown at once).
  void Setup(bool reached, bool force);
  bool Active() const { return active; }
  pw::Routine DestroyParticles(pw::GameObject* obj);

  pw::Ref<pw::ui::Image> left, right, star;
  pw::Ref<pw::ui::Text> starNum;
  std::function<pw::GameObject*(pw::GameObject*)> psStars;
  bool active = false;

 private:
  void Burst(const pw::Vector3& at);
};

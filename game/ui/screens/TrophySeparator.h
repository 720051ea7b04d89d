#pragma once
// The label in front of each run of one game type on a trophy shelf; follows language changes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/content/GameType.h"

namespace pw {
class GameObject;
namespace ui {
class Text;
}
}  // namespace pw

class TrophySeparator : public pw::Component {
 public:
  // The separator template under `parent` (a shelf): a thin upright bar with the game type's name
  // across its middle, anchored on the shelf's left edge; the screen sets its x and its edges.
  static TrophySeparator* Create(pw::GameObject* parent);

  pw::Ref<pw::ui::Text> text;
  GameType gameType = GameType::Unknown;

  // Stores the type; the label shows its name for the types Season to VuD, else stays as it is.
  void SetText(int type);
  void LanguageChanged();

  void OnEnable() override;
  void OnDisable() override;

 private:
  pw::Subscription _languageChanged;
};

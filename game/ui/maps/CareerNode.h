#pragma once
// A node of the career map: bound to one career row, it draws itself locked, open or completed
// by its kind, shows its label, turns its glow and carries the lines that lead into it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/ui/maps/MapNode.h"

namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui
class Career;
class CareerDefinition;
class BaseCareerProgressItem;

class CareerNode : public MapNode {
 public:
  static constexpr float openIconSize = 280.0f, completedIconSize = 220.0f, closedIconSize = 180.0f;
  static constexpr float activeScale = 0.5f, inactiveScale = 0.4f;
  static constexpr pw::Color openColor = pw::Color::FromBytes(255, 255, 255, 255);
  static constexpr pw::Color closedColor = pw::Color::FromBytes(120, 120, 120, 255);
  static constexpr pw::Color checkedColor = pw::Color::FromBytes(34, 181, 115, 255);
  enum class Look { Locked, Open, Completed };

  void Awake() override;
  void Update() override;

  void Setup(Career* career, const CareerDefinition* def);
  void UpdateLabel(bool onlyText);
  // Draws the node for its entry (none: locked); forceLock draws it locked whatever the entry.
  void UpgradeProgress(const BaseCareerProgressItem* entry, bool forceLock);
  static Look LookOf(const BaseCareerProgressItem* entry, bool forceLock);

  int CareerId() const { return levelId; }
  const CareerDefinition* Definition() const { return careerDefinition; }
  std::vector<pw::Ref<pw::ui::RectTransform>>& Lines() { return lines; }
  Career* Map() const;
  Look CurrentLook() const { return look; }

  pw::Ref<pw::ui::Image> bg, icon, specialIcon, nodeNameParent;
  pw::Ref<pw::ui::Text> nodeName;
  std::vector<pw::ui::SpritePtr> bgSprites;  // non-practice kinds: [0] open or completed, [1] locked
  pw::Ref<pw::ui::RectTransform> glow;
  pw::Ref<pw::GameObject> exclamationPoint;

 private:
  const CareerDefinition* careerDefinition = nullptr;
  std::vector<pw::Ref<pw::ui::RectTransform>> lines;
  pw::ui::RectTransform* _transform = nullptr;
  Look look = Look::Locked;
};

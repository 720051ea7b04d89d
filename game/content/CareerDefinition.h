/*
 * Describes one node of the career map: its links, the level it requires and its texts. Read fills
 * the fields from a JSON row; the Localized methods then build their text on each call from the
 * stored strings, the id and the base class rules, so id and isLocalized must be loaded first.
 */
#pragma once
// A node of the basics career map.
#include <string>
#include <vector>

#include "game/content/BaseCareerDefinition.h"
#include "game/content/LevelEnums.h"

class CareerDefinition : public BaseCareerDefinition {
 public:
  // The {0} in these key formats is filled with the row id, so changing an id also changes which
  // generated keys are looked up.
  static constexpr const char* CareerTitleVudFormat = "career_{0}_title";
  static constexpr const char* CareerDescVudFormat = "career_{0}_short";
  static constexpr const char* CareerLongDescVudFormat = "career_{0}_long";
  static constexpr const char* CareerLabelVudFormat = "career_{0}_label";

  CareerNodeType Type() const { return type; }
  BasicsPracticeType PratciseType() const { return pratciseType; }
  const std::string& Label() const { return label; }
  const std::string& Description() const { return description; }
  int RequiredLevel() const { return requiredLevel; }
  int NextNodeId() const { return nextNodeId; }
  const std::vector<int>& PreviousNodes() const { return previousNodes; }
  bool IsUsed() const;

  std::string LocalizedTitle() const override { return StoredText(title, CareerTitleVudFormat, id); }
  std::string LocalizedLabel() const { return StoredText(label, CareerLabelVudFormat, id); }
  // The short description may come from a stored key; the long one below has no stored field and
  // depends on the id alone.
  std::string LocalizedDescription() const { return StoredText(description, CareerDescVudFormat, id); }
  std::string LocalizedLongDescription() const override { return LongText(CareerLongDescVudFormat, id); }
  std::string LocalizedDescriptionLocked() const;

  void Read(ContentReader& r, const nlohmann::json& o) override;

  CareerNodeType type = CareerNodeType::Unknown;
  BasicsPracticeType pratciseType = BasicsPracticeType::Unknown;
  std::string label;
  std::string description;
  int requiredLevel = 0;
  // Values of 0 or less here and in previousNodes mean no link, as IsUsed tests.
  int nextNodeId = 0;
  std::vector<int> previousNodes;
};

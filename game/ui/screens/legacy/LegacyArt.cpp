/*
 * Picks the pictures of the older screens from the menu's icon set and the practice pictures.
 */
#include "game/ui/screens/legacy/LegacyArt.h"

#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/ui/maps/PracticeImageArt.h"
#include "game/ui/shell/MenuArt.h"

namespace LegacyArt {

pw::ui::SpritePtr CategoryIcon(int category) {
  static constexpr const char* icons[] = {"ball", "pass", "shoot", "stick"};
  // A category outside 0 to 3 falls back to the first icon, so the array is never read out of
  // range.
  return MenuArt::Icon(icons[category >= 0 && category < 4 ? category : 0]);
}

pw::ui::SpritePtr PracticeLogo(int practiceId) {
  const PratciseDatabase* db = Database::Pratcises();
  const PratciseDefinition* p = db ? db->GetPratciseById(practiceId) : nullptr;
  // With no database or an unknown id the practice counts as category 0 and still gets an icon.
  return CategoryIcon(p ? p->CategoryId() : 0);
}

pw::ui::SpritePtr PracticePicture(int practiceId) { return PracticeImageArt::ForPractice(practiceId); }

// One icon in every state: the cell's colours and marks tell the state.
pw::ui::SpritePtr RewardLogo(int) { return MenuArt::Icon("trophy"); }

pw::ui::SpritePtr RewardPicture(int) { return MenuArt::Icon("trophy"); }

}  // namespace LegacyArt

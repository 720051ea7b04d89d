/*
 * Turns one saved number, the highest finished practice, into an open or locked state and a done
 * count per category. Start runs SetAll, which walks the categories in order and passes each
 * result to SetLock. The count of open ones it leaves behind decides whether CategoryClicked
 * shakes a lock.
 */
#include "game/ui/screens/legacy/PracticeMenu.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/match/Effects.h"

namespace {
// An index outside the list gives null, so a widget list shorter than `categories` is allowed.
template <class T>
T* At(const std::vector<pw::Ref<T>>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)].Get() : nullptr;
}
}  // namespace

void PracticeMenu::Start() {
  MenuWindow::Start();
  SetAll();
}

void PracticeMenu::SetAll() {
  unlockedCategories = 0;
  int m = 0;
  if (!GameData::GetInt(Core::MaxFinishedPracticeIDKey, m)) m = 0;
  int a = 0;
  for (int c = 0; c < categories; ++c) {
    int n = 0;
    if (countInCategory) n = countInCategory(c);
    else if (const PratciseDatabase* db = Database::Pratcises()) n = db->GetPratcisesCountInCategory(c);
    // `a` is the number of levels before this category. With m = 7 and five levels in each, the
    // first shows 5/5, the second 7 - 5 = 2/5, the third 7 - 10 raised to 0/5.
    const int done = std::max(a + n < m ? n : m - a, 0);
    const bool open = m >= a;
    if (open) unlockedCategories += 1;
    SetLock(c, open, done, n);
    a += n;
  }
}

void PracticeMenu::SetLock(int num, bool isUnlocked, int completedPractices, int practicesCount) {
  if (pw::GameObject* u = At(unlocked, num)) u->SetActive(isUnlocked);
  if (pw::GameObject* l = At(locked, num)) l->SetActive(!isUnlocked);
  if (pw::ui::Button* b = At(buttons, num))
    b->transition = isUnlocked ? pw::ui::Selectable::Transition::Animation : pw::ui::Selectable::Transition::None;
  if (pw::ui::Text* t = At(completeText, num))
    t->SetText(std::to_string(completedPractices) + "/" + std::to_string(practicesCount));
}

void PracticeMenu::CategoryClicked(int cat) {
  if (static_cast<float>(cat) < unlockedCategories) return;
  if (Effects* e = At(locks, cat)) e->CallAnim(EffectAnimations::Shaking, false);
}

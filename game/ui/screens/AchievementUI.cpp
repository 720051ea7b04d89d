/*
 * Runs the achievements window and applies changes to achievement progress. SetupProgress must
 * supply the store first; SetupAchievements then builds or refreshes the cards and opens the
 * first, and CategoryClick fills a reusable pool of rows from the chosen category. The open card
 * is kept as an index into the sorted card list, so a re-sort has to translate it. While
 * _blockInput is set, category clicks and back are ignored, which protects that index during
 * animations. A stage reached by a step or by completion ends in Reached, which announces it.
 */
#include "game/ui/screens/AchievementUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/Database.h"
#include "game/progress/AchievementProgress.h"
#include "game/services/AudioManager.h"
#include "game/ui/screens/Achievement.h"
#include "game/ui/screens/AchievementCategory.h"
#include "game/ui/screens/AchievementComparers.h"
#include "game/ui/screens/AchievementFx.h"
#include "game/ui/screens/AchievementPopup.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/ScrollToCenter.h"
#include "game/ui/shell/ScrollWithGradients.h"

namespace {
// Returns null when there is no database; the callers treat null as nothing to do.
const AchievementDefinition* Active(int id) {
  AchievementDatabase* db = Database::Achievements();
  return db ? db->GetAchievementDefinition(id, false) : nullptr;
}

pw::ui::RectTransform* Rect(pw::Component* c) { return c ? c->gameObject()->GetComponent<pw::ui::RectTransform>() : nullptr; }

// Reorders the list only; ids and positions on screen stay as they were, which MoveCategories
// relies on. The stable sort keeps cards that compare equal in their present order, so they do not
// swap places for no reason.
void SortCards(std::vector<pw::Ref<AchievementCategory>>& cards) {
  std::stable_sort(cards.begin(), cards.end(), [](const pw::Ref<AchievementCategory>& a, const pw::Ref<AchievementCategory>& b) {
    return AchievementCategoryComparer::Compare(a.Get(), b.Get()) < 0;
  });
}
}  // namespace

void AchievementUI::Start() {
  // The window needs the hub for back and its marks; its framework set-up does nothing else here.
  if (!mainMenu) mainMenu = pw::Ref<MainMenu>(MainMenu::Instance());
  _audio = pw::Ref<AudioManager>(AudioManager::Instance());
}

void AchievementUI::Update() {
  if (!IsHidden()) ClaimScaleButtonAnimations();
}

// May be called again with another store. The final Deselect clears the open category, so the next
// CategoryClick(0) is not dismissed as a click on the open card. A null store is accepted, and the
// methods that use progress then do nothing.
void AchievementUI::SetupProgress(std::shared_ptr<AchievementProgress> progress) {
  _progress = std::move(progress);
  if (!mainMenu) mainMenu = pw::Ref<MainMenu>(MainMenu::Instance());
  // An unreadable file has already been set aside by the store; a fresh one replaces it.
  if (_progress && !_progress->LoadProgress(false)) {
    _progress->Create();
    _progress->SaveProgress();
  }
  Deselect();
}

// Sets the height, keeps the width, and shows the fades only if the content is taller than the
// list. With a list of 470 and a row pitch of 110, four rows need 4 * 110 + 30 = 470 and get no
// fades; five need 580 and do.
void AchievementUI::ContentHeight(ScrollWithGradients* scroll, float height) {
  pw::ui::ScrollRect* sr = scroll ? scroll->Rect() : nullptr;
  if (!sr || !sr->content) return;
  sr->content->SetSizeDelta({sr->content->sizeDelta().x, height});
  const pw::ui::RectTransform* own = Rect(sr);
  scroll->GradientsActive(own && height > own->rect().height);
}

void AchievementUI::ToTop(ScrollWithGradients* scroll) {
  pw::ui::ScrollRect* sr = scroll ? scroll->Rect() : nullptr;
  if (!sr) return;
  // Leftover scroll speed would otherwise carry the list away from the top again.
  sr->StopMovement();
  sr->SetNormalizedPosition({sr->horizontalNormalizedPosition(), 1});
  // Passes the new position on directly, so the fades match it at once.
  scroll->OnScrolled(sr->normalizedPosition());
}

// The first call creates the cards; later calls only refresh them, keeping their order. Either way
// the list returns to the top and the first card is opened.
void AchievementUI::SetupAchievements() {
  AchievementDatabase* db = Database::Achievements();
  if (!_progress || !db) return;
  if (!_categoriesList.empty()) {
    for (auto& c : _categoriesList)
      if (c) c->UpdateProgress(false);
  } else if (achievementCategoryPrefab && achievementCategoriesScroll && achievementCategoriesScroll->Rect()) {
    pw::ui::RectTransform* content = achievementCategoriesScroll->Rect()->content.Get();
    int k = 0;
    for (const AchievementCategoryDefinition& row : db->AllCategories()) {
      AchievementCategory* card = achievementCategoryPrefab(content ? &content->transform() : nullptr);
      if (!card) continue;
      // The index given here is provisional: Id is set again below, once the sort has fixed the
      // slots.
      card->Init(this, k++, _progress, row.CategoryType());
      _categoriesList.emplace_back(card);
    }
    SortCards(_categoriesList);
    const float h = CategoryPitch();
    for (size_t i = 0; i < _categoriesList.size(); ++i) {
      AchievementCategory* card = _categoriesList[i].Get();
      card->Id(static_cast<int>(i));
      const pw::Vector3 p = card->transform().localPosition();
      // With a pitch of 95.4 the first card's centre is at -47.7 - 15 = -62.7 and the second's at
      // -158.1.
      card->transform().SetLocalPosition({p.x, SlotY(h, static_cast<int>(i)), p.z});
      card->gameObject()->SetActive(true);
      // The first card ends as the last sibling, drawn above the others.
      card->transform().SetAsFirstSibling();
    }
    // The extra 30 is the margin of 15 that SlotY leaves above the first card plus the same below
    // the last.
    ContentHeight(achievementCategoriesScroll.Get(), h * static_cast<float>(_categoriesList.size()) + 30.0f);
  }
  ToTop(achievementCategoriesScroll.Get());
  // Must come before the unlock step below, because CategoryClick returns at once while input is
  // blocked.
  CategoryClick(0);

  pw::Prefs& prefs = pw::Prefs::Current();
  // A stored 1 means the unlock animation is still due. It is changed to 2 below, so the next
  // opening does not play it again.
  if (prefs.GetInt(CategoriesLockedKey, 0) == 1) {
    std::vector<AchievementCategory*> locked;
    for (auto& c : _categoriesList)
      if (c && c->IsLocked()) locked.push_back(c.Get());
    // The cards unlock one after another, at 0.5, 0.7, 0.9 seconds and so on. The second argument
    // is true for the last one only.
    for (size_t g = 0; g < locked.size(); ++g)
      locked[g]->UnlockAchievementCategory(0.5f + 0.2f * static_cast<float>(g), g + 1 == locked.size());
    // With no locked card no animation starts, so input stays open.
    if (!locked.empty()) _blockInput = true;
    prefs.SetInt(CategoriesLockedKey, 2);
    pw::Trace::Write("achievement_category", {{"step", "unlock_start"}, {"locked", locked.size()}});
  }
}

// Closes the old card, opens the new one and binds the rows to its achievements. The index refers
// to the sorted list, and a click on the card already open is ignored.
void AchievementUI::CategoryClick(int id) {
  AchievementDatabase* db = Database::Achievements();
  if (!_progress || !db || _categoriesList.empty()) return;
  if (id == _activeCategory || _blockInput || !ValidCategory(id)) return;
  if (ValidCategory(_activeCategory))
    if (AchievementCategory* old = _categoriesList[static_cast<size_t>(_activeCategory)].Get()) {
      old->SetState(false);
      old->UpdateProgress(false);
    }
  _activeCategory = id;
  AchievementCategory* card = _categoriesList[static_cast<size_t>(id)].Get();
  if (!card) return;
  card->SetState(true);

  achievWrappers.clear();
  bool created = false;
  for (const AchievementDefinition& def : db->GetAchievementsByCategory(card->CategoryType())) {
    std::shared_ptr<AchievementProgressItem> item;
    // An achievement without a progress entry gets a new one here, so each row has an item to
    // show.
    if (!_progress->GetProgressById(def.Id(), item) || !item) {
      item = std::make_shared<AchievementProgressItem>(def.Id());
      _progress->SetProgress(def.Id(), item);
      // Read back from the store, so that the row works on the item the store holds.
      _progress->GetProgressById(def.Id(), item);
      created = true;
    }
    achievWrappers.emplace_back(&def, item);
  }
  std::stable_sort(achievWrappers.begin(), achievWrappers.end(), AchievementComparer());

  pw::ui::RectTransform* content =
      achievementsScroll && achievementsScroll->Rect() ? achievementsScroll->Rect()->content.Get() : nullptr;
  const float h = RowPitch();
  // Row i always sits in slot i, so only a new row needs a position; a reused one is already in
  // place and just gets new content.
  for (size_t i = 0; i < achievWrappers.size(); ++i) {
    if (i >= _achievementsList.size()) {
      Achievement* row = achievementPrefab ? achievementPrefab(content ? &content->transform() : nullptr) : nullptr;
      // Without a builder, or if it fails, the rows made so far are still shown.
      if (!row) break;
      const pw::Vector3 p = row->transform().localPosition();
      row->transform().SetLocalPosition({p.x, SlotY(h, static_cast<int>(i)), p.z});
      _achievementsList.emplace_back(row);
    }
    Achievement* row = _achievementsList[i].Get();
    if (!row) continue;
    row->gameObject()->SetName("achievement" + std::to_string(i));
    row->Init(this, _progress, achievWrappers[i].Def(), achievWrappers[i].ProgressItem());
    row->gameObject()->SetActive(true);
  }
  // One save after the loop covers all the entries created in it.
  if (created) _progress->SaveProgress();
  ContentHeight(achievementsScroll.Get(), h * static_cast<float>(achievWrappers.size()) + 30.0f);
  // Rows beyond this category's count are kept for a larger one. If eight exist and five are
  // needed, rows 5 to 7 are stopped and hidden.
  for (size_t i = achievWrappers.size(); i < _achievementsList.size(); ++i)
    if (Achievement* row = _achievementsList[i].Get()) {
      row->StopAnimation();
      row->gameObject()->SetActive(false);
      row->gameObject()->SetName("disabled");
    }
  ToTop(achievementsScroll.Get());
  // Zero makes the next Update start the button animation on the new rows without waiting out the
  // old interval.
  claimScaleTimer = 0;
  if (AudioManager* a = _audio.Get()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
  pw::Trace::Write("achievement_category", {{"step", "open"},
                                            {"category", static_cast<int>(card->CategoryType())},
                                            {"index", id},
                                            {"rows", achievWrappers.size()}});
}

// Calls ScaleButton on the active rows when the timer is at zero, then counts up; past four
// seconds the timer returns to zero and the next call starts another round.
void AchievementUI::ClaimScaleButtonAnimations() {
  if (claimScaleTimer <= 0)
    for (auto& r : _achievementsList)
      if (r && r->gameObject()->activeSelf()) r->ScaleButton();
  claimScaleTimer += pw::Time::deltaTime();
  if (claimScaleTimer > 4.0f) claimScaleTimer = 0;
}

void AchievementUI::UpdateCurrentCategory() {
  if (!_categoriesList.empty() && ValidCategory(_activeCategory))
    if (AchievementCategory* c = _categoriesList[static_cast<size_t>(_activeCategory)].Get()) c->UpdateProgress(true);
}

// Returns nothing: its effect is to block input once the open category is finished. A single
// active row that is incomplete or still has something to claim ends the check with input left
// open.
void AchievementUI::AchievementsInCategoryComplete() {
  if (!_progress || _categoriesList.empty() || _blockInput || !ValidCategory(_activeCategory)) return;
  for (auto& r : _achievementsList) {
    Achievement* row = r.Get();
    if (!row || !row->gameObject()->activeSelf()) continue;
    const AchievementDefinition* def = row->Definition();
    const auto& item = row->ProgressItem();
    if (!def || !item) continue;
    if (!item->Completed() || def->IsClaimable(item->ClaimedProgress(), item->CurrentProgress())) return;
  }
  _blockInput = true;
}

// Hidden rows of the pool are left out, as they still hold data from an earlier category.
int AchievementUI::ClaimAnimationsRunning() const {
  int n = 0;
  for (auto& r : _achievementsList)
    if (r && r->gameObject()->activeSelf() && r->IsClaimingAndCompleted()) ++n;
  return n;
}

void AchievementUI::Hide() {
  GameWindow::Hide();
  // Without this the first category could still count as open, and the CategoryClick(0) at the
  // next opening would be ignored.
  Deselect();
}

void AchievementUI::Deselect() {
  if (!_categoriesList.empty() && ValidCategory(_activeCategory))
    if (AchievementCategory* c = _categoriesList[static_cast<size_t>(_activeCategory)].Get()) c->SetState(false);
  // An index of -1 fails ValidCategory, so nothing counts as open and a click on any card is
  // accepted again.
  _activeCategory = -1;
}

void AchievementUI::BackClicked() {
  if (_blockInput) return;
  MenuWindow::BackClicked();
}

// Input is blocked before the routine starts and released at its end, about a second and a half
// later.
void AchievementUI::CategoryCompletedAnimation() {
  _blockInput = true;
  StartRoutine(MoveCategories());
}

pw::Routine AchievementUI::MoveCategories() {
  // From here until the ids are rewritten, a card's list index is its new slot while Id() is still
  // its old one. The active index also counts old slots, so input has to stay blocked meanwhile.
  SortCards(_categoriesList);
  co_await pw::Seconds(0.5f);
  const float h = CategoryPitch();
  int open = _activeCategory;
  // Here b is the old slot and i the new one. If open card A of A, B, C moves last, the list is B,
  // C, A: b = 0 finds A at i = 2, so A slides from slot 0 to 2 and open becomes 2. B and C each
  // move up one slot.
  for (int b = 0; b < static_cast<int>(_categoriesList.size()); ++b) {
    for (int i = 0; i < static_cast<int>(_categoriesList.size()); ++i) {
      AchievementCategory* card = _categoriesList[static_cast<size_t>(i)].Get();
      if (!card || card->Id() != b) continue;
      if (b == _activeCategory) open = i;
      if (i != b) {
        const pw::Vector3 p = card->transform().localPosition();
        StartRoutine(CategoryPositionLerp(pw::Ref<pw::ui::RectTransform>(Rect(card)), {p.x, SlotY(h, b), p.z},
                                          {p.x, SlotY(h, i), p.z}, b == _activeCategory));
      }
      break;
    }
  }
  // Assigned only after the loop, because the comparisons in it need the old index.
  _activeCategory = open;
  // Matches the one-second length of CategoryPositionLerp; a shorter wait would renumber and place
  // the cards while they are still moving.
  co_await pw::Seconds(1.0f);
  nlohmann::json order = nlohmann::json::array();
  for (int i = 0; i < static_cast<int>(_categoriesList.size()); ++i) {
    AchievementCategory* card = _categoriesList[static_cast<size_t>(i)].Get();
    if (!card) continue;
    card->Id(i);
    const pw::Vector3 p = card->transform().localPosition();
    card->transform().SetLocalPosition({p.x, SlotY(h, i), p.z});
    card->transform().SetAsFirstSibling();
    order.push_back(static_cast<int>(card->CategoryType()));
  }
  _blockInput = false;
  pw::Trace::Write("achievement_resort", {{"order", order}, {"open", _activeCategory}});
}

// Slides one card to its new slot in one second. With follow set, the list also scrolls along with
// the card, which swells on the way.
pw::Routine AchievementUI::CategoryPositionLerp(pw::Ref<pw::ui::RectTransform> tr, pw::Vector3 oldPos, pw::Vector3 newPos,
                                                bool follow) {
  float t = 0;
  for (;;) {
    // The frame in which t passes 1 still draws the eased end position; the next one sets the
    // exact target and finishes.
    if (t >= 1.0f) {
      if (tr) tr->transform().SetLocalPosition(newPos);
      co_return;
    }
    t += pw::Time::deltaTime();
    const float e = AchievementFx::Smooth(AchievementFx::SinEase(pw::Mathf::Clamp01(t)));
    // The card can disappear between frames, so the reference is tested again after each wait.
    if (!tr) co_return;
    tr->transform().SetLocalPosition(pw::Vec3::Lerp(oldPos, newPos, e));
    if (follow) {
      if (achievementCategoriesScroll && achievementCategoriesScroll->Rect())
        ScrollCentering::ScrollToCenter(achievementCategoriesScroll->Rect(), tr.Get(), 1);
      // Rises from 0 to 1 at half time and falls back, so the scale goes from 0.9 to 1.12 and
      // returns to 0.9. The clamp stops a late last frame, such as t = 1.02, from shrinking the
      // card below 0.9.
      const float p = pw::Mathf::Clamp01(t <= 0.5f ? 2 * t : 2 - 2 * t);
      const float s = 0.9f + 0.22f * p;
      tr->transform().SetLocalScale({s, s, s});
    }
    co_await pw::NextFrame();
  }
}

// A stage was reached: seen, saved when asked, the banner queued and the home mark set.
void AchievementUI::Reached(int achievementId, bool save) {
  const AchievementDefinition* def = Active(achievementId);
  std::shared_ptr<AchievementProgressItem> item;
  // The store is not tested here because each caller has already done so.
  if (!def || !_progress->GetProgressById(def->Id(), item) || !item) return;
  // Marked before saving, so the saved file includes it.
  item->SetAsSeen();
  if (save) _progress->SaveProgress();
  pw::Trace::Write("achievement_stage", {{"id", achievementId}, {"progress", item->CurrentProgress()},
                                         {"completed", item->Completed()}});
  // The banner and the menu are both optional; the progress change stands without them.
  if (AchievementPopup* p = AchievementPopup::Instance()) p->AddAchievement(def, item);
  if (MainMenu* m = mainMenu.Get()) m->SetAchievementsMark(true);
}

// The store makes the step and its result decides whether Reached runs; a step that returns false
// is not announced.
void AchievementUI::UpdateAchievementProgress(int achievementId, bool save) {
  if (!_progress || !_progress->UpdateProgress(achievementId, save)) return;
  Reached(achievementId, save);
}

// Moves progress to the end value of the stage it is now in. Unknown or already completed
// achievements are left alone.
void AchievementUI::CompleteAchievementStage(int achievementId, bool save) {
  const AchievementDefinition* def = Active(achievementId);
  std::shared_ptr<AchievementProgressItem> item;
  if (!_progress || !def || !_progress->GetProgressById(achievementId, item) || !item || item->Completed()) return;
  const int end = def->GetValue(def->StageByValue(item->CurrentProgress()), true);
  if (!item->CompleteStage(end)) return;
  // Looked up again, because the stage has to be judged by the progress after the change.
  if (def->StageByValue(item->CurrentProgress()) == def->MaxStage()) item->Completed(true);
  Reached(achievementId, save);
}

// Takes progress back to where the current stage began, which is the end value of the stage
// before, or 0 in the first stage. Completed achievements are not reset. It bypasses Reached, so
// there is no banner or mark, and it saves only if something changed.
void AchievementUI::ResetAchievementStageProgress(int achievementId, bool save) {
  const AchievementDefinition* def = Active(achievementId);
  std::shared_ptr<AchievementProgressItem> item;
  if (!_progress || !def || !_progress->GetProgressById(achievementId, item) || !item || item->Completed()) return;
  const int s = def->StageByValue(item->CurrentProgress());
  const int previousEnd = s < 1 ? 0 : def->GetValue(s - 1, true);
  if (item->ResetStageProgress(previousEnd) && save) _progress->SaveProgress();
}

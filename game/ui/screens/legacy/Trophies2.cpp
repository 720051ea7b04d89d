/*
 * Lays out a scrolling row of trophies from the trophy table and lets the player claim careers
 * that are completed but not yet seen. Setup has to run before Show: its first full run builds the
 * row, later runs only look for new unseen wins, and each run decides whether Show slides the
 * trophies in or opens them at once. A click on a claim button runs the trophy's own completion,
 * which calls back into TrophyShowComplete to mark the career node as seen and save the progress.
 */
#include "game/ui/screens/legacy/Trophies2.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/Database.h"
#include "game/content/TrophyDatabase.h"
#include "game/progress/CareerProgress.h"
#include "game/ui/base/PromptWindow.h"
#include "game/ui/screens/Trophy.h"
#include "game/ui/screens/TrophySeparator.h"
#include "game/ui/shell/MainMenu.h"

namespace {
// Career ids start at 1, so a smaller one means the trophy has no career. Every failure comes back
// as null, which leaves callers a single test.
std::shared_ptr<CareerProgressNode> NodeOf(const CareerProgress* progress, int careerId) {
  std::shared_ptr<CareerProgressNode> node;
  if (!progress || careerId < 1 || !progress->GetProgressById(careerId, node)) return nullptr;
  return node;
}
// The canvas holds its camera as a plain component, hence the cast; a missing canvas or another
// kind of component is left alone.
void SetOrthographic(pw::ui::Canvas* c, bool orthographic) {
  if (auto* cam = c ? dynamic_cast<pw::Camera*>(c->worldCamera.Get()) : nullptr) cam->orthographic = orthographic;
}
}  // namespace

void Trophies2::Awake() {
  MenuWindow::Awake();
  // A camera already assigned to the canvas is kept; the main camera only fills an empty slot.
  if (pw::ui::Canvas* c = mainCanvas.Get(); c && !c->worldCamera)
    if (pw::Camera* main = pw::Camera::main()) c->worldCamera = pw::Ref<pw::Component>(main);
}

Trophy* Trophies2::NextCompleteTrophy() const { return _nextCompleteTrophy.Get(); }

void Trophies2::Setup(std::shared_ptr<CareerProgress> progress) {
  // Both results are worked out anew on each call, so a win claimed since the last Setup no longer
  // blocks the slide-in.
  _nextCompleteTrophy = nullptr;
  _canAnimate = true;
  _progress = std::move(progress);
  _claimPosition = claimButtonPosition;
  TrophyDatabase* db = Database::Trophies();
  if (!db || !_progress) return;
  // The flag is set only at the end of the build, so a call that returns early for lack of a shelf
  // leaves the next one free to build.
  if (!_setupDone) {
    pw::ui::RectTransform* shelf = contents.Get();
    if (!shelf) return;
    trophies.clear();
    trophies.reserve(static_cast<size_t>(db->Size()));
    // x is where the next trophy goes, and width grows in step with it. With the default spacing
    // the first separator stands at 300 - (500 - 350) = 150 and moves x on by 350 - 150 = 200, so
    // trophies stand at 500, 1000 and 1500. Three of one type give a width of 500 + 200 + 3 * 500
    // = 2200.
    float x = margin, width = padding;
    int lastType = 0;
    for (const TrophyDefinition& row : db->AllTrophies()) {
      if (row.Hidden()) continue;
      // A separator appears whenever the type differs from the previous visible row's, so the
      // table must keep rows of one type together or a type would get several. As lastType starts
      // at 0, leading rows of type 0 get none.
      if (useSeparators && static_cast<int>(row.Type()) != lastType && separator) {
        lastType = static_cast<int>(row.Type());
        if (TrophySeparator* s = separator(shelf->gameObject())) {
          if (auto* rt = s->gameObject()->GetComponent<pw::ui::RectTransform>())
            rt->SetAnchoredPosition({x - (padding - separatorPadding), 0});
          s->SetText(lastType);
          _separators.emplace_back(s);
        }
        // The gap is added even if the template returned nothing, so the spacing does not depend
        // on it.
        x += separatorPadding - (padding - separatorPadding);
        width += separatorPadding - (padding - separatorPadding);
      }
      Trophy* t = Trophy::Create(row, shelf->gameObject());
      if (!t) continue;
      if (pw::ui::RectTransform* rt = t->Transform()) rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
      t->SetPositions(x, x + startPosOffset);
      t->Close();
      width += padding;
      bool won = false;
      if (auto node = NodeOf(_progress.get(), row.CareerId()); node && node->Completed()) {
        won = true;
        // A completed career that was not seen yet is shown as not won and gets a claim button
        // instead. One such trophy is enough to turn off the slide-in for the whole shelf, and the
        // first in table order becomes the one Show scrolls to.
        if (!node->Seen()) {
          _canAnimate = false;
          if (!_nextCompleteTrophy) _nextCompleteTrophy = pw::Ref<Trophy>(t);
          SetupClaimButton(t, _claimPosition);
          won = false;
        }
      }
      t->SetIsCompleted(won);
      trophies.emplace_back(t);
      x += padding;
    }
    // A short row is widened to minWidth and does not scroll: two trophies of one type need 1700,
    // which becomes 1820, while the 2200 of three turns scrolling on.
    width = std::max(width, minWidth);
    shelf->SetSizeWithCurrentAnchors(pw::ui::RectTransform::Axis::Horizontal, width);
    if (pw::ui::ScrollRect* s = scrollRect.Get()) s->SetEnabled(width > minWidth);
    _setupDone = true;
  } else {
    // Trophies already built keep their place and state; only claim buttons for newly unseen wins
    // are added.
    for (auto& ref : trophies) {
      Trophy* t = ref.Get();
      if (!t || t->Id() <= 0) continue;
      const TrophyDefinition* row = db->GetTrophyById(t->Id());
      if (!row || row->CareerId() <= 0) continue;
      auto node = NodeOf(_progress.get(), row->CareerId());
      if (node && node->Completed() && !node->Seen()) {
        _canAnimate = false;
        if (!_nextCompleteTrophy) _nextCompleteTrophy = pw::Ref<Trophy>(t);
        SetupClaimButton(t, _claimPosition);
      }
    }
  }
  pw::Trace::Write("trophy_shelf_setup", {{"trophies", static_cast<int>(trophies.size())},
                                          {"animate", _canAnimate},
                                          {"next", _nextCompleteTrophy ? _nextCompleteTrophy->Id() : 0}});
}

// Leaves a trophy that already has a button unchanged, so repeated Setup calls do not stack
// buttons or click handlers.
void Trophies2::SetupClaimButton(Trophy* t, pw::Vector3 position) {
  if (!t || t->ClaimButton() || !claimButton || !t->Transform()) return;
  pw::ui::Button* b = claimButton(t->Transform()->gameObject());
  if (!b) return;
  if (auto* rt = b->gameObject()->GetComponent<pw::ui::RectTransform>()) rt->SetAnchoredPosition({position.x, position.y});
  // The handlers hold references and not bare pointers, because the click and the end of Complete
  // both come later and each tests whether its object still exists.
  pw::Ref<Trophies2> self(this);
  pw::Ref<Trophy> trophy(t);
  b->gameObject()->AddComponent<ButtonBinding>(b->onClick.Subscribe([self, trophy] {
    if (!trophy) return;
    trophy->Complete([self](Trophy* done) {
      if (self) self->TrophyShowComplete(done);
    });
  }));
  t->SetClaimButton(b);
}

void Trophies2::TrophyShowComplete(Trophy* completedTrophy) {
  if (!completedTrophy) return;
  bool saved = false;
  if (completedTrophy->Id() > 0 && _progress)
    if (TrophyDatabase* db = Database::Trophies())
      if (const TrophyDefinition* row = db->GetTrophyById(completedTrophy->Id()); row && row->CareerId() > 0) {
        auto node = NodeOf(_progress.get(), row->CareerId());
        // Only an open, completed and unseen node is changed and saved, so a second call for the
        // same trophy writes nothing.
        if (node && node->Open() && node->Completed() && !node->Seen()) {
          node->Seen(true);
          saved = _progress->SaveProgress();
        }
      }
  // The button goes whether or not anything was saved. Clearing the trophy's pointer afterwards
  // keeps it from referring to a destroyed button and lets SetupClaimButton attach a new one.
  if (pw::ui::Button* b = completedTrophy->ClaimButton()) pw::Destroy(b->gameObject());
  completedTrophy->SetClaimButton(nullptr);
  pw::Trace::Write("trophy_shelf_claim", {{"trophy", completedTrophy->Id()}, {"saved", saved}});
  if (MainMenu* m = MainMenu::Instance()) m->SetTrophyMark(true);
}

void Trophies2::Show() {
  MenuWindow::Show();
  SetScrollPos(0);
  // The shelf is drawn in perspective while shown; Hide switches the camera back to orthographic
  // for the other users of this canvas.
  SetOrthographic(mainCanvas.Get(), false);
  for (auto& t : trophies)
    if (Trophy* x = t.Get()) x->gameObject()->SetActive(true);
  if (_canAnimate) {
    // An opening still running from an earlier Show is stopped, so that two do not open the same
    // row.
    if (_opening) StopRoutine(_opening);
    _opening = StartRoutine(OpenTrophies_Coroutine());
  } else {
    for (auto& t : trophies)
      if (Trophy* x = t.Get()) x->ForceOpen();
    if (Trophy* next = _nextCompleteTrophy.Get()) ScrollTo(next);
  }
}

// Starts the trophies one after another: at the default delay of 0.25 s the tenth begins 2.25 s
// after the first. With a delay of 0 all start together. The size is read again on each pass, as
// the routine is suspended in between.
pw::Routine Trophies2::OpenTrophies_Coroutine() {
  for (size_t i = 0; i < trophies.size(); ++i) {
    if (Trophy* t = trophies[i].Get()) t->Open(animSpeed);
    if (animDelay > 0) co_await pw::Seconds(animDelay);
  }
}

bool Trophies2::IsAnimating() const {
  return std::any_of(trophies.begin(), trophies.end(), [](const pw::Ref<Trophy>& t) { return t && t->IsAnimating(); });
}

void Trophies2::Hide() {
  // Stopped before the trophies are closed, otherwise the routine would go on opening them on a
  // hidden shelf.
  if (_opening) StopRoutine(_opening);
  _opening = {};
  for (auto& t : trophies)
    if (Trophy* x = t.Get()) {
      x->Close();
      x->gameObject()->SetActive(false);
    }
  SetOrthographic(mainCanvas.Get(), true);
  MenuWindow::Hide();
}

void Trophies2::BackClicked() {
  if (MainMenu* m = MainMenu::Instance()) m->BackClicked(false);
}

// Takes 0 for the left end and 1 for the right, clamping anything outside. With content 2200 wide
// in a view of 1820, 380 is hidden, so 0.5 puts the content at -190. Content narrower than the
// view stays at 0.
void Trophies2::SetScrollPos(float p) {
  pw::ui::ScrollRect* s = scrollRect.Get();
  pw::ui::RectTransform* content = s ? s->content.Get() : nullptr;
  pw::ui::RectTransform* view = s ? s->viewRect() : nullptr;
  if (!content || !view) return;
  // Remaining scroll speed would otherwise carry the content away from the position set below.
  s->StopMovement();
  const float hidden = std::max(0.0f, content->sizeDelta().x - view->rect().width);
  content->SetAnchoredPosition({-std::clamp(p, 0.0f, 1.0f) * hidden, content->anchoredPosition().y});
}

// Centres a trophy as far as the ends allow. In a view of 1820 over 2200, the one at 1000 gives
// (1000 - 910) / 380, which moves the content by -90; the one at 1500 gives more than 1 and is
// clamped to the right end.
void Trophies2::ScrollTo(Trophy* t) {
  pw::ui::ScrollRect* s = scrollRect.Get();
  pw::ui::RectTransform* view = s ? s->viewRect() : nullptr;
  pw::ui::RectTransform* content = s ? s->content.Get() : nullptr;
  if (!view || !content || !t || !t->Transform()) return;
  const float hidden = content->sizeDelta().x - view->rect().width;
  // Nothing to scroll, and this also keeps the division below from dividing by zero.
  if (hidden <= 0) return;
  SetScrollPos((t->Transform()->anchoredPosition().x - view->rect().width * 0.5f) / hidden);
}

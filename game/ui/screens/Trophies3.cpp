/*
 * Builds the shelves once, then keeps the count of won but unseen trophies in step with the career
 * progress. Setup runs Build the first time and Refresh later; both pass trophies through
 * CountUnseen, which decides the tab marks, the claim buttons and the tab that Show opens on.
 * ShowTrophies either slides a shelf's trophies in through a coroutine or puts them in place at
 * once, and Hide closes them again. A claim runs from the button through Trophy::Complete to
 * TrophyShowComplete. Setup has to come before Show, since without tabs ShowTrophies returns at
 * once.
 */
#include "game/ui/screens/Trophies3.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Trace.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/Database.h"
#include "game/content/TrophyDatabase.h"
#include "game/match/Effects.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CareerProgressNode.h"
#include "game/services/LocalizedUIText.h"
#include "game/ui/base/PromptWindow.h"
#include "game/ui/screens/Trophy.h"
#include "game/ui/screens/TrophySeparator.h"
#include "game/ui/shell/MainMenu.h"

namespace {
const std::vector<Trophy*> NoTrophies;
const std::vector<TrophySeparator*> NoSeparators;

std::shared_ptr<CareerProgressNode> NodeOf(const CareerProgress* progress, int careerId) {
  std::shared_ptr<CareerProgressNode> node;
  if (!progress || careerId < 1 || !progress->GetProgressById(careerId, node)) return nullptr;
  return node;
}
}  // namespace

int Trophies3::TabOf(GameType type) {
  if (type == GameType::Pratcise) return 0;
  if (type == GameType::DailyChallenge) return 1;
  return 2;
}

void Trophies3::Awake() { MenuWindow::Awake(); }

void Trophies3::Start() {
  MenuWindow::Start();
  if (MainMenu* hub = MainMenu::Instance()) hub->SetupTrophyRoom(this);
}

const std::vector<Trophy*>& Trophies3::TrophiesOf(int tab) const {
  return ValidTab(tab) ? _tabs[static_cast<size_t>(tab)].trophiesList : NoTrophies;
}
const std::vector<TrophySeparator*>& Trophies3::SeparatorsOf(int tab) const {
  return ValidTab(tab) ? _tabs[static_cast<size_t>(tab)].separators : NoSeparators;
}
float Trophies3::ListWidth(int tab) const { return ValidTab(tab) ? _tabs[static_cast<size_t>(tab)].listWidth : 0.0f; }
int Trophies3::NotSeen(int tab) const { return ValidTab(tab) ? _tabs[static_cast<size_t>(tab)].trophiesNotSeen : 0; }
bool Trophies3::CanAnimate(int tab) const { return ValidTab(tab) && _tabs[static_cast<size_t>(tab)].trophiesCanAnimate; }
bool Trophies3::MarkActive(int tab) const {
  pw::GameObject* m = ValidTab(tab) ? _tabs[static_cast<size_t>(tab)].buttonMarks.Get() : nullptr;
  return m && m->activeSelf();
}
pw::ui::Button* Trophies3::TabButton(int tab) const {
  return ValidTab(tab) ? _tabs[static_cast<size_t>(tab)].tabButton.Get() : nullptr;
}
pw::ui::RectTransform* Trophies3::Shelf(int tab) const {
  return ValidTab(tab) ? _tabs[static_cast<size_t>(tab)].trophiesParent.Get() : nullptr;
}

void Trophies3::Setup(std::shared_ptr<CareerProgress> progress) {
  _progress = std::move(progress);
  // This has to be -1 before the trophies are counted, because CountUnseen records a tab only
  // while it is -1. The claim position is copied here too, so a later change to
  // claimButtonPosition waits for the next Setup.
  _nextCompleteTrophyTab = -1;
  _claimPosition = claimButtonPosition;
  if (!_setupDone) Build();
  else Refresh();
}

void Trophies3::ResetTab(Tab& tab) {
  tab.nextCompleteTrophy = {};
  tab.trophiesCanAnimate = true;
  tab.trophiesNotSeen = 0;
}

// A won, unseen trophy counts towards the tab's mark, gets a claim button and turns off the
// slide-in, so that ShowTrophies can jump straight to it. Only the first such trophy of a tab, and
// the first such tab, are remembered. The false returned for it keeps the cup dark in Build until
// the claim lights it.
bool Trophies3::CountUnseen(int tabIndex, Trophy* t, bool building) {
  std::shared_ptr<CareerProgressNode> node = NodeOf(_progress.get(), t->CareerID());
  if (!node || !node->Completed()) return false;
  if (node->Seen()) return true;
  Tab& tab = _tabs[static_cast<size_t>(tabIndex)];
  ++tab.trophiesNotSeen;
  tab.trophiesCanAnimate = false;
  if (_nextCompleteTrophyTab == -1) _nextCompleteTrophyTab = tabIndex;
  if (!tab.nextCompleteTrophy) tab.nextCompleteTrophy = pw::Ref<Trophy>(t);
  if (building || !t->ClaimButton()) SetupClaimButton(t, _claimPosition);
  return false;
}

void Trophies3::SetMark(int tabIndex) {
  Tab& tab = _tabs[static_cast<size_t>(tabIndex)];
  if (pw::GameObject* m = tab.buttonMarks.Get()) m->SetActive(tab.trophiesNotSeen > 0);
}

void Trophies3::Build() {
  const int t = std::max(0, numberOfTabs);
  _tabs.assign(static_cast<size_t>(t), Tab{});
  pw::ui::ScrollRect* scroll = scrollRect.Get();
  pw::GameObject* content = scroll && scroll->content ? scroll->content->gameObject() : nullptr;
  // Buttons stand 15 apart and centred around x 0: with three tabs 400 wide, w is 415 and they
  // land at -415, 0 and 415.
  const float w = tabButtonWidth + 15.0f;
  for (int i = 0; i < t; ++i) {
    Tab& tab = _tabs[static_cast<size_t>(i)];
    if (content) {
      pw::ui::RectTransform* shelf = pw::ui::CreateUiObject("parent" + std::to_string(i + 1), content);
      // With its pivot at the left and stretched over the content, the shelf keeps its left end on
      // the content's. A trophy's x is therefore its distance from the content's left end, which
      // ScrollTo counts on.
      shelf->SetPivot({0, 0.5f});
      shelf->SetAnchors({0, 0}, {1, 1});
      shelf->SetSizeDelta({0, 0});
      shelf->SetAnchoredPosition({0, 0});
      tab.trophiesParent = pw::Ref<pw::ui::RectTransform>(shelf);
    }
    pw::ui::Button* b = tabButtonPrefab ? tabButtonPrefab(gameObject()) : nullptr;
    if (!b) continue;
    if (auto* rt = b->gameObject()->GetComponent<pw::ui::RectTransform>())
      rt->SetAnchoredPosition({w * 0.5f - w * t * 0.5f + i * w, -110});
    b->gameObject()->SetName("Tab" + std::to_string(i + 1));
    if (auto* label = b->gameObject()->GetComponentInChildren<LocalizedUIText>()) {
      label->SetLocalizationKey(i < static_cast<int>(buttonVudKey.size()) ? buttonVudKey[static_cast<size_t>(i)] : "");
      label->Refresh();
    }
    if (auto* mark = b->gameObject()->GetComponentInChildren<Effects>(true)) tab.buttonMarks = pw::Ref<pw::GameObject>(mark->gameObject());
    tab.tabButtonAnimator = pw::Ref<pw::Animator>(b->gameObject()->GetComponent<pw::Animator>());
    tab.tabButton = pw::Ref<pw::ui::Button>(b);
    // The handler holds a Ref and tests it, so a click after the window is gone does nothing.
    pw::Ref<Trophies3> self(this);
    b->gameObject()->AddComponent<ButtonBinding>(b->onClick.Subscribe([self, i] {
      if (self) self->ShowTrophies(i, false);
    }));
  }

  if (TrophyDatabase* db = Database::Trophies())
    for (const TrophyDefinition& row : db->AllTrophies()) {
      if (row.Template().empty() || row.Hidden() || !trophyPrefab) continue;
      const int i = TabOf(row.Type());
      if (!ValidTab(i)) continue;
      Tab& tab = _tabs[static_cast<size_t>(i)];
      Trophy* trophy = trophyPrefab(row, tab.trophiesParent ? tab.trophiesParent->gameObject() : gameObject());
      if (!trophy) continue;
      trophy->SetType(row.Type());
      trophy->SetCareerID(row.CareerId());
      tab.trophiesList.push_back(trophy);
    }

  int lastSeparator = 0;  // not reset between tabs
  for (int i = 0; i < t; ++i) {
    Tab& tab = _tabs[static_cast<size_t>(i)];
    ResetTab(tab);
    // x is where the next trophy stands and width the shelf's length so far. With the defaults and
    // no separators, trophies stand at 500, 1000 and 1500, and three of them give 500 + 3 * 500 =
    // 2000.
    float x = margin, width = padding;
    for (Trophy* trophy : tab.trophiesList) {
      const int type = static_cast<int>(trophy->Type());
      // A separator goes in where the type changes, so a type gets just one only if the table
      // lists its rows together. The defaults put it at x - 150 and move the trophy on by 350 -
      // 150 = 200; that gap is added even when no separator was made.
      if (trophy->Type() != GameType::Pratcise && trophy->Type() != GameType::DailyChallenge && type != lastSeparator) {
        lastSeparator = type;
        if (TrophySeparator* s = separatorPrefab && tab.trophiesParent ? separatorPrefab(tab.trophiesParent->gameObject()) : nullptr) {
          if (auto* rt = s->gameObject()->GetComponent<pw::ui::RectTransform>()) {
            rt->SetAnchoredPosition({x - (padding - separatorPadding), 0});
            rt->SetOffsetMin({rt->offsetMin().x, 50});
            rt->SetOffsetMax({rt->offsetMax().x, -200});
          }
          s->SetText(type);
          tab.separators.push_back(s);
        }
        const float step = separatorPadding - (padding - separatorPadding);
        x += step;
        width += step;
      }
      if (pw::ui::RectTransform* r = trophy->Transform()) r->SetAnchoredPosition({x, r->anchoredPosition().y});
      // Positions come first, as Close moves the trophy to the closed x, startPosOffset to the
      // right of its place.
      trophy->SetPositions(x, x + startPosOffset);
      trophy->Close();
      const bool completed = CountUnseen(i, trophy, true);
      trophy->SetIsCompleted(completed);
      x += padding;
      width += padding;
    }
    // This floor also tells ShowTrophies which shelves are too short to scroll: two default
    // trophies need 1500, get 1820 and scrolling stays off.
    tab.listWidth = std::max(width, minWidth);
    SetMark(i);
  }
  _setupDone = true;
}

// Lists, places, separators and widths stay as Build left them; the counts, claim buttons and
// marks are redone. A trophy with no career node is skipped without being closed.
void Trophies3::Refresh() {
  TrophyDatabase* db = Database::Trophies();
  for (int i = 0; i < static_cast<int>(_tabs.size()); ++i) {
    Tab& tab = _tabs[static_cast<size_t>(i)];
    ResetTab(tab);
    for (Trophy* trophy : tab.trophiesList) {
      if (trophy->Id() <= 0 || !db) continue;
      const TrophyDefinition* row = db->GetTrophyById(trophy->Id());
      if (!row || row->CareerId() <= 0 || !NodeOf(_progress.get(), row->CareerId())) continue;
      trophy->Close();
      CountUnseen(i, trophy, false);
    }
    SetMark(i);
  }
}

void Trophies3::SetupClaimButton(Trophy* t, pw::Vector3 position) {
  if (!t || t->ClaimButton() || !claimButtonPrefab || !t->Transform()) return;
  pw::ui::Button* b = claimButtonPrefab(t->gameObject());
  if (!b) return;
  b->transform().SetLocalPosition(position);
  pw::Ref<Trophies3> self(this);
  pw::Ref<Trophy> trophy(t);
  b->gameObject()->AddComponent<ButtonBinding>(b->onClick.Subscribe([self, trophy] {
    if (!self || !trophy) return;
    trophy->Complete([self](Trophy* done) {
      if (self) self->TrophyShowComplete(done);
    });
  }));
  t->NazovAlpha(0);
  t->SetClaimButton(b);
}

void Trophies3::TrophyShowComplete(Trophy* completedTrophy) {
  if (!completedTrophy) return;
  bool saved = false;
  if (completedTrophy->Id() > 0 && _progress)
    if (TrophyDatabase* db = Database::Trophies())
      if (const TrophyDefinition* row = db->GetTrophyById(completedTrophy->Id()); row && row->CareerId() > 0) {
        std::shared_ptr<CareerProgressNode> node = NodeOf(_progress.get(), row->CareerId());
        // Only an open, won and unseen node is changed. Otherwise no save is made and the trace
        // reports saved as false.
        if (node && node->Open() && node->Completed() && !node->Seen()) {
          node->Seen(true);
          saved = _progress->SaveProgress();
        }
      }
  if (pw::ui::Button* b = completedTrophy->ClaimButton()) pw::Destroy(b->gameObject());
  completedTrophy->SetClaimButton(nullptr);
  // The count comes off the shown tab, and the check keeps it from falling below zero; at zero the
  // tab's mark goes out.
  if (ValidTab(_currentListIndex)) {
    Tab& tab = _tabs[static_cast<size_t>(_currentListIndex)];
    if (tab.trophiesNotSeen > 0) {
      --tab.trophiesNotSeen;
      SetMark(_currentListIndex);
    }
  }
  pw::Trace::Write("trophy_claim", {{"trophy", completedTrophy->Id()},
                                    {"careerId", completedTrophy->CareerID()},
                                    {"saved", saved},
                                    {"tab", _currentListIndex},
                                    {"unseen", NotSeen(_currentListIndex)}});
  if (MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance()) hub->SetTrophyMark(true);
}

void Trophies3::SetWorldCameraOrthographic(bool orthographic) {
  pw::ui::Canvas* c = mainCanvas.Get();
  if (auto* cam = c ? dynamic_cast<pw::Camera*>(c->worldCamera.Get()) : nullptr) cam->orthographic = orthographic;
}

void Trophies3::Show() {
  MenuWindow::Show();
  // The canvas was off: lay it over the screen now, so the shelf is centred on the view it shows.
  if (pw::ui::Canvas* c = mainCanvas.Get(); c && c->isRootCanvas()) c->UpdateRootRect(pw::Screen::width(), pw::Screen::height());
  SetWorldCameraOrthographic(false);
  for (size_t i = 0; i < _tabs.size(); ++i)
    if (pw::ui::RectTransform* s = _tabs[i].trophiesParent.Get()) s->gameObject()->SetActive(i == 0);
  int tab = 0;
  // Opens on the first tab with an unclaimed win. ShowTrophies clears the reference once it has
  // scrolled there, so a later Show without a new Setup falls back to tab 0.
  if (ValidTab(_nextCompleteTrophyTab) && _tabs[static_cast<size_t>(_nextCompleteTrophyTab)].nextCompleteTrophy)
    tab = _nextCompleteTrophyTab;
  ShowTrophies(tab, true);
}

// instant lets Show lay out the tab that is already current and picks the buttons' instant
// triggers. It does not stop the trophies from sliding, which depends on trophiesCanAnimate alone.
void Trophies3::ShowTrophies(int index, bool instant) {
  if (!ValidTab(index)) return;
  if (index == _currentListIndex && !instant) return;
  const int previous = _currentListIndex;
  _currentListIndex = index;
  Tab& tab = _tabs[static_cast<size_t>(index)];
  for (Trophy* t : tab.trophiesList) t->ParticlesState(false);
  pw::ui::ScrollRect* scroll = scrollRect.Get();
  if (scroll) {
    if (tab.listWidth <= minWidth) SetScrollPos(0);
    scroll->SetEnabled(tab.listWidth > minWidth);
    // The width has to be set before the scroll calls below, since HiddenWidth reads it from the
    // content.
    if (pw::ui::RectTransform* content = scroll->content.Get())
      content->SetSizeDelta({tab.listWidth, content->sizeDelta().y});
  }
  const bool jump = instant || !tab.trophiesCanAnimate;
  if (ValidTab(previous))
    if (pw::Animator* a = _tabs[static_cast<size_t>(previous)].tabButtonAnimator.Get())
      a->SetTrigger(jump ? "inactiveInstant" : "inactive");
  if (pw::Animator* a = tab.tabButtonAnimator.Get()) a->SetTrigger(jump ? "activeInstant" : "active");
  const bool slides = tab.trophiesCanAnimate;
  // Only the new tab's shelf is shown, before it is laid out and scrolled.
  for (size_t i = 0; i < _tabs.size(); ++i)
    if (pw::ui::RectTransform* s = _tabs[i].trophiesParent.Get()) s->gameObject()->SetActive(static_cast<int>(i) == index);
  if (slides) {
    // Stopping a slide-in left over from another tab can leave some of its trophies closed, but
    // that tab's flag is already false, so its next showing forces them open.
    if (_opening) StopRoutine(_opening);
    pw::Routine r = OpenTrophies_Coroutine(index);
    _opening = StartRoutine(std::move(r));
    SetScrollPos(0);
    tab.trophiesCanAnimate = false;
  } else {
    // Opening comes first because ScrollTo reads the trophy's current x, which would otherwise be
    // the closed one.
    for (Trophy* t : tab.trophiesList) t->ForceOpen();
    if (Trophy* next = tab.nextCompleteTrophy.Get()) {
      ScrollTo(next);
      tab.nextCompleteTrophy = {};
    }
    // Clamps the offset carried over from the previous shelf: 1500 scrolled with only 1000 hidden
    // reads as 1.5 and is set to 1.
    SetScrollPos(ScrollPos());
  }
  pw::Trace::Write("trophy_room", {{"tab", index}, {"slid", slides}, {"unseen", tab.trophiesNotSeen}});
}

pw::Routine Trophies3::OpenTrophies_Coroutine(int idx) {
  if (!ValidTab(idx)) co_return;
  // A copy, so that the loop holds no reference into _tabs across its waits. With the default
  // delay, trophies start a tenth of a second apart; with a delay of 0 they all start in one go.
  const std::vector<Trophy*> list = _tabs[static_cast<size_t>(idx)].trophiesList;
  for (Trophy* t : list) {
    t->Open(animSpeed);
    if (animDelay > 0) co_await pw::Seconds(animDelay);
  }
}

// The content's left end is its pivot, anchored at the view's left edge; its width is the shown
// shelf's. Both are set straight from those numbers, so they hold before the frame's layout.
static float HiddenWidth(pw::ui::ScrollRect* s) {
  // The result is negative when the content is narrower than the view; callers treat that as
  // nothing to scroll.
  pw::ui::RectTransform* view = s ? s->viewRect() : nullptr;
  pw::ui::RectTransform* content = s ? s->content.Get() : nullptr;
  return view && content ? content->sizeDelta().x - view->rect().width : 0.0f;
}

void Trophies3::SetScrollPos(float p) {
  pw::ui::ScrollRect* s = scrollRect.Get();
  pw::ui::RectTransform* content = s ? s->content.Get() : nullptr;
  if (!content) return;
  s->StopMovement();
  const float hidden = std::max(0.0f, HiddenWidth(s));
  content->SetAnchoredPosition({-std::clamp(p, 0.0f, 1.0f) * hidden, content->anchoredPosition().y});
}

float Trophies3::ScrollPos() const {
  pw::ui::ScrollRect* s = scrollRect.Get();
  pw::ui::RectTransform* content = s ? s->content.Get() : nullptr;
  const float hidden = HiddenWidth(s);
  return content && hidden > 0 ? -content->anchoredPosition().x / hidden : 0.0f;
}

void Trophies3::ScrollTo(Trophy* t) {
  // The trophy's centre to the view's centre (the shelf starts at the content's left end).
  pw::ui::ScrollRect* s = scrollRect.Get();
  pw::ui::RectTransform* view = s ? s->viewRect() : nullptr;
  const float hidden = HiddenWidth(s);
  if (!view || !t || !t->Transform() || hidden <= 0) return;
  const float x = t->Transform()->anchoredPosition().x;
  // For a view of 1820 and content of 4000, hidden is 2180, and a trophy at 2000 gives (2000 -
  // 910) / 2180 = 0.5. Trophies near either end fall outside 0 to 1 and are clamped.
  SetScrollPos((x - view->rect().width * 0.5f) / hidden);
}

void Trophies3::Hide() {
  // The coroutine has to stop before the trophies are closed, or it could go on opening them
  // afterwards.
  if (_opening) {
    StopRoutine(_opening);
    _opening = {};
  }
  for (Tab& tab : _tabs) {
    for (Trophy* t : tab.trophiesList) t->Close();
    if (pw::ui::RectTransform* s = tab.trophiesParent.Get()) s->gameObject()->SetActive(false);
  }
  SetWorldCameraOrthographic(true);
  MenuWindow::Hide();
}

void Trophies3::BackClicked() {
  if (MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance()) hub->BackClicked(false);
}

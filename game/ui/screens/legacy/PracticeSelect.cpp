/*
 * Runs the practice list: it derives each practice's and reward's state from saved progress, shows
 * the tapped one in a sliding description panel, and starts the practice or claims the reward.
 * SetAllCells fills the fixed cells, and SetDesc selects one of them by an "index.reward" string;
 * SetScroll instead feeds one category to the carousel. The selection fields they set are what
 * PlayClicked and ClaimClicked act on. Scrolling and panel slides are only requested by these
 * methods through flags and timers, and Update carries them out frame by frame.
 */
#include "game/ui/screens/legacy/PracticeSelect.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/match/GameInfo.h"
#include "game/practice/PratciseGame.h"
#include "game/services/Vud.h"
#include "game/ui/screens/legacy/LegacyArt.h"
#include "game/ui/screens/legacy/SelectTeamScrollCell.h"
#include "game/ui/screens/legacy/SelectTeamScrollRect.h"
#include "game/ui/shell/MainMenu.h"

namespace {
// A missing or negative saved value counts as 0, so practice 1 is then the next one to play.
int MaxFinished() {
  int v = 0;
  if (!GameData::GetInt(Core::MaxFinishedPracticeIDKey, v)) v = 0;
  return std::max(v, 0);
}
// The key is built from the reward's place in the list, not its Id. The stored value is 0 for
// locked, 1 for claimable and 2 for claimed.
std::string RewardKey(int i) { return std::string(Core::PracticeRewardIDKey) + std::to_string(i); }

// A practice started from this list plays its definition with no career row; the start is
// dropped again once the menu is back, so the career's own levels play as they should.
struct LegacyPracticeStart {
  pw::Subscription menuBack;
};
// The subscription lives in engine state rather than in the window, so clearing the override does
// not depend on this window still existing. Loads of scenes other than the main menu are ignored,
// which keeps the override in place while the practice itself loads.
void StartDefinition(const PratciseDefinition* def) {
  GameInfo::Instance()->SetPracticeStart(PracticeStartOverride{::GameType::Pratcise, nullptr, def});
  auto& slot = pw::Engine::Current().State<LegacyPracticeStart>();
  slot.menuBack = pw::SceneManager::System().sceneLoaded.Subscribe([](pw::Scene* s, pw::LoadSceneMode) {
    if (!s || s->buildIndex() != Core::SceneMainMenu) return;
    GameInfo::Instance()->SetPracticeStart(std::nullopt);
    pw::Engine::Current().State<LegacyPracticeStart>().menuBack = {};
  });
}
}  // namespace

void PracticeSelect::OnEnable() {
  BaseScrollRectWindow::OnEnable();
  _previousCategory = -1;
  // Titles and descriptions are copied into the cells, so after a language change the same
  // category has to be filled again; -1 makes the next SetScroll do that.
  _language = Vud::LanguageChanged().Subscribe([this] { _previousCategory = -1; });
}

void PracticeSelect::OnDisable() {
  _language = {};
  BaseScrollRectWindow::OnDisable();
}

void PracticeSelect::Start() {
  BaseScrollRectWindow::Start();
  if (pw::ui::ScrollRect* s = scrollMain.Get())
    _scrollChanged = s->onValueChanged.Subscribe([this](pw::Vector2) { ScrollTest(); });
  SetAllCells();
  // One immediate pass puts the panel and the selector's scale in place without waiting for the
  // next frame.
  Update();
}

void PracticeSelect::Show() {
  BaseScrollRectWindow::Show();
  for (auto& c : canvases)
    if (pw::ui::Canvas* x = c.Get()) x->SetEnabled(true);
}

void PracticeSelect::Hide() {
  for (auto& c : canvases)
    if (pw::ui::Canvas* x = c.Get()) x->SetEnabled(false);
  BaseScrollRectWindow::Hide();
}

// Closes without the slide. The timer has to go to 1 together with the position, because Update
// recomputes the panel's x from the timer on each call.
void PracticeSelect::ForceCloseDescription() {
  opening = false;
  opened = false;
  timer = 1;
  if (pw::ui::RectTransform* d = descriptionWindow.Get()) {
    d->SetAnchoredPosition({PanelHiddenX, d->anchoredPosition().y});
    d->gameObject()->SetActive(false);
  }
}

void PracticeSelect::ClearSelection() {
  // The old cell is looked up before the indices are reset. With nothing selected the index is -1
  // and CellAt returns null.
  if (SelectTeamScrollCell* c = CellAt(selectedIdx, selectedReward == 1)) c->SetSelected(false);
  selectedIdx = -1;
  selectedReward = -1;
  selectedData = nullptr;
  selectedCells = nullptr;
  if (pw::ui::RectTransform* s = selector.Get()) s->gameObject()->SetActive(false);
}

SelectTeamScrollCell* PracticeSelect::CellAt(int idx, bool reward) const {
  const auto& list = reward ? rewardCells : allCells;
  if (idx < 0 || idx >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(idx)].Get();
}

// The marker is requested under the cell's own parent, so copying the cell's anchors and anchored
// position puts it exactly on the cell. It is remembered in _markers for SetAllCells to destroy on
// the next rebuild.
void PracticeSelect::PlaceMarker(SelectTeamScrollCell* cell, float scale) {
  if (!activeSelector || !cell) return;
  auto* ct = cell->gameObject()->GetComponent<pw::ui::RectTransform>();
  pw::Transform* up = cell->transform().parent();
  pw::ui::RectTransform* m = ct && up ? activeSelector(up->gameObject()) : nullptr;
  if (!m) return;
  m->SetAnchors(ct->anchorMin(), ct->anchorMax());
  m->SetAnchoredPosition(ct->anchoredPosition());
  m->transform().SetLocalScale({scale, scale, 1});
  m->transform().SetSiblingIndex(0);  // behind the cells
  m->gameObject()->SetActive(true);
  _markers.emplace_back(m->gameObject());
}

// Rebuilds both lists from the database and saved progress, dropping the selection and closing the
// panel first since both refer to the old contents. Data is stored even for an index with no cell,
// so cellData may be longer than allCells; SetDesc checks both.
void PracticeSelect::SetAllCells() {
  ClearSelection();
  ForceCloseDescription();
  for (auto& m : _markers)
    if (pw::GameObject* g = m.Get()) pw::Destroy(g);
  _markers.clear();
  const PratciseDatabase* db = Database::Pratcises();
  if (!db) return;
  const int max = MaxFinished();
  const int next = max + 1;
  SelectTeamScrollCell* firstOpen = nullptr;
  cellData.clear();
  int i = 0;
  for (const auto& p : db->GetPratcises()) {
    if (!p) continue;
    ScrollViewCellData d;
    d.sprite = LegacyArt::PracticeLogo(p->Id());
    // 2 is done, 1 is next to play, 0 is locked. With max = 4, ids 1 to 4 get 2, id 5 gets 1 and
    // id 6 gets 0.
    d.state = p->Id() < next ? 2 : (p->Id() == next ? 1 : 0);
    d.teamId = p->Id();
    d.title = p->Title();
    d.desc = p->Description();
    d.indexInCategory = i;
    d.practiceImage = LegacyArt::PracticePicture(p->Id());
    cellData.push_back(d);
    if (SelectTeamScrollCell* c = CellAt(i, false)) {
      c->SetCell(d, false);
      if (d.state == 1) {
        PlaceMarker(c, 1.0f);
        if (!firstOpen) firstOpen = c;
      }
    }
    ++i;
  }
  cellRewardData.clear();
  i = 0;
  pw::Prefs& prefs = pw::Prefs::Current();
  for (const auto& r : db->GetPratciseRewards()) {
    if (!r) continue;
    int state = prefs.GetInt(RewardKey(i), 0);
    // Progress past the reward's position means it was already passed, whatever was stored, and
    // the claimed state is saved back. With max = 5, position 4 becomes 2 while position 5 keeps
    // its stored state.
    if (r->Position() < max) {
      state = 2;
      prefs.SetInt(RewardKey(i), 2);
    }
    ScrollViewCellData d;
    d.sprite = LegacyArt::RewardLogo(state);
    d.state = state;
    d.teamId = r->Id();
    d.title = r->Title();
    d.desc = r->Description();
    d.indexInCategory = i;
    d.practiceImage = LegacyArt::RewardPicture(r->Id());
    cellRewardData.push_back(d);
    if (SelectTeamScrollCell* c = CellAt(i, true)) {
      c->SetCell(d, true);
      if (state == 1) {
        PlaceMarker(c, 1.2f);
        // Practices were walked first, so a claimable reward is scrolled to only when no practice
        // cell is marked as next.
        if (!firstOpen) firstOpen = c;
      }
    }
    ++i;
  }
  if (firstOpen)
    if (pw::ui::ScrollRect* s = scrollMain.Get(); s && s->content) {
      // Jumps straight to the cell. Writing the clamped normalized position back keeps the content
      // inside its scroll range when the cell is near either end.
      s->content->SetAnchoredPosition(CentringPosition(&firstOpen->transform()));
      s->SetHorizontalNormalizedPosition(pw::Mathf::Clamp01(s->horizontalNormalizedPosition()));
    }
}

pw::Vector2 PracticeSelect::CentringPosition(pw::Transform* cell) const {
  pw::ui::ScrollRect* s = scrollMain.Get();
  auto* ct = cell ? cell->gameObject()->GetComponent<pw::ui::RectTransform>() : nullptr;
  if (!s || !s->content || !ct) return {0, 0};
  // Cells sit on the content's left edge line, the content on the view's: the view's centre is
  // half its width from that edge.
  const pw::ui::RectTransform* view = s->viewRect();
  const float half = view ? view->rect().width * 0.5f : 0.0f;
  // Moves the content left by the cell's x and back by half the view: a view 1600 wide and a cell
  // at 1000 give 800 - 1000 = -200. The y is kept, so only horizontal scrolling is affected.
  return {half - ct->anchoredPosition().x, s->content->anchoredPosition().y};
}

// Starts a glide to the cell, which Update then performs; a new call during a glide restarts it
// from the current position.
void PracticeSelect::SetScrolling(int idx, bool reward) {
  pw::ui::ScrollRect* s = scrollMain.Get();
  SelectTeamScrollCell* c = CellAt(idx, reward);
  if (!s || !s->content || !c) return;
  scrollStartPos = s->content->anchoredPosition();
  // The content is moved to the target for a moment so that the scroll rect can clamp it; the
  // result is read back as the end point and the start position restored before the glide begins.
  s->content->SetAnchoredPosition(CentringPosition(&c->transform()));
  s->SetHorizontalNormalizedPosition(pw::Mathf::Clamp01(s->horizontalNormalizedPosition()));
  scrollEndPos = s->content->anchoredPosition();
  s->content->SetAnchoredPosition(scrollStartPos);
  // Leftover inertia would compete with the glide, and dragging is blocked through the drag image
  // until Update finishes it.
  s->StopMovement();
  if (pw::ui::NonDrawingGraphic* d = dragImage.Get()) d->raycastTarget = false;
  scrollTimer = 0;
  scrolling = true;
}

void PracticeSelect::SetDescriptionText(const std::string& title, const std::string& desc, pw::ui::SpritePtr sprite,
                                        pw::Transform* cell) {
  // The selector becomes a child of the chosen cell, at the lowest sibling index so that it draws
  // behind the cell's other children, and scrolls along with it.
  if (pw::ui::RectTransform* s = selector.Get(); s && cell) {
    s->transform().SetParent(cell, false);
    s->transform().SetSiblingIndex(0);
    s->SetAnchoredPosition({0, 0});
    s->gameObject()->SetActive(true);
  }
  if (pw::ui::Text* t = descriptionText.Get()) t->SetText(pw::ui::Utf8::ToUpper(desc));
  if (pw::ui::Text* t = titleText.Get()) t->SetText(pw::ui::Utf8::ToUpper(title));
  if (pw::ui::Image* f = fieldImage.Get()) f->SetSprite(sprite);
}

void PracticeSelect::SetDesc(const std::string& str) {
  // "index.reward"; anything else, or an index with no cell, leaves the selection as it was.
  const size_t dot = str.find('.');
  if (dot == std::string::npos) return;
  int idx = -1, reward = -1;
  auto a = std::from_chars(str.data(), str.data() + dot, idx);
  auto b = std::from_chars(str.data() + dot + 1, str.data() + str.size(), reward);
  // Both numbers must use up their whole part: "3.1" is reward cell 3 and "3.0" practice cell 3,
  // while "3x.1" and "3." are rejected.
  if (a.ec != std::errc() || a.ptr != str.data() + dot || b.ec != std::errc() || b.ptr != str.data() + str.size()) return;
  const bool isReward = reward == 1;
  auto& data = isReward ? cellRewardData : cellData;
  SelectTeamScrollCell* cell = CellAt(idx, isReward);
  if (!cell || idx >= static_cast<int>(data.size())) return;
  // Has to be worked out before the selection fields are overwritten below.
  const bool sameAsBefore = idx == selectedIdx && (selectedReward == 1) == isReward;
  if (SelectTeamScrollCell* prev = CellAt(selectedIdx, selectedReward == 1)) prev->SetSelected(false);
  selectedIdx = idx;
  selectedReward = isReward ? 1 : 0;
  selectedData = &data;
  selectedCells = isReward ? &rewardCells : &allCells;
  cell->SetSelected(true);
  const ScrollViewCellData& d = data[static_cast<size_t>(idx)];
  if (pw::ui::Text* t = playButtonText.Get())
    t->SetText(Vud::Get(isReward ? "mainmenu_reward_claim" : "pratcise_play", Vud::NotTranslated));
  SetDescriptionText(d.title, d.desc, d.practiceImage, &cell->transform());
  SetScrolling(idx, isReward);
  // Tapping the selected cell again closes an open panel, and tapping another cell keeps it open
  // with new text. During a slide the selection still changes, but the slide runs on in its
  // direction.
  if (!opening) {
    pw::ui::RectTransform* panel = descriptionWindow.Get();
    if (opened && sameAsBefore) {
      opened = false;
      opening = true;
    } else if (!opened) {
      if (panel) panel->gameObject()->SetActive(true);
      opened = true;
      opening = true;
    }
  }
  _selectedTeamId = d.teamId;
  pw::Trace::Write("legacy_practice_select", {{"index", idx}, {"reward", isReward}, {"open", opened}});
}

// Fills the carousel with one category and does nothing if that category is already shown.
// _previousCategory is set only at the end, so a call made while the database is missing can be
// repeated.
void PracticeSelect::SetScroll(int category, int index) {
  if (category == _previousCategory) return;
  ClearSelection();
  ForceCloseDescription();
  const PratciseDatabase* db = Database::Pratcises();
  if (!db) return;
  const int m = MaxFinished();
  std::vector<ScrollViewCellData> list;
  int n = 0, reached = 0;
  for (const PratciseDefinition& p : db->GetPratcisesByCategory(category)) {
    ScrollViewCellData d;
    d.sprite = LegacyArt::PracticeLogo(p.Id());
    d.state = p.Id() <= m ? 2 : (p.Id() == m + 1 ? 1 : 0);
    d.teamId = p.Id();
    d.title = p.Title();
    d.desc = p.Description();
    d.indexInCategory = ++n;
    d.practiceImage = LegacyArt::PracticePicture(p.Id());
    // Counts done practices plus the next one. With m = 7 and ids 6 to 10 in the category, 6, 7
    // and 8 count, so reached is 3.
    if (d.state != 0) ++reached;
    list.push_back(std::move(d));
  }
  SelectTeamScrollRect* s = scrollRect.Get();
  if (s) {
    s->UpdateData(list, reached, true);
    if (index > 0) s->SelectCellByIndex(index, false, SelectTeamScrollRect::TapScrollTime);
  }
  _previousCategory = category;
  cellList = s ? s->CellList() : std::vector<SelectTeamScrollCell*>{};
}

// For a selected reward the button claims instead. A practice must be done already or be the next
// one, so ids run from 1 to MaxFinished() + 1.
void PracticeSelect::PlayClicked() {
  if (selectedReward == 1) {
    ClaimClicked();
    return;
  }
  const PratciseDatabase* db = Database::Pratcises();
  const int id = _selectedTeamId;
  if (!db || id < 1 || id > MaxFinished() + 1) return;
  const PratciseDefinition* p = db->GetPratciseById(id);
  GameInfo* info = GameInfo::Instance();
  MainMenu* menu = MainMenu::Instance();
  if (!p || !info || !menu) return;
  if (p->MatchId() >= 1)
    if (const PratciseMatchDefinition* match = db->GetPratciseMatchById(p->MatchId())) {
      // The match of a practice is played between its two teams with nothing of the career at
      // stake: a quick match, since a practice match needs the career row this list has not.
      info->ResetGame();
      info->SetHomeTeamId(match->HomeTeam(), false, KitType::Home);
      info->SetAwayTeamId(match->AwayTeam(), true, KitType::Away);
      info->SetQuickMatchGame(false);
      pw::Trace::Write("legacy_practice_play", {{"id", id}, {"match", match->Id()}});
      menu->PlayPratciseClicked(true);
      return;
    }
  // Reached when the practice names no match or its match is not in the database; it can then
  // start only from its own data.
  if (p->Data().empty()) return;
  info->ResetGame();
  info->SetPratciseGame(0);
  // The game is set up completely before the menu is told to play, with the definition handed over
  // through the start override.
  StartDefinition(p);
  pw::Trace::Write("legacy_practice_play", {{"id", id}, {"match", 0}});
  menu->PlayPratciseClicked(false);
}

// Only state 1 can be claimed, so a second press on a claimed reward has no effect. A claim moves
// saved progress on by one, just as a finished practice would: from 5 to 6 makes practice 6 done
// and 7 next.
void PracticeSelect::ClaimClicked() {
  if (selectedIdx < 0) return;
  pw::Prefs& prefs = pw::Prefs::Current();
  if (prefs.GetInt(RewardKey(selectedIdx), 0) != 1) return;
  GameData::SetInt(Core::MaxFinishedPracticeIDKey, MaxFinished() + 1);
  prefs.SetInt(RewardKey(selectedIdx), 2);
  GameData::ApplyChanges();
  pw::Trace::Write("legacy_practice_claim", {{"index", selectedIdx}});
  // Comes last because it reads the values just saved and also resets selectedIdx, which the trace
  // above still needs.
  SetAllCells();
}

void PracticeSelect::BackClicked() {
  // The first press only slides the panel out. The panel stays active until the slide ends, so
  // presses during it are swallowed and the window is left only by a later one.
  if (DescriptionIsOpen()) {
    if (!opening && opened) {
      opened = false;
      opening = true;
    }
    return;
  }
  if (MainMenu* m = MainMenu::Instance()) m->BackClicked(false);
}

void PracticeSelect::SetDefault() {
  ClearSelection();
  ForceCloseDescription();
}

// Only records the id; DescriptionState compares it with the carousel's selection.
void PracticeSelect::SelectItemById(int id, bool) { _selectedTeamId = id; }

// Toggles the panel, but only when the carousel's selected item is the recorded one and no slide
// is running. Activating the panel comes first so that it is visible while sliding in.
void PracticeSelect::DescriptionState() {
  SelectTeamScrollRect* s = scrollRect.Get();
  if (!s || opening || s->SelectedTeamID() != _selectedTeamId) return;
  if (!opened)
    if (pw::ui::RectTransform* d = descriptionWindow.Get()) d->gameObject()->SetActive(true);
  opened = !opened;
  opening = true;
}

bool PracticeSelect::DescriptionIsOpen() const {
  const pw::ui::RectTransform* d = descriptionWindow.Get();
  return d && d->gameObject()->activeSelf();
}

// Changes what the cell shows and plays the matching effect; saved progress is untouched, so the
// next SetAllCells restores the real state.
void PracticeSelect::SetCellState(int idx, int state) {
  if (state < 0 || state > 2 || idx < 0 || idx >= static_cast<int>(cellData.size())) return;
  cellData[static_cast<size_t>(idx)].state = state;
  if (SelectTeamScrollCell* c = CellAt(idx, false)) {
    c->SetCell(cellData[static_cast<size_t>(idx)], false);
    if (state == 2) c->PlayDonePS();
    if (state == 1) c->PlayUnlockPS();
  }
}

// The index is checked after the delay, against the list as it is by then.
pw::Routine PracticeSelect::TestCoroutine(float delay, int idx, int state) {
  co_await pw::Seconds(delay);
  SetCellState(idx, state);
}

// Scales the distance from the centre 0.5 by `power`: x = 0.75 with power 0.5 gives (0.5 * 0.5 +
// 1) / 2 = 0.625. Power 1 returns the input unchanged.
pw::Vector2 PracticeSelect::ParallaxPosition(float x, float y, float power) {
  return {(pw::Mathf::Lerp(-1, 1, x) * power + 1) / 2, (pw::Mathf::Lerp(-1, 1, y) * power + 1) / 2};
}

void PracticeSelect::ScrollTest() {
  pw::ui::ScrollRect* main = scrollMain.Get();
  if (!main) return;
  const pw::Vector2 n = main->normalizedPosition();
  // The layers get the same normalized position as the main list, so how fast each one moves
  // depends on how far its own content can travel.
  for (pw::ui::ScrollRect* p : {scrollParallax1.Get(), scrollParallax2.Get(), scrollParallax3.Get()})
    if (p) p->SetNormalizedPosition(ParallaxPosition(n.x, n.y, 1));
}

void PracticeSelect::Update() {
  const float dt = pw::Time::deltaTime();
  if (scrolling) {
    scrollTimer += dt * ScrollSpeed;
    if (pw::ui::ScrollRect* s = scrollMain.Get(); s && s->content) {
      // The timer may pass 1 on a long frame; capping t makes the glide end exactly on
      // scrollEndPos.
      const float t = std::min(scrollTimer, 1.0f);
      s->content->SetAnchoredPosition({pw::Mathf::Lerp(scrollStartPos.x, scrollEndPos.x, t),
                                       pw::Mathf::Lerp(scrollStartPos.y, scrollEndPos.y, t)});
      ScrollTest();
    }
    if (scrollTimer >= 1) {
      scrolling = false;
      if (pw::ui::NonDrawingGraphic* d = dragImage.Get()) d->raycastTarget = true;
    }
  }
  if (opening) {
    // The timer is 0 with the panel fully shown and 1 with it hidden, so opening counts down and
    // closing counts up. A full slide takes 1 / SlideSpeed seconds.
    timer += (opened ? -1.0f : 1.0f) * SlideSpeed * dt;
    timer = pw::Mathf::Clamp01(timer);
    if ((opened && timer <= 0) || (!opened && timer >= 1)) {
      opening = false;
      // The panel is deactivated only once it is fully out, which is also when DescriptionIsOpen
      // turns false.
      if (!opened)
        if (pw::ui::RectTransform* d = descriptionWindow.Get()) d->gameObject()->SetActive(false);
    }
  }
  if (pw::ui::RectTransform* d = descriptionWindow.Get())
    d->SetAnchoredPosition({pw::Mathf::Lerp(PanelShownX, PanelHiddenX, timer), d->anchoredPosition().y});
  if (pw::ui::RectTransform* s = selector.Get()) {
    // The scale swings between 1.6 and 1.8; going 0.2 up and 0.2 down at half speed takes 0.8
    // seconds.
    const float p = pw::Mathf::PingPong(pw::Time::time() * 0.5f, 0.2f);
    s->transform().SetLocalScale({1.6f + p, 1.6f + p, 1});
  }
}

/*
 * Builds and drives a paged knock-out tree: eight pair widgets in one scrolling container, shown
 * on three pages. Setup creates the pairs, fills them from the tournament's ties round by round
 * and keeps the user's first unplayed leg in _nextMatch, which the play handlers later send to the
 * hub. Arrows and sideways swipes both end in ChangeStageProgress, whose routine moves the pairs
 * and the container height together while _isChanging holds off further requests. Clear stops the
 * routines and destroys the pairs, so it belongs between two builds.
 */
#include "game/ui/screens/PlayoffTree.h"

#include <cmath>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/Core.h"
#include "game/match/GameInfo.h"
#include "game/match/KitType.h"
#include "game/practice/PratciseBubble.h"
#include "game/progress/TournamentProgress.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/ui/screens/TournamentMatch.h"
#include "game/ui/screens/TournamentMatchPair.h"
#include "game/ui/screens/TournamentTreeLayout.h"
#include "game/ui/shell/MainMenu.h"

namespace L = TournamentTreeLayout;

namespace {
void Click() {
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}
}  // namespace

// The screen's own reference wins and the singleton is the fallback. Both can be null, so callers
// test the result.
MainMenu* PlayoffTree::Hub() const { return mainMenu ? mainMenu.Get() : MainMenu::Instance(); }

// Loaded on first use and then kept. While _layout is empty each call tries the load again, so
// callers must be ready for null.
const pw::AnimatorController* PlayoffTree::Layout() const {
  if (!_layout) _layout = pw::AnimatorController::Load(L::AssetPath);
  return _layout.get();
}

void PlayoffTree::Awake() {
  GameMode::Awake();
  // A curve set in the scene is kept; only an empty one is replaced, because PageChange evaluates
  // it on each animated frame.
  if (progressCurve.empty())
    progressCurve = pw::AnimationCurve({pw::Keyframe{0, 0, 0, 0, true}, pw::Keyframe{1, 1, 0, 0, true}});
}

void PlayoffTree::SetupMode() {
  GameMode::SetupMode();
  if (MainMenu* hub = Hub()) hub->SetupTournamentMode(this);
}

// An index outside the eight slots gives null, just as an empty slot does, so callers need one
// test only.
TournamentMatchPair* PlayoffTree::Slot(int i) const {
  return i >= 0 && i < NumSlots ? slots[static_cast<size_t>(i)].Get() : nullptr;
}

float PlayoffTree::TreeHeight() const { return matchParent ? matchParent->sizeDelta().y : 0.0f; }

float PlayoffTree::ScrollOffset() const { return matchParent ? matchParent->anchoredPosition().y : 0.0f; }

// --- building

TournamentMatchPair* PlayoffTree::CreateMatchPair(int i, int stage, float progress, bool isFinale) {
  if (!matchParent || i < 0 || i >= NumSlots) return nullptr;
  const auto& prefab = isFinale ? finaleMatchPrefab : matchPairPrefab;
  TournamentMatchPair* pair = prefab ? prefab(&matchParent->transform()) : nullptr;
  if (!pair) return nullptr;
  // Slots run through the stages in order: 0 to 3 are stage 0, 4 and 5 stage 1, 6 stage 2 and 7
  // the final. The index counts within the stage, so slot 5 becomes index 1 of stage 1, and slots
  // 6 and 7 both get 0.
  const int index = stage == 0 ? i : stage == 1 ? i - 4 : 0;
  pair->Setup(this, stage, index, progress);
  slots[static_cast<size_t>(i)].Reset(pair);
  return pair;
}

void PlayoffTree::Setup(std::shared_ptr<TournamentProgress> progress, int myTeam) {
  _mySelectedTeamID = myTeam;
  _progress = progress;
  _language = Vud::CurrentLanguageLabel();
  if (startNewButton) startNewButton->SetActive(false);
  const int s = progress ? progress->GetStage(myTeam, true) : -1;
  // There are three pages for four stages, as the final shares page 2 with the semi-finals. Stage
  // 3 and the -1 of a missing tournament therefore both open page 2.
  stageProgress = myTeamStagePosition = (s > 2 || s < 0) ? 2 : s;
  // Reaching a stage counts once per tournament, not at every build of the tree.
  if (s >= 1 && s <= 3) {
    // One bit per stage: with the quarter-finals credited the stored value is 2, and reaching
    // stage 2 adds 4 to make 6. Stage 0 earns nothing, which is why ids starts with an unused 0
    // that lets the stage index it directly.
    const int bit = 1 << s;
    pw::Prefs& prefs = pw::Prefs::Current();
    const int credited = prefs.GetInt(TournamentProgress::ReachCreditedKey, 0);
    if (!(credited & bit)) {
      static constexpr int ids[] = {0, Core::AchievementTournamentReachQuarterfinalsId,
                                    Core::AchievementTournamentReachSemifinalsId, Core::AchievementTournamentReachFinalsId};
      if (MainMenu* hub = Hub()) hub->AchievementUpdate(ids[s], true);
      prefs.SetInt(TournamentProgress::ReachCreditedKey, credited | bit);
      (void)prefs.Flush();
    }
  }
  // This only drops the references; taking the pair objects out of the scene is the work of Clear.
  slots = {};
  myPair.Reset(nullptr);
  _nextMatch.reset();
  isMyIndex = false;
  const float t = L::PageTime(stageProgress);
  bool bubbleFirst = true;
  int bubblePos = -1;
  auto stageTies = [&](int stage) {
    return progress ? progress->MatchesPerStage(stage) : std::vector<TournamentProgressMatch*>{};
  };
  // The pairs of a stage must exist before its ties are processed, since ProcessStageMatch looks
  // its widget up in slots and skips the drawing when the slot is empty.
  for (int i = 0; i < 4; ++i) CreateMatchPair(i, 0, t, false);
  int n = 0;
  for (TournamentProgressMatch* tie : stageTies(0)) {
    if (n >= 8) break;
    // Two ties share a pair, the even one on its first widget: tie 5 goes to slot 2 as the second.
    ProcessStageMatch(0, tie, n / 2, myTeam, n % 2 == 0);
    // ProcessStageMatch raises isMyIndex when the tie has just become the next match. It is read
    // and lowered here at once, or the following tie would be taken for the user's too.
    if (isMyIndex) {
      // The tip speaks of the first leg while that has no result, and of the second leg
      // afterwards.
      bubbleFirst = !tie->FirstGame();
      bubblePos = n;
      if (!myPair) myPair = slots[static_cast<size_t>(n / 2)];
      isMyIndex = false;
    }
    ++n;
  }
  for (int i = 4; i < 6; ++i) CreateMatchPair(i, 1, t, false);
  n = 0;
  for (TournamentProgressMatch* tie : stageTies(1)) {
    if (n >= 4) break;
    // The same pairing, shifted past the four slots of stage 0: tie 3 goes to slot 5 as the
    // second.
    ProcessStageMatch(1, tie, 4 + n / 2, myTeam, n % 2 == 0);
    if (isMyIndex) {
      if (!myPair) myPair = slots[static_cast<size_t>(4 + n / 2)];
      isMyIndex = false;
    }
    ++n;
  }
  CreateMatchPair(6, 2, t, false);
  n = 0;
  for (TournamentProgressMatch* tie : stageTies(2)) {
    if (n >= 2) break;
    ProcessStageMatch(2, tie, 6, myTeam, n % 2 == 0);
    if (isMyIndex) {
      if (!myPair) myPair = slots[6];
      isMyIndex = false;
    }
    ++n;
  }
  CreateMatchPair(7, 3, t, true);
  if (TournamentProgressMatch* final = progress ? progress->MatchPerStage(3) : nullptr) {
    // With no unplayed leg found in the earlier rounds, the final takes the focus, so a user who
    // is already out still lands on it. Without a final either, myPair stays null and FocusMyTeam
    // does nothing.
    if (!myPair) myPair = slots[7];
    ProcessStageMatch(3, final, 7, myTeam, true);
  }
  _built = true;
  if (matchParentScroll) matchParentScroll->SetEnabled(true);
  _expandedSize = L::ExpandedSize;
  _collapsedSize = L::CollapsedSize;
  ChangeContainerSize(stageProgress == 0 ? _expandedSize : _collapsedSize);
  StartRoutine(SetBubbleTest(bubbleFirst, bubblePos));
  UpdateStageTexts();
  isMyIndex = false;
}

void PlayoffTree::ProcessStageMatch(int stage, TournamentProgressMatch* tie, int slot, int myTeam, bool first) {
  // A tie with a side whose id is below 1 is passed over whole: its widget stays as created and
  // the start-new button is not touched.
  if (!tie || tie->HomeTeamId() < 1 || tie->AwayTeamId() < 1) return;
  TeamDatabase* teams = Database::Teams();
  const TeamDefinition* a = teams ? teams->GetTeamById(tie->HomeTeamId()) : nullptr;
  const TeamDefinition* b = teams ? teams->GetTeamById(tie->AwayTeamId()) : nullptr;
  bool isNext = false;
  // Rounds are processed from first to last and only an empty _nextMatch is filled, so the
  // earliest unplayed tie wins.
  if (!_nextMatch && tie->Holds(myTeam) && !tie->WasPlayed()) {
    // The second leg is played at the other ground: the tie's second team at home.
    const bool secondLeg = tie->HasTwoMatches() && tie->FirstGame();
    // For a tie of teams 7 and 12 whose first leg is played, _nextMatch gets 12 at home and 7
    // away. The tie itself keeps its order, which the widgets use.
    const int home = secondLeg ? tie->AwayTeamId() : tie->HomeTeamId();
    const int away = secondLeg ? tie->HomeTeamId() : tie->AwayTeamId();
    _nextMatch = std::make_shared<TournamentProgressMatch>(stage, home, away, stage < 3);
    isMyIndex = true;
    isNext = true;
  }
  // Each tie sets the button again, so the last one processed decides. Setup takes the final last,
  // and the button shows only when that has been played.
  if (startNewButton) startNewButton->SetActive(stage == 3 && tie->WasPlayed());
  TournamentMatchPair* pair = Slot(slot);
  TournamentMatch* widget = pair ? (first ? pair->PrvyZapas() : pair->DruhyZapas()) : nullptr;
  if (widget) SetupSlot(widget, *tie, a, b, myTeam, isNext);
}

void PlayoffTree::SetupSlot(TournamentMatch* widget, TournamentProgressMatch& tie, const TeamDefinition* first,
                            const TeamDefinition* second, int myTeam, bool isNextMatch) {
  widget->SetParent(this);
  widget->SetIsNextMatch(isNextMatch);
  // Names and flags are set for both sides or for neither: one team missing from the table leaves
  // the two unset.
  if (first && second) {
    // This marks both sides of the user's tie, while the comparison in each call marks the user's
    // own side only.
    const bool mine = first->ID() == myTeam || second->ID() == myTeam;
    widget->SetFirstTeam(DescriptorArt::Sprite(first->Flag()), first->ID(), first->ShortName(), first->ID() == myTeam, mine);
    widget->SetSecondTeam(DescriptorArt::Sprite(second->Flag()), second->ID(), second->ShortName(), second->ID() == myTeam, mine);
  }
  // A side the team table lacks stays empty; the tie's legs and result still show.
  const bool mine = tie.Holds(myTeam);
  const TournamentProgressMatchResult* leg1 = tie.FirstGame();
  if (!leg1) {
    widget->SetPrvyVysledok();
    widget->SetDruhyVysledok();
    return;
  }
  // In a leg's result winner 1 is the home side, a higher value the away side, and anything below
  // 1 leaves both marks off.
  bool penH = leg1->Winner() >= 1 && leg1->Winner() == 1;
  bool penA = leg1->Winner() >= 1 && leg1->Winner() != 1;
  widget->SetPrvyVysledok(leg1->HomeGoals(), leg1->AwayGoals(), penH, penA);
  if (const TournamentProgressMatchResult* leg2 = tie.SecondGame()) {
    // Marks are replaced only when the second leg names a winner; otherwise those of the first leg
    // carry over.
    if (leg2->Winner() > 0) {
      penH = leg2->Winner() == 1;
      penA = !penH;
    }
    widget->SetDruhyVysledok(leg2->HomeGoals(), leg2->AwayGoals(), penH, penA);
    widget->SetWinnerLoser(tie.WinnerID() == tie.AwayTeamId(), mine, false, false);
    return;
  }
  widget->SetDruhyVysledok();
  // Only the final, round 3, is settled by a single leg and goes on to the winner.
  if (tie.Round() < 3) return;  // first leg played, the second to come: no winner yet
  widget->SetWinnerLoser(tie.WinnerID() == tie.AwayTeamId(), mine, true, false);
}

void PlayoffTree::Clear() {
  // Stopped first, so that a waiting page change or tip does not wake up to a tree that has been
  // emptied.
  StopAllRoutines();
  for (auto& s : slots)
    if (TournamentMatchPair* p = s.Get()) {
      p->transform().SetParent(nullptr, false);
      pw::Destroy(p->gameObject());
    }
  slots = {};
  myPair.Reset(nullptr);
  _nextMatch.reset();
  _built = false;
  // A stopped PageChange never reaches its own reset, and with the flag left on
  // ChangeStageProgress would refuse every later page.
  _isChanging = false;
  _bubbleInfoId = 0;
  if (bubble) bubble->Hide();
  ChangeContainerSize(_collapsedSize);
}

// --- showing and paging

void PlayoffTree::Show() {
  GameMode::Show();
  for (auto& s : slots)
    if (TournamentMatchPair* p = s.Get()) p->EnableStartNewButton(true);
  FocusMyTeam();
}

void PlayoffTree::Hide() {
  for (auto& s : slots)
    if (TournamentMatchPair* p = s.Get()) p->EnableStartNewButton(false);
  // Update stops reading touches once the screen is hidden, so the end of a running swipe would be
  // missed. The swipe flags and the scroll lock are released here instead.
  swiping = blockSwipe = false;
  if (matchParentScroll) matchParentScroll->vertical = true;
  GameMode::Hide();
}

// Jumps without animation to the page of the user's stage and scrolls the user's pair towards the
// middle of the view.
void PlayoffTree::FocusMyTeam() {
  TournamentMatchPair* focus = myPair.Get();
  if (!focus) return;
  stageProgress = myTeamStagePosition;
  const float t = L::PageTime(stageProgress);
  UpdateStageProgress(t);
  const float height = stageProgress == 0 ? _expandedSize : _collapsedSize;
  // The height comes before the scroll position, because resizing may pull the scroll back into
  // range and the centring below counts on the same height.
  ChangeContainerSize(height);
  UpdateStageTexts();
  L::PairRect r;
  const pw::AnimatorController* layout = Layout();
  if (matchParentScroll && matchParent && layout && L::Sample(*layout, focus->Stage(), focus->Index(), t, r)) {
    // Movement left over from an earlier drag would otherwise carry the content away from the
    // position set next.
    matchParentScroll->StopMovement();
    // The layout's y is turned into a depth below the top: a centre at -600 becomes 600.
    const float depth = -L::CentreY(r, focus->Index());
    matchParent->SetAnchoredPosition({matchParent->anchoredPosition().x, L::CenteredScroll(depth, viewHeight, height)});
  }
  TraceTree();
}

// Swipes pass false and so page without the click sound. The limits are left to
// ChangeStageProgress.
void PlayoffTree::RightClicked(bool audio) {
  if (audio) Click();
  ChangeStageProgress(stageProgress + 1);
}

void PlayoffTree::LeftClicked(bool audio) {
  if (audio) Click();
  ChangeStageProgress(stageProgress - 1);
}

void PlayoffTree::ChangeStageProgress(int p) {
  if (_isChanging) return;
  // On page 2 a step to the right asks for 3, is clamped back to 2 and ends at the next test.
  const int target = std::clamp(p, 0, 2);
  if (target == stageProgress) return;
  _isChanging = true;
  // Only page 0 uses the tall container, so moving between pages 1 and 2 leaves the height alone.
  const bool animateHeight = target == 0 || stageProgress == 0;
  // Both headings name the target page at once.
  if (lavyStlpec) lavyStlpec->SetText(StageName(target, false));
  if (pravyStlpec) pravyStlpec->SetText(StageName(target, true));
  pw::Routine r = PageChange(target, animateHeight);
  StartRoutine(std::move(r));
}

pw::Routine PlayoffTree::PageChange(int target, bool animateHeight) {
  const float start = L::PageTime(stageProgress), end = L::PageTime(target);
  // The distance in page time is also the length in seconds: pages 0.5 apart take half a second.
  const float duration = std::fabs(end - start);
  const float h0 = TreeHeight(), h1 = target > 0 ? _collapsedSize : _expandedSize;
  if (duration > 0) {
    co_await pw::NextFrame();
    float elapsed = 0;
    while (true) {
      elapsed += pw::Time::deltaTime();
      if (elapsed >= duration) break;
      const float e = progressCurve.Evaluate(std::clamp(elapsed / duration, 0.0f, 1.0f));
      UpdateStageProgress(start + (end - start) * e);
      if (animateHeight) ChangeContainerSize(h0 + (h1 - h0) * e);
      co_await pw::NextFrame();
    }
  }
  // The loop leaves before drawing its last step, so the exact end values are set here whatever
  // the final frame's length. With a duration of 0 this is the whole change.
  UpdateStageProgress(end);
  if (animateHeight) ChangeContainerSize(h1);
  const int from = stageProgress;
  // The page number moves only when the animation is over; until then stageProgress names the page
  // being left.
  stageProgress = target;
  _isChanging = false;
  pw::Trace::Write("tournament_page", {{"from", from}, {"page", target}, {"height", TreeHeight()}});
}

// Page p shows stage p on the left and p + 1 on the right: page 2 reads tournament_stage2 and
// tournament_stage3. Other pages give an empty heading.
std::string PlayoffTree::StageName(int p, bool right) {
  if (p < 0 || p > 2) return "";
  return Vud::Get("tournament_stage" + std::to_string(right ? p + 1 : p), Vud::NotTranslated);
}

void PlayoffTree::UpdateStageTexts() {
  if (lavyStlpec) lavyStlpec->SetText(StageName(stageProgress, false));
  if (pravyStlpec) pravyStlpec->SetText(StageName(stageProgress, true));
}

void PlayoffTree::UpdateStageProgress(float progress) {
  for (auto& s : slots)
    if (TournamentMatchPair* p = s.Get()) p->UpdateProgress(progress);
}

void PlayoffTree::ChangeContainerSize(float ySize) {
  if (!matchParent) return;
  // With the header's view of 780, shrinking to 785 leaves a range of 5, so a scroll of 400 is
  // pulled back to 5. Content shorter than the view gives a range of 0.
  matchParent->SetSizeDelta({matchParent->sizeDelta().x, ySize});
  // The content's top stays in range as the tree shrinks.
  const float range = std::max(0.0f, ySize - viewHeight);
  const pw::Vector2 p = matchParent->anchoredPosition();
  if (p.y > range) matchParent->SetAnchoredPosition({p.x, range});
  // The gradient needs more than 15 units of overflow: at 785 it is off, at 1555 it is on.
  if (topGradient) topGradient->SetEnabled(viewHeight < ySize - 15.0f);
}

// --- the tip bubble

pw::Routine PlayoffTree::SetBubbleTest(bool first, int pos) {
  co_await pw::EndOfFrame();
  _bubbleInfoId = 0;
  PratciseBubble* b = bubble.Get();
  L::PairRect r;
  const pw::AnimatorController* layout = Layout();
  // A position is a tie of the round of 16, so pos / 2 finds its pair: tie 5 belongs to pair 2.
  // The default of -1 ends here and hides the bubble.
  if (pos < 0 || pos > 7 || !b || !layout || !L::Sample(*layout, 0, pos / 2, L::PageTime(stageProgress), r)) {
    if (b) b->Hide();
    TraceTree();
    co_return;
  }
  b->Show();
  // The id picks the text and doubles as state: 0 means no tip, which TraceTree and UpdateTexts
  // test.
  _bubbleInfoId = first ? 1 : 2;
  const std::string text = Vud::Get("tournament_info_" + std::to_string(_bubbleInfoId), Vud::NotTranslated);
  b->Setup(text, L::BubblePosition(first, pos, r.position.y), false, L::BubbleDirection(pos), false);
  b->transform().SetAsLastSibling();
  TraceTree();
}

void PlayoffTree::TraceTree() {
  if (!_built) return;
  PratciseBubble* b = bubble.Get();
  const bool shown = b && !b->IsHidden() && _bubbleInfoId != 0;
  // A missing next match is written as stage -1, since 0 is a real stage, and as team ids of 0.
  pw::Trace::Write("tournament_tree", {{"team", _mySelectedTeamID},
                                       {"page", stageProgress},
                                       {"height", TreeHeight()},
                                       {"bubble", shown ? _bubbleInfoId : 0},
                                       {"bubble_x", shown ? b->AnchoredPos().x : 0.0f},
                                       {"bubble_y", shown ? b->AnchoredPos().y : 0.0f},
                                       {"next_stage", _nextMatch ? _nextMatch->Round() : -1},
                                       {"next_leg", _progress ? _progress->GetRound(_mySelectedTeamID) : 0},
                                       {"next_home", _nextMatch ? _nextMatch->HomeTeamId() : 0},
                                       {"next_away", _nextMatch ? _nextMatch->AwayTeamId() : 0}});
}

// --- swipes

void PlayoffTree::Update() {
  GameMode::Update();
  if (IsHidden()) return;
  Swipe();
}

void PlayoffTree::Swipe() {
  // A swipe is measured in the camera's world units; the screen pages by swipe only with one.
  if (!pw::Camera::main() || pw::Input::touchCount() == 0) return;
  const pw::Touch& touch = pw::Input::GetTouch(0);
  const float screenH = static_cast<float>(pw::Screen::height());
  const pw::Vector2 pos = L::SwipeUnits(touch.position, screenH);
  if (touch.phase == pw::TouchPhase::Began) {
    if (PratciseBubble* b = bubble.Get(); b && !b->IsHidden()) {
      b->Hide();
      // Clearing the id as well keeps a later language change from setting up the dismissed tip
      // again.
      _bubbleInfoId = 0;
    }
    if (!swiping) {
      swiping = true;
      startPosition = pos;
    }
  }
  if (touch.phase == pw::TouchPhase::Ended || touch.phase == pw::TouchPhase::Canceled) {
    swiping = false;
    blockSwipe = false;
    if (matchParentScroll) matchParentScroll->vertical = true;
    return;
  }
  if (!swiping) return;
  const float dx = std::fabs(pos.x - startPosition.x), dy = std::fabs(pos.y - startPosition.y);
  pw::ui::ScrollRect* scroll = matchParentScroll.Get();
  // Whichever direction first passes 1 unit claims the touch. A vertical drag bars paging until
  // the finger lifts; a sideways one locks the scroll, which in turn keeps blockSwipe from being
  // set.
  if (dy > 1 && scroll && scroll->vertical) blockSwipe = true;
  if (dx > 1 && !blockSwipe && scroll) scroll->vertical = false;
  // Paging asks for more than 2 units across with at most 1 up or down: 1.5 across only locks the
  // scroll, 2.1 across with 0.4 down turns the page.
  if (dy <= 1 && !blockSwipe && dx > 2) {
    if (pos.x > startPosition.x) LeftClicked(false);
    else RightClicked(false);
    // One touch turns one page at most. The scroll lock stays until the touch ends.
    swiping = false;
  }
}

// --- launching, abandoning, back

void PlayoffTree::FillGameInfo() {
  // Needs a _nextMatch, which both callers check first. The reset must come before the setters or
  // it would wipe what they store.
  GameInfo* info = GameInfo::Instance();
  info->ResetGame();
  info->SetHomeTeamId(_nextMatch->HomeTeamId(), _nextMatch->HomeTeamId() == _mySelectedTeamID, KitType::Home);
  info->SetAwayTeamId(_nextMatch->AwayTeamId(), _nextMatch->AwayTeamId() == _mySelectedTeamID, KitType::Away);
  info->SetTournamentGame(Core::TournamentStagePlayOff, _nextMatch->Round());
}

void PlayoffTree::PlayClicked() {
  if (!_nextMatch || _mySelectedTeamID == 0) return;
  FillGameInfo();
  MainMenu* hub = Hub();
  // The hub's tournament is preferred to the one kept from Setup, which serves when the hub has
  // none.
  const TournamentProgress* progress = hub && hub->GetTournamentProgress() ? hub->GetTournamentProgress().get() : _progress.get();
  const int s = progress ? progress->GetStage(_mySelectedTeamID, true) : -1;
  const std::string title = s >= 0 && s <= 3 ? Vud::Get("tournament_stage" + std::to_string(s), Vud::NotTranslated) : "";
  if (hub) hub->ShowMatchPreview(GameType::Tournament, _nextMatch->HomeTeamId(), _nextMatch->AwayTeamId(), title, 1);
}

// Uses the same checks and game settings as PlayClicked, but goes straight to the hub's play
// without a preview.
void PlayoffTree::PlayMatch() {
  if (!_nextMatch || _mySelectedTeamID == 0) return;
  FillGameInfo();
  if (MainMenu* hub = Hub()) hub->PlayClicked();
}

void PlayoffTree::StartNewClicked() {
  MainMenu* hub = Hub();
  ConfirmWindow* confirm = hub ? hub->confirmWindow.Get() : nullptr;
  if (!confirm) return;
  confirm->Show();
  confirm->Setup(this, ConfirmWindowContext::Tournament);
}

void PlayoffTree::DialogConfirm() {
  MainMenu* hub = Hub();
  if (!hub) return;
  // The tournament is cancelled before the hub's tournament entry runs; BackClicked makes that
  // same call with the tournament kept.
  hub->CancelTournament();
  hub->TournamentClicked(false, true);
}

void PlayoffTree::DialogHideCallback() {
  MainMenu* hub = Hub();
  if (ConfirmWindow* confirm = hub ? hub->confirmWindow.Get() : nullptr) confirm->Hide();
}

void PlayoffTree::BackClicked() {
  if (MainMenu* hub = Hub()) hub->TournamentClicked(false, true);
}

void PlayoffTree::UpdateTexts() {
  UpdateStageTexts();
  const std::string label = Vud::CurrentLanguageLabel();
  // Headings are refreshed at each call, but team names and the tip only when the language label
  // differs from the last one seen.
  if (label == _language) return;
  _language = label;
  for (auto& s : slots)
    if (TournamentMatchPair* p = s.Get())
      for (TournamentMatch* m : {p->PrvyZapas(), p->DruhyZapas()})
        if (m) m->UpdateTeamNames();
  if (PratciseBubble* b = bubble.Get(); b && _bubbleInfoId != 0)
    b->Setup(Vud::Get("tournament_info_" + std::to_string(_bubbleInfoId), Vud::NotTranslated), b->AnchoredPos(), false,
             b->Direction(), false);
}

// Works from the number of filled slots: four give 1, two give 2, and any other count, such as the
// full eight, gives 0.
int PlayoffTree::GetMinStage() const {
  int n = 0;
  for (const auto& s : slots) n += s ? 1 : 0;
  return n == 4 ? 1 : n == 2 ? 2 : 0;
}

float PlayoffTree::SetupStageProgress(int p, int myStage) {
  // The later of the two stages wins: p 0 with myStage 2 gives page 2.
  stageProgress = std::max(p, myStage);
  return L::PageTime(stageProgress);
}

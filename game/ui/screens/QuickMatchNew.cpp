/*
 * Runs the quick-match screen from opening to play or back, for a plain quick match as well as for
 * the preview of another mode's match. A setup call picks one of these by setting isPreview and
 * the header objects, then Show fills both rosters and prints the shirts, and PlayClicked copies
 * teams, kits and customisation into GameInfo before handing over to the menu. Init comes before
 * anything that places teams, since it chooses the starting pair. Which page is open is held in
 * the bools of mainAnimator, and PageName reads them back for the back button and the trace.
 */
#include "game/ui/screens/QuickMatchNew.h"
#include "game/ui/screens/TeamRoster.h"

#include <string_view>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/Database.h"
#include "game/content/PlayerDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/match/GameInfo.h"
#include "game/players/PlayerNameRender.h"
#include "game/progress/TeamCustomizationProgress.h"
#include "game/progress/TeamCustomizationPlayer.h"
#include "game/services/AudioManager.h"
#include "game/services/NameOrder.h"
#include "game/services/Vud.h"
#include "game/ui/screens/QuickMatchCustomization.h"
#include "game/ui/screens/QuickMatchPlayerModel.h"
#include "game/ui/screens/QuickMatchRosterPlayer.h"
#include "game/ui/screens/QuickMatchScrollRect.h"
#include "game/ui/screens/QuickMatchSelectedTeam.h"
#include "game/ui/shell/MainMenu.h"

namespace {
// Labels for the trace only; a kit that is neither Home nor Away is written as "Total".
const char* KitName(KitType k) { return k == KitType::Home ? "Home" : k == KitType::Away ? "Away" : "Total"; }
const char* TypeName(TeamType t) { return t == TeamType::Nation ? "Nation" : "Club"; }
}  // namespace

// Both pointers are dereferenced unchecked, so the lists being sorted must hold no null entries.
bool SelectTeamItemComparer::operator()(const TeamDefinition* a, const TeamDefinition* b) const {
  return NameOrder::Less(a->Name(), b->Name());
}

QuickMatchNew::QuickMatchNew() : GameMode(GameModeType::QuickMatch) {
  // The first entry matters: Init takes front() as the starting region of both sides, so the list
  // must not be empty and Europe is what a new screen shows.
  groupsFilter = {TeamTypeFlag::Europe, TeamTypeFlag::America, TeamTypeFlag::Other};
}

// --- pure rules -------------------------------------------------------------------------------

float QuickMatchNew::MatchForAspect(float aspect) {
  // The bounds are exclusive: 16:9 (about 1.78) gives 0.5, exactly 2.0 already gives 0.75, and
  // 20:9 (about 2.22) gives 1.
  if (aspect < 2.0f) return 0.5f;
  if (aspect < 2.2f) return 0.75f;
  return 1.0f;
}

// Tournament and Zeri previews take the default branch and show nations, as does any game type
// that falls back to the two fixed preview teams.
TeamType QuickMatchNew::PreviewTeamType(GameType gameType) {
  switch (gameType) {
    case GameType::Season:
    case GameType::DailyChallenge:
    case GameType::VuD: return TeamType::Club;
    default: return TeamType::Nation;
  }
}

// --- openings ---------------------------------------------------------------------------------

void QuickMatchNew::Init() {
  // Show, Hide and SetupMatchPreview all call Init; once the flag is set, teams and filters chosen
  // since then are left alone.
  if (init) return;
  PointNameRenderer();
  filterFlagHome = filterFlagAway = groupsFilter.front();
  if (homeType) homeType->SetText(GetFilterTypeVud(filterFlagHome));
  if (awayType) awayType->SetText(GetFilterTypeVud(filterFlagAway));
  GameInfo* info = GameInfo::Instance();
  // When GameInfo still describes a quick match, its teams, kits and team type come back; after
  // any other game type those ids belong to that mode, so the default club pair is used instead.
  if (info->GameType() == GameType::QuickMatch)
    SetTeamsByID(info->HomeTeamId(), info->HomeTeamKitType(), info->AwayTeamId(), info->AwayTeamKitType(),
                 info->GetTeamType());
  else
    SetTeamsByID(DefaultHomeClubId, KitType::Home, DefaultAwayClubId, KitType::Away, TeamType::Club);
  _setupHome = _setupAway = true;
  SetupTeams(true);
  // The subscriptions live in this vector, so it is emptied before new ones are added and a click
  // is not handled twice.
  _clicks.clear();
  pw::Ref<QuickMatchNew> self(this);
  if (pw::ui::Button* b = nationsButton.Get())
    _clicks.push_back(b->onClick.Subscribe([self] {
      if (self) self->SetupType(TeamType::Nation, false, true);
    }));
  if (pw::ui::Button* b = clubsButton.Get())
    _clicks.push_back(b->onClick.Subscribe([self] {
      if (self) self->SetupType(TeamType::Club, false, true);
    }));
  SetButtons();
  ResetAnimators();
  MainMenu* menu = mainMenu ? mainMenu.Get() : MainMenu::Instance();
  if (QuickMatchCustomization* c = qmCustomization.Get()) c->Init(menu);
}

// Points the menu's name renderer at this screen's two shirt textures, true being the home side.
// It has to run before UpdatePlayerModel, or the names would be printed into whatever target was
// set last.
void QuickMatchNew::PointNameRenderer() {
  MainMenu* menu = mainMenu ? mainMenu.Get() : MainMenu::Instance();
  PlayerNameRender* printer = menu ? menu->PlayerNameRender() : nullptr;
  if (!printer) return;
  if (QuickMatchPlayerModel* m = homePlayerModel.Get()) printer->SetTargetTexture(m->NameTexture(), true);
  if (QuickMatchPlayerModel* m = awayPlayerModel.Get()) printer->SetTargetTexture(m->NameTexture(), false);
}

// Leaves the chosen teams and kits untouched; only the preview state, the headers and the
// customisation page go back to quick-match form.
void QuickMatchNew::SetupQuickMatch() {
  if (homeTeamText) homeTeamText->SetText(Vud::Get("quickmatch_yourteam"));
  if (awayTeamText) awayTeamText->SetText(Vud::Get("quickmatch_opponentteam"));
  isDailyChallenge = false;
  isPreview = false;
  previewType = GameType::QuickMatch;
  if (buttonsParent) buttonsParent->SetActive(true);
  if (mpParent) mpParent->SetActive(false);
  if (QuickMatchCustomization* c = qmCustomization.Get()) c->SetDefault(true);
  ResetAnimators();
}

// GameInfo must be filled in beforehand: the labels read from it which side the user plays, and a
// daily challenge reads its special mode from it. The ids passed in count only for the modes
// listed in modeTeams.
void QuickMatchNew::SetupMatchPreview(GameType gameType, int homeID, int awayID, const std::string& titleText,
                                      int stadiumID) {
  // Comes first because Init places its own starting teams, which would otherwise overwrite the
  // preview's pair set further down.
  Init();
  previewTitle = titleText;
  previewType = gameType;
  isPreview = true;
  if (mpTitle) mpTitle->SetText(titleText);
  if (buttonsParent) buttonsParent->SetActive(false);
  if (mpParent) mpParent->SetActive(true);
  QuickMatchCustomization* c = qmCustomization.Get();
  if (c) c->SetDefault(false);
  GameInfo* info = GameInfo::Instance();
  if (homeTeamText) homeTeamText->SetText(Vud::Get(info->HomeTeamIsPc() ? "quickmatch_yourteam" : "quickmatch_opponentteam"));
  if (awayTeamText) awayTeamText->SetText(Vud::Get(info->AwayTeamIsPc() ? "quickmatch_yourteam" : "quickmatch_opponentteam"));
  // Any other game type ignores homeID and awayID and shows team 2 against team 1, which
  // PreviewTeamType makes nations.
  const bool modeTeams = gameType == GameType::Season || gameType == GameType::DailyChallenge ||
                         gameType == GameType::VuD || gameType == GameType::Tournament || gameType == GameType::Zeri;
  const int home = modeTeams ? homeID : PreviewFallbackHome;
  const int away = modeTeams ? awayID : PreviewFallbackAway;
  SetTeamsByID(home, KitType::Home, away, KitType::Away, PreviewTeamType(gameType));
  // A daily challenge turns the header choice made above around: the button row is shown and the
  // title hidden, while isPreview stays true. BackClicked checks isDailyChallenge to restore the
  // same arrangement.
  if (gameType == GameType::DailyChallenge) {
    isDailyChallenge = true;
    if (c) c->LockGameMode(info->SpecialMode());
    if (buttonsParent) buttonsParent->SetActive(true);
    if (mpParent) mpParent->SetActive(false);
  } else if (c) {
    c->LockGameMode(SpecialMode::None);
  }
  if (c) {
    // Written after SetDefault, so that the match's own stadium is the one that remains;
    // UpdateLocation then brings the row in line with the new id.
    c->_currentLocationID = stadiumID;
    c->UpdateLocation();
  }
  ResetAnimators();
}

void QuickMatchNew::SetupMode() {
  GameMode::SetupMode();
  MainMenu* menu = mainMenu ? mainMenu.Get() : MainMenu::Instance();
  if (menu) menu->SetupQuickMatchMode(this);
  pw::Camera* cam = pw::Camera::main();
  // Without a main camera the aspect is taken as 16:9, which MatchForAspect turns into 0.5.
  const float aspect = cam ? cam->aspect() : 16.0f / 9.0f;
  if (pw::ui::Canvas* c = mainCanvas.Get())
    if (auto* scaler = c->GetComponent<pw::ui::CanvasScaler>()) scaler->matchWidthOrHeight = MatchForAspect(aspect);
}

// Every opening starts on the roster page, whichever page was open before. Init runs ahead of the
// rest because the rosters, shirts and trace all use the team ids it sets.
void QuickMatchNew::Show() {
  GameMode::Show();
  Init();
  if (QuickMatchCustomization* c = qmCustomization.Get()) c->UpdateStates();
  ShowRoster(false);
  PointNameRenderer();
  for (QuickMatchPlayerModel* m : {homePlayerModel.Get(), awayPlayerModel.Get()})
    if (m) {
      m->Show();
      m->DefaultAnimation();
    }
  // The names on the shirts again: another screen may have printed into the same renderer.
  UpdatePlayerModel(ShirtPlayer(_homeTeamId), true);
  UpdatePlayerModel(ShirtPlayer(_awayTeamId), false);
  for (pw::Animator* a : {leftV.Get(), rightV.Get()})
    if (a) a->SetTrigger("default");
  // Restarts both countdowns, which also replaces a parked value that Update may have left in
  // them.
  leftVtimer = rightVtimer = 2.0f;
  // UpdateTexts only raises this flag on a language change; the cells of both grids are renamed
  // here, once, at the next opening.
  if (refreshTeams) {
    RefreshTeamListNames(teamsHome, teamsHomeLength);
    RefreshTeamListNames(teamsAway, teamsAwayLength);
    refreshTeams = false;
  }
  GameInfo* info = GameInfo::Instance();
  QuickMatchCustomization* c = qmCustomization.Get();
  // The length is logged one above its index, so 0 can only mean that there is no customisation
  // page. In a quick match the user always has the home side, matching what PlayClicked writes.
  pw::Trace::Write("quickmatch_open", {{"mode", isPreview ? "preview" : "quick"},
                                       {"gameType", static_cast<int>(isPreview ? previewType : GameType::QuickMatch)},
                                       {"home", _homeTeamId},
                                       {"away", _awayTeamId},
                                       {"homeKit", KitName(homePlayerModel ? homePlayerModel->CurrentKitType() : KitType::Home)},
                                       {"awayKit", KitName(awayPlayerModel ? awayPlayerModel->CurrentKitType() : KitType::Away)},
                                       {"type", TypeName(_teamType)},
                                       {"homeUser", isPreview ? info->HomeTeamIsPc() : true},
                                       {"stadium", c ? c->LocationID() : 0},
                                       {"weather", c ? c->WeatherID() : 0},
                                       {"length", c ? c->MatchLengthID() + 1 : 0},
                                       {"special", c ? static_cast<int>(c->CurrentGameMode()) : 0}});
}

// Clears the preview flags, so callers that still need isPreview must read it before calling this.
void QuickMatchNew::Hide() {
  GameMode::Hide();
  Init();
  isDailyChallenge = false;
  isPreview = false;
  for (QuickMatchPlayerModel* m : {homePlayerModel.Get(), awayPlayerModel.Get()})
    if (m) m->Hide();
  ResetAnimators();
}

// --- pages ------------------------------------------------------------------------------------

void QuickMatchNew::PageBools(bool roster, bool teams, bool customization) {
  if (pw::Animator* a = mainAnimator.Get()) {
    a->SetBool("customizationShown", customization);
    a->SetBool("rosterShown", roster);
    a->SetBool("teamsShown", teams);
  }
  // Must follow the SetBool calls, since TracePage finds the page by reading those bools back.
  TracePage();
}

// If several bools are set, roster wins over teams and teams over customization. With no animator
// the answer is "none", and BackClicked then never sees the team page.
const char* QuickMatchNew::PageName() const {
  pw::Animator* a = mainAnimator.Get();
  if (!a) return "none";
  if (a->GetBool("rosterShown")) return "roster";
  if (a->GetBool("teamsShown")) return "teams";
  if (a->GetBool("customizationShown")) return "customization";
  return "none";
}

void QuickMatchNew::TracePage() {
  const std::string page = PageName();
  // Only a change of page is logged. "none" is remembered without an event, so roster followed by
  // teams gives two events, while roster set twice in a row gives one.
  if (page == _lastPage || page == "none") {
    _lastPage = page;
    return;
  }
  _lastPage = page;
  pw::Trace::Write("quickmatch_page", {{"page", page}, {"preview", isPreview}});
}

void QuickMatchNew::ResetAnimators() {
  if (pw::Animator* a = mainAnimator.Get()) {
    a->SetBool("customizationShown", false);
    a->SetBool("rosterShown", false);
    a->SetBool("teamsShown", false);
    a->SetTrigger("default");
  }
  // Forgetting the last page makes the next opening log its first page even if it is the same one
  // as before.
  _lastPage = "none";
}

void QuickMatchNew::Sound(bool audio) {
  if (!audio) return;
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}

// Refills both rosters from the current team ids on each call, so it also serves to show a changed
// selection. The audio flag lets Show open the page silently.
void QuickMatchNew::ShowRoster(bool audio) {
  for (pw::Animator* a : {nationsAnimator.Get(), clubsAnimator.Get()})
    if (a) a->SetBool("active", false);
  SetRoster(_homeTeamId, homeRosterParent ? &homeRosterParent->transform() : nullptr, rosterHome, TeamSelectType::Home);
  SetRoster(_awayTeamId, awayRosterParent ? &awayRosterParent->transform() : nullptr, rosterAway, TeamSelectType::Away);
  // Checked after both SetRoster calls, because the builder inside them raises the flag when it
  // creates a line. The "default" trigger is fired once for both sides, and before PageBools
  // selects the page.
  if (rebindAnimator) {
    rebindAnimator = false;
    if (pw::Animator* a = mainAnimator.Get()) a->SetTrigger("default");
  }
  _rosterShown = true;
  PageBools(true, false, false);
  Sound(audio);
}

void QuickMatchNew::ShowCustomization() {
  if (buttonsParent) buttonsParent->SetActive(false);
  if (mpParent) mpParent->SetActive(true);
  // Overwrites the preview's title in the shared header; BackClicked puts previewTitle back.
  if (mpTitle) mpTitle->SetText(Vud::Get("match_customization"));
  _customizationShown = true;
  PageBools(false, false, true);
  Sound(true);
}

void QuickMatchNew::SetRoster(int teamID, pw::Transform* rosterParent,
                              std::array<pw::Ref<QuickMatchRosterPlayer>, RosterSize>& array, TeamSelectType side) {
  if (!_teamCustomizationProgress) _teamCustomizationProgress = &TeamCustomizationProgress::Instance();
  // Without the player database or a parent to build under, the existing lines stay as they are.
  if (!Database::Players() || !rosterParent) return;
  // The callback supplies a new line for this side, or null when no builder was set, since calling
  // an empty std::function would throw. It also records that the hierarchy grew, for ShowRoster.
  TeamRoster::Fill(array, teamID, _teamCustomizationProgress, rosterLineHeight, [&]() -> QuickMatchRosterPlayer* {
    if (!rosterPlayerPrefab) return nullptr;
    rebindAnimator = true;
    return rosterPlayerPrefab(rosterParent, side);
  });
}

// --- names on the shirts ----------------------------------------------------------------------

const TeamPlayerDefinition* QuickMatchNew::ShirtPlayer(int teamId) const { return TeamRoster::ShirtPlayer(teamId); }

void QuickMatchNew::UpdatePlayerModel(const TeamPlayerDefinition* playerDef, bool home) {
  MainMenu* menu = mainMenu ? mainMenu.Get() : MainMenu::Instance();
  PlayerNameRender* printer = menu ? menu->PlayerNameRender() : nullptr;
  std::string& shown = _shirtText[home ? 0 : 1];
  // Cleared before the early returns, so ShirtText gives "" when there is no renderer or no
  // player.
  shown.clear();
  if (!printer) return;
  if (!playerDef) {
    // Prints blanks so that the previous team's name does not stay on the shirt.
    printer->UpdatePlayerName("", "", home);
    return;
  }
  if (!_teamCustomizationProgress) _teamCustomizationProgress = &TeamCustomizationProgress::Instance();
  std::string name, number;
  TeamRoster::ShirtPrint(*playerDef, _teamCustomizationProgress, name, number);
  // Name "SMITH" with number "10" is kept as "SMITH 10".
  shown = name + " " + number;
  printer->UpdatePlayerName(name, number, home);
}

// --- play and back ----------------------------------------------------------------------------

void QuickMatchNew::PlayClicked() {
  GameInfo* info = GameInfo::Instance();
  // The kits come from the shirt models, where the user's current choice is held; a missing model
  // counts as Home or Away for its side.
  const KitType homeKit = homePlayerModel ? homePlayerModel->CurrentKitType() : KitType::Home;
  const KitType awayKit = awayPlayerModel ? awayPlayerModel->CurrentKitType() : KitType::Away;
  // Copied because Hide clears isPreview, and the trace below still needs the value.
  const bool preview = isPreview;
  if (preview) {
    // A preview keeps the side that GameInfo already gave the user and changes only team and kit.
    info->SetHomeTeamId(_homeTeamId, info->HomeTeamIsPc(), homeKit);
    info->SetAwayTeamId(_awayTeamId, info->AwayTeamIsPc(), awayKit);
    Hide();
  } else {
    // The reset goes first so that it cannot wipe the teams, the match type or the customisation
    // written after it.
    info->ResetGame();
    info->SetHomeTeamId(_homeTeamId, true, homeKit);
    info->SetAwayTeamId(_awayTeamId, false, awayKit);
    info->SetQuickMatchGame(_teamType == TeamType::Club);
  }
  if (QuickMatchCustomization* c = qmCustomization.Get()) c->SetGameCustomization();
  // Reads most values back from GameInfo instead of this screen's fields, so the event shows what
  // the match will be started with.
  pw::Trace::Write("quickmatch_play", {{"preview", preview},
                                       {"home", info->HomeTeamId()},
                                       {"away", info->AwayTeamId()},
                                       {"homeKit", KitName(info->HomeTeamKitType())},
                                       {"awayKit", KitName(info->AwayTeamKitType())},
                                       {"type", TypeName(_teamType)},
                                       {"stadium", info->StadiumID()},
                                       {"weather", info->WeatherID()},
                                       {"length", info->MatchLength()},
                                       {"special", static_cast<int>(info->SpecialMode())}});
  MainMenu* menu = mainMenu ? mainMenu.Get() : MainMenu::Instance();
  if (menu) menu->PlayClicked();
}

void QuickMatchNew::BackClicked() {
  // Back goes one level at a time: customisation to roster, team grid to roster, roster out of the
  // screen. In a season preview with customisation open, the first press restores the title and
  // the second cancels the preview.
  if (_customizationShown) {
    // Quick matches and daily challenges have the button row on their roster page; other previews
    // keep the title header and need only its text restored.
    if (!isPreview || isDailyChallenge) {
      if (buttonsParent) buttonsParent->SetActive(true);
      if (mpParent) mpParent->SetActive(false);
    } else if (mpTitle) {
      mpTitle->SetText(previewTitle);
    }
    _rosterShown = true;
    _customizationShown = false;
    PageBools(true, false, false);
    return;
  }
  // The team grid opens from the roster page (its Nations and Clubs buttons): back returns
  // there, one page at a time, for the back key as for the on-screen button.
  if (std::string_view(PageName()) == "teams") {
    // Goes through ShowRoster, not just PageBools, because teams may have been changed in the grid
    // and the line-ups must be filled again.
    ShowRoster(true);
    return;
  }
  if (!isPreview) {
    MenuWindow::BackClicked();
    return;
  }
  // Hidden before the menu is told, so isPreview is already false when CancelMatchPreview runs.
  Hide();
  MainMenu* menu = mainMenu ? mainMenu.Get() : MainMenu::Instance();
  if (menu) menu->CancelMatchPreview();
}

void QuickMatchNew::TeamSelected(TeamSelectType type, int id) {
  TeamDatabase* teams = Database::Teams();
  // An id missing from the database leaves the current selection in place. A valid one is only
  // stored; rosters and shirts are not redrawn here.
  if (!teams || !teams->GetTeamById(id)) return;
  (type == TeamSelectType::Home ? _homeTeamId : _awayTeamId) = id;
}

// --- labels, language, decorations -------------------------------------------------------------

void QuickMatchNew::SetButtonTextWithIcon(pw::ui::Text* buttonText, pw::ui::RectTransform* iconTr, const char* key) {
  if (!buttonText) return;
  // The text is set before the width is measured. A text 100 wide with a 24 wide icon gives 100 +
  // 24 + 15 = 139, and the height is kept.
  buttonText->SetText(Vud::Get(key));
  const float icon = iconTr ? iconTr->sizeDelta().x : 0.0f;
  pw::ui::RectTransform* rt = buttonText->rectTransform();
  rt->SetSizeDelta({buttonText->preferredWidth() + icon + 15.0f, rt->sizeDelta().y});
}

void QuickMatchNew::SetButtons() {
  SetButtonTextWithIcon(nationsButtonText.Get(), nationsButtonIcon.Get(), "quickmatch_nations");
  SetButtonTextWithIcon(clubsButtonText.Get(), clubsButtonIcon.Get(), "quickmatch_clubs");
  SetButtonTextWithIcon(randomButtonText.Get(), randomButtonIcon.Get(), "button_random");
}

void QuickMatchNew::UpdateTexts() {
  if (homeType) homeType->SetText(GetFilterTypeVud(filterFlagHome));
  if (awayType) awayType->SetText(GetFilterTypeVud(filterFlagAway));
  SetButtons();
  refreshTeams = true;
}

void QuickMatchNew::RefreshTeamListNames(std::vector<pw::Ref<QuickMatchTeam>>& teamsList, int teamsLength) {
  // Stops at the shorter of the two lengths, so cells past teamsLength keep their old name.
  for (int i = 0; i < teamsLength && i < static_cast<int>(teamsList.size()); ++i)
    if (QuickMatchTeam* t = teamsList[static_cast<size_t>(i)].Get()) t->UpdateName();
}

void QuickMatchNew::Update() {
  if (IsHidden()) return;
  const float dt = pw::Time::deltaTime();
  if (leftVtimer > 0.0f) leftVtimer -= dt;
  if (rightVtimer > 0.0f) rightVtimer -= dt;
  // Starts a new round: the left decoration waits 5 to 8 seconds and the right one follows or
  // leads it by at most half a second.
  auto redraw = [this] {
    leftVtimer = pw::Random::Float(5.0f, 8.0f);
    rightVtimer = leftVtimer + pw::Random::Float(-0.5f, 0.5f);
  };
  if (leftVtimer <= 0.0f && leftVtimer > -1000.0f) {
    if (pw::Animator* a = leftV.Get()) a->SetTrigger("left");
    // Parks the timer far below -1000, so the check above cannot fire it again this round. With
    // left at 6.0 and right at 6.3, left fires and parks while right is still running; 0.3 seconds
    // later right fires, finds left at or below zero and calls redraw.
    leftVtimer = -1e9f;
    if (rightVtimer <= 0.0f) redraw();
  }
  if (rightVtimer <= 0.0f && rightVtimer > -1000.0f) {
    if (pw::Animator* a = rightV.Get()) a->SetTrigger("right");
    rightVtimer = -1e9f;
    if (leftVtimer <= 0.0f) redraw();
  }
}

void QuickMatchNew::LateUpdate() {
  // A page that its clip has faded out takes no taps.
  for (auto& p : pages)
    if (pw::GameObject* go = p.Get())
      if (auto* g = go->GetComponent<pw::ui::CanvasGroup>()) {
        // The two limits differ on purpose of the fade: at alpha 0.3 the page still catches
        // raycasts but is not interactable, so its buttons do not react and what lies behind it is
        // still covered.
        g->blocksRaycasts = g->alpha > 0.01f;
        g->interactable = g->alpha > 0.5f;
      }
}

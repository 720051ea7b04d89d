/*
 * Runs a two-page window for changing players' names and shirt numbers: a team picker with roster
 * and shirt model, and an editing page. Setup fills the picker, and a choice of team lands in
 * SetupTeamID, which sets the _teamId that the roster, the edit button and the editing page read.
 * AcceptClicked opens the editing page, running the unlock coroutine first for a locked team.
 * Edits go into the TeamCustomizationProgress store line by line, and leaving the page rebuilds
 * the roster from it. _teamCustomization tells which page is up.
 */
#include "game/ui/screens/TeamCustomization.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/Database.h"
#include "game/content/PlayerDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/content/TeamPlayerDefinition.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/players/PlayerNameRender.h"
#include "game/practice/Bublinka.h"
#include "game/progress/TeamCustomizationProgress.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/ui/screens/QuickMatchNew.h"
#include "game/ui/screens/QuickMatchPlayerModel.h"
#include "game/ui/screens/QuickMatchRosterPlayer.h"
#include "game/ui/screens/QuickMatchScrollRect.h"
#include "game/ui/screens/QuickMatchSelectedTeam.h"
#include "game/ui/screens/TeamCustomizationCustomPlayer.h"
#include "game/ui/screens/TeamSelection.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/RewardedGate.h"

namespace {
pw::Connectivity& Check() { return pw::PlatformServices::Get().connectivity(); }

std::string LowerName(const std::string& s) {
  std::u32string t = pw::ui::Utf8::Decode(s);
  for (char32_t& c : t) c = pw::ui::Utf8::ToLower(c);
  return pw::ui::Utf8::Encode(t);
}
}  // namespace

TeamCustomization::TeamCustomization() { groupsFilter = {TeamTypeFlag::Europe, TeamTypeFlag::America, TeamTypeFlag::Other}; }

MainMenu* TeamCustomization::Menu() const { return mainMenu ? mainMenu.Get() : MainMenu::Instance(); }

TeamCustomizationProgress& TeamCustomization::Edits() {
  if (!_teamCustomizationProgress) _teamCustomizationProgress = &TeamCustomizationProgress::Instance();
  return *_teamCustomizationProgress;
}

std::string TeamCustomization::PositionLabel(int i) {
  static constexpr const char* labels[] = {"GK", "DL", "DC", "DC", "DR", "ML", "MC", "MC", "MR", "FC", "FC"};
  return i >= 0 && i < TeamRoster::Size ? labels[i] : "";
}

// Reads the list that EditTeam_Coroutine writes. Each id there is followed by a comma, so the last
// piece is empty and skipped, and repeated ids merge in the set: "12,7,12," gives 7 and 12.
std::set<int> TeamCustomization::ParseUnlocked(const std::string& stored) {
  std::set<int> ids;
  size_t start = 0;
  while (start <= stored.size()) {
    size_t end = stored.find(',', start);
    if (end == std::string::npos) end = stored.size();
    const std::string piece = stored.substr(start, end - start);
    // Nine digits at most keep the value within a 32-bit int. A piece with a sign, a space or a
    // letter is dropped, and the other pieces still count.
    if (!piece.empty() && piece.size() <= 9 && piece.find_first_not_of("0123456789") == std::string::npos)
      ids.insert(std::atoi(piece.c_str()));
    start = end + 1;
  }
  return ids;
}

// Aspect 2.2 gives 1 and aspect 1.5 gives 0.25, with a straight line between: 16:9 is about 0.6 of
// the way down and gives about 0.55.
float TeamCustomization::MatchForAspect(float aspect) { return pw::Mathf::Lerp(1.0f, 0.25f, (2.2f - aspect) / 0.7f); }

void TeamCustomization::Click() {
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}

void TeamCustomization::HideBubble() {
  if (Bublinka* b = bublinka.Get()) b->HideBublinka(true);
}

void TeamCustomization::TraceEditor() {
  pw::Trace::Write("team_editor", {{"page", _teamCustomization ? "edit" : "team"},
                                   {"team", _teamId},
                                   {"type", _teamType == TeamType::Nation ? "Nation" : "Club"},
                                   {"flag", static_cast<int>(filterFlag)},
                                   {"unlocked", _teamUnlocked}});
}

// --- showing

void TeamCustomization::Init() {
  // Show and Hide both call this, so whichever comes first does the one-time work. Show must call
  // it before SetCanvases, or the canvases just switched on would be switched off again here.
  if (init) return;
  init = true;
  for (pw::ui::Canvas* c : {teamSelectCanvas.Get(), teamCustomizationCanvas.Get(), buttonsCanvas.Get()})
    if (c) c->SetEnabled(false);
  pw::Camera* cam = pw::Camera::main();
  pw::ui::CanvasScaler* scaler = mainCanvas ? mainCanvas->gameObject()->GetComponent<pw::ui::CanvasScaler>() : nullptr;
  if (cam && scaler) scaler->matchWidthOrHeight = MatchForAspect(cam->aspect());
}

void TeamCustomization::OnEnable() {
  RewardedGate::Configure();
  _checkDone = Check().checkFinished.Subscribe([this] { OnConnectionStatusDone(); });
  _checkTimeout = Check().checkTimedOut.Subscribe([this] { OnConnectionStatusTimeout(); });
}

void TeamCustomization::OnDisable() {
  _checkDone.Reset();
  _checkTimeout.Reset();
}

// A finished check can only raise _canConnect, and a timeout leaves it as it was. Both release
// _waitingForConnectionCheck, which would otherwise keep EditTeam_Coroutine from starting.
void TeamCustomization::OnConnectionStatusDone() {
  if (RewardedGate::Connected()) _canConnect = true;
  _waitingForConnectionCheck = false;
}

void TeamCustomization::OnConnectionStatusTimeout() { _waitingForConnectionCheck = false; }

// Opens on whichever page _teamCustomization says, so a window hidden during editing comes back to
// the editing page unless Setup has run since.
void TeamCustomization::Show() {
  MenuWindow::Show();
  Init();
  if (QuickMatchPlayerModel* m = playerModel.Get()) {
    m->CurrentKitType(KitType::Home);
    m->UpdateTexture();
    m->Show();
    m->DefaultAnimation();
  }
  SetCanvases(!_teamCustomization);
  HideBubble();
}

void TeamCustomization::Hide() {
  MenuWindow::Hide();
  Init();
  if (QuickMatchPlayerModel* m = playerModel.Get()) m->Hide();
  for (pw::ui::Canvas* c : {teamSelectCanvas.Get(), teamCustomizationCanvas.Get(), buttonsCanvas.Get()})
    if (c) c->SetEnabled(false);
  HideBubble();
  // An unlock under way ends with the window: nothing may stay marked as running.
  if (_playClicked) {
    // The stopped coroutine does not reach its own last line, so its flags are cleared here; left
    // set, they would make AcceptClicked refuse later unlocks.
    StopRoutine(_unlockRun);
    if (_waitingForConnectionCheck) Check().StopCheck();
    _playClicked = false;
    _waitingForConnectionCheck = false;
    pw::Trace::Write("team_edit_unlock", {{"team", _teamId}, {"result", "left"}});
  }
}

// The picker and its buttons get one state and the editing canvas the opposite. _teamCustomization
// is not touched here; callers set it themselves.
void TeamCustomization::SetCanvases(bool selection) {
  if (pw::ui::Canvas* c = buttonsCanvas.Get()) c->SetEnabled(selection);
  if (pw::ui::Canvas* c = teamSelectCanvas.Get()) c->SetEnabled(selection);
  if (pw::ui::Canvas* c = teamCustomizationCanvas.Get()) c->SetEnabled(!selection);
  if (QuickMatchPlayerModel* m = playerModel.Get()) m->ChangeState(!selection);
}

void TeamCustomization::Update() {
  if (IsHidden()) return;
  if (Bublinka* b = bublinka.Get()) b->UpdateBublinka();
}

// --- the team page

void TeamCustomization::Setup() {
  // Back to the starting state: European clubs on the team page. The filter and the shirt's target
  // texture are set before SetupTeamList, because that call also selects the first team and prints
  // its shirt.
  _teamCustomization = false;
  _teamType = TeamType::Club;
  filterFlag = TeamTypeFlag::Europe;
  if (teamTypeText) teamTypeText->SetText(TeamSelection::GetFilterTypeVud(filterFlag));
  if (leftArrow) leftArrow->SetActive(true);
  if (rightArrow) rightArrow->SetActive(true);
  auto label = [](pw::ui::Text* t, pw::ui::RectTransform* icon, const char* key) {
    if (!t) return;
    t->SetText(Vud::Get(key, Vud::NotTranslated));
    // Measured after SetText, since the width depends on the translated word. A preferred width of
    // 120 with an icon of 40 gives 120 + 40 + 15 = 175; the height is kept.
    t->rectTransform()->SetSizeDelta({t->preferredWidth() + (icon ? icon->rect().width : 0.0f) + 15.0f, t->rectTransform()->sizeDelta().y});
  };
  label(nationsButtonText.Get(), nationsButtonIcon.Get(), "quickmatch_nations");
  label(clubsButtonText.Get(), clubsButtonIcon.Get(), "quickmatch_clubs");
  SetCanvases(true);
  if (nationsHighlight) nationsHighlight->SetEnabled(false);
  if (clubsHighlight) clubsHighlight->SetEnabled(true);
  MainMenu* menu = Menu();
  if (::PlayerNameRender* printer = menu ? menu->PlayerNameRender() : nullptr)
    if (QuickMatchPlayerModel* m = playerModel.Get()) printer->SetTargetTexture(m->NameTexture(), true);
  SetupTeamList(filterFlag);
  TraceEditor();
}

void TeamCustomization::SwitchType(bool nations) {
  if ((_teamType == TeamType::Nation) == nations) return;
  _teamType = nations ? TeamType::Nation : TeamType::Club;
  if (nationsHighlight) nationsHighlight->SetEnabled(nations);
  if (clubsHighlight) clubsHighlight->SetEnabled(!nations);
  SetupTeamList(filterFlag);
  Click();
  TraceEditor();
}

void TeamCustomization::SwitchGroup(bool increase) {
  const int n = static_cast<int>(groupsFilter.size());
  auto it = std::find(groupsFilter.begin(), groupsFilter.end(), filterFlag);
  int i = it == groupsFilter.end() ? -1 : static_cast<int>(it - groupsFilter.begin());
  // Adding n before the modulo keeps a step back from going negative: with three groups, index 0
  // goes to (0 - 1 + 3) % 3 = 2, the last one.
  i = (i + (increase ? 1 : -1) + n) % n;
  filterFlag = groupsFilter[static_cast<size_t>(i)];
  if (teamTypeText) teamTypeText->SetText(TeamSelection::GetFilterTypeVud(filterFlag));
  SetupTeamList(filterFlag);
  Click();
  TraceEditor();
}

// Cells are pooled: the first teamsLength entries of teams are in use and the rest stay inactive
// for a longer list later. RefreshTeam relies on the used ones being in front. A rebuild also
// returns the scroll to the top position and selects the first team.
void TeamCustomization::SetupTeamList(TeamTypeFlag filter) {
  TeamDatabase* table = Database::Teams();
  QuickMatchScrollRect* scroll = teamSelectScrollRect.Get();
  if (!table || !scroll || !scroll->content) return;
  TeamCustomizationProgress& edits = Edits();
  std::vector<const TeamDefinition*> sorted;
  for (const TeamDefinition& d : table->GetTeamsByType(_teamType, filter)) sorted.push_back(&d);
  std::stable_sort(sorted.begin(), sorted.end(), SelectTeamItemComparer{});
  const TeamGrid grid = TeamGrid::Picker(teamCellSize.x, teamCellSize.y);
  pw::ui::RectTransform* content = scroll->content.Get();
  int made = 0;
  for (const TeamDefinition* def : sorted) {
    // A cell is made only when the pool is too short. If none can be made the list ends early, and
    // teamsLength counts just the cells filled.
    if (made >= static_cast<int>(teams.size())) {
      QuickMatchTeam* cell = teamPrefab ? teamPrefab(&content->transform()) : nullptr;
      if (!cell) break;
      teams.emplace_back(cell);
    }
    QuickMatchTeam* cell = teams[static_cast<size_t>(made)].Get();
    cell->transform().SetLocalPosition(grid.Cell(made));
    cell->Setup(nullptr, nullptr, this, def, TeamSelectType::Home, edits.IsTeamEdited(def->ID()));
    cell->gameObject()->SetName(LowerName(def->ShortName()));
    cell->gameObject()->SetActive(true);
    ++made;
  }
  teamsLength = made;
  content->SetSizeDelta({content->sizeDelta().x, grid.ContentHeight(teamsLength)});
  content->SetAnchoredPosition({0, 0});
  for (size_t i = static_cast<size_t>(teamsLength); i < teams.size(); ++i)
    if (QuickMatchTeam* cell = teams[i].Get()) {
      cell->gameObject()->SetActive(false);
      cell->gameObject()->SetName("disabled");
    }
  SetupDefaultTeam();
  const bool taller = content->rect().height > (scroll->viewRect() ? scroll->viewRect()->rect().height : 0.0f);
  for (pw::ui::Image* g : {scrollGradientTop.Get(), scrollGradientBottom.Get()})
    if (g) g->SetEnabled(taller);
}

// With no cells in use the former team, card and roster stay as they are.
void TeamCustomization::SetupDefaultTeam() {
  if (teamsLength < 1 || teams.empty()) return;
  if (QuickMatchTeam* cell = teams[0].Get()) SetupTeamID(cell->TeamDef(), cell->transform().localPosition());
}

void TeamCustomization::SetupTeamID(const TeamDefinition* def, pw::Vector3 position) {
  if (!def) return;
  // Set before the calls below, because SetRoster and SetupEditButton take no team and read
  // _teamId.
  _teamId = def->ID();
  if (QuickMatchSelectedTeam* card = team.Get()) card->Setup(def);
  if (QuickMatchPlayerModel* m = playerModel.Get()) m->TeamChanged(def);
  if (pw::ui::RectTransform* s = teamSelector.Get()) {
    s->transform().SetLocalPosition(position);
    s->gameObject()->SetActive(true);
  }
  SetRoster();
  SetupEditButton(false);
}

void TeamCustomization::TeamClicked(QuickMatchTeam* entry, pw::ui::PointerEventData* eventData) {
  // Refused on the editing page: _teamId must stay the team whose lines are open, as RefreshTeam
  // and SaveCustomizedTeam pass it to RemoveTeam.
  if (!eventData || !entry || !entry->TeamDef() || _teamCustomization) return;
  if (entry->TeamID() != _teamId) SetupTeamID(entry->TeamDef(), entry->transform().localPosition());
  TraceEditor();
}

// Names and the shirt print are read with the edits applied, which is why both ways out of the
// editing page call this. The factory lambda may return null when the prefab or the parent is
// absent.
void TeamCustomization::SetRoster() {
  pw::ui::RectTransform* parent = rosterParent.Get();
  TeamRoster::Fill(roster, _teamId, &Edits(), rosterLineHeight, [&]() -> QuickMatchRosterPlayer* {
    return rosterPlayerPrefab && parent ? rosterPlayerPrefab(&parent->transform()) : nullptr;
  });
  // This window puts the line letter first.
  for (int i = 0; i < TeamRoster::Size; ++i)
    if (QuickMatchRosterPlayer* l = roster[static_cast<size_t>(i)].Get())
      if (l->posText) l->posText->SetText(PositionLabel(i));
  if (QuickMatchPlayerModel* m = playerModel.Get()) m->ChangeMesh(false);
  if (const TeamPlayerDefinition* p = TeamRoster::ShirtPlayer(_teamId)) {
    std::string name, number;
    TeamRoster::ShirtPrint(*p, &Edits(), name, number);
    PrintShirt(name, std::atoi(number.c_str()));
  }
}

// Joins the upper-cased name and the number for _shirtText, so "Novak" and 9 give "NOVAK 9". That
// text is kept even when there is no printer to draw it.
void TeamCustomization::PrintShirt(const std::string& surname, int number) {
  const std::string name = pw::ui::Utf8::ToUpper(surname), num = std::to_string(number);
  _shirtText = name + " " + num;
  MainMenu* menu = Menu();
  if (::PlayerNameRender* printer = menu ? menu->PlayerNameRender() : nullptr) {
    if (QuickMatchPlayerModel* m = playerModel.Get()) printer->SetTargetTexture(m->NameTexture(), true);
    printer->UpdatePlayerName(name, num, true);
  }
}

// With skipCheck the caller's _teamUnlocked stands, as in EditTeam_Coroutine, which has just set
// it; otherwise it is read from the stored ids for the current team.
void TeamCustomization::SetupEditButton(bool skipCheck) {
  if (!skipCheck) {
    std::string stored;
    if (!GameData::GetString(UnlockedKey, stored)) stored.clear();
    _teamUnlocked = ParseUnlocked(stored).count(_teamId) > 0;
  }
  pw::ui::Text* t = editButtonText.Get();
  if (t) {
    // Back to 50 before measuring, as an earlier call may have left the text at 40.
    t->SetFontSize(50);
    t->SetAlignment(_teamUnlocked ? pw::ui::TextAnchor::MiddleCenter : pw::ui::TextAnchor::MiddleLeft);
  }
  if (editButtonImageTr) editButtonImageTr->SetEnabled(!_teamUnlocked);
  if (editButtonUnlockText) editButtonUnlockText->SetEnabled(!_teamUnlocked);
  if (!t) return;
  pw::ui::RectTransform* rt = t->rectTransform();
  // The text sits above the unlock line while there is one.
  rt->SetAnchoredPosition({rt->anchoredPosition().x, _teamUnlocked ? 0.0f : 8.0f});
  if (_teamUnlocked) {
    rt->SetSizeDelta({t->preferredWidth(), rt->sizeDelta().y});
  } else {
    // A locked button shares its width with the icon. Text of 220 or wider drops to size 40 and is
    // measured again below: if it then takes 180 and the icon 40, the box is 180 + 40 + 10 = 230.
    if (t->preferredWidth() >= 220.0f) t->SetFontSize(40);
    const float icon = editButtonImageTr ? editButtonImageTr->rectTransform()->rect().width : 0.0f;
    rt->SetSizeDelta({t->preferredWidth() + icon + 10.0f, rt->sizeDelta().y});
  }
}

// One button with three uses: leave the editing page, open it for an unlocked team, or start the
// unlock. While an unlock runs, a further press only plays the click.
void TeamCustomization::AcceptClicked() {
  if (_teamCustomization) {
    RefreshTeam();
    SetRoster();
    SetCanvases(true);
    HideBubble();
    _teamCustomization = false;
    TraceEditor();
  } else if (_teamUnlocked) {
    SetTeamCustomization();
    SetCanvases(false);
    TraceEditor();
  } else if (!_playClicked) {
    // The handle is kept so that Hide can stop the unlock.
    _unlockRun = StartRoutine(EditTeam_Coroutine());
  }
  Click();
}

void TeamCustomization::BackClicked() {
  if (!_teamCustomization) {
    if (MainMenu* m = Menu()) m->BackClicked(false);
    return;
  }
  // The same steps as Accept on this page, so Back does not undo edits already stored.
  RefreshTeam();
  SetRoster();
  _teamCustomization = false;
  HideBubble();
  SetCanvases(true);
  TraceEditor();
}

void TeamCustomization::RefreshTeam() {
  TeamCustomizationProgress& edits = Edits();
  // When no line differs from its default the team's entry is dropped. This has to come before the
  // cell is set up again, because the cell is given the result of IsTeamEdited.
  if (!IsCurrentTeamEdited()) edits.RemoveTeam(_teamId);
  for (int i = 0; i < teamsLength && i < static_cast<int>(teams.size()); ++i) {
    QuickMatchTeam* cell = teams[static_cast<size_t>(i)].Get();
    if (!cell || !cell->gameObject()->activeSelf()) break;
    if (cell->TeamID() == _teamId) {
      cell->Setup(nullptr, nullptr, this, cell->TeamDef(), TeamSelectType::Home, edits.IsTeamEdited(_teamId));
      break;
    }
  }
}

// --- unlocking a team

pw::Routine TeamCustomization::EditTeam_Coroutine() {
  if (_playClicked || _waitingForConnectionCheck) co_return;
  _playClicked = true;
  bool grant = false;
  const char* result = "failed";  // a video that failed to open answers nothing
  if (_teamUnlocked) {
    grant = true;
    result = "granted";
  } else {
    // Writes grant and result by reference; both live in the coroutine's frame, which lasts while
    // it waits on the gate. The tests run in order: no connection grants nothing, no video to show
    // grants the team anyway, and a closed video grants it only with the reward.
    RewardedGate::Callback answer = [this, &grant, &result](bool canConnect, bool adClosed, bool giveReward, bool noAd) {
      if (!canConnect) {
        result = "offline";
        if (Bublinka* b = bublinka.Get()) b->ShowBublinka(true, 5.0f, false, false, PratciseBubbleDirection::BottomRight);
        return;
      }
      if (noAd) {
        grant = true;
        result = "no_video";
        return;
      }
      if (!adClosed) return;
      if (giveReward) {
        pw::PlatformServices::Get().analytics().CustomEvent(
            "ad_complete", {{"rewarded", true}, {"placement", Core::RewardAdPlacementId}, {"type", 5}});
        grant = true;
        result = "granted";
      } else {
        result = "no_reward";
      }
      Utils::HandleAdShowResult();
    };
    pw::Routine gate = RewardedGate::Run(_waitingForConnectionCheck, _canConnect, std::move(answer));
    co_await gate;
  }
  pw::Trace::Write("team_edit_unlock", {{"team", _teamId}, {"result", result}});
  if (grant) {
    std::string stored;
    if (!GameData::GetString(UnlockedKey, stored)) stored.clear();
    // Appended without looking for the id, since ParseUnlocked merges repeats: "12," and team 7
    // give "12,7,".
    GameData::SetString(UnlockedKey, stored + std::to_string(_teamId) + ",");
    GameData::ApplyChanges();
    _teamUnlocked = true;
    SetupEditButton(true);
    SetTeamCustomization();
    SetCanvases(false);
    TraceEditor();
    co_await pw::NextFrame();
  }
  _playClicked = false;
}

// --- the editing page

void TeamCustomization::SetTeamCustomization() {
  // Lines are pooled like the team cells. A stored edit supplies the names and number where there
  // is one, otherwise the player's definition does; the definition row is passed to the line in
  // both cases.
  _teamCustomization = true;
  TeamCustomizationProgress& edits = Edits();
  PlayerDatabase* players = Database::Players();
  pw::ui::RectTransform* parent = customPlayerParent.Get();
  int i = 0;
  if (players)
    for (const TeamPlayerDefinition& row : players->GetPlayersByTeamId(_teamId)) {
      if (i >= TeamRoster::Size) break;
      auto& slot = customizationRoster[static_cast<size_t>(i)];
      if (!slot && customPlayerPrefab && parent) slot = pw::Ref<TeamCustomizationCustomPlayer>(customPlayerPrefab(&parent->transform()));
      TeamCustomizationCustomPlayer* line = slot.Get();
      if (!line) break;
      std::shared_ptr<TeamCustomizationPlayer> edit;
      if (edits.GetPlayerById(row.PlayerId(), edit) && edit)
        line->Setup(i, this, &row, edit->Id(), PositionLabel(i), edit->FirstName(), edit->LastName(), edit->JerseyNumber());
      else
        line->Setup(i, this, &row, row.PlayerId(), PositionLabel(i), row.FirstName(), row.LastName(), row.JerseyNumber());
      if (auto* rt = line->gameObject()->GetComponent<pw::ui::RectTransform>())
        rt->SetAnchoredPosition({0, -customPlayerHeight * static_cast<float>(i)});
      line->gameObject()->SetName("line" + std::to_string(i + 1));
      line->gameObject()->SetActive(true);
      // Ends on the last line filled, so that player's name is on the shirt when the page opens.
      lastEditedPlayer = slot;
      ++i;
    }
  for (; i < TeamRoster::Size; ++i)
    if (TeamCustomizationCustomPlayer* line = customizationRoster[static_cast<size_t>(i)].Get()) line->gameObject()->SetActive(false);
  // Has to follow both loops, because IsCurrentTeamEdited reads the lines' values and active
  // state.
  if (restoreButton) restoreButton->SetInteractable(IsCurrentTeamEdited());
  UpdatePlayerNameLastEdited();
  UpdatePlayerMesh(false);
}

// Brings the store into line with one row: default values remove the stored edit, values unlike
// the stored ones replace it, and equal ones leave it alone. With dontSave the write to disk, the
// shirt and the restore button are left to the caller, so RestoreAll can change many players and
// write once.
void TeamCustomization::SaveCustomizedPlayer(TeamCustomizationCustomPlayer* line, bool dontSave) {
  if (!_teamCustomization || !line) return;
  TeamCustomizationProgress& edits = Edits();
  bool changed = false;
  const char* what = "kept";
  std::shared_ptr<TeamCustomizationPlayer> stored;
  edits.GetPlayerById(line->PlayerId(), stored);
  if (line->IsDefault()) {
    changed = edits.RemovePlayer(line->PlayerId());
    if (changed) what = "removed";
  } else if (line->DiffersFrom(stored.get())) {
    // Compared with what is on disk, not with the page's opening values: typing a name and then
    // the opening one again must store the opening one.
    edits.SetPlayer(line->PlayerId(), *line);
    pw::PlatformServices::Get().analytics().CustomEvent(
        "edited_player", {{"playerId", line->PlayerId()},
                          {"teamId", _teamId},
                          {"playerName", line->FirstName() + " " + line->Surname() + " " + std::to_string(line->JerseyNumber())}});
    changed = true;
    what = "stored";
  }
  pw::Trace::Write("player_edit", {{"player", line->PlayerId()}, {"team", _teamId}, {"store", what}});
  if (changed && !dontSave) {
    UpdatePlayerName(line);
    edits.SaveProgress();
    if (restoreButton) restoreButton->SetInteractable(IsCurrentTeamEdited());
  }
}

void TeamCustomization::SaveCustomizedTeam() {
  if (!_teamCustomization) return;
  // Cleared at once, so a second call or a late SaveCustomizedPlayer finds the page closed and
  // returns.
  _teamCustomization = false;
  TeamCustomizationProgress& edits = Edits();
  bool any = false, edited = false;
  for (auto& l : customizationRoster) {
    TeamCustomizationCustomPlayer* line = l.Get();
    if (!line || !line->gameObject()->activeSelf()) continue;
    if (line->IsDefault()) {
      // The removal stands left of the || so that it still runs for later lines once any is true.
      any = edits.RemovePlayer(line->PlayerId()) || any;
    } else {
      edited = true;
      if (line->AnyChange()) {
        edits.SetPlayer(line->PlayerId(), *line);
        any = true;
      }
    }
  }
  if (!any) return;
  // any means the store changed, edited means some line still differs from its default. If the
  // only edited line was reset, any is true and edited false, so the team's entry goes too.
  if (!edited) edits.RemoveTeam(_teamId);
  edits.SaveProgress();
}

// Each edited line is reset first, so that SaveCustomizedPlayer takes its removing branch; the
// store is written once after the loop, or not at all if no line was edited. This needs the
// editing page to be up, since SaveCustomizedPlayer returns early otherwise.
void TeamCustomization::RestoreAll() {
  TeamCustomizationProgress& edits = Edits();
  bool any = false;
  for (auto& l : customizationRoster) {
    TeamCustomizationCustomPlayer* line = l.Get();
    if (!line || !line->gameObject()->activeSelf() || line->IsDefault()) continue;
    line->RestoreDefault();
    SaveCustomizedPlayer(line, true);
    UpdatePlayerNameLastEdited();
    any = true;
  }
  if (!any) return;
  edits.SaveProgress();
  if (restoreButton) restoreButton->SetInteractable(IsCurrentTeamEdited());
}

// Judges by the editing lines and not by the store, so the answer holds only after
// SetTeamCustomization has filled them for the current team. Hidden lines are left out because
// they may still hold another team's player.
bool TeamCustomization::IsCurrentTeamEdited() const {
  for (const auto& l : customizationRoster)
    if (const TeamCustomizationCustomPlayer* line = l.Get(); line && line->gameObject()->activeSelf() && !line->IsDefault())
      return true;
  return false;
}

// Remembers the line, so that UpdatePlayerNameLastEdited can print the same player again after a
// restore.
void TeamCustomization::UpdatePlayerName(TeamCustomizationCustomPlayer* line) {
  if (!line) return;
  lastEditedPlayer = pw::Ref<TeamCustomizationCustomPlayer>(line);
  PrintShirt(line->Surname(), line->JerseyNumber());
}

void TeamCustomization::UpdatePlayerNameLastEdited() { UpdatePlayerName(lastEditedPlayer.Get()); }

void TeamCustomization::UpdatePlayerMesh(bool isGoalkeeper) {
  if (QuickMatchPlayerModel* m = playerModel.Get()) m->ChangeMesh(isGoalkeeper);
}

bool TeamCustomization::SameNumberCheck(int id, int number) const {
  for (const auto& l : customizationRoster)
    if (const TeamCustomizationCustomPlayer* line = l.Get(); line && line->PlayerId() != id && line->JerseyNumber() == number)
      return true;
  return false;
}

// --- restore-all question

void TeamCustomization::ShowConfirmWindow() {
  // Nothing is restored here: this only puts the question, and RestoreAll runs from DialogConfirm.
  // Without a menu or a confirm window the press has no effect and makes no sound.
  MainMenu* menu = Menu();
  ConfirmWindow* confirm = menu ? menu->confirmWindow.Get() : nullptr;
  if (!confirm) return;
  confirm->Show();
  confirm->Setup(this, ConfirmWindowContext::Customization);
  Click();
}

void TeamCustomization::DialogConfirm() { RestoreAll(); }

void TeamCustomization::DialogHideCallback() {
  MainMenu* menu = Menu();
  if (ConfirmWindow* confirm = menu ? menu->confirmWindow.Get() : nullptr) confirm->Hide();
}

/*
 * Keeps the choices for a match (location, weather, length and rule variant) as ids, redraws their
 * labels and hands them to GameInfo on request. Init restores them from the last game or sets
 * defaults, and the arrows go through Step, which wraps an id and redraws its row. UpdateGameMode
 * also decides whether the play button works, from the career node of the chosen variant.
 * LockGameMode fixes the variant for a mode until SetDefault lifts it.
 */
#include "game/ui/screens/QuickMatchCustomization.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/match/GameInfo.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CareerProgressNode.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/content/DescriptorArt.h"
#include "game/ui/shell/MainMenu.h"

// Indexed by the length id, so id 0 reads 2 minutes and id 4 reads 10.
const char* const QuickMatchCustomization::gameTimes[5] = {"2", "4", "6", "8", "10"};

namespace {
// The rule variants' badges, drawn from crest descriptors in each mode's colours.
pw::ui::SpritePtr IconSprite(const std::string& icon) {
  static const std::pair<const char*, const char*> colours[] = {
      {"special/MaxPower", "crest/round/d32f2f/ffeb3b"},    {"special/RandomPower", "crest/round/7b1fa2/ffffff"},
      {"special/BouncyBall", "crest/round/0288d1/ffffff"},  {"special/NoGoalies", "crest/round/2e7d32/ffffff"},
      {"special/FastPlayers", "crest/round/ff6f00/212121"}};
  for (auto [name, crest] : colours)
    if (icon == name) return DescriptorArt::Sprite(crest);
  // A row may name a descriptor of its own.
  return DescriptorArt::Sprite(icon);
}

// A step of `delta` through [lo, hi], wrapping at both ends.
int Wrap(int value, int delta, int lo, int hi) {
  // In a range of 0 to 4, 4 + 1 gives 0 and 0 - 1 gives 4. Going past an end lands on the opposite
  // end, however large the step.
  int v = value + delta;
  if (v > hi) return lo;
  if (v < lo) return hi;
  return v;
}
}  // namespace

void QuickMatchCustomization::Init(MainMenu* mainMenu) {
  _mainMenu = pw::Ref<MainMenu>(mainMenu);
  if (pw::ui::Button* dc = dcButton.Get()) {
    pw::Ref<MainMenu> menu(mainMenu);
    // The handler captures a Ref and tests it at each click, so it does not depend on the bare
    // pointer passed in.
    _dcClick = dc->onClick.Subscribe([menu] {
      if (MainMenu* m = menu.Get()) m->GameModeClicked(1, true);
    });
  }
  // Must be set before either path below, as both end in UpdateGameMode, which looks the variant's
  // node up in it.
  if (mainMenu) careerProgress = mainMenu->GetGameModeProgress<CareerProgress>(GameModeType::Career_Basics);
  GameInfo* info = GameInfo::Instance();
  // Only a quick match or a mode's match (through its preview) leaves settings to restore; before
  // any game, or after a practice level, the defaults hold.
  if (info->GameType() == GameType::Unknown || info->GameType() == GameType::Pratcise) {
    SetDefault(false);
    return;
  }
  _currentLocationID = info->StadiumID();
  // Stored settings from an older game may lie outside the ranges the arrows know.
  if (_currentLocationID < 1 || _currentLocationID > Core::CustomizationLocations) _currentLocationID = 1;
  _currentWeatherID = info->WeatherID();
  if (_currentWeatherID < 0 || _currentWeatherID >= Core::CustomizationWeathers) _currentWeatherID = 0;
  // GameInfo counts lengths from 1 and the ids count from 0: a stored 3 becomes id 2, shown as 6
  // minutes. A stored 0 would give -1 and is clamped to 0.
  _currentMatchLengthID = std::clamp(info->MatchLength() - 1, 0, Core::CustomizationMatchLengths - 1);
  _currentGameMode = info->SpecialMode();
  _currentGameModeID = SpecialRowId(_currentGameMode);
  UpdateStates();
}

// Turns a mode into the id the arrows step through. 0 stands for the classic game and is also the
// answer when the table or the row is missing.
int QuickMatchCustomization::SpecialRowId(::SpecialMode mode) const {
  if (mode == ::SpecialMode::None) return 0;
  DailyChallengeDatabase* dc = Database::DailyChallenges();
  DailyChallengeSpecialDefinition* row = dc ? dc->GetSpecialModeByType(mode) : nullptr;
  return row ? row->Id() : 0;
}

void QuickMatchCustomization::ShowArrows(bool show) {
  if (pw::GameObject* l = gameModeArrowLeft.Get()) l->SetActive(show);
  if (pw::GameObject* r = gameModeArrowRight.Get()) r->SetActive(show);
}

void QuickMatchCustomization::SetDefault(bool arrowsOnly) {
  // Leaving a mode's fixed rules: the kept rule variant plays again only when its node is open.
  const bool wasFixed = _gameModeFixed;
  // Cleared before the redraw, because UpdateGameMode treats a fixed variant as open without
  // asking the career.
  _gameModeFixed = false;
  ShowArrows(true);
  if (arrowsOnly) {
    // The kept variant was playable only because it was fixed, so its lock has to be worked out
    // again. When nothing was fixed, the look is left alone.
    if (wasFixed) UpdateGameMode();
    return;
  }
  _currentLocationID = 1;
  _currentWeatherID = 0;
  _currentMatchLengthID = 0;
  _currentGameModeID = 0;
  _currentGameMode = ::SpecialMode::None;
  UpdateStates();
}

void QuickMatchCustomization::UpdateStates() {
  UpdateLocation();
  UpdateWeather();
  UpdateMatchLength();
  UpdateGameMode();
}

void QuickMatchCustomization::UpdateLocation() {
  pw::ui::Text* t = locationText.Get();
  if (!t) return;
  // City names stay as they are in every language.
  if (_currentLocationID == 1) t->SetText("RIO DE JANEIRO");
  else if (_currentLocationID == 2) t->SetText("LONDON");
}

void QuickMatchCustomization::UpdateWeather() {
  pw::ui::Text* t = weatherText.Get();
  if (!t) return;
  // Id 0 means a random weather; the others name their text by number, so 2 reads weather_2.
  t->SetText(_currentWeatherID == 0 ? Vud::Get("button_random") : Vud::Get("weather_" + std::to_string(_currentWeatherID)));
}

void QuickMatchCustomization::UpdateMatchLength() {
  if (pw::ui::Text* t = matchLengthText.Get())
    t->SetText(std::string(gameTimes[std::clamp(_currentMatchLengthID, 0, 4)]) + " " + Vud::Get("settings_minutes"));
}

// Draws the chosen variant and sets _currentGameMode to match its id, so the mode handed to
// GameInfo follows the arrows.
void QuickMatchCustomization::UpdateGameMode() {
  auto setPlay = [this](bool on) {
    if (pw::ui::Button* p = playButton.Get()) p->SetInteractable(on);
  };
  // Locking dims the picture, hides the description and disables play. The unlock object has its
  // own switch, since a variant without a row is locked but offers nothing to unlock.
  auto lockLook = [this, &setPlay](bool locked, bool unlockObj) {
    if (pw::ui::Image* l = gameModeLockImg.Get()) l->gameObject()->SetActive(locked);
    if (pw::ui::Image* i = gameModeImg.Get()) i->SetColor(locked ? pw::Color(1, 1, 1, 0.5f) : pw::Color::White());
    setPlay(!locked);
    if (pw::ui::Text* d = gameModeDescText.Get()) d->gameObject()->SetActive(!locked);
    if (pw::GameObject* u = gameModeUnlockObj.Get()) u->SetActive(unlockObj);
  };
  if (_currentGameModeID == 0) {
    if (pw::ui::Image* i = gameModeImg.Get()) i->SetSprite(classicGameModeSprite);
    if (pw::ui::Text* t = gameModeText.Get()) t->SetText(Vud::Get("gamemode_classic"));
    if (pw::ui::Text* d = gameModeDescText.Get()) d->SetText(Vud::Get("gamemode_classic_desc"));
    lockLook(false, false);
    _currentGameMode = ::SpecialMode::None;
    return;
  }
  DailyChallengeDatabase* dc = Database::DailyChallenges();
  DailyChallengeSpecialDefinition* row = dc ? dc->GetSpecialModeById(_currentGameModeID) : nullptr;
  // An id without a row shows no picture, cannot be played and counts as no special mode.
  if (!row) {
    if (pw::ui::Image* i = gameModeImg.Get()) i->SetSprite(nullptr);
    lockLook(true, false);
    _currentGameMode = ::SpecialMode::None;
    return;
  }
  if (pw::ui::Image* i = gameModeImg.Get()) i->SetSprite(IconSprite(row->Icon()));
  if (pw::ui::Text* t = gameModeText.Get()) t->SetText(row->LocalizedTitle());
  if (pw::ui::Text* d = gameModeDescText.Get()) d->SetText(row->LocalizedLongDescription());
  _currentGameMode = row->ModeType();
  if (!careerProgress && !_gameModeFixed) return;
  // Emptied first, so the node of the variant shown before cannot answer for this one.
  cNode.reset();
  // A fixed variant is open in any case; otherwise the career must find the variant's node and
  // that node must be open.
  const bool open =
      _gameModeFixed || (careerProgress && careerProgress->GetProgressById(row->UniqueID(), cNode) && cNode && cNode->Open());
  lockLook(!open, !open);
}

void QuickMatchCustomization::LockGameMode(::SpecialMode specialMode) {
  // Set before UpdateGameMode reads it. With None nothing is fixed, yet the arrows are still
  // hidden.
  _gameModeFixed = specialMode != ::SpecialMode::None;
  _currentGameMode = specialMode;
  _currentGameModeID = SpecialRowId(specialMode);
  ShowArrows(false);
  UpdateGameMode();
}

void QuickMatchCustomization::SetGameCustomization() {
  // Adds back the 1 that Init takes off: length id 2 is stored as 3.
  GameInfo::Instance()->SetGameParams(_currentLocationID, _currentWeatherID, _currentMatchLengthID + 1, _currentGameMode);
}

void QuickMatchCustomization::Step(int type, int delta) {
  switch (type) {
    case Location:
      _currentLocationID = Wrap(_currentLocationID, delta, 1, Core::CustomizationLocations);
      UpdateLocation();
      break;
    case Weather:
      _currentWeatherID = Wrap(_currentWeatherID, delta, 0, Core::CustomizationWeathers - 1);
      UpdateWeather();
      break;
    case MatchLength:
      _currentMatchLengthID = Wrap(_currentMatchLengthID, delta, 0, Core::CustomizationMatchLengths - 1);
      UpdateMatchLength();
      if (MainMenu* m = _mainMenu.Get()) m->AchievementUpdate(Core::AchievementGeneralModifyMatchLengthId, true);
      break;
    case GameModeRow:
      _currentGameModeID = Wrap(_currentGameModeID, delta, 0, Core::CustomizationGameModes - 1);
      UpdateGameMode();
      break;
    // An unknown type changes no choice, but the click sound below still plays.
    default: break;
  }
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}

void QuickMatchCustomization::LeftArrowClick(int type) { Step(type, -1); }
void QuickMatchCustomization::RightArrowClick(int type) { Step(type, +1); }

void QuickMatchCustomization::SetLocationByID(int stadiumID) {
  _currentLocationID = stadiumID;
  UpdateLocation();
}

// Keeps the location, weather, length and variant; only the fixed state ends and the arrows
// return.
void QuickMatchCustomization::SetQuickMatch() { SetDefault(true); }

void QuickMatchCustomization::OnEnable() {
  // The handler captures this, so the subscription is held only from enable to disable, where the
  // reset drops it.
  _language = Vud::LanguageChanged().Subscribe([this] { UpdateStates(); });
}

void QuickMatchCustomization::OnDisable() { _language.Reset(); }

/*
 * Drives the settings section: sound, music and language, plus the way to the privacy information.
 * PreSetup gathers the services and builds the privacy button once, then SetValues brings the
 * labels, flag and music in line with the stored choices. The privacy path runs over several
 * frames: PrivacyRoutine starts a connectivity check and waits on a flag, which the handlers
 * subscribed in OnEnable clear.
 */
#include "game/ui/shell/Settings.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/StringFormat.h"
#include "game/practice/Bublinka.h"
#include "game/services/AudioMusic.h"
#include "game/services/LocalizationManager.h"
#include "game/services/SoundSetting.h"
#include "game/services/Vud.h"
#include "game/ui/shell/AppVersion.h"
#include "game/ui/shell/DataPrivacyButton.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/MenuArt.h"
#include "game/ui/shell/MenuDialogs.h"

void Settings::PreSetup() {
  if (PresetupDone()) return;
  MenuWindow::PreSetup();
  // This and the next two values are fetched before SetValues, which reads all of them.
  audioMusic = pw::Ref<AudioMusic>(GetComponent<AudioMusic>());
  _langLabel = Vud::CurrentLanguageLabel();
  _lm = pw::Ref<LocalizationManager>(LocalizationManager::GetManager());
  // The guard at the top keeps this to one run; a second would put another button into the same
  // holder.
  if (privacyPolicyButtonPrefab && privacyPolicyParent) {
    PrivacyButtonParts parts = privacyPolicyButtonPrefab(privacyPolicyParent.Get());
    _privacyButton = pw::Ref<DataPrivacyButton>(parts.button);
    bublinka = pw::Ref<Bublinka>(parts.bubble);
  }
  SetValues();
}

void Settings::OnEnable() {
  auto& check = pw::PlatformServices::Get().connectivity();
  check.debugOutput = false;
  check.checkInterval = ConnectionCheckInterval;
  // The handlers capture this, so the subscriptions are kept as members and dropped in OnDisable.
  _checkDone = check.checkFinished.Subscribe([this] { OnConnectionStatusDone(); });
  _checkTimeout = check.checkTimedOut.Subscribe([this] { OnConnectionStatusTimeout(); });
}

void Settings::OnDisable() {
  _checkDone.Reset();
  _checkTimeout.Reset();
}

void Settings::ShowFlag(const std::string& icon) {
  pw::ui::Image* img = language.Get();
  if (!img) return;
  auto it = _flags.find(icon);
  // A flag that was not found is cached too, so it is looked up only once; the image then keeps
  // the sprite it had.
  if (it == _flags.end()) it = _flags.emplace(icon, MenuArt::LanguageFlag(icon)).first;
  if (it->second) img->SetSprite(it->second);
}

void Settings::SetValues() {
  if (LocalizationManager* lm = _lm.Get())
    if (const Localization* l = lm->GetLocalizationByLabel(_langLabel)) ShowFlag(l->Icon());
  UpdateSoundsLabel();
  UpdateMusicLabel();
  UpdateVersionLabel();
  // The menu music starts here, and only if the player has left it on.
  if (SoundSetting::Music())
    if (AudioMusic* m = audioMusic.Get()) m->FadeIn();
}

void Settings::UpdateVersionLabel() {
  if (pw::ui::Text* t = versionText.Get()) t->SetText(StringFormat("{0} {1}", Vud::Get("label_version"), AppVersionText));
  // The language's own name sits under the flag.
  if (pw::ui::Text* t = languageName.Get()) t->SetText(Vud::Get("language_name"));
}

void Settings::UpdateSoundsLabel() {
  if (pw::ui::Text* t = soundsText.Get()) t->SetText(Vud::Get(SoundSetting::Sounds() ? "label_on" : "label_off"));
}

void Settings::UpdateMusicLabel() {
  if (pw::ui::Text* t = musicText.Get()) t->SetText(Vud::Get(SoundSetting::Music() ? "label_on" : "label_off"));
}

void Settings::ToggleMusic() {
  AudioMusic* m = audioMusic.Get();
  if (SoundSetting::Music()) {
    // The fade out starts before the setting goes off, and the fade in after it goes on, so
    // Music() is true during both calls.
    if (m) m->FadeOut();
    SoundSetting::ToggleMusic(false);
  } else {
    SoundSetting::ToggleMusic(true);
    if (m) m->FadeIn();
  }
  // Written at once: a crash before the next game must not lose the choice.
  pw::Prefs::Current().Flush();
  pw::Trace::Write("menu_setting", {{"setting", "music"}, {"on", SoundSetting::Music()}});
  UpdateMusicLabel();
}

void Settings::ToggleSound() {
  // The click is tried on both sides of the switch: turning off sounds the first, turning on the
  // second, so either way it is asked for once.
  if (SoundSetting::Sounds()) MenuDialogs::Click();
  SoundSetting::ToggleSounds(!SoundSetting::Sounds());
  if (SoundSetting::Sounds()) MenuDialogs::Click();
  pw::Prefs::Current().Flush();
  pw::Trace::Write("menu_setting", {{"setting", "sound"}, {"on", SoundSetting::Sounds()}});
  UpdateSoundsLabel();
}

void Settings::PrevLang() { ChangeLang(-1); }
void Settings::NextLang() { ChangeLang(1); }

void Settings::ChangeLang(int step) {
  LocalizationManager* lm = _lm.Get();
  if (!lm) return;
  const auto& list = lm->Localizations();
  const int n = static_cast<int>(list.size());
  // With a single language there is nothing to step to.
  if (n <= 1) return;
  int index = -1;
  for (int i = 0; i < n; ++i)
    if (list[static_cast<size_t>(i)] && list[static_cast<size_t>(i)]->LanguageLabel() == _langLabel) index = i;
  // If the current language is not in the list, forward starts at the first entry and back at the
  // last.
  if (index < 0) index = step > 0 ? 0 : n - 1;
  else index = (index + step + n) % n;
  const Localization* entry = list[static_cast<size_t>(index)].get();
  if (!entry) return;
  ShowFlag(entry->Icon());
  Vud::ChangeLanguage(entry->Language(), true);
  // Read again after the change, because the next step finds its place in the list by this label.
  _langLabel = Vud::CurrentLanguageLabel();
  pw::Trace::Write("menu_setting", {{"setting", "language"}, {"language", _langLabel}});
  MenuDialogs::Click();
  // These texts were written from code in the old language, so they have to be written again.
  UpdateSoundsLabel();
  UpdateMusicLabel();
  UpdateVersionLabel();
  if (MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance()) hub->UpdateTopHeaderText();
}

void Settings::BackClicked() {
  // While the statement is open, back closes only that; a second press leaves the settings.
  if (PrivacyStatementUp()) {
    ClosePrivacyStatement();
    return;
  }
  if (MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance()) hub->SettingsBackClicked();
}

void Settings::Show() {
  MenuWindow::Show();
  ResetBublinka();
}

void Settings::Hide() {
  MenuWindow::Hide();
  ClosePrivacyStatement();
  ResetBublinka();
}

void Settings::ResetBublinka() {
  if (_waitingForConnectionCheck) pw::PlatformServices::Get().connectivity().StopCheck();
  // Lowering the flag also ends the wait in PrivacyRoutine, which then makes the button usable
  // again.
  _waitingForConnectionCheck = false;
  if (Bublinka* b = bublinka.Get()) b->HideBublinka(true);
}

void Settings::Update() {
  Bublinka* b = bublinka.Get();
  // The bubble moves on only while the window is showing.
  if (IsHidden() || !b) return;
  if (pw::Input::touchBegan()) b->HideBublinka(false);
  b->UpdateBublinka();
}

void Settings::PrivacyPolicyClicked() {
  // No address set: nothing to fetch, the game's own statement says what is kept and where.
  if (pw::PlatformServices::Get().analytics().PrivacyUrl().empty()) {
    ShowPrivacyStatement();
    return;
  }
  if (bublinka) StartRoutine(PrivacyRoutine());
}

void Settings::ShowPrivacyStatement() {
  pw::GameObject* w = privacyStatement.Get();
  if (!w) return;
  // Without a running engine the folder is left blank in the text.
  const std::string folder = pw::Engine::HasCurrent() ? pw::Engine::Current().dataDir().string() : std::string();
  if (pw::ui::Text* t = privacyStatementBody.Get()) t->SetText(StringFormat(Vud::Get("privacy_statement_body"), folder));
  w->SetActive(true);
  pw::Trace::Write("privacy_statement", {{"shown", true}});
}

void Settings::ClosePrivacyStatement() {
  // Hide calls this whether or not the statement is open; the test keeps a closing trace from
  // being written for one that was not.
  if (pw::GameObject* w = privacyStatement.Get(); w && w->activeSelf()) {
    w->SetActive(false);
    pw::Trace::Write("privacy_statement", {{"shown", false}});
  }
}

bool Settings::PrivacyStatementUp() const { return privacyStatement && privacyStatement->activeSelf(); }

pw::Routine Settings::PrivacyRoutine() {
  // One check at a time: a second call while the first still waits ends here.
  if (_waitingForConnectionCheck) co_return;
  auto& check = pw::PlatformServices::Get().connectivity();
  if (DataPrivacyButton* p = _privacyButton.Get()) p->SetInteractable(false);
  _canConnect = false;
  // Both flags are set before StartCheck, so an answer that comes during that call still counts.
  _waitingForConnectionCheck = true;
  pw::Trace::Write("menu_privacy_check", {});
  check.StartCheck(true, true);
  while (_waitingForConnectionCheck) co_await pw::NextFrame();
  check.StopCheck();
  // Fetched anew, since the button may have gone during the wait.
  DataPrivacyButton* p = _privacyButton.Get();
  if (p) p->SetInteractable(true);
  if (!_canConnect) {
    if (Bublinka* b = bublinka.Get()) b->ShowBublinka(true, NoInternetSeconds, false, false, PratciseBubbleDirection::BottomLeft);
  } else if (p) {
    p->OpenDataPrivacyUrl();
  }
  co_await pw::NextFrame();
}

void Settings::OnConnectionStatusDone() {
  // Only a finished check with a connection sets this; a finished check without one and a timeout
  // both lead to the no-internet bubble.
  if (pw::PlatformServices::Get().connectivity().status() == pw::ConnectivityStatus::Connected) _canConnect = true;
  _waitingForConnectionCheck = false;
}

void Settings::OnConnectionStatusTimeout() { _waitingForConnectionCheck = false; }

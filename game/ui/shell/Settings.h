#pragma once
// The settings section: sound and music switches, the language picker with its flag, the
// version and the data-privacy button with its no-internet bubble. It carries the menu's music
// player and is the only place that starts the music, so it is active from the menu scene's
// start with only its canvas hidden.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/ui/shell/MenuWindow.h"

namespace pw::ui {
class Image;
class RectTransform;
class Text;
}  // namespace pw::ui
class AudioMusic;
class Bublinka;
class DataPrivacyButton;
class LocalizationManager;

class Settings : public MenuWindow {
 public:
  static constexpr float ConnectionCheckInterval = 4.0f;
  static constexpr float NoInternetSeconds = 5.0f;
  struct PrivacyButtonParts {
    DataPrivacyButton* button = nullptr;
    Bublinka* bubble = nullptr;
  };
  using PrivacyTemplate = std::function<PrivacyButtonParts(pw::ui::RectTransform* parent)>;

  void PreSetup() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Show() override;
  void Hide() override;
  void BackClicked() override;

  void SetValues();
  void UpdateVersionLabel();
  void UpdateSoundsLabel();
  void UpdateMusicLabel();
  void ToggleMusic();
  void ToggleSound();
  void PrevLang();
  void NextLang();
  void ResetBublinka();
  void PrivacyPolicyClicked();
  // With no privacy address set the button shows the game's own statement in this window.
  void ShowPrivacyStatement();
  void ClosePrivacyStatement();
  bool PrivacyStatementUp() const;
  void OnConnectionStatusDone();
  void OnConnectionStatusTimeout();
  void NextGameTime() {}
  void PrevGameTime() {}
  void UpdateTimeLabel(int) {}

  const std::string& LanguageLabel() const { return _langLabel; }
  bool WaitingForConnectionCheck() const { return _waitingForConnectionCheck; }
  DataPrivacyButton* PrivacyButton() const { return _privacyButton.Get(); }

  pw::Ref<pw::ui::Image> language;
  pw::Ref<pw::ui::Text> soundsText, musicText, gameTimeText, versionText, languageName;
  pw::Ref<pw::ui::RectTransform> privacyPolicyParent;
  PrivacyTemplate privacyPolicyButtonPrefab;
  pw::Ref<Bublinka> bublinka;
  pw::Ref<pw::ui::Text> adDebugInfo;
  pw::Ref<AudioMusic> audioMusic;
  pw::Ref<pw::GameObject> privacyStatement;
  pw::Ref<pw::ui::Text> privacyStatementBody;

 private:
  pw::Routine PrivacyRoutine();
  void ChangeLang(int step);
  void ShowFlag(const std::string& icon);
  pw::Ref<LocalizationManager> _lm;
  std::string _langLabel;
  pw::Ref<DataPrivacyButton> _privacyButton;
  bool _canConnect = false;
  bool _waitingForConnectionCheck = false;
  std::map<std::string, pw::ui::SpritePtr> _flags;
  pw::Subscription _checkDone, _checkTimeout;
};

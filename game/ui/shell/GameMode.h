#pragma once
// The screen of one game mode, living in an additive sub-scene of the menu. When first active it
// registers with the hub, which sets it up with the mode's progress. It also owns the
// connectivity check and the rewarded-video gate the map screens run before a replay.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/ui/shell/GameModeType.h"
#include "game/ui/shell/MenuWindow.h"

class GameMode : public MenuWindow {
 public:
  // canConnect, adClosed, giveReward, noAd.
  using RewardResultCallback = std::function<void(bool, bool, bool, bool)>;

  explicit GameMode(GameModeType t = GameModeType::Unknown) : type(t) {}
  GameModeType Type() const { return type; }
  bool WaitingForConnectionCheck() const { return _waitingForConnectionCheck; }
  bool CanConnect() const { return _canConnect; }

  virtual pw::Routine ProceedAfterRewardedAd(RewardResultCallback rewardResultCallback);
  virtual void UpdateTexts() {}
  virtual void OnConnectionStatusDone();
  virtual void OnConnectionStatusTimeout();
  virtual pw::Routine WaitForAd(bool rewarded);
  virtual void SetupMode();
  virtual void ResetWindow() {}

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  GameModeType type;

 protected:
  bool _waitingForConnectionCheck = false;
  bool _canConnect = false;

 private:
  pw::Subscription _language, _timeout, _done;
};

// The hub's slot for one mode type.
class GameModeWrapper {
 public:
  explicit GameModeWrapper(GameModeType t = GameModeType::Unknown) : type(t) {}
  GameModeType Type() const { return type; }
  GameMode* Mode() const { return mode.Get(); }
  // The registered screen's SetupMode, else the hub prepares the mode's progress alone.
  void Setup();
  // Filling an empty slot sets the new screen up; replacing or emptying sets nothing up.
  void SetMode(GameMode* m);

  GameModeType type;
  pw::Ref<GameMode> mode;
};

// Base of the list windows driven by a recycling scroll view; their cells call these back.
class BaseScrollRectWindow : public MenuWindow {
 public:
  virtual void SelectItemById(int /*id*/, bool /*force*/) {}
  virtual void SetDescriptionText(const std::string& /*title*/, const std::string& /*desc*/,
                                  pw::ui::SpritePtr /*sprite*/, pw::Transform* /*cell*/) {}
};

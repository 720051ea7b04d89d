#pragma once
// Name labels under footballers. The match's PlayerNameDisplay shows two: under the user's ball
// carrier (else the controlled footballer) and under an opposing carrier, with texts cached when
// the footballers are created (the user's edited names and numbers first). The practice scenes'
// PlayerNameDisplayDC shows one label with a text the practice controller gives. Both hide while
// the camera rig is on a preset that does not follow play; without a rig the camera counts as
// following. Edited names are shown as plain text, never as markup.
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class BallOwner;
class CameraMode;
class TeamPlayerDefinition;

// What both labels share: following a footballer on screen, and the camera preset test.
class NameLabelBase : public pw::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void CameraChanged(const CameraMode& mode, int index);
  virtual void UpdateActive() = 0;
  bool CameraIsValid() const { return _cameraIsValid; }

  float positionOffset = 60.0f, gkPositionOffset = 60.0f;

 protected:
  // Places a label under the footballer: (vx * W, vy * H - offset) minus half the canvas.
  void Follow(pw::ui::RectTransform* label, pw::ui::Text* text, const BallOwner* p, bool goalie) const;
  bool _cameraIsValid = true;

 private:
  pw::Subscription _camera;
};

class PlayerNameDisplay : public NameLabelBase {
 public:
  static constexpr const char* DoubleSpace = "  ";
  static constexpr const char* NameInitialSpace = ". ";
  static constexpr const char* NoName = "Nemam Meno";

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Caches the label text of a footballer once; the first registration wins.
  void RegisterPlayer(const TeamPlayerDefinition* playerDef);
  void UpdateActive() override;
  const std::string* CachedText(int id) const;
  const BallOwner* TrackedPlayer() const { return _trackedPlayer.Get(); }
  const BallOwner* TrackedEnemy() const { return _trackedEnemy.Get(); }

  pw::Ref<pw::ui::RectTransform> playerNameRect, enemyPlayerNameRect;
  pw::Ref<pw::ui::Text> playerName, enemyPlayerName;
  bool showPlayerNumber = false;

 private:
  std::unordered_map<int, std::string> _namesCache;
  pw::Ref<BallOwner> _trackedPlayer, _trackedEnemy;
  bool _trackedPlayerIsGoalie = false, _trackedEnemyIsGoalie = false;
  pw::Subscription _owner, _switched;
};

class PlayerNameDisplayDC : public NameLabelBase {
 public:
  void LateUpdate() override;
  // Sets the text and shows the label from now on.
  void SetPlayerName(const std::string& pName);
  void UpdateActive() override;
  bool IsActive() const { return isActive; }

  pw::Ref<pw::ui::RectTransform> playerNameRect;
  pw::Ref<pw::ui::Text> playerName;

 private:
  pw::Ref<BallOwner> _trackedPlayer;
  bool _trackedPlayerIsGoalie = false;
  bool isActive = false;
};

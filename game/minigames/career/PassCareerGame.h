#pragma once
// What the later passing games of the career share: the user's team-mates under `team`, one per
// anchor, footballer 0 with the ball and the user's control; the frozen camera; the bubbles; the
// celebrations; a ball check by object. Each game calls these in its own order.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/career/PassDrill.h"
#include "game/practice/PratciseWithEmotions.h"

class Ball;
class PlayerInputManager;
class Team;

class PassCareerGame : public PratciseWithEmotions {
 public:
  SoccerPlayer* Footballer(size_t i) const { return i < _player.size() ? _player[i].Get() : nullptr; }
  bool Blocked() const { return blocked; }
  // The ball's own object (its solid sphere) or one of its children.
  bool IsBall(const pw::GameObject* go) const;
  // The ball or a footballer: the pitch's own triggers (penalty areas and the like) never count.
  bool IsMover(const pw::GameObject* go) const;
  // The index of the footballer whose object this is, -1 for none.
  int FootballerIndex(const pw::GameObject* go) const;

  // Scene settings.
  pw::Ref<Team> team;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};
  std::vector<pw::Ref<pw::GameObject>> sparks;

 protected:
  struct Setup {
    int count = 1;
    DrillControls controls;
    bool hideMarker = false;
    bool hint = true;
    int cameraPreset = 0;
    pw::GameObject* follow = nullptr;  // none: the camera stands frozen
  };
  // Set-up 1, 2, 4 to 9 (camera frozen or following), the marker hidden when asked, 11, 12 and 13.
  void SetUp(const PratciseDefinition* def, const Setup& s);
  // Bubble hidden when shown, input on, the guard cleared.
  void PlayPass();
  // The first restart: input off, instruction bubble shown, hint hidden, blocked.
  void WaitForFirstTap();
  // Input off and the report; false (nothing done) while blocked. Sets the guard.
  bool Report(bool success);

  pw::Ref<PlayerSelector> playerSelector;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<PratciseGame> _pratcise;
  const PratciseDefinition* _def = nullptr;
  pw::Ref<PlayerInputManager> inputManager;
  pw::Ref<::Ball> b;
  bool blocked = true;
};

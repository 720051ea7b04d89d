#pragma once
// The older trophy cabinet: a fixed set of trophies whose won flags are the plain preferences
// "trophy" + N. Two looks: pictures whose lights twinkle (TrophyLights), or 3D cups that spin
// when won. The cabinet slides into view through its own animation, whose end event reaches it
// through TrophiesChild.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/shell/MenuWindow.h"

namespace pw {
class Animator;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace pw
namespace pw::ui {
class Image;
}
class AudioManager;
class TrophyLights;

class Trophies : public MenuWindow {
 public:
  static constexpr const char* PrefPrefix = "trophy";
  static std::string PrefKey(int n) { return PrefPrefix + std::to_string(n); }
  // The cabinet's animator controller: "default", "trophies" (the show, ending in the event
  // "ShowAnimFinished") and "forceTrophies" (shown at once).
  static nlohmann::json ControllerJson();

  void Awake() override;
  void Start() override;
  void Show() override;
  void Hide() override;
  void BackClicked() override;

  void ShowTrophies();
  pw::Routine ShowAnim();
  void ShowAnimFinished();
  void ForceShow();
  void DefaultPosition();
  void TrophyColor(int type, bool active);
  void LoadTrophies();
  void LoadTrophiesVuD();
  bool IsShowing() const { return _isShowing; }

  bool leagueOfChampions = false;
  pw::Ref<pw::Animator> trophiesAnimator;
  std::vector<pw::Ref<pw::GameObject>> lights;
  std::vector<pw::Ref<pw::ui::Image>> trophies;
  pw::Ref<TrophyLights> trophyLights;
  std::vector<pw::Ref<pw::GameObject>> trophiesChampions;
  std::vector<pw::Ref<pw::GameObject>> trophyTransforms;
  // The cup's renderer of each 3D entry: its own copy of the cup's metal is tinted.
  std::vector<pw::Ref<pw::MeshRenderer>> trophyMaterials;

 private:
  int _forceHash = 0, _defaultHash = 0, _trophiesHash = 0;
  pw::Ref<AudioManager> _audio;
  bool _isShowing = false;
  pw::RoutineId _showRoutine;
  bool _loaded = false;
};

// On the cabinet's animated object: the show animation's end event hands over to the cabinet.
class TrophiesChild : public pw::Component {
 public:
  void ShowAnimFinished();
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override;
  pw::Ref<Trophies> parent;
};

// The twinkle of the picture cabinet: in each of three groups one light at a time swells to a
// fifth of its size and back over a second, a new one drawn now and then.
class TrophyLights : public pw::Component {
 public:
  struct Group {
    std::vector<pw::Ref<pw::GameObject>> lights;
    pw::GameObject* light = nullptr;
    float time = 0;
    bool scaleUp = true;
  };
  static constexpr int DrawRange = 500;  // 0 to 499; 0 and 1 start a twinkle

  void Start() override;
  void Update() override;
  pw::GameObject* RandomLight(const std::vector<pw::Ref<pw::GameObject>>& group);
  float ScaleLightUp(pw::GameObject* light, float time);
  float ScaleLightDown(pw::GameObject* light, float time);

  Group league, tournament, practice;

 private:
  void Step(Group& g);
};

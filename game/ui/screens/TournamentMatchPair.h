#pragma once
// Two ties of the knock-out tree (one for the final) that place themselves for the tree's page:
// the pair plays its layout state "stage{s}_index{i}" frozen at the page's normalised time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw {
class Animator;
class GameObject;
}  // namespace pw
class PlayoffTree;
class TournamentMatch;
class GameWindowChild;

class TournamentMatchPair : public pw::Component {
 public:
  void Awake() override;
  void Setup(PlayoffTree* parent, int stage, int index, float progress);
  static int GetClipHash(int stage, int index);
  void UpdateProgress(float progress);
  void EnableStartNewButton(bool e);
  void ShowStartNewButton(bool s);
  void StartNewClicked();

  TournamentMatch* PrvyZapas() const { return prvyZapas.Get(); }
  TournamentMatch* DruhyZapas() const { return druhyZapas.Get(); }
  int Stage() const { return _stage; }
  int Index() const { return _index; }
  float Progress() const { return _progress; }

  // Template settings.
  pw::Ref<TournamentMatch> prvyZapas, druhyZapas;
  pw::Ref<pw::GameObject> startNewButton;

 private:
  pw::Ref<pw::Animator> _a;
  int _hash = 0;
  int _stage = 0, _index = 0;
  float _progress = 0;
  pw::Ref<PlayoffTree> _parent;
};

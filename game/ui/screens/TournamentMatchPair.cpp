/*
 * Places a pair of ties for the tree's current page by freezing an animator state at a normalised
 * time. Setup has to run first, since it stores the stage, index and state hash that
 * UpdateProgress plays; after that UpdateProgress alone moves the pair. Start-new taps are passed
 * on to the tree.
 */
#include "game/ui/screens/TournamentMatchPair.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/base/GameWindow.h"
#include "game/ui/screens/PlayoffTree.h"
#include "game/ui/screens/TournamentMatch.h"
#include "game/ui/screens/TournamentTreeLayout.h"

void TournamentMatchPair::Awake() { _a.Reset(GetComponent<pw::Animator>()); }

int TournamentMatchPair::GetClipHash(int stage, int index) {
  return pw::Animator::StringToHash(TournamentTreeLayout::StateName(stage, index));
}

void TournamentMatchPair::Setup(PlayoffTree* parent, int stage, int index, float progress) {
  // Covers a Setup that comes before Awake.
  if (!_a) _a.Reset(GetComponent<pw::Animator>());
  if (_a) _a->SetEnabled(true);
  _parent.Reset(parent);
  _stage = stage;
  _index = index;
  _hash = GetClipHash(stage, index);
  if (auto* rt = GetComponent<pw::ui::RectTransform>()) rt->SetPivot({0.5f, TournamentTreeLayout::PairPivotY(index)});
  UpdateProgress(progress);
  for (TournamentMatch* m : {prvyZapas.Get(), druhyZapas.Get()})
    if (m) {
      m->SetFirstTeamAlpha(0.5f);
      m->SetSecondTeamAlpha(0.5f);
    }
}

void TournamentMatchPair::UpdateProgress(float progress) {
  _progress = progress;
  pw::Animator* a = _a.Get();
  if (!a) return;
  // Play jumps to the page's time in the state and speed 0 holds it there; progress 0.5 shows the
  // layout halfway through the clip.
  a->Play(_hash, -1, progress);
  a->speed = 0;
  // The frozen state sets the same rectangle on the animator's next update; placing it now
  // keeps this frame's layout (and a test's reading of it) exact.
  TournamentTreeLayout::PairRect r;
  auto* rt = GetComponent<pw::ui::RectTransform>();
  if (rt && a->controller() && TournamentTreeLayout::Sample(*a->controller(), _stage, _index, progress, r)) {
    rt->SetAnchoredPosition(r.position);
    rt->SetSizeDelta(r.size);
  }
}

void TournamentMatchPair::EnableStartNewButton(bool e) {
  if (!startNewButton) return;
  // Switches the GameWindowChild component and leaves the button visible; hiding is
  // ShowStartNewButton's job. Ordinary pairs have no such button.
  if (auto* child = startNewButton->GetComponent<GameWindowChild>()) child->SetEnabled(e);
}

void TournamentMatchPair::ShowStartNewButton(bool s) {
  if (startNewButton) startNewButton->SetActive(s);
}

void TournamentMatchPair::StartNewClicked() {
  if (PlayoffTree* p = _parent.Get()) p->StartNewClicked();
}

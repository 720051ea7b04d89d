/*
 * Draws a cup match node as locked, open or completed, a state Setup derives from the progress
 * item and forceLock. The background, icon, score and flags all follow from it. Only an open match
 * still to be completed arms canRotate and rotateTimer, which Update then uses to turn the icon.
 */
#include "game/ui/maps/CopaMatchNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/StringFormat.h"
#include "game/progress/CopaProgressNode.h"
#include "game/ui/maps/CopaUI.h"
#include "game/ui/maps/MapPracticeNode.h"
#include "game/ui/shell/MainMenu.h"

namespace {
// Ids of 0 and below mean no team, and a missing team database also gives null.
const TeamDefinition* TeamOf(int id) { return id > 0 && Database::Teams() ? Database::Teams()->GetTeamById(id) : nullptr; }
void Active(pw::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
void Active(const pw::Ref<pw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

std::string CopaMatchNode::ResultText(int myGoals, int theirGoals, bool shootout) {
  return StringFormat(MatchResultFormat, std::to_string(myGoals), std::to_string(theirGoals), shootout ? MatchResultShootout : "");
}

void CopaMatchNode::UpdateName() {
  if (pw::ui::Text* t = matchName.Get()) t->SetText(CopaUI::CopaMatchTitle(NodeType(), num));
}

void CopaMatchNode::Setup(CopaUI* screen, CopaProgressNode* item, bool forceLock) {
  CopaBaseNode::Setup(screen, item, forceLock);
  auto* m = dynamic_cast<CopaMatchProgressNode*>(item);
  // A null item or one that is not a match stops here: the screen and level id are already stored,
  // but the look is left alone.
  if (!m) return;
  if (m->GetStage() == CopaMatchStage::Group) type = static_cast<int>(CopaNodeType::GroupMatch);
  else if (m->GetStage() == CopaMatchStage::PlayOff) type = static_cast<int>(CopaNodeType::PlayoffMatch);
  // The title is built from NodeType(), so the type has to be set first.
  UpdateName();
  canRotate = false;
  pw::ui::Image* ic = icon.Get();
  // Straightens an icon that an earlier turn may have left at an angle.
  if (ic) ic->transform().SetLocalEulerAngles({0, 0, 0});
  pw::ui::Image* b = bg.Get();
  pw::ui::Text* result = matchResult.Get();
  pw::ui::Text* name = matchName.Get();
  const bool locked = forceLock || !m->Open();
  // Built on locked, so a completed match under forceLock is drawn locked and its score stays
  // hidden.
  const bool completed = !locked && m->Completed();
  const float scale = locked || completed ? 0.7f : 0.85f;
  transform().SetLocalScale({scale, scale, 1});
  Active(result, completed);
  if (completed && result) result->SetText(ResultText(m->MyScore(), m->TheirScore(), m->WasShootout()));
  if (ic) {
    // The icon and the score are never active together: completing the match swaps one for the
    // other.
    Active(ic, !completed);
    if (!completed) {
      ic->SetSprite(locked ? inactiveIcon : activeIcon);
      ic->SetColor(pw::Color(1, 1, 1, locked ? 0.5f : 1.0f));
      const float s = locked ? 0.8f : 1.6f;
      ic->transform().SetLocalScale({s, s, 1});
    }
  }
  if (b) b->SetSprite(locked ? inactiveBg : completed ? completedBg : activeBg);
  Active(done, completed);
  if (name) name->SetAlpha(locked ? 0.5f : 1.0f);
  Active(homeTeam.Get(), !locked);
  Active(awayTeam.Get(), !locked);
  if (!locked) {
    if (pw::ui::Image* h = homeTeam.Get()) {
      h->SetAlpha(1.0f);
      MainMenu* hub = MainMenu::Instance();
      // Without a main menu or a known team the flag keeps its current sprite.
      if (const TeamDefinition* mine = hub ? TeamOf(hub->SelectedCopaTeamID()) : nullptr)
        h->SetSprite(DescriptorArt::Sprite(mine->AlternateFlag()));
    }
    if (pw::ui::Image* a = awayTeam.Get()) {
      if (const TeamDefinition* theirs = TeamOf(m->EnemyTeamId())) a->SetSprite(DescriptorArt::Sprite(theirs->AlternateFlag()));
      // A beaten opponent's flag goes grey.
      const bool grey = completed && greyscaleMat;
      // Fading depends on the material as well: without greyscaleMat a completed match keeps its
      // flag at full alpha.
      a->SetAlpha(grey ? 0.4f : 1.0f);
      // Passing null takes off the grey left by an earlier Setup.
      a->SetMaterial(grey ? greyscaleMat : nullptr);
    }
  }
  if (!locked && !completed) {
    canRotate = true;
    // A random start between 3 and 6 for each node keeps several open matches from sharing one
    // timer value.
    rotateTimer = pw::Random::Float(3.0f, 6.0f);
  }
}

void CopaMatchNode::Update() {
  if (canRotate) MapIconTurn(icon.Get(), rotateTimer);
}

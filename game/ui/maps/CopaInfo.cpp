#include "game/ui/maps/CopaInfo.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/CopaDefinition.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/progress/CopaProgressNode.h"
#include "game/services/Vud.h"
#include "game/ui/maps/CopaMatchNode.h"
#include "game/ui/maps/CopaTrophyNode.h"
#include "game/ui/maps/CopaUI.h"
#include "game/ui/maps/MapInfoPanel.h"
#include "game/ui/shell/MainMenu.h"

namespace {
std::string Get(const char* key) { return Vud::Get(key, "Not Translated"); }
void Text(const pw::Ref<pw::ui::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
const TeamDefinition* TeamOf(int id) { return id > 0 && Database::Teams() ? Database::Teams()->GetTeamById(id) : nullptr; }
void Flag(pw::ui::Image* img, pw::ui::SpritePtr sprite, float alpha) {
  if (!img) return;
  img->SetSprite(std::move(sprite));
  img->SetAlpha(alpha);
}
}  // namespace

void CopaInfo::Layouts(bool normal, bool team, bool match, bool reward) {
  if (normalModeCanvas) normalModeCanvas->SetActive(normal);
  if (teamModeCanvas) teamModeCanvas->SetActive(team);
  if (matchModeCanvas) matchModeCanvas->SetActive(match);
  if (rewardModeCanvas) rewardModeCanvas->SetActive(reward);
}

void CopaInfo::Setup(const CopaDefinition* level, CopaProgressNode* item, MapNode* node) {
  if (!level || !item) return;
  const CopaNodeType type = level->CopaLevelType();
  const TeamDefinition* nation = nullptr;
  if (type != CopaNodeType::NormalMode)
    if (MainMenu* hub = MainMenu::Instance()) nation = TeamOf(hub->SelectedCopaTeamID());
  if (pw::ui::Text* t = playButtonText.Get()) t->SetFontSize(PlayFontSize);
  bool claimable = true, shimmer = true;
  auto* match = dynamic_cast<CopaMatchProgressNode*>(item);
  switch (type) {
    case CopaNodeType::Trophy:
      // The cup's levels store no title: the trophy row's localised one.
      Text(title, CopaTrophyNode::Title(level->Id()));
      Text(playButtonText, Get("mainmenu_reward_claim"));
      Layouts(false, false, false, true);
      shimmer = false;
      claimable = !item->Completed();
      break;
    case CopaNodeType::GroupMatch:
    case CopaNodeType::PlayoffMatch: {
      auto* matchNode = dynamic_cast<CopaMatchNode*>(node);
      if (level->MatchId() == 0 || !match || !matchNode) return;
      Text(title, CopaUI::CopaMatchTitle(matchNode->NodeType(), matchNode->Num()));
      Text(matchDesc, Get("copa_match_desc"));
      Text(playButtonText, Get("pratcise_play"));
      Layouts(false, false, true, false);
      if (nation && item->Open()) Flag(homeFlag.Get(), DescriptorArt::Sprite(nation->AlternateFlag()), 1.0f);
      else Flag(homeFlag.Get(), emptyTeamIcon, 0.5f);
      if (item->Open()) {
        if (const TeamDefinition* enemy = TeamOf(match->EnemyTeamId()))
          Flag(awayFlag.Get(), DescriptorArt::Sprite(enemy->AlternateFlag()), 1.0f);
      } else {
        Flag(awayFlag.Get(), emptyTeamIcon, 0.5f);
      }
      break;
    }
    case CopaNodeType::Interactive:
      Text(title, Get("label_pickteam"));
      Text(playButtonText, Get("tournament_choose"));
      if (pw::ui::Text* t = playButtonText.Get()) t->SetFontSize(TeamPickFontSize);
      Layouts(false, true, false, false);
      if (nation)
        if (pw::ui::Image* logo = teamLogo.Get()) logo->SetSprite(DescriptorArt::Sprite(nation->AlternateFlag()));
      break;
    default:
      Text(title, level->LocalizedTitle());
      Text(playButtonText, Get("pratcise_play"));
      Layouts(true, false, false, false);
      break;
  }
  playButtonAnimation = shimmer;
  if (pw::Animator* a = playButtonAnimator.Get()) a->SetTrigger("default");
  if (shimmer) gradientTimer = pw::Random::Float(3.0f, 5.0f);
  bool replay = false;
  if (type == CopaNodeType::NormalMode) replay = item->Completed() && item->NumStars() >= 1;
  else if (match && (type == CopaNodeType::GroupMatch || type == CopaNodeType::PlayoffMatch))
    replay = match->Completed() || match->WasPlayed();
  MapInfoPanel::ShowPlayButtons(*this, replay, claimable && item->Open(), true, "challenge_ad");
  if (type == CopaNodeType::NormalMode) MapInfoPanel::FillPractice(*this, *level, level->PratciseId());
}

void CopaInfo::Update() {
  CareerModeInfoWindow::Update();
  if (!playButtonAnimation) return;
  gradientTimer -= pw::Time::deltaTime();
  if (gradientTimer <= 0.0f) {
    if (pw::Animator* a = playButtonAnimator.Get()) a->SetTrigger("gradient");
    gradientTimer = pw::Random::Float(4.0f, 6.0f);
  }
}

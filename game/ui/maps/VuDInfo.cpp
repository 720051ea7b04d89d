#include "game/ui/maps/VuDInfo.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/PratciseDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/content/VuDDefinition.h"
#include "game/core/Core.h"
#include "game/core/StringFormat.h"
#include "game/core/Utils.h"
#include "game/progress/VuDProgressNode.h"
#include "game/services/Vud.h"
#include "game/ui/maps/LoCUI.h"
#include "game/ui/maps/MapInfoPanel.h"
#include "game/ui/maps/PracticeImageArt.h"
#include "game/ui/maps/VuDMatchNode.h"
#include "game/ui/maps/VuDTrophyNode.h"
#include "game/ui/shell/MainMenu.h"

namespace {
std::string Get(const char* key) { return Vud::Get(key, "Not Translated"); }
void Text(const pw::Ref<pw::ui::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
void Active(pw::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
std::string Fill(const std::string& format, const std::string& value) { return StringFormat(format, value); }
}  // namespace

std::shared_ptr<const pw::AnimatorController> VuDInfo::PlayButtonController() { return MapInfoPanel::PlayButtonController(); }

void VuDInfo::Layouts(bool normal, bool team, bool match, bool reward) {
  if (normalModeCanvas) normalModeCanvas->SetActive(normal);
  if (teamModeCanvas) teamModeCanvas->SetActive(team);
  if (matchModeCanvas) matchModeCanvas->SetActive(match);
  if (rewardModeCanvas) rewardModeCanvas->SetActive(reward);
}

void VuDInfo::Setup(const VuDDefinition* level, VuDProgressNode* item, MapNode* node) {
  if (!level || !item) return;
  const VuDNodeType type = level->VuDLevelType();
  const TeamDefinition* club = nullptr;
  if (type != VuDNodeType::NormalMode)
    if (MainMenu* hub = MainMenu::Instance(); hub && hub->SelectedVuDTeamID() > 0 && Database::Teams())
      club = Database::Teams()->GetTeamById(hub->SelectedVuDTeamID());
  if (pw::ui::Text* t = playButtonText.Get()) t->SetFontSize(60);
  bool playable = true, shimmer = true;
  auto* match = dynamic_cast<VuDMatchProgressNode*>(item);
  switch (type) {
    case VuDNodeType::Trophy:
      // The cup levels store no title: the trophy row's localised one.
      Text(title, VuDTrophyNode::Title(level->Id()));
      Text(playButtonText, Get("mainmenu_reward_claim"));
      Layouts(false, false, false, true);
      playable = !item->Completed();
      shimmer = false;
      break;
    case VuDNodeType::PlayoffMatch: {
      auto* matchNode = dynamic_cast<VuDMatchNode*>(node);
      if (level->MatchId() == 0 || !match || !matchNode) return;
      const int n = matchNode->Num();
      Text(title, LoCUI::VuDMatchTitle(static_cast<VuDNodeType>(matchNode->Type()), n));
      Text(matchDesc, Get("copa_match_desc"));
      Text(playButtonText, Get("pratcise_play"));
      Layouts(false, false, true, false);
      pw::ui::Image* mine = n % 2 == 0 ? homeFlag.Get() : awayFlag.Get();
      pw::ui::Image* theirs = n % 2 == 0 ? awayFlag.Get() : homeFlag.Get();
      auto tint = [](pw::ui::Image* img, float a) {
        if (!img) return;
        pw::Color c = img->color();
        c.a = a;
        img->SetColor(c);
      };
      if (mine) {
        if (club && item->Open()) {
          mine->SetSprite(DescriptorArt::Sprite(club->Flag()));
          tint(mine, 1.0f);
        } else {
          mine->SetSprite(emptyTeamIcon);
          tint(mine, 0.5f);
        }
      }
      if (item->Open()) {
        if (const TeamDefinition* enemy = Database::Teams() ? Database::Teams()->GetTeamById(match->EnemyTeamId()) : nullptr;
            enemy && theirs) {
          theirs->SetSprite(DescriptorArt::Sprite(enemy->Flag()));
          tint(theirs, 1.0f);
        }
        if (item->Completed()) {
          Active(matchTime.Get(), false);
          Active(matchScore.Get(), false);
          playable = false;
        } else if (const PratciseMatchDefinition* scripted =
                       Database::Pratcises() ? Database::Pratcises()->GetPratciseMatchById(level->MatchId()) : nullptr) {
          Active(matchTime.Get(), scripted->StartTime() <= 89);
          Text(matchTime, std::to_string(scripted->StartTime()) + "'");
          Active(matchScore.Get(), true);
          Text(matchScore, std::to_string(scripted->HomeScore()) + " : " + std::to_string(scripted->AwayScore()));
        }
      } else {
        if (theirs) {
          theirs->SetSprite(emptyTeamIcon);
          tint(theirs, 0.5f);
        }
        Active(matchTime.Get(), false);
        Active(matchScore.Get(), false);
        playable = false;
      }
      break;
    }
    case VuDNodeType::Interactive:
      Text(title, Get("label_pickteam"));
      Text(playButtonText, Get("season_choose"));
      if (pw::ui::Text* t = playButtonText.Get()) t->SetFontSize(44);
      Layouts(false, true, false, false);
      if (club)
        if (pw::ui::Image* logo = teamLogo.Get()) logo->SetSprite(DescriptorArt::Sprite(club->Flag()));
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
  if (type == VuDNodeType::NormalMode) replay = item->Completed() && item->NumStars() >= 1;
  else if (type == VuDNodeType::PlayoffMatch) replay = !item->Completed() && match && match->WasPlayed();
  const bool interactable = playable && item->Open();
  MapInfoPanel::ShowPlayButtons(*this, replay, interactable, playable, playable ? "challenge_ad" : "pratcise_skip_noad");
  if (type != VuDNodeType::NormalMode) return;
  MapInfoPanel::FillPractice(*this, *level, level->PratciseId());
}

void VuDInfo::Update() {
  CareerModeInfoWindow::Update();
  if (!playButtonAnimation) return;
  gradientTimer -= pw::Time::deltaTime();
  if (gradientTimer <= 0.0f) {
    if (pw::Animator* a = playButtonAnimator.Get()) a->SetTrigger("gradient");
    gradientTimer = pw::Random::Float(4.0f, 6.0f);
  }
}

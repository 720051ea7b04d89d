/*
 * Chooses the level panel's content by the level's type. The fill runs from Begin through one Show
 * call to Finish, and the chosen branch also settles the shimmer, replay and claim values that
 * Finish receives.
 */
#include "game/ui/maps/CopaInfo.h"

#include "game/content/CopaDefinition.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/progress/CopaProgressNode.h"
#include "game/ui/maps/CopaMatchNode.h"
#include "game/ui/maps/CopaTrophyNode.h"
#include "game/ui/maps/CopaUI.h"
#include "game/ui/shell/MainMenu.h"

void CopaInfo::Setup(const CopaDefinition* level, CopaProgressNode* item, MapNode* node) {
  if (!level || !item) return;
  const CopaNodeType type = level->CopaLevelType();
  const TeamDefinition* nation = nullptr;
  // The nation stays null for a practice, and also when there is no main menu, so the branches
  // below have to test it.
  if (type != CopaNodeType::NormalMode)
    if (MainMenu* hub = MainMenu::Instance()) nation = TeamOf(hub->SelectedCopaTeamID());
  Begin();
  bool claimable = true, shimmer = true, replay = false;
  switch (type) {
    case CopaNodeType::Trophy:
      // The cup's levels store no title: the trophy row's localised one.
      ShowTrophy(CopaTrophyNode::Title(level->Id()));
      shimmer = false;
      // Combined with Open at the end, this leaves a trophy claimable only while it is open and
      // not yet completed.
      claimable = !item->Completed();
      break;
    case CopaNodeType::GroupMatch:
    case CopaNodeType::PlayoffMatch: {
      auto* match = dynamic_cast<CopaMatchProgressNode*>(item);
      auto* matchNode = dynamic_cast<CopaMatchNode*>(node);
      if (level->MatchId() == 0 || !match || !matchNode) return;
      ShowMatch(CopaUI::CopaMatchTitle(matchNode->NodeType(), matchNode->Num()));
      // The chosen flag needs both a known nation and an open match; otherwise the empty team icon
      // stands in.
      if (nation && item->Open()) Flag(homeFlag.Get(), DescriptorArt::Sprite(nation->AlternateFlag()), 1.0f);
      else Flag(homeFlag.Get(), emptyTeamIcon, 0.5f);
      if (item->Open()) {
        if (const TeamDefinition* enemy = TeamOf(match->EnemyTeamId()))
          Flag(awayFlag.Get(), DescriptorArt::Sprite(enemy->AlternateFlag()), 1.0f);
      } else {
        Flag(awayFlag.Get(), emptyTeamIcon, 0.5f);
      }
      // Having been played is enough for a replay, even if the match is not completed.
      replay = match->Completed() || match->WasPlayed();
      break;
    }
    case CopaNodeType::Interactive:
      ShowTeamPick("tournament_choose", nation ? DescriptorArt::Sprite(nation->AlternateFlag()) : nullptr);
      break;
    default:
      ShowPractice(level->LocalizedTitle());
      break;
  }
  // A practice completed with 0 stars does not count as a replay.
  if (type == CopaNodeType::NormalMode) replay = item->Completed() && item->NumStars() >= 1;
  Finish(shimmer, replay, claimable && item->Open(), true, "challenge_ad", type == CopaNodeType::NormalMode ? level : nullptr);
}

/*
 * Fills the level panel by switching on the definition's node type: each branch shows its own
 * content and adjusts the flags playable, shimmer and replay. Begin runs before the branch and
 * Finish after it, where the flags are combined with the node's open state. The user's club is
 * looked up once up front, since both the match and the team-pick branch show its flag.
 */
#include "game/ui/maps/VuDInfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/PratciseDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/content/VuDDefinition.h"
#include "game/progress/VuDProgressNode.h"
#include "game/ui/maps/LoCUI.h"
#include "game/ui/maps/VuDMatchNode.h"
#include "game/ui/maps/VuDTrophyNode.h"
#include "game/ui/shell/MainMenu.h"

namespace {
void Text(const pw::Ref<pw::ui::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
void Active(pw::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
}  // namespace

void VuDInfo::Setup(const VuDDefinition* level, VuDProgressNode* item, MapNode* node) {
  if (!level || !item) return;
  const VuDNodeType type = level->VuDLevelType();
  const TeamDefinition* club = nullptr;
  // A practice shows no club flag, so it skips the lookup. club also stays null without a hub, and
  // the branches below allow for that.
  if (type != VuDNodeType::NormalMode)
    if (MainMenu* hub = MainMenu::Instance()) club = TeamOf(hub->SelectedVuDTeamID());
  Begin();
  bool playable = true, shimmer = true, replay = false;
  switch (type) {
    case VuDNodeType::Trophy:
      // The cup levels store no title: the trophy row's localised one.
      ShowTrophy(VuDTrophyNode::Title(level->Id()));
      playable = !item->Completed();
      shimmer = false;
      break;
    case VuDNodeType::PlayoffMatch: {
      auto* match = dynamic_cast<VuDMatchProgressNode*>(item);
      auto* matchNode = dynamic_cast<VuDMatchNode*>(node);
      if (level->MatchId() == 0 || !match || !matchNode) return;
      // The parity of the number picks the side: 3 puts the user's flag on the away image, 6 (the
      // final) on the home one.
      const int n = matchNode->Num();
      ShowMatch(LoCUI::VuDMatchTitle(static_cast<VuDNodeType>(matchNode->Type()), n));
      // First legs and the final at home, second legs away.
      pw::ui::Image* mine = n % 2 == 0 ? homeFlag.Get() : awayFlag.Get();
      pw::ui::Image* theirs = n % 2 == 0 ? awayFlag.Get() : homeFlag.Get();
      if (club && item->Open()) Flag(mine, DescriptorArt::Sprite(club->Flag()), 1.0f);
      else Flag(mine, emptyTeamIcon, 0.5f);
      if (item->Open()) {
        if (const TeamDefinition* enemy = TeamOf(match->EnemyTeamId())) Flag(theirs, DescriptorArt::Sprite(enemy->Flag()), 1.0f);
        if (item->Completed()) {
          Active(matchTime.Get(), false);
          Active(matchScore.Get(), false);
          playable = false;
        } else if (const PratciseMatchDefinition* scripted =
                       Database::Pratcises() ? Database::Pratcises()->GetPratciseMatchById(level->MatchId()) : nullptr) {
          // A start at minute 89 or earlier is shown, for example 75'; from 90 on the label is
          // hidden, although its text is still written.
          Active(matchTime.Get(), scripted->StartTime() <= 89);
          Text(matchTime, std::to_string(scripted->StartTime()) + "'");
          Active(matchScore.Get(), true);
          Text(matchScore, std::to_string(scripted->HomeScore()) + " : " + std::to_string(scripted->AwayScore()));
        }
      } else {
        Flag(theirs, emptyTeamIcon, 0.5f);
        Active(matchTime.Get(), false);
        Active(matchScore.Get(), false);
        playable = false;
      }
      // A leg that was played without being completed counts as a replay.
      replay = !item->Completed() && match->WasPlayed();
      break;
    }
    case VuDNodeType::Interactive:
      ShowTeamPick("season_choose", club ? DescriptorArt::Sprite(club->Flag()) : nullptr);
      break;
    default:
      ShowPractice(level->LocalizedTitle());
      break;
  }
  // A completed practice counts as a replay from one star up; completion with 0 stars does not.
  if (type == VuDNodeType::NormalMode) replay = item->Completed() && item->NumStars() >= 1;
  // Starting needs an open node, while the fourth argument and the string key follow playable
  // alone: a locked practice still passes "challenge_ad", a claimed trophy "pratcise_skip_noad".
  Finish(shimmer, replay, playable && item->Open(), playable, playable ? "challenge_ad" : "pratcise_skip_noad",
         type == VuDNodeType::NormalMode ? level : nullptr);
}

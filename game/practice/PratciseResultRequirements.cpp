/*
 * Fills the rank lines of a challenge's pause menu. SetRanks first turns the row's challenge type
 * into one requirement text shared by the lines, then walks the rank slots and writes each rank's
 * threshold into it. The game type decides last what stands beside the label: a reward, a star
 * group, or nothing, in which case the label is hidden too.
 */
#include "game/practice/PratciseResultRequirements.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/core/StringFormat.h"
#include "game/core/Utils.h"
#include "game/services/Vud.h"

namespace {
void Active(pw::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
}  // namespace

void PratciseResultRequirements::SetRanks(::GameType type, const BaseChallengeDefinition* row, bool doubleRewards) {
  if (ranks.empty() || !row) return;
  const char* key = nullptr;
  // The Goals flag is tested first, so a row carrying it gets the goals text whatever its main
  // type is.
  if (row->HasType(LevelChallengeTypeFlag::Goals)) key = "challenge_goals_desc";
  else if (row->Type() == LevelChallengeType::Time) key = "challenge_time_desc";
  else if (row->Type() == LevelChallengeType::Attempts) key = "challenge_attempt_desc";
  else if (row->Type() == LevelChallengeType::Score) key = "challenge_score_desc";
  const std::string requirement = key ? Vud::Get(key, Vud::NotTranslated) : std::string();
  for (size_t i = 0; i < ranks.size(); ++i) {
    Rank& r = ranks[i];
    // starsObj may be shorter than ranks; a rank beyond its end simply has no stars.
    pw::GameObject* stars = i < starsObj.size() ? starsObj[i].Get() : nullptr;
    const LevelChallengeRank* rank = row->GetRank(static_cast<int>(i));
    if (!rank) {
      // A row with fewer ranks shows fewer lines.
      for (pw::Component* c : {static_cast<pw::Component*>(r.reward.Get()), static_cast<pw::Component*>(r.label.Get()),
                               static_cast<pw::Component*>(r.icon.Get())})
        Active(c, false);
      if (stars) stars->SetActive(false);
      continue;
    }
    // A rank without a reward of its own takes the base reward for its index, and doubling applies
    // to either: 50 becomes 100.
    int reward = rank->Reward() >= 1 ? rank->Reward() : BaseChallengeDefinition::GetBaseReward(static_cast<int>(i));
    if (doubleRewards) reward *= 2;
    if (pw::ui::Text* l = r.label.Get()) {
      l->gameObject()->SetActive(true);
      // The threshold picks the line's plural form; it shows in white bold.
      l->SetText(StringFormat("- {0}", StringFormat(requirement, rank->Threshold(), Utils::WhiteBold(rank->Threshold()))));
    }
    if (type == ::GameType::DailyChallenge) {
      Active(r.icon.Get(), true);
      Active(r.reward.Get(), true);
      if (pw::ui::Text* t = r.reward.Get()) t->SetText(std::to_string(reward));
      if (stars) stars->SetActive(false);
    } else if (type == ::GameType::Zeri || type == ::GameType::VuD) {
      Active(r.icon.Get(), false);
      Active(r.reward.Get(), false);
      if (stars) {
        stars->SetActive(true);
        std::vector<pw::ui::Image*> images;
        stars->GetComponentsInChildren<pw::ui::Image>(images, true);
        for (pw::ui::Image* img : images) img->SetSprite(type == ::GameType::Zeri ? copaStar : vudStar);
      }
    } else {
      Active(r.icon.Get(), false);
      Active(r.reward.Get(), false);
      // The label was switched on above for every game type, so it has to be hidden again here.
      Active(r.label.Get(), false);
      if (stars) stars->SetActive(false);
    }
  }
}

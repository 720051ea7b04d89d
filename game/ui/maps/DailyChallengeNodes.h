#pragma once
// The nodes of the daily-challenge map: five challenge nodes on a ring (locked with their number,
// open, or completed with the best points and the done or repeat mark) and the special-match node
// beside them (locked, waiting for first place, or open with its mode's badge and a "new" mark).
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/ui/maps/MapNode.h"

namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui
class DailyChallengeCycleItem;
class DailyChallengesUI;
class Effects;

enum class DailyChallengeNodeType { Unknown = 0, NormalMode = 1, SpecialMode = 2 };

class DailyChallengeBaseNode : public MapNode {
 public:
  DailyChallengeNodeType NodeType() const { return static_cast<DailyChallengeNodeType>(type); }
  virtual void Setup(DailyChallengesUI* screen, const std::shared_ptr<DailyChallengeCycleItem>& progressNode, int num,
                     bool doubleRewards, bool anim);
  // A turn and two pulses of the repeat mark, when it shows.
  void RepeatAnimation() override;

  pw::Ref<pw::ui::Image> bg, icon;
  pw::Ref<pw::GameObject> done, repeatable;
  pw::Ref<Effects> repeatIconEffects;
};

class DailyChallengeNode : public DailyChallengeBaseNode {
 public:
  enum class Look { Locked, Open, Completed };
  void Setup(DailyChallengesUI* screen, const std::shared_ptr<DailyChallengeCycleItem>& progressNode, int num, bool doubleRewards,
             bool anim) override;
  Look CurrentLook() const { return look; }

  pw::Ref<pw::GameObject> completed, num;
  pw::Ref<pw::ui::Text> numPoints, nodeNum;
  pw::ui::SpritePtr activeIcon, lockIcon, inactiveBg, activeBg, completedBg;

 private:
  Look look = Look::Locked;
};

class DailyChallengeSpecialNode : public DailyChallengeBaseNode {
 public:
  static constexpr const char* FirstPlaceFormat = "<b>{0}</b>";
  enum class Look { Locked, WaitingForFirst, Open };

  void OnEnable() override;
  void OnDisable() override;
  void Setup(DailyChallengesUI* screen, const std::shared_ptr<DailyChallengeCycleItem>& progressNode, bool modesComplete,
             bool forceClose);
  void UpdateUnlockText();
  Look CurrentLook() const { return look; }

  pw::Ref<pw::ui::Text> unlockInfo;
  pw::Ref<pw::GameObject> locked;
  pw::Ref<Effects> unlockedNotify;
  pw::ui::SpritePtr lockedIcon, lockedBg, unlockedBg;

 private:
  Look look = Look::Locked;
  pw::Subscription _language;
};

// A special mode's badge ("special/<Mode>", or a descriptor of the row's own).
pw::ui::SpritePtr DailySpecialIcon(const std::string& icon);
// The best points that leave nothing to improve: the top rank's reward (its base reward when the
// row gives none), doubled in a double-reward cycle; -1 for a row without ranks.
int DailyTopReward(int levelId, bool doubleRewards);

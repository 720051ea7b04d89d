#pragma once
// One cell of the carousel: a logo (team flag or practice icon) with a title, lock and done
// marks and its piece of the progress line, scaled and faded by its place on the carousel.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingScrollView.h"
#include "game/ui/shell/ScrollViewCell.h"

namespace pw {
class GameObject;
class ParticleSystem;
}
namespace pw::ui {
class Image;
class Button;
class Text;
class RectTransform;
}  // namespace pw::ui

class SelectTeamScrollCell : public pw::ui::RecyclingCell<ScrollViewCellData, ScrollViewCellContext> {
 public:
  static constexpr pw::Color LockedLogo = pw::Color::FromBytes(100, 100, 100, 255);

  void Awake() override;
  void SetContext(ScrollViewCellContext* c) override { context = c; }
  void UpdateContent(const ScrollViewCellData& item) override;
  void UpdatePosition(float position) override;

  void SetCell(const ScrollViewCellData& item, bool reward);
  void SetSelected(bool selected);
  void PlayUnlockPS();
  void PlayDonePS();
  void SetActivePS(pw::GameObject*) {}
  void OnPressedCell();

  bool Selected() const { return selected; }
  bool RewardCell() const { return rewardCell; }
  float TotalSirkaHalf() const { return totalSirkaHalf; }
  float SingleFrac() const { return singleFrac; }

  pw::Ref<pw::ui::Image> logo;
  pw::Ref<pw::ui::Button> button;
  pw::Ref<pw::GameObject> locked, done;
  pw::Ref<pw::ui::Image> titleObject;
  pw::Ref<pw::ui::Text> title;
  pw::Ref<pw::ui::Image> line;
  pw::Ref<pw::ui::Image> bg;
  pw::AnimationCurve scaleCurve = pw::AnimationCurve::Constant(1.0f);
  pw::AnimationCurve transparencyCurve = pw::AnimationCurve::Constant(1.0f);
  pw::Ref<pw::ParticleSystem> psUnlock, psDone;  // optional
  pw::ui::SpritePtr lockSprite;                  // optional
  ScrollViewCellContext* context = nullptr;
  pw::Color logoColor = pw::Color::FromBytes(131, 255, 244, 255);
  pw::Color lineColor{1, 1, 1, 0.3f};
  float singleSirka = 274;
  int pocetPrvkovNaSirku = 7;

 private:
  pw::Ref<pw::ui::RectTransform> _t;
  float totalSirkaHalf = 959;
  float singleFrac = 0.5f / 7;
  bool selected = false;
  bool rewardCell = false;
};

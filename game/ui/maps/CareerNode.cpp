/*
 * Binds a career map node to its definition and draws it from two keys: the look worked out from
 * the progress entry and the definition's type. Setup has to run before UpgradeProgress, because
 * without a definition the kind is Unknown and only the default icon colour and background are
 * applied. Practice nodes take their sprites from the owning Career, while the other kinds take
 * their backgrounds from the node's own bgSprites. Update is independent of all this and just
 * turns the glow.
 */
#include "game/ui/maps/CareerNode.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/CareerDefinition.h"
#include "game/progress/BaseCareerProgressItem.h"
#include "game/services/Vud.h"
#include "game/ui/maps/Career.h"

void CareerNode::Awake() { _transform = GetComponent<pw::ui::RectTransform>(); }

void CareerNode::Update() {
  // Scaling by the frame time makes the turn 10 units a second at any frame rate: a 0.02 s frame
  // adds 0.2.
  if (pw::ui::RectTransform* g = glow.Get()) g->transform().Rotate({0, 0, 10.0f * pw::Time::deltaTime()});
}

// The parent is held as a MapScreen, so this gives null when there is no parent or it is some
// other screen; callers have to test the result.
Career* CareerNode::Map() const { return dynamic_cast<Career*>(parent.Get()); }

// A null career keeps the earlier parent, and a null definition clears careerDefinition but keeps
// the earlier type. The definition is held as a plain pointer, so it must outlive its use here.
// Lines are dropped first, so they have to be added after this call.
void CareerNode::Setup(Career* career, const CareerDefinition* def) {
  lines.clear();
  if (career) parent = pw::Ref<MapScreen>(career);
  careerDefinition = def;
  if (def) type = static_cast<int>(def->Type());
  UpdateLabel(false);
}

// With onlyText the label's parent keeps its current visibility. An empty localised text counts as
// not set, so the earlier text stays and nothing is shown for it.
void CareerNode::UpdateLabel(bool onlyText) {
  if (!careerDefinition) return;
  std::string text;
  bool set = false;
  switch (careerDefinition->Type()) {
    case CareerNodeType::Pratcise: text = careerDefinition->LocalizedLabel(), set = !text.empty(); break;
    case CareerNodeType::Reward:
    case CareerNodeType::Special: text = careerDefinition->LocalizedTitle(), set = !text.empty(); break;
    case CareerNodeType::Interactive: text = Vud::Get("season_choose"), set = true; break;
    default: break;
  }
  if (set) {
    if (!onlyText && nodeNameParent) nodeNameParent->gameObject()->SetActive(true);
    if (nodeName) nodeName->SetText(text);
  }
  // Runs after SetText so that the width is measured on the new text: a preferred width of 180
  // gives a plate of 280 by 95.
  if (nodeNameParent && nodeName) nodeNameParent->rectTransform()->SetSizeDelta({nodeName->preferredWidth() + 100.0f, 95.0f});
}

// The lock tests come first, so an entry that is completed but not open still reads as Locked.
CareerNode::Look CareerNode::LookOf(const BaseCareerProgressItem* entry, bool forceLock) {
  if (forceLock || !entry || !entry->Open()) return Look::Locked;
  return entry->Completed() ? Look::Completed : Look::Open;
}

void CareerNode::UpgradeProgress(const BaseCareerProgressItem* entry, bool forceLock) {
  if (nodeName) nodeName->SetColor(openColor);
  look = LookOf(entry, forceLock);
  Career* map = Map();
  const CareerNodeType kind = careerDefinition ? careerDefinition->Type() : CareerNodeType::Unknown;
  pw::ui::Image* ic = icon.Get();
  pw::ui::Image* b = bg.Get();
  pw::ui::Image* badge = specialIcon.Get();
  auto iconColor = [&](pw::Color c) { if (ic) ic->SetColor(c); };
  // An index past the end of the list keeps the current sprite. Only the upper bound is tested, so
  // callers must not pass a negative index.
  auto bgSprite = [&](int i) {
    if (b && i < static_cast<int>(bgSprites.size())) b->SetSprite(bgSprites[static_cast<size_t>(i)]);
  };
  // Map backgrounds and node sprites share one order: 0 locked, 1 open, 2 completed.
  auto mapBg = [&](int i) { if (b && map) b->SetSprite(map->GetBgSprite(i)); };
  auto iconSide = [&](float s) { if (ic) ic->rectTransform()->SetSizeDelta({s, s}); };
  auto scale = [&](float s) { transform().SetLocalScale({s, s, 1}); };
  auto mark = [&](bool on) { if (exclamationPoint) exclamationPoint->SetActive(on); };
  auto glowOn = [&](bool on) {
    if (glow)
      if (auto* gi = glow->GetComponent<pw::ui::Image>()) gi->SetEnabled(on);
  };
  auto badgeOn = [&](bool on) { if (badge) badge->SetEnabled(on); };
  switch (look) {
    case Look::Locked:
      switch (kind) {
        case CareerNodeType::Reward:
          // A locked reward hides its icon, which is why the open and completed cases have to
          // enable it again.
          if (ic) ic->SetEnabled(false);
          glowOn(false), mark(false), bgSprite(1);
          break;
        case CareerNodeType::Pratcise:
          iconColor(closedColor), scale(inactiveScale), badgeOn(false);
          if (ic && map) ic->SetSprite(map->GetNodeSprite(0));
          iconSide(closedIconSize), mapBg(0);
          break;
        case CareerNodeType::Special:
          iconColor(closedColor), badgeOn(true);
          if (badge) badge->SetColor(closedColor);
          if (badge && map) badge->SetSprite(map->GetSpecialIcon(0));
          mark(false), bgSprite(1);
          break;
        default: iconColor(closedColor), bgSprite(1); break;
      }
      break;
    case Look::Open:
      switch (kind) {
        case CareerNodeType::Reward:
          if (ic) ic->SetEnabled(true);
          iconColor(pw::Color::Black()), glowOn(false), mark(true), bgSprite(0);
          break;
        case CareerNodeType::Interactive: iconColor(pw::Color::White()), bgSprite(0); break;
        case CareerNodeType::Pratcise: {
          scale(activeScale), badgeOn(false), mapBg(1), iconColor(pw::Color::White()), iconSide(openIconSize);
          pw::ui::SpritePtr s = map ? map->GetNodeSprite(1) : nullptr;
          // A missing sprite, or no map to ask, hides the icon instead of leaving the previous one
          // on show.
          if (ic) ic->SetSprite(s), ic->SetEnabled(s != nullptr);
          break;
        }
        case CareerNodeType::Special: badgeOn(false), mark(true), iconColor(openColor), bgSprite(0); break;
        default: iconColor(openColor), bgSprite(0); break;
      }
      break;
    case Look::Completed:
      switch (kind) {
        case CareerNodeType::Interactive:
          iconColor(pw::Color::White());
          // The white tint leaves the flag in its own colours. Returning here keeps the background
          // and the label's alpha as they were.
          if (map && map->ClubFlag()) {
            if (ic) ic->SetSprite(map->ClubFlag());
            return;
          }
          iconColor(openColor), bgSprite(0);
          break;
        case CareerNodeType::Reward:
          if (ic) ic->SetEnabled(true);
          iconColor(pw::Color::White()), glowOn(true), mark(false), bgSprite(0);
          break;
        case CareerNodeType::Pratcise:
          scale(inactiveScale), mapBg(2), iconColor(checkedColor), iconSide(completedIconSize);
          // The open case may have disabled the icon for want of a sprite, so it is enabled again
          // here.
          if (ic && map) ic->SetSprite(map->GetNodeSprite(2)), ic->SetEnabled(true);
          badgeOn(true);
          if (badge) badge->SetColor(openColor);
          break;
        case CareerNodeType::Special:
          iconColor(openColor), badgeOn(true);
          if (badge) badge->SetColor(openColor);
          if (badge && map) badge->SetSprite(map->GetSpecialIcon(1));
          mark(false), bgSprite(0);
          break;
        default: iconColor(openColor), bgSprite(0); break;
      }
      break;
  }
  const float alpha = look == Look::Locked ? 0.5f : 1.0f;
  // The fade comes last because openColor, set on the name at the top, carries full alpha.
  if (nodeNameParent) nodeNameParent->SetAlpha(alpha);
  if (nodeName) nodeName->SetAlpha(alpha);
}

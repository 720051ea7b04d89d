/*
 * Queues reached achievement stages and plays them one at a time as a timed slide. The front of
 * list is the banner on screen and stays there until RemoveAndCheckNext erases it, then shows the
 * next or hides everything through Default. UseEdge sets the hidden and resting heights for an
 * edge, and Place picks a free spot along it. Update reads those values together with timer to
 * work out the position each frame, so a change of edge or spot takes effect while a banner is up.
 */
#include "game/ui/screens/AchievementPopup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/AchievementDefinition.h"
#include "game/core/Core.h"
#include "game/core/StringFormat.h"
#include "game/progress/AchievementProgressItem.h"
#include "game/services/Vud.h"
#include "game/ui/screens/BannerPlacement.h"
#include "game/ui/screens/OverlayArt.h"

namespace {
// Smooth in and out over t in [0, 1], 1 from there on.
float Ease(float t) {
  // Callers count on this cap: they pass values such as 2 * timer that run far past 1, where the
  // sine would fall again.
  if (t >= 1) return 1;
  const float a = std::sin(t * pw::Mathf::PI / 2);
  return a * a * (3 - 2 * a);
}
}  // namespace

void AchievementPopup::Awake() {
  RegisterInstanceIfNone(this);
  // A further copy stops here, so it neither takes the camera nor is kept across scene loads.
  if (Instance() != this) return;
  _registered = true;
  if (pw::ui::Canvas* c = canvas.Get()) c->worldCamera = pw::Ref<pw::Component>(pw::Camera::main());
  pw::DontDestroyOnLoad(gameObject());
}

void AchievementPopup::Start() {
  if (!canvas) canvas = pw::Ref<pw::ui::Canvas>(GetComponent<pw::ui::Canvas>());
  if (pw::ui::RectTransform* p = popupTr.Get()) popupDefaultY = p->rect().height;
  Default(true);
}

void AchievementPopup::OnEnable() { _language = Vud::LanguageChanged().Subscribe([this] { UpdateTexts(); }); }
void AchievementPopup::OnDisable() { _language.Reset(); }

void AchievementPopup::UpdateTexts() {
  // Only the banner on screen needs new text; waiting entries hold the untranslated description
  // and are translated in SetPopup.
  if (!showPopup || list.empty()) return;
  if (pw::ui::Text* d = description.Get()) d->SetText(StringFormat(Vud::Get(list.front().Description()), list.front().StageValue()));
}

float AchievementPopup::BannerY() const {
  pw::ui::RectTransform* p = popupTr.Get();
  return p ? p->anchoredPosition().y : 0.0f;
}

void AchievementPopup::AddAchievement(const AchievementDefinition* def, const std::shared_ptr<AchievementProgressItem>& pItem) {
  if (!def || !pItem) return;
  const int stage = def->StageByValue(pItem->CurrentProgress());
  const int value = def->GetValue(stage, false);
  AchievementPopupInfo info;
  // For this one id the value is shown in thousands, by whole-number division: 5000 becomes 5.
  info.StageValue(def->Id() == Core::AchievementGeneralDistanceId ? value / 1000 : value);
  info.Icon(OverlayArt::Sprite("achievement/" + def->Icon()));
  info.Description(def->Description());
  info.Reward(def->GetRewardValue(stage));
  pw::PlatformServices::Get().analytics().CustomEvent(
      "achievement_unlocked", {{"id", StringFormat(AchievAnalyticsIdFormat, def->Id())}, {"stage", stage}});
  pw::Trace::Write("achievement_popup_queued", {{"id", def->Id()}, {"stage", stage}, {"value", info.StageValue()}});
  list.push_back(std::move(info));
  // Only the entry that ends an empty queue starts the show. The banner on screen is still in
  // list, so later entries wait for RemoveAndCheckNext to reach them.
  if (list.size() == 1) StartRoutine(ShowAfterFrame());
}

pw::Routine AchievementPopup::ShowAfterFrame() {
  co_await pw::EndOfFrame();
  if (!list.empty() && !showPopup) SetPopup(list.front());
}

void AchievementPopup::SetHeaderPosition(bool header) {
  // Has to come first: a change of edge goes through UseEdge, which would overwrite popupFinalY.
  SetFromBottom(false);
  popupFinalY = header ? popupWithHeaderY : popupNoHeaderY;
}

void AchievementPopup::SetHeaderPositionY(float offset) {
  SetFromBottom(false);
  popupFinalY = popupNoHeaderY + offset;
}

void AchievementPopup::SetFromBottom(bool bottom) {
  pw::ui::RectTransform* p = popupTr.Get();
  if (!p) return;
  if (bottom == _fromBottom) return;
  _fromBottom = bottom;
  // The same slide, mirrored: from just out of sight to a margin inside the edge.
  _slot = 0;
  _slotX = 0;
  _slotTop = false;
  // Sets popupDefaultY for the new edge, which the next line needs to park a hidden banner just
  // outside it.
  UseEdge(!bottom);
  if (!showPopup) p->SetAnchoredPosition({0, popupDefaultY});
  if (bottom && showPopup) Place();
}

void AchievementPopup::KeepClear(pw::ui::RectTransform* header) { keepClear = pw::Ref<pw::ui::RectTransform>(header); }

void AchievementPopup::UseEdge(bool top) {
  pw::ui::RectTransform* p = popupTr.Get();
  if (!p) return;
  const float h = p->rect().height;
  p->SetAnchors(top ? pw::Vector2{0.5f, 1} : pw::Vector2{0.5f, 0}, top ? pw::Vector2{0.5f, 1} : pw::Vector2{0.5f, 0});
  p->SetPivot(top ? pw::Vector2{0.5f, 1} : pw::Vector2{0.5f, 0});
  // The pivot sits on the chosen edge, so one height is enough to hide the banner. With height 100
  // and popupNoHeaderY -10, the top edge gives 100 hidden and -10 at rest, the bottom edge -100
  // and 10.
  popupDefaultY = top ? h : -h;
  popupFinalY = top ? popupNoHeaderY : -popupNoHeaderY;
}

void AchievementPopup::Place() {
  pw::ui::RectTransform* p = popupTr.Get();
  pw::ui::RectTransform* parent = p ? p->parentRect() : nullptr;
  // Spots are chosen only in bottom mode. A parent without width is turned away because the scale
  // below divides by it.
  if (!_fromBottom || !parent || parent->rect().width <= 0) return;
  // The resting places in screen pixels, from the banner's own canvas.
  const auto corners = parent->GetWorldCorners();
  const pw::Vector2 a = pw::ui::RectUtil::WorldToScreenPoint(*parent, corners[0]);
  const pw::Vector2 b = pw::ui::RectUtil::WorldToScreenPoint(*parent, corners[2]);
  const pw::ui::Rect screen = pw::ui::Rect::MinMax(glm::min(a, b), glm::max(a, b));
  // Screen pixels per canvas unit; the spots are laid out in canvas units but compared with the
  // controls in pixels.
  const float s = screen.width / parent->rect().width;
  const float w = p->rect().width, h = p->rect().height, m = std::abs(popupNoHeaderY);
  // How far the side spots lie from the centre. A parent 1000 wide, a banner of 400 and a margin
  // of 10 give 500 - 200 - 10 = 290; a banner too wide for that stays at 0.
  const float side = std::max(0.0f, parent->rect().width * 0.5f - w * 0.5f - m);
  struct Spot {
    float x;
    bool top;
  };
  // The bottom edge first; the top only when nothing there is seen (a screen over the top bar).
  const Spot spots[] = {{0, false}, {-side, false}, {side, false}, {0, true}};
  std::vector<pw::ui::Rect> slots;
  for (const Spot& spot : spots) {
    const float y = spot.top ? screen.yMax() - (m + h) * s : screen.y + m * s;
    slots.push_back({screen.center().x + (spot.x - w * 0.5f) * s, y, w * s, h * s});
  }
  std::vector<pw::ui::Rect> controls = BannerPlacement::VisibleControls(gameObject());
  // The section's header keeps its place while it is up, even under an overlay for a moment.
  if (pw::ui::RectTransform* bar = keepClear.Get(); bar && bar->gameObject()->activeInHierarchy())
    controls.push_back(BannerPlacement::RestingBand(*bar));
  // The result is used as an index into spots, so slots must keep the same order.
  const int slot = BannerPlacement::ClearSlot(slots, controls, _slot, 3);
  // With nothing changed there is no trace and no restarted slide, though this runs about ten
  // times a second.
  if (slot == _slot && _slotX == spots[slot].x && _slotTop == spots[slot].top) return;
  _slot = slot;
  _slotX = spots[slot].x;
  if (_slotTop != spots[slot].top) {
    _slotTop = spots[slot].top;
    // Swaps anchors, pivot and both heights, so the slide that Update computes next already
    // belongs to the new edge.
    UseEdge(_slotTop);
    // To the other edge (a window that covered the top bar has gone): it slides in there anew
    // rather than jumping across the screen.
    if (showPopup && timer < timerMax) timer = 0;
  }
  pw::Trace::Write("achievement_banner_place", {{"slot", slot}, {"x", _slotX}, {"top", _slotTop}});
}

void AchievementPopup::OnPointerClick(pw::ui::PointerEventData&) { RemoveAndCheckNext(); }

void AchievementPopup::Default(bool all) {
  if (pw::ui::Canvas* c = canvas.Get()) c->SetEnabled(false);
  if (pw::Component* r = raycaster.Get()) r->SetEnabled(false);
  if (pw::ui::RectTransform* p = popupTr.Get()) p->SetAnchoredPosition({_slotX, popupDefaultY});
  if (pw::GameObject* d = doneTr.Get()) d->transform().SetLocalScale({0, 0, 1});
  // Default(false), used when the queue runs out, keeps the resting height a screen has set; only
  // a full reset returns to the plain margin.
  if (all) popupFinalY = popupNoHeaderY;
}

void AchievementPopup::SetPopup(const AchievementPopupInfo& info) {
  if (pw::GameObject* d = doneTr.Get()) d->transform().SetLocalScale({0, 0, 1});
  if (pw::ui::RectTransform* p = popupTr.Get()) p->SetAnchoredPosition({0, popupDefaultY});
  if (pw::ui::Image* i = icon.Get()) i->SetSprite(info.Icon());
  if (pw::ui::Text* d = description.Get()) d->SetText(StringFormat(Vud::Get(info.Description()), info.StageValue()));
  if (pw::ui::Text* r = reward.Get()) r->SetText(std::to_string(info.Reward()));
  if (pw::ui::Canvas* c = canvas.Get()) c->SetEnabled(true);
  _placeTimer = 0;
  Place();
  // Set again because Place may have picked another column or edge, which changes _slotX and
  // popupDefaultY.
  if (pw::ui::RectTransform* p = popupTr.Get()) p->SetAnchoredPosition({_slotX, popupDefaultY});
  // From the bottom edge it may lie over a screen's action button: taps go through to it then.
  if (pw::Component* r = raycaster.Get()) r->SetEnabled(!_fromBottom);
  timer = 0;
  showPopup = true;
  soundEffect = true;
}

void AchievementPopup::RemoveAndCheckNext() {
  if (!showPopup || list.empty()) return;
  // Cleared before the next banner is set up, so Place inside SetPopup doesn't take it for one
  // already sliding. SetPopup turns it on again.
  showPopup = false;
  list.erase(list.begin());
  if (!list.empty()) SetPopup(list.front());
  else Default(false);
}

void AchievementPopup::Update() {
  if (!showPopup) return;
  // Runs at timerSpeed per real second: at 1.5, the timerMax of 3 is reached after 2 s.
  timer += pw::Time::unscaledDeltaTime() * timerSpeed;
  // The screen under it changes (a picker opens, a button scales in): look again now and then.
  if ((_placeTimer -= pw::Time::unscaledDeltaTime()) <= 0) {
    _placeTimer = 0.1f;
    Place();
  }
  pw::ui::RectTransform* p = popupTr.Get();
  // Worked out only after Place, which may restart the timer and swap the heights.
  float y = popupFinalY;
  // Slides in until timer 0.5, then rests; the slide out starts at timerMax and takes another 0.5.
  if (timer < timerMax) y = pw::Mathf::LerpUnclamped(popupDefaultY, popupFinalY, Ease(2 * timer));
  else y = pw::Mathf::LerpUnclamped(popupFinalY, popupDefaultY, Ease(2 * (timer - timerMax)));
  if (p) p->SetAnchoredPosition({_slotX, y});
  if (pw::GameObject* d = doneTr.Get()) {
    float s = 0;
    // The check mark grows from 0 to 1.3 between 0.75 and 1.25, then settles to 1 by 1.45.
    if (timer >= 1.25f) s = pw::Mathf::LerpUnclamped(1.3f, 1.0f, Ease(5 * (timer - 1.25f)));
    else if (timer >= 0.75f) s = pw::Mathf::LerpUnclamped(0.0f, 1.3f, Ease(2 * (timer - 0.75f)));
    d->transform().SetLocalScale({s, s, 1});
  }
  if (timer >= 1.25f) soundEffect = false;
  // The timerCheck of 0.5 just covers the slide out, so the banner is out of sight when removed.
  // This comes last because it may already position the next banner, which the writes above would
  // overwrite with the old place.
  if (timer >= timerMax + timerCheck) RemoveAndCheckNext();
}

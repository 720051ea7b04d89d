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
#include "game/ui/screens/OverlayArt.h"

namespace {
// Smooth in and out over t in [0, 1], 1 from there on.
float Ease(float t) {
  if (t >= 1) return 1;
  const float a = std::sin(t * pw::Mathf::PI / 2);
  return a * a * (3 - 2 * a);
}
}  // namespace

void AchievementPopup::Awake() {
  if (_instance && _instance.Get() != this) return;
  _instance = pw::Ref<AchievementPopup>(this);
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
  info.StageValue(def->Id() == Core::AchievementGeneralDistanceId ? value / 1000 : value);
  info.Icon(OverlayArt::Sprite("achievement/" + def->Icon()));
  info.Description(def->Description());
  info.Reward(def->GetRewardValue(stage));
  pw::PlatformServices::Get().analytics().CustomEvent(
      "achievement_unlocked", {{"id", StringFormat(AchievAnalyticsIdFormat, def->Id())}, {"stage", stage}});
  pw::Trace::Write("achievement_popup_queued", {{"id", def->Id()}, {"stage", stage}, {"value", info.StageValue()}});
  list.push_back(std::move(info));
  if (list.size() == 1) StartRoutine(ShowAfterFrame());
}

pw::Routine AchievementPopup::ShowAfterFrame() {
  co_await pw::EndOfFrame();
  if (!list.empty() && !showPopup) SetPopup(list.front());
}

void AchievementPopup::SetHeaderPosition(bool header) {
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
  const float h = p->rect().height;
  if (bottom == _fromBottom) return;
  _fromBottom = bottom;
  // The same slide, mirrored: from just out of sight to a margin inside the edge.
  p->SetAnchors(bottom ? pw::Vector2{0.5f, 0} : pw::Vector2{0.5f, 1}, bottom ? pw::Vector2{0.5f, 0} : pw::Vector2{0.5f, 1});
  p->SetPivot(bottom ? pw::Vector2{0.5f, 0} : pw::Vector2{0.5f, 1});
  popupDefaultY = bottom ? -h : h;
  popupFinalY = bottom ? -popupNoHeaderY : popupNoHeaderY;
  if (!showPopup) p->SetAnchoredPosition({0, popupDefaultY});
}

void AchievementPopup::OnPointerClick(pw::ui::PointerEventData&) { RemoveAndCheckNext(); }

void AchievementPopup::Default(bool all) {
  if (pw::ui::Canvas* c = canvas.Get()) c->SetEnabled(false);
  if (pw::Component* r = raycaster.Get()) r->SetEnabled(false);
  if (pw::ui::RectTransform* p = popupTr.Get()) p->SetAnchoredPosition({0, popupDefaultY});
  if (pw::GameObject* d = doneTr.Get()) d->transform().SetLocalScale({0, 0, 1});
  if (all) popupFinalY = popupNoHeaderY;
}

void AchievementPopup::SetPopup(const AchievementPopupInfo& info) {
  if (pw::GameObject* d = doneTr.Get()) d->transform().SetLocalScale({0, 0, 1});
  if (pw::ui::RectTransform* p = popupTr.Get()) p->SetAnchoredPosition({0, popupDefaultY});
  if (pw::ui::Image* i = icon.Get()) i->SetSprite(info.Icon());
  if (pw::ui::Text* d = description.Get()) d->SetText(StringFormat(Vud::Get(info.Description()), info.StageValue()));
  if (pw::ui::Text* r = reward.Get()) r->SetText(std::to_string(info.Reward()));
  if (pw::ui::Canvas* c = canvas.Get()) c->SetEnabled(true);
  // From the bottom edge it may lie over a screen's action button: taps go through to it then.
  if (pw::Component* r = raycaster.Get()) r->SetEnabled(!_fromBottom);
  timer = 0;
  showPopup = true;
  soundEffect = true;
}

void AchievementPopup::RemoveAndCheckNext() {
  if (!showPopup || list.empty()) return;
  showPopup = false;
  list.erase(list.begin());
  if (!list.empty()) SetPopup(list.front());
  else Default(false);
}

void AchievementPopup::Update() {
  if (!showPopup) return;
  timer += pw::Time::unscaledDeltaTime() * timerSpeed;
  pw::ui::RectTransform* p = popupTr.Get();
  float y = popupFinalY;
  if (timer < timerMax) y = pw::Mathf::LerpUnclamped(popupDefaultY, popupFinalY, Ease(2 * timer));
  else y = pw::Mathf::LerpUnclamped(popupFinalY, popupDefaultY, Ease(2 * (timer - timerMax)));
  if (p) p->SetAnchoredPosition({0, y});
  if (pw::GameObject* d = doneTr.Get()) {
    float s = 0;
    if (timer >= 1.25f) s = pw::Mathf::LerpUnclamped(1.3f, 1.0f, Ease(5 * (timer - 1.25f)));
    else if (timer >= 0.75f) s = pw::Mathf::LerpUnclamped(0.0f, 1.3f, Ease(2 * (timer - 0.75f)));
    d->transform().SetLocalScale({s, s, 1});
  }
  if (timer >= 1.25f) soundEffect = false;
  if (timer >= timerMax + timerCheck) RemoveAndCheckNext();
}

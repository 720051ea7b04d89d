#pragma once
// The achievement banner: created once from the menu's template and kept across scene loads, it
// queues every stage reached (in a match, a practice level or the menu) and shows them one after
// another, sliding in from the top, with a check mark, for the same real time whatever the game's
// time scale. A tap removes the banner on screen.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "engine/core/Singleton.h"
#include "game/ui/screens/AchievementPopupInfo.h"

namespace pw {
class Transform;
}
namespace pw::ui {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace pw::ui
class AchievementDefinition;
class AchievementProgress;
class AchievementProgressItem;

class AchievementPopup : public pw::Component, public pw::ui::IPointerClickHandler, public pw::SceneInstance<AchievementPopup> {
 public:
  static constexpr const char* AchievAnalyticsIdFormat = "id_{0}";
  static AchievementPopup* Instance() { return pw::SceneInstance<AchievementPopup>::Instance(); }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerClick(pw::ui::PointerEventData& eventData) override;

  void AddAchievement(const AchievementDefinition* def, const std::shared_ptr<AchievementProgressItem>& pItem);
  void SetHeaderPosition(bool header);
  void SetHeaderPositionY(float offset);
  // Under a screen with a header of its own at the top (every menu section), the banner comes up
  // from the bottom edge instead, so it never covers a title, tabs or the back button; there it
  // lets taps through to the buttons under it and leaves after its time.
  void SetFromBottom(bool bottom);
  bool FromBottom() const { return _fromBottom; }
  // There it also rests where it covers none of the screen's controls or texts (a picker's
  // accept button, a reward's prompt): the bottom centre, left or right, or the top when nothing
  // is seen there; `header` (the top bar while a section shows its header; null on home) keeps
  // the top edge's band for itself, sliding or under an overlay for a moment.
  void KeepClear(pw::ui::RectTransform* header);
  int Slot() const { return _slot; }
  void SetupProgress(std::shared_ptr<AchievementProgress> p) { _progress = std::move(p); }
  void AchievPopupTest() {}
  void Default(bool all);
  void SetPopup(const AchievementPopupInfo& info);
  void RemoveAndCheckNext();
  void UpdateTexts();

  bool Showing() const { return showPopup; }
  size_t Queued() const { return list.size(); }
  float Timer() const { return timer; }
  float BannerY() const;
  float PopupFinalY() const { return popupFinalY; }
  float PopupDefaultY() const { return popupDefaultY; }

  pw::Ref<pw::ui::Image> icon;
  pw::Ref<pw::ui::Text> description, reward;
  pw::Ref<pw::GameObject> doneTr;
  pw::Ref<pw::ui::RectTransform> popupTr;
  pw::Ref<pw::ui::Canvas> canvas;
  pw::Ref<pw::Component> raycaster;
  float popupNoHeaderY = -10.0f;
  float popupWithHeaderY = -110.0f;
  float timerSpeed = 1.5f;
  float timerMax = 3.0f;
  float timerCheck = 0.5f;

 private:
  pw::Routine ShowAfterFrame();
  void Place();
  void UseEdge(bool top);
  pw::Ref<pw::ui::RectTransform> keepClear;
  int _slot = 0;
  float _slotX = 0;
  bool _slotTop = false;
  float _placeTimer = 0;
  std::shared_ptr<AchievementProgress> _progress;
  std::vector<AchievementPopupInfo> list;
  float timer = 0;
  bool showPopup = false;
  bool soundEffect = false;
  bool _registered = false;
  float popupDefaultY = 0;
  float popupFinalY = -10.0f;
  bool _fromBottom = false;
  pw::Subscription _language;
};

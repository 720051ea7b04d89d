// Scene 9: the trophy room on the 1920x1080 reference. Under the menu's top bar a row of three
// tabs, below it one horizontal shelf view whose content holds the three shelves; each shelf
// has a plank the cups stand on. The templates: the tab button (label, mark, animator), the
// claim button, the separator and each trophy's display template.
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/Core.h"
#include "game/match/Effects.h"
#include "game/services/LocalizedUIText.h"
#include "game/ui/maps/MapArt.h"
#include "game/ui/maps/MapLayout.h"
#include "game/ui/screens/Trophies3.h"
#include "game/ui/screens/Trophy.h"
#include "game/ui/screens/TrophySeparator.h"

using namespace pw::ui;

namespace {
// The menu's top bar is 100 of its 720 units high: 150 of these.
constexpr float TopBar = 150.0f;
// The alpha of 245 out of 255 lets a trace of what lies behind show through.
constexpr pw::Color Navy = pw::Color::FromBytes(10, 18, 42, 245);
constexpr pw::Color TabColour = pw::Color::FromBytes(24, 44, 92);

// Describes the tab's animation as JSON and has the engine parse it. Each of the four triggers
// leads to one state, and each state plays one clip that fades the Highlight child and scales the
// tab. Triggers, states and clips are tied together by name alone, so a renamed one has to be
// changed wherever it appears.
std::shared_ptr<const pw::AnimatorController> TabController() {
  using nlohmann::json;
  // Makes a clip with two keys per property, at 0 and at length. TabActive, for example, takes the
  // highlight's alpha from 0 to 1 and the scale from 1 to 1.06 in 0.2 seconds. The scale entry has
  // no path, unlike the highlight's, as it applies to the object carrying the animator.
  auto clip = [](float length, float alphaFrom, float alphaTo, float scaleFrom, float scaleTo) {
    return json{{"length", length},
                {"loop", false},
                {"properties", json::array({{{"path", "Highlight"}, {"property", "alpha"},
                                             {"curves", json::array({json::array({json::array({0.0f, alphaFrom}),
                                                                                  json::array({length, alphaTo})})})}},
                                            {{"property", "scale"},
                                             {"curves", json::array({json::array({json::array({0.0f, scaleFrom}),
                                                                                  json::array({length, scaleTo})})})}}})}};
  };
  // Starting from any state means a tab can change direction halfway through a clip, without a
  // transition for each pair of states. The duration of 0 switches without blending, and a
  // repeated trigger may enter the same state again.
  auto to = [](const char* state, const char* trigger) {
    return json{{"name", std::string("Any State -> ") + state},
                {"conditions", json::array({{{"parameter", trigger}, {"mode", "if"}}})},
                {"duration", 0},
                {"canTransitionToSelf", true}};
  };
  // json::array is spelled out because nlohmann reads a braced list made up of pairs that begin
  // with a string as an object. The clips rely on that rule to become an object keyed by clip
  // name. The Instant clips hold the same value at both keys, so they set the final look at once,
  // and the default state starts a new tab unlit.
  json controller = {
      {"parameters", json::array({{{"name", "active"}, {"type", "trigger"}},
                                  {{"name", "inactive"}, {"type", "trigger"}},
                                  {{"name", "activeInstant"}, {"type", "trigger"}},
                                  {{"name", "inactiveInstant"}, {"type", "trigger"}}})},
      {"clips", {{"TabActive", clip(0.2f, 0, 1, 1, 1.06f)},
                 {"TabInactive", clip(0.2f, 1, 0, 1.06f, 1)},
                 {"TabActiveInstant", clip(0.05f, 1, 1, 1.06f, 1.06f)},
                 {"TabInactiveInstant", clip(0.05f, 0, 0, 1, 1)}}},
      {"layers", json::array({{{"name", "Base"},
                               {"defaultState", "InactiveInstant"},
                               {"states", json::array({{{"name", "Active"}, {"motion", "TabActive"}},
                                                       {{"name", "Inactive"}, {"motion", "TabInactive"}},
                                                       {{"name", "ActiveInstant"}, {"motion", "TabActiveInstant"}},
                                                       {{"name", "InactiveInstant"}, {"motion", "TabInactiveInstant"}}})},
                               {"transitions", json::array({to("Active", "active"), to("Inactive", "inactive"),
                                                            to("ActiveInstant", "activeInstant"),
                                                            to("InactiveInstant", "inactiveInstant")})}}})}};
  return pw::AnimatorController::FromJson(controller);
}

// Builds one tab, anchored to the top centre of its parent. The label starts empty, the mark
// starts hidden, and the animator controls the highlight.
Button* TabButton(pw::GameObject* parent, float width) {
  Button* b = CreateButton("Tab", parent, "", {width, 90}, TabColour);
  auto* rt = b->gameObject()->GetComponent<RectTransform>();
  rt->SetAnchors({0.5f, 1}, {0.5f, 1});
  // The label is the button's first child; it is looked up defensively, so a button built without
  // one still gets its highlight and mark.
  if (b->transform().childCount() > 0)
    if (auto* label = b->transform().GetChild(0)->gameObject()->GetComponent<Text>()) {
      label->SetFontSize(34);
      label->SetWrap(true);
      // Long translations shrink from size 34 down to 20 to fit the tab.
      label->SetBestFit(true, 20, 34);
      label->gameObject()->AddComponent<LocalizedUIText>();
    }
  // A bar 60 units narrower than the tab, 30 on each side, sitting 10 above its bottom edge. The
  // name has to stay Highlight, because the clips find it by that path.
  Image* hl = CreateImage("Highlight", b->gameObject(), Sprites::Get("RoundedRect"), MapArt::Gold, {width - 60, 8});
  hl->rectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
  hl->rectTransform()->SetAnchoredPosition({0, 10});
  // Lets clicks through to the button beneath; the mark below does the same.
  hl->raycastTarget = false;
  Image* mark = CreateImage("Mark", b->gameObject(), Sprites::Get("Circle"), pw::Color::FromBytes(230, 50, 60), {34, 34});
  mark->rectTransform()->SetAnchors({1, 1}, {1, 1});
  mark->rectTransform()->SetAnchoredPosition({-10, -10});
  mark->raycastTarget = false;
  auto* pulse = mark->gameObject()->AddComponent<Effects>();
  pulse->scalePingPong = true;
  pulse->scaleTo = 1.2f;
  pulse->scaleSpeed = 0.6f;
  // Hidden until other code activates it; the pulse set up above is then already in place.
  mark->gameObject()->SetActive(false);
  auto* a = b->gameObject()->AddComponent<pw::Animator>();
  a->SetController(TabController());
  return b;
}

// Builds the room's frame only: window, backdrop, scroll view, plank and light. Tabs, buttons,
// separators and cups are left to Trophies3, which gets functions for making them.
void BuildTrophyRoom(int sortingOrder) {
  Canvas* canvas = MapLayout::CreateCanvas("TrophyRoom", sortingOrder);
  pw::GameObject* root = canvas->gameObject();
  RectTransform* window = CreateUiObject("Window", root);
  window->Stretch();
  // Moves only the top edge down, which leaves the window 930 of the 1080 reference units high.
  window->SetOffsetMax({0, -TopBar});
  // Under the menu's top bar, which names the room and takes the player back.
  Image* backdrop = CreateImage("Backdrop", window->gameObject(), nullptr, Navy, {0, 0});
  backdrop->rectTransform()->Stretch();
  auto* room = window->gameObject()->AddComponent<Trophies3>();
  room->mainCanvas = pw::Ref<Canvas>(canvas);

  ScrollRect* scroll = CreateScrollView("Shelves", window->gameObject(), {1920, 740}, false);
  auto* srt = scroll->gameObject()->GetComponent<RectTransform>();
  // With the anchors at the corners, the offsets below set the size instead of the 1920 by 740
  // passed at creation. At the reference size the view is 930 - 190 - 72 = 668 high, and the 190
  // at the top leaves room for the tabs.
  srt->SetAnchors({0, 0}, {1, 1});
  // The cups' names stay above the band along the bottom edge where an achievement banner rests.
  srt->SetOffsetMin({0, 72});
  srt->SetOffsetMax({0, -190});
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  // Made fully transparent so the backdrop shows through; the image itself stays on the object.
  if (auto* bg = scroll->gameObject()->GetComponent<Image>()) bg->SetColor(pw::Color(0, 0, 0, 0));
  if (RectTransform* content = scroll->content.Get()) {
    // Pinned to the left edge and stretched vertically, so the height follows the view, while the
    // width is set by number and grows to the right.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({1820, 0});
    content->SetAnchoredPosition({0, 0});
    // The plank the cups stand on, as long as the shelf.
    Image* plank = CreateImage("Plank", content->gameObject(), Sprites::Get("RoundedRect"), pw::Color::FromBytes(58, 82, 140), {0, 26});
    plank->rectTransform()->SetAnchors({0, 0.5f}, {1, 0.5f});
    // Anchored to both ends of the content, the plank follows its width with 40 units free at each
    // end: 1740 for a content of 1820. The size is set after the anchors because they decide what
    // it is measured against.
    plank->rectTransform()->SetSizeDelta({-80, 26});
    plank->rectTransform()->SetAnchoredPosition({0, -178});
    plank->raycastTarget = false;
  }
  room->scrollRect = pw::Ref<ScrollRect>(scroll);

  // The width is copied into the function now, so a later change to tabButtonWidth doesn't reach
  // tabs made through it.
  room->tabButtonPrefab = [w = room->tabButtonWidth](pw::GameObject* parent) { return TabButton(parent, w); };
  room->claimButtonPrefab = [](pw::GameObject* parent) { return Trophy::CreateClaimButton(parent); };
  room->claimButtonPosition = Trophy::ClaimButtonPosition();
  room->separatorPrefab = [](pw::GameObject* parent) { return TrophySeparator::Create(parent); };
  room->trophyPrefab = [](const TrophyDefinition& row, pw::GameObject* parent) { return Trophy::Create(row, parent); };

  // Created without a parent, so the light isn't part of the canvas and stays on when the canvas
  // is disabled below.
  pw::GameObject* sun = pw::GameObject::Create("TrophyRoomLight");
  sun->transform().SetRotation(pw::Quat::Euler(35, -25, 0));
  sun->AddComponent<pw::Light>()->intensity = 1.1f;
  // Only the canvas component is switched off. The objects stay active, so Trophies3 can still
  // start and register while nothing is drawn, and it holds the canvas in mainCanvas.
  canvas->SetEnabled(false);
}
}  // namespace

void RegisterTrophyRoomScene(pw::SceneSystem& scenes, int sortingOrder) {
  // The room registers with the hub when it starts.
  scenes.Register(Core::SceneTrophyRoom, "TrophyRoom", [sortingOrder](pw::Scene&) { BuildTrophyRoom(sortingOrder); });
}

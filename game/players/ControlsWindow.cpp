/*
 * Builds the whole controls window in code and returns its PlayerInputManager, through which the
 * stick, the five buttons and the power bar are reached. Everything hangs under one canvas object
 * that stays inactive until the wiring is done. ActionButton makes each round button and uses
 * Caption for its texts; a ControlButtons component on the root then gets the same buttons, so
 * that their captions can follow possession.
 */
#include "game/players/ControlsWindow.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/players/ControlButton.h"
#include "game/players/ControlButtons.h"
#include "game/players/JoystickEventHandler.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PowerBooster.h"
#include "game/services/LocalizedUIText.h"

namespace ui = pw::ui;
using pw::Color;
using pw::Vector2;

namespace {
constexpr Vector2 kBottomRight{1.0f, 0.0f};

// One line across the button, inside its ring: "À DROITE" or "DIVE LEFT" shrinks to fit rather than
// wrapping out of the circle.
pw::GameObject* Caption(pw::GameObject* button, const char* key, float size, float diameter) {
  // The key doubles as the object's name, and the text starts empty because LocalizedUIText is
  // given the key to fill it. For the 170-wide Shoot button the size is 28.9, cut to 28, in a box
  // 136 wide and about 46 high.
  ui::Text* t = ui::CreateText(key, button, "", static_cast<int>(size), Color::White(), {diameter * 0.8f, size * 1.6f});
  t->SetAlignment(ui::TextAnchor::MiddleCenter);
  t->SetWrap(false);
  t->SetBestFit(true, 9, static_cast<int>(size));
  auto* l = t->gameObject()->AddComponent<LocalizedUIText>();
  l->SetLocalizationKey(key);
  return t->gameObject();
}

// The position is the button's centre measured from the bottom right corner, so x is negative:
// Shoot at (-125, 135) is centred at x 1155 on the 1280-wide reference. Pass nullptr as
// withoutBall for a button whose caption never changes.
ControlButton* ActionButton(pw::GameObject* canvas, const char* name, Vector2 pos, float diameter, Color color,
                            const char* withBall, const char* withoutBall) {
  ui::Image* img = ui::CreateImage(name, canvas, ui::Sprites::Get("Circle"), color, {diameter, diameter});
  ui::Place(img->rectTransform(), kBottomRight, {0.5f, 0.5f}, pos, {diameter, diameter});
  ui::Image* rim = ui::CreateImage("Rim", img->gameObject(), ui::Sprites::Get("Ring"), Color(1, 1, 1, 0.85f),
                                   {diameter, diameter});
  // Decoration only: pointer hits are left to the disc below, which carries the ControlButton.
  rim->raycastTarget = false;
  auto* b = img->gameObject()->AddComponent<ControlButton>();
  const float text = diameter * 0.17f;
  b->hasBallText = Caption(img->gameObject(), withBall, text, diameter);
  if (withoutBall) {
    b->hasNoBallText = Caption(img->gameObject(), withoutBall, text, diameter);
    // Hides the second caption at once; both sit in the same place and would otherwise overlap
    // until the first change of owner. With a single caption SetHasBall does nothing, so that
    // caption stays visible.
    b->SetHasBall(true);
  }
  return b;
}
}  // namespace

PlayerInputManager* CreateControlsWindow() {
  ui::Canvas* canvas = ui::CreateCanvas("Controls", 20);
  pw::GameObject* root = canvas->gameObject();
  // Inactive while it is built, so that enable hooks such as ControlButtons::OnEnable wait until
  // the references below are filled in.
  root->SetActive(false);
  auto* controls = root->AddComponent<PlayerInputManager>();
  controls->mainCanvas = canvas;

  // The stick's touch zone covers the lower left; its base starts in the corner.
  ui::RectTransform* zone = ui::CreateUiObject("Joystick", root);
  // Centred at (260, 220) and 520 by 440 in size, the zone reaches exactly into the screen's
  // corner.
  ui::Place(zone, {0.0f, 0.0f}, {0.5f, 0.5f}, {260.0f, 220.0f}, {520.0f, 440.0f});
  ui::Image* catcher = zone->gameObject()->AddComponent<ui::Image>();
  // Fully transparent: the image is there to give the zone a surface that catches the pointer,
  // while base, ring and knob let it through.
  catcher->SetColor(Color(1, 1, 1, 0));
  ui::Image* base = ui::CreateImage("Base", zone->gameObject(), ui::Sprites::Get("Circle"), Color(0, 0, 0, 0.28f), {200, 200});
  ui::Place(base->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-60.0f, -40.0f}, {200, 200});
  base->raycastTarget = false;
  ui::Image* ring = ui::CreateImage("Ring", base->gameObject(), ui::Sprites::Get("Ring"), Color(1, 1, 1, 0.7f), {200, 200});
  ring->raycastTarget = false;
  ui::Image* knob = ui::CreateImage("Knob", base->gameObject(), ui::Sprites::Get("Circle"), Color(1, 1, 1, 0.85f), {86, 86});
  knob->raycastTarget = false;
  auto* stick = zone->gameObject()->AddComponent<JoystickEventHandler>();
  stick->base = base->rectTransform();
  stick->knob = knob->rectTransform();
  controls->joystick = stick;

  controls->shootButton = ActionButton(root, "Shoot", {-125.0f, 135.0f}, 170.0f, Color(0.86f, 0.2f, 0.18f, 0.9f),
                                       "controls_shoot", "controls_press");
  controls->passButton = ActionButton(root, "Pass", {-305.0f, 95.0f}, 130.0f, Color(0.12f, 0.55f, 0.9f, 0.9f),
                                      "controls_pass", "controls_switch");
  controls->specialButton = ActionButton(root, "Special", {-140.0f, 320.0f}, 120.0f, Color(0.95f, 0.68f, 0.1f, 0.9f),
                                         "controls_trick", "controls_slide");
  controls->jumpLeftButton = ActionButton(root, "DiveLeft", {-420.0f, 120.0f}, 150.0f, Color(0.2f, 0.7f, 0.35f, 0.9f),
                                          "controls_dive_left", nullptr);
  controls->jumpRightButton = ActionButton(root, "DiveRight", {-150.0f, 120.0f}, 150.0f, Color(0.2f, 0.7f, 0.35f, 0.9f),
                                           "controls_dive_right", nullptr);
  // The dive buttons share the corner with Pass and Shoot: DiveRight's centre is only about 29
  // units from Shoot's. They start hidden, and showing both sets together would make them overlap.
  controls->jumpLeftButton->gameObject()->SetActive(false);
  controls->jumpRightButton->gameObject()->SetActive(false);

  auto* captions = root->AddComponent<ControlButtons>();
  captions->passButton = controls->passButton;
  captions->shootButton = controls->shootButton;
  captions->specialButton = controls->specialButton;
  captions->jumpLeftButton = controls->jumpLeftButton;
  captions->jumpRightButton = controls->jumpRightButton;

  // The power bar: its own canvas over the controls, placed under the footballer each frame.
  ui::RectTransform* barRoot = ui::CreateUiObject("PowerBooster", root);
  ui::Place(barRoot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  auto* barCanvas = barRoot->gameObject()->AddComponent<ui::Canvas>();
  barCanvas->overrideSorting = true;
  // One above the window's own 20, so the bar is drawn over the buttons and the stick.
  barCanvas->sortingOrder = 21;
  ui::Slider* slider = ui::CreateSlider("ShotPower", barRoot->gameObject(), {140, 25});
  ui::Place(slider->gameObject()->GetComponent<ui::RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, 25});
  // The bar only displays the shot's power; the player can't drag it.
  slider->SetInteractable(false);
  auto* bar = barRoot->gameObject()->AddComponent<PowerBooster>();
  bar->mainCanvas = barCanvas;
  bar->rect = slider->gameObject()->GetComponent<ui::RectTransform>();
  bar->shotPowerSlider = slider;
  controls->powerBooster = bar;

  // Must stay last: activating earlier would enable components whose references are still empty.
  root->SetActive(true);
  return controls;
}

#pragma once
// Pieces the menu's pop-ups and section panels share: the click sound, a centred panel over a
// dim layer, labels and buttons.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw::ui {
class Text;
class Button;
}  // namespace pw::ui

namespace MenuDialogs {
constexpr pw::Color PanelColor = pw::Color::FromBytes(10, 22, 58, 255);
void Click();
// A rounded panel centred in `parent`; with `dim`, over a layer that darkens and blocks the screen.
pw::GameObject* DimmedPanel(pw::GameObject* parent, pw::Vector2 size, bool dim = true);
pw::Ref<pw::ui::Text> Label(pw::GameObject* parent, const std::string& name, int fontSize, pw::Vector2 pos, pw::Vector2 box,
                            bool bold);
// A button with a label; returns the label.
pw::Ref<pw::ui::Text> DialogButton(pw::GameObject* parent, const std::string& name, pw::Vector2 pos, pw::Color color,
                                   std::function<void()> click, pw::Vector2 size = {260, 76});
// Fills a text from a vocabulary key now and at every language change.
void Localize(pw::ui::Text* text, const std::string& key);
// Binds a click to a button for as long as the button's object lives.
void Bind(pw::ui::Button* button, std::function<void()> click);
}  // namespace MenuDialogs

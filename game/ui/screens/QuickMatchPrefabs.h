#pragma once
// The quick-match screen's layout on the 1280x720 reference: title area and team-type buttons,
// the roster page (panels, shirts, eleven lines a side), the team page (two grids with region
// arrows), the customisation page, the play button and the page animator. Its widget templates
// (roster line, team cell, chosen-team panel, shirt) are the ones every team screen shares.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "game/ui/screens/QuickMatchTeam.h"

namespace pw {
class GameObject;
class Transform;
namespace ui {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace pw
class QuickMatchNew;
class QuickMatchPlayerModel;
class QuickMatchScrollRect;
class QuickMatchRosterPlayer;
class QuickMatchSelectedTeam;

namespace QuickMatchPrefabs {
// Builds the screen in the scene being built (the quick-match sub-scene).
QuickMatchNew* BuildQuickMatch(int sortingOrder);

// --- the shared templates
constexpr float LineHeight = 30.0f;
constexpr pw::Vector2 CellSize{160.0f, 150.0f};
QuickMatchRosterPlayer* RosterLine(pw::Transform* parent, TeamSelectType side);
QuickMatchTeam* TeamCell(pw::Transform* parent);
QuickMatchSelectedTeam* SelectedPanel(const std::string& name, pw::GameObject* parent, pw::Vector2 pos, bool home);
// The figure stands far below the menu at `stand` (each shirt of a scene at its own place; y 0
// takes the quick match's), seen by its own camera into a rectangle that takes taps and drags.
QuickMatchPlayerModel* Shirt(const std::string& name, pw::GameObject* parent, pw::Vector2 pos, bool home,
                             pw::Ref<pw::ui::Text>& kitLabel, pw::Vector3 stand = {0, 0, 0});

// --- small builders on the 1280x720 reference, centred anchors
pw::ui::Text* Label(const std::string& name, pw::GameObject* parent, const std::string& text, int size, pw::Vector2 pos,
                    pw::Vector2 box, pw::Color c = pw::Color::White(),
                    pw::ui::TextAnchor a = pw::ui::TextAnchor::MiddleCenter);
pw::ui::Image* Picture(const std::string& name, pw::GameObject* parent, pw::ui::SpritePtr sprite, pw::Vector2 pos,
                       pw::Vector2 size, pw::Color c);
pw::ui::Button* Action(const std::string& name, pw::GameObject* parent, const std::string& label, pw::Vector2 pos,
                       pw::Vector2 size, std::function<void()> click, pw::Color c = pw::Color::FromBytes(0, 113, 188));
// A page: a nested canvas over the whole window, switched on and off with its page.
pw::ui::Canvas* PageCanvas(const std::string& name, pw::GameObject* root);

// The one-grid team pages (picker, editor): a region bar, its label between two arrows, above a
// clamped scrolling grid of team cells with the selector and the fades at its edges.
struct TeamGridLayout {
  float barY, barHeight;
  int fontSize;
  float gridY, gridHeight;
};
struct TeamGridParts {
  pw::Ref<pw::ui::Text> region;
  pw::Ref<pw::GameObject> leftArrow, rightArrow;
  pw::Ref<QuickMatchScrollRect> scroll;
  pw::Ref<pw::ui::RectTransform> selector;
  pw::Ref<pw::ui::Image> fadeTop, fadeBottom;
};
TeamGridParts RegionBarAndGrid(pw::GameObject* page, const TeamGridLayout& layout,
                               const std::function<void(bool increase)>& switchGroup);
// Builds the bar and grid on `page` into the window's fields; the arrows call its `SwitchGroup`.
template <class Window>
void BuildTeamGrid(Window* w, pw::GameObject* page, const TeamGridLayout& layout) {
  pw::Ref<Window> self(w);
  const TeamGridParts g = RegionBarAndGrid(page, layout, [self](bool increase) {
    if (self) self->SwitchGroup(increase);
  });
  w->teamTypeText = g.region;
  w->leftArrow = g.leftArrow;
  w->rightArrow = g.rightArrow;
  w->teamSelectScrollRect = g.scroll;
  w->teamSelector = g.selector;
  w->scrollGradientTop = g.fadeTop;
  w->scrollGradientBottom = g.fadeBottom;
}

// The text follows the language from now on.
void Localize(pw::ui::Text* t, const char* key);
pw::ui::Text* ButtonLabel(pw::ui::Button* b);
}  // namespace QuickMatchPrefabs

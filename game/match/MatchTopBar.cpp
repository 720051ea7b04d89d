/*
 * Builds the score bar and the clock out of UI objects and hands back pointers to their main
 * parts. Each widget is added to an inactive root, given its labels and images, and only then
 * activated. Label and Badge do the repeated layout, placing children by offsets from their
 * parent's centre.
 */
#include "game/match/MatchTopBar.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/match/GameScore.h"
#include "game/match/GameTime.h"
#include "game/match/ui/MatchUi.h"
#include "game/ui/base/Team.h"

namespace ui = pw::ui;
using pw::Color;
using pw::Vector2;

namespace {
const Color Panel = Color(0.06f, 0.09f, 0.16f, 0.88f);

ui::Text* Label(const char* name, pw::GameObject* parent, Vector2 pos, Vector2 size, int fontSize,
                ui::TextAnchor align = ui::TextAnchor::MiddleCenter) {
  auto* t = ui::CreateText(name, parent, "", fontSize, Color::White(), size);
  t->SetFontStyle(ui::FontStyle::Bold);
  t->SetAlignment(align);
  ui::Place(t->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  return t;
}

// The sign of side mirrors the layout: -1 puts the badge left of the score, 1 right. For -1 the
// root sits at -150, the logo at -150 - 70 = -220 and the name at -150 + 20 = -130, so logos lie
// outside and names inside.
teamui::Team* Badge(const char* name, pw::GameObject* parent, float side) {
  auto* root = ui::CreateUiObject(name, parent);
  ui::Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {side * 150.0f, 0.0f}, {200.0f, 48.0f});
  auto* badge = root->gameObject()->AddComponent<teamui::Team>();
  auto* logo = ui::CreateImage("Logo", root->gameObject(), nullptr, Color::White(), {48.0f, 32.0f});
  ui::Place(logo->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {side * 70.0f, 0.0f}, {48.0f, 32.0f});
  logo->SetPreserveAspect(true);
  badge->logo = logo;
  // Names align towards the score. On the left the 130 wide label ends at -130 + 65 = -65, which
  // leaves 20 units before the 90 wide score label begins at -45.
  badge->teamName = Label("Name", root->gameObject(), {-side * 20.0f, 0.0f}, {130.0f, 40.0f}, 22,
                          side < 0 ? ui::TextAnchor::MiddleRight : ui::TextAnchor::MiddleLeft);
  return badge;
}
}  // namespace

MatchTopBar BuildMatchTopBar(int sortingOrder) {
  MatchTopBar bar;
  bar.canvas = ui::CreateCanvas("TopBar", sortingOrder);

  // Score bar, centred at the top.
  auto* scoreRoot = ui::CreateImage("GameScore", bar.canvas->gameObject(), ui::Sprites::Get("RoundedRectSmall"), Panel,
                                    {500.0f, 52.0f});
  scoreRoot->SetType(ui::Image::Type::Sliced);
  ui::Place(scoreRoot->rectTransform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -12.0f}, {500.0f, 52.0f});
  // Inactive while its references are set, so the widgets wake up wired.
  scoreRoot->gameObject()->SetActive(false);
  auto* score = scoreRoot->gameObject()->AddComponent<GameScore>();
  score->homeTeam = Badge("HomeTeam", scoreRoot->gameObject(), -1.0f);
  score->awayTeam = Badge("AwayTeam", scoreRoot->gameObject(), 1.0f);
  score->scoreValue = Label("ScoreValue", scoreRoot->gameObject(), {0.0f, 0.0f}, {90.0f, 44.0f}, 30);
  // Runs after both badges and the score label are set and while the bar is still inactive, so the
  // rows are part of what wakes up.
  MatchUi::AddPenaltyRows(score);
  bar.score = score;
  scoreRoot->gameObject()->SetActive(true);

  // Clock, top left, on its own canvas so a shoot-out can hide it alone.
  auto* clockCanvas = ui::CreateCanvas("TimeCanvas", sortingOrder + 1);
  auto* bg = ui::CreateImage("ClockBg", clockCanvas->gameObject(), ui::Sprites::Get("RoundedRectSmall"), Panel,
                             {128.0f, 44.0f});
  bg->SetType(ui::Image::Type::Sliced);
  ui::Place(bg->rectTransform(), {0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, -16.0f}, {128.0f, 44.0f});
  // The same order as for the score bar: deactivate, add the widget, fill its references,
  // activate.
  bg->gameObject()->SetActive(false);
  auto* time = bg->gameObject()->AddComponent<GameTime>();
  time->timeCanvas = clockCanvas;
  time->bg = bg;
  // The two 48 wide labels sit 26 either side of the centre, leaving a gap of 4 between them where
  // the colon's dots go.
  time->minutes = Label("Minutes", bg->gameObject(), {-26.0f, 0.0f}, {48.0f, 40.0f}, 26);
  time->seconds = Label("Seconds", bg->gameObject(), {26.0f, 0.0f}, {48.0f, 40.0f}, 26);
  auto* colon = ui::CreateImage("Colon", bg->gameObject(), ui::Sprites::Get("Circle"), Color::White(), {5.0f, 5.0f});
  ui::Place(colon->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 6.0f}, {5.0f, 5.0f});
  auto* colon2 = ui::CreateImage("Colon2", bg->gameObject(), ui::Sprites::Get("Circle"), Color::White(), {5.0f, 5.0f});
  ui::Place(colon2->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -6.0f}, {5.0f, 5.0f});
  time->colon = colon;
  // Centred at 88 and 48 wide, this label starts at 64, exactly the right edge of the 128 wide
  // panel, so it shows beside the clock.
  time->extraTimeField = Label("ExtraTime", bg->gameObject(), {88.0f, 0.0f}, {48.0f, 40.0f}, 24);
  bar.time = time;
  bg->gameObject()->SetActive(true);
  return bar;
}

#include "game/practice/PracticeResultUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/BaseCareerDefinition.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/core/Utils.h"
#include "engine/input/Input.h"
#include "game/practice/Bublinka.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseGame.h"
#include "game/services/Vud.h"

using pw::Color;
using pw::Vector2;
namespace ui = pw::ui;

namespace {
std::string T(const char* key) { return Vud::Get(key, Vud::NotTranslated); }
std::string Fraction(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }
bool IsChallenge(::GameType t) {
  return t == ::GameType::DailyChallenge || t == ::GameType::Zeri || t == ::GameType::VuD;
}
}  // namespace

void PracticeResultText::SetLabel(const std::string& t) {
  if (label) label->SetText(t);
}
void PracticeResultText::SetValue(const std::string& t) {
  if (value) value->SetText(t);
}
void PracticeResultText::Show() {
  if (canvas) canvas->SetActive(true);
}
void PracticeResultText::Hide() {
  if (canvas) canvas->SetActive(false);
}

void PracticeResultUI::ResetResultTexts() {
  for (auto& r : resultTexts) r.Hide();
  _usedResultTexts = 0;
}

void PracticeResultUI::AddResultText(const std::string& label, const std::string& value) {
  if (_usedResultTexts >= static_cast<int>(resultTexts.size())) return;
  PracticeResultText& r = resultTexts[static_cast<size_t>(_usedResultTexts++)];
  r.Show();
  r.SetLabel(label);
  r.SetValue(value);
}

void PracticeResultUI::Bind(bool left, const std::string& key, float x, std::function<void()> action) {
  (left ? _leftAction : _rightAction) = std::move(action);
  (left ? _leftKey : _rightKey) = key;
  ui::Button* b = (left ? leftButton : rightButton).Get();
  ui::Text* t = (left ? leftButtonText : rightButtonText).Get();
  if (t) t->SetText(Vud::Get(key, Vud::NotTranslated));
  if (b) {
    b->gameObject()->SetActive(true);
    b->gameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({x, buttonYPos});
  }
}

void PracticeResultUI::Update() {
  Bublinka* b = bublinka.Get();
  if (!b || IsHidden()) return;
  b->UpdateBublinka();
  if (b->Active() && pw::Input::touchBegan()) b->HideBublinka(false);
}

void PracticeResultUI::SetValues(::GameType type, const BaseCareerDefinition* row, const ResultUIData& data, bool win,
                                 int /*xpFrom*/, int /*xpTo*/, bool paused) {
  if (Bublinka* b = bublinka.Get()) b->HideBublinka(true);
  ResetResultTexts();
  _gameType = type;
  _pauseMode = paused;
  const char* headerKey = paused                              ? "pause_title"
                          : type == ::GameType::VuD           ? "copa_results"
                          : type == ::GameType::DailyChallenge ? "challenge_results"
                          : type == ::GameType::Zeri          ? "copa_results"
                                                              : "pratcise_results";
  if (header) header->SetText(T(headerKey));
  if (title) title->SetText(row ? row->LocalizedTitle() : std::string());
  const PratciseDefinition* def =
      row && Database::Pratcises() ? Database::Pratcises()->GetPratciseById(row->PratciseId()) : nullptr;
  const int category = def ? def->CategoryId() : 0;
  const char* diff = category == 1 || category == 2 ? "pratcise_difficulty_medium"
                     : category == 3                ? "pratcise_difficulty_hard"
                                                    : "pratcise_difficulty_easy";
  if (!def) {
    AddResultText(T("pratcise_objectives"), Fraction(0, 0));
    AddResultText(T("pratcise_attempts"), Fraction(0, 0));
  } else if (!IsChallenge(type)) {
    AddResultText(T("pratcise_objectives"), Fraction(data.objectives, data.allObjectives));
    AddResultText(T("pratcise_attempts"), Fraction(data.attempts, data.allAttempts));
  }
  if (difficulty) difficulty->SetText(T(diff));
  PratciseGame* game = pratciseGame.Get();
  pw::Ref<PratciseGame> g(game);
  if (skipButton) skipButton->gameObject()->SetActive(!paused && !win && game && game->SkipOffered());
  if (paused) {
    Bind(true, "pratcise_quit", -buttonClosePos, [g] { if (g) g->QuitClicked(false); });
    Bind(false, "button_resume", buttonClosePos, [g] { if (g) g->ResumeClicked(); });
    if (resultCanvas) resultCanvas->SetActive(false);
    return;
  }
  if (resultCanvas) resultCanvas->SetActive(true);
  if (win) {
    if (!IsChallenge(type)) {
      Bind(true, "pratcise_retry", -buttonClosePos, [g] { if (g) g->ResultClicked(false); });
      Bind(false, "label_continue", buttonClosePos, [g] { if (g) g->ResultClicked(true); });
    } else {
      if (leftButton) leftButton->gameObject()->SetActive(false);
      _leftKey.clear();
      Bind(false, "label_continue", 0.0f, [g] { if (g) g->ResultClicked(true); });
    }
    if (result) result->SetText(T("pratcise_success"));
  } else {
    Bind(true, "pratcise_quit", buttonFarLeftPos, [g] { if (g) g->ResultClicked(true); });
    Bind(false, "pratcise_retry", buttonFarRightPos, [g] { if (g) g->ResultClicked(false); });
    if (result) result->SetText(T("pratcise_failed"));
  }
  const Color tint = win ? greenColor : redColor;
  if (icon) icon->SetColor(tint);
  if (circle) circle->SetColor(tint);
}

PracticeResultUI* PracticeResultUI::Create(PratciseGame* game) {
  ui::Canvas* canvas = ui::CreateCanvas("PracticeResultUI", 20);
  pw::GameObject* root = canvas->gameObject();
  auto* screen = root->AddComponent<PracticeResultUI>();
  screen->mainCanvas = canvas;
  screen->pratciseGame = game;
  ui::Image* shade = ui::CreateImage("Shade", root, ui::Sprites::White(), Color(0.0f, 0.0f, 0.0f, 0.55f), {1280, 720});
  ui::Place(shade->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  ui::Image* panel =
      ui::CreateImage("Panel", root, ui::Sprites::Get("RoundedRect"), Color::FromBytes(24, 38, 64, 240), {760, 470});
  ui::Place(panel->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {760, 470});
  auto text = [&](const char* name, pw::GameObject* parent, Vector2 pos, Vector2 size, int fontSize, Color c) {
    ui::Text* t = ui::CreateText(name, parent, "", fontSize, c, size);
    ui::Place(t->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    t->SetAlignment(ui::TextAnchor::MiddleCenter);
    return t;
  };
  screen->header = text("Header", root, {0, 215}, {700, 50}, 40, Color::White());
  screen->title = text("Title", root, {0, 160}, {700, 40}, 28, Color::FromBytes(255, 214, 64));
  screen->difficulty = text("Difficulty", root, {0, 122}, {700, 30}, 20, Color::FromBytes(190, 200, 220));
  ui::RectTransform* resultPart = ui::Place(ui::CreateUiObject("ResultCanvas", root), {0.5f, 0.5f}, {0.5f, 0.5f},
                                            {0, 50}, {700, 70});
  screen->resultCanvas = resultPart->gameObject();
  ui::Image* circle = ui::CreateImage("Circle", resultPart->gameObject(), ui::Sprites::Get("Circle"), Color::White(), {64, 64});
  ui::Place(circle->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {64, 64});
  screen->circle = circle;
  ui::Image* icon = ui::CreateImage("Icon", resultPart->gameObject(), ui::Sprites::Get("Star"), Color::White(), {40, 40});
  ui::Place(icon->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {40, 40});
  screen->icon = icon;
  screen->result = text("Result", resultPart->gameObject(), {40, 0}, {420, 60}, 36, Color::White());
  for (int i = 0; i < 3; ++i) {
    ui::RectTransform* row =
        ui::Place(ui::CreateUiObject("ResultText" + std::to_string(i + 1), root), {0.5f, 0.5f}, {0.5f, 0.5f},
                  {0, -20.0f - 48.0f * i}, {560, 44});
    PracticeResultText r;
    r.canvas = row->gameObject();
    ui::Text* l = text("Label", row->gameObject(), {-120, 0}, {320, 44}, 26, Color::FromBytes(190, 200, 220));
    l->SetAlignment(ui::TextAnchor::MiddleLeft);
    ui::Text* v = text("Value", row->gameObject(), {170, 0}, {200, 44}, 28, Color::White());
    v->SetAlignment(ui::TextAnchor::MiddleRight);
    r.label = l;
    r.value = v;
    screen->resultTexts.push_back(r);
  }
  auto button = [&](const char* name, bool left) {
    ui::Button* b = ui::CreateButton(name, root, "", {300, 90}, left ? Color::FromBytes(90, 100, 120)
                                                                    : Color::FromBytes(30, 186, 119));
    ui::Place(b->gameObject()->GetComponent<ui::RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {left ? -buttonClosePos : buttonClosePos, buttonYPos},
              {300, 90});
    ui::Text* label = b->gameObject()->transform().childCount() > 0
                          ? b->gameObject()->transform().GetChild(0)->gameObject()->GetComponent<ui::Text>()
                          : nullptr;
    if (label) label->SetFontSize(30);
    pw::Ref<PracticeResultUI> self(screen);
    auto sub = b->onClick.Subscribe([self, left] {
      if (!self) return;
      auto& act = left ? self->_leftAction : self->_rightAction;
      if (act) {
        auto copy = act;  // the action may rebind the buttons
        copy();
      }
    });
    (left ? screen->_leftSub : screen->_rightSub) = std::move(sub);
    (left ? screen->leftButton : screen->rightButton) = b;
    (left ? screen->leftButtonText : screen->rightButtonText) = label;
  };
  button("LeftButton", true);
  button("RightButton", false);
  // The skip offer between the two buttons of a lost level.
  ui::Button* skip = ui::CreateButton("SkipButton", root, Vud::Get("pratcise_skip_info"), {360, 90},
                                      Color::FromBytes(240, 160, 30));
  ui::Place(skip->gameObject()->GetComponent<ui::RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-12, buttonYPos},
            {360, 90});
  {
    pw::Ref<PratciseGame> g(game);
    screen->_skipSub = skip->onClick.Subscribe([g] {
      if (g) g->SkipClicked();
    });
  }
  screen->skipButton = skip;
  screen->bublinka = PracticePrefabs::WarningBubble();
  skip->gameObject()->SetActive(false);
  canvas->gameObject()->SetActive(true);
  screen->Hide();
  return screen;
}

bool PracticeResultUI::SkipShown() const { return skipButton && skipButton->gameObject()->activeSelf(); }

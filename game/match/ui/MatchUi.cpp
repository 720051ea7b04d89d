/*
 * Builds the match's interface in code: result window, goal banner, wipe, pause strip, score
 * board, tap prompts and penalty rows. The five larger builders keep their root inactive while
 * parts are added, then activate it and finish by hiding it, so a component wakes with its
 * references set. Buttons hold a pw::Ref to their window and test it on each click. Where taps
 * must pass through, raycastTarget is cleared in a loop placed after the last graphic, since the
 * loop reaches just what exists by then.
 */
#include "game/match/ui/MatchUi.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "game/match/GameBase.h"
#include "game/match/GameScore.h"
#include "game/match/ui/FieldCanvas.h"
#include "game/match/ui/GameResultWindow.h"
#include "game/match/ui/GoalScorerCopa.h"
#include "game/match/ui/OnClipExit.h"
#include "game/match/ui/PauseWindow.h"
#include "game/match/ui/PenaltyAttempts.h"
#include "game/match/ui/TransitionScreen.h"
#include "game/services/Vud.h"
#include "game/ui/base/PromptWindow.h"
#include "game/ui/base/Team.h"
#include "game/ui/base/XpBar.h"

namespace ui = pw::ui;
using pw::Color;
using pw::GameObject;
using pw::Vector2;

namespace {

const Color PanelColor = Color::FromBytes(12, 22, 44, 240);
const Color PanelEdge = Color::FromBytes(0, 113, 188);
const Color LabelColor = Color(1, 1, 1, 0.75f);
const Color BannerColor = Color::FromBytes(8, 30, 70, 235);

// Makes an unwrapped text centred on pos, with both anchor and pivot in the middle. Callers that
// need another pivot place the text again afterwards, as the goal banner does with the scorer's
// name.
ui::Text* Label(const std::string& name, GameObject* parent, const std::string& text, Vector2 pos, Vector2 size,
                int fontSize, Color color = Color::White(), ui::TextAnchor align = ui::TextAnchor::MiddleCenter,
                bool bold = true) {
  ui::Text* t = ui::CreateText(name, parent, text, fontSize, color, size);
  if (bold) t->SetFontStyle(ui::FontStyle::Bold);
  t->SetAlignment(align);
  t->SetWrap(false);
  ui::Place(t->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  return t;
}

void Bind(ui::Button* button, std::function<void()> f) {
  // Subscribe's result is handed to a component on the button's own object, so whatever holds the
  // subscription lives as long as the button does.
  button->gameObject()->AddComponent<ButtonBinding>(button->onClick.Subscribe(std::move(f)));
}

// The badge sits at a fixed height of 150 and the caller chooses just the side. Logo and name are
// placed relative to the badge's root, so moving the root moves both.
teamui::Team* ResultBadge(const char* name, GameObject* parent, float x) {
  ui::RectTransform* root = ui::Place(ui::CreateUiObject(name, parent), {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 150}, {260, 130});
  auto* badge = root->gameObject()->AddComponent<teamui::Team>();
  ui::Image* logo = ui::CreateImage("Logo", root->gameObject(), nullptr, Color::White(), {96, 64});
  ui::Place(logo->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 22}, {96, 64});
  logo->SetPreserveAspect(true);
  badge->logo = logo;
  ui::Text* n = Label("Name", root->gameObject(), "", {0, -36}, {260, 36}, 24);
  n->SetBestFit(true, 14, 24);
  badge->teamName = n;
  return badge;
}

// One statistic: its name over two bars meeting in the middle, the values at the outer ends.
void StatRow(GameResultWindow* w, GameObject* parent, const std::string& key, float y,
             std::array<pw::Ref<ui::Text>, 2>& texts, std::array<pw::Ref<ui::Image>, 2>& bars) {
  Label("Label_" + key, parent, Vud::Get(key), {0, y + 32}, {400, 26}, 20, LabelColor);
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    ui::Image* bar = ui::CreateImage(i == 0 ? "HomeBar" : "AwayBar", parent, ui::Sprites::Get("RoundedRectSmall"),
                                     GameResultWindow::BarColor, {w->maxVisualWidth, w->maxVisualHeight});
    bar->SetType(ui::Image::Type::Sliced);
    // The home bar has its pivot on its right edge at -6 and the away bar on its left edge at 6.
    // Changing a bar's width therefore stretches it outwards and keeps the gap of 12 in the
    // middle. The size given here replaces the full width used at creation, so a row starts at the
    // minimum.
    ui::Place(bar->rectTransform(), {0.5f, 0.5f}, {i == 0 ? 1.0f : 0.0f, 0.5f}, {side * 6.0f, y},
              {GameResultWindow::MinBarWidth, w->maxVisualHeight});
    bars[i] = bar;
    // The value box reaches from 370 to 450 on either side, just inside the panel's half width of
    // 452. The text is aligned towards the bars.
    texts[i] = Label(i == 0 ? "HomeValue" : "AwayValue", parent, "0", {side * 410.0f, y}, {80, 38}, 28, Color::White(),
                     i == 0 ? ui::TextAnchor::MiddleRight : ui::TextAnchor::MiddleLeft);
    texts[i]->SetWrap(false);
    texts[i]->SetBestFit(true, 16, 28);  // "100%" inside the panel
  }
}

// Breathes on real time, so the prompt keeps moving over a paused game.
class PromptPulse : public pw::Component {
 public:
  // Must be set before Start runs, because the routine captures a copy of it there. BuildTapPrompt
  // assigns it in the same statement that adds the component.
  pw::Ref<ui::RectTransform> target;
  void Start() override {
    // The scale is 1 + 0.05 * v, so it reaches 1.05 when v is 1. The lambda tests its reference on
    // each step, as the target can be destroyed while the routine runs.
    StartRoutine(ui::Tween::Loop(1.4f, [p = target](float v) {
      if (p) p->transform().SetLocalScale(pw::Vector3(1.0f + 0.05f * v));
    }, 0, ui::Ease::SineInOut, ui::TimeMode::Unscaled));
  }
};

}  // namespace

namespace MatchUi {

// Returns the component that sits on the canvas object, already hidden. One window serves both the
// pause and the final result: it carries the resume and quit pair as well as the Continue button
// and the experience bar.
GameResultWindow* BuildResultWindow(int sortingOrder) {
  ui::Canvas* canvas = ui::CreateCanvas("GameResultWindow", sortingOrder);
  GameObject* root = canvas->gameObject();
  root->SetActive(false);  // woken wired
  root->AddComponent<ui::CanvasGroup>();
  auto* w = root->AddComponent<GameResultWindow>();
  w->mainCanvas = canvas;

  ui::Image* shade = ui::CreateImage("Shade", root, ui::Sprites::White(), Color(0, 0, 0, 0.55f), {0, 0});
  // Anchored to all four corners with no extra size, so the shade follows the canvas at any aspect
  // ratio. It hangs on the root and not on the body, which keeps it out of the body's scaling.
  shade->rectTransform()->SetAnchors({0, 0}, {1, 1});
  shade->rectTransform()->SetSizeDelta({0, 0});

  // The body scales in and out with the window's clips.
  ui::RectTransform* body = ui::Place(ui::CreateUiObject("Body", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  GameObject* b = body->gameObject();
  // The edge is 8 larger than the panel both ways and shares its centre, which leaves a border of
  // 4 all round. It is created first so that the panel lies over it.
  ui::Image* edge = ui::CreateImage("PanelEdge", b, ui::Sprites::Get("RoundedRect"), PanelEdge, {912, 538});
  edge->SetType(ui::Image::Type::Sliced);
  ui::Place(edge->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 5}, {912, 538});
  ui::Image* panel = ui::CreateImage("Panel", b, ui::Sprites::Get("RoundedRect"), PanelColor, {904, 530});
  panel->SetType(ui::Image::Type::Sliced);
  ui::Place(panel->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 5}, {904, 530});

  w->header = Label("Header", b, "", {0, 232}, {600, 50}, 38);
  w->homeTeam = ResultBadge("HomeTeam", b, -300);
  w->awayTeam = ResultBadge("AwayTeam", b, 300);
  w->scoreValue = Label("ScoreValue", b, "0-0", {0, 158}, {300, 84}, 72);
  // Starts disabled, as the line is empty until a shoot-out score is written into it.
  w->penaltyScoreValue = Label("PenaltyScoreValue", b, "", {0, 104}, {300, 34}, 28, LabelColor);
  w->penaltyScoreValue->SetEnabled(false);
  // Between the two clubs' names, shrinking to one line there.
  w->shootoutNotice = Label("ShootoutNotice", b, "", {0, 104}, {300, 34}, 24, Color::FromBytes(255, 210, 0));
  w->shootoutNotice->SetWrap(false);
  w->shootoutNotice->SetBestFit(true, 14, 24);
  // This notice occupies the same box as penaltyScoreValue, so enabling both at once would print
  // one over the other.
  w->shootoutNotice->SetEnabled(false);

  // The rows stand 66 apart, from 34 down to -164. The keys are looked up in Vud and also name the
  // label objects.
  StatRow(w, b, "game_stat_shots", 34, w->attempts, w->attemptsImage);
  StatRow(w, b, "game_stat_on_target", -32, w->onTarget, w->onTargetImage);
  StatRow(w, b, "game_stat_possession", -98, w->possession, w->possessionImage);
  StatRow(w, b, "game_stat_passes", -164, w->passes, w->passesImage);

  pw::Ref<GameResultWindow> self(w);
  // Both buttons share one parent, so the window can switch the pair through pauseButtons.
  ui::RectTransform* pause = ui::Place(ui::CreateUiObject("PauseButtons", b), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -222}, {600, 70});
  ui::Button* resume = ui::CreateButton("Resume", pause->gameObject(), Vud::Get("button_resume"), {260, 64});
  ui::Place(resume->GetComponent<ui::RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-145, 0}, {260, 64});
  // The match controller is looked up when the button is pressed, not when it is built, so the
  // window can be created before it has one. With no controller the press does nothing.
  Bind(resume, [self] {
    if (self)
      if (GameBase* g = self->MatchController()) g->ResumeClicked();
  });
  ui::Button* quit = ui::CreateButton("Quit", pause->gameObject(), Vud::Get("game_quit"), {260, 64},
                                      Color::FromBytes(190, 50, 45));
  ui::Place(quit->GetComponent<ui::RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {145, 0}, {260, 64});
  Bind(quit, [self] {
    if (self)
      if (GameBase* g = self->MatchController()) g->QuitClicked(false);
  });
  w->pauseButtons = pause->gameObject();

  ui::Button* cont = ui::CreateButton("Continue", b, Vud::Get("label_continue"), {300, 70},
                                      Color::FromBytes(40, 170, 70));
  // The panel ends at -260 and this button's top edge lies at -265, so it stands just below the
  // panel. Its transform is kept, which lets the window move it.
  w->continueButtonTr = ui::Place(cont->GetComponent<ui::RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {300, 70});
  Bind(cont, [self] {
    if (self) self->ContinueClicked();
  });

  XpBar* xp = XpBar::Create(b);
  // Shares the Continue button's row, to the left of it, and stays inactive until the window needs
  // it.
  ui::Place(xp->GetComponent<ui::RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-160, -300}, {XpBar::Width, XpBar::Height});
  xp->gameObject()->SetActive(false);
  w->xpBar = xp;

  auto* a = root->AddComponent<pw::Animator>();
  a->LoadController("Animations/GameResultWindow");
  // The pause screen opens at time scale 0.
  a->updateMode = pw::AnimatorUpdateMode::UnscaledTime;
  // Keeps the clips advancing whether or not the window counts as visible, so an opening that
  // starts from a hidden state is not held up.
  a->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
  w->animator = a;
  root->SetActive(true);
  // Comes after activation, so the window has its references and animator in place when it is
  // first hidden.
  w->Hide();
  return w;
}

// Lays out the parts that GoalScorerCopa animates. The pivots matter as much as the positions
// here, because Show and Step change scales, and a scale works outwards from the pivot.
GoalScorerCopa* BuildGoalBanner(int sortingOrder) {
  ui::Canvas* canvas = ui::CreateCanvas("GoalScorer", sortingOrder);
  GameObject* root = canvas->gameObject();
  root->SetActive(false);
  auto* g = root->AddComponent<GoalScorerCopa>();
  g->mainCanvas = canvas;

  // Lower third: the name strip grows from its left edge, the second line hangs under it.
  ui::RectTransform* anchor = ui::Place(ui::CreateUiObject("Anchor", root), {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 190}, {960, 200});
  GameObject* a = anchor->gameObject();
  // The pivot is on the left edge at -400, so a horizontal scale from 0 to 1 unrolls the strip to
  // the right, up to 480. That is also the right edge of the 960 wide anchor.
  ui::RectTransform* bgRt = ui::Place(ui::CreateUiObject("BgCanvas", a), {0.5f, 0.5f}, {0.0f, 0.5f}, {-400, 30}, {880, 96});
  auto* bgCanvas = bgRt->gameObject()->AddComponent<ui::Canvas>();
  // Clips the glow to the strip; without it the glow would be seen sliding in from the left and
  // out past the right end.
  bgRt->gameObject()->AddComponent<ui::RectMask>();
  g->bgCanvas = bgCanvas;
  ui::Image* strip = ui::CreateImage("Strip", bgRt->gameObject(), ui::Sprites::Get("RoundedRect"), BannerColor, {880, 96});
  strip->SetType(ui::Image::Type::Sliced);
  strip->rectTransform()->Stretch(0);
  ui::Image* accent = ui::CreateImage("Accent", bgRt->gameObject(), ui::Sprites::White(), Color::FromBytes(255, 196, 0), {880, 6});
  ui::Place(accent->rectTransform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 0}, {852, 5});
  ui::Image* glow = ui::CreateImage("Glow", bgRt->gameObject(), ui::Sprites::Get("glow"), Color(1, 1, 1, 0), {220, 96});
  // The glow's right edge starts on the strip's left edge, so it begins just out of view. It has
  // left the strip after 880 + 220 = 1100, which the distance computed in Show covers, as it adds
  // the name's width on top.
  ui::Place(glow->rectTransform(), {0.0f, 0.5f}, {1.0f, 0.5f}, {0, 0}, {220, 96});
  g->glowImg = glow;

  // The name is a child of the anchor and not of the strip, so the strip's scaling and mask do not
  // touch it. It is created transparent, and Step fades it in.
  ui::Text* name = Label("ScorerName", a, "", {-290 + 370, 30}, {740, 90}, GoalScorerCopa::NameFontSize,
                         Color(1, 1, 1, 0), ui::TextAnchor::MiddleLeft);
  // Pivot on the left edge: a long name narrowed to the box keeps its start.
  ui::Place(name->rectTransform(), {0.5f, 0.5f}, {0.0f, 0.5f}, {-290, 30}, {740, 90});
  name->SetSupportRichText(false);
  g->scorerName = name;

  // The strip's lower edge is 30 - 48 = -18, and this box has its pivot on its top edge at that
  // height. Scaling it vertically from 0 makes it drop out from under the strip.
  ui::RectTransform* flavour = ui::Place(ui::CreateUiObject("FlavourBg", a), {0.5f, 0.5f}, {0.5f, 1.0f}, {-110, -18}, {520, 48});
  ui::Image* fbg = ui::CreateImage("Bg", flavour->gameObject(), ui::Sprites::Get("RoundedRectSmall"), Color::White(), {520, 48});
  fbg->SetType(ui::Image::Type::Sliced);
  fbg->rectTransform()->Stretch(0);
  g->flavourBg = flavour;
  // A child of the box, so it is squashed along with it, and it starts transparent. Its colour is
  // black because the box behind it is white.
  ui::Text* ft = Label("FlavourText", flavour->gameObject(), "", {0, 0}, {500, 44}, 28, Color(0, 0, 0, 0));
  ft->SetSupportRichText(false);
  ft->SetWrap(false);
  ft->SetBestFit(true, 14, 28);  // "Passe décisive" and a long name
  g->flavourText = ft;

  // The badge in a white frame at the strip's left end.
  ui::RectTransform* logoTr = ui::Place(ui::CreateUiObject("LogoTr", a), {0.5f, 0.5f}, {0.5f, 0.5f}, {-440, 30}, {118, 118});
  ui::Image* frame = ui::CreateImage("Frame", logoTr->gameObject(), ui::Sprites::Get("Circle"), Color::White(), {118, 118});
  frame->rectTransform()->Stretch(0);
  // 12 smaller than the white circle, which leaves a ring of 6 around the badge.
  ui::Image* inner = ui::CreateImage("Inner", logoTr->gameObject(), ui::Sprites::Get("Circle"), BannerColor, {106, 106});
  ui::Place(inner->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {106, 106});
  ui::Image* logo = ui::CreateImage("TeamLogo", logoTr->gameObject(), nullptr, Color(1, 1, 1, 0), {78, 54});
  ui::Place(logo->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {78, 54});
  // Badges of different shapes fit the 78 by 54 box without being stretched.
  logo->SetPreserveAspect(true);
  g->logoTr = logoTr;
  g->teamLogo = logo;

  // A tap on the banner dismisses it: none of its pictures may count as a press over the UI.
  for (ui::Graphic* graphic : root->GetComponentsInChildren<ui::Graphic>(true)) graphic->raycastTarget = false;
  root->SetActive(true);
  // Switches off both canvases. The object itself stays active, so its Update can run.
  g->Hide();
  return g;
}

// The wipe is one wide band that its animator carries across the screen. The canvas is what gets
// switched off at the end, while the object and its animator stay active.
TransitionScreen* BuildTransitionScreen(int sortingOrder) {
  OnClipExit::Register();  // before the animator binds the asset's hooks
  ui::Canvas* canvas = ui::CreateCanvas("TransitionScreen", sortingOrder);
  GameObject* root = canvas->gameObject();
  root->SetActive(false);
  // A band wider than any screen, leading and trailing edges in the game's colours.
  ui::RectTransform* band = ui::Place(ui::CreateUiObject("Band", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {-3000, 0}, {2400, 1400});
  ui::Image* fill = ui::CreateImage("Fill", band->gameObject(), ui::Sprites::White(), Color::FromBytes(0, 84, 160),
                                    {2400, 1400});
  fill->rectTransform()->Stretch(0);
  ui::Image* shade = ui::CreateImage("Shade", band->gameObject(), ui::Sprites::Get("GradientVertical"),
                                     Color::FromBytes(0, 40, 90), {2400, 1400});
  shade->rectTransform()->Stretch(0);
  // Runs once for the trailing left edge and once for the leading right edge. The anchor of 0 or 1
  // ties the stripes to the band's ends.
  for (float side : {-1.0f, 1.0f}) {
    ui::Image* edge = ui::CreateImage(side < 0 ? "TrailEdge" : "LeadEdge", band->gameObject(), ui::Sprites::White(),
                                      Color::FromBytes(255, 196, 0), {40, 1400});
    ui::Place(edge->rectTransform(), {side < 0 ? 0.0f : 1.0f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 1400});
    ui::Image* line = ui::CreateImage(side < 0 ? "TrailLine" : "LeadLine", band->gameObject(), ui::Sprites::White(),
                                      Color::White(), {12, 1400});
    ui::Place(line->rectTransform(), {side < 0 ? 0.0f : 1.0f, 0.5f}, {0.5f, 0.5f}, {-side * 44.0f, 0}, {12, 1400});
  }
  // Taps during a wipe are the match controller's to ignore, not the UI's.
  for (ui::Graphic* graphic : root->GetComponentsInChildren<ui::Graphic>(true)) graphic->raycastTarget = false;
  auto* a = root->AddComponent<pw::Animator>();
  a->LoadController("Animations/TransitionScreen");
  a->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
  auto* t = root->AddComponent<TransitionScreen>();
  root->SetActive(true);
  canvas->SetEnabled(false);
  return t;
}

PauseWindow* BuildPauseWindow(int sortingOrder) {
  ui::Canvas* canvas = ui::CreateCanvas("PauseWindow", sortingOrder);
  GameObject* root = canvas->gameObject();
  root->SetActive(false);
  auto* w = root->AddComponent<PauseWindow>();
  w->mainCanvas = canvas;

  // A strip along the top edge, where the hidden top bar was, clear of the statistics panel.
  ui::RectTransform* strip = ui::Place(ui::CreateUiObject("Strip", root), {0.5f, 1.0f}, {0.5f, 1.0f}, {0, 0}, {1280, 78});
  GameObject* s = strip->gameObject();
  ui::Image* bg = ui::CreateImage("Bg", s, ui::Sprites::White(), Color::FromBytes(12, 22, 44), {1280, 78});
  bg->rectTransform()->Stretch(0);
  for (int i = 0; i < 2; ++i) {
    ui::Image* border = ui::CreateImage(i == 0 ? "BorderTop" : "BorderBottom", s, ui::Sprites::White(),
                                        i == 0 ? PanelEdge : Color::FromBytes(255, 196, 0), {1280, 3});
    // Moved inwards by half of its height of 3, so the line lies wholly inside the strip.
    ui::Place(border->rectTransform(), {0.5f, i == 0 ? 1.0f : 0.0f}, {0.5f, 0.5f}, {0, i == 0 ? -1.5f : 1.5f}, {1280, 3});
    (i == 0 ? w->borderTop : w->borderBottom) = border;
  }
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? -1.0f : 1.0f;
    ui::RectTransform* rt = ui::Place(ui::CreateUiObject(side == 0 ? "HomeTeam" : "AwayTeam", s), {0.5f, 0.5f},
                                      {0.5f, 0.5f}, {sign * 430.0f, 0}, {380, 70});
    auto* badge = rt->gameObject()->AddComponent<teamui::Team>();
    ui::Image* logo = ui::CreateImage("Logo", rt->gameObject(), nullptr, Color::White(), {66, 44});
    // The logos go to the outer ends and the names between logo and sound button. For the home
    // side the logo's centre is at -430 - 150 = -580 and the name's at -430 + 40 = -390, aligned
    // left so that it starts beside the logo.
    ui::Place(logo->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {sign * 150.0f, 0}, {66, 44});
    logo->SetPreserveAspect(true);
    badge->logo = logo;
    ui::Text* n = Label("Name", rt->gameObject(), "", {-sign * 40.0f, 0}, {260, 40}, 26, Color::White(),
                        side == 0 ? ui::TextAnchor::MiddleLeft : ui::TextAnchor::MiddleRight);
    n->SetBestFit(true, 14, 26);
    badge->teamName = n;
    (side == 0 ? w->homeTeam : w->awayTeam) = badge;
  }

  // The sound switch in the middle: icon and caption, the value between two arrows.
  pw::Ref<PauseWindow> self(w);
  // The graphics of this window keep their raycast setting, unlike the banner's and the board's,
  // because this button has to receive taps.
  ui::Button* sound = ui::CreateButton("SoundButton", s, "", {300, 60}, Color::FromBytes(0, 84, 160));
  ui::Place(sound->GetComponent<ui::RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 60});
  GameObject* sb = sound->gameObject();
  // Turns off the caption that CreateButton made. This has to come before the labels below are
  // added, or the loop would disable them as well.
  for (ui::Text* t : sb->GetComponentsInChildren<ui::Text>(true)) t->SetEnabled(false);
  ui::Image* icon = ui::CreateImage("Speaker", sb, ui::Sprites::Get("speaker"), Color::White(), {34, 34});
  ui::Place(icon->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-120, 0}, {34, 34});
  icon->SetPreserveAspect(true);
  ui::Text* caption = Label("Caption", sb, Vud::Get("label_sounds"), {-45, 0}, {110, 40}, 22, LabelColor);
  caption->SetBestFit(true, 12, 22);
  // The arrows stand 48 to either side of the value's centre at 78, and the right one is the same
  // sprite mirrored by a horizontal scale of -1.
  w->leftArrow = ui::CreateImage("LeftArrow", sb, ui::Sprites::Get("arrow_back"), Color::FromBytes(255, 196, 0), {22, 22});
  ui::Place(w->leftArrow->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 0}, {22, 22});
  w->soundsValue = Label("SoundsValue", sb, "", {78, 0}, {80, 40}, 26);
  w->soundsValue->SetBestFit(true, 12, 26);
  w->rightArrow = ui::CreateImage("RightArrow", sb, ui::Sprites::Get("arrow_back"), Color::FromBytes(255, 196, 0), {22, 22});
  ui::Place(w->rightArrow->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {126, 0}, {22, 22});
  w->rightArrow->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  Bind(sound, [self] {
    if (self) self->ToggleSounds();
  });

  root->SetActive(true);
  w->Hide();
  return w;
}

// Shows both badges, short names and goals in the middle of the field. It has no buttons, and its
// graphics let taps through.
FieldCanvas* BuildFieldCanvas(int sortingOrder) {
  ui::Canvas* canvas = ui::CreateCanvas("FieldCanvas", sortingOrder);
  GameObject* root = canvas->gameObject();
  root->SetActive(false);
  root->AddComponent<ui::CanvasGroup>();
  auto* f = root->AddComponent<FieldCanvas>();
  f->mainCanvas = canvas;

  // Each side's logo over its half with its goals next to it, the board between them.
  ui::RectTransform* board = ui::Place(ui::CreateUiObject("Board", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 170}, {560, 130});
  GameObject* b = board->gameObject();
  ui::Image* edge = ui::CreateImage("Edge", b, ui::Sprites::Get("RoundedRect"), Color(1, 1, 1, 0.6f), {560, 130});
  edge->SetType(ui::Image::Type::Sliced);
  edge->rectTransform()->Stretch(0);
  ui::Image* panel = ui::CreateImage("Panel", b, ui::Sprites::Get("RoundedRect"), Color::FromBytes(12, 22, 44, 200), {552, 122});
  panel->SetType(ui::Image::Type::Sliced);
  ui::Place(panel->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {552, 122});
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? -1.0f : 1.0f;
    ui::Image* logo = ui::CreateImage(side == 0 ? "HomeTeamLogo" : "AwayTeamLogo", b, nullptr, Color::White(), {132, 72});
    // The logo reaches from 124 to 256 on its side, between the score box that ends at 112 and the
    // panel's edge at 276. A wider logo or score would need both offsets changed.
    ui::Place(logo->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {sign * 190.0f, 14}, {132, 72});
    logo->SetPreserveAspect(true);
    // The side's short name under its badge, as the top bar writes it.
    ui::Text* name = Label(side == 0 ? "HomeTeamName" : "AwayTeamName", b, "", {sign * 190.0f, -40}, {150, 30}, 24);
    ui::Text* score = Label(side == 0 ? "HomeTeamScore" : "AwayTeamScore", b, "0", {sign * 62.0f, 0}, {100, 110}, 84);
    (side == 0 ? f->homeTeamLogo : f->awayTeamLogo) = logo;
    (side == 0 ? f->homeTeamName : f->awayTeamName) = name;
    (side == 0 ? f->homeTeamScore : f->awayTeamScore) = score;
  }
  Label("Dash", b, "-", {0, 4}, {40, 100}, 64, LabelColor);
  // A tap through the board is the kick-off tap.
  for (ui::Graphic* graphic : root->GetComponentsInChildren<ui::Graphic>(true)) graphic->raycastTarget = false;
  root->SetActive(true);
  f->Hide();
  return f;
}

// The value of bottom is the height of the prompt's centre above the lower screen edge: 100 makes
// it span 64 to 136. The root stays active and just the canvas is off, so a caller shows the
// prompt by enabling the returned canvas.
ui::Canvas* BuildTapPrompt(const std::string& name, const std::string& textKey, int sortingOrder, float bottom) {
  ui::Canvas* canvas = ui::CreateCanvas(name, sortingOrder);
  GameObject* root = canvas->gameObject();
  ui::RectTransform* pulse = ui::Place(ui::CreateUiObject("Pulse", root), {0.5f, 0.0f}, {0.5f, 0.5f}, {0, bottom}, {500, 72});
  ui::Image* bg = ui::CreateImage("Bg", pulse->gameObject(), ui::Sprites::Get("RoundedRect"), Color(0, 0, 0, 0.55f), {500, 72});
  bg->SetType(ui::Image::Type::Sliced);
  bg->rectTransform()->Stretch(0);
  bg->raycastTarget = false;
  ui::Text* t = Label("Text", pulse->gameObject(), Vud::Get(textKey), {0, 0}, {470, 66}, 34);
  t->SetBestFit(true, 18, 34);  // the longest languages stay inside, clear of the pad's buttons
  t->raycastTarget = false;
  // The component sits on the root but scales the child, leaving the canvas's own transform alone.
  root->AddComponent<PromptPulse>()->target = pulse;
  canvas->SetEnabled(false);
  return canvas;
}

void AddPenaltyRows(GameScore* score) {
  // The top bar builds its rows itself; a second call leaves them.
  if (!score || score->homePenaltyAttempts || score->awayPenaltyAttempts) return;
  for (int side = 0; side < 2; ++side) {
    teamui::Team* badge = side == 0 ? score->homeTeam.Get() : score->awayTeam.Get();
    // Without a badge the row is attached to the score object itself, and the same offset then
    // counts from there.
    GameObject* parent = badge ? badge->gameObject() : score->gameObject();
    ui::RectTransform* rt = ui::Place(ui::CreateUiObject(side == 0 ? "HomePenalties" : "AwayPenalties", parent),
                                      {0.5f, 0.5f}, {0.5f, 0.5f}, {side == 0 ? 26.0f : -26.0f, 0}, {130, 40});
    // A canvas of its own lets the row be shown and hidden without touching the rest of the bar.
    auto* c = rt->gameObject()->AddComponent<ui::Canvas>();
    auto* row = rt->gameObject()->AddComponent<PenaltyAttempts>();
    row->mainCanvas = c;
    for (int i = 0; i < PenaltyIconCount; ++i) {
      ui::Image* icon = ui::CreateImage("Attempt" + std::to_string(i), rt->gameObject(), ui::Sprites::Get("Circle"),
                                        row->clearedColor, {20, 20});
      // The 2 is the middle index of five: icons 0 to 4 land at -50, -25, 0, 25 and 50, inside the
      // 130 wide row. Another PenaltyIconCount needs a new middle here to stay centred.
      ui::Place(icon->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {(i - 2) * 25.0f, 0}, {20, 20});
      // Stored from left to right on both sides, so index 0 is the leftmost icon for the away team
      // too.
      row->attemptIcons.emplace_back(icon);
    }
    row->Hide();
    (side == 0 ? score->homePenaltyAttempts : score->awayPenaltyAttempts) = row;
  }
}

}  // namespace MatchUi

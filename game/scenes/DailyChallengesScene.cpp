// Sub-scene 15: the daily challenges on the 1920x1080 reference. On the left the five challenge
// nodes on a ring (the countdown and the double-reward state in its middle), the special match
// beside it, the rewards line under them; on the right the ladder window with its two tabs, or the
// info panel of the selected node in its place, ending above the band along the bottom edge where
// an achievement banner rests. A first visit shows only the name entry.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/Core.h"
#include "game/match/Effects.h"
#include "game/practice/Bublinka.h"
#include "game/practice/PracticePrefabs.h"
#include "game/services/LocalizedUIText.h"
#include "game/ui/base/PromptWindow.h"
#include "game/ui/maps/DailyChallengeNodes.h"
#include "game/ui/maps/DailyChallengePanels.h"
#include "game/ui/maps/DailyChallengesUI.h"
#include "game/ui/maps/MapArt.h"
#include "game/ui/maps/MapLayout.h"
#include "game/ui/maps/MapPaint.h"
#include "game/scenes/MapSceneParts.h"
#include "game/ui/screens/OverlayArt.h"
#include "game/ui/shell/BgClick.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/MenuArt.h"

namespace {
using namespace pw::ui;
using pw::Color;
using pw::Vector2;
using MapScene::Cached;
using MapScene::Disc;
using MapScene::Img;
using MapScene::Label;
using MapScene::Localized;

// Navy fills the open and completed discs and Deep the locked ones. Panel is the shared backing of
// the name box, the info panel and the ladder window, so changing it recolours those three
// together.
constexpr Color Navy = Color::FromBytes(8, 22, 70), Deep = Color::FromBytes(4, 12, 40), Accent = MapArt::Accent,
                Gold = MapArt::Gold, Panel = Color::FromBytes(6, 18, 58);
// The ring: its centre and radius, the special node beside it, the right-hand panel.
constexpr Vector2 RingCentre{-540, -40};
// The sizes depend on one another. Neighbouring node centres lie 2 * 270 * sin(36°) = 317 units
// apart, so 210-unit nodes leave about 107 between them, and 270 - 105 = 165 units stay free
// around the centre for the texts. A larger NodeSize or a smaller radius eats into both.
constexpr float RingRadius = 270.0f, NodeSize = 210.0f, SpecialSize = 240.0f;
// Fitted between the ring and the right-hand panel. The disc spans x -110 to 130, while the panel,
// 780 wide and 40 in from the right edge of the 1920 reference, starts at x = 960 - 40 - 780 =
// 140. Only 10 units separate them, so moving or enlarging one means checking the other.
constexpr Vector2 SpecialAt{10, -40};
// The panel keeps the lowest 160 units (a banner's band at the bottom right) free.
constexpr Vector2 PanelAt{-40, -29}, PanelSize{780, 686};

// A ball of five-sided patches: the open challenge's icon.
SpritePtr ChallengeIcon() {
  // The painting sits in the callback handed to Cached under this key, and ToSprite gets the same
  // key. Keep the two strings equal when renaming.
  return Cached("daily/challenge", [] {
    MapPaint p(128, 128);
    p.Disc(64, 64, 40, Color::White());
    p.Star(64, 64, 16, 10, Color::FromBytes(20, 30, 60));
    for (int i = 0; i < 5; ++i) {
      // Angles in radians: a start of minus a quarter turn and steps of a fifth of a turn. For i =
      // 0 the dot lands at (64, 33), for i = 1 near (93.5, 54.4). The dots reach 31 + 7 = 38 from
      // the centre, inside the ball's radius of 40.
      const float a = -1.5708f + i * 1.2566f;
      p.Disc(64 + 31 * std::cos(a), 64 + 31 * std::sin(a), 7, Color::FromBytes(20, 30, 60));
    }
    // Drawn last so that the rim lies over whatever was painted near the edge of the ball.
    p.Ring(64, 64, 40, 3, Color::FromBytes(20, 30, 60));
    return p.ToSprite("daily/challenge");
  });
}

// The fill is not part of the key, so give each colour a name of its own. The callback captures
// both parameters by reference and must therefore not be kept beyond this call.
SpritePtr TabSprite(const std::string& name, Color fill) {
  return Cached(name, [&] {
    MapPaint p(64, 64);
    p.Rect(0, 0, 64, 64, fill);
    // The four eights are the borders for slicing: the tab buttons set their image to Sliced, so
    // this 64-unit square can be stretched to 360 units wide.
    return p.ToSprite(name, {8, 8, 8, 8});
  });
}

// Makes a rounded, sliced backing whose pos is measured from the parent's centre to the box's own
// centre. The returned transform's object serves as parent for the contents, whose coordinates
// then start from the middle of the box.
RectTransform* Box(const char* name, pw::GameObject* parent, Vector2 pos, Vector2 size, Color c) {
  RectTransform* rt = Place(CreateUiObject(name, parent), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  Image* bg = rt->gameObject()->AddComponent<Image>();
  bg->SetSprite(Sprites::Get("RoundedRect"));
  bg->SetType(Image::Type::Sliced);
  bg->SetColor(c);
  return rt;
}

// Makes a centred button that calls f with the screen. The click handler holds a Ref instead of
// the raw pointer and tests it first, so a click after the screen is gone does nothing. f is
// copied into the handler, so it may not rely on references to the caller's locals.
template <class F>
Button* Action(const char* name, pw::GameObject* parent, const char* key, Vector2 pos, Vector2 size, Color color,
               DailyChallengesUI* s, F f) {
  Button* b = CreateButton(name, parent, "", size, color);
  Place(b->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  // A null key leaves the label empty and without a localizer. The play button uses this because
  // its text is written through playButtonText; a localizer there would compete with that text.
  if (key)
    if (Text* label = b->GetComponentInChildren<Text>()) {
      auto* l = label->gameObject()->AddComponent<LocalizedUIText>();
      l->uiText = pw::Ref<Text>(label);
      l->SetLocalizationKey(key);
      l->Refresh();
    }
  pw::Ref<DailyChallengesUI> self(s);
  // The subscription is handed to a ButtonBinding on the button's own object, which ties the
  // handler to the button and not to the code that built it.
  b->gameObject()->AddComponent<ButtonBinding>(b->onClick.Subscribe([self, f] {
    if (self) f(self.Get());
  }));
  return b;
}

// --- the nodes

DailyChallengeNode* ChallengeNode(DailyChallengesUI* s, pw::GameObject* map, int index) {
  // Starts at the top and goes clockwise in steps of 72 degrees, with y pointing up. Index 0 gives
  // 90 degrees and the position (-540, 230); index 1 gives 18 degrees and about (-283, 43); index
  // 2 gives -54 degrees and about (-381, -258).
  const float a = (90.0f - index * 72.0f) * pw::Mathf::Deg2Rad;
  const Vector2 pos{RingCentre.x + RingRadius * std::cos(a), RingCentre.y + RingRadius * std::sin(a)};
  Image* bg = CreateImage("Node" + std::to_string(index + 1), map, Sprites::Get("Circle"), Color::White(), {NodeSize, NodeSize});
  Place(bg->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {NodeSize, NodeSize});
  auto* n = bg->gameObject()->AddComponent<DailyChallengeNode>();
  n->parent = pw::Ref<MapScreen>(s);
  n->bg = pw::Ref<Image>(bg);
  // The three looks of the disc: a thin faint rim while locked, a thick accent rim when open, a
  // thick gold one when completed. The five nodes ask for the same keys, so a look that differs
  // per node would need its own key.
  n->inactiveBg = Disc("daily/locked", Deep, Color(1, 1, 1, 0.45f), 4);
  n->activeBg = Disc("daily/open", Navy, Accent, 10);
  n->completedBg = Disc("daily/done", Navy, Gold, 10);
  n->lockIcon = MenuArt::Icon("lock");
  n->activeIcon = ChallengeIcon();
  // The icon sizes are those of a 300-unit node; this ring's nodes are smaller.
  RectTransform* iconBox = Place(CreateUiObject("IconBox", bg->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 14}, {300, 300});
  // Halves whatever is inside the box: the 200-unit icon shows at 100 units on the 210-unit disc.
  // The scale is on the box and not on the icon, so the icon's own size stays in the units of the
  // larger node.
  iconBox->transform().SetLocalScale({0.5f, 0.5f, 1});
  n->icon = pw::Ref<Image>(Img("Icon", iconBox->gameObject(), n->lockIcon, Color::White(), {200, 200}));
  RectTransform* num = Place(CreateUiObject("Num", bg->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -66}, {80, 56});
  n->num = pw::Ref<pw::GameObject>(num->gameObject());
  // The visible number is index + 1, while the node's place in the screen's list stays zero-based:
  // the node showing 1 is entry 0.
  n->nodeNum = pw::Ref<Text>(Label("Number", num->gameObject(), std::to_string(index + 1), 40, Color(1, 1, 1, 0.8f), {80, 56}, {0, 0}));
  n->nodeNum->SetFontStyle(FontStyle::Bold);
  RectTransform* done = Place(CreateUiObject("Completed", bg->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {NodeSize, NodeSize});
  n->completed = pw::Ref<pw::GameObject>(done->gameObject());
  Img("Cup", done->gameObject(), MenuArt::Icon("trophy"), Gold, {70, 70}, {0, 38});
  n->numPoints = pw::Ref<Text>(Label("Points", done->gameObject(), "", 46, Color::White(), {180, 60}, {0, -28}));
  n->numPoints->SetFontStyle(FontStyle::Bold);
  // The completed block, the check and the replay mark all start inactive, so a fresh node shows
  // just its disc, icon and number until its state is applied.
  done->gameObject()->SetActive(false);
  // Offset (72, -72) is about 102 units from the centre, which puts the mark on the rim of the
  // 105-unit radius disc. The replay mark takes the same spot, so the two would overlap if both
  // were active.
  Image* check = Img("Done", bg->gameObject(), MenuArt::Icon("check"), Gold, {64, 64}, {72, -72});
  n->done = pw::Ref<pw::GameObject>(check->gameObject());
  check->gameObject()->SetActive(false);
  Image* rep = Img("Replay", bg->gameObject(), MapScene::ReplaySprite(), Color::White(), {60, 60}, {72, -72});
  n->repeatable = pw::Ref<pw::GameObject>(rep->gameObject());
  n->repeatIconEffects = pw::Ref<Effects>(rep->gameObject()->AddComponent<Effects>());
  rep->gameObject()->SetActive(false);
  return n;
}

// Built like a ring node but with its own component and art. It has no number or points; instead
// it carries a small lock, a text for the unlock condition and a mark for a fresh unlock. These
// extras start hidden.
DailyChallengeSpecialNode* SpecialNode(DailyChallengesUI* s, pw::GameObject* map) {
  Image* bg = CreateImage("SpecialNode", map, Sprites::Get("Circle"), Color::White(), {SpecialSize, SpecialSize});
  Place(bg->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, SpecialAt, {SpecialSize, SpecialSize});
  auto* n = bg->gameObject()->AddComponent<DailyChallengeSpecialNode>();
  n->parent = pw::Ref<MapScreen>(s);
  n->bg = pw::Ref<Image>(bg);
  n->lockedBg = Disc("daily/special/locked", Deep, Color(1, 0.8f, 0.3f, 0.5f), 5);
  n->unlockedBg = Disc("daily/special/open", Color::FromBytes(40, 20, 80), Gold, 12);
  n->lockedIcon = MenuArt::Icon("lock");
  n->icon = pw::Ref<Image>(Img("Icon", bg->gameObject(), n->lockedIcon, Color::White(), {150, 150}));
  Image* lock = Img("Locked", bg->gameObject(), MenuArt::Icon("lock"), Color(1, 1, 1, 0.7f), {60, 60}, {0, 70});
  n->locked = pw::Ref<pw::GameObject>(lock->gameObject());
  lock->gameObject()->SetActive(false);
  // Lies over the icon at the centre of the disc. Wrapping and best fit between 16 and 30 let
  // longer translations fit the 200 x 110 box.
  Text* info = Label("UnlockInfo", bg->gameObject(), "", 30, Color::White(), {200, 110}, {0, -10});
  info->SetWrap(true);
  info->SetBestFit(true, 16, 30);
  // Here the Text component is disabled, not its object, unlike the marks around it. Showing it
  // therefore takes SetEnabled(true); SetActive on the object would have no effect.
  info->SetEnabled(false);
  n->unlockInfo = pw::Ref<Text>(info);
  // The marks sit at (84, 84) and (84, -84), about 119 units from the centre and so on the rim of
  // the 120-unit radius disc. The replay and check marks share the lower corner, as on the ring
  // nodes.
  Image* mark = Img("New", bg->gameObject(), Sprites::Get("Circle"), Color::FromBytes(255, 70, 60), {64, 64}, {84, 84});
  Label("Mark", mark->gameObject(), "!", 42, Color::White(), {64, 64}, {0, 0})->SetFontStyle(FontStyle::Bold);
  n->unlockedNotify = pw::Ref<Effects>(mark->gameObject()->AddComponent<Effects>());
  mark->gameObject()->SetActive(false);
  Image* rep = Img("Replay", bg->gameObject(), MapScene::ReplaySprite(), Color::White(), {60, 60}, {84, -84});
  n->repeatable = pw::Ref<pw::GameObject>(rep->gameObject());
  n->repeatIconEffects = pw::Ref<Effects>(rep->gameObject()->AddComponent<Effects>());
  rep->gameObject()->SetActive(false);
  Image* check = Img("Done", bg->gameObject(), MenuArt::Icon("check"), Gold, {60, 60}, {84, -84});
  n->done = pw::Ref<pw::GameObject>(check->gameObject());
  check->gameObject()->SetActive(false);
  return n;
}

// --- the name entry

void NameEntry(DailyChallengesUI* s, pw::GameObject* root) {
  // The box hangs on the screen's root beside the map, not inside it, so the map can be hidden
  // while the name entry stays up. It is switched off at the end of this function and shown
  // through playerNameWindow.
  RectTransform* box = Box("PlayerName", root, {0, -40}, {960, 560}, Panel);
  s->playerNameWindow = pw::Ref<pw::GameObject>(box->gameObject());
  pw::GameObject* p = box->gameObject();
  Text* title = Localized("Title", p, "challenge_name_title", 56, Color::White(), {860, 80}, {0, 200});
  title->SetFontStyle(FontStyle::Bold);
  title->SetBestFit(true, 28, 56);  // "Tu nombre en la clasificación" runs wider than the box at 56
  Text* info = Localized("Info", p, "challenge_name_info", 32, Color(1, 1, 1, 0.8f), {860, 90}, {0, 110});
  info->SetWrap(true);
  info->SetBestFit(true, 18, 32);
  InputField* input = CreateInputField("NameInput", p, "", {720, 110});
  Place(input->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {720, 110});
  // The limit comes from the screen class, so the field and the screen's own handling of names
  // work from one constant.
  input->characterLimit = DailyChallengesUI::NameLength;
  if (Text* t = input->textComponent.Get()) {
    t->SetFontSize(52);
    // A typed name is shown literally: with rich text on, a name containing tags would be
    // formatted instead of displayed. The name column of the ladder rows turns it off for the same
    // reason.
    t->SetSupportRichText(false);
  }
  // The placeholder is held as a more general type, so it is cast first; if it is absent or not a
  // Text, the font size and the localized hint are skipped.
  if (auto* ph = dynamic_cast<Text*>(input->placeholder.Get())) {
    ph->SetFontSize(46);
    auto* l = ph->gameObject()->AddComponent<LocalizedUIText>();
    l->uiText = pw::Ref<Text>(ph);
    l->SetLocalizationKey("challenge_name_placeholder");
    l->Refresh();
  }
  s->playerNameInput = pw::Ref<InputField>(input);
  pw::Ref<DailyChallengesUI> self(s);
  // Runs on every change of the field. The new string is ignored because EnterNameUpdate takes no
  // argument; playerNameInput is assigned just above, so the screen can reach the field by the
  // time this can fire.
  input->gameObject()->AddComponent<ButtonBinding>(input->onValueChanged.Subscribe([self](const std::string&) {
    if (self) self->EnterNameUpdate();
  }));
  Button* submit = Action("NameSubmit", p, "challenge_name_submit", {0, -170}, {440, 110}, Color::FromBytes(0, 170, 110), s,
                          [](DailyChallengesUI* ui) { ui->EnterNameSubmit(); });
  if (Text* t = submit->GetComponentInChildren<Text>()) t->SetFontSize(50);
  s->playerNameSubmitButton = pw::Ref<Button>(submit);
  box->gameObject()->SetActive(false);
}

// --- the info panel

DailyChallengeInfo* InfoPanel(DailyChallengesUI* s) {
  // A canvas of its own at order 17, over the ladder's 16 and the screen's 15, yet under the
  // menu's top bar. It uses the same PanelAt and PanelSize as the ladder, so when shown it covers
  // that window.
  Canvas* canvas = MapLayout::CreateCanvas("DailyInfo", 17);
  pw::GameObject* root = canvas->gameObject();
  RectTransform* tr = Place(CreateUiObject("Panel", root), {1, 0.5f}, {1, 0.5f}, PanelAt, PanelSize);
  Image* bg = tr->gameObject()->AddComponent<Image>();
  bg->SetSprite(Sprites::Get("RoundedRect"));
  bg->SetType(Image::Type::Sliced);
  bg->SetColor(Panel);
  auto* info = root->AddComponent<DailyChallengeInfo>();
  info->mainCanvas = pw::Ref<Canvas>(canvas);
  // The screen gets the transform of the inner panel, not of the canvas, so it can work on the
  // panel alone. The info component itself sits on the canvas root.
  s->levelInfoTr = pw::Ref<RectTransform>(tr);
  s->infoWindowRaycaster = pw::Ref<GraphicRaycaster>(root->GetComponent<GraphicRaycaster>());
  pw::GameObject* p = tr->gameObject();
  info->title = pw::Ref<Text>(Label("Title", p, "", 46, Color::White(), {560, 70}, {-20, 298}));
  info->title->SetFontStyle(FontStyle::Bold);
  info->title->SetBestFit(true, 20, 46);
  Button* close = CreateButton("Close", p, "", {72, 72}, Color(1, 1, 1, 0.12f));
  // Anchor and pivot are both the top right corner, so the button stays 18 units in from both
  // edges whatever the panel's size.
  Place(close->GetComponent<RectTransform>(), {1, 1}, {1, 1}, {-18, -18}, {72, 72});
  CloseMark(close->gameObject());
  pw::Ref<DailyChallengesUI> self(s);
  close->gameObject()->AddComponent<ButtonBinding>(close->onClick.Subscribe([self] {
    if (self) self->CloseLevelInfo(true);
  }));
  // A challenge: its picture, the type line and the three ranks.
  RectTransform* normal = Place(CreateUiObject("Challenge", p), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 520});
  info->normalModeCanvas = pw::Ref<pw::GameObject>(normal->gameObject());
  // Created before the picture and centred on the same point, so it draws behind it. The picture
  // is 400 x 250 and the glow 370 x 370, so the glow shows above and below.
  Image* glow = Img("Glow", normal->gameObject(), Sprites::Get("glow"), Color(0.5f, 1, 0.95f, 0.35f), {370, 370}, {0, 128});
  info->glowik = pw::Ref<RectTransform>(glow->rectTransform());
  // Has no sprite yet; the info component receives the reference and supplies the picture of the
  // selected challenge.
  info->image = pw::Ref<Image>(Img("Picture", normal->gameObject(), nullptr, Color::White(), {400, 250}, {0, 128}));
  info->gameMode = pw::Ref<Text>(Label("Mode", normal->gameObject(), "", 34, Color(1, 1, 1, 0.8f), {640, 48}, {0, -22}));
  info->gameMode->SetBestFit(true, 18, 34);
  for (int i = 0; i < 3; ++i) {
    // The three rows lie at y = -74, -120 and -166. The last label ends at -188, just above the
    // play button, whose top edge is at -200, so a fourth row would not fit.
    const float y = -74.0f - i * 46.0f;
    CareerModeInfoRank rank;
    // Row i gets i + 1 cups. In the last row they stand at x = -290, -260 and -230, the third
    // ending at -214, and the label starts at -20 - 190 = -210. Wider cups or steps would run into
    // the text.
    for (int k = 0; k <= i; ++k) Img("RankCup", normal->gameObject(), MenuArt::Icon("trophy"), Gold, {32, 32}, {-290.0f + k * 30, y});
    rank.label = pw::Ref<Text>(Label("Label", normal->gameObject(), "", 28, Color(1, 1, 1, 0.85f), {380, 44}, {-20, y}));
    rank.label->SetAlignment(TextAnchor::MiddleLeft);
    rank.label->SetBestFit(true, 16, 28);
    rank.reward = pw::Ref<Text>(Label("Reward", normal->gameObject(), "", 30, Gold, {130, 44}, {260, y}));
    // The order matters: entry 0 is the one-cup rank and entry 2 the three-cup one. The cups are
    // fixed here, so the texts must be filled in the same order.
    info->ranks.push_back(rank);
  }
  // The special match: its badge and rules, or the division trophy to claim.
  RectTransform* special = Place(CreateUiObject("Special", p), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {700, 440});
  info->specialModeCanvas = pw::Ref<pw::GameObject>(special->gameObject());
  RectTransform* mode = Place(CreateUiObject("Mode", special->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 440});
  info->specialObj = pw::Ref<pw::GameObject>(mode->gameObject());
  info->specialImage = pw::Ref<Image>(Img("Badge", mode->gameObject(), nullptr, Color::White(), {200, 200}, {0, 112}));
  Text* desc = Label("Desc", mode->gameObject(), "", 32, Color(1, 1, 1, 0.85f), {620, 190}, {0, -120});
  desc->SetWrap(true);
  desc->SetBestFit(true, 16, 32);
  info->specialDesc = pw::Ref<Text>(desc);
  RectTransform* trophy = Place(CreateUiObject("Trophy", special->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 440});
  info->trophyObj = pw::Ref<pw::GameObject>(trophy->gameObject());
  Img("Cup", trophy->gameObject(), MenuArt::Icon("trophy"), Gold, {260, 260}, {0, 20});
  // The play buttons.
  auto play = [](DailyChallengesUI* ui) { ui->PlayClicked(); };
  Button* go = Action("PlayButton", p, nullptr, {0, -246}, {420, 92}, Color::FromBytes(0, 170, 110), s, play);
  info->playButton = pw::Ref<Button>(go);
  info->playButtonObj = pw::Ref<pw::GameObject>(go->gameObject());
  info->playButtonText = pw::Ref<Text>(go->GetComponentInChildren<Text>());
  info->playButtonText->SetFontSize(48);
  // Sits exactly on the plain play button, and so starts inactive. Whatever shows one has to hide
  // the other, or the upper one covers the lower and takes its clicks.
  Button* ad = Action("PlayAdButton", p, "pratcise_play", {0, -246}, {420, 92}, Color::FromBytes(240, 150, 20), s, play);
  info->playAdButtonObj = pw::Ref<pw::GameObject>(ad->gameObject());
  info->playAdButtonText = pw::Ref<Text>(ad->GetComponentInChildren<Text>());
  info->playAdButtonText->SetFontSize(44);
  // The label sits right of the camera.
  info->playAdButtonText->rectTransform()->SetAnchoredPosition({32, 0});
  MapPaint cam(64, 64);
  cam.Rect(4, 16, 42, 48, Color::White());
  cam.Triangle({40, 32}, {60, 16}, {60, 48}, Color::White());
  Image* video = Img("Video", ad->gameObject(), cam.ToSprite("daily/video"), Color::White(), {52, 52}, {-160, 0});
  info->playAdButtonIcon = pw::Ref<RectTransform>(video->rectTransform());
  ad->gameObject()->SetActive(false);
  // Fits in the strip under the buttons: they end at y = -292, this line spans -297 to -335, and
  // the panel ends at -343.
  info->playAdInfoText = pw::Ref<Text>(Label("AdInfo", p, "", 26, Color(1, 1, 1, 0.8f), {640, 38}, {0, -316}));
  info->playAdInfoText->SetBestFit(true, 14, 26);
  // Called last, when the canvas and the child references are already set, so the panel starts
  // hidden but complete.
  info->Hide();
  return info;
}

// --- the ladder window

LeaderboardPlayer* LadderRow(pw::GameObject* parent) {
  // Serves as the row prefab: LadderWindow stores this function in playerPrefab, and calling it
  // with a parent builds one row. The row is anchored to the parent's top centre at offset zero,
  // so the caller has to move it down to its place.
  constexpr Vector2 size{700, 48};
  RectTransform* rt = Place(CreateUiObject("LadderRow", parent), {0.5f, 1}, {0.5f, 1}, {0, 0}, size);
  Image* bg = rt->gameObject()->AddComponent<Image>();
  bg->SetSprite(Sprites::Get("RoundedRectSmall"));
  bg->SetType(Image::Type::Sliced);
  bg->SetColor(Color(1, 1, 1, 0.06f));
  // Neither the background nor the selection border takes pointer input, so the rows do not catch
  // clicks or drags meant for something behind them.
  bg->raycastTarget = false;
  auto* row = rt->gameObject()->AddComponent<LeaderboardPlayer>();
  // Added before the texts so that it tints the row beneath them. It starts disabled as a
  // component and is switched through selectionBorder to mark a row.
  Image* border = CreateImage("Selection", rt->gameObject(), Sprites::Get("RoundedRectSmall"), Color(Accent.r, Accent.g, Accent.b, 0.35f), size);
  border->rectTransform()->Stretch();
  border->SetType(Image::Type::Sliced);
  border->raycastTarget = false;
  border->SetEnabled(false);
  row->selectionBorder = pw::Ref<Image>(border);
  // The columns, measured from the row's centre: rank -340 to -270, name -255 to 175, points 190
  // to 340, within a half width of 350. Widening one means narrowing another.
  row->rank = pw::Ref<Text>(Label("Rank", rt->gameObject(), "", 30, Gold, {70, 44}, {-305, 0}));
  Text* name = Label("Name", rt->gameObject(), "", 30, Color::White(), {430, 44}, {-40, 0});
  name->SetAlignment(TextAnchor::MiddleLeft);
  name->SetSupportRichText(false);
  name->SetBestFit(true, 16, 30);
  row->playerName = pw::Ref<Text>(name);
  Text* pts = Label("Points", rt->gameObject(), "", 30, Color::White(), {150, 44}, {265, 0});
  pts->SetAlignment(TextAnchor::MiddleRight);
  row->points = pw::Ref<Text>(pts);
  return row;
}

// Builds both tab pages on one panel and leaves the ladder page as the open one: its tab is drawn
// active and the rewards page is switched off. The tab handlers hold the ladder component, not the
// screen, so switching pages stays inside the window.
DailyChallengeLadder* LadderWindow(DailyChallengesUI* s) {
  Canvas* canvas = MapLayout::CreateCanvas("DailyLadder", 16);
  pw::GameObject* root = canvas->gameObject();
  RectTransform* tr = Place(CreateUiObject("Ladder", root), {1, 0.5f}, {1, 0.5f}, PanelAt, PanelSize);
  Image* frame = tr->gameObject()->AddComponent<Image>();
  frame->SetSprite(Sprites::Get("RoundedRect"));
  frame->SetType(Image::Type::Sliced);
  frame->SetColor(Panel);
  auto* l = root->AddComponent<DailyChallengeLadder>();
  l->mainCanvas = pw::Ref<Canvas>(canvas);
  s->tableWindowRaycaster = pw::Ref<GraphicRaycaster>(root->GetComponent<GraphicRaycaster>());
  pw::GameObject* p = tr->gameObject();
  // Entry 0 is the inactive look, 1 the active ladder tab, 2 the active rewards tab. It must be
  // filled before the tab helper below runs, because the helper reads entries 0 and 1 from it.
  l->buttonSprites = {TabSprite("daily/tab/off", Color::FromBytes(20, 40, 100)), TabSprite("daily/tab/ladder", Color::FromBytes(0, 120, 170)),
                      TabSprite("daily/tab/rewards", Color::FromBytes(190, 130, 20))};
  // Two tabs along the top edge, their bottoms on the panel's edge.
  RectTransform* tabs = Place(CreateUiObject("Tabs", p), {0.5f, 1}, {0.5f, 0}, {0, -2}, {740, 68});
  pw::Ref<DailyChallengeLadder> self(l);
  // Builds one tab and returns its image and label so the window can restyle them on a switch. The
  // active tab is 68 high and the other 60; both stand on the bottom edge, so the active one rises
  // 8 units higher. At x = -185 and 185 with a width of 360 they leave a gap of 10.
  auto tab = [&](const char* name, const char* key, float x, bool active, auto onClick) {
    Button* b = CreateButton(name, tabs->gameObject(), "", {360, active ? 68.0f : 60.0f}, Color::White());
    RectTransform* rt = b->GetComponent<RectTransform>();
    Place(rt, {0.5f, 0}, {0.5f, 0}, {x, 0}, {360, active ? 68.0f : 60.0f});
    auto* img = b->GetComponent<Image>();
    img->SetSprite(l->buttonSprites[active ? 1 : 0]);
    img->SetType(Image::Type::Sliced);
    Text* t = b->GetComponentInChildren<Text>();
    t->SetFontSize(34);
    t->SetFontStyle(FontStyle::Bold);
    t->SetColor(active ? Color::White() : Color(1, 1, 1, 0.7f));
    auto* loc = t->gameObject()->AddComponent<LocalizedUIText>();
    loc->uiText = pw::Ref<Text>(t);
    loc->SetLocalizationKey(key);
    loc->Refresh();
    // The inner handler copies self and onClick, since it runs long after the locals that the
    // outer helper captures by reference are gone.
    b->gameObject()->AddComponent<ButtonBinding>(b->onClick.Subscribe([self, onClick] {
      if (self) onClick(self.Get());
    }));
    return std::pair<Image*, Text*>{img, t};
  };
  auto [ladderImg, ladderText] = tab("LadderTab", "challenge_tab_ladder", -185, true, [](DailyChallengeLadder* w) { w->LeaderboardsTab(); });
  auto [rewardsImg, rewardsText] = tab("RewardsTab", "challenge_tab_rewards", 185, false, [](DailyChallengeLadder* w) { w->RewardsTab(); });
  l->leaderboardsButtonImage = pw::Ref<Image>(ladderImg);
  l->leaderboardsButtonText = pw::Ref<Text>(ladderText);
  l->rewardsButtonImage = pw::Ref<Image>(rewardsImg);
  l->rewardsButtonText = pw::Ref<Text>(rewardsText);
  // The players: the division's emblem and name, then the eleven rows.
  RectTransform* board = Place(CreateUiObject("Leaderboards", p), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, PanelSize);
  l->leaderboardsObj = pw::Ref<pw::GameObject>(board->gameObject());
  Image* emblem = Img("DivisionBg", board->gameObject(), nullptr, Color::White(), {96, 96}, {-290, 286});
  l->divisionBg = pw::Ref<Image>(emblem);
  // The index is the division number, 0 to 4, matching the sprite names. The rewards page below
  // runs over the same range, so a further division has to be added in both loops.
  for (int d = 0; d <= 4; ++d) l->divisionBgs.push_back(OverlayArt::Sprite("division/" + std::to_string(d)));
  Text* division = Label("DivisionName", board->gameObject(), "", 44, Color::White(), {520, 70}, {60, 286});
  division->SetAlignment(TextAnchor::MiddleLeft);
  division->SetFontStyle(FontStyle::Bold);
  division->SetBestFit(true, 20, 44);
  l->divisionName = pw::Ref<Text>(division);
  // Hangs from the panel's top, 116 units down, which clears the emblem ending at 105. Eleven rows
  // of 48 take 528 of the 550 units, leaving 22 for the gaps.
  RectTransform* rows = Place(CreateUiObject("Rows", board->gameObject()), {0.5f, 1}, {0.5f, 1}, {0, -116}, {700, 550});
  l->playerParent = pw::Ref<RectTransform>(rows);
  l->playerPrefab = LadderRow;
  // The rewards: each division's special match.
  RectTransform* rewards = Place(CreateUiObject("Rewards", p), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, PanelSize);
  l->rewardsObj = pw::Ref<pw::GameObject>(rewards->gameObject());
  Text* note = Localized("RewardsInfo", rewards->gameObject(), "challenge_rewards_info", 30, Color(1, 1, 1, 0.85f), {700, 68}, {0, 294});
  note->SetWrap(true);
  note->SetBestFit(true, 16, 30);
  for (int d = 0; d <= 4; ++d) {
    // Steps of 113 for rows 104 high leave gaps of 9. The centres run from 200 down to -252, so
    // the first row begins at 252, just under the note's lower edge at 260, and the last ends at
    // -304, inside the panel's -343.
    const float y = 200.0f - d * 113.0f;
    RectTransform* row = Box("ModeRow", rewards->gameObject(), {0, y}, {700, 104}, Color(1, 1, 1, 0.06f));
    Img("Division", row->gameObject(), OverlayArt::Sprite("division/" + std::to_string(d)), Color::White(), {84, 84}, {-290, 0});
    auto* info = row->gameObject()->AddComponent<DailyChallengeModeInfo>();
    info->icon = pw::Ref<Image>(Img("Badge", row->gameObject(), nullptr, Color::White(), {84, 84}, {-175, 0}));
    Text* name = Label("ModeName", row->gameObject(), "", 34, Color::White(), {430, 60}, {105, 0});
    name->SetAlignment(TextAnchor::MiddleLeft);
    name->SetBestFit(true, 16, 34);
    info->modeName = pw::Ref<Text>(name);
    // Pushed in division order, so entry d belongs to the emblem of division d on the same row.
    // The badge and the name stay empty until the component fills them.
    l->specialModeInfos.emplace_back(info);
  }
  rewards->gameObject()->SetActive(false);
  l->Hide();
  return l;
}

// Assembles the whole screen and wires it into one DailyChallengesUI. The component is created
// early because the node, button and window builders take it as an argument; hiding comes last,
// when the references it holds are set.
void Build() {
  // Under the menu's top bar (20), over the home screen (10).
  Canvas* canvas = MapLayout::CreateCanvas("ModeScreen_DailyChallenges", 15);
  pw::GameObject* root = canvas->gameObject();
  // A narrow strip is enough, as it is stretched over the whole screen. That is also why the image
  // is created with size zero: Stretch decides its extent.
  MapPaint skyPaint(8, 64);
  skyPaint.Gradient(Color::FromBytes(40, 30, 120), Color::FromBytes(8, 14, 50));
  Image* sky = CreateImage("Background", root, skyPaint.ToSprite("daily/sky"), Color::White(), {0, 0});
  sky->rectTransform()->Stretch();
  auto* s = root->AddComponent<DailyChallengesUI>();
  s->mainCanvas = pw::Ref<Canvas>(canvas);
  // The screen keeps the raycasters of its three canvases apart, this one and those of the info
  // and ladder windows, so input can be handled per window.
  s->mainRaycaster = pw::Ref<GraphicRaycaster>(root->GetComponent<GraphicRaycaster>());
  s->bg = pw::Ref<BgClick>(sky->gameObject()->AddComponent<BgClick>());
  s->aiHeadStartCycles = 2;
  // The map view: lines and waves under the nodes.
  RectTransform* map = Place(CreateUiObject("Map", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, MapLayout::Reference);
  s->mainWindow = pw::Ref<pw::GameObject>(map->gameObject());
  // The line and wave holders are small but centred on the map, so positions measured from their
  // centre are the same coordinates the nodes use.
  RectTransform* lines = Place(CreateUiObject("Lines", map->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  s->linesParent = pw::Ref<pw::GameObject>(lines->gameObject());
  s->linePrefab = MapArt::LineTemplate();
  s->lineSprites = {MapArt::LineSprite(true), MapArt::LineSprite(false)};
  s->lineParticles = MapArt::LineParticlesTemplate(Accent);
  RectTransform* waves = Place(CreateUiObject("Waves", map->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  s->wavesParent = pw::Ref<pw::GameObject>(waves->gameObject());
  s->wavePrefabs = {MapArt::WaveTemplate(Accent, 300), MapArt::WaveTemplate(Gold, 340)};
  s->explosionParticles = MapArt::BurstTemplate(Accent);
  s->explosionParent = pw::Ref<pw::GameObject>(map->gameObject());
  // The ring's middle: the countdown and the double-reward state.
  RectTransform* middle = Place(CreateUiObject("RingMiddle", map->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, RingCentre, {320, 300});
  Text* timer = Label("Timer", middle->gameObject(), "", 34, Color(1, 1, 1, 0.85f), {320, 100}, {0, 80});
  timer->SetWrap(true);
  timer->SetBestFit(true, 18, 34);
  s->timerText = pw::Ref<Text>(timer);
  Text* doubled = Label("DoubleRewards", middle->gameObject(), "", 30, Color::White(), {320, 90}, {0, -10});
  doubled->SetWrap(true);
  doubled->SetBestFit(true, 16, 30);
  doubled->SetFontStyle(FontStyle::Bold);
  s->doubleRewardsText = pw::Ref<Text>(doubled);
  // Inside the ring: three short lines at most, clear of the lower nodes.
  Text* doubledInfo = Label("DoubleRewardsInfo", middle->gameObject(), "", 24, Color(1, 1, 1, 0.75f), {290, 70}, {0, -92});
  doubledInfo->SetWrap(true);
  doubledInfo->SetBestFit(true, 12, 24);
  s->doubleRewardsInfoText = pw::Ref<Text>(doubledInfo);
  // Filled in ring order, clockwise from the top, so the index in _allNodes is also the
  // challenge's zero-based number.
  for (int i = 0; i < 5; ++i) s->_allNodes.emplace_back(ChallengeNode(s, map->gameObject(), i));
  s->_specialNode = pw::Ref<DailyChallengeSpecialNode>(SpecialNode(s, map->gameObject()));
  // The rewards line under the ring: what first place brings (two lines beside its icon).
  RectTransform* rewards = Place(CreateUiObject("RewardsLine", map->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {-540, -482}, {760, 84});
  s->rewardsObj = pw::Ref<pw::GameObject>(rewards->gameObject());
  Button* rewardsButton = Action("RewardsButton", rewards->gameObject(), nullptr, {0, 0}, {760, 84}, Color(1, 1, 1, 0.05f), s,
                                 [](DailyChallengesUI* ui) { ui->RewardsButton(); });
  (void)rewardsButton;
  // Both icons take the same place at the left of the line, so the screen has to show one and hide
  // the other. The texts start at x = -280, clear of the icons' right edge at -298.
  s->rewardsImg[0] = pw::Ref<Image>(Img("Cup", rewards->gameObject(), MenuArt::Icon("trophy"), Gold, {60, 60}, {-330, 0}));
  s->rewardsImg[1] = pw::Ref<Image>(Img("Up", rewards->gameObject(), OverlayArt::Sprite("division/1"), Color::White(), {64, 64}, {-330, 0}));
  Text* prefix = Label("RewardsPrefix", rewards->gameObject(), "", 28, Color(1, 1, 1, 0.85f), {620, 38}, {30, 19});
  prefix->SetAlignment(TextAnchor::MiddleLeft);
  prefix->SetBestFit(true, 14, 28);
  s->rewardsTextPrefix = pw::Ref<Text>(prefix);
  Text* rewardsText = Label("RewardsText", rewards->gameObject(), "", 28, Color::White(), {620, 38}, {30, -19});
  rewardsText->SetAlignment(TextAnchor::MiddleLeft);
  rewardsText->SetBestFit(true, 14, 28);
  s->rewardsText = pw::Ref<Text>(rewardsText);
  // The waves and lines draw under the nodes.
  waves->SetAsFirstSibling();
  // Each call moves its object to the very back, so the later one ends up lowest: lines first,
  // then waves, then the rest of the map. Swapping the calls would draw the lines over the waves.
  lines->SetAsFirstSibling();
  // The selection rings, behind their node.
  SpritePtr ring = MapScene::RingSprite();
  // They pulse at 1.5 times their size or a little more: a ring just outside the node.
  const Vector2 sizes[2] = {{NodeSize * 0.76f, NodeSize * 0.76f}, {SpecialSize * 0.76f, SpecialSize * 0.76f}};
  for (int i = 0; i < 2; ++i) {
    Image* sel = Img("Selector", map->gameObject(), ring, i ? Gold : Color::White(), sizes[i]);
    sel->gameObject()->SetActive(false);
    // Entry 0 is the white ring sized for the five challenge nodes, entry 1 the gold one sized for
    // the special node. Both stay inactive until something is selected.
    s->selectors[static_cast<size_t>(i)] = pw::Ref<RectTransform>(sel->rectTransform());
  }
  // Added after the map under the same root, so the name box draws over it. The info and ladder
  // windows that follow have their own canvases, so their canvas order decides what covers what,
  // not the order of these calls.
  NameEntry(s, root);
  s->levelInfo = pw::Ref<DailyChallengeInfo>(InfoPanel(s));
  s->ladder = pw::Ref<DailyChallengeLadder>(LadderWindow(s));
  s->bublinka = pw::Ref<Bublinka>(PracticePrefabs::WarningBubble());
  // The hub shows its screens when it opens their section; started alone (--scene) it shows.
  if (MainMenu::Instance()) s->Hide();
}
}  // namespace

void RegisterDailyChallengesScene(pw::SceneSystem& scenes) {
  // Registration just hands over the callback; the objects are created when it runs. The scene
  // argument is unused, as Build makes its own canvases.
  scenes.Register(Core::SubSceneCareerDailyChallenge, "Mode_daily_challenges", [](pw::Scene&) { Build(); });
}

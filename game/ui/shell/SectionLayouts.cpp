// The settings and help sections as laid out under the top bar.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/Core.h"
#include "game/practice/Bublinka.h"
#include "game/practice/PracticePrefabs.h"
#include "game/services/AudioMusic.h"
#include "game/ui/shell/DataPrivacyButton.h"
#include "game/ui/shell/Help.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/MenuArt.h"
#include "game/ui/shell/MenuDialogs.h"
#include "game/ui/shell/MenuLayouts.h"
#include "game/ui/shell/Settings.h"

namespace {
using namespace pw::ui;
using pw::Color;
using pw::Vector2;

// Alpha 200 of 255 lets about a fifth of what lies behind the row show through.
constexpr Color RowColor = Color::FromBytes(0, 0, 28, 200);
constexpr Color ValueColor = Color::FromBytes(0, 113, 188);

// A row of the settings: icon and label on the left, its control on the right.
pw::GameObject* Row(pw::GameObject* panel, const char* name, const char* icon, const char* labelKey, float y) {
  RectTransform* rt = Place(CreateUiObject(name, panel), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {760, 96});
  auto* bg = rt->gameObject()->AddComponent<Image>();
  bg->SetSprite(Sprites::Get("RoundedRect"));
  bg->SetType(Image::Type::Sliced);
  bg->SetColor(RowColor);
  // Taken out of hit testing, as is the icon, so that neither can claim a tap meant for the row's
  // control.
  bg->raycastTarget = false;
  Image* ic = CreateImage("Icon", rt->gameObject(), MenuArt::Icon(icon), Core::CareerColor, {56, 56});
  // Anchored to the row's left edge: in a row 760 wide the icon's centre lies at -380 + 56 = -324
  // from the middle, so it ends at -296, clear of the label that starts at -260.
  Place(ic->rectTransform(), {0, 0.5f}, {0.5f, 0.5f}, {56, 0}, {56, 56});
  ic->raycastTarget = false;
  pw::Ref<Text> label = MenuDialogs::Label(rt->gameObject(), "Label", 32, {-90, 0}, {340, 70}, true);
  label->SetAlignment(TextAnchor::MiddleLeft);
  MenuDialogs::Localize(label.Get(), labelKey);
  return rt->gameObject();
}

// Makes the button under the given parent and the bubble that goes with it, and returns both. The
// click is left unbound, because this function does not know the settings window; the builder
// stored by BuildSettings binds it.
Settings::PrivacyButtonParts PrivacyButtonTemplate(RectTransform* parent) {
  Button* b = CreateButton("DataPrivacyButton", parent->gameObject(), "", {420, 70}, Color::FromBytes(40, 60, 120));
  Place(b->gameObject()->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 70});
  if (Text* t = b->gameObject()->GetComponentInChildren<Text>()) {
    t->SetFontSize(26);
    MenuDialogs::Localize(t, "label_privacy");
  }
  auto* privacy = b->gameObject()->AddComponent<DataPrivacyButton>();
  privacy->button = pw::Ref<Button>(b);
  // The warning bubble floats on its own canvas, its tail on the button's top edge.
  Bublinka* bubble = PracticePrefabs::WarningBubble();
  if (auto* c = bubble->bublinkaCanvas.Get()) c->sortingOrder = 60;
  if (RectTransform* a = bubble->bublinkaAnchor.Get()) a->SetAnchoredPosition({-150, -215});
  return {privacy, bubble};
}
}  // namespace

namespace MenuLayouts {

// Creates the whole settings section and fills in the references that Settings works through. The
// AudioMusic component must sit on the same object as Settings, since PreSetup finds it with
// GetComponent, and the privacy builder must be stored before PreSetup runs, or no button is made.
// The menu must not be null, as it receives the music player here.
Settings* BuildSettings(MainMenu* menu, int sortingOrder) {
  Canvas* canvas = CreateCanvas("Settings", sortingOrder);
  pw::GameObject* root = canvas->gameObject();
  // The music player lives on the settings object: the settings start the menu music.
  auto* source = root->AddComponent<pw::AudioSource>();
  source->clip = pw::AudioClip::Load("Sounds/MenuMusic");
  source->loop = true;
  auto* music = root->AddComponent<AudioMusic>();
  auto* w = root->AddComponent<Settings>();
  w->mainCanvas = pw::Ref<Canvas>(canvas);
  // The hub gets a Ref to the same player, so hub and settings act on one piece of music.
  menu->bgMusic = pw::Ref<AudioMusic>(music);
  pw::GameObject* panel = MenuDialogs::DimmedPanel(root, {840, 560}, false);
  panel->GetComponent<RectTransform>()->SetAnchoredPosition({0, -50});
  // Each callback below copies this Ref, because they all run long after this function has
  // returned.
  pw::Ref<Settings> self(w);
  // Turns a Settings method into a callback without arguments. The window is looked up at the
  // moment of the press, and a press with no window left does nothing.
  auto on = [self](void (Settings::*f)()) {
    return [self, f] {
      if (Settings* s = self.Get()) (s->*f)();
    };
  };
  // The rows sit at 200, 90 and -20: a step of 110 for a height of 96 leaves a gap of 14 between
  // them.
  pw::GameObject* sound = Row(panel, "Sound", "speaker", "label_sounds", 200);
  // The button starts without a wording of its own; UpdateSoundsLabel writes on or off into the
  // returned text, and the music row works the same way.
  w->soundsText = MenuDialogs::DialogButton(sound, "Toggle", {250, 0}, ValueColor, on(&Settings::ToggleSound), {200, 70});
  pw::GameObject* musicRow = Row(panel, "Music", "note", "label_music", 90);
  w->musicText = MenuDialogs::DialogButton(musicRow, "Toggle", {250, 0}, ValueColor, on(&Settings::ToggleMusic), {200, 70});
  pw::GameObject* lang = Row(panel, "Language", "globe", "label_language", -20);
  // Capturing by reference is fine here, as the lambda is used only within this function; the
  // callback it binds comes from `on`, which holds copies.
  auto arrow = [&](const char* name, float x, bool next) {
    Button* b = CreateButton(name, lang, next ? ">" : "<", {64, 64}, ValueColor);
    Place(b->gameObject()->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {64, 64});
    MenuDialogs::Bind(b, on(next ? &Settings::NextLang : &Settings::PrevLang));
  };
  // The arrows at 100 and 330 are centred on 215, the x of the flag and of the language's name.
  arrow("Prev", 100, false);
  arrow("Next", 330, true);
  // A plain white sprite until ShowFlag puts in the current language's flag; if none is found, it
  // stays white.
  Image* flag = CreateImage("Flag", lang, Sprites::White(), Color::White(), {66, 44});
  Place(flag->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {215, 14}, {66, 44});
  flag->raycastTarget = false;
  w->language = pw::Ref<Image>(flag);
  // Not localized by key here: UpdateVersionLabel writes the name, again after each change of
  // language.
  w->languageName = MenuDialogs::Label(lang, "LanguageName", 20, {215, -28}, {150, 26}, false);
  // In the lower right corner: the middle of the bottom edge stays free for an achievement banner.
  w->versionText = MenuDialogs::Label(panel, "Version", 22, {470, -240}, {280, 34}, false);
  w->versionText->SetColor(Color(0.75f, 0.82f, 1, 0.8f));
  // Only an empty holder for now. PreSetup passes it to the builder below, which creates the
  // button inside it.
  RectTransform* privacyParent = Place(CreateUiObject("PrivacyParent", panel), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -150}, {420, 70});
  w->privacyPolicyParent = pw::Ref<RectTransform>(privacyParent);
  // Stored in the window and run later, so it captures the Ref by value and nothing local to this
  // function.
  w->privacyPolicyButtonPrefab = [self](RectTransform* parent) {
    Settings::PrivacyButtonParts parts = PrivacyButtonTemplate(parent);
    if (parts.button && parts.button->button)
      MenuDialogs::Bind(parts.button->button.Get(), [self] {
        if (Settings* s = self.Get()) s->PrivacyPolicyClicked();
      });
    return parts;
  };
  // The game's own privacy statement, for when no address is set: a dimmed window over the panel.
  RectTransform* statement = CreateUiObject("PrivacyStatement", root);
  // Anchors at opposite corners with a zero size delta stretch the statement over the whole root,
  // whatever its size.
  statement->SetAnchors({0, 0}, {1, 1});
  statement->SetSizeDelta({0, 0});
  pw::GameObject* sp = MenuDialogs::DimmedPanel(statement->gameObject(), {960, 560}, true);
  pw::Ref<Text> stTitle = MenuDialogs::Label(sp, "Title", 34, {0, 225}, {880, 50}, true);
  MenuDialogs::Localize(stTitle.Get(), "privacy_statement_title");
  pw::Ref<Text> body = MenuDialogs::Label(sp, "Body", 22, {0, 15}, {880, 340}, false);
  body->SetWrap(true);
  // The text includes a folder path inserted at run time, so its length is not known here: it
  // wraps, and shrinks from 22 down to 13 to fit the box.
  body->SetBestFit(true, 13, 22);
  body->SetAlignment(TextAnchor::UpperLeft);
  // No key is bound to the body, because ShowPrivacyStatement must format the folder into it.
  w->privacyStatementBody = body;
  pw::Ref<Text> ok = MenuDialogs::DialogButton(sp, "Close", {0, -220}, ValueColor, on(&Settings::ClosePrivacyStatement), {240, 64});
  MenuDialogs::Localize(ok.Get(), "privacy_statement_close");
  w->privacyStatement = pw::Ref<pw::GameObject>(statement->gameObject());
  // Inactive from the start: PrivacyStatementUp reads this very state, and an active statement
  // would take the first press of back.
  statement->gameObject()->SetActive(false);
  // The section is built hidden, through its canvas alone; the root object stays active, and with
  // it the components on it, the music player included.
  canvas->SetEnabled(false);
  return w;
}

// Lays the help page out from the top down, with nothing on it to press: no callback is bound
// here. Texts with a fixed wording get a localization key, while the version line is left empty
// and handed to Help through versionText.
Help* BuildHelp(MainMenu* /*menu*/, int sortingOrder) {
  Canvas* canvas = CreateCanvas("Help", sortingOrder);
  pw::GameObject* root = canvas->gameObject();
  auto* w = root->AddComponent<Help>();
  w->mainCanvas = pw::Ref<Canvas>(canvas);
  pw::GameObject* panel = MenuDialogs::DimmedPanel(root, {1160, 590}, false);
  panel->GetComponent<RectTransform>()->SetAnchoredPosition({0, -50});
  pw::Ref<Text> title = MenuDialogs::Label(panel, "Title", 40, {0, 245}, {900, 56}, true);
  MenuDialogs::Localize(title.Get(), "help_title");
  // How to play: the stick and the three buttons, each with its line, and beside it the keys
  // and pad buttons of the desktop game.
  const struct {
    // Each entry holds the icon's name, the key of the explanation and the key of the controls
    // line; the two keys also serve as the names of the label objects.
    const char* icon;
    const char* key;
    const char* keys;
  } lines[] = {{"stick", "help_move", "help_keys_move"},
               {"pass", "help_pass", "help_keys_pass"},
               {"shoot", "help_shoot", "help_keys_shoot"},
               {"special", "help_special", "help_keys_special"}};
  // The four rows land at 168, 92, 16 and -60. A label is 70 high and the step is 76, so
  // neighbours stay 6 apart.
  float y = 168;
  for (const auto& l : lines) {
    Image* ic = CreateImage("Icon", panel, MenuArt::Icon(l.icon), Core::CareerColor, {44, 44});
    Place(ic->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-535, y}, {44, 44});
    ic->raycastTarget = false;
    // The icon ends at -513 and this label runs from -510 to 80; the controls column then runs
    // from 120 to 560, inside the panel's half width of 580.
    pw::Ref<Text> t = MenuDialogs::Label(panel, l.key, 22, {-215, y}, {590, 70}, false);
    t->SetAlignment(TextAnchor::MiddleLeft);
    t->SetWrap(true);
    // Translations differ in length, so a long line wraps and then shrinks instead of leaving its
    // row.
    t->SetBestFit(true, 14, 22);
    MenuDialogs::Localize(t.Get(), l.key);
    pw::Ref<Text> k = MenuDialogs::Label(panel, l.keys, 21, {340, y}, {440, 60}, true);
    k->SetAlignment(TextAnchor::MiddleRight);
    k->SetWrap(true);
    k->SetBestFit(true, 13, 21);
    k->SetColor(Color::FromBytes(131, 255, 244));
    MenuDialogs::Localize(k.Get(), l.keys);
    // A fifth entry would land at -136, on top of the line about going back at -140, so adding one
    // means moving the lines below.
    y -= 76;
  }
  pw::Ref<Text> back = MenuDialogs::Label(panel, "help_keys_back", 22, {0, -140}, {1080, 36}, true);
  // Kept to one line, so a long translation can only shrink; the box is 36 high, too low for two
  // lines at full size.
  back->SetWrap(false);
  back->SetBestFit(true, 13, 22);
  back->SetColor(Color::FromBytes(131, 255, 244));
  MenuDialogs::Localize(back.Get(), "help_keys_back");
  pw::Ref<Text> instructions = MenuDialogs::Label(panel, "Instructions", 22, {0, -185}, {1080, 40}, false);
  instructions->SetWrap(true);
  instructions->SetBestFit(true, 13, 22);
  instructions->SetColor(Color(0.8f, 0.88f, 1, 1));
  MenuDialogs::Localize(instructions.Get(), "help_instructions");
  w->instructions = instructions;
  // The lines below the rows are spaced by hand at -140, -185, -225 and -260, each clear of the
  // next; a taller box needs the others moved as well.
  RectTransform* credits = Place(CreateUiObject("Credits", panel), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -225}, {900, 34});
  pw::Ref<Text> creditsText = MenuDialogs::Label(credits->gameObject(), "Text", 20, {0, 0}, {900, 34}, false);
  MenuDialogs::Localize(creditsText.Get(), "help_credits");
  // The window keeps the holder as well as the version line's holder, so moving either one takes
  // its text along.
  w->creditsRect = pw::Ref<RectTransform>(credits);
  RectTransform* version = Place(CreateUiObject("Version", panel), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -260}, {400, 28});
  w->versionText = MenuDialogs::Label(version->gameObject(), "Text", 18, {0, 0}, {400, 28}, false);
  w->versionText->SetColor(Color(0.75f, 0.82f, 1, 0.7f));
  w->versionRect = pw::Ref<RectTransform>(version);
  canvas->SetEnabled(false);
  return w;
}

}  // namespace MenuLayouts

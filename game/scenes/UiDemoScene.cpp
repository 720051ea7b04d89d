// The UI demo screen (build index 101, "UiDemo"): buttons, a toggle, a slider, a scroll list
// of 50 rows, an input field and one label in the game's seven languages.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/Utf8.h"
#include "game/scenes/GameApp.h"

namespace {

using namespace pw;
using namespace pw::ui;

// Reports what the controls do in the status line and pulses the play button.
class UiDemoController : public Component {
 public:
  // Say writes to this label and checks the reference first, so a missing label costs only the
  // message.
  Ref<Text> status;
  // Has to be set before Start runs, because Start tests it a single time and begins no pulse if
  // it is empty.
  Ref<RectTransform> pulse;
  std::vector<Subscription> subs;  // the controls' handlers live as long as the screen
  // Starts an endless tween that scales the target from 1.0 at t = 0 to 1.06 at t = 1. The lambda
  // holds its own copy of the reference and tests it on each step, so the button may be destroyed
  // while the routine is still running.
  void Start() override {
    if (!pulse) return;
    StartRoutine(Tween::Loop(1.6f, [p = pulse](float t) {
      if (p) p->transform().SetLocalScale(Vector3(1.0f + 0.06f * t));
    }, 0, Ease::SineInOut, TimeMode::Unscaled));
  }
  void Say(const std::string& s) {
    if (status) status->SetText(s);
  }
};

// One row of the language strip. An empty stripes list selects the cross flag, and vertical
// matters only when there are stripes. The code serves just to name the cell object.
struct Language {
  const char* code;
  const char* play;
  std::vector<Color> stripes;
  bool vertical;
};

// Builds the whole screen in one pass. The controller is created before the controls because their
// handlers capture it, and its status and pulse references are filled in as those objects appear.
void BuildUiDemo(Scene&) {
  auto* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  auto* cam = camGo->AddComponent<Camera>();
  cam->backgroundColor = Color::FromBytes(10, 24, 48);

  Canvas* canvas = CreateCanvas("UiDemo Canvas", 0, 0.5f);
  GameObject* root = canvas->gameObject();
  // The controller sits on the canvas object itself. The handlers below capture this raw pointer,
  // and their subscriptions are stored in the same component, so neither should be moved to an
  // owner with a different lifetime.
  auto* ctl = root->AddComponent<UiDemoController>();

  Image* header = CreateImage("Header", root, Sprites::Get("GradientVertical"), Color::FromBytes(0, 113, 188), {0, 110});
  // Anchoring to both top corners ties the width to the canvas, so the size delta of 0 means full
  // width and 110 is the height. With the pivot on the top edge, position 0 hangs the bar from the
  // top of the screen.
  header->rectTransform()->SetAnchors({0, 1}, {1, 1});
  header->rectTransform()->SetPivot({0.5f, 1});
  header->rectTransform()->SetSizeDelta({0, 110});
  header->rectTransform()->SetAnchoredPosition({0, 0});
  Text* title = CreateText("Title", root, "<b>PITCHWISE</b> <size=26><color=#FFD200>UI</color> <i>demo</i></size>", 44,
                           Color::White(), {700, 80});
  Place(title->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -14}, {700, 80});

  // Left column: buttons, toggle, slider, input field.
  RectTransform* left = Place(CreateUiObject("Controls", root), {0, 1}, {0, 1}, {40, -130}, {420, 560});
  Text* status = CreateText("Status", left->gameObject(), "Tap a control", 22, Color(1, 1, 1, 0.8f), {420, 36});
  Place(status->rectTransform(), {0, 1}, {0, 1}, {0, 0}, {420, 36});
  status->SetAlignment(TextAnchor::MiddleLeft);
  ctl->status = status;

  Button* play = CreateButton("Play", left->gameObject(), "PLAY", {200, 70});
  // A centred pivot makes the pulse grow evenly to all sides. It also means x is the middle of the
  // button: 100 - 200 / 2 = 0 puts its left edge on the column's edge, and SETTINGS at 320 spans
  // 220 to 420, leaving a gap of 20.
  Place(play->GetComponent<RectTransform>(), {0, 1}, {0.5f, 0.5f}, {100, -90}, {200, 70});
  ctl->pulse = play->GetComponent<RectTransform>();
  // The counter is shared with the handler because it must outlive this function; a captured
  // reference to a local would dangle. It is incremented before printing, so the first tap reads
  // 1x.
  auto clickCount = std::make_shared<int>(0);
  // Points at the vector, not at an element, so it stays valid while push_back reallocates the
  // storage.
  auto* keep = &ctl->subs;
  keep->push_back(play->onClick.Subscribe([ctl, clickCount] { ctl->Say("Play tapped " + std::to_string(++*clickCount) + "x"); }));
  Button* settings = CreateButton("Settings", left->gameObject(), "SETTINGS", {200, 70}, Color::FromBytes(232, 80, 40));
  Place(settings->GetComponent<RectTransform>(), {0, 1}, {0.5f, 0.5f}, {320, -90}, {200, 70});
  keep->push_back(settings->onClick.Subscribe([ctl] { ctl->Say("Settings tapped"); }));
  Button* locked = CreateButton("Locked", left->gameObject(), "LOCKED", {200, 60}, Color::FromBytes(90, 90, 90));
  Place(locked->GetComponent<RectTransform>(), {0, 1}, {0.5f, 0.5f}, {100, -170}, {200, 60});
  locked->SetInteractable(false);
  Image* lockIcon = CreateImage("Lock", locked->gameObject(), Sprites::Get("lock"), Color::White(), {36, 36});
  Place(lockIcon->rectTransform(), {0, 0.5f}, {0, 0.5f}, {14, 0}, {30, 30});
  // The lock icon covers x from 14 to 44, so the label's left edge moves to 44 to start right
  // after it.
  locked->GetComponentInChildren<Text>()->rectTransform()->SetOffsetMin({44, 8});

  Toggle* sound = CreateToggle("Sound", left->gameObject(), "Sound", true);
  Place(sound->GetComponent<RectTransform>(), {0, 1}, {0, 0.5f}, {220, -170}, {260, 48});
  keep->push_back(sound->onValueChanged.Subscribe([ctl](bool on) { ctl->Say(on ? "Sound on" : "Sound off"); }));

  Text* volLabel = CreateText("VolumeLabel", left->gameObject(), "Volume", 22, Color::White(), {120, 40});
  Place(volLabel->rectTransform(), {0, 1}, {0, 0.5f}, {0, -240}, {120, 40});
  volLabel->SetAlignment(TextAnchor::MiddleLeft);
  Slider* volume = CreateSlider("Volume", left->gameObject(), {280, 24});
  Place(volume->GetComponent<RectTransform>(), {0, 1}, {0, 0.5f}, {130, -240}, {280, 24});
  // The range comes before the value so that 70 is measured against 0 to 100. The value is set
  // without notifying, as a starting value is not a user action. Whole numbers mean the int cast
  // in the handler drops nothing.
  volume->SetRange(0, 100);
  volume->wholeNumbers = true;
  volume->SetValueWithoutNotify(70);
  keep->push_back(volume->onValueChanged.Subscribe([ctl](float v) { ctl->Say("Volume " + std::to_string(int(v))); }));

  InputField* name = CreateInputField("PlayerName", left->gameObject(), "Player name", {410, 56});
  Place(name->GetComponent<RectTransform>(), {0, 1}, {0, 0.5f}, {0, -310}, {410, 56});
  name->characterLimit = 16;
  name->contentType = InputField::ContentType::Name;
  // Listens for the end of the edit, so the status line shows the finished name and not every
  // keystroke.
  keep->push_back(name->onEndEdit.Subscribe([ctl](const std::string& s) { ctl->Say("Name: " + s); }));

  // The same label in the seven interface languages, with simple flags.
  const std::vector<Language> langs = {
      {"en", "Play", {}, false},
      {"de", "Spielen", {Color::FromBytes(0, 0, 0), Color::FromBytes(221, 0, 0), Color::FromBytes(255, 206, 0)}, false},
      {"es", "Jugar", {Color::FromBytes(170, 21, 27), Color::FromBytes(241, 191, 0), Color::FromBytes(241, 191, 0), Color::FromBytes(170, 21, 27)}, false},
      {"fr", "Jouer", {Color::FromBytes(0, 35, 149), Color::FromBytes(255, 255, 255), Color::FromBytes(237, 41, 57)}, true},
      {"it", "Gioca", {Color::FromBytes(0, 146, 70), Color::FromBytes(255, 255, 255), Color::FromBytes(206, 43, 55)}, true},
      {"pt", "Jogar", {Color::FromBytes(0, 102, 0), Color::FromBytes(255, 0, 0), Color::FromBytes(255, 0, 0)}, true},
      {"ru", "Играть", {Color::FromBytes(255, 255, 255), Color::FromBytes(0, 57, 166), Color::FromBytes(213, 43, 30)}, false},
  };
  RectTransform* langRow = Place(CreateUiObject("Languages", root), {0, 0}, {0, 0}, {40, 30}, {1200, 70});
  for (size_t i = 0; i < langs.size(); ++i) {
    const Language& l = langs[i];
    // Only the English row has no stripes. A colour listed twice widens its band: Spanish has
    // yellow as two of its four stripes, Portuguese red as two of its three.
    SpritePtr flag = l.stripes.empty() ? Sprites::CrossFlag(Color::White(), Color::FromBytes(206, 17, 36))
                                       : Sprites::Flag(l.stripes, l.vertical);
    // Cells are 160 wide at a step of 170. The seventh starts at 1020 and ends at 1180, just
    // inside the row's 1200, so an eighth language needs a wider row or a smaller step.
    RectTransform* cell = Place(CreateUiObject(std::string("Lang_") + l.code, langRow->gameObject()), {0, 0.5f}, {0, 0.5f},
                                {float(i) * 170.0f, 0}, {160, 60});
    Image* f = CreateImage("Flag", cell->gameObject(), flag, Color::White(), {45, 30});
    Place(f->rectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {45, 30});
    // The upper-casing must understand UTF-8, since the Russian word consists of multi-byte
    // letters that a bytewise conversion would not handle.
    Text* t = CreateText("Label", cell->gameObject(), Utf8::ToUpper(l.play), 24, Color::White(), {110, 50});
    Place(t->rectTransform(), {0, 0.5f}, {0, 0.5f}, {50, 0}, {110, 50});
    t->SetFontStyle(FontStyle::Bold);
    t->SetAlignment(TextAnchor::MiddleLeft);
    // With wrapping off, a long word such as SPIELEN shrinks towards size 12 instead of breaking
    // onto a second line.
    t->SetBestFit(true, 12, 24);
    t->SetWrap(false);
  }

  // Right column: a scroll list of 50 rows.
  ScrollRect* list = CreateScrollView("List", root, {520, 470});
  Place(list->GetComponent<RectTransform>(), {1, 1}, {1, 1}, {-40, -130}, {520, 470});
  RectTransform* content = list->content.Get();
  const float rowH = 64;
  // 50 rows of 64 give a height of 3200 to scroll through a 470 high view. The loop below repeats
  // the 50, so change both together.
  content->SetSizeDelta({0, rowH * 50});
  for (int i = 0; i < 50; ++i) {
    Image* row = CreateImage("Row" + std::to_string(i), content->gameObject(), Sprites::Get("RoundedRectSmall"),
                             i % 2 ? Color::FromBytes(24, 52, 92) : Color::FromBytes(32, 66, 112), {0, rowH - 6});
    // Each row is tied to the content's width and is 12 narrower, 6 on each side. Row 0 covers -3
    // to -61 and row 1 starts at -67, which leaves a gap of 6; the last one ends at -3197, inside
    // the content.
    row->rectTransform()->SetAnchors({0, 1}, {1, 1});
    row->rectTransform()->SetPivot({0.5f, 1});
    row->rectTransform()->SetSizeDelta({-12, rowH - 6});
    row->rectTransform()->SetAnchoredPosition({0, -3 - i * rowH});
    auto* b = row->gameObject()->AddComponent<Button>();
    keep->push_back(b->onClick.Subscribe([ctl, i] { ctl->Say("Row " + std::to_string(i + 1) + " tapped"); }));
    Text* t = CreateText("Label", row->gameObject(), "Row " + std::to_string(i + 1) + (i % 7 == 3 ? "  <color=#FFD200>★</color>" : ""),
                         24, Color::White(), {300, rowH - 6});
    // Stretch comes first because it sets all the edges; the left inset of 16 is then applied on
    // top.
    t->rectTransform()->Stretch(0);
    t->rectTransform()->SetOffsetMin({16, 0});
    t->SetAlignment(TextAnchor::MiddleLeft);
    Image* star = CreateImage("Star", row->gameObject(), Sprites::Get("Star"), Color::FromBytes(255, 210, 0), {36, 36});
    Place(star->rectTransform(), {1, 0.5f}, {1, 0.5f}, {-14, 0}, {36, 36});
    star->SetType(Image::Type::Filled);
    star->SetFillMethod(Image::FillMethod::Radial360);
    // The fill cycles through fifths: row index 0 shows 0.2, index 4 a full star, and index 5 is
    // back at 0.2.
    star->SetFillAmount((i % 5 + 1) / 5.0f);
    // Keeps the star from being a touch target of its own on top of the row's button.
    star->raycastTarget = false;
  }
}

}  // namespace

void RegisterUiDemoScene(pw::SceneSystem& scenes) { scenes.Register(101, "UiDemo", BuildUiDemo); }

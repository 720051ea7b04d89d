/*
 * Builds the team editor's whole object tree in code and returns it with its canvas disabled. One
 * TeamCustomization on the root canvas owns the behaviour; the page builders create the widgets,
 * store references to them in it and route clicks to its methods. Grid cells, roster rows and
 * editing lines are not created here but handed over as factory functions, together with the sizes
 * needed to lay them out. The component therefore has to exist before any page is built.
 */
#include "game/ui/screens/TeamCustomizationPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/practice/Bublinka.h"
#include "game/practice/PracticePrefabs.h"
#include "game/services/Vud.h"
#include "game/ui/base/PromptWindow.h"
#include "game/ui/screens/QuickMatchPlayerModel.h"
#include "game/ui/screens/QuickMatchPrefabs.h"
#include "game/ui/screens/QuickMatchScrollRect.h"
#include "game/ui/screens/QuickMatchSelectedTeam.h"
#include "game/ui/screens/QuickMatchTeam.h"
#include "game/ui/screens/TeamCustomization.h"
#include "game/ui/screens/TeamCustomizationCustomPlayer.h"
#include "game/ui/shell/InputFieldCustom.h"
#include "game/ui/shell/MenuArt.h"

namespace {
using namespace pw::ui;
using namespace QuickMatchPrefabs;
using pw::Color;
using pw::Vector2;

const Color Accent = Color::FromBytes(0, 200, 220);
const Color Panel = Color(0.02f, 0.06f, 0.2f, 0.75f);
// The editor's figure stands apart from the quick match's and the picker's.
const pw::Vector3 Stand{0.0f, -3600.0f, 0.0f};
constexpr float LineH = 42.0f;  // eleven lines clear of a banner passing along the bottom edge

Text* Localized(Text* t, const char* key) {
  t->SetText(Vud::Get(key));
  Localize(t, key);
  return t;
}

// A grid cell with the mark of an edited team in its corner.
QuickMatchTeam* MarkedCell(pw::Transform* parent) {
  // Starts as the ordinary grid cell. The mark is off until the editor turns it on through
  // editedImg, and it ignores the pointer so that a press on the corner still reaches the cell.
  QuickMatchTeam* cell = TeamCell(parent);
  Image* mark = Picture("EditedMark", cell->gameObject(), MenuArt::Icon("shirt"), {60, 55}, {30, 30}, Color::FromBytes(255, 120, 200));
  mark->raycastTarget = false;
  mark->SetEnabled(false);
  cell->editedImg = pw::Ref<Image>(mark);
  return cell;
}

// The background, both texts and the input component form one field. The given name is provisional
// for an editing line, whose Setup renames the object with its line number.
InputFieldCustom* Field(const std::string& name, pw::GameObject* parent, const char* placeholderKey, Vector2 pos, Vector2 size) {
  Image* bg = Picture(name, parent, pw::ui::Sprites::Get("RoundedRectSmall"), pos, size, Color::FromBytes(0, 7, 31));
  bg->SetType(Image::Type::Sliced);
  auto inset = [](Text* t) {
    // Fills the box, then leaves 10 units at the sides and 2 above and below. The second pair is
    // negative because it is measured from the upper right corner. Placeholder and typed text
    // share this, so they start at the same spot.
    t->rectTransform()->Stretch(0);
    t->rectTransform()->SetOffsetMin({10, 2});
    t->rectTransform()->SetOffsetMax({-10, -2});
  };
  Text* ph = CreateText("Placeholder", bg->gameObject(), Vud::Get(placeholderKey), 18, Color(1, 1, 1, 0.4f), size);
  inset(ph);
  ph->SetAlignment(TextAnchor::MiddleLeft);
  ph->SetFontStyle(FontStyle::Italic);
  Localize(ph, placeholderKey);
  Text* t = CreateText("Text", bg->gameObject(), "", 20, Color::White(), size);
  inset(t);
  t->SetAlignment(TextAnchor::MiddleLeft);
  t->SetWrap(false);
  t->SetSupportRichText(false);  // a typed name is shown as typed
  auto* f = bg->gameObject()->AddComponent<InputFieldCustom>();
  f->textComponent = pw::Ref<Text>(t);
  f->placeholder = pw::Ref<Graphic>(ph);
  return f;
}

void TeamPage(TeamCustomization* w, pw::GameObject* page) {
  BuildTeamGrid(w, page, {168, 44, 22, -80, 420});

  w->team = pw::Ref<QuickMatchSelectedTeam>(SelectedPanel("Team", page, {330, 215}, true));
  // Tall enough for exactly one full roster, using the same LineHeight the window receives as
  // rosterLineHeight; change both together.
  RectTransform* roster = Place(CreateUiObject("Roster", page), {0.5f, 0.5f}, {0.5f, 1}, {210, 170},
                                {340, LineHeight * TeamRoster::Size});
  w->rosterParent = pw::Ref<RectTransform>(roster);
}

// These controls sit on a canvas of their own, apart from the team grid, so the editor can switch
// them separately.
void Buttons(TeamCustomization* w, pw::GameObject* page) {
  pw::Ref<TeamCustomization> self(w);
  auto typeButton = [&](const char* name, float x, bool nations, const char* icon) {
    // The click handler copies self and nations, because it outlives this function; only the outer
    // lambda, called right here, may capture by reference. At 270 wide and centred on -440 and
    // -160, the two buttons leave a gap of 10.
    Button* b = Action(name, page, "", {x, 222}, {270, 46}, [self, nations] {
      if (self) self->SwitchType(nations);
    }, Color(1, 1, 1, 0.12f));
    // The built-in label is hidden in favour of one shifted right, which leaves room for the icon.
    ButtonLabel(b)->gameObject()->SetActive(false);
    Image* hi = Picture("Active", b->gameObject(), pw::ui::Sprites::Get("RoundedRect"), {0, 0}, {270, 46},
                        Color(Accent.r, Accent.g, Accent.b, 0.55f));
    // The highlight covers the whole button and would otherwise catch the press meant for it.
    hi->raycastTarget = false;
    Image* ic = Picture("Icon", b->gameObject(), MenuArt::Icon(icon), {-95, 0}, {28, 28}, Color::White());
    ic->raycastTarget = false;
    Text* t = Label("Label", b->gameObject(), "", 22, {15, 0}, {180, 40});
    t->SetFontStyle(FontStyle::Bold);
    t->raycastTarget = false;
    (nations ? w->nationsHighlight : w->clubsHighlight) = pw::Ref<Image>(hi);
    (nations ? w->nationsButtonText : w->clubsButtonText) = pw::Ref<Text>(t);
    (nations ? w->nationsButtonIcon : w->clubsButtonIcon) = pw::Ref<RectTransform>(ic->rectTransform());
  };
  typeButton("NationsButton", -440, true, "globe");
  typeButton("ClubsButton", -160, false, "shirt");

  // Shares AcceptClicked with DoneButton on the editing page, so a change to that method affects
  // both.
  Button* edit = Action("EditButton", page, "", {330, -300}, {360, 64}, [self] {
    if (self) self->AcceptClicked();
  }, Color::FromBytes(40, 170, 70));
  ButtonLabel(edit)->gameObject()->SetActive(false);
  Image* lock = Picture("Lock", edit->gameObject(), MenuArt::Icon("lock"), {-140, 0}, {34, 34}, Color::White());
  lock->raycastTarget = false;
  w->editButtonImageTr = pw::Ref<Image>(lock);
  // Drawn at 50 and shown at half: the width rule reads the text's own units.
  Text* t = Label("EditText", edit->gameObject(), "", 50, {10, 8}, {440, 70});
  // The 440 by 70 box thus takes 220 by 35 on the button, and size 50 looks like 25. Code that
  // measures this text must allow for the scale.
  t->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  t->SetFontStyle(FontStyle::Bold);
  t->raycastTarget = false;
  Localized(t, "customization_edit");
  w->editButtonText = pw::Ref<Text>(t);
  Text* unlock = Label("UnlockText", edit->gameObject(), "", 15, {10, -17}, {280, 22}, Color(1, 1, 1, 0.85f));
  // Translations differ in length, so the text may shrink from 15 to 10 to stay inside its box.
  unlock->SetBestFit(true, 10, 15);
  unlock->raycastTarget = false;
  Localized(unlock, "customization_unlock");
  w->editButtonUnlockText = pw::Ref<Text>(unlock);
}

void EditingPage(TeamCustomization* w, pw::GameObject* page) {
  pw::Ref<TeamCustomization> self(w);
  Picture("Board", page, pw::ui::Sprites::Get("RoundedRect"), {-140, -32}, {720, 576}, Panel);
  // Placed by its top edge: eleven lines of 42 make 462, running from 246 down to -216, which
  // clears the buttons below, whose tops are at -273. The board behind is 10 wider on either side.
  RectTransform* lines = Place(CreateUiObject("Lines", page), {0.5f, 0.5f}, {0.5f, 1}, {-140, 246}, {700, LineH * TeamRoster::Size});
  w->customPlayerParent = pw::Ref<RectTransform>(lines);
  w->customPlayerHeight = LineH;
  // The window calls this for its lines and spaces them by customPlayerHeight, which must stay
  // equal to the height Line gives them.
  w->customPlayerPrefab = TeamCustomizationPrefabs::Line;
  // Asks for confirmation first instead of calling RestoreAll directly.
  Button* restore = Action("RestoreAllButton", page, Vud::Get("customization_restore"), {-290, -300}, {300, 54}, [self] {
    if (self) self->ShowConfirmWindow();
  }, Color(1, 1, 1, 0.15f));
  Localize(ButtonLabel(restore), "customization_restore");
  ButtonLabel(restore)->SetBestFit(true, 12, 22);
  w->restoreButton = pw::Ref<Button>(restore);
  Button* done = Action("DoneButton", page, Vud::Get("label_accept"), {10, -300}, {260, 54}, [self] {
    if (self) self->AcceptClicked();
  }, Color::FromBytes(40, 170, 70));
  Localize(ButtonLabel(done), "label_accept");
}
}  // namespace

namespace TeamCustomizationPrefabs {

// Makes one unfilled line at the top of its parent; stacking the lines and calling Setup are left
// to the caller. Until Setup has given it a parent, a changed surname or number is not accepted.
TeamCustomizationCustomPlayer* Line(pw::Transform* parent) {
  RectTransform* rt = CreateUiObject("Line", parent ? parent->gameObject() : nullptr);
  Place(rt, {0.5f, 1}, {0.5f, 1}, {0, 0}, {700, LineH});
  pw::GameObject* go = rt->gameObject();
  auto* line = go->AddComponent<TeamCustomizationCustomPlayer>();
  Text* pos = Label("Position", go, "", 20, {-318, -LineH / 2}, {60, 36}, Accent);
  pos->SetFontStyle(FontStyle::Bold);
  line->posText = pw::Ref<Text>(pos);
  // Across the 700 units, the first name spans -275 to -15, the surname -5 to 255 and the number
  // 265 to 345, so widening one means moving its neighbours.
  line->firstNameField = pw::Ref<InputFieldCustom>(Field("FirstName", go, "customization_first_name", {-145, -LineH / 2}, {260, 34}));
  line->surnameField = pw::Ref<InputFieldCustom>(Field("Surname", go, "customization_surname", {125, -LineH / 2}, {260, 34}));
  line->numberField = pw::Ref<InputFieldCustom>(Field("Number", go, "customization_number", {305, -LineH / 2}, {80, 34}));
  pw::Ref<TeamCustomizationCustomPlayer> self(line);
  // The subscription is handed to a component on the line's own object, tying it to the line. The
  // text passed in is ignored, since the check reads the field itself.
  go->AddComponent<ButtonBinding>(line->firstNameField->onEndEdit.Subscribe([self](const std::string&) {
    if (self) self->FirstNameCheck();
  }));
  go->AddComponent<ButtonBinding>(line->surnameField->onEndEdit.Subscribe([self](const std::string&) {
    if (self) self->SurnameCheck();
  }));
  go->AddComponent<ButtonBinding>(line->numberField->onEndEdit.Subscribe([self](const std::string&) {
    if (self) self->NumberCheck();
  }));
  return line;
}

TeamCustomization* BuildTeamCustomization(int sortingOrder) {
  Canvas* canvas = CreateCanvas("TeamCustomization", sortingOrder);
  pw::GameObject* root = canvas->gameObject();
  auto* w = root->AddComponent<TeamCustomization>();
  w->mainCanvas = pw::Ref<Canvas>(canvas);
  // The editor shows a single team, so its rows use the Home layout throughout.
  w->rosterPlayerPrefab = [](pw::Transform* parent) { return RosterLine(parent, TeamSelectType::Home); };
  w->rosterLineHeight = LineHeight;
  w->teamPrefab = MarkedCell;
  w->teamCellSize = CellSize;
  Canvas* teamPage = PageCanvas("TeamPage", root);
  Canvas* buttons = PageCanvas("ButtonsPage", root);
  Canvas* editing = PageCanvas("EditingPage", root);
  w->teamSelectCanvas = pw::Ref<Canvas>(teamPage);
  w->buttonsCanvas = pw::Ref<Canvas>(buttons);
  w->teamCustomizationCanvas = pw::Ref<Canvas>(editing);
  TeamPage(w, teamPage->gameObject());
  Buttons(w, buttons->gameObject());
  EditingPage(w, editing->gameObject());
  pw::Ref<Text> kitLabel;
  QuickMatchPlayerModel* model = Shirt("EditorShirt", root, {520, -40}, true, kitLabel, Stand);
  if (model->switchKitButton) model->switchKitButton->gameObject()->SetActive(false);
  w->playerModel = pw::Ref<QuickMatchPlayerModel>(model);
  Bublinka* bubble = PracticePrefabs::WarningBubble();
  // Keeps the bubble above the window: with an order of 10 it gets 30. Anything layered between
  // them has to stay within that gap.
  if (auto* c = bubble->bublinkaCanvas.Get()) c->sortingOrder = sortingOrder + 20;
  // Lines up with the edit button, centred on 330, and sits 28 above its top edge at -268.
  if (RectTransform* a = bubble->bublinkaAnchor.Get()) a->SetAnchoredPosition({330, -240});
  w->bublinka = pw::Ref<Bublinka>(bubble);
  // Switched off last, so the finished window stays hidden until its canvas is enabled.
  canvas->SetEnabled(false);
  return w;
}

}  // namespace TeamCustomizationPrefabs

/*
 * Builds the career strip and its cards in code. BuildModesUI creates the canvas, the scroll view
 * and the six fixed cards and leaves the canvas disabled; AddCard appends further cards to a
 * finished strip. Both go through BuildAnyCard, which makes the object, lets a callback add the
 * concrete card component, points that component at the children it creates and attaches the clips
 * whose events drive the card. Setup is not run here, so lock state and bottom line still have to
 * come from it.
 */
#include "game/ui/modes/ModesPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/match/Effects.h"
#include "game/services/Vud.h"
#include "game/ui/modes/CareerModeKinds.h"
#include "game/ui/modes/ModesUI.h"
#include "game/ui/screens/OverlayArt.h"
#include "game/ui/screens/OverlayClips.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/MenuDialogs.h"

namespace {
using namespace pw::ui;

// Cards are 250 wide and stand 280 apart, which leaves gaps of 30, the same as the margin at
// either end of the strip.
constexpr float CardW = 250, CardH = 400, Pitch = 280;

Text* Label(const std::string& name, pw::GameObject* parent, const std::string& text, int size, pw::Vector2 anchor,
            pw::Vector2 pos, pw::Vector2 box, pw::Color c = pw::Color::White()) {
  Text* t = CreateText(name, parent, text, size, c, box);
  Place(t->rectTransform(), anchor, {0.5f, 0.5f}, pos, box);
  t->SetAlignment(TextAnchor::MiddleCenter);
  return t;
}

// The titleKey and descKey may be null, and the text then starts empty for the caller to fill.
struct CardLook {
  GameModeType type;
  int id;  // 1-based slot of the hub's mode list
  const char* art;
  const char* titleKey;
  const char* descKey;
};

CareerMode* BuildAnyCard(ModesUI* strip, MainMenu* hub, pw::GameObject* content, int index, const CardLook& look,
                         const std::function<CareerMode*(pw::GameObject*)>& add) {
  RectTransform* rt = Place(CreateUiObject(std::string("Card_") + GameModeTypeName(look.type), content), {0, 0.5f}, {0.5f, 0.5f},
                            {30 + CardW / 2 + index * Pitch, 0}, {CardW, CardH});
  pw::GameObject* go = rt->gameObject();
  // The component is added before it has any reference or child, so code that runs on being added
  // finds the fields unset. The callback must return a card, as the result is used without a
  // check.
  CareerMode* card = add(go);
  card->mainMenu = pw::Ref<MainMenu>(hub);
  card->parent = pw::Ref<ModesUI>(strip);
  card->id = look.id;
  card->type = look.type;
  Image* art = CreateImage("Art", go, OverlayArt::Sprite(std::string("card/") + look.art), pw::Color::White(), {CardW, CardH});
  art->rectTransform()->SetAnchors({0, 0}, {1, 1});
  art->rectTransform()->SetSizeDelta({0, 0});
  card->art = pw::Ref<Image>(art);
  RectTransform* header = Place(CreateUiObject("Header", go), {0.5f, 1}, {0.5f, 1}, {0, 0}, {CardW, 134});
  Image* headerBack = CreateImage("HeaderBack", header->gameObject(), Sprites::White(), pw::Color(0, 0, 0, 0.35f), {0, 0});
  headerBack->rectTransform()->SetAnchors({0, 0}, {1, 1});
  headerBack->rectTransform()->SetSizeDelta({0, 0});
  card->headerTr = pw::Ref<RectTransform>(header);
  // Title and description follow language changes, like every other label of the menu.
  // Clear of the "!" mark over the card's top left corner on either side; the longest title
  // ('Tägliche Herausforderungen') fits only a little under 16.
  Text* title = Label("Title", header->gameObject(), "", 30, {0.5f, 1}, {0, -32}, {CardW - 48, 44});
  title->SetWrap(false);
  title->SetBestFit(true, 13, 30);
  if (look.titleKey) MenuDialogs::Localize(title, look.titleKey);
  card->title = pw::Ref<Text>(title);
  Text* desc = Label("Desc", header->gameObject(), "", 18, {0.5f, 1}, {0, -88}, {CardW - 20, 56}, pw::Color(1, 1, 1, 0.85f));
  desc->SetWrap(true);
  if (look.descKey) MenuDialogs::Localize(desc, look.descKey);
  card->desc = pw::Ref<Text>(desc);
  Image* gradient = CreateImage("BottomGradient", go, Sprites::Get("GradientVertical"), pw::Color(0, 0, 0, 0.7f), {CardW, 80});
  Place(gradient->rectTransform(), {0.5f, 0}, {0.5f, 0}, {0, 0}, {CardW, 80});
  card->bottomGradient = pw::Ref<Image>(gradient);
  // Two lines: an unlock hint ("Complete Basics to unlock") runs long in most languages.
  Text* bottom = Label("BottomText", go, "", 22, {0.5f, 0}, {0, 36}, {CardW - 16, 64});
  bottom->SetBestFit(true, 12, 22);
  card->bottomText = pw::Ref<Text>(bottom);
  // The sash badge: pulses (scale ping-pong) to draw the eye.
  Image* serpa = CreateImage("Serpa", go, Sprites::Get("Star"), pw::Color::FromBytes(255, 214, 80), {54, 54});
  Place(serpa->rectTransform(), {0, 0}, {0.5f, 0.5f}, {36, 100}, {54, 54});
  auto* serpaFx = serpa->gameObject()->AddComponent<Effects>();
  serpaFx->scaleFrom = 0.9f;
  serpaFx->scaleTo = 1.15f;
  card->serpa = pw::Ref<pw::GameObject>(serpa->gameObject());
  card->serpaEffects = pw::Ref<Effects>(serpaFx);
  serpa->gameObject()->SetActive(false);
  Image* lock = CreateImage("Lock", go, Sprites::Get("Circle"), pw::Color(0, 0, 0, 0.6f), {110, 110});
  Place(lock->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {110, 110});
  Image* shackle = CreateImage("Shackle", lock->gameObject(), Sprites::Get("Ring"), pw::Color::White(), {46, 46});
  Place(shackle->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 14}, {46, 46});
  Image* body = CreateImage("Body", lock->gameObject(), Sprites::Get("RoundedRectSmall"), pw::Color::White(), {56, 40});
  Place(body->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -12}, {56, 40});
  card->lockImg = pw::Ref<Image>(lock);
  // Centred 4 right of the corner and 9 below it with a half size of 20, the mark stands 11 above
  // the card, inside the 15 that the 430 high strip leaves over a 400 high card.
  Image* mark = CreateImage("Exclamation", go, Sprites::Get("Circle"), pw::Color::FromBytes(230, 50, 50), {40, 40});
  // Over the corner, as high as the strip's mask lets it.
  Place(mark->rectTransform(), {0, 1}, {0.5f, 0.5f}, {4, -9}, {40, 40});
  Label("Bang", mark->gameObject(), "!", 28, {0.5f, 0.5f}, {0, 0}, {40, 40});
  card->exclamationMark = pw::Ref<Effects>(mark->gameObject()->AddComponent<Effects>());
  mark->gameObject()->SetActive(false);
  // The first career card gets no new label, so its newTr stays unset and code that uses the
  // reference has to allow for that.
  if (look.type != GameModeType::Career_Basics) {
    Image* fresh = CreateImage("New", go, OverlayArt::Sprite("label/new/en"), pw::Color::White(), {96, 36});
    // In the 250 by 400 card this centres the label at 167, 235, so its top edge at 253 lies 13
    // below the header, which reaches down to 266.
    Place(fresh->rectTransform(), {1, 0}, {0.5f, 0.5f}, {-83, 235}, {96, 36});
    Text* label = Label("NewText", fresh->gameObject(), "", 16, {0.5f, 0.5f}, {0, 0}, {92, 36});
    label->SetWrap(false);
    label->SetBestFit(true, 10, 16);
    MenuDialogs::Localize(label, "label_new");
    card->newTr = pw::Ref<RectTransform>(fresh->rectTransform());
    fresh->gameObject()->SetActive(false);  // only an open card is new
  }
  using OverlayClips::AtEnd;
  // Tracks name their target child, with an empty name for the card itself, so the names Serpa,
  // Lock and BottomText have to match the objects created above. In the unlock clip the lock
  // reaches scale 0 at 0.5 seconds, just when UnlockEvent runs Setup for the opened card. The text
  // clip swaps the line at 0.4 seconds, while its scale is 0 and the change cannot be seen, and
  // StopBlock clears the card's block at the end.
  OverlayClips::Attach(go, {{"Shine", "shine", 0.6f, {{"Serpa", "scale", {{0, 1}, {0.3f, 1.4f}, {0.6f, 1}}}}, {}, "Idle"},
                            {"Unlock", "unlock", 1.0f,
                             {{"Lock", "scale", {{0, 1}, {0.3f, 1.3f}, {0.5f, 0}}}, {"", "scale", {{0.5f, 1}, {0.75f, 1.08f}, {1, 1}}}},
                             {{0.5f, "UnlockEvent"}, AtEnd(1.0f, "UnlockEndEvent")},
                             "Idle"},
                            {"Locked", "locked", 0.36f,
                             {{"", "rotation", {{0, 0}, {0.06f, 3}, {0.14f, -3}, {0.22f, 2}, {0.3f, -1}, {0.36f, 0}}}},
                             {},
                             "Idle"},
                            {"Text", "text", 0.8f,
                             {{"BottomText", "scale", {{0, 1}, {0.4f, 0}, {0.8f, 1}}}},
                             {{0.4f, "BottomTextEvent"}, AtEnd(0.8f, "StopBlock")},
                             "Idle"}});
  return card;
}

template <class C>
C* BuildCard(ModesUI* strip, MainMenu* hub, pw::GameObject* content, int index, const CardLook& look) {
  return static_cast<C*>(BuildAnyCard(strip, hub, content, index, look, [](pw::GameObject* go) { return go->AddComponent<C>(); }));
}
}  // namespace

namespace ModesPrefabs {

ModesUI* BuildModesUI(MainMenu* hub, int sortingOrder) {
  Canvas* canvas = CreateCanvas("GameModes", sortingOrder);
  pw::GameObject* root = canvas->gameObject();
  ModesUI* strip = root->AddComponent<ModesUI>();
  strip->mainCanvas = pw::Ref<Canvas>(canvas);
  strip->mainMenu = pw::Ref<MainMenu>(hub);
  for (const char* lang : {"en", "de", "es", "fr", "it", "pt", "ru"})
    strip->newLabelSprites.push_back(OverlayArt::Sprite(std::string("label/new/") + lang));
  ScrollRect* scroll = CreateScrollView("Strip", root, {1280, 430}, false);
  Place(scroll->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {1280, 430});
  if (auto* bg = scroll->GetComponent<Image>()) bg->SetColor(pw::Color(0, 0, 0, 0));
  RectTransform* content = scroll->content.Get();
  // Six cards give 60 + 1680 - 30 = 1710: the last one ends at 1680, leaving the right margin of
  // 30.
  content->SetSizeDelta({60 + ModesUI::NumCards * Pitch - (Pitch - CardW), 0});
  strip->scrollRect = pw::Ref<ScrollRect>(scroll);
  // The array order is the place on the strip, while the second value is the hub slot. The two
  // part at the end, where the tournament in fifth place has slot 6 and the season in sixth has
  // slot 5.
  const CardLook looks[ModesUI::NumCards] = {
      {GameModeType::Career_Basics, 1, "basics", "gamemode_basics", "gamemode_basics_desc"},
      {GameModeType::DailyChallenges, 2, "daily", "gamemode_challenges", "gamemode_challenges_desc"},
      {GameModeType::VUD, 3, "vud", "gamemode_vud", "gamemode_vud_desc"},
      {GameModeType::Zeri, 4, "zeri", "gamemode_copa", "gamemode_copa_desc"},
      {GameModeType::Tournament, 6, "tournament", "gamemode_tournament", "gamemode_tournament_desc"},
      {GameModeType::Season, 5, "season", "gamemode_season", "gamemode_season_desc"}};
  pw::GameObject* c = content->gameObject();
  // Card class, array place and look must agree, since the look sets the type the card reports
  // while the class decides how it behaves.
  strip->careerModes[0] = pw::Ref<CareerMode>(BuildCard<BasicsCareerMode>(strip, hub, c, 0, looks[0]));
  strip->careerModes[1] = pw::Ref<CareerMode>(BuildCard<DailyChallengeCareerMode>(strip, hub, c, 1, looks[1]));
  strip->careerModes[2] = pw::Ref<CareerMode>(BuildCard<VuDCareerMode>(strip, hub, c, 2, looks[2]));
  strip->careerModes[3] = pw::Ref<CareerMode>(BuildCard<CopaCareerMode>(strip, hub, c, 3, looks[3]));
  strip->careerModes[4] = pw::Ref<CareerMode>(BuildCard<TournamentCareerMode>(strip, hub, c, 4, looks[4]));
  strip->careerModes[5] = pw::Ref<CareerMode>(BuildCard<SeasonCareerMode>(strip, hub, c, 5, looks[5]));
  canvas->SetEnabled(false);
  return strip;
}

CareerMode* AddCard(ModesUI* strip, MainMenu* hub, GameModeType type, int slot, const char* art, const std::string& titleText,
                    const std::function<CareerMode*(pw::GameObject*)>& add) {
  // Returns null before anything is changed when the strip has no scroll content.
  ScrollRect* scroll = strip ? strip->scrollRect.Get() : nullptr;
  RectTransform* content = scroll ? scroll->content.Get() : nullptr;
  if (!content) return nullptr;
  // Counts the extras already present, so the first gets index 6 and the next 7. The content grows
  // to fit: index 6 needs 60 + 1960 - 30 = 1990, and that card ends at 1960.
  const int index = ModesUI::NumCards + static_cast<int>(strip->extraModes.size());
  content->SetSizeDelta({60 + (index + 1) * Pitch - (Pitch - CardW), 0});
  CareerMode* card = BuildAnyCard(strip, hub, content->gameObject(), index, {type, slot, art, nullptr, nullptr}, add);
  // Plain text with no localisation key behind it, so nothing here makes this title follow a
  // language change.
  if (pw::ui::Text* t = card->title.Get()) t->SetText(titleText);
  // Appended last, because the size of extraModes gives the next card its place.
  strip->extraModes.emplace_back(card);
  return card;
}

}  // namespace ModesPrefabs

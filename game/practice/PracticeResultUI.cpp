/*
 * Builds and drives one screen that serves both as the pause menu and as the result of a practice
 * level. Create makes the widgets in code and returns the screen hidden; SetValues then writes the
 * texts, chooses which parts show and binds the two main buttons to calls on the PratciseGame. The
 * bars are only prepared there and start to move in XpBarAnimEvent, which reads the game type,
 * target and flags that SetValues left behind. ReceiveMessage lets that step and the final quit or
 * restart be triggered by name.
 */
#include "game/practice/PracticeResultUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/core/StringFormat.h"
#include "game/practice/ChallengeBar.h"
#include "game/practice/PracticeArt.h"
#include "game/practice/PratciseResultRequirements.h"
#include "game/services/AudioManager.h"
#include "game/services/SoundSetting.h"
#include "game/services/SoundType.h"
#include "game/ui/base/XpBar.h"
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
// Splits the screen in two: these types are judged by ranks and use the challenge bar, while every
// other type is treated as career and uses the experience bar.
bool IsChallenge(::GameType t) {
  return t == ::GameType::DailyChallenge || t == ::GameType::Zeri || t == ::GameType::VuD;
}
}  // namespace

// The methods of a row test their own widget first, so a row with a missing label, value or canvas
// still shows what it has.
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

// Has to run before a new set of rows is added; otherwise AddResultText would go on after the rows
// of the last showing and those would stay visible.
void PracticeResultUI::ResetResultTexts() {
  for (auto& r : resultTexts) r.Hide();
  _usedResultTexts = 0;
}

// Takes the next free row, so the order of the calls is the order on screen. When the rows are
// used up, a further result is dropped silently.
void PracticeResultUI::AddResultText(const std::string& label, const std::string& value) {
  if (_usedResultTexts >= static_cast<int>(resultTexts.size())) return;
  PracticeResultText& r = resultTexts[static_cast<size_t>(_usedResultTexts++)];
  r.Show();
  r.SetLabel(label);
  r.SetValue(value);
}

// Points one button at a new action and turns the button on. The click subscription made in Create
// stays as it is and looks the action up at click time, so replacing the stored function is
// enough. The action and key are stored even if the button or its text is null.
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
  // The bubble is driven from here, so it stands still while the screen is hidden.
  if (!b || IsHidden()) return;
  b->UpdateBublinka();
  // A new touch dismisses an active bubble wherever on the screen it lands, as its position is not
  // looked at.
  if (b->Active() && pw::Input::touchBegan()) b->HideBublinka(false);
}

// Picks the one number the challenge bar is set up with, by the type of the row. Rows that are
// neither Score nor Time count objectives if they carry the Goals flag and attempts if they don't.
int PracticeResultUI::ChallengeBarValue(const BaseChallengeDefinition& row, const ResultUIData& data) {
  switch (row.Type()) {
    case LevelChallengeType::Score: return data.score;
    case LevelChallengeType::Time: {
      const LevelChallengeRank* r0 = row.GetRank(0);
      // Turns time left into whole seconds used: a threshold of 60 with 22.4 left gives 37.6, cut
      // to 37. Without rank 0 there is no limit to subtract from, so the value is 0.
      return r0 ? static_cast<int>(static_cast<float>(r0->Threshold()) - data.time) : 0;
    }
    default: return row.HasType(LevelChallengeTypeFlag::Goals) ? data.objectives : data.attempts;
  }
}

void PracticeResultUI::SetChallengeBar(const BaseChallengeDefinition* row, const ResultUIData& data, int xpFrom,
                                       int xpTo) {
  ChallengeBar* bar = challengeBar.Get();
  // Reads _gameType and not a parameter, so SetValues must have stored the new type before it
  // calls this.
  if (!bar || !row || !IsChallenge(_gameType)) return;
  bar->Setup(row, _gameType, xpFrom, xpTo, ChallengeBarValue(*row, data), data.doubleRewards);
  // The bar is shown even when the screen opens as a pause; the paused branch of SetValues hides
  // it again further down.
  bar->Show();
}

// Refills the whole screen for a pause or a result. The old bubble and rows are cleared first,
// then come the texts and rows both modes share. A pause then sets its own parts and returns
// early, and what follows it applies to a win or a loss only.
void PracticeResultUI::SetValues(::GameType type, const BaseCareerDefinition* row, const ResultUIData& data, bool win,
                                 int xpFrom, int xpTo, bool paused) {
  if (Bublinka* b = bublinka.Get()) b->HideBublinka(true);
  ResetResultTexts();
  _gameType = type;
  _pauseMode = paused;
  // The pause is tested first, so it gives the same header for every game type.
  const char* headerKey = paused                              ? "pause_title"
                          : type == ::GameType::VuD           ? "copa_results"
                          : type == ::GameType::DailyChallenge ? "challenge_results"
                          : type == ::GameType::Zeri          ? "copa_results"
                                                              : "pratcise_results";
  if (header) header->SetText(T(headerKey));
  if (title) title->SetText(row ? row->LocalizedTitle() : std::string());
  // Stays null without a row or a database, or when the lookup yields nothing. The category is
  // then 0, which reads as easy, and both rows show 0/0.
  const PratciseDefinition* def =
      row && Database::Pratcises() ? Database::Pratcises()->GetPratciseById(row->PratciseId()) : nullptr;
  const int category = def ? def->CategoryId() : 0;
  const char* diff = category == 1 || category == 2 ? "pratcise_difficulty_medium"
                     : category == 3                ? "pratcise_difficulty_hard"
                                                    : "pratcise_difficulty_easy";
  // Null for a career level, and also when a challenge type comes with a row of another class. In
  // that second case no result rows are added and the challenge bar is hidden on a result.
  const auto* challenge = IsChallenge(type) ? dynamic_cast<const BaseChallengeDefinition*>(row) : nullptr;
  using Flag = LevelChallengeTypeFlag;
  if (!def) {
    AddResultText(T("pratcise_objectives"), Fraction(0, 0));
    AddResultText(T("pratcise_attempts"), Fraction(0, 0));
  } else if (!IsChallenge(type)) {
    AddResultText(T("pratcise_objectives"), Fraction(data.objectives, data.allObjectives));
    AddResultText(T("pratcise_attempts"), Fraction(data.attempts, data.allAttempts));
  } else if (challenge) {
    const LevelChallengeType ct = challenge->Type();
    if (ct == LevelChallengeType::Score) {
      if (challenge->HasType(Flag::Attempts)) AddResultText(T("pratcise_attempts"), Fraction(data.attempts, data.allAttempts));
      AddResultText(T("challenge_type_score"), std::to_string(data.score));
    } else if (ct == LevelChallengeType::Time) {
      if (challenge->HasType(Flag::Attempts))
        AddResultText(T("pratcise_attempts"), Fraction(data.attempts, data.allAttempts));
      else if (challenge->HasType(Flag::Objectives))
        AddResultText(T("pratcise_objectives"), Fraction(data.objectives, data.allObjectives));
      int m = 0, sec = 0;
      // A pause prints data.time as it stands, a win prints the seconds used, and a loss adds no
      // time row. The variables m and sec are there only because FormatTime takes them.
      if (paused) {
        AddResultText(T("challenge_result_time"), Utils::FormatTime(data.time, m, sec));
      } else if (win) {
        // Seconds used: the limit (rank 0's threshold) less the time left. A row without rank 0
        // has no limit to measure against, so it shows no time.
        if (const LevelChallengeRank* r0 = challenge->GetRank(0))
          AddResultText(T("challenge_result_time"),
                        StringFormat("{0}s", static_cast<int>(static_cast<float>(r0->Threshold()) - data.time)));
      }
    } else {
      // Goals wins over Objectives when a row has both flags. The two read the same counter, but
      // goals are shown as a plain number and objectives as a fraction, such as 4 against 4/6.
      if (challenge->HasType(Flag::Goals)) AddResultText(T("challenge_result_goals"), std::to_string(data.objectives));
      else if (challenge->HasType(Flag::Objectives))
        AddResultText(T("pratcise_objectives"), Fraction(data.objectives, data.allObjectives));
      if (challenge->HasType(Flag::Attempts)) AddResultText(T("pratcise_attempts"), Fraction(data.attempts, data.allAttempts));
    }
    // A Time row without rank 0 has nothing to fill the bar against either.
    if (ct != LevelChallengeType::Time || challenge->GetRank(0)) SetChallengeBar(challenge, data, xpFrom, xpTo);
  }
  if (difficulty) difficulty->SetText(T(diff));
  PratciseGame* game = pratciseGame.Get();
  // The button actions run long after this call has returned, so they capture this Ref by value
  // and test it on each click rather than holding the raw pointer.
  pw::Ref<PratciseGame> g(game);
  // The skip offer needs a lost level and the game's consent; a pause or a win turns the button
  // off again if an earlier loss had shown it.
  if (skipButton) skipButton->gameObject()->SetActive(!paused && !win && game && game->SkipOffered());
  if (paused) {
    if (ChallengeBar* bar = challengeBar.Get()) bar->Hide();
    if (XpBar* xp = xpBar.Get()) xp->gameObject()->SetActive(!IsChallenge(type));
    Bind(true, "pratcise_quit", -buttonClosePos, [g] { if (g) g->QuitClicked(false); });
    Bind(false, "button_resume", buttonClosePos, [g] { if (g) g->ResumeClicked(); });
    // The result line and the sound toggle are placed at the same spot, so each mode has to switch
    // one off when it switches the other on.
    if (resultCanvas) resultCanvas->SetActive(false);
    if (soundsCanvas) soundsCanvas->SetActive(true);
    UpdateSoundsLabel();
    if (challenge) {
      if (!ranksInit && resultReq) {
        ranksInit = true;  // once per scene: pausing again shows the same rows
        resultReq->SetRanks(type, challenge, data.doubleRewards);
      }
      if (ranksObj) ranksObj->SetActive(true);
    } else if (ranksObj) {
      ranksObj->SetActive(false);
    }
    // Verdict, tint and bar animation belong to a finished level, so a pause must not reach them.
    return;
  }
  if (ranksObj) ranksObj->SetActive(false);
  if (resultCanvas) resultCanvas->SetActive(true);
  if (soundsCanvas) soundsCanvas->SetActive(false);
  if (win) {
    if (!IsChallenge(type)) {
      // The flag passed to ResultClicked means the same after a win and after a loss: false
      // retries and true moves on. Only the side of the buttons changes, with retry on the left
      // after a win and on the right after a loss.
      Bind(true, "pratcise_retry", -buttonClosePos, [g] { if (g) g->ResultClicked(false); });
      Bind(false, "label_continue", buttonClosePos, [g] { if (g) g->ResultClicked(true); });
    } else {
      // A won challenge cannot be retried from here, so one button remains and stands in the
      // middle at x 0. The next Bind for the left side turns that button back on.
      if (leftButton) leftButton->gameObject()->SetActive(false);
      _leftKey.clear();
      Bind(false, "label_continue", 0.0f, [g] { if (g) g->ResultClicked(true); });
    }
    if (result) result->SetText(T("pratcise_success"));
    if (icon && successSprite) icon->SetSprite(successSprite);
  } else {
    // The far positions leave room for the skip button in the middle and are used after every
    // loss, even when no skip is offered.
    Bind(true, "pratcise_quit", buttonFarLeftPos, [g] { if (g) g->ResultClicked(true); });
    Bind(false, "pratcise_retry", buttonFarRightPos, [g] { if (g) g->ResultClicked(false); });
    if (result) result->SetText(T("pratcise_failed"));
    if (icon && failedSprite) icon->SetSprite(failedSprite);
  }
  const Color tint = win ? greenColor : redColor;
  if (icon) icon->SetColor(tint);
  if (circle) circle->SetColor(tint);
  if (XpBar* xp = xpBar.Get()) {
    const bool career = !IsChallenge(type);
    xp->gameObject()->SetActive(career);
    // The bar is set up at the starting value, and the target waits here for XpBarAnimEvent. Going
    // from 120 to 150 stores 150 and sets the flag; 150 to 150 leaves the flag false, so the bar
    // doesn't move.
    xpBarXP = career ? xpTo : 0;
    xpBarAnim = career && xpFrom != xpTo;
    if (career) xp->Setup(xpFrom, xpBarAnim);
  }
  // Uses the result of the cast and not just the type, so a challenge without a usable row has its
  // bar hidden instead of animated.
  challengeBarAnim = IsChallenge(type) && challenge;
  if (!challengeBarAnim)
    if (ChallengeBar* bar = challengeBar.Get()) bar->Hide();
}

// Starts the bar that fits the type stored by the last SetValues. For a career level the sound is
// tied to the movement: a target below 1 or an unchanged value gives neither.
void PracticeResultUI::XpBarAnimEvent() {
  if (!IsChallenge(_gameType)) {
    if (xpBarXP >= 1 && xpBarAnim)
      if (XpBar* xp = xpBar.Get()) {
        xp->StartLerp(xpBarXP);
        if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::CareerXpProgress);
      }
    return;
  }
  if (ChallengeBar* bar = challengeBar.Get(); bar && challengeBarAnim) {
    bar->StartLerp();
    if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::CareerXpProgress);
  }
}

void PracticeResultUI::ResultEventOut() {
  PratciseGame* g = pratciseGame.Get();
  if (!g) return;
  // The choice must be in quitClicked before this runs: set, the game quits; unset, the level
  // restarts.
  if (quitClicked) g->QuitClicked(false);
  else g->RestartClicked();
}

// Names are compared as text, so a sender's string has to match exactly. False tells the caller
// that the message was not handled here.
bool PracticeResultUI::ReceiveMessage(std::string_view name, const pw::MessageArg&) {
  if (name == "XpBarAnimEvent") XpBarAnimEvent();
  else if (name == "ResultEventOut") ResultEventOut();
  else return false;
  return true;
}

void PracticeResultUI::SetTrigger(const char* trigger, const char* reset) {
  pw::Animator* a = animator.Get();
  if (!a) return;
  // The reset comes before the set, so that an opposite trigger still waiting in the animator
  // can't fire after the new one.
  if (reset) a->ResetTrigger(reset);
  a->SetTrigger(trigger);
}

void PracticeResultUI::UpdateSoundsLabel() {
  // The label is read from the setting each time, so it cannot drift from it while the screen is
  // closed; SetValues refreshes it on every pause.
  if (soundsValue) soundsValue->SetText(T(SoundSetting::Sounds() ? "label_on" : "label_off"));
}

void PracticeResultUI::ToggleSounds() {
  AudioManager* a = AudioManager::Instance();
  // The click is requested once per toggle, at the moment sound is on: before the switch when
  // turning it off, after the switch when turning it on. A single call in either place would leave
  // one direction silent.
  if (a && SoundSetting::Sounds()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
  SoundSetting::ToggleSounds(!SoundSetting::Sounds());
  if (a && SoundSetting::Sounds()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
  UpdateSoundsLabel();
}

void PracticeResultUI::Start() {
  GameWindow::Start();
  // Create has already set the animator; the lookup serves a screen that was put together another
  // way.
  if (!animator) animator = pw::Ref<pw::Animator>(GetComponent<pw::Animator>());
  if (XpBar* xp = xpBar.Get()) xp->Setup(0, false);
}

void PracticeResultUI::Hide() {
  if (soundsCanvas) soundsCanvas->SetActive(false);
  // The challenge bar has a canvas of its own, so hiding this window would not take it along.
  if (ChallengeBar* bar = challengeBar.Get()) bar->Hide();
  GameWindow::Hide();
}

// Builds the screen in code, stores each widget in the field that SetValues and the other methods
// use, and returns it hidden. The texts that depend on a level stay empty until SetValues runs.
// The game pointer is kept for later clicks and is tested before use.
PracticeResultUI* PracticeResultUI::Create(PratciseGame* game) {
  ui::Canvas* canvas = ui::CreateCanvas("PracticeResultUI", 20);
  pw::GameObject* root = canvas->gameObject();
  root->AddComponent<ui::CanvasGroup>();
  auto* screen = root->AddComponent<PracticeResultUI>();
  screen->mainCanvas = canvas;
  screen->pratciseGame = game;
  ui::Image* shade = ui::CreateImage("Shade", root, ui::Sprites::White(), Color(0.0f, 0.0f, 0.0f, 0.55f), {1280, 720});
  ui::Place(shade->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  // Everything but the shade scales in the show and hide clips.
  ui::RectTransform* bodyRt = ui::Place(ui::CreateUiObject("Body", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  pw::GameObject* body = bodyRt->gameObject();
  ui::Image* panel =
      ui::CreateImage("Panel", body, ui::Sprites::Get("RoundedRect"), Color::FromBytes(24, 38, 64, 240), {820, 540});
  ui::Place(panel->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {820, 540});
  // Makes an empty, centred text placed from the middle of its parent. Callers that want it left
  // or right aligned change the alignment afterwards.
  auto text = [&](const char* name, pw::GameObject* parent, Vector2 pos, Vector2 size, int fontSize, Color c) {
    ui::Text* t = ui::CreateText(name, parent, "", fontSize, c, size);
    ui::Place(t->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    t->SetAlignment(ui::TextAnchor::MiddleCenter);
    return t;
  };
  screen->header = text("Header", body, {0, 262}, {760, 50}, 40, Color::White());
  screen->title = text("Title", body, {0, 212}, {760, 40}, 28, Color::FromBytes(255, 214, 64));
  screen->difficulty = text("Difficulty", body, {0, 178}, {760, 30}, 20, Color::FromBytes(190, 200, 220));
  ui::RectTransform* resultPart =
      ui::Place(ui::CreateUiObject("ResultCanvas", body), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 118}, {700, 70});
  screen->resultCanvas = resultPart->gameObject();
  ui::Image* circle = ui::CreateImage("Circle", resultPart->gameObject(), ui::Sprites::Get("Ring"), Color::White(), {68, 68});
  // The ring and the icon share the centre at x -170, so the 42 wide icon sits inside the 68 wide
  // ring, and SetValues tints both alike.
  ui::Place(circle->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-170, 0}, {68, 68});
  screen->circle = circle;
  screen->successSprite = ui::Sprites::Get("check");
  screen->failedSprite = ui::Sprites::Get("close");
  ui::Image* icon = ui::CreateImage("Icon", resultPart->gameObject(), screen->successSprite, Color::White(), {42, 42});
  ui::Place(icon->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-170, 0}, {42, 42});
  screen->icon = icon;
  screen->result = text("Result", resultPart->gameObject(), {40, 0}, {420, 60}, 36, Color::White());
  // The rows stand at y 50, 8 and -34. SetValues adds at most two in any of its branches, so a
  // third result still fits, while a fourth would need another row here.
  for (int i = 0; i < 3; ++i) {
    ui::RectTransform* row = ui::Place(ui::CreateUiObject("ResultText" + std::to_string(i + 1), body), {0.5f, 0.5f},
                                       {0.5f, 0.5f}, {0, 50.0f - 42.0f * i}, {560, 40});
    PracticeResultText r;
    r.canvas = row->gameObject();
    ui::Text* l = text("Label", row->gameObject(), {-120, 0}, {320, 40}, 26, Color::FromBytes(190, 200, 220));
    l->SetAlignment(ui::TextAnchor::MiddleLeft);
    ui::Text* v = text("Value", row->gameObject(), {170, 0}, {200, 40}, 28, Color::White());
    v->SetAlignment(ui::TextAnchor::MiddleRight);
    r.label = l;
    r.value = v;
    screen->resultTexts.push_back(r);
  }
  // The sound toggle of the pause menu, where the result line stands on a result.
  {
    ui::RectTransform* sounds =
        ui::Place(ui::CreateUiObject("SoundsCanvas", body), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 118}, {560, 56});
    ui::Text* label = text("Label", sounds->gameObject(), {-120, 0}, {320, 50}, 26, Color::FromBytes(190, 200, 220));
    label->SetAlignment(ui::TextAnchor::MiddleLeft);
    label->SetText(T("pratcise_sounds"));
    ui::Button* toggle = ui::CreateButton("SoundsToggle", sounds->gameObject(), "", {170, 52}, Color::FromBytes(0, 113, 188));
    ui::Place(toggle->GetComponent<ui::RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {170, 0}, {170, 52});
    // The caption is the button's first child. If there is none the field stays null, which
    // UpdateSoundsLabel allows for.
    screen->soundsValue = toggle->transform().childCount() > 0
                              ? toggle->transform().GetChild(0)->gameObject()->GetComponent<ui::Text>()
                              : nullptr;
    pw::Ref<PracticeResultUI> self(screen);
    screen->_soundsSub = toggle->onClick.Subscribe([self] {
      if (self) self->ToggleSounds();
    });
    screen->soundsCanvas = sounds->gameObject();
    sounds->gameObject()->SetActive(false);
  }
  // What each rank asks (pause of a challenge): a line per rank with its reward or stars.
  {
    ui::RectTransform* ranks =
        ui::Place(ui::CreateUiObject("Ranks", body), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {700, 130});
    auto* req = ranks->gameObject()->AddComponent<PratciseResultRequirements>();
    req->copaStar = PracticeArt::ZeriStar();
    req->vudStar = PracticeArt::VudStar();
    for (int i = 0; i < 3; ++i) {
      // The lines stand at y 40, 0 and -40. Reward and stars share the left end of a line, so they
      // are meant as alternatives and not to be shown together.
      const float y = 40.0f - 40.0f * i;
      PratciseResultRequirements::Rank r;
      ui::Image* coin = ui::CreateImage("Icon", ranks->gameObject(), PracticeArt::Trophy(), Color::White(), {30, 30});
      ui::Place(coin->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-320, y}, {30, 30});
      ui::Text* reward = text("Reward", ranks->gameObject(), {-255, y}, {90, 36}, 24, Color::FromBytes(255, 214, 64));
      reward->SetAlignment(ui::TextAnchor::MiddleLeft);
      ui::Text* label = text("Label", ranks->gameObject(), {70, y}, {520, 36}, 22, Color::FromBytes(190, 200, 220));
      label->SetAlignment(ui::TextAnchor::MiddleLeft);
      ui::RectTransform* stars =
          ui::Place(ui::CreateUiObject("Stars" + std::to_string(i + 1), ranks->gameObject()), {0.5f, 0.5f},
                    {0.5f, 0.5f}, {-280, y}, {120, 34});
      // Line i gets i + 1 stars: the first has one at x -40, the third has three at -40, -8 and
      // 24.
      for (int k = 0; k <= i; ++k) {
        ui::Image* star = ui::CreateImage("Star", stars->gameObject(), req->copaStar, Color::White(), {30, 30});
        ui::Place(star->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-40.0f + 32.0f * k, 0}, {30, 30});
      }
      r.icon = coin;
      r.reward = reward;
      r.label = label;
      // Both lists grow together, so one index means the same line in ranks and in starsObj.
      req->ranks.push_back(r);
      req->starsObj.emplace_back(stars->gameObject());
    }
    screen->resultReq = req;
    screen->ranksObj = ranks->gameObject();
    ranks->gameObject()->SetActive(false);
  }
  // The experience bar of a career level.
  XpBar* xp = XpBar::Create(body);
  xp->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -160});
  screen->xpBar = xp;
  auto button = [&](const char* name, bool left) {
    ui::Button* b = ui::CreateButton(name, body, "", {300, 90}, left ? Color::FromBytes(90, 100, 120)
                                                                    : Color::FromBytes(30, 186, 119));
    // This is only a starting place, as Bind moves the button whenever it gets a new action.
    ui::Place(b->gameObject()->GetComponent<ui::RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f},
              {left ? -buttonClosePos : buttonClosePos, buttonYPos}, {300, 90});
    ui::Text* label = b->gameObject()->transform().childCount() > 0
                          ? b->gameObject()->transform().GetChild(0)->gameObject()->GetComponent<ui::Text>()
                          : nullptr;
    if (label) label->SetFontSize(30);
    pw::Ref<PracticeResultUI> self(screen);
    // Each button is subscribed once. The side is captured by value and picks the slot at click
    // time, so a click always runs the action bound last.
    auto sub = b->onClick.Subscribe([self, left] {
      if (!self) return;
      auto& act = left ? self->_leftAction : self->_rightAction;
      // An empty slot is ignored, so a click before the first Bind does nothing.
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
  ui::Button* skip = ui::CreateButton("SkipButton", body, T("pratcise_skip_info"), {360, 90},
                                      Color::FromBytes(240, 160, 30));
  // Centred at -12 and 360 wide, the button covers x -192 to 168. A 300 wide neighbour clears it
  // only at -342 or less on the left and 318 or more on the right.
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
  // The rank bar of a challenge, drawn over the screen where the experience bar would be.
  ChallengeBar* bar = PracticePrefabs::RankBar();
  // One above the 20 given to this screen's canvas; if that number is raised, this one has to
  // follow.
  if (ui::Canvas* c = bar->mainCanvas.Get()) c->sortingOrder = 21;
  // The frame is found by name, so renaming it in RankBar would leave the bar at its default place
  // without an error.
  if (pw::Transform* frame = bar->transform().Find("Frame"))
    if (auto* rt = frame->gameObject()->GetComponent<ui::RectTransform>()) rt->SetAnchoredPosition({0, 215});
  screen->challengeBar = bar;
  auto* a = root->AddComponent<pw::Animator>();
  a->LoadController("Animations/PracticeResultUI");
  // The pause menu opens at time scale 0.
  a->updateMode = pw::AnimatorUpdateMode::UnscaledTime;
  a->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
  screen->animator = a;
  canvas->gameObject()->SetActive(true);
  // Goes through Hide rather than only switching the canvas off, so a new screen starts in the
  // same state as one that has been closed, with its challenge bar hidden too.
  screen->Hide();
  return screen;
}

// Looks at the button's own active flag, as SetValues last set it, and not at whether its parents
// are active.
bool PracticeResultUI::SkipShown() const { return skipButton && skipButton->gameObject()->activeSelf(); }

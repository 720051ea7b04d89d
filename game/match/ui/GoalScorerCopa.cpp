/*
 * Fills the goal banner's texts and badge and plays its entrance. The scorer, and then any
 * assister, is set before Show, because Show measures the name to work out how far the glow
 * travels. Show puts the parts at their hidden start values and restarts timer, and Update calls
 * Step until showAnim drops. Hide and ShowCanvas switch the canvases apart from that clock and
 * leave timer and showAnim as they are.
 */
#include "game/match/ui/GoalScorerCopa.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/TeamPlayerDefinition.h"
#include "game/core/StringFormat.h"
#include "game/progress/TeamCustomizationProgress.h"
#include "game/services/Vud.h"

using pw::Color;
using pw::Mathf::Lerp;

namespace {
// Long names are narrowed to their box rather than run past the strip.
void FitWidth(pw::ui::Text* t) {
  if (!t) return;
  const float box = t->rectTransform()->rect().width, wanted = t->preferredWidth();
  // A text that wants 925 in a box of 740 is scaled to 0.8. One that fits gets 1, which also
  // clears the narrowing left by an earlier, longer name.
  const float sx = wanted > box && wanted > 0.0f ? box / wanted : 1.0f;
  t->transform().SetLocalScale({sx, 1.0f, 1.0f});
}
// Names typed in the team editor may hold markup characters: shown as typed, never as tags.
void SetPlain(pw::ui::Text* t, const std::string& s) {
  if (!t) return;
  t->SetSupportRichText(false);
  t->SetText(s);
  FitWidth(t);
}
void SetAlpha(pw::ui::Graphic* g, Color rgb, float a) {
  if (g) g->SetColor(Color(rgb.r, rgb.g, rgb.b, a));
}
void SetScaleX(pw::Component* c, float x) {
  if (!c) return;
  pw::Vector3 s = c->transform().localScale();
  s.x = x;
  c->transform().SetLocalScale(s);
}
void SetScaleY(pw::Component* c, float y) {
  if (!c) return;
  pw::Vector3 s = c->transform().localScale();
  s.y = y;
  c->transform().SetLocalScale(s);
}
}  // namespace

// An edit replaces the number and both names together, even where an edited name is empty. A blank
// part is dropped along with its space: "Ana" and "" give "ANA".
void GoalScorerCopa::PlayerName(const TeamPlayerDefinition& def, int& number, std::string& name) {
  number = def.JerseyNumber();
  std::string first = def.FirstName(), last = def.LastName();
  std::shared_ptr<TeamCustomizationPlayer> edited;
  if (TeamCustomizationProgress::Instance().GetPlayerById(def.PlayerId(), edited) && edited) {
    number = edited->JerseyNumber();
    first = edited->FirstName();
    last = edited->LastName();
  }
  name = pw::ui::Utf8::ToUpper(first.empty() ? last : last.empty() ? first : first + Space + last);
}

void GoalScorerCopa::SetScorer(pw::ui::SpritePtr logo, const TeamPlayerDefinition& playerDef, int numOfGoals,
                               bool ownGoal) {
  int number = 0;
  std::string name;
  PlayerName(playerDef, number, name);
  const std::string line = StringFormat(ScorerNameFormat, number, name);
  SetPlain(scorerName.Get(), line);
  if (pw::ui::Text* t = scorerName.Get()) {
    // With shirt 10 the number and blanks take 6 characters, so a name of 18 makes 24 and keeps
    // size 58, while one of 19 makes 25 and drops to 40.
    t->SetFontSize(static_cast<int>(pw::ui::Utf8::Length(line)) < LongNameChars ? NameFontSize : LongNameFontSize);
    // SetPlain fitted the line at the previous font size, and the preferred width changes with the
    // size, so the fit is worked out again.
    FitWidth(t);
  }
  SetPlain(flavourText.Get(), ownGoal ? Vud::Get("own_goal")
                                      : StringFormat(ScorerNameFormat, Vud::Get("challenge_result_goals"), numOfGoals));
  if (teamLogo) teamLogo->SetSprite(std::move(logo));
}

void GoalScorerCopa::SetScorer(pw::ui::SpritePtr logo, int jersey, const std::string& name, bool ownGoal) {
  SetPlain(scorerName.Get(), StringFormat(ScorerNameFormat, jersey, pw::ui::Utf8::ToUpper(name)));
  SetPlain(flavourText.Get(), ownGoal ? Vud::Get("own_goal") : std::string());
  if (teamLogo) teamLogo->SetSprite(std::move(logo));
}

void GoalScorerCopa::SetAssister(pw::ui::SpritePtr /*logo*/, const TeamPlayerDefinition& playerDef) {
  int number = 0;
  std::string name;
  PlayerName(playerDef, number, name);
  SetPlain(flavourText.Get(), StringFormat(AssisterNameFormat, Vud::Get("game_goal_assister"), name));
}

void GoalScorerCopa::Show() {
  SetAlpha(teamLogo.Get(), Color::White(), 0.0f);
  SetAlpha(scorerName.Get(), Color::White(), 0.0f);
  SetAlpha(flavourText.Get(), Color::Black(), 0.0f);
  SetAlpha(glowImg.Get(), Color::White(), 0.0f);
  if (glowImg) glowImg->rectTransform()->SetAnchoredPosition({0.0f, 0.0f});
  if (logoTr) logoTr->transform().SetLocalScale({0.0f, 1.0f, 1.0f});
  if (flavourBg) flavourBg->transform().SetLocalScale({1.0f, 0.0f, 1.0f});
  if (bgCanvas) bgCanvas->transform().SetLocalScale({0.0f, 1.0f, 1.0f});

  auto* bgRect = bgCanvas ? bgCanvas->GetComponent<pw::ui::RectTransform>() : nullptr;
  // A strip of 880, a name of 600 and a glow of 220 give a travel of 1700. A missing part adds 0.
  glowLimit = (bgRect ? bgRect->sizeDelta().x : 0.0f) + (scorerName ? scorerName->preferredWidth() : 0.0f) +
              (glowImg ? glowImg->rectTransform()->sizeDelta().x : 0.0f);
  timer = 0.0f;
  // Step raises the speed for the glow stages, so a replay has to set it back.
  animSpeed = 3.0f;
  showAnim = true;
  if (mainCanvas) mainCanvas->SetEnabled(true);
  if (bgCanvas) bgCanvas->SetEnabled(true);
}

void GoalScorerCopa::ShowCanvas() {
  if (mainCanvas) mainCanvas->SetEnabled(true);
  if (bgCanvas) bgCanvas->SetEnabled(true);
}

void GoalScorerCopa::Hide() {
  if (mainCanvas) mainCanvas->SetEnabled(false);
  if (bgCanvas) bgCanvas->SetEnabled(false);
}

void GoalScorerCopa::Update() {
  if (test) {
    test = false;
    Show();
    return;
  }
  if (showAnim && animSpeed > 0.0f) Step();
}

void GoalScorerCopa::Step() {
  // Scaled time: a paused match holds the banner where it is.
  timer += pw::Time::deltaTime() * animSpeed;
  // A stage lasts one unit of timer, a third of a second at speed 3. Finished stages are still
  // evaluated with a fraction above 1, so the motion counts on Lerp stopping at its end value.
  if (timer >= 0.0f) SetScaleX(bgCanvas.Get(), tmp = Lerp(0.0f, 1.0f, timer));
  if (timer >= 1.0f) {
    SetScaleY(flavourBg.Get(), tmp = Lerp(0.0f, 1.0f, timer - 1.0f));
    SetAlpha(scorerName.Get(), Color::White(), Lerp(0.0f, 0.9f, timer - 1.0f));
  }
  if (timer >= 2.0f) {
    tmp = Lerp(0.0f, 1.0f, timer - 2.0f);
    SetAlpha(flavourText.Get(), Color::Black(), tmp);
    SetScaleX(logoTr.Get(), tmp);
  }
  if (timer >= 3.0f) SetAlpha(teamLogo.Get(), Color::White(), Lerp(0.0f, 1.0f, timer - 3.0f));
  if (timer >= 4.0f) {
    animSpeed = 4.5f;
    if (glowImg) {
      // Half rate: the slide spans both glow stages and reaches glowLimit at timer 6, while the
      // alpha peaks at 5.
      glowImg->rectTransform()->SetAnchoredPosition({Lerp(0.0f, glowLimit, (timer - 4.0f) * 0.5f), 0.0f});
      SetAlpha(glowImg.Get(), Color::White(), Lerp(0.0f, 1.0f, timer - 4.0f));
    }
  }
  // Has to follow the block above, which also writes the glow's alpha on these frames; the last
  // write wins.
  if (timer >= 5.0f) SetAlpha(glowImg.Get(), Color::White(), Lerp(1.0f, 0.0f, timer - 5.0f));
  // Tested last, so the closing frame still writes the end values even when one long frame jumps
  // several stages.
  if (timer >= 6.0f) showAnim = false;
}

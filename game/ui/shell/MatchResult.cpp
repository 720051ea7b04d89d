/*
 * Writes a leg's scores into two texts and shapes their look through colour and alpha. Set and
 * Reset form a pair: Set fills the cell and can switch a penalty mark on, and Reset is what
 * switches the marks off again. Neither touches colours or alpha, which stay until SetColors or
 * SetAlphaLoser changes them.
 */
#include "game/ui/shell/MatchResult.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
void Alpha(pw::ui::Graphic* g, float a) {
  if (!g) return;
  pw::Color c = g->color();
  c.a = a;
  g->SetColor(c);
}
}  // namespace

void MatchResult::Set(int home, int away, bool penaltyD, bool penaltyH) {
  if (!domaci || !hostia) return;
  domaci->SetText(std::to_string(home));
  hostia->SetText(std::to_string(away));
  // At most one mark is lit, and penaltyD wins if both flags are true. With both false the marks
  // keep their state, so a reused cell needs Reset first.
  if (penaltyD) {
    if (penaltyDomaci) penaltyDomaci->SetEnabled(true);
  } else if (penaltyH) {
    if (penaltyHostia) penaltyHostia->SetEnabled(true);
  }
}

void MatchResult::Reset() {
  if (!domaci || !hostia) return;
  domaci->SetText("");
  hostia->SetText("");
  if (penaltyDomaci) penaltyDomaci->SetEnabled(false);
  if (penaltyHostia) penaltyHostia->SetEnabled(false);
}

void MatchResult::SetColors(pw::Color c, bool home) {
  if (!domaci || !hostia) return;
  (home ? domaci : hostia)->SetColor(c);
  if (pw::ui::Image* mark = (home ? penaltyDomaci : penaltyHostia).Get()) mark->SetColor(c);
}

void MatchResult::SetAlphaLoser(bool home, bool isMyMatch) {
  if (!domaci || !hostia) return;
  pw::ui::Text* loser = home ? domaci.Get() : hostia.Get();
  pw::ui::Text* winner = home ? hostia.Get() : domaci.Get();
  Alpha(home ? domaciBg.Get() : hostiaBg.Get(), loserAlpha);
  Alpha(loser, loserAlpha);
  Alpha(home ? hostiaBg.Get() : domaciBg.Get(), isMyMatch ? 0.9f : 0.75f);
  Alpha(winner, 1.0f);
  if (pw::ui::Image* mark = (home ? penaltyDomaci : penaltyHostia).Get()) {
    pw::Color c = winner->color();
    c.a = 1.0f;
    mark->SetColor(c);
  }
}

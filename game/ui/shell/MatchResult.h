#pragma once
// The score cell of one leg inside a tie box of the knock-out tree: both scores, a penalty mark
// for a side that won a shoot-out, and the winner's and loser's look. Every operation does nothing
// while either score text is missing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui

class MatchResult : public pw::Component {
 public:
  void Set(int home, int away, bool penaltyD, bool penaltyH);
  void Reset();
  // The home (or away) score and its penalty mark take the colour.
  void SetColors(pw::Color c, bool home);
  // `home` true: the home side lost. The loser fades to loserAlpha, the winner stands out.
  void SetAlphaLoser(bool home, bool isMyMatch);

  pw::Ref<pw::ui::Text> domaci, hostia;                 // home and away score
  pw::Ref<pw::ui::Image> penaltyDomaci, penaltyHostia;  // penalty marks, optional
  pw::Ref<pw::ui::Image> domaciBg, hostiaBg;            // backgrounds, optional
  float loserAlpha = 0.3f;
};

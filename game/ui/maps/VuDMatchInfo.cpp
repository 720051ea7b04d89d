/*
 * Draws a tie's two flags and its aggregate from what the match nodes report. A node calls
 * SetTeams and then SetFinalScore, and homeScore and awayScore carry the goals from one leg's call
 * to the next.
 */
#include "game/ui/maps/VuDMatchInfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/maps/VuDMatchNode.h"

bool VuDMatchInfo::IsHomeNode(const VuDMatchNode* n) const { return homeNode && homeNode.Get() == n; }

// A tie without an away node is a single match, which makes its home node the final.
bool VuDMatchInfo::IsFinalMatchNode(const VuDMatchNode* n) const { return !awayNode && IsHomeNode(n); }

void VuDMatchInfo::SetTeams(pw::ui::SpritePtr home, pw::ui::SpritePtr away, bool completed) {
  const pw::Color dim(1, 1, 1, 0.4f);
  if (pw::ui::Image* h = homeTeamImg.Get()) {
    h->SetSprite(home ? home : noTeamImage);
    h->SetColor(home ? pw::Color::White() : dim);
  }
  if (pw::ui::Image* a = awayTeamImg.Get()) {
    a->SetSprite(away ? away : noTeamImage);
    a->SetColor(away && !completed ? pw::Color::White() : dim);
  }
}

void VuDMatchInfo::SetFinalScore(int my, int their, bool, bool roundComplete) {
  logoPosX = LogoPosX;
  auto place = [this](int x) {
    if (pw::ui::Image* h = homeTeamImg.Get()) h->transform().SetLocalPosition({static_cast<float>(-x), 0, 0});
    if (pw::ui::Image* a = awayTeamImg.Get()) a->transform().SetLocalPosition({static_cast<float>(x), 0, 0});
  };
  // Without a score text no goals are stored; the logos just take their default offset of 120 to
  // either side.
  pw::ui::Text* t = finalScoreText.Get();
  if (!t) {
    place(LogoPosX);
    return;
  }
  // With 2-1 stored and a second leg of 1-1 the totals become 3-2; both have one digit, so the
  // logos sit at 180 - 30 = 150.
  if (roundComplete) {
    homeScore += my;
    awayScore += their;
    // Wider totals push the logos out: 150, 165 or 180.
    logoPosX = 180 - 15 * ((homeScore < 10 ? 1 : 0) + (awayScore < 10 ? 1 : 0));
    place(logoPosX);
    t->SetColor(pw::Color::FromBytes(131, 255, 244, 128));
    t->SetText("<color=#83FFF4FF>" + std::to_string(homeScore) + "</color>-" + std::to_string(awayScore));
  } else {
    place(LogoPosX);
    homeScore = my;
    awayScore = their;
  }
  t->gameObject()->SetActive(roundComplete);
}

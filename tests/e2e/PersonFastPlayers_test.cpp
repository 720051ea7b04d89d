// The fast-footballers rule variant in the real match with second-generation footballers, played
// by a person on the keys: after the kick-off tap he runs with the arrows held, and every
// footballer on the pitch, his and the computer's, covers far more ground than in the same
// stretch of a classic match. Their clips once ignored the match's animation speed, so the
// variant played exactly as a classic match. (First-generation footballers steer at their own
// pace; the variant only quickens their clips.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/match/Game.h"
#include "game/match/Team.h"
#include "game/players/SoccerPlayer.h"
#include "support/PersonQuickMatch.h"
#include "support/TestEngine.h"

namespace {

constexpr int Fps = 60;

struct Ground {
  float everyone = 0;  // metres a footballer covers on average
  float person = 0;    // metres the footballer the person steers covers
};

// Taps the kick-off a second late, then holds Right for two seconds and Up for two, the way a
// person runs at the defence; the ground is counted over those four seconds of live play.
Ground PlayStretch(const std::string& special) {
  pwtest::TestEngine te{5};
  Ground out;
  std::string error;
  if (!pwtest::StartPersonQuickMatch(te, error, "second", "second", special)) {
    ADD_FAILURE() << error;
    return out;
  }
  if (!pwtest::TapKickOff(te, Fps)) {
    ADD_FAILURE() << "the kick-off is taken";
    return out;
  }
  Game* g = Game::Instance();
  std::vector<SoccerPlayer*> all;
  for (Team* t : {g->TeamA(), g->TeamB()})
    for (const auto& p : t->Players())
      if (p.Get()) all.push_back(p.Get());
  EXPECT_EQ(all.size(), 22u);
  std::vector<pw::Vector3> last;
  for (SoccerPlayer* p : all) last.push_back(p->Position());
  float total = 0;
  pwtest::PersonKeys keys(te->input());
  for (int f = 0; f < 4 * Fps; ++f) {
    const int now = static_cast<int>(te->time().frameCount);
    if (f == 0) keys.Press("Right", 2 * Fps, now);
    if (f == 2 * Fps) keys.Press("Up", 2 * Fps, now);
    SoccerPlayer* me = g->ControlledPlayer();
    const pw::Vector3 mine = me ? me->Position() : pw::Vector3(0.0f);
    te.Frames(1);
    keys.Step(now + 1);
    if (me && me == g->ControlledPlayer()) {
      pw::Vector3 d = me->Position() - mine;
      d.y = 0;
      out.person += glm::length(d);
    }
    for (size_t k = 0; k < all.size(); ++k) {
      pw::Vector3 d = all[k]->Position() - last[k];
      d.y = 0;
      total += glm::length(d);
      last[k] = all[k]->Position();
    }
  }
  EXPECT_TRUE(g->IsPlaying()) << "the stretch stays in live play";
  out.everyone = all.empty() ? 0 : total / all.size();
  return out;
}

TEST(PersonFastPlayers, EveryFootballerCoversFarMoreGroundThanInAClassicMatch) {
  const Ground classic = PlayStretch("None");
  const Ground fast = PlayStretch("FastPlayers");
  ASSERT_GT(classic.everyone, 1.0f) << "the footballers move in the classic match";
  ASSERT_GT(classic.person, 4.0f) << "the person's footballer runs on the keys";
  EXPECT_GT(fast.everyone, 1.4f * classic.everyone)
      << "classic " << classic.everyone << " m a footballer, fast " << fast.everyone;
  EXPECT_GT(fast.person, 1.4f * classic.person) << "classic " << classic.person << " m, fast " << fast.person;
}

}  // namespace

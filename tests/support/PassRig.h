#pragma once
// The passing games on the mini-game rig with the steering double: a level of the game made
// here, waiting for its first tap, and the ball moved as kicks and receptions move it.
#include <optional>
#include <utility>
#include <vector>

#include "game/match/Ball.h"
#include "game/match/BallOwner.h"
#include "support/MiniGameRig.h"

template <class T>
struct PassRig {
  // A career level (no challenge type) or a challenge level of `type`.
  explicit PassRig(int objectives = 3, std::optional<LevelChallengeType> type = std::nullopt,
                   std::vector<int> ranks = {}, uint64_t seed = 5)
      : rig(pwtest::MiniGameRig::Options{seed, {}, "", true}) {
    pwtest::RigLevel l;
    l.data = T::Name;
    l.objectives = objectives;
    l.attempts = 10;
    if (type) {
      l.challenge = *type;
      l.flags = *type == LevelChallengeType::Time    ? LevelChallengeTypeFlag::Time
                : *type == LevelChallengeType::Score ? LevelChallengeTypeFlag::Score
                                                     : LevelChallengeTypeFlag::Attempts;
      l.attempts = 0;
      l.ranks = std::move(ranks);
    } else {
      l.type = GameType::Pratcise;
    }
    rig.Start(l);
    rig.RunUntil([this] { return game() != nullptr; }, 300);
  }
  T* game() const { return rig.template As<T>(); }
  Ball* ball() const { return Ball::Instance(); }
  void Play() {
    rig.Tap();
    rig.Frames(2);
  }
  // The holder lets the ball go, as a kick does.
  void Free() {
    if (BallOwner* o = ball()->Owner()) o->GiveBall(nullptr);
    else ball()->GiveTo(nullptr);
  }
  // The ball rolling free from `from` (a spot clear of the game's zones) towards `to`.
  void Kick(pw::Vector3 from, pw::Vector3 to, int frames = 2) {
    Free();
    ball()->SetPosition(from, true);
    ball()->PassTo(to, 0.6f, false, false, false);
    rig.Frames(frames);
  }
  // The ball brought to rest at `at`, then received by `with` (none: left free).
  void Rest(pw::Vector3 at, BallOwner* with) {
    Free();
    ball()->SetPosition(at, true);
    if (with) with->GiveBall(ball());
    rig.Frames(2);
  }
  pwtest::MiniGameRig rig;
};

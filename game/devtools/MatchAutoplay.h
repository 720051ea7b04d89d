#pragma once
// --autoplay: plays matches with nobody at the controls. The computer takes the user's side at
// each kick-off (GameInfo still names the user's side, so the results are the user's); each tap
// the match waits for is given 0.5 s later as a player would give it (a press on the pitch, the
// result window's continue button, an ad's close button), and once the last of --matches N
// matches has returned to the menu the run ends. With an input script driving the menu the
// script ends the run instead.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class MatchAutoplay : public pw::Component {
 public:
  static constexpr float AnswerDelay = 0.5f;

  // Creates the persistent "__MatchAutoplay"; `refill` fills GameInfo again before each further
  // match. The run quits after `matches` matches have ended in the menu.
  enum class Ending { QuitAfterLastMatch, LeftToScript };
  static MatchAutoplay* Start(int matches, std::function<void()> refill, Ending ending = Ending::QuitAfterLastMatch);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  int MatchesPlayed() const { return _played; }

 private:
  void Press(float x, float y);
  void OnSceneLoaded(int buildIndex);
  bool AnswerAd();
  bool AnswerResultWindow();

  // The computer takes over a side the user would play, once per match.
  void TakeUserSides();

  int _matches = 1;
  Ending _ending = Ending::QuitAfterLastMatch;
  bool _sidesTaken = false;
  int _played = 0;
  bool _inMatch = false;
  float _waited = 0.0f;
  float _adWaited = 0.0f;
  int _menuFrames = -1;
  int _releaseFrame = -1;
  std::function<void()> _refill;
  pw::Subscription _loaded;
};

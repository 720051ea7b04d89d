/*
 * Draws one leg as locked, open or played and passes its flags and goals on to the tie panel.
 * Setup runs the base set-up, asks the tie which leg this node is, styles the node and ends with
 * SetFinalScore on the tie. The progress data speaks of my and their side, so Setup maps both to
 * home and away before drawing.
 */
#include "game/ui/maps/VuDMatchNode.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/progress/VuDProgressNode.h"
#include "game/services/Vud.h"
#include "game/ui/maps/VuDMatchInfo.h"
#include "game/ui/shell/MainMenu.h"

namespace {
constexpr const char* Winner = "<color=#83FFF4FF>";
constexpr pw::Color ResultColor = pw::Color::FromBytes(131, 255, 244, 128);

// Null for an id of 0 or less, a missing database or an unknown team; Setup then leaves the
// image's sprite as it is.
pw::ui::SpritePtr FlagOf(int teamId) {
  const TeamDefinition* t = teamId > 0 && Database::Teams() ? Database::Teams()->GetTeamById(teamId) : nullptr;
  return t ? DescriptorArt::Sprite(t->Flag()) : nullptr;
}

void Active(const pw::Ref<pw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void Active(pw::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
}  // namespace

// A draw colours both numbers. For 2, 1 and a shoot-out the text is a coloured 2 followed by
// "-1p": the letter comes after the away goals whoever won.
std::string VuDMatchNode::ScoreText(int homeGoals, int awayGoals, bool shootout) {
  const std::string h = std::to_string(homeGoals), a = std::to_string(awayGoals), p = shootout ? "p" : "";
  if (homeGoals > awayGoals) return Winner + h + "</color>-" + a + p;
  if (awayGoals > homeGoals) return h + "-" + Winner + a + "</color>" + p;
  return Winner + h + "</color>-" + Winner + a + "</color>" + p;
}

pw::Transform* VuDMatchNode::PlayButtonTransform() const { return playButton ? &playButton->transform() : nullptr; }

void VuDMatchNode::UpdateName() {
  const bool home = matchParent && matchParent->IsHomeNode(this);
  if (pw::ui::Text* t = matchName.Get()) t->SetText(Vud::Get(home ? "match_home" : "match_away", "Not Translated"));
}

void VuDMatchNode::Setup(LoCUI* screen, VuDProgressNode* item, bool forceLock) {
  VuDBaseNode::Setup(screen, item, forceLock);
  auto* m = dynamic_cast<VuDMatchProgressNode*>(item);
  VuDMatchInfo* tie = matchParent.Get();
  if (!tie || !m) return;
  if (m->GetStage() == VuDMatchStage::PlayOff) type = static_cast<int>(VuDNodeType::PlayoffMatch);
  // The final is a home node without an away partner, so it counts as home but not as firstLeg and
  // can complete its tie alone.
  const bool home = tie->IsHomeNode(this);
  const bool final = tie->IsFinalMatchNode(this);
  const bool firstLeg = home && !final;
  UpdateName();
  pw::ui::Image* ic = icon.Get();
  if (ic) ic->transform().SetLocalEulerAngles({0, 0, 0});
  pw::ui::Image* border = bgBorder.Get();
  pw::ui::Image* b = bg.Get();
  pw::ui::Text* result = matchResult.Get();
  // forceLock wins over the progress: a completed leg set up with it is drawn locked and does not
  // count as played.
  const bool locked = forceLock || !m->Open();
  const bool played = !locked && m->Completed();
  if (locked) {
    Active(result, false);
    if (border) border->SetColor(InactiveBorderColor);
    if (ic) {
      ic->gameObject()->SetActive(true);
      ic->transform().SetLocalPosition({0, 10, 0});
    }
    if (b) {
      b->SetSprite(inactiveBg);
      b->SetColor(InactiveBgColor);
    }
    Active(done, false);
    Active(playButton, false);
    Active(homeTeam.Get(), false);
    Active(awayTeam.Get(), false);
  } else {
    if (ic) {
      ic->gameObject()->SetActive(false);
      ic->transform().SetLocalPosition({0, 0, 0});
    }
    if (border) border->SetColor(played ? ActiveBorderColor : InactiveBorderColor);
    if (b) {
      b->SetSprite(activeBg);
      b->SetColor(pw::Color::White());
    }
    // The done mark belongs to the whole tie: a played first leg shows its score without it, a
    // played second leg or final shows both.
    Active(done, played && !firstLeg);
    Active(playButton, !played);
    Active(result, played);
    if (played && result) {
      result->SetColor(ResultColor);
      // In an away leg the user's goals are the second number: MyScore 2 and TheirScore 1 read
      // 1-2.
      const int homeGoals = home ? m->MyScore() : m->TheirScore(), awayGoals = home ? m->TheirScore() : m->MyScore();
      result->SetText(ScoreText(homeGoals, awayGoals, m->WasShootout()));
    }
    pw::ui::Image* mine = home ? homeTeam.Get() : awayTeam.Get();
    pw::ui::Image* theirs = home ? awayTeam.Get() : homeTeam.Get();
    Active(mine, true);
    Active(theirs, true);
    MainMenu* hub = MainMenu::Instance();
    if (pw::ui::SpritePtr f = hub ? FlagOf(hub->SelectedVuDTeamID()) : nullptr; f && mine) mine->SetSprite(f);
    if (pw::ui::SpritePtr f = FlagOf(m->EnemyTeamId()); f && theirs) theirs->SetSprite(f);
    // The loser of this leg fades to 0.4. After a draw both flags stay opaque, even when a
    // shoot-out decided it.
    float myAlpha = 1.0f, theirAlpha = 1.0f;
    if (played) {
      if (m->MyScore() > m->TheirScore()) theirAlpha = 0.4f;
      if (m->TheirScore() > m->MyScore()) myAlpha = 0.4f;
    }
    if (mine) mine->SetColor(pw::Color(1, 1, 1, myAlpha));
    if (theirs) theirs->SetColor(pw::Color(1, 1, 1, theirAlpha));
    // The sprites are read back from the images, so the tie shows the same flags as the node,
    // including one kept because its lookup failed.
    tie->SetTeams(mine ? mine->sprite() : nullptr, theirs ? theirs->sprite() : nullptr, firstLeg ? false : m->Completed());
  }
  // A locked first leg resets the tie to its placeholder flags. A locked second leg leaves them
  // alone, so the flags set by the first leg survive.
  if (locked && firstLeg) tie->SetTeams(nullptr, nullptr, false);
  // A first leg reports the round as incomplete even when played, which makes the tie store its
  // goals and keep the aggregate hidden until the second leg is completed.
  tie->SetFinalScore(m->MyScore(), m->TheirScore(), false, firstLeg ? false : m->Completed());
}

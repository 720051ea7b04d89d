/*
 * Switches a cup level panel between its four layouts and runs the play button's shimmer. A panel
 * is filled in order: Begin resets the button's text size, one Show method sets the texts and
 * layout, and Finish sets up the buttons and the shimmer timer. Update then fires the shimmer each
 * time that timer runs out.
 */
#include "game/ui/maps/CupInfoPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"
#include "game/services/Vud.h"
#include "game/ui/maps/MapInfoPanel.h"

namespace {
std::string Get(const char* key) { return Vud::Get(key, "Not Translated"); }
void Text(const pw::Ref<pw::ui::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
}  // namespace

// Each call sets the four canvases together, so the layout of the previous level cannot stay
// visible under the new one.
void CupInfoPanel::Layouts(bool normal, bool team, bool match, bool reward) {
  if (normalModeCanvas) normalModeCanvas->SetActive(normal);
  if (teamModeCanvas) teamModeCanvas->SetActive(team);
  if (matchModeCanvas) matchModeCanvas->SetActive(match);
  if (rewardModeCanvas) rewardModeCanvas->SetActive(reward);
}

void CupInfoPanel::Begin() {
  // ShowTeamPick shrinks this text from 60 to 44; without the reset the smaller size would stay
  // for the next level shown in the same panel.
  if (pw::ui::Text* t = playButtonText.Get()) t->SetFontSize(PlayFontSize);
}

void CupInfoPanel::ShowPractice(const std::string& titleText) {
  Text(title, titleText);
  Text(playButtonText, Get("pratcise_play"));
  Layouts(true, false, false, false);
}

void CupInfoPanel::ShowTeamPick(const char* buttonKey, pw::ui::SpritePtr flag) {
  Text(title, Get("label_pickteam"));
  Text(playButtonText, Get(buttonKey));
  if (pw::ui::Text* t = playButtonText.Get()) t->SetFontSize(TeamPickFontSize);
  Layouts(false, true, false, false);
  // Without a flag the logo keeps the sprite it had, unlike Flag below, which passes on whatever
  // sprite it is given.
  if (flag)
    if (pw::ui::Image* logo = teamLogo.Get()) logo->SetSprite(std::move(flag));
}

void CupInfoPanel::ShowMatch(const std::string& titleText) {
  Text(title, titleText);
  Text(matchDesc, Get("copa_match_desc"));
  Text(playButtonText, Get("pratcise_play"));
  Layouts(false, false, true, false);
}

void CupInfoPanel::ShowTrophy(const std::string& titleText) {
  Text(title, titleText);
  Text(playButtonText, Get("mainmenu_reward_claim"));
  Layouts(false, false, false, true);
}

const TeamDefinition* CupInfoPanel::TeamOf(int id) {
  // Ids of 0 or less are turned away before the table is asked, and a missing table also gives
  // null.
  return id > 0 && Database::Teams() ? Database::Teams()->GetTeamById(id) : nullptr;
}

void CupInfoPanel::Flag(pw::ui::Image* img, pw::ui::SpritePtr sprite, float alpha) {
  if (!img) return;
  img->SetSprite(std::move(sprite));
  img->SetAlpha(alpha);
}

void CupInfoPanel::Finish(bool shimmer, bool replay, bool interactable, bool adInteractable, const char* adInfoKey,
                          const BaseChallengeDefinition* practice) {
  playButtonAnimation = shimmer;
  // Fired even without a shimmer, so an animation left over from the previous level does not run
  // on.
  if (pw::Animator* a = playButtonAnimator.Get()) a->SetTrigger("default");
  // The first shimmer comes 3 to 5 seconds after the panel is filled, later ones 4 to 6 seconds
  // apart. Without a shimmer the old timer value does no harm, because Update returns before
  // reading it.
  if (shimmer) gradientTimer = pw::Random::Float(3.0f, 5.0f);
  MapInfoPanel::ShowPlayButtons(*this, replay, interactable, adInteractable, adInfoKey);
  if (practice) MapInfoPanel::FillPractice(*this, *practice, practice->PratciseId());
}

void CupInfoPanel::Update() {
  // The base update comes before the early return, so it also runs for a panel whose button does
  // not shimmer.
  CareerModeInfoWindow::Update();
  if (!playButtonAnimation) return;
  gradientTimer -= pw::Time::deltaTime();
  if (gradientTimer <= 0.0f) {
    if (pw::Animator* a = playButtonAnimator.Get()) a->SetTrigger("gradient");
    gradientTimer = pw::Random::Float(4.0f, 6.0f);
  }
}

/*
 * Fills and switches the widgets of a career info window for the cup maps, and describes the play
 * button's animation as JSON that AnimatorController parses. The functions keep no state: each
 * writes straight into the panel it is handed. Most widgets are tested before use, so a panel
 * without a given text, image or button simply skips that part. Texts are looked up by key through
 * Get and then put into the window's own format strings.
 */
#include "game/ui/maps/MapInfoPanel.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/core/Core.h"
#include "game/core/StringFormat.h"
#include "game/core/Utils.h"
#include "game/services/Vud.h"
#include "game/ui/maps/PracticeImageArt.h"
#include "game/ui/modes/CareerModeInfoWindow.h"

namespace {
std::string Get(const char* key) { return Vud::Get(key, "Not Translated"); }
void Text(const pw::Ref<pw::ui::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
std::string Fill(const std::string& format, const std::string& value) { return StringFormat(format, value); }
}  // namespace

namespace MapInfoPanel {

std::shared_ptr<const pw::AnimatorController> PlayButtonController() {
  using nlohmann::json;
  // Turns {time, value} pairs into an array of two-element arrays. The arrays are built explicitly
  // because nlohmann reads a braced list made only of pairs that start with a string as an object.
  auto curve = [](std::initializer_list<std::pair<float, float>> keys) {
    json c = json::array();
    for (auto [t, v] : keys) c.push_back(json::array({t, v}));
    return c;
  };
  // The light crosses from x -260 to 260 in 1.2 s. Its alpha is 0 at both ends and 0.5 between 0.4
  // s and 0.8 s, so the jump back to the start is not seen.
  json sweep = {{"length", 1.2},
                {"loop", false},
                {"properties", json::array({{{"path", "Shine"}, {"property", "anchoredPosition.x"},
                                             {"curves", json::array({curve({{0.0f, -260.0f}, {1.2f, 260.0f}})})}},
                                            {{"path", "Shine"}, {"property", "alpha"},
                                             {"curves", json::array({curve({{0.0f, 0.0f}, {0.4f, 0.5f}, {0.8f, 0.5f}, {1.2f, 0.0f}})})}}})}};
  // Holds the Shine's alpha at 0, so the light stays hidden while the button rests. The position
  // is left alone, as the sweep sets it from its own first key.
  json rest = {{"length", 0.05},
               {"loop", false},
               {"properties", json::array({{{"path", "Shine"}, {"property", "alpha"}, {"curves", json::array({curve({{0.0f, 0.0f}, {0.05f, 0.0f}})})}}})}};
  // A transition that fires on one trigger and switches at once (duration 0). Its two states
  // appear only in the name, so keep that text in step with the state names below.
  auto to = [](const char* name, const char* trigger) {
    return json{{"name", name}, {"conditions", json::array({{{"parameter", trigger}, {"mode", "if"}}})}, {"duration", 0}};
  };
  // Has no condition, only an exit time of 1.0: the sweep plays through once and falls back to
  // rest by itself. The "default" trigger can still cut it short.
  json done = {{"name", "Gradient -> Default"}, {"conditions", json::array()}, {"duration", 0}, {"hasExitTime", true}, {"exitTime", 1.0}};
  json controller = {
      {"parameters", json::array({{{"name", "default"}, {"type", "trigger"}}, {{"name", "gradient"}, {"type", "trigger"}}})},
      {"clips", {{"PlayDefault", rest}, {"PlayGradient", sweep}}},
      {"layers", json::array({{{"name", "Base"},
                               {"defaultState", "Default"},
                               {"states", json::array({{{"name", "Default"}, {"motion", "PlayDefault"}},
                                                       {{"name", "Gradient"}, {"motion", "PlayGradient"}}})},
                               {"transitions", json::array({to("Default -> Gradient", "gradient"), to("Gradient -> Default", "default"),
                                                            done})}}})}};
  return pw::AnimatorController::FromJson(controller);
}

// Works from the top of the panel down: picture, challenge kind, then ranks. The rank step can be
// skipped while the first two have already been written.
void FillPractice(CareerModeInfoWindow& panel, const BaseChallengeDefinition& level, int practiceId) {
  if (practiceId > 0)
    if (pw::ui::Image* img = panel.image.Get()) img->SetSprite(PracticeImageArt::ForPractice(practiceId));
  const char* typeKey = nullptr;
  const char* descKey = nullptr;
  // The Goals flag is tested before Type() and wins over it. Such a level shows the attempts label
  // but has its own description.
  if (level.HasType(LevelChallengeTypeFlag::Goals)) {
    typeKey = "challenge_type_attempts";
    descKey = "challenge_goals_desc";
  } else {
    switch (level.Type()) {
      case LevelChallengeType::Time: typeKey = "challenge_type_time", descKey = "challenge_time_desc"; break;
      case LevelChallengeType::Attempts: typeKey = "challenge_type_attempts", descKey = "challenge_attempt_desc"; break;
      case LevelChallengeType::Score: typeKey = "challenge_type_score", descKey = "challenge_score_desc"; break;
      // An unlisted type leaves both keys null, which gives empty texts below instead of a lookup
      // with a null key.
      default: break;
    }
  }
  const std::string typeText = typeKey ? Get(typeKey) : std::string();
  Text(panel.gameMode, StringFormat(CareerModeInfoWindow::GameModeFormat, Get("challenge_type_label"), Utils::WhiteBold(typeText)));
  // The rows are filled only when their number equals the level's rank count; otherwise they keep
  // what they showed. The loop below also stops at three, so a fourth row would not be written.
  if (panel.ranks.empty() || static_cast<int>(panel.ranks.size()) != level.NumRanks()) return;
  const std::string desc = descKey ? Get(descKey) : std::string();
  for (int i = 0; i < 3 && i < static_cast<int>(panel.ranks.size()); ++i) {
    const LevelChallengeRank* rank = level.GetRank(i);
    if (!rank) continue;
    // A reward below 1 counts as not set, and the base reward for that rank index is shown
    // instead.
    if (pw::ui::Text* r = panel.ranks[static_cast<size_t>(i)].Reward())
      r->SetText(std::to_string(rank->Reward() < 1 ? BaseChallengeDefinition::GetBaseReward(i) : rank->Reward()));
    // The threshold goes into the description twice, first plain and then wrapped in the white
    // rich text format, so a translation can use either form. The result is then placed in the
    // row's own format.
    if (pw::ui::Text* l = panel.ranks[static_cast<size_t>(i)].Label())
      l->SetText(Fill(CareerModeInfoWindow::RankDescFormat,
                      StringFormat(desc, rank->Threshold(), Fill(Core::WhiteRichText, std::to_string(rank->Threshold())))));
  }
}

void ShowPlayButtons(CareerModeInfoWindow& panel, bool replay, bool interactable, bool adInteractable, const char* adInfoKey) {
  if (panel.playAdButtonObj) panel.playAdButtonObj->SetActive(replay);
  if (panel.playButtonObj) panel.playButtonObj->SetActive(!replay);
  if (pw::ui::Button* b = panel.playButton.Get()) b->SetInteractable(interactable);
  // The plain button is done at this point. The offer key is read only for a replay, so it matters
  // only then.
  if (!replay) return;
  Text(panel.playAdInfoText, Get(adInfoKey));
  // Widens the text's rect to fit its words, the icon and 15 units of spacing: a text 180 wide
  // with an icon 40 wide gets 235, or 195 without an icon. The width is measured from the current
  // words, so the button's text must be set before this call.
  if (pw::ui::Text* t = panel.playAdButtonText.Get()) {
    const float iconW = panel.playAdButtonIcon ? panel.playAdButtonIcon->sizeDelta().x : 0.0f;
    t->rectTransform()->SetSizeWithCurrentAnchors(pw::ui::RectTransform::Axis::Horizontal, t->preferredWidth() + iconW + 15.0f);
  }
  if (panel.playAdButtonObj)
    if (auto* b = panel.playAdButtonObj->GetComponent<pw::ui::Button>()) b->SetInteractable(adInteractable);
}

}  // namespace MapInfoPanel

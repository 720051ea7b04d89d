/*
 * Lays out team names side by side in a container and selects one by sliding that container. Setup
 * rebuilds the row but leaves the selection at index 0 without reporting it, so the owner has to
 * select a team afterwards. Arrows, clicks and lookups by id meet in SelectCountryIndex, which
 * moves the row and can tell the parent window; the window then answers through ChangeLogo and
 * ChangeStats. Init must come before Setup, as it supplies the spacing.
 */
#include "game/ui/screens/legacy/TeamSelectMenu.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/Database.h"
#include "game/content/TeamAttributes.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/ui/base/Team.h"
#include "game/ui/screens/QuickMatchNew.h"
#include "game/ui/screens/legacy/QuickMatch.h"
#include "game/ui/shell/GradientButtonEffect.h"

void TeamSelectName::Awake() { val = pw::Ref<pw::ui::Text>(gameObject()->GetComponent<pw::ui::Text>()); }

const std::string& TeamSelectName::Value() const {
  // Static, so the returned reference stays valid when there is no text component.
  static const std::string empty;
  const pw::ui::Text* t = val.Get();
  return t ? t->text() : empty;
}

void TeamSelectName::SetValue(const std::string& v) {
  // An unchanged string is not set again.
  if (pw::ui::Text* t = val.Get(); t && t->text() != v) t->SetText(v);
}

void TeamSelectName::SetColor(const pw::Color& c) {
  if (pw::ui::Text* t = val.Get()) t->SetColor(c);
}

nlohmann::json TeamSelectMenu::ControllerJson() {
  using nlohmann::json;
  // Pairs of time and scale: the row swells to 1.06 at 0.08 s and is back at 1 by 0.2 s, the
  // length of the clip.
  json scale = json::array({json::array({0, 1}), json::array({0.08, 1.06}), json::array({0.2, 1})});
  json nudge = {{"length", 0.2}, {"loop", false}, {"properties", json::array({{{"path", "NameMask/Container"}, {"property", "scale"}, {"curves", json::array({scale})}}})}};
  json idle = {{"length", 0.1}, {"loop", true}, {"properties", json::array()}};
  // In this JSON library a braced list of pairs that begin with strings becomes an object, so the
  // places that need a list say json::array. The transition from Tocim to itself restarts the
  // nudge on quick clicks, and the exit time of 1.0 returns to Idle once the clip has played
  // through.
  return {{"parameters", json::array({{{"name", "tocim"}, {"type", "trigger"}}})},
          {"clips", {{"StripIdle", idle}, {"StripTocim", nudge}}},
          {"layers", json::array({{{"name", "Base"},
                                   {"defaultState", "Idle"},
                                   {"states", json::array({{{"name", "Idle"}, {"motion", "StripIdle"}}, {{"name", "Tocim"}, {"motion", "StripTocim"}}})},
                                   {"transitions", json::array({{{"name", "Idle -> Tocim"}, {"conditions", json::array({{{"parameter", "tocim"}, {"mode", "if"}}})}, {"duration", 0}},
                                                                {{"name", "Tocim -> Tocim"}, {"conditions", json::array({{{"parameter", "tocim"}, {"mode", "if"}}})}, {"duration", 0}},
                                                                {{"name", "Tocim -> Idle"}, {"conditions", json::array()}, {"duration", 0}, {"hasExitTime", true}, {"exitTime", 1.0}}})}}})}};
}

void TeamSelectMenu::Awake() {
  _animator = pw::Ref<pw::Animator>(gameObject()->GetComponent<pw::Animator>());
  // The name must match the trigger declared in ControllerJson.
  _animTocimHash = pw::Animator::StringToHash("tocim");
}

// The handle is dropped on disable, so the callback, which captures this strip, is tied to the
// time it is enabled.
void TeamSelectMenu::OnEnable() { _language = Vud::LanguageChanged().Subscribe([this] { LanguageChanged(); }); }
void TeamSelectMenu::OnDisable() { _language = {}; }

// Rewrites the texts in place without sorting again, so the selected index still points at the
// same team.
void TeamSelectMenu::LanguageChanged() {
  const TeamDatabase* db = Database::Teams();
  if (!db) return;
  for (auto& n : teamNames)
    if (TeamSelectName* name = n.Get())
      if (const TeamDefinition* d = db->GetTeamById(name->TeamId())) name->SetValue(pw::ui::Utf8::ToUpper(d->Name()));
}

void TeamSelectMenu::Init() { itemWidth = templateWidth; }

void TeamSelectMenu::Setup(TeamType teamType) {
  const TeamDatabase* db = Database::Teams();
  // The old names go before the database is checked, so a missing database leaves the strip empty
  // instead of showing teams of the former type.
  if (!teamNames.empty()) Clear();
  else if (db) teamNames.reserve(static_cast<size_t>(db->Size()));
  if (!db) return;
  sorted.reserve(static_cast<size_t>(db->Size()));
  for (const TeamDefinition& d : db->GetTeamsByType(teamType, TeamTypeFlag::None)) sorted.push_back(&d);
  std::sort(sorted.begin(), sorted.end(), SelectTeamItemComparer{});
  for (size_t i = 0; i < sorted.size(); ++i) AddTeam(static_cast<int>(i), *sorted[i]);
  // A scratch list: clearing it drops the pointers but keeps the capacity for the next Setup.
  sorted.clear();
}

void TeamSelectMenu::AddTeam(int index, const TeamDefinition& team) {
  pw::ui::RectTransform* parent = container.Get();
  if (!teamNamePrefab || !parent) return;
  TeamSelectName* name = teamNamePrefab(parent->gameObject());
  if (!name) return;
  name->SetValue(pw::ui::Utf8::ToUpper(team.Name()));
  name->SetTeamId(team.ID());
  if (auto* rt = name->gameObject()->GetComponent<pw::ui::RectTransform>())
    rt->SetAnchoredPosition({itemWidth * static_cast<float>(index), 0});
  teamNames.emplace_back(name);
}

void TeamSelectMenu::SetIndex(int i) {
  _selectedCountryIndex = i;
  // Moves the container the opposite way: with a width of 200, index 3 puts it at -600, which
  // brings that name to the origin.
  if (pw::ui::RectTransform* c = container.Get()) c->SetAnchoredPosition({-itemWidth * static_cast<float>(i), 0});
}

void TeamSelectMenu::Clear() {
  // The index returns to 0 first, so it does not point past the end while the row empties.
  SetIndex(0);
  for (size_t i = teamNames.size(); i-- > 0;) {
    // Destroys the name's whole object; popping the reference alone would leave it in the scene.
    if (TeamSelectName* n = teamNames[i].Get()) pw::Destroy(n->gameObject());
    teamNames.pop_back();
  }
}

bool TeamSelectMenu::SelectCountryIndex(int i, bool useCallback, bool force) {
  if (teamNames.empty()) return false;
  // Out-of-range requests go to the nearest end: with five names, 9 becomes 4 and -1 becomes 0.
  i = std::clamp(i, 0, static_cast<int>(teamNames.size()) - 1);
  // False means that nothing moved, which the arrow handlers use to skip the nudge and the sound.
  // Force lets the current index through, so that a rebuilt row can report its team.
  if (i == _selectedCountryIndex && !force) return false;
  SetIndex(i);
  if (useCallback)
    if (QuickMatch* q = parentMenu.Get())
      if (TeamSelectName* n = teamNames[static_cast<size_t>(i)].Get()) q->TeamSelected(type, n->TeamId());
  return true;
}

// False covers an empty strip, an unknown id and a refused selection, so a caller that must tell a
// missing team apart has to force.
bool TeamSelectMenu::SelectTeamById(int id, bool useCallback, bool force) {
  if (teamNames.empty()) return false;
  for (size_t i = 0; i < teamNames.size(); ++i)
    if (TeamSelectName* n = teamNames[i].Get(); n && n->TeamId() == id)
      return SelectCountryIndex(static_cast<int>(i), useCallback, force);
  return false;
}

void TeamSelectMenu::RightClicked() {
  if (teamNames.empty()) return;
  const int n = static_cast<int>(teamNames.size());
  // Wraps round at the end: with five names, index 4 is followed by 0.
  const int next = _selectedCountryIndex + 1 >= n ? 0 : _selectedCountryIndex + 1;
  if (!SelectCountryIndex(next)) return;
  if (pw::Animator* a = _animator.Get()) a->SetTrigger(_animTocimHash);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}

void TeamSelectMenu::LeftClicked() {
  if (teamNames.empty()) return;
  const int n = static_cast<int>(teamNames.size());
  // Wraps the other way: with five names, stepping left from 0 gives 4.
  const int prev = _selectedCountryIndex <= 0 ? n - 1 : _selectedCountryIndex - 1;
  if (!SelectCountryIndex(prev)) return;
  if (pw::Animator* a = _animator.Get()) a->SetTrigger(_animTocimHash);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}

void TeamSelectMenu::OnPointerClick(pw::ui::PointerEventData&) {
  // A click on the strip steps right like the arrow, but an inactive strip ignores it.
  if (_isActive) RightClicked();
}

void TeamSelectMenu::IsActive(bool active) {
  // A repeated state is skipped, so the scene's starting look has to agree with the starting value
  // of _isActive.
  if (active == _isActive) return;
  _isActive = active;
  if (pw::ui::Image* b = bg.Get()) b->SetAlpha(active ? 0.78f : 0.65f);
  const float logoAlpha = active ? 1.0f : 0.5f;
  if (pw::ui::Image* l = teamLogo.Get()) {
    // Keeps the logo's tint and replaces its alpha; the logo background receives the same colour,
    // so the two fade together.
    const pw::Color c(l->color().r, l->color().g, l->color().b, logoAlpha);
    l->SetColor(c);
    if (pw::ui::Image* lb = teamLogoBg.Get()) lb->SetColor(c);
  }
  for (pw::GameObject* g : {leftArrow.Get(), rightArrow.Get()})
    if (g) g->SetActive(active);
  for (pw::ui::Image* i : {countriesGradient.Get(), borderTop.Get(), borderBottom.Get()})
    if (i) i->gameObject()->SetActive(active);
  if (GradientButtonEffect* e = teamSelectEffect.Get()) e->SetIsActive(active);
}

void TeamSelectMenu::ChangeLogo(pw::ui::SpritePtr sprite) {
  if (pw::ui::Image* l = teamLogo.Get()) l->SetSprite(std::move(sprite));
}

void TeamSelectMenu::ChangeStats(const TeamAttributes& a) {
  // The order is attack, midfield, defence, and the stats array has to be wired in that order too.
  const int values[3] = {a.Attack(), a.Midfield(), a.Defense()};
  for (size_t i = 0; i < 3; ++i)
    if (teamui::TeamStat* s = stats[i].Get()) s->SetValue(values[i]);
}

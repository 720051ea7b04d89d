/*
 * Shows won and unwon trophies from integer preferences and plays the cabinet's entrance. Start
 * reads every flag and passes it to TrophyColor, which tints the trophy and writes the flag back.
 * Show starts a routine that waits, then triggers the animator; the clip's end event travels
 * through TrophiesChild to ShowAnimFinished, which clears the showing flag, while ForceShow and
 * Hide cut the same sequence short. Awake must run before any of these, since it computes the
 * trigger hashes. TrophyLights runs on its own in Update, and the cabinet only switches it on and
 * off.
 */
#include "game/ui/screens/legacy/Trophies.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "game/match/Effects.h"
#include "game/services/AudioManager.h"
#include "game/ui/shell/MainMenu.h"

// All transitions last 0 s, so the movement comes from the show clip alone. That clip passes to
// Shown by itself at exit time 1.0, so its last keys (y 0, scale 1) must equal the CabinetShown
// pose or the cabinet would jump at the handover.
nlohmann::json Trophies::ControllerJson() {
  using nlohmann::json;
  // A key {0, -260} is stored as the pair [0, -260], time first and value second.
  auto curve = [](std::initializer_list<std::pair<float, float>> keys) {
    json c = json::array();
    for (auto [t, v] : keys) c.push_back(json::array({t, v}));
    return c;
  };
  auto prop = [](const char* path, const char* property, json c) {
    return json{{"path", path}, {"property", property}, {"curves", json::array({std::move(c)})}};
  };
  // Hidden low and small; the show rises and grows it in 1.2 s; the forced one stands at once.
  json hidden = {{"length", 0.1}, {"loop", true},
                 {"properties", json::array({prop("Cabinet", "anchoredPosition.y", curve({{0, -260}})),
                                             prop("Cabinet", "scale", curve({{0, 0.8f}}))})}};
  // The cabinet overshoots and settles: y goes from -260 to 12 at 0.8 s and back to 0 at 1.2 s,
  // with the scale going 0.8, 1.02, 1 at the same times. The event sits on the clip's last moment,
  // and its function name must stay equal to the string TrophiesChild::ReceiveMessage compares.
  json show = {{"length", 1.2},
               {"loop", false},
               {"properties", json::array({prop("Cabinet", "anchoredPosition.y", curve({{0, -260}, {0.8f, 12}, {1.2f, 0}})),
                                           prop("Cabinet", "scale", curve({{0, 0.8f}, {0.8f, 1.02f}, {1.2f, 1}}))})},
               {"events", json::array({{{"time", 1.2}, {"function", "ShowAnimFinished"}}})}};
  json shown = {{"length", 0.1}, {"loop", true},
                {"properties", json::array({prop("Cabinet", "anchoredPosition.y", curve({{0, 0}})),
                                            prop("Cabinet", "scale", curve({{0, 1}}))})}};
  // The source and target states stand only in the transition's name, as "From -> To", so renaming
  // a state means changing these strings too.
  auto go = [](const char* name, const char* trigger) {
    return json{{"name", name}, {"conditions", json::array({{{"parameter", trigger}, {"mode", "if"}}})}, {"duration", 0}};
  };
  return {{"parameters", json::array({{{"name", "trophies"}, {"type", "trigger"}},
                                      {{"name", "forceTrophies"}, {"type", "trigger"}},
                                      {{"name", "default"}, {"type", "trigger"}}})},
          {"clips", {{"CabinetHidden", hidden}, {"CabinetShow", show}, {"CabinetShown", shown}}},
          {"layers", json::array({{{"name", "Base"},
                                   {"defaultState", "Default"},
                                   {"states", json::array({{{"name", "Default"}, {"motion", "CabinetHidden"}},
                                                           {{"name", "Trophies"}, {"motion", "CabinetShow"}},
                                                           {{"name", "Shown"}, {"motion", "CabinetShown"}}})},
                                   {"transitions", json::array({go("Default -> Trophies", "trophies"),
                                                                go("Default -> Shown", "forceTrophies"),
                                                                go("Trophies -> Shown", "forceTrophies"),
                                                                go("Trophies -> Default", "default"),
                                                                go("Shown -> Default", "default"),
                                                                {{"name", "Trophies -> Shown"},
                                                                 {"conditions", json::array()},
                                                                 {"duration", 0},
                                                                 {"hasExitTime", true},
                                                                 {"exitTime", 1.0}}})}}})}};
}

void Trophies::Awake() {
  MenuWindow::Awake();
  _forceHash = pw::Animator::StringToHash("forceTrophies");
  _defaultHash = pw::Animator::StringToHash("default");
  _trophiesHash = pw::Animator::StringToHash("trophies");
}

void Trophies::Start() {
  MenuWindow::Start();
  _audio = pw::Ref<AudioManager>(AudioManager::Instance());
  // The flag must be set before Start, because it selects which list is walked and which branch
  // TrophyColor takes.
  if (leagueOfChampions) LoadTrophiesVuD();
  else LoadTrophies();
  _loaded = true;
}

// Preference numbers start at 1 while the vector starts at 0, so trophies[0] belongs to "trophy1".
// A missing preference reads as 0, which is not won, and empty slots are skipped without shifting
// the numbers of the rest.
void Trophies::LoadTrophies() {
  pw::Prefs& prefs = pw::Prefs::Current();
  for (size_t i = 0; i < trophies.size(); ++i)
    if (trophies[i]) TrophyColor(static_cast<int>(i) + 1, prefs.GetInt(PrefKey(static_cast<int>(i) + 1), 0) == 1);
}

// The count comes from trophyTransforms, not from trophyMaterials. A cup without a renderer entry
// keeps its colour, yet its flag is still read and written.
void Trophies::LoadTrophiesVuD() {
  pw::Prefs& prefs = pw::Prefs::Current();
  for (size_t i = 0; i < trophyTransforms.size(); ++i)
    if (trophyTransforms[i]) TrophyColor(static_cast<int>(i) + 1, prefs.GetInt(PrefKey(static_cast<int>(i) + 1), 0) == 1);
}

// Takes the trophy number counted from 1, not an index. For 0 the cast wraps to a huge value, but
// the function returns before that index is used. Won gives white, not won opaque black.
void Trophies::TrophyColor(int type, bool active) {
  const size_t i = static_cast<size_t>(type - 1);
  if (type < 1) return;
  const pw::Color c = active ? pw::Color::White() : pw::Color(0, 0, 0, 1);
  if (leagueOfChampions) {
    // A cabinet whose materials are fewer than its cups leaves the extra cups as they are.
    if (i < trophyMaterials.size())
      if (pw::MeshRenderer* r = trophyMaterials[i].Get()) r->editablePropertyBlock().SetColor("_Color", c);
  } else {
    // Pictures and lights are bounded separately, so the two lists may differ in length.
    if (i < trophies.size())
      if (pw::ui::Image* img = trophies[i].Get()) img->SetColor(c);
    if (i < lights.size())
      if (pw::GameObject* l = lights[i].Get()) l->SetActive(active);
  }
  // The flag is stored even when the call comes from loading. A preference that was missing is
  // therefore written as 0, and a stored value other than 1 also becomes 0.
  pw::Prefs::Current().SetInt(PrefKey(type), active ? 1 : 0);
}

void Trophies::Show() {
  MenuWindow::Show();
  if (leagueOfChampions) {
    for (auto& o : trophiesChampions)
      if (pw::GameObject* g = o.Get()) g->SetActive(true);
    pw::Prefs& prefs = pw::Prefs::Current();
    for (size_t i = 0; i < trophyTransforms.size(); ++i)
      if (pw::GameObject* t = trophyTransforms[i].Get()) {
        // Cups go back to angle zero on each show, since a won cup may have stopped anywhere in
        // its turn. Only cups whose flag is exactly 1 are set spinning.
        t->transform().SetEulerAngles({0, 0, 0});
        if (prefs.GetInt(PrefKey(static_cast<int>(i) + 1), 0) == 1)
          if (Effects* e = t->GetComponent<Effects>()) e->SetRotationActive(true);
      }
  } else if (TrophyLights* l = trophyLights.Get()) {
    l->SetEnabled(true);
  }
  ShowTrophies();
}

// Calls made during a show are dropped until ShowAnimFinished, ForceShow or Hide clears the flag.
void Trophies::ShowTrophies() {
  if (_isShowing) return;
  _showRoutine = StartRoutine(ShowAnim());
}

// The routine ends once the trigger is set, but _isShowing stays true because the clip is still
// playing. With 0.5 s of waiting and a 1.2 s clip, the end event clears it after about 1.7 s.
pw::Routine Trophies::ShowAnim() {
  _isShowing = true;
  pw::Trace::Write("trophies_show", {{"step", "start"}});
  co_await pw::Seconds(0.5f);
  if (AudioManager* a = _audio.Get()) a->PlayRandomSoundOfType(SoundType::TrophyRoom, true);
  if (pw::Animator* an = trophiesAnimator.Get()) {
    // The other two triggers are cleared first, so that a request left over from an earlier call
    // cannot compete with this one.
    an->ResetTrigger(_forceHash);
    an->ResetTrigger(_defaultHash);
    an->SetTrigger(_trophiesHash);
  }
  pw::Trace::Write("trophies_show", {{"step", "animation"}});
}

void Trophies::ShowAnimFinished() {
  _isShowing = false;
  pw::Trace::Write("trophies_show", {{"step", "end"}});
}

// Skips to the standing cabinet, and only while a show is under way. The animator leaves the show
// clip early, so the flag is cleared here and does not wait for the end event.
void Trophies::ForceShow() {
  if (!_isShowing) return;
  if (AudioManager* a = _audio.Get(); a && a->IsPlaying()) a->Stop();
  // This matters during the first half second: a routine left waiting would wake up, clear the
  // force trigger and start the slow show after all.
  if (_showRoutine) StopRoutine(_showRoutine);
  _showRoutine = {};
  _isShowing = false;
  if (pw::Animator* an = trophiesAnimator.Get()) {
    an->ResetTrigger(_defaultHash);
    an->ResetTrigger(_trophiesHash);
    an->SetTrigger(_forceHash);
  }
  pw::Trace::Write("trophies_show", {{"step", "forced"}});
}

void Trophies::DefaultPosition() {
  if (pw::Animator* an = trophiesAnimator.Get()) {
    an->ResetTrigger(_forceHash);
    an->ResetTrigger(_trophiesHash);
    an->SetTrigger(_defaultHash);
  }
}

void Trophies::Hide() {
  if (leagueOfChampions) {
    for (auto& o : trophiesChampions)
      if (pw::GameObject* g = o.Get()) g->SetActive(false);
    for (auto& t : trophyTransforms)
      if (pw::GameObject* g = t.Get())
        if (Effects* e = g->GetComponent<Effects>()) e->SetRotationActive(false);
  } else if (TrophyLights* l = trophyLights.Get()) {
    l->SetEnabled(false);
  }
  // A show still waiting must not fire its sound and trigger after the cabinet is hidden.
  if (_showRoutine) StopRoutine(_showRoutine);
  _showRoutine = {};
  _isShowing = false;
  // The "trophies" trigger only leads out of the Default state, so the animator has to return
  // there or the next Show would find no transition to follow.
  DefaultPosition();
  MenuWindow::Hide();
}

void Trophies::BackClicked() {
  if (MainMenu* m = MainMenu::Instance()) m->BackClicked(false);
}

void TrophiesChild::ShowAnimFinished() {
  if (Trophies* p = parent.Get()) p->ShowAnimFinished();
}

// Returns true only for the one event it handles; any other name is reported as not taken.
bool TrophiesChild::ReceiveMessage(std::string_view name, const pw::MessageArg&) {
  if (name != "ShowAnimFinished") return false;
  ShowAnimFinished();
  return true;
}

// Puts each group in the idle state, with no light chosen and the next one due to grow.
void TrophyLights::Start() {
  for (Group* g : {&league, &tournament, &practice}) {
    g->light = nullptr;
    g->time = 0;
    g->scaleUp = true;
  }
}

void TrophyLights::Update() {
  Step(league);
  Step(tournament);
  Step(practice);
}

// A null light means the group is idle, and one draw is made per frame until a light comes up. The
// chosen light then grows until time reaches 1, shrinks until it reaches 0, and is released. The
// swell follows elapsed time, but the draws follow the frame count: 2 chances in 500 average one
// start per 250 frames, about 4 s at 60 frames a second.
void TrophyLights::Step(Group& g) {
  if (!g.light) {
    g.light = RandomLight(g.lights);
    if (!g.light) return;
  }
  if (g.scaleUp) {
    g.time = ScaleLightUp(g.light, g.time);
    if (g.time >= 1) g.scaleUp = false;
  } else {
    g.time = ScaleLightDown(g.light, g.time);
    if (g.time <= 0) {
      g.light = nullptr;
      g.scaleUp = true;
    }
  }
}

// Draws 2 to 499 give null, so most calls choose nothing. An entry whose object is missing gives
// null as well, and Step simply draws again on the next frame.
pw::GameObject* TrophyLights::RandomLight(const std::vector<pw::Ref<pw::GameObject>>& group) {
  const int draw = pw::Random::IntInclusive(0, DrawRange - 1);
  // A group with no light twinkles nothing.
  if (draw > 1 || group.empty()) return nullptr;
  return group[static_cast<size_t>(pw::Random::Index(static_cast<int>(group.size())))].Get();
}

// Time advances at twice real time, so one direction takes half a second: with frames of 0.02 s it
// gains 0.04 each, reaching 1 in about 25 frames. The clamp keeps the scale from passing 0.2; at
// time 0.5 it is 0.1.
float TrophyLights::ScaleLightUp(pw::GameObject* light, float time) {
  time = std::min(time + 2 * pw::Time::deltaTime(), 1.0f);
  if (light) light->transform().SetLocalScale({0.2f * time, 0.2f * time, 1});
  return time;
}

// The mirror of the growth. Stopping at exactly 0 leaves the light at zero width and height, so it
// is invisible while the group is idle.
float TrophyLights::ScaleLightDown(pw::GameObject* light, float time) {
  time = std::max(time - 2 * pw::Time::deltaTime(), 0.0f);
  if (light) light->transform().SetLocalScale({0.2f * time, 0.2f * time, 1});
  return time;
}

/*
 * Turns the tool list into overlays. Parse validates the text, Install stores the result in the
 * current Engine's state and subscribes to scene loads, and AttachTo then adds what each loaded
 * scene takes. Enabled reads that same state, so it answers false until Install has run with a
 * non-empty list.
 */
#include "game/devtools/DevTools.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/imgui/ImGuiHost.h"
#include "game/core/Core.h"
#include "game/core/FPS.h"
#include "game/devtools/DevOverlays.h"

namespace DevTools {

namespace {
constexpr int kTeamSandbox = 103;

struct State {
  std::vector<std::string> tools;
  pw::Subscription loaded;
};

void AttachTo(pw::Scene* scene) {
  if (!scene) return;
  const int index = scene->buildIndex();
  const bool match = index == Core::SceneMain || index == kTeamSandbox;
  // The frame counter also goes into the practice scene; the other overlays need one of the two
  // matching scenes.
  if (Enabled("fps") && (match || index == Core::ScenePratcise))
    pw::GameObject::Create("DevFPS")->AddComponent<FPS>();
  if (match) DevOverlays::Attach();
}
}  // namespace

const std::vector<std::string>& Names() {
  static const std::vector<std::string> kNames = {"levels",  "fps",     "labels", "stats", "memory",
                                                  "animator", "stagger", "result", "regions"};
  return kNames;
}

bool Parse(std::string_view list, std::vector<std::string>& out, std::string& error) {
  out.clear();
  size_t start = 0;
  // The <= lets a trailing comma or an empty list produce an empty name, which is then rejected.
  // "fps,stats,fps" gives fps and stats.
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    std::string name(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (std::find(Names().begin(), Names().end(), name) == Names().end()) {
      // This text repeats Names() by hand, so a new tool must be added in both places.
      error = "\"" + name + "\" is not one of levels, fps, labels, stats, memory, animator, stagger, result, regions";
      return false;
    }
    if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return true;
}

void Install(const std::vector<std::string>& tools) {
  if (tools.empty()) return;
  State& s = pw::Engine::Current().State<State>();
  // Stored before subscribing, because AttachTo asks Enabled.
  s.tools = tools;
  pw::ImGuiHost::Ensure();
  s.loaded = pw::Engine::Current().scenes().sceneLoaded.Subscribe([](pw::Scene* scene, pw::LoadSceneMode) { AttachTo(scene); });
}

bool Enabled(std::string_view name) {
  const State* s = pw::Engine::HasCurrent() ? pw::Engine::Current().FindState<State>() : nullptr;
  return s && std::find(s->tools.begin(), s->tools.end(), name) != s->tools.end();
}

}  // namespace DevTools

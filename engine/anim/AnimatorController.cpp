/*
 * Turns controller JSON into a shared AnimatorController and answers lookups on it by hash or
 * name. Load tries the cache, then reads the text resource and passes the parsed JSON to FromJson,
 * which runs a ControllerParser over it. The parser works in a fixed order, parameters first and
 * then layer by layer, because motions, states and conditions store parameter indices that must
 * already resolve. Within a layer, states come before transitions for the same reason. Bad input
 * throws where it is found, and Load turns that into a null result with a message.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/anim/AnimHash.h"
#include "engine/core/Engine.h"
#include "engine/core/ResourceCache.h"
#include "engine/core/Resources.h"

namespace pw {

namespace {
using json = nlohmann::json;

std::runtime_error Fail(const std::string& msg) { return std::runtime_error(msg); }

// Finished controllers by resource path, exactly as the caller spelled it. Failed loads are not
// entered, so asking again reads and parses again.
struct ControllerTable {
  std::map<std::string, std::shared_ptr<const AnimatorController>> controllers;
};

// Both spellings mean the same pseudo-state. ParseLayer refuses them as names of real states and
// turns them into source -1 in transitions.
bool IsAnyState(const std::string& s) { return s == "Any State" || s == "AnyState"; }
}  // namespace

// Single-use builder: the claimed hashes and resolved clips build up across the Parse calls and
// are not reset. It keeps only a reference to the JSON, which must outlive it.
class ControllerParser {
 public:
  explicit ControllerParser(const json& root) : root_(root) {}

  std::shared_ptr<AnimatorController> Parse() {
    if (!root_.is_object()) throw Fail("a controller must be an object");
    auto c = std::make_shared<AnimatorController>();
    // Set before any parsing, since Param, Clip and the layer code all write to or look up in the
    // controller through this pointer. The shared_ptr in Parse owns the object.
    c_ = c.get();
    c->name = root_.value("name", std::string());
    Claim(c->name, "controller");
    ParseParameters();
    const json& layers = root_.at("layers");
    if (!layers.is_array() || layers.empty()) throw Fail("a controller needs at least one layer");
    for (const json& l : layers) ParseLayer(l);
    return c;
  }

 private:
  // Every name the game may address by hash must hash uniquely.
  int32_t Claim(const std::string& name, const char* what) {
    int32_t h = AnimHash(name);
    // emplace leaves an existing entry alone, so it->second is the first name seen with this hash.
    // Claiming equal text again is allowed: a parameter and a state may both be "Jump", and two
    // layers may each have an "Idle". Callers that must forbid duplicates check for them
    // separately.
    auto [it, added] = hashes_.emplace(h, name);
    if (!added && it->second != name)
      throw Fail(std::string("hash collision: ") + what + " \"" + name + "\" and \"" + it->second + "\"");
    return h;
  }

  // Resolves the parameter named under key to its index. A missing key, null or an empty string
  // gives -1, meaning no parameter, and callers that require one must test for it; an unknown name
  // or an unsuitable type throws.
  int Param(const json& j, const char* key, AnimatorParameterType want, bool allowTriggerOrBool = false) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return -1;
    std::string n = it->get<std::string>();
    if (n.empty()) return -1;
    int i = c_->FindParameter(AnimHash(n));
    if (i < 0) throw Fail("unknown parameter \"" + n + "\"");
    auto t = c_->parameters[i].type;
    bool ok = t == want || (allowTriggerOrBool && (t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger));
    // An int parameter may stand wherever a float is wanted, so an int "gear" can drive a blend
    // tree. The reverse is not allowed.
    if (want == AnimatorParameterType::Float && t == AnimatorParameterType::Int) ok = true;
    if (!ok) throw Fail("parameter \"" + n + "\" has the wrong type for " + key);
    return i;
  }

  void ParseParameters() {
    auto it = root_.find("parameters");
    if (it == root_.end()) return;
    if (!it->is_array()) throw Fail("parameters must be an array");
    for (const json& p : *it) {
      AnimatorParameter ap;
      ap.name = p.at("name").get<std::string>();
      if (ap.name.empty()) throw Fail("a parameter needs a name");
      std::string type = p.value("type", std::string("float"));
      if (type == "float") {
        ap.type = AnimatorParameterType::Float;
        ap.defaultFloat = p.value("default", 0.0f);
      } else if (type == "int") {
        ap.type = AnimatorParameterType::Int;
        ap.defaultInt = p.value("default", 0);
      } else if (type == "bool") {
        ap.type = AnimatorParameterType::Bool;
        // The JSON value has to be true or false; a number such as 1 is a type error and fails the
        // load.
        ap.defaultBool = p.value("default", false);
      } else if (type == "trigger") {
        ap.type = AnimatorParameterType::Trigger;
      } else {
        throw Fail("parameter \"" + ap.name + "\" has unknown type \"" + type + "\"");
      }
      ap.hash = Claim(ap.name, "parameter");
      // Claim has already ruled out different names with one hash, so a hit here can only be the
      // same name again.
      if (c_->FindParameter(ap.hash) >= 0) throw Fail("parameter \"" + ap.name + "\" is defined twice");
      c_->parameters.push_back(ap);
      c_->paramIndex_.emplace_back(ap.hash, static_cast<int>(c_->parameters.size() - 1));
      // Sorted after each append because FindParameter does a binary search, and the duplicate
      // check for the next parameter already relies on it. The stored index is the position in
      // parameters, which keeps the order of the JSON.
      std::sort(c_->paramIndex_.begin(), c_->paramIndex_.end());
    }
  }

  // Resolves a clip name once per controller, so states that share a name share one clip object
  // and clips_ gets one entry per distinct name. An inline clip hides an asset of the same name.
  std::shared_ptr<const AnimationClip> Clip(const std::string& name) {
    if (auto it = clipsByName_.find(name); it != clipsByName_.end()) return it->second;
    std::shared_ptr<const AnimationClip> clip;
    auto inl = root_.find("clips");
    if (inl != root_.end() && inl->contains(name)) {
      auto c = std::make_shared<AnimationClip>(AnimationClip::FromJson(inl->at(name)));
      // An inline clip without a name of its own takes its key in "clips".
      if (c->name.empty()) c->name = name;
      clip = c;
    } else {
      std::string err;
      clip = AnimationClip::Load("Animations/Clips/" + name, &err);
      if (!clip) throw Fail(err);
    }
    clipsByName_[name] = clip;
    c_->clips_.push_back(clip);
    return clip;
  }

  // Recursive: children of a blend tree go through here again, so trees nest to any depth. Null
  // gives a motion of kind None, which is how an empty state is represented.
  Motion ParseMotion(const json& j) {
    Motion m;
    if (j.is_null()) return m;
    if (j.is_string()) {
      m.kind = Motion::Kind::Clip;
      m.clip = Clip(j.get<std::string>());
      return m;
    }
    if (!j.is_object()) throw Fail("a motion must be a clip name or an object");
    if (j.contains("clip")) {
      m.kind = Motion::Kind::Clip;
      m.clip = Clip(j.at("clip").get<std::string>());
      return m;
    }
    std::string blend = j.value("blend", std::string());
    if (blend == "1D") {
      m.kind = Motion::Kind::Blend1D;
      m.paramX = Param(j, "parameter", AnimatorParameterType::Float);
      if (m.paramX < 0) throw Fail("a 1D blend tree needs a float parameter");
    } else if (blend == "2D") {
      m.kind = Motion::Kind::Blend2D;
      const json& ps = j.at("parameters");
      if (!ps.is_array() || ps.size() != 2) throw Fail("a 2D blend tree needs two parameters");
      // Param looks a name up by key in an object, so each array element is wrapped in a small
      // one.
      json px{{"p", ps[0]}}, py{{"p", ps[1]}};
      m.paramX = Param(px, "p", AnimatorParameterType::Float);
      m.paramY = Param(py, "p", AnimatorParameterType::Float);
      if (m.paramX < 0 || m.paramY < 0) throw Fail("a 2D blend tree needs two float parameters");
    } else {
      throw Fail("a motion object needs \"clip\" or \"blend\": \"1D\" or \"2D\"");
    }
    const json& ch = j.at("children");
    if (!ch.is_array() || ch.empty()) throw Fail("a blend tree needs children");
    for (const json& c : ch) {
      Motion::Child child;
      // A child may give "motion" in any of the accepted forms, or the short form {"clip":
      // "Walk"}, whose string is then parsed as a clip name. With neither key, at() throws.
      child.motion = std::make_shared<Motion>(ParseMotion(c.contains("motion") ? c.at("motion") : c.at("clip")));
      child.threshold = c.value("threshold", 0.0f);
      if (auto p = c.find("position"); p != c.end()) child.position = {p->at(0).get<float>(), p->at(1).get<float>()};
      m.children.push_back(std::move(child));
    }
    // Children may be listed in any order: thresholds 2, 0, 1 end up as 0, 1, 2. The sort is
    // stable, so children with equal thresholds keep their JSON order.
    if (m.kind == Motion::Kind::Blend1D)
      std::stable_sort(m.children.begin(), m.children.end(),
                       [](const Motion::Child& a, const Motion::Child& b) { return a.threshold < b.threshold; });
    return m;
  }

  // A blend tree takes its answer from its first child that is not empty, and later children are
  // not consulted. For a 1D tree this is after sorting: with a looping walk at 0 and a one-shot
  // run at 2, the tree loops whichever is listed first.
  static bool MotionLoops(const Motion& m) {
    if (m.kind == Motion::Kind::Clip) return m.clip->loop;
    for (const auto& c : m.children)
      if (c.motion->kind != Motion::Kind::None) return MotionLoops(*c.motion);
    return false;
  }

  void ParseLayer(const json& lj) {
    AnimatorLayer layer;
    layer.name = lj.at("name").get<std::string>();
    Claim(layer.name, "layer");
    // The first layer is fixed at full weight and its "weight" is ignored. The test works because
    // a layer is appended to the controller only at the end of this function.
    layer.weight = c_->layers.empty() ? 1.0f : lj.value("weight", 1.0f);
    std::string blending = lj.value("blending", std::string("override"));
    if (blending == "additive")
      layer.blending = LayerBlending::Additive;
    else if (blending != "override")
      throw Fail("layer \"" + layer.name + "\" has unknown blending \"" + blending + "\"");
    // Without "mask" the defaults stand: all bones plus root motion. With one, the layer starts
    // from nothing and gains just what is listed, so an empty list leaves it with no bones and no
    // root motion.
    if (auto m = lj.find("mask"); m != lj.end()) {
      layer.boneMask = 0;
      layer.maskRoot = false;
      for (const json& b : *m) {
        std::string n = b.get<std::string>();
        if (n == "Root") {
          layer.maskRoot = true;
          continue;
        }
        auto bone = HumanBoneFromName(n);
        if (!bone) throw Fail("layer \"" + layer.name + "\" masks unknown bone \"" + n + "\"");
        layer.boneMask |= 1u << BoneIndex(*bone);
      }
    }
    layer.ikPass = lj.value("ikPass", false);
    const json& states = lj.at("states");
    if (!states.is_array() || states.empty()) throw Fail("layer \"" + layer.name + "\" has no states");
    for (const json& sj : states) {
      AnimatorState s;
      s.name = sj.at("name").get<std::string>();
      if (s.name.empty() || IsAnyState(s.name)) throw Fail("a state needs a name other than Any State");
      // Needed besides Claim, which accepts a repeated name. Transitions find states by name, so a
      // second state with the same one could not be reached.
      for (const auto& other : layer.states)
        if (other.name == s.name) throw Fail("state \"" + s.name + "\" appears twice in layer \"" + layer.name + "\"");
      s.nameHash = Claim(s.name, "state");
      // For layer "Base" and state "Idle" this hashes "Base.Idle". The short hash may repeat
      // across layers, while the path tells the layers apart.
      s.fullPathHash = Claim(layer.name + "." + s.name, "state path");
      s.tag = sj.value("tag", std::string());
      s.tagHash = s.tag.empty() ? 0 : Claim(s.tag, "tag");
      s.motion = ParseMotion(sj.contains("motion") ? sj.at("motion") : json());
      s.loop = s.motion.kind != Motion::Kind::None && MotionLoops(s.motion);
      s.speed = sj.value("speed", 1.0f);
      s.speedParameter = Param(sj, "speedParameter", AnimatorParameterType::Float);
      s.mirror = sj.value("mirror", false);
      // Passing true lets a trigger serve here as well as a bool.
      s.mirrorParameter = Param(sj, "mirrorParameter", AnimatorParameterType::Bool, true);
      s.cycleOffset = sj.value("cycleOffset", 0.0f);
      s.cycleOffsetParameter = Param(sj, "cycleOffsetParameter", AnimatorParameterType::Float);
      if (auto b = sj.find("behaviours"); b != sj.end()) {
        for (const json& bj : *b) {
          StateBehaviourDesc desc;
          desc.type = bj.at("type").get<std::string>();
          // The whole object is kept, "type" included, so the fields specific to a behaviour stay
          // available without being checked here.
          desc.fields = bj;
          s.behaviours.push_back(std::move(desc));
        }
      }
      layer.states.push_back(std::move(s));
    }
    // Usable only once the states are all in place, and before the layer is moved into the
    // controller at the end. An unknown name throws, so stored indices are valid.
    auto stateIndex = [&](const std::string& n) {
      for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == n) return static_cast<int>(i);
      throw Fail("layer \"" + layer.name + "\" has no state \"" + n + "\"");
    };
    layer.defaultState = lj.contains("defaultState") ? stateIndex(lj.at("defaultState").get<std::string>()) : 0;
    if (auto tr = lj.find("transitions"); tr != lj.end()) {
      for (const json& tj : *tr) {
        AnimatorTransition t;
        std::string from, to;
        if (tj.contains("from")) {
          from = tj.at("from").get<std::string>();
          to = tj.at("to").get<std::string>();
        } else {
          std::string n = tj.at("name").get<std::string>();
          // The split is at the first separator. For "Idle -> Walk" p is 4, so the source is
          // characters 0 to 3 and the target starts at 8, past the four-character separator.
          auto p = n.find(" -> ");
          if (p == std::string::npos) throw Fail("transition \"" + n + "\" is not named \"Source -> Target\"");
          from = n.substr(0, p);
          to = n.substr(p + 4);
        }
        t.source = IsAnyState(from) ? -1 : stateIndex(from);
        // Any State cannot be a target: no real state may carry that name, so the lookup throws.
        t.destination = stateIndex(to);
        t.name = tj.value("name", from + " -> " + to);
        t.nameHash = Claim(t.name, "transition");
        t.hasExitTime = tj.value("hasExitTime", false);
        t.exitTime = tj.value("exitTime", 1.0f);
        t.fixedDuration = tj.value("fixedDuration", true);
        // Negative durations become 0; a missing one becomes 0.25.
        t.duration = std::max(0.0f, tj.value("duration", 0.25f));
        t.offset = tj.value("offset", 0.0f);
        t.orderedInterruption = tj.value("orderedInterruption", true);
        t.canTransitionToSelf = tj.value("canTransitionToSelf", true);
        std::string intr = tj.value("interruption", std::string("none"));
        if (intr == "none") t.interruption = InterruptionSource::None;
        else if (intr == "source") t.interruption = InterruptionSource::Source;
        else if (intr == "destination") t.interruption = InterruptionSource::Destination;
        else if (intr == "sourceThenDestination") t.interruption = InterruptionSource::SourceThenDestination;
        else if (intr == "destinationThenSource") t.interruption = InterruptionSource::DestinationThenSource;
        else throw Fail("transition \"" + t.name + "\" has unknown interruption \"" + intr + "\"");
        if (auto cs = tj.find("conditions"); cs != tj.end()) {
          for (const json& cj : *cs) {
            AnimatorCondition cond;
            json pj{{"p", cj.at("parameter")}};
            // Asking for Float and also allowing bool and trigger lets all four parameter types
            // through. Whether the type suits the mode is checked below.
            cond.parameter = Param(pj, "p", AnimatorParameterType::Float, true);
            if (cond.parameter < 0) throw Fail("transition \"" + t.name + "\" has a condition without a parameter");
            auto type = c_->parameters[cond.parameter].type;
            cond.intParameter = type == AnimatorParameterType::Int;
            std::string mode = cj.at("mode").get<std::string>();
            cond.threshold = cj.value("threshold", 0.0f);
            bool boolish = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
            if (mode == "greater") cond.mode = ConditionMode::Greater;
            else if (mode == "less") cond.mode = ConditionMode::Less;
            else if (mode == "equals") cond.mode = ConditionMode::Equals;
            else if (mode == "notEqual") cond.mode = ConditionMode::NotEqual;
            else if (mode == "if") cond.mode = ConditionMode::If;
            else if (mode == "ifNot") cond.mode = ConditionMode::IfNot;
            else throw Fail("transition \"" + t.name + "\" has unknown condition mode \"" + mode + "\"");
            bool wantsBool = cond.mode == ConditionMode::If || cond.mode == ConditionMode::IfNot;
            // The mode and the type must agree both ways: "if" on a float is refused, and so is
            // "greater" on a bool.
            if (wantsBool != boolish)
              throw Fail("transition \"" + t.name + "\": mode \"" + mode + "\" does not fit parameter \"" +
                         c_->parameters[cond.parameter].name + "\"");
            if ((cond.mode == ConditionMode::Equals || cond.mode == ConditionMode::NotEqual) &&
                type == AnimatorParameterType::Float)
              throw Fail("transition \"" + t.name + "\": equals and notEqual need an int parameter");
            t.conditions.push_back(cond);
          }
        }
        if (t.conditions.empty() && !t.hasExitTime)
          throw Fail("transition \"" + t.name + "\" has neither conditions nor an exit time");
        int index = static_cast<int>(layer.transitions.size());
        layer.transitions.push_back(std::move(t));
        // t has been moved from, so the source is read back from the stored copy. The index goes
        // either to the Any State list or to the source state's list, and appending keeps the JSON
        // order, which is the priority order.
        if (layer.transitions.back().source < 0)
          layer.anyStateTransitions.push_back(index);
        else
          layer.states[layer.transitions.back().source].transitions.push_back(index);
      }
    }
    c_->layers.push_back(std::move(layer));
  }

  const json& root_;
  AnimatorController* c_ = nullptr;
  std::map<int32_t, std::string> hashes_;
  std::map<std::string, std::shared_ptr<const AnimationClip>> clipsByName_;
};

// The probe pairs the hash with -1, which sorts before any real index, so lower_bound lands on the
// entry for that hash if there is one. With entries (5,1) and (9,0), looking for 9 probes (9,-1)
// and returns 0; looking for 7 also stops at (9,0), but the hash differs and the result is -1.
int AnimatorController::FindParameter(int32_t hash) const {
  auto it = std::lower_bound(paramIndex_.begin(), paramIndex_.end(), std::make_pair(hash, -1));
  return it != paramIndex_.end() && it->first == hash ? it->second : -1;
}

// An exact, case-sensitive match on the name; the first layer wins if several share it.
int AnimatorController::FindLayer(std::string_view n) const {
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(int layer, int32_t hash) const {
  // A -1 from a failed FindLayer can be passed straight in and comes back as -1.
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const auto& states = layers[layer].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& j) {
  try {
    return ControllerParser(j).Parse();
  } catch (const nlohmann::json::exception& e) {
    // JSON library exceptions do not derive from std::runtime_error, so missing keys and wrong
    // value types are rethrown as the type callers are promised.
    throw std::runtime_error(std::string("malformed controller: ") + e.what());
  }
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath, std::string* err) {
  ControllerTable* table = ResourceCache::Table<ControllerTable>();
  std::string key(resourcePath);
  // The table may be null, in which case loading still works but nothing is cached.
  if (table)
    if (auto it = table->controllers.find(key); it != table->controllers.end()) return it->second;
  auto text = Resources::LoadText(resourcePath);
  if (!text) {
    if (err) *err = "controller \"" + key + "\" not found";
    return nullptr;
  }
  try {
    // Text that is not valid JSON throws from parse, before FromJson is entered, so it is the
    // handler below that catches it, along with everything FromJson throws. The cache is written
    // only after success.
    auto c = FromJson(nlohmann::json::parse(*text));
    if (table) table->controllers[key] = c;
    return c;
  } catch (const std::exception& e) {
    if (err) *err = "controller \"" + key + "\": " + e.what();
    return nullptr;
  }
}

}  // namespace pw

/*
 * Reads, writes and samples animation clips: root motion, bone rotations, hips offsets, property
 * curves and timed events. Load looks a path up in a table kept by the resource cache and, on a
 * miss, parses the text with FromJson, whose exceptions it turns into a null result and a message.
 * SampleRoot and SamplePose read a clip at a time in seconds without changing it, which lets Load
 * hand out one shared const clip per path. RootDelta and RootCompose take root poses apart and put
 * them together again.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/ResourceCache.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace pw {

namespace {
// Turns around the vertical axis and leaves y alone: 90 degrees takes (0, 0, 1) to (1, 0, 0).
Vector3 RotateYaw(const Vector3& v, float deg) {
  float r = deg * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
  // Positive yaw turns +z toward +x.
  return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// Finds the two samples around a time and the weight of the second. At 30 fps, 0.05 s gives x =
// 1.5, so samples 1 and 2 with f = 0.5. Times before the start read the first sample and times
// past the end hold the last; looping is not handled here. The count must be at least 1, as count
// - 1 would wrap at 0, so callers skip empty tracks.
template <class T>
void SampleIndex(float seconds, float rate, size_t count, size_t& i0, size_t& i1, float& f) {
  float x = std::max(seconds, 0.0f) * rate;
  size_t last = count - 1;
  i0 = std::min(static_cast<size_t>(x), last);
  i1 = std::min(i0 + 1, last);
  f = i0 == last ? 0.0f : x - static_cast<float>(i0);
}

Quaternion EulerDegrees(const nlohmann::json& e) {
  if (!e.is_array() || e.size() != 3) throw std::runtime_error("a bone sample must be [x, y, z] degrees");
  return Quat::Euler(e[0].get<float>(), e[1].get<float>(), e[2].get<float>());
}

// Keyed by the full resource path. Shared ownership keeps a clip alive for its users even if the
// table goes away.
struct ClipTable {
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
};
}  // namespace

// Expresses the move from a to b in a's own facing. If a is at the origin with yaw 90 and b is at
// (1, 0, 0) with yaw 90, the result is one unit along +z and no turn.
RootPose RootDelta(const RootPose& a, const RootPose& b) {
  return {RotateYaw(b.position - a.position, -a.yaw), b.yaw - a.yaw};
}

// The inverse of RootDelta: composing a with RootDelta(a, b) gives b again, up to rounding. Yaw is
// added without wrapping, so turns beyond 360 degrees are kept.
RootPose RootCompose(const RootPose& first, const RootPose& second) {
  return {first.position + RotateYaw(second.position, first.yaw), first.yaw + second.yaw};
}

RootPose AnimationClip::SampleRoot(float seconds) const {
  if (!hasRootMotion) return {};
  size_t segment = 0;
  const float x = rootX.Evaluate(seconds, segment), y = rootY.Evaluate(seconds, segment);
  const float z = rootZ.Evaluate(seconds, segment), yaw = rootYaw.Evaluate(seconds, segment);
  return {{x, y, z}, yaw};
}

// Writes only what the clip has samples for. Other bones, and the hips when there is no hips
// track, keep the values already in the pose, so the caller must fill it beforehand.
void AnimationClip::SamplePose(float seconds, HumanPose& pose) const {
  for (const BoneTrack& t : bones) {
    if (t.samples.empty()) continue;
    size_t i0, i1;
    float f;
    SampleIndex<Quaternion>(seconds, frameRate, t.samples.size(), i0, i1, f);
    const Quaternion& a = t.samples[i0];
    const Quaternion& b = t.samples[i1];
    // q and -q are the same rotation. When the dot product is negative, b is flipped so that the
    // blend takes the short way round. The weighted sum is shorter than unit length, hence the
    // normalize below.
    Quaternion q = glm::dot(a, b) < 0 ? a * (1 - f) - b * f : a * (1 - f) + b * f;
    pose.rotations[BoneIndex(t.bone)] = glm::normalize(q);
  }
  if (!hipsOffset.empty()) {
    size_t i0, i1;
    float f;
    SampleIndex<Vector3>(seconds, frameRate, hipsOffset.size(), i0, i1, f);
    pose.hipsOffset = hipsOffset[i0] * (1 - f) + hipsOffset[i1] * f;
  }
}

float AnimationClip::SampleHipsOffsetY(float seconds) const {
  // Starts from a default pose, so a clip without a hips track returns that pose's y.
  HumanPose p;
  SamplePose(seconds, p);
  return p.hipsOffset.y;
}

void AnimationClip::SortEvents() {
  // Stable, so events at the same time stay in the order in which they were added.
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void AnimationClip::AddEvent(float time, std::string function, MessageArg arg) {
  // The push may reallocate and the sort may move entries, so references and indexes into events
  // do not survive this call.
  events.push_back({time, std::move(function), std::move(arg)});
  SortEvents();
}

// Throws on malformed input, and the json library's own type errors pass through as well. Missing
// keys take defaults: length 1 s, 30 fps, no loop.
AnimationClip AnimationClip::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) throw std::runtime_error("a clip must be an object");
  AnimationClip c;
  c.name = j.value("name", std::string());
  c.length = j.value("length", 1.0f);
  c.loop = j.value("loop", false);
  c.frameRate = j.value("fps", 30.0f);
  // Written as a negated comparison so that NaN is refused too; the fps check below does the same.
  if (!(c.length > 0.0f) || !std::isfinite(c.length)) throw std::runtime_error("clip length must be above 0");
  if (!(c.frameRate > 0.0f) || c.frameRate > 1000.0f) throw std::runtime_error("clip fps must be in (0, 1000]");
  if (auto r = j.find("root"); r != j.end()) {
    if (!r->is_object()) throw std::runtime_error("root must be an object of curves");
    // An empty root object still marks the clip as having root motion.
    c.hasRootMotion = true;
    if (r->contains("x")) c.rootX = AnimationCurve::FromJson(r->at("x"));
    if (r->contains("y")) c.rootY = AnimationCurve::FromJson(r->at("y"));
    if (r->contains("z")) c.rootZ = AnimationCurve::FromJson(r->at("z"));
    if (r->contains("yaw")) c.rootYaw = AnimationCurve::FromJson(r->at("yaw"));
  }
  if (auto b = j.find("bones"); b != j.end()) {
    if (!b->is_object()) throw std::runtime_error("bones must map bone names to samples");
    for (auto it = b->begin(); it != b->end(); ++it) {
      auto bone = HumanBoneFromName(it.key());
      if (!bone) throw std::runtime_error("unknown bone \"" + it.key() + "\"");
      if (!it->is_array() || it->empty()) throw std::runtime_error("bone \"" + it.key() + "\" has no samples");
      BoneTrack t;
      t.bone = *bone;
      for (const auto& s : *it) t.samples.push_back(EulerDegrees(s));
      c.bones.push_back(std::move(t));
    }
  }
  if (auto h = j.find("hips"); h != j.end()) {
    if (!h->is_array()) throw std::runtime_error("hips must be an array of [x, y, z]");
    for (const auto& s : *h) {
      if (!s.is_array() || s.size() != 3) throw std::runtime_error("a hips sample must be [x, y, z]");
      c.hipsOffset.emplace_back(s[0].get<float>(), s[1].get<float>(), s[2].get<float>());
    }
  }
  if (auto p = j.find("properties"); p != j.end()) {
    if (!p->is_array()) throw std::runtime_error("properties must be an array");
    for (const auto& e : *p) {
      PropertyCurves pc;
      pc.path = e.value("path", std::string());
      pc.property = e.value("property", std::string());
      if (pc.property.empty()) throw std::runtime_error("a property curve needs a property name");
      const auto& ch = e.at("curves");
      if (!ch.is_array() || ch.empty() || ch.size() > 4)
        throw std::runtime_error("property \"" + pc.property + "\" needs 1 to 4 curves");
      for (const auto& cv : ch) pc.channels.push_back(AnimationCurve::FromJson(cv));
      c.properties.push_back(std::move(pc));
    }
  }
  if (auto ev = j.find("events"); ev != j.end()) {
    if (!ev->is_array()) throw std::runtime_error("events must be an array");
    for (const auto& e : *ev) {
      AnimationEvent a;
      a.time = e.at("time").get<float>();
      a.functionName = e.at("function").get<std::string>();
      if (a.functionName.empty()) throw std::runtime_error("an event needs a function name");
      // The small tolerance lets an event at the very end load even after rounding: a clip of
      // length 1 accepts a time of 1.00005.
      if (a.time < 0.0f || a.time > c.length + 1e-4f)
        throw std::runtime_error("event \"" + a.functionName + "\" lies outside the clip");
      a.arg.f = e.value("float", 0.0f);
      a.arg.i = e.value("int", 0);
      a.arg.s = e.value("string", std::string());
      c.events.push_back(std::move(a));
    }
    c.SortEvents();
  }
  return c;
}

nlohmann::json AnimationClip::ToJson() const {
  // Rounding as a double hides float noise: 0.1f is written as 0.1, not 0.10000000149.
  auto r6 = [](float v) { return std::round(static_cast<double>(v) * 1e6) / 1e6; };
  nlohmann::json j;
  j["name"] = name;
  j["length"] = r6(length);
  j["loop"] = loop;
  j["fps"] = frameRate;
  if (hasRootMotion) {
    auto& r = j["root"];
    if (!rootX.empty()) r["x"] = rootX.ToJson();
    if (!rootY.empty()) r["y"] = rootY.ToJson();
    if (!rootZ.empty()) r["z"] = rootZ.ToJson();
    if (!rootYaw.empty()) r["yaw"] = rootYaw.ToJson();
    // With no curves, r is still null here, and FromJson accepts only an object for root.
    if (r.is_null()) r = nlohmann::json::object();
  }
  auto round = [](float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; };
  if (!bones.empty()) {
    auto& b = j["bones"];
    for (const BoneTrack& t : bones) {
      auto arr = nlohmann::json::array();
      for (const Quaternion& q : t.samples) {
        Vector3 e = Quat::EulerAngles(q);
        // Angles above 180 are written as negatives, so 350 becomes -10. Adding 0.0 turns a
        // negative zero into a plain 0.
        auto norm = [&](float d) { return round(d > 180.0f ? d - 360.0f : d) + 0.0; };
        arr.push_back({norm(e.x), norm(e.y), norm(e.z)});
      }
      b[std::string(HumanBoneName(t.bone))] = arr;
    }
  }
  if (!hipsOffset.empty()) {
    auto arr = nlohmann::json::array();
    for (const Vector3& v : hipsOffset)
      arr.push_back({std::round(static_cast<double>(v.x) * 1000) / 1000, std::round(static_cast<double>(v.y) * 1000) / 1000,
                     std::round(static_cast<double>(v.z) * 1000) / 1000});
    j["hips"] = arr;
  }
  if (!properties.empty()) {
    auto arr = nlohmann::json::array();
    for (const auto& p : properties) {
      nlohmann::json e{{"path", p.path}, {"property", p.property}, {"curves", nlohmann::json::array()}};
      for (const auto& c : p.channels) e["curves"].push_back(c.ToJson());
      arr.push_back(e);
    }
    j["properties"] = arr;
  }
  if (!events.empty()) {
    auto arr = nlohmann::json::array();
    for (const auto& e : events) {
      nlohmann::json o{{"time", r6(e.time)}, {"function", e.functionName}};
      // Arguments equal to FromJson's defaults are left out, and reading the clip back restores
      // them.
      if (e.arg.f != 0.0f) o["float"] = e.arg.f;
      if (e.arg.i != 0) o["int"] = e.arg.i;
      if (!e.arg.s.empty()) o["string"] = e.arg.s;
      arr.push_back(o);
    }
    j["events"] = arr;
  }
  return j;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view resourcePath, std::string* err) {
  // The table may be null; the clip is then parsed afresh on each call and not stored.
  ClipTable* table = ResourceCache::Table<ClipTable>();
  std::string key(resourcePath);
  if (table)
    if (auto it = table->clips.find(key); it != table->clips.end()) return it->second;
  auto text = Resources::LoadText(resourcePath);
  if (!text) {
    if (err) *err = "clip \"" + key + "\" not found";
    return nullptr;
  }
  try {
    auto clip = std::make_shared<AnimationClip>(FromJson(nlohmann::json::parse(*text)));
    // Falls back to the last part of the path: "a/b/run" gives "run". Without a slash, npos + 1 is
    // 0 and the whole key is used.
    if (clip->name.empty()) clip->name = key.substr(key.find_last_of('/') + 1);
    // Only clips that parsed are stored, so a path that failed is tried again on the next call.
    if (table) table->clips[key] = clip;
    return clip;
  } catch (const std::exception& e) {
    if (err) *err = "clip \"" + key + "\": " + e.what();
    return nullptr;
  }
}

}  // namespace pw

/*
 * Turns recorded flights into a height or distance at a given time, for kicks that fall between
 * the recorded ones. TrajectorySampleData picks the samples around the asked angle and power and
 * puts them in a TrajectoryQuery, whose Sort fixes their order and computes two blend factors.
 * Query then evaluates each sample's curve and blends the values, so QueryData has to run first.
 * The rest converts samples to and from JSON and keeps one parsed copy of the default asset per
 * engine run.
 */
#include "game/match/TrajectorySample.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/DumpJson.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

using pw::Mathf::Approximately;
using pw::Mathf::InverseLerp;
using pw::Mathf::Lerp;

float TrajectorySample::Duration() {
  // Taken from the height curve on the first call and then cached, so keys added later do not
  // change it. With no keys the result is 0, and the next call looks again.
  if (_fDuration < 0.001f && curveY.length() >= 1) _fDuration = curveY.keys().back().time;
  return _fDuration;
}

void TrajectorySampleData::QueryData(float angle, float shotPower, TrajectoryQuery& query) const {
  query.Clear();
  query.Setup(angle, shotPower);
  // Both values are cut down to a grid point, in steps of 5 degrees and 0.1 of power. An angle of
  // 12 and a power of 0.37 give a = 10 and b = 0.3, which selects the samples at 10 and 15 degrees
  // with power 0.3 and 0.4. At the grid's edge, where the upper neighbour has no sample, fewer
  // than four are found.
  float a = static_cast<float>(static_cast<int>(angle / 5.0f)) * 5.0f;
  float b = static_cast<float>(static_cast<int>(shotPower * 10.0f)) * 0.1f;
  for (const auto& s : data) {
    if (!s) continue;
    bool angleOk = Approximately(s->angleY, a) || Approximately(s->angleY, a + 5.0f);
    bool powerOk = Approximately(s->shotPower, b) || Approximately(s->shotPower, b + 0.1f);
    if (angleOk && powerOk) query.Add(s);
  }
  query.Sort();
}

int QueryDataComparer::Compare(const TrajectorySample* a, const TrajectorySample* b) const {
  if (!a) return 1;
  if (!b) return -1;
  // Exact comparison keeps the order consistent for sorting; a tolerance would not, since a may be
  // close to b and b to c without a being close to c.
  if (a->angleY != b->angleY) return a->angleY < b->angleY ? -1 : 1;
  if (a->shotPower != b->shotPower) return a->shotPower < b->shotPower ? -1 : 1;
  return 0;
}

bool TrajectoryQuery::Add(std::shared_ptr<TrajectorySample> s) {
  if (current >= QueryLength) return false;
  // The counter is both the number of samples held and the next free slot, so filled slots stay at
  // the front.
  query[static_cast<size_t>(current++)] = std::move(s);
  return true;
}

void TrajectoryQuery::Clear() {
  for (auto& q : query) q.reset();
  current = 0;
}

void TrajectoryQuery::Sort() {
  if (current > 1) {
    QueryDataComparer cmp;
    // The whole array is sorted, empty slots included, which relies on the comparer putting nulls
    // last.
    std::stable_sort(query.begin(), query.end(),
                     [&](const auto& a, const auto& b) { return cmp.Compare(a.get(), b.get()) < 0; });
    anglesAreSame = false;
    if (current == 2) {
      // Two samples differ in angle or in power, and only the factor of the differing one is used.
      // anglesAreSame tells Query which.
      if (!Approximately(query[0]->angleY, query[1]->angleY)) {
        powerLerp = 0.0f;
        angleLerp = InverseLerp(query[0]->angleY, query[1]->angleY, angle);
      } else {
        angleLerp = 0.0f;
        powerLerp = InverseLerp(query[0]->shotPower, query[1]->shotPower, power);
        anglesAreSame = true;
      }
    } else if (current == 4) {
      // Four sorted samples are low angle with low and high power, then high angle with low and
      // high power. So slots 0 and 1 span the power and slots 0 and 2 the angle. For 12 degrees
      // and 0.37 the factors are 0.7 for power and 0.4 for angle.
      powerLerp = InverseLerp(query[0]->shotPower, query[1]->shotPower, power);
      angleLerp = InverseLerp(query[0]->angleY, query[2]->angleY, angle);
    }
  } else {
    anglesAreSame = false;
    if (current == 1) powerLerp = angleLerp = 0.0f;
  }
}

bool TrajectoryQuery::Query(float t, int axis, float& result, bool tIsNormalized) {
  result = 0.0f;
  if (!tIsNormalized) {
    bool live = false;
    for (int i = 0; i < QueryLength; ++i) {
      if (!query[static_cast<size_t>(i)]) return false;
      // The flight goes on while at least one sample lasts longer than t. Reaching an empty slot
      // first means that none does.
      if (query[static_cast<size_t>(i)]->Duration() > t) {
        live = true;
        break;
      }
    }
    if (!live) return false;
  } else {
    t = pw::Mathf::Clamp01(t);
  }
  float c[QueryLength] = {0, 0, 0, 0};
  for (int i = 0; i < current; ++i) {
    auto& s = query[static_cast<size_t>(i)];
    float d = s->Duration();
    // Normalized time is scaled by each sample's own length: 0.5 reads flights of 1.2 s and 1.6 s
    // at 0.6 s and 0.8 s. Plain time is clamped, so a shorter flight holds its last value while a
    // longer one goes on.
    float ti = tIsNormalized ? t * d : pw::Mathf::Clamp(t, 0.0f, d);
    c[i] = (axis == 0 ? s->curveX : s->curveY).Evaluate(ti);
  }
  if (current == 1) result = c[0];
  else if (current == 2) result = Lerp(c[0], c[1], anglesAreSame ? powerLerp : angleLerp);
  else if (current == 4) result = Lerp(Lerp(c[0], c[1], powerLerp), Lerp(c[2], c[3], powerLerp), angleLerp);
  return true;
}

std::string TrajectorySampleData::ToJsonText() const {
  nlohmann::json root;
  root["shotDelta"] = shotDelta;
  root["angleDelta"] = angleDelta;
  nlohmann::json arr = nlohmann::json::array();
  for (const auto& s : data) {
    if (!s) continue;
    arr.push_back({{"angleY", s->angleY},
                   {"shotPower", s->shotPower},
                   {"distance", s->distance},
                   {"curveX", s->curveX.ToJson()},
                   {"curveY", s->curveY.ToJson()}});
  }
  root["data"] = std::move(arr);
  std::string text = pw::DumpJson(root);
  text += '\n';
  return text;
}

std::shared_ptr<TrajectorySampleData> TrajectorySampleData::FromJsonText(const std::string& text, std::string* error) {
  auto fail = [&](const std::string& m) -> std::shared_ptr<TrajectorySampleData> {
    if (error) *error = m;
    return nullptr;
  };
  // With exceptions turned off, bad text gives a discarded value instead of a throw.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
  if (!root.contains("data") || !root["data"].is_array()) return fail("no \"data\" list");
  auto out = std::make_shared<TrajectorySampleData>();
  if (root.contains("shotDelta") && root["shotDelta"].is_number()) out->shotDelta = root["shotDelta"].get<float>();
  if (root.contains("angleDelta") && root["angleDelta"].is_number()) out->angleDelta = root["angleDelta"].get<float>();
  int index = 0;
  for (const auto& e : root["data"]) {
    auto num = [&](const char* k, float& v) {
      if (!e.contains(k) || !e[k].is_number()) return false;
      v = e[k].get<float>();
      // A number too large for a float, such as 1e39, would become infinity and is refused.
      return std::isfinite(v);
    };
    auto s = std::make_shared<TrajectorySample>();
    // The object test comes first and each key is checked before it is read, because reading a
    // missing key of a const JSON object is undefined. One bad sample rejects the whole asset; the
    // index in the message counts from 0.
    if (!e.is_object() || !num("angleY", s->angleY) || !num("shotPower", s->shotPower) ||
        !num("distance", s->distance) || !e.contains("curveX") || !e.contains("curveY") ||
        !KeyedCurve::FromJson(e["curveX"], s->curveX) || !KeyedCurve::FromJson(e["curveY"], s->curveY))
      return fail("sample " + std::to_string(index) + " is damaged");
    out->data.push_back(std::move(s));
    ++index;
  }
  return out;
}

namespace {
// Every ball of a run reads the same samples: parsed once per run, not at each ball's creation.
struct DefaultTrajectories {
  bool loaded = false;
  std::shared_ptr<TrajectorySampleData> data;
};
}  // namespace

std::shared_ptr<TrajectorySampleData> TrajectorySampleData::LoadDefault() {
  if (!pw::Engine::HasCurrent()) return ParseDefault();  // tools and tests without a run
  auto& cache = pw::Engine::Current().State<DefaultTrajectories>();
  if (!cache.loaded) {
    cache.data = ParseDefault();
    // Set after a failed parse too, so a missing asset is neither read nor warned about again in
    // this run.
    cache.loaded = true;
  }
  return cache.data;
}

std::shared_ptr<TrajectorySampleData> TrajectorySampleData::ParseDefault() {
  auto text = pw::Resources::LoadText(DefaultResource);
  if (!text) {
    pw::Log::Warn("penalty trajectories missing: " + std::string(DefaultResource));
    return nullptr;
  }
  std::string err;
  auto d = FromJsonText(*text, &err);
  if (!d) pw::Log::Warn("penalty trajectories unusable: " + err);
  return d;
}

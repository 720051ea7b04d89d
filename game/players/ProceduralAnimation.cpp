/*
 * Reads a procedural move from JSON and hashes its state name. FromJson leaves the hash at 0, and
 * StateHash fills it in when first asked.
 */
#include "game/players/ProceduralAnimation.h"

#include <stdexcept>

#include "engine/anim/AnimHash.h"

int32_t ProceduralAnimation::StateHash() {
  // Zero stands for not yet computed, so a rename after this keeps the old hash until UpdateHash.
  if (stateHash == 0) stateHash = pw::AnimHash(stateName);
  return stateHash;
}

void ProceduralAnimation::UpdateHash() { stateHash = pw::AnimHash(stateName); }

ProceduralAnimation ProceduralAnimation::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) throw std::runtime_error("procedural animation: not an object");
  ProceduralAnimation p;
  p.stateName = j.value("stateName", std::string());
  // An absent stateName and an empty one are both refused; the other keys fall back to defaults.
  if (p.stateName.empty()) throw std::runtime_error("procedural animation: no stateName");
  p.clipName = j.value("clipName", std::string());
  p.positionChange = j.value("positionChange", true);
  p.positionScale = j.value("positionScale", 1.0f);
  p.sourceIsMirrored = j.value("sourceIsMirrored", false);
  p.rotationChange = j.value("rotationChange", true);
  p.speed = j.value("speed", 1.0f);
  p.typeParam = j.value("typeParam", 0);
  p.baseDistanceUnit = j.value("baseDistanceUnit", 1.0f);
  p.maxDistance = j.value("maxDistance", 0.0f);
  p.kickinAfterFinish = j.value("kickinAfterFinish", false);
  struct Curve {
    const char* key;
    pw::AnimationCurve ProceduralAnimation::*field;
  };
  // Each entry pairs a key with the field it fills through a pointer to member; an absent curve
  // stays default-constructed. A new curve field needs its entry here.
  for (Curve c : {Curve{"xCurve", &ProceduralAnimation::xCurve}, Curve{"yCurve", &ProceduralAnimation::yCurve},
                  Curve{"zCurve", &ProceduralAnimation::zCurve}, Curve{"rotXCurve", &ProceduralAnimation::rotXCurve},
                  Curve{"rotYCurve", &ProceduralAnimation::rotYCurve}, Curve{"rotZCurve", &ProceduralAnimation::rotZCurve},
                  Curve{"rotWCurve", &ProceduralAnimation::rotWCurve}}) {
    if (j.contains(c.key)) p.*(c.field) = pw::AnimationCurve::FromJson(j.at(c.key));
  }
  return p;
}

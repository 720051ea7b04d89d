/*
 * Gives the practice tests a scene without a real mini-game: zones report to a game object that
 * only records what it is told. PracticeTest builds the engine and that recorder, and its helpers
 * add zones and moving bodies. A test then runs frames and reads the recorded lists and counts.
 */
#pragma once
// A recording mini-game and small scene pieces for the practice kit's tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseData.h"
#include "support/TestEngine.h"

namespace pktest {

// Keeps every report in order.
class RecordingGame : public PratciseData {
 public:
  struct Report {
    std::string what;
    PratciseCheckpoint* zone = nullptr;
    pw::GameObject* body = nullptr;
  };
  std::vector<Report> reports;
  std::vector<pw::Vector3> counters;
  std::vector<pw::GameObject*> objects;
  int fails = 0, successes = 0;
  // Optional; lets a test act in the middle of an entry, as a real mini-game would.
  std::function<void(PratciseCheckpoint*, pw::GameObject*)> onEnter;

  void UpdateProgress(PratciseCheckpoint* z, pw::GameObject* b) override {
    // Recorded before the hook runs, so the hook already finds its own entry in the list.
    reports.push_back({"enter", z, b});
    if (onEnter) onEnter(z, b);
  }
  void UpdateProgressExit(PratciseCheckpoint* z, pw::GameObject* b) override { reports.push_back({"exit", z, b}); }
  void UpdateCounter(const pw::Vector3& p) override { counters.push_back(p); }
  void UpdateObject(pw::GameObject* o) override { objects.push_back(o); }
  void Fail(bool) override { ++fails; }
  void Success(bool) override { ++successes; }
  int Count(const std::string& what) const {
    int n = 0;
    for (auto& r : reports) n += r.what == what;
    return n;
  }
};

// Members are built in the order written: the engine has to come before the game object that is
// created in it.
struct PracticeTest : ::testing::Test {
  pwtest::TestEngine te;
  RecordingGame* game = pw::GameObject::Create("Game")->AddComponent<RecordingGame>();

  // A zone with a box trigger, flat outline and fill sprites and a label.
  PratciseCheckpoint* Zone(const std::string& name, pw::Vector3 at, pw::Vector3 size = {2, 2, 2}, bool ownTrigger = true) {
    auto* go = pw::GameObject::Create(name);
    go->transform().SetPosition(at);
    auto* z = go->AddComponent<PratciseCheckpoint>();
    // With ownTrigger false the zone has no collider of its own, and size is ignored.
    if (ownTrigger) {
      auto* box = go->AddComponent<pw::BoxCollider>();
      box->SetIsTrigger(true);
      box->SetSize(size);
    }
    auto sprite = [&](const char* n) {
      auto* s = pw::GameObject::Create(n, &go->transform());
      // A quarter turn about x lays the sprite flat on the ground.
      s->transform().SetLocalEulerAngles({90, 0, 0});
      return s->AddComponent<pw::SpriteRenderer>();
    };
    z->outline = sprite("Outline");
    z->fill = sprite("Fill");
    z->text = pw::GameObject::Create("Label", &go->transform())->AddComponent<pw::TextMesh>();
    // Connects the zone to the recorder, so its reports end up in the lists above.
    z->SetParent(game);
    return z;
  }
  pw::Rigidbody* Mover(const std::string& name, pw::Vector3 at, pw::Vector3 velocity) {
    auto* go = pw::GameObject::Create(name);
    go->transform().SetPosition(at);
    go->AddComponent<pw::SphereCollider>()->SetRadius(0.11f);
    auto* rb = go->AddComponent<pw::Rigidbody>();
    // Without gravity the body keeps to the straight line its velocity gives.
    rb->SetUseGravity(false);
    rb->SetVelocity(velocity);
    return rb;
  }
  // Runs at 60 frames a second, rounded to the nearest frame: 0.26 s is 15.6 frames and runs 16.
  void Seconds(float s) { te.Frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

}  // namespace pktest

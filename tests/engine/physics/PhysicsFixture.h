/*
 * Scenes are built through helpers that hand back raw pointers, then advanced by whole engine
 * frames until enough physics steps have run. A ContactLog added to an object turns its callbacks
 * into a list that a test can count and search afterwards. GoogleTest constructs the fixture anew
 * for each test, so each one starts with its own TestEngine.
 */
#pragma once
// A headless engine with helpers to build physics scenes and run real fixed steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestEngine.h"

namespace pwtest {

// Records every physics callback its object receives, in order.
class ContactLog : public pw::Component {
 public:
  // Trigger callbacks fill in the two strings alone, so the vectors and the contact count stay
  // zero for them; the collision callbacks go through Add, which fills the rest.
  struct Entry {
    std::string what;
    std::string other;
    pw::Vector3 impulse{0, 0, 0};
    pw::Vector3 relativeVelocity{0, 0, 0};
    pw::Vector3 normal{0, 0, 0};
    int contacts = 0;
  };
  std::vector<Entry> entries;
  void OnTriggerEnter(pw::Collider& o) override { entries.push_back({"TriggerEnter", o.gameObject()->name()}); }
  void OnTriggerStay(pw::Collider& o) override { entries.push_back({"TriggerStay", o.gameObject()->name()}); }
  void OnTriggerExit(pw::Collider& o) override { entries.push_back({"TriggerExit", o.gameObject()->name()}); }
  void OnCollisionEnter(const pw::Collision& c) override { Add("CollisionEnter", c); }
  void OnCollisionStay(const pw::Collision& c) override { Add("CollisionStay", c); }
  void OnCollisionExit(const pw::Collision& c) override { Add("CollisionExit", c); }
  int Count(const std::string& what) const {
    int n = 0;
    for (auto& e : entries) n += e.what == what ? 1 : 0;
    return n;
  }
  // Gives the earliest match, or null if there is none. The pointer leads into the vector, so a
  // later callback that appends can leave it dangling: read it before running more steps.
  const Entry* First(const std::string& what) const {
    for (auto& e : entries)
      if (e.what == what) return &e;
    return nullptr;
  }

 private:
  void Add(const char* what, const pw::Collision& c) {
    Entry e{what, c.gameObject()->name(), c.impulse, c.relativeVelocity};
    e.contacts = c.contactCount();
    // A collision without contact points keeps the zero normal, as there is no first contact to
    // read.
    if (c.contactCount() > 0) e.normal = c.GetContact(0).normal;
    entries.push_back(e);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  TestEngine te;

  pw::PhysicsWorld& world() { return pw::PhysicsWorld::Get(); }
  float dt() const { return 0.0133f; }

  // Runs engine frames until at least n more physics steps have run; returns the steps run.
  int Steps(int n) {
    int64_t start = world().stepCount();
    while (world().stepCount() < start + n) te.Frames(1);
    return static_cast<int>(world().stepCount() - start);
  }

  // y is the height of the top surface, not of the centre: the box is 1 thick and centred at y -
  // 0.5, so y = 0 fills -1 to 0.
  pw::GameObject* Ground(float y = 0.0f, float bounciness = 0.0f) {
    auto* go = pw::GameObject::Create("Ground");
    go->transform().SetPosition({0, y - 0.5f, 0});
    auto* box = go->AddComponent<pw::BoxCollider>();
    box->SetSize({200, 1, 200});
    // With the default of 0 the collider's material is left untouched.
    if (bounciness > 0.0f) box->material()->bounciness = bounciness;
    return go;
  }

  pw::Rigidbody* Ball(const std::string& name, const pw::Vector3& at, float radius = 0.11f, float mass = 0.43f) {
    auto* go = pw::GameObject::Create(name);
    go->transform().SetPosition(at);
    go->AddComponent<pw::SphereCollider>()->SetRadius(radius);
    auto* rb = go->AddComponent<pw::Rigidbody>();
    rb->SetMass(mass);
    return rb;
  }

  pw::BoxCollider* Box(const std::string& name, const pw::Vector3& at, const pw::Vector3& size, bool trigger = false) {
    auto* go = pw::GameObject::Create(name);
    go->transform().SetPosition(at);
    auto* box = go->AddComponent<pw::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
  }
};

}  // namespace pwtest

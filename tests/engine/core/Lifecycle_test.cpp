/*
 * Steps a test engine frame by frame to pin down when component callbacks run, when a destroy
 * takes effect, what the lookups return and how a system added in the middle of a phase joins in.
 * Probe components append "id:Callback" to one shared log, which the tests compare whole or by
 * position. Destroy is a request that takes effect during the next frame, so tests call it,
 * advance with Frames(1) and then look at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/TestEngine.h"

using namespace pw;

namespace {
// Shared by the tests and not emptied between them, so a test that compares its contents has to
// clear it before creating probes.
std::vector<std::string> g_log;

class Probe : public Component {
 public:
  explicit Probe(std::string id) : id_(std::move(id)) {}
  void Awake() override { g_log.push_back(id_ + ":Awake"); }
  void OnEnable() override { g_log.push_back(id_ + ":OnEnable"); }
  void Start() override { g_log.push_back(id_ + ":Start"); }
  // The repeating hooks log their first call alone, which keeps the expected log independent of
  // how many frames or fixed steps ran; the counters hold the full number.
  void Update() override {
    if (updates_++ == 0) g_log.push_back(id_ + ":Update");
  }
  void FixedUpdate() override {
    if (fixed_++ == 0) g_log.push_back(id_ + ":FixedUpdate");
  }
  void LateUpdate() override {
    if (late_++ == 0) g_log.push_back(id_ + ":LateUpdate");
  }
  void OnDisable() override { g_log.push_back(id_ + ":OnDisable"); }
  void OnDestroy() override { g_log.push_back(id_ + ":OnDestroy"); }
  int updates_ = 0, fixed_ = 0, late_ = 0;

 private:
  std::string id_;
};
}  // namespace

TEST(Lifecycle, CallbacksRunInTheDocumentedOrder) {
  pwtest::TestEngine t;
  g_log.clear();
  auto* go = GameObject::Create("a");
  go->AddComponent<Probe>("a");
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  t.Frames(1);
  // Start comes before the first FixedUpdate, not merely before the first Update, and this one
  // frame is long enough to include a fixed step.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update",
                                             "a:LateUpdate"}));
  g_log.clear();
  Destroy(go);
  t.Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
}

TEST(Lifecycle, InactiveObjectsWaitForActivationAndStartPrecedesFirstUpdate) {
  pwtest::TestEngine t;
  g_log.clear();
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", &parent->transform());
  // Must come before AddComponent, which on an active object runs Awake and OnEnable at once, as
  // the test above shows.
  parent->SetActive(false);
  auto* p = child->AddComponent<Probe>("c");
  EXPECT_TRUE(g_log.empty()) << "no Awake while the parent is inactive";
  t.Frames(3);
  EXPECT_EQ(p->updates_, 0);
  parent->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  t.Frames(1);
  EXPECT_EQ(p->updates_, 1);
  // Entries 0 and 1 were logged by SetActive, so index 2 is the first thing the frame itself
  // logged.
  EXPECT_EQ(g_log[2], "c:Start");
  p->SetEnabled(false);
  t.Frames(2);
  EXPECT_EQ(p->updates_, 1) << "a disabled component gets no Update";
  EXPECT_EQ(g_log.back(), "c:OnDisable");
}

TEST(Lifecycle, DestroyIsDeferredAndRefsReadNullAfterTheFrame) {
  pwtest::TestEngine t;
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", &parent->transform());
  auto* probe = child->AddComponent<Probe>("c");
  Ref<GameObject> parentRef(parent);
  Ref<Probe> probeRef(probe);
  Destroy(parent);
  EXPECT_TRUE(parentRef) << "still there until the frame ends";
  EXPECT_EQ(GameObject::Find("child"), child);
  t.Frames(1);
  // The raw pointers keep their old values after the destroy, so the Refs are what can tell that
  // the objects are gone.
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(probeRef) << "children and their components go with the parent";
  EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
  pwtest::TestEngine t;
  auto* go = GameObject::Create("a");
  auto* p = go->AddComponent<Probe>("a");
  Ref<Probe> ref(p);
  Destroy(p);
  t.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(GameObject::Find("a"), go);
}

TEST(Lifecycle, QueriesByNameTagAndType) {
  pwtest::TestEngine t;
  auto* a = GameObject::Create("Keeper");
  a->SetTag("Player");
  a->AddComponent<Probe>("x");
  auto* b = GameObject::Create("Striker");
  b->SetTag("Player");
  b->SetActive(false);
  EXPECT_EQ(GameObject::FindWithTag("Player"), a);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u) << "inactive objects are not found";
  EXPECT_EQ(GameObject::Find("Striker"), nullptr);
  EXPECT_NE(GameObject::FindObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(GameObject::FindObjectsOfType<Probe>(true).size(), 1u);
}

namespace {
// Counts its LateFrame calls through a pointer, so the int it is given must outlive the system's
// last frame.
struct CountingSystem : EngineSystem {
  int priority;
  int* lateFrames;
  CountingSystem(int p, int* l) : priority(p), lateFrames(l) {}
  int Priority() const override { return priority; }
  void LateFrame() override { ++*lateFrames; }
};
// Adds another system from inside its own hook, while the engine is going through the systems. If
// the newcomer were placed ahead of this one, a plain walk by index would reach this one a second
// time; late staying at 1 after one frame shows that it does not.
struct AddingSystem : EngineSystem {
  int* lateFrames;
  explicit AddingSystem(int* l) : lateFrames(l) {}
  int Priority() const override { return 10; }
  void LateFrame() override {
    ++*lateFrames;
    if (!added) {
      added = true;
      Engine::Current().AddSystem<CountingSystem>(0, &newOnes);
    }
  }
  // Limits the test to one added system, so newOnes counts that system's frames: 0 after the first
  // frame, 1 after the second.
  bool added = false;
  int newOnes = 0;
};
}  // namespace

TEST(Lifecycle, ASystemAddedMidPhaseDoesNotRepeatOthersHooks) {
  pwtest::TestEngine t;
  int late = 0;
  auto& adder = t->AddSystem<AddingSystem>(&late);
  t.Frames(1);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(adder.newOnes, 0) << "joins from the next phase";
  t.Frames(1);
  EXPECT_EQ(late, 2);
  EXPECT_EQ(adder.newOnes, 1);
}

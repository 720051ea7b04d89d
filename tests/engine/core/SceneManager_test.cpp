/*
 * Loads and unloads small registered scenes and checks which objects survive, which scene is
 * active and what the returned operations report. A scene is registered with a build index, a name
 * and a function that creates its objects; a request is made first, and its effect is checked
 * after a frame has run. Objects go with their scene unless they were made persistent. The last
 * test destroys objects whose hooks create more objects, to check where those land and whether
 * they are cleaned up in turn.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Trace.h"
#include "support/TestEngine.h"

using namespace pw;

namespace {
class Marker : public Component {};
// Both Menu and Match create one, so a single load has to hand Instance() over from the old
// scene's object to the new one's. Registration happens in Awake, so the instance is known as soon
// as the scene's function has added the component.
class Keeper : public Component, public SceneInstance<Keeper> {
 public:
  void Awake() override { RegisterInstance(this); }
};
class Settings : public Component {};

void RegisterScenes(SceneSystem& s) {
  s.Register(1, "Menu", [](Scene&) { GameObject::Create("menu-object")->AddComponent<Keeper>(); });
  s.Register(2, "Match", [](Scene&) { GameObject::Create("match-object")->AddComponent<Keeper>(); });
  s.Register(14, "Career", [](Scene&) { GameObject::Create("career-object"); });
}
}  // namespace

TEST(SceneManager, SingleLoadReplacesScenesButKeepsPersistentObjects) {
  pwtest::TestEngine t;
  RegisterScenes(t->scenes());
  SceneManager::LoadScene(1);
  t.Frames(1);
  Keeper* menuKeeper = Keeper::Instance();
  ASSERT_NE(menuKeeper, nullptr);
  auto* kept = FindOrCreatePersistent<Settings>("Settings");
  EXPECT_EQ(kept->gameObject()->name(), "__Settings");
  EXPECT_EQ(FindOrCreatePersistent<Settings>("Settings"), kept) << "found, not made twice";
  // The load below could destroy the object, so its survival is checked through a Ref and not
  // through the raw pointer.
  Ref<Settings> keptRef(kept);

  SceneManager::LoadScene("Match");
  t.Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 2);
  EXPECT_EQ(GameObject::Find("menu-object"), nullptr);
  EXPECT_TRUE(keptRef);
  ASSERT_NE(Keeper::Instance(), nullptr);
  EXPECT_EQ(Keeper::Instance()->gameObject()->name(), "match-object") << "the new scene's instance takes over";
}

TEST(SceneManager, AdditiveLoadAndUnloadLeaveOtherScenes) {
  pwtest::TestEngine t;
  RegisterScenes(t->scenes());
  SceneManager::LoadScene(1);
  t.Frames(1);
  auto* persistent = GameObject::Create("persistent");
  DontDestroyOnLoad(persistent);
  SceneManager::LoadScene(14, LoadSceneMode::Additive);
  t.Frames(1);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1) << "additive loads keep the active scene";
  ASSERT_NE(GameObject::Find("career-object"), nullptr);
  EXPECT_EQ(GameObject::Find("career-object")->scene()->buildIndex(), 14);

  auto op = SceneManager::UnloadSceneAsync(14);
  ASSERT_NE(op, nullptr);
  t.Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(GameObject::Find("career-object"), nullptr);
  EXPECT_NE(GameObject::Find("menu-object"), nullptr);
  EXPECT_NE(GameObject::Find("persistent"), nullptr);

  int loads = 0, unloads = 0;
  // Each comparison adds 0 or 1. Menu and Career make two loads, and taking Career out again makes
  // one unload.
  for (auto& l : t->trace().lines()) {
    loads += l["event"] == "scene_loaded";
    unloads += l["event"] == "scene_unloaded";
  }
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(unloads, 1);
}

TEST(SceneManager, AsyncLoadReportsProgressAndHoldsActivation) {
  pwtest::TestEngine t;
  RegisterScenes(t->scenes());
  auto op = SceneManager::LoadSceneAsync(2);
  ASSERT_NE(op, nullptr);
  // Cleared before the first frame, so the load never gets as far as running the scene's function:
  // progress climbs to 0.9 and stays there, with match-object still absent.
  op->allowSceneActivation = false;
  float last = -1.0f;
  for (int i = 0; i < 10; ++i) {
    t.Frames(1);
    EXPECT_GE(op->progress(), last);
    last = op->progress();
  }
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(GameObject::Find("match-object"), nullptr);
  bool completed = false;
  // The handle is kept in a local because dropping it would end the subscription before the load
  // completes.
  auto sub = op->completed.Subscribe([&](AsyncOperation*) { completed = true; });
  op->allowSceneActivation = true;
  t.Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_NE(GameObject::Find("match-object"), nullptr);
}

TEST(SceneManager, UnknownScenesAreRefused) {
  pwtest::TestEngine t;
  RegisterScenes(t->scenes());
  EXPECT_EQ(SceneManager::LoadSceneAsync(99), nullptr);
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_EQ(SceneManager::UnloadSceneAsync(14), nullptr) << "not loaded";
}

namespace {
// Leaves something behind when destroyed, as a parting effect or a pooled replacement would.
// Debris of a further generation leaves debris of its own, so hooks also run while the walk
// over the unloading scene's leftovers is under way.
class LeavesDebris : public Component {
 public:
  // Levels of debris still to come. An effect with 2 leaves four pieces that carry a LeavesDebris
  // with 1; each of those leaves four plain pieces without the component, and there the chain
  // ends.
  int generations = 2;
  // Shared by all instances and not reset by the engine, so the test sets it to 0 before each
  // unload it measures.
  static inline int destroyed = 0;
  void OnDestroy() override {
    ++destroyed;
    for (int i = 0; i < 4; ++i) {
      GameObject* piece = GameObject::Create("debris");
      if (generations > 1) piece->AddComponent<LeavesDebris>()->generations = generations - 1;
    }
  }
};
// Counts live objects alone. The null test comes first, so an empty entry in the list is skipped
// before it is dereferenced, and objects already marked for destruction are left out.
int CountNamed(const std::string& name) {
  int n = 0;
  for (auto& o : Engine::Current().objects()) n += o && !o->IsDestroying() && o->name() == name;
  return n;
}
}  // namespace

TEST(SceneManager, DestroyHooksThatCreateObjectsDuringAnUnload) {
  pwtest::TestEngine t;
  t->scenes().Register(1, "Menu", [](Scene&) {
    for (int i = 0; i < 30; ++i) GameObject::Create("effect-" + std::to_string(i))->AddComponent<LeavesDebris>();
  });
  t->scenes().Register(14, "Career", [](Scene&) {
    for (int i = 0; i < 5; ++i) GameObject::Create("career-effect")->AddComponent<LeavesDebris>();
  });
  t->scenes().Register(2, "Match", [](Scene&) { GameObject::Create("match-object"); });
  SceneManager::LoadScene(1);
  t.Frames(1);
  SceneManager::LoadScene(14, LoadSceneMode::Additive);
  t.Frames(1);

  // An additive scene unloading: what its hooks create belongs to the active scene and stays.
  LeavesDebris::destroyed = 0;
  SceneManager::UnloadSceneAsync(SceneManager::GetSceneByBuildIndex(14));
  t.Frames(1);
  // Just the five effects ran their hook; the 20 pieces they left are still alive in the Menu
  // scene.
  EXPECT_EQ(LeavesDebris::destroyed, 5);
  EXPECT_EQ(CountNamed("career-effect"), 0);
  EXPECT_EQ(CountNamed("debris"), 5 * 4);
  EXPECT_EQ(GameObject::Find("debris")->scene()->buildIndex(), 1);

  // A single load unloads the active scene: its hooks' objects land in it and go with it, each
  // hook run once: 30 effects, the 20 debris kept above, and the 120 debris the effects leave.
  LeavesDebris::destroyed = 0;
  SceneManager::LoadScene(2);
  t.Frames(1);
  // The 120 are the four pieces from each of the 30 effects. These and the 20 kept pieces are of
  // the last generation, so their 140 hooks leave 560 plain pieces, which add nothing to this
  // count but must be gone as well for the debris check below to hold.
  EXPECT_EQ(LeavesDebris::destroyed, 30 + 20 + 120);
  EXPECT_EQ(CountNamed("debris"), 0);
  EXPECT_EQ(CountNamed("match-object"), 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 2);
}

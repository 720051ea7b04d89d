// A steady frame of the demo scene allocates nothing: every C++ allocation on the main thread
// is counted while frames run after a warm-up (the GL driver's own threads do not count).
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlPlatform.h"
#include "engine/render/SpriteBatch.h"
#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

namespace {
thread_local bool tCounting = false;
thread_local long tAllocations = 0;

// A breakpoint here (gdb) shows who allocates in a counted frame.
__attribute__((noinline)) void AllocationSeen() { asm volatile(""); }
void* Allocate(std::size_t n, std::size_t align) {
  if (tCounting) {
    ++tAllocations;
    AllocationSeen();
  }
  void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (n + align - 1) / align * align)
                                              : std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  return p;
}
}  // namespace

void* operator new(std::size_t n) { return Allocate(n, 0); }
void* operator new[](std::size_t n) { return Allocate(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) { return Allocate(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return Allocate(n, static_cast<std::size_t>(a)); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

// Runs `frames` frames counting allocations; the frames that allocated, for the message.
std::string CountedFrames(pw::Engine& engine, int frames, long& total, void (*afterFrame)() = nullptr) {
  std::string where;
  total = 0;
  for (int i = 0; i < frames; ++i) {
    tAllocations = 0;
    tCounting = true;
    engine.RunFrames(1);
    if (afterFrame) afterFrame();
    tCounting = false;
    if (tAllocations && where.size() < 200) where += " frame " + std::to_string(i) + ": " + std::to_string(tAllocations);
    total += tAllocations;
  }
  return where;
}

TEST(DemoSceneAllocations, SteadyHeadlessFramesAllocateNothing) {
  pwtest::TestEngine te;
  GameOptions opt;
  opt.headless = true;
  std::string err;
  ASSERT_TRUE(PrepareEngine(te.engine(), opt, err)) << err;
  pw::SceneManager::LoadScene("Demo");
  te.Frames(300);  // pools, particles and lists at their steady size
  long total = 0;
  std::string where = CountedFrames(te.engine(), 600, total);
  EXPECT_EQ(total, 0) << where;
}

pw::SdlPlatform* g_platform = nullptr;

TEST(DemoSceneAllocations, SteadyWindowedFramesAllocateNothingOnTheMainThread) {
  std::string err;
  pw::WindowOptions small;  // what allocates does not depend on the size; llvmpipe's time does
  small.width = 320;
  small.height = 180;
  auto platform = pw::SdlPlatform::Create(small, err);
  if (!platform) GTEST_SKIP() << err;
  {
    pwtest::TestEngine te;
    platform->RefreshScreenSize();
    auto gl = std::make_unique<pw::GLRenderer>();
    ASSERT_TRUE(gl->ok()) << gl->error();
    te->AddSystem<pw::AudioSystem>(std::make_unique<pw::NullAudioBackend>());
    te->AddSystem<pw::SpriteBatch>();
    te->AddSystem<pw::RenderSystem>(std::move(gl));
    RegisterGameScenes(te->scenes());
    pw::SceneManager::LoadScene("Demo");
    g_platform = platform.get();
    auto present = [] { g_platform->Present(); };
    for (int i = 0; i < 300; ++i) {
      te.Frames(1);
      present();
    }
    long total = 0;
    std::string where = CountedFrames(te.engine(), 600, total, present);
    EXPECT_EQ(total, 0) << where;
  }
  g_platform = nullptr;
  platform.reset();
}

}  // namespace

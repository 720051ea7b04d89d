// A team-AI turn allocates nothing: every C++ allocation is counted while 22 footballers of two
// 4-4-2 teams take 1,000 turns each, the ball moving between owners and loose spots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "game/players/ai/AIDoubles.h"

namespace {
thread_local bool tCounting = false;
thread_local long tAllocations = 0;
// A breakpoint here (gdb) shows who allocates in a counted turn.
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

TEST(TeamAIAllocations, AThousandTurnsOfTwentyTwoFootballersAllocateNothing) {
  doubles::AIPitch pitch;
  pitch.settings->useMovementBoundaryRegions = true;
  const std::vector<SoccerPlayer*> all = pitch.LineUp("442");
  ASSERT_EQ(all.size(), 22u);
  TeamAI* teams[] = {doubles::AIPitch::TA(pitch.left), doubles::AIPitch::TA(pitch.right)};
  auto place = [&](int turn) {
    switch (turn / 50 % 3) {
      case 0: pitch.Hand(all[static_cast<size_t>(1 + turn % 21)]); break;
      default: pitch.LooseBall(5 + turn % 33, 3 + turn % 19); break;
    }
  };
  auto run = [&] {
    for (TeamAI* t : teams) {
      t->DoRecalculateWeightsSingle();
      if (!t->SkipPlayer()) t->DoUsingWeights();
    }
  };
  for (int turn = 0; turn < 200; ++turn) {  // warm-up: every cone shape gets cached once
    place(turn);
    run();
    pitch.engine.Frames(1);
  }
  // The recording double keeps every order it is given; room for them all is made beforehand, so
  // only the team AI's own allocations count.
  for (SoccerPlayer* p : all)
    if (auto* c = dynamic_cast<doubles::RecordingController*>(p->Controller())) {
      c->moves.reserve(c->moves.size() + 2000);
      c->lookAts.reserve(c->lookAts.size() + 2000);
      c->shots.reserve(c->shots.size() + 2000);
      c->passes.reserve(c->passes.size() + 2000);
      c->passAngles.reserve(c->passAngles.size() + 2000);
      c->calls.reserve(c->calls.size() + 4000);
    }
  long total = 0;
  for (int turn = 0; turn < 1000; ++turn) {
    place(turn);
    tAllocations = 0;
    tCounting = true;
    run();
    tCounting = false;
    total += tAllocations;
    pitch.engine.Frames(1);
  }
  EXPECT_EQ(total, 0);
}

}  // namespace

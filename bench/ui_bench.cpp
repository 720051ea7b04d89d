// Layout, raycast and batching of a screen of 500 widgets (buttons with labels, icons, texts,
// a masked list), one frame's worth of UI work on one core.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

using namespace pw;
using namespace pw::ui;

namespace {

// One screen used by all the benchmarks here. It owns the engine, and the raw pointers are valid
// only while that engine lives. The icons are kept so that a benchmark can change one without
// searching for it.
struct Screen500 {
  std::unique_ptr<Engine> engine;
  UiSystem* ui = nullptr;
  SpriteBatch* batch = nullptr;
  int widgets = 0;
  std::vector<Image*> icons;

  Screen500() {
    EngineConfig cfg;
    cfg.headless = true;
    cfg.seed = 1;
    engine = std::make_unique<Engine>(cfg);
    batch = &engine->AddSystem<SpriteBatch>();
    Canvas* canvas = CreateCanvas("Bench");
    GameObject* root = canvas->gameObject();
    // 200 buttons with labels in a grid.
    for (int i = 0; i < 200; ++i) {
      Button* b = CreateButton("B" + std::to_string(i), root, "Button " + std::to_string(i), {110, 40});
      // Ten buttons to a row, with y going down from the top left anchor. Button 137 is in column
      // 7 of row 13, at x = 885 and y = -452.
      Place(b->GetComponent<RectTransform>(), {0, 1}, {0, 1}, {10.0f + (i % 10) * 125, -10.0f - (i / 10) * 34}, {110, 30});
      // A button and its label count as one widget, so the total is 200 + 150 + 100 + 50 = 500.
      ++widgets;
    }
    // 150 icons and 100 texts.
    for (int i = 0; i < 150; ++i) {
      Image* img = CreateImage("I" + std::to_string(i), root, Sprites::Get(i % 2 ? "Star" : "Circle"), Color::White(), {24, 24});
      Place(img->rectTransform(), {0, 0}, {0.5f, 0.5f}, {20.0f + (i % 50) * 25, 20.0f + (i / 50) * 26}, {24, 24});
      icons.push_back(img);
      ++widgets;
    }
    for (int i = 0; i < 100; ++i) {
      Text* t = CreateText("T" + std::to_string(i), root, "Label " + std::to_string(i), 16, Color::White(), {120, 20});
      Place(t->rectTransform(), {1, 0}, {1, 0}, {-10.0f - (i % 4) * 130, 100.0f + (i / 4) * 20}, {120, 20});
      ++widgets;
    }
    // A masked list of 50 rows.
    ScrollRect* list = CreateScrollView("List", root, {300, 300});
    Place(list->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -100}, {300, 300});
    // The content is 2000 high in a view of 300, so most rows lie outside the mask at any time.
    list->content->SetSizeDelta({0, 50 * 40});
    for (int i = 0; i < 50; ++i) {
      Image* row = CreateImage("R" + std::to_string(i), list->content->gameObject(), Sprites::Get("RoundedRectSmall"),
                               Color::FromBytes(30, 60, 100), {280, 36});
      Place(row->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -2.0f - i * 40}, {280, 36});
      ++widgets;
    }
    engine->RunFrames(3);  // glyphs rasterised, meshes built
    ui = &UiSystem::Get();
  }
};

// What the UI does in one frame: layout, a pointer hit test, the draw list, submission.
void Frame(Screen500& s, float& x) {
  // Layout goes first because the hit test and the draw list both depend on where the widgets have
  // been placed.
  s.ui->UpdateLayout();
  // Moves the pointer so that successive hit tests meet different widgets: 0, 37, 74 and so on up
  // to 1221, then back to 0.
  x = x > 1200 ? 0 : x + 37;
  benchmark::DoNotOptimize(s.ui->Raycast({x, 400}));
  s.ui->BuildDrawList();
  // The batch is emptied before each submission; without this its quads would pile up from one
  // iteration to the next.
  s.batch->Clear();
  s.ui->Submit(*s.batch);
  benchmark::DoNotOptimize(s.batch->size());
}

// Built on the first call and kept until the program exits, so the setup is paid once. Changes
// made by one benchmark are still there for the next.
Screen500& Shared() {
  static Screen500 s;
  return s;
}

void BM_UiFrame_500Widgets(benchmark::State& state) {
  Screen500& s = Shared();
  float x = 0;
  for (auto _ : state) {
    Frame(s, x);
  }
  state.counters["widgets"] = s.widgets;
  // These counters are read after the loop, so they describe the last frame and are not sums over
  // the iterations.
  state.counters["relaid"] = s.ui->lastLayoutCount();
  state.counters["placed"] = s.ui->lastPlacedCount();
  state.counters["quads"] = double(s.ui->drawList().quadCount());
  state.counters["batches"] = double(s.ui->drawList().batches.size());
}
BENCHMARK(BM_UiFrame_500Widgets)->Unit(benchmark::kMicrosecond);

// The same frame with one widget changed each time (an icon nudged and recoloured, as a
// pulsing highlight does).
void BM_UiFrame_500Widgets_OneChanged(benchmark::State& state) {
  Screen500& s = Shared();
  float x = 0;
  int n = 0;
  for (auto _ : state) {
    // The index uses n before the increment, while the lines below see it after: icon 0 is handled
    // with n = 1, so it moves by +1 and turns yellow.
    Image* icon = s.icons[static_cast<size_t>(n++) % s.icons.size()];
    RectTransform* rt = icon->rectTransform();
    rt->SetAnchoredPosition(rt->anchoredPosition() + Vector2(n % 2 ? 1.0f : -1.0f, 0));
    icon->SetColor(n % 2 ? Color::FromBytes(255, 220, 0) : Color::White());
    Frame(s, x);
  }
}
BENCHMARK(BM_UiFrame_500Widgets_OneChanged)->Unit(benchmark::kMicrosecond);

void BM_UiLayout_500Widgets(benchmark::State& state) {
  Screen500& s = Shared();
  // Nothing is changed between iterations, so after the first pass this times the layout of an
  // unchanged tree.
  for (auto _ : state) s.ui->UpdateLayout();
}
BENCHMARK(BM_UiLayout_500Widgets)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast_500Widgets(benchmark::State& state) {
  Screen500& s = Shared();
  // Done once before the timing, so that the hit tests see current positions without paying for
  // layout.
  s.ui->UpdateLayout();
  float x = 0;
  for (auto _ : state) {
    x = x > 1200 ? 0 : x + 37;
    benchmark::DoNotOptimize(s.ui->Raycast({x, 600}));
  }
}
BENCHMARK(BM_UiRaycast_500Widgets)->Unit(benchmark::kMicrosecond);

void BM_UiBatch_500Widgets(benchmark::State& state) {
  Screen500& s = Shared();
  // Layout stays outside the loop; only building, clearing and submitting the draw list are timed.
  s.ui->UpdateLayout();
  for (auto _ : state) {
    s.ui->BuildDrawList();
    s.batch->Clear();
    s.ui->Submit(*s.batch);
  }
}
BENCHMARK(BM_UiBatch_500Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace

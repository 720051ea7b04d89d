// Save-file codec throughput and the cost of an integrity-checked stored value.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/nrbf/Binding.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"

namespace {

// Times the save codec on a map of 10,000 records, and one read of a checked integer through
// GameData. The two record classes list their fields in DescribeSave, which is what the codec
// works from, and the derived one brings in its base so that inherited fields are covered too.
// MakeGraph supplies the same data to the three codec benchmarks, which need no engine; the read
// builds one first and stores the value it will fetch.
class BenchBase {
 public:
  virtual ~BenchBase() = default;
  int32_t levelId = 0;
  bool open = false;
  bool completed = false;
  bool seen = false;
  static void DescribeSave(pw::nrbf::ClassDesc<BenchBase>& d) {
    d.Name("BenchBase")
        .Field("levelId", &BenchBase::levelId)
        .Field("open", &BenchBase::open)
        .Field("completed", &BenchBase::completed)
        .Field("seen", &BenchBase::seen);
  }
};

// A field added here must also be named in DescribeSave to be part of the encoded record.
class BenchNode : public BenchBase {
 public:
  int32_t stars = 0;
  float progress = 0;
  static void DescribeSave(pw::nrbf::ClassDesc<BenchNode>& d) {
    d.Name("BenchNode").Field("stars", &BenchNode::stars).Field("progress", &BenchNode::progress).Base<BenchBase>();
  }
};

using Graph = std::map<int32_t, std::shared_ptr<BenchNode>>;

// Values follow from the index, so every run encodes the same data: record 7 is open with 3 stars
// and progress 3.5. Each entry owns a separate node, so no record is a repeat of another.
Graph MakeGraph(int n) {
  Graph g;
  for (int i = 0; i < n; ++i) {
    auto node = std::make_shared<BenchNode>();
    node->levelId = i;
    node->open = i % 2;
    node->stars = i % 4;
    node->progress = i * 0.5f;
    g[i] = node;
  }
  return g;
}

// A dictionary of 10,000 records, the largest shape a save file takes, encoded then decoded.
void BM_EncodeDecode10kRecords(benchmark::State& state) {
  const Graph g = MakeGraph(10000);
  // Reused between rounds; after the loop it still holds the last encoding, whose size becomes the
  // counter.
  std::string bytes;
  for (auto _ : state) {
    bytes.clear();
    pw::nrbf::Encode(g, Core::SaveLibraryName, bytes);
    // A new map each round, so the size check below cannot pass on records left from an earlier
    // one. Freeing it is part of the timed work.
    Graph back;
    bool ok = pw::nrbf::Decode(std::string_view(bytes), Core::SaveLibraryName, back);
    if (!ok || back.size() != g.size()) state.SkipWithError("round trip failed");
    benchmark::DoNotOptimize(back);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_EncodeDecode10kRecords)->Unit(benchmark::kMillisecond);

// The two halves apart, to see where the time goes.
void BM_Encode10kRecords(benchmark::State& state) {
  const Graph g = MakeGraph(10000);
  for (auto _ : state) {
    // Starts empty each round, so growing the buffer counts towards the encoding time.
    std::string bytes;
    pw::nrbf::Encode(g, Core::SaveLibraryName, bytes);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_Encode10kRecords)->Unit(benchmark::kMillisecond);

void BM_Parse10kRecords(benchmark::State& state) {
  std::string bytes;
  // Encoded once outside the loop, leaving only the parse in the figure. The result is a generic
  // Document; no BenchNode is built from it here.
  pw::nrbf::Encode(MakeGraph(10000), Core::SaveLibraryName, bytes);
  for (auto _ : state) {
    pw::nrbf::Document doc;
    pw::nrbf::ParseDocument(bytes, doc);
    benchmark::DoNotOptimize(doc);
  }
}
BENCHMARK(BM_Parse10kRecords)->Unit(benchmark::kMillisecond);

void BM_IntegrityCheckedGetInt(benchmark::State& state) {
  pw::EngineConfig cfg;
  cfg.dataDir = std::filesystem::temp_directory_path() / "pw-bench-core";
  cfg.seed = 1;
  pw::Engine engine(cfg);
  // Stored before timing so that the loop measures reads only.
  GameData::SetInt(Core::LevelUpXPCurrent, 250);
  for (auto _ : state) {
    int v = 0;
    bool ok = GameData::GetInt(Core::LevelUpXPCurrent, v);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_IntegrityCheckedGetInt)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Gathers wall and CPU times of frames into histograms and reports them as JSON. BeginFrame reads
 * both clocks and records the wall time since the previous start; EndFrame records the CPU time
 * used since then. Both must be called on the same thread, because the CPU clock is per thread.
 */
#include "engine/core/FrameStats.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

namespace pw {

FrameHistogram::FrameHistogram() : bins_(kBins, 0) {}

void FrameHistogram::Add(double seconds) {
  if (!(seconds >= 0.0)) seconds = 0.0;  // a NaN or a clock step back counts as nothing
  double b = seconds / kBinSeconds;
  // Compared as a double before the cast, since converting a value too large for int is undefined.
  // 25 microseconds is 2.5 bins and lands in bin 2.
  int bin = b >= kBins - 1 ? kBins - 1 : static_cast<int>(b);
  ++bins_[bin];
  ++count_;
  sum_ += seconds;
  max_ = std::max(max_, seconds);
}

double FrameHistogram::Percentile(double q) const {
  if (count_ == 0) return 0.0;
  q = std::clamp(q, 0.0, 1.0);
  // The sample of rank ceil(q * n), counted from 1.
  int64_t rank = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(q * static_cast<double>(count_) - 1e-9)));
  // With 10 samples and q = 0.95 the rank is ceil(9.5) = 10, so the walk ends at the bin holding
  // the longest sample.
  int64_t seen = 0;
  for (int i = 0; i < kBins; ++i) {
    seen += bins_[i];
    if (seen >= rank) {
      if (i == kBins - 1) return max_;
      // A bin's middle can lie above its samples: a single 12 microsecond frame has the middle 15,
      // so the longest time caps it.
      return std::min(max_, (i + 0.5) * kBinSeconds);
    }
  }
  return max_;
}

double FrameStats::ThreadCpuSeconds() {
  timespec ts{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts) != 0) return 0.0;
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double FrameStats::WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void FrameStats::BeginFrame() {
  frameStartWall_ = WallSeconds();
  frameStartCpu_ = ThreadCpuSeconds();
  // The first frame has no earlier start and adds no wall sample.
  if (previousStartWall_ >= 0.0) wall_.Add(frameStartWall_ - previousStartWall_);
  previousStartWall_ = frameStartWall_;
}

void FrameStats::EndFrame() {
  if (frameStartWall_ < 0.0) return;
  cpu_.Add(ThreadCpuSeconds() - frameStartCpu_);
  // Marks that no frame is open, so an EndFrame without a BeginFrame adds nothing.
  frameStartWall_ = -1.0;
}

std::string FrameStats::ToJson() const {
  auto ms = [](double s) { return std::round(s * 1e6) / 1e3; };  // to the microsecond
  auto part = [&](const FrameHistogram& h) {
    return nlohmann::json{{"p50", ms(h.Percentile(0.50))}, {"p95", ms(h.Percentile(0.95))},
                          {"p99", ms(h.Percentile(0.99))}, {"mean", ms(h.meanSeconds())},
                          {"max", ms(h.maxSeconds())},     {"count", h.count()}};
  };
  double mean = wall_.meanSeconds();
  nlohmann::json j{{"frames", cpu_.count()},
                   {"fps", mean > 0 ? std::round(10.0 / mean) / 10.0 : 0.0},
                   {"wall_ms", part(wall_)},
                   {"cpu_ms", part(cpu_)}};
  return j.dump(2) + "\n";
}

bool FrameStats::Write(const std::filesystem::path& path, std::string& error) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << ToJson();
  // Flushing brings out errors on buffered data before success is returned.
  if (!out || !out.flush()) {
    error = "could not write " + path.string();
    return false;
  }
  return true;
}

}  // namespace pw

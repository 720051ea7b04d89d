#pragma once
// Frame times of a run, kept in fixed histograms so a frame costs two increments and no
// allocation; percentiles and the JSON file come at the end of the run.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pw {

class FrameHistogram {
 public:
  static constexpr double kBinSeconds = 10e-6;  // 10 microseconds
  static constexpr int kBins = 25000;           // up to 250 ms; longer frames share the last bin
  FrameHistogram();
  void Add(double seconds);
  int64_t count() const { return count_; }
  double maxSeconds() const { return max_; }
  double meanSeconds() const { return count_ ? sum_ / static_cast<double>(count_) : 0.0; }
  // The smallest time at or above which lie no more than (1 - q) of the samples, to a bin's
  // width (the bin's middle); 0 with no samples. Frames past the last bin report the longest.
  double Percentile(double q) const;

 private:
  std::vector<uint32_t> bins_;
  int64_t count_ = 0;
  double sum_ = 0.0;
  double max_ = 0.0;
};

class FrameStats {
 public:
  // Seconds of CPU time the calling thread has used.
  static double ThreadCpuSeconds();
  static double WallSeconds();  // a steady clock

  // Call right after a frame's pacing wait; the frame's work follows.
  void BeginFrame();
  // Call when the frame's work is done: its CPU time counts from BeginFrame, its wall time from
  // the previous frame's start (the interval a player sees).
  void EndFrame();

  const FrameHistogram& wall() const { return wall_; }
  const FrameHistogram& cpu() const { return cpu_; }
  void AddWall(double s) { wall_.Add(s); }
  void AddCpu(double s) { cpu_.Add(s); }

  std::string ToJson() const;
  bool Write(const std::filesystem::path& path, std::string& error) const;

 private:
  FrameHistogram wall_, cpu_;
  double frameStartWall_ = -1.0;
  double frameStartCpu_ = 0.0;
  double previousStartWall_ = -1.0;
};

}  // namespace pw

/*
 * Moves unusable save files aside and writes batches of encoded files, reporting each outcome to
 * the trace. Traces carry bare file names, while the log warnings carry whole paths.
 */
#include "game/progress/ProgressFile.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/storage/SetAside.h"

namespace fs = std::filesystem;

namespace {

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

}  // namespace

std::string ProgressFile::SetAside(const std::string& path, const std::string& why) {
  std::error_code ec;
  const std::string target = pw::SetAsideDamaged(path, ec).string();
  // A failed move returns an empty path and leaves "to" empty in the trace, which tells it from a
  // successful one.
  if (ec) {
    pw::Log::Warn("progress file " + path + " cannot be used (" + why + ") and could not be moved aside: " +
                  ec.message());
    pw::Trace::Write("progress_set_aside", {{"file", FileName(path)}, {"to", ""}, {"reason", why}});
    return {};
  }
  pw::Log::Warn("progress file " + path + " cannot be used (" + why + "); kept as " + target +
                " and a fresh progress is started");
  pw::Trace::Write("progress_set_aside", {{"file", FileName(path)}, {"to", FileName(target)}, {"reason", why}});
  return target;
}

bool ProgressFile::Batch::Save() {
  // If encoding failed for one file, the short circuit skips writing altogether, and every file of
  // the batch is traced as failed.
  const bool ok = ok_ && CoreSaveBinding::WriteSaveFiles(files_);
  for (const auto& [path, bytes] : files_) TraceSaved(path, ok);
  return ok;
}

void ProgressFile::TraceSaved(const std::string& path, bool ok) {
  pw::Trace::Write("progress_saved", {{"file", FileName(path)}, {"result", ok}});
}

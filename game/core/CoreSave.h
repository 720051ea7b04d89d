#pragma once
// Save files: one MS-NRBF graph of the game's own save classes per file, in the data folder.
// Include this where a file is saved or loaded (Core::Save, Core::Load); Core.h alone keeps the
// constants without the save binding.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/nrbf/Binding.h"
#include "game/core/Core.h"

struct CoreSaveBinding {
  // Writes the graph as one MS-NRBF stream. The old file is replaced only once the new one is
  // complete on disk, so a failure or crash mid-save keeps the previous progress. A null graph
  // returns false and touches no file.
  template <class T>
  static bool Save(const std::string& path, const T& graph) {
    std::string bytes;
    return Encode(path, graph, bytes) && WriteSaveFile(path, bytes);
  }

  // The stream of one graph for `path`, to be written with others by WriteSaveFiles.
  template <class T>
  static bool Encode(const std::string& path, const T& graph, std::string& bytes) {
    std::string error;
    if (!pw::nrbf::Encode(graph, Core::SaveLibraryName, bytes, &error))
      return error == "null graph" ? false : SaveFailed(path, error);
    return true;
  }
  // Files of one result, written so that all of them are kept or none (see AtomicWriteFiles).
  static bool WriteSaveFiles(const std::vector<std::pair<std::string, std::string>>& pathsAndBytes);

  // Reads one graph; false with `graph` reset to null when the file is missing, unreadable,
  // damaged or holds anything but the expected save classes.
  template <class T>
  static bool Load(const std::string& path, T& graph) {
    std::string error;
    if (Load(path, graph, error)) return true;
    return error.empty() ? false : LoadFailed(path, error);
  }
  // As Load, with the reason in `error` instead of a warning; `error` stays empty when the file
  // does not exist.
  template <class T>
  static bool Load(const std::string& path, T& graph, std::string& error) {
    graph = T{};
    error.clear();
    std::string bytes;
    if (!ReadSaveFile(path, bytes, error)) return false;
    return pw::nrbf::Decode(std::string_view(bytes), Core::SaveLibraryName, graph, &error);
  }

 private:
  static bool WriteSaveFile(const std::string& path, const std::string& bytes);
  static bool ReadSaveFile(const std::string& path, std::string& bytes, std::string& error);
  static bool SaveFailed(const std::string& path, const std::string& why);
  static bool LoadFailed(const std::string& path, const std::string& why);
};

#pragma once
// How every progress holder reads and writes its save file. A file that exists but does not give
// a usable state (unreadable, damaged, another root, failed validation) is moved aside to
// "<name>.bad" (".bad.1", ".bad.2", ... after older ones; the three newest are kept) before
// anything can save over it, so the fresh state the caller then creates loses nothing. Loads that set a file aside and every
// save are traced.
#include <string>
#include <utility>
#include <vector>

#include "engine/nrbf/Binding.h"
#include "game/core/CoreSave.h"

class ProgressFile {
 public:
  ProgressFile() = delete;

  // A holder's rule for what a loaded root must satisfy; `why` says what it does not.
  template <class Root>
  using Validator = bool (*)(const Root& root, std::string& why);

  // True with `root` read and valid. False with `root` reset when the file is missing (nothing
  // else happens) or when it cannot be used (the file is set aside with one warning).
  template <class Root>
  static bool Load(const std::string& path, Root& root, Validator<Root> validate) {
    std::string why;
    if (Core::Load(path, root, why) && (!validate || validate(root, why))) return true;
    root = Root{};
    if (!why.empty()) SetAside(path, why);
    return false;
  }

  // Whether the game would load a stream read elsewhere (the save tool): the same decoding and
  // the same validation as Load.
  template <class Root>
  static bool Check(const pw::nrbf::Document& doc, Validator<Root> validate, std::string& why) {
    Root root{};
    return pw::nrbf::Decode(doc, Core::SaveLibraryName, root, &why) && (!validate || validate(root, why));
  }

  template <class Root>
  static bool Save(const std::string& path, const Root& root) {
    bool ok = Core::Save(path, root);
    TraceSaved(path, ok);
    return ok;
  }

  // Files written for one result (the season's fixtures and its table): on disk either all of
  // them are the new ones or none, even when the game is killed in between.
  class Batch {
   public:
    template <class Root>
    void Add(const std::string& path, const Root& root) {
      std::string bytes;
      if (!CoreSaveBinding::Encode(path, root, bytes)) ok_ = false;
      files_.emplace_back(path, std::move(bytes));
    }
    // Writes them all; every file is traced as a save with the one result.
    bool Save();

   private:
    std::vector<std::pair<std::string, std::string>> files_;
    bool ok_ = true;
  };

  // Moves the file to the next "<path>.bad[.N]" (see pw::SetAsideDamaged); returns that path,
  // empty when it could not be moved.
  static std::string SetAside(const std::string& path, const std::string& why);

  // A dictionary of nodes must not hold null values: the holders dereference every one.
  template <class Map>
  static bool NoNullValues(const Map& map, std::string& why) {
    for (const auto& [key, value] : map)
      if (!value) {
        why = "no record under key " + std::to_string(key);
        return false;
      }
    return true;
  }

 private:
  static void TraceSaved(const std::string& path, bool ok);
};

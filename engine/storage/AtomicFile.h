#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ReadFile.h"  // ReadWholeFile, the reading side

namespace pw {

// Writes a whole file so that a crash or failure at any point leaves either the old or the
// new contents: a temporary file of its own in the same folder (created exclusively, never
// through a link, so two writers of one file never share one), fsync, rename over, fsync of the
// folder. Creates the folder when missing. Returns false (with a reason) on any I/O failure,
// having removed its own temporary file and nothing else.
bool AtomicWriteFile(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);

// Several files of one folder written as one change: every new content is written and synced
// first, then a commit record names them, then each is renamed over its file. A crash before the
// record leaves every file old, after it RecoverAtomicWrites makes every file new; a reader
// never sees some files of the change without the others once the folder has been recovered.
struct FileWrite {
  std::filesystem::path path;
  std::string data;
};
bool AtomicWriteFiles(const std::vector<FileWrite>& files, std::string* error = nullptr);

// At start, with the folder's lock held (no write of this game under way): completes the changes
// whose commit record was written and removes what writes cut short left.
void RecoverAtomicWrites(const std::filesystem::path& dir);

// Whether a file name is one of AtomicWriteFile's temporary files ("<name>.tmp-XXXXXXXX"): such a
// file only outlives its write when the process was killed in the middle of it.
bool IsAtomicTempName(std::string_view fileName);

}  // namespace pw

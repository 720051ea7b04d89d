#pragma once
// Damaged data files are kept for inspection, never written over: "<file>.bad", then ".bad.1",
// ".bad.2", ... each newer than the last. Only the newest few are kept, so a file that stays
// refused at every start does not fill the folder.
#include <filesystem>
#include <system_error>

namespace pw {

constexpr int KeptDamagedCopies = 3;

// Moves `file` aside after the newest copy there and removes all but the `keep` newest copies.
// Returns where it went; empty (with `ec`) when it could not be moved.
std::filesystem::path SetAsideDamaged(const std::filesystem::path& file, std::error_code& ec,
                                      int keep = KeptDamagedCopies);

}  // namespace pw

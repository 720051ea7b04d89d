/*
 * Reads a whole file in binary mode into a string, which is replaced only on success.
 */
#include "engine/core/ReadFile.h"

#include <fstream>
#include <sstream>

namespace pw {

bool ReadWholeFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return false;
  out = ss.str();
  return true;
}

}  // namespace pw

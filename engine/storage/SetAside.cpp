/*
 * Renames a damaged file to the next free ".bad" name and then prunes old copies, working out the
 * order from the numbers in the names, not from file times.
 */
#include "engine/storage/SetAside.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace pw {

namespace {
// The number of a copy's name: 0 for "<file>.bad", N for "<file>.bad.N", -1 for anything else.
int CopyNumber(const std::string& name, const std::string& base) {
  if (name == base) return 0;
  if (!name.starts_with(base + ".")) return -1;
  const std::string digits = name.substr(base.size() + 1);
  int n = 0;
  auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // Refuses "", "0", "01" and "1x", so each number has exactly one spelling.
  if (err != std::errc() || end != digits.data() + digits.size() || n < 1 || digits[0] == '0') return -1;
  return n;
}
}  // namespace

std::filesystem::path SetAsideDamaged(const std::filesystem::path& file, std::error_code& ec, int keep) {
  namespace fs = std::filesystem;
  const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  const std::string base = file.filename().string() + ".bad";
  std::vector<std::pair<int, fs::path>> copies;
  std::error_code listing;
  for (const auto& e : fs::directory_iterator(dir, listing)) {
    const int n = CopyNumber(e.path().filename().string(), base);
    if (n >= 0) copies.emplace_back(n, e.path());
  }
  std::sort(copies.begin(), copies.end());
  // Continues after the highest number and leaves gaps unfilled: copies 0 and 2 give 3, so a
  // higher number is a newer copy.
  const int next = copies.empty() ? 0 : copies.back().first + 1;
  fs::path target = file;
  target += next == 0 ? ".bad" : ".bad." + std::to_string(next);
  ec.clear();
  fs::rename(file, target, ec);
  if (ec) return {};
  copies.emplace_back(next, target);
  std::error_code ignored;
  // With keep 3 and copies 0, 1, 2 and the new 3, only 0 goes. The minimum of 1 protects the copy
  // just made.
  for (size_t i = 0; i + static_cast<size_t>(std::max(keep, 1)) < copies.size(); ++i) fs::remove(copies[i].second, ignored);
  return target;
}

}  // namespace pw

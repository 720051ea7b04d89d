#pragma once
// Lazy sequences over a table's row slots: evaluated while the caller iterates, in table order,
// skipping empty slots; every iteration starts afresh at the first row.
#include <memory>
#include <ranges>
#include <vector>

template <class T>
auto NonEmpty(const std::vector<std::unique_ptr<T>>& rows) {
  return std::views::all(rows) |
         std::views::filter([](const std::unique_ptr<T>& p) { return p != nullptr; }) |
         std::views::transform([](const std::unique_ptr<T>& p) -> T& { return *p; });
}

// First non-empty row matching `pred`, in table order; null when none.
template <class T, class Pred>
T* FirstRow(const std::vector<std::unique_ptr<T>>& rows, Pred pred) {
  for (const auto& p : rows)
    if (p && pred(*p)) return p.get();
  return nullptr;
}

/*
 * Works out the bucket count of a hash table from its entry count by replaying its growth: begin
 * at a prime that covers the capacity, then double and round up to a prime until the entries fit.
 */
#include "engine/nrbf/Binding.h"

namespace pw::nrbf {

namespace {

bool IsPrime(int64_t n) {
  if (n < 2) return false;
  if (n % 2 == 0) return n == 2;
  // Even numbers are gone by now, so odd divisors up to the square root suffice.
  for (int64_t d = 3; d * d <= n; d += 2)
    if (n % d == 0) return false;
  return true;
}

// The smallest bucket count at least `min`: the standard table, then primes past it.
int64_t NextPrimeSize(int64_t min) {
  static const int64_t primes[] = {3,      7,      11,     17,     23,     29,     37,     47,      59,      71,
                                   89,     107,    131,    163,    197,    239,    293,    353,     431,     521,
                                   631,    761,    919,    1103,   1327,   1597,   1931,   2333,    2801,    3371,
                                   4049,   4861,   5839,   7013,   8419,   10103,  12143,  14591,   17519,   21023,
                                   25229,  30293,  36353,  43627,  52361,  62851,  75431,  90523,   108631,  130363,
                                   156437, 187751, 225307, 270371, 324449, 389357, 467237, 560689,  672827,  807403,
                                   968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287,
                                   4999559, 5999471, 7199369};
  for (int64_t p : primes)
    if (p >= min) return p;
  // Starts at an odd number and tests odd ones only, passing over primes that are one more than a
  // multiple of 101.
  for (int64_t i = min | 1;; i += 2)
    if (IsPrime(i) && (i - 1) % 101 != 0) return i;
}

}  // namespace

int32_t DictionaryHashSize(size_t count) { return count == 0 ? 0 : DictionaryHashSize(count, 0); }

// For 8 entries and capacity 0 the size goes 3, 7, 17. A count equal to the size still fits.
int32_t DictionaryHashSize(size_t count, size_t capacity) {
  int64_t size = NextPrimeSize(static_cast<int64_t>(capacity));
  // A full table grows to the first size at least twice its count.
  while (static_cast<int64_t>(count) > size) size = NextPrimeSize(2 * size);
  return static_cast<int32_t>(size);
}

}  // namespace pw::nrbf

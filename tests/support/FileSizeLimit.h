#pragma once
// A disk that fills up, for tests of writes that must fail cleanly: while `body` runs the kernel
// refuses to grow any file past `bytes` (the write fails with EFBIG instead of a signal).
#include <sys/resource.h>

#include <csignal>

namespace pwtest {

template <class Body>
auto WithFileSizeLimit(rlim_t bytes, Body&& body) {
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &small);
  struct Restore {
    rlimit old;
    void (*previous)(int);
    ~Restore() {
      ::setrlimit(RLIMIT_FSIZE, &old);
      std::signal(SIGXFSZ, previous);
    }
  } restore{old, previous};
  return body();
}

}  // namespace pwtest

// SPDX-License-Identifier: MIT
// What the bindings do to a result they allocate themselves, before the
// kernels fill it (rayleigh_kernels.h).
#include "rayleigh_kernels.h"

#include <cstddef>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// Only the whole huge pages within the result are advised, so that no page
// it shares with other memory changes, and nothing is advised below 4 MB
// (NumPy's threshold for its own arrays).
extern "C" void vrx_cdf_rayleigh_advise_result(void* x, std::size_t bytes) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::size_t kHuge = std::size_t{1} << 21;
  constexpr std::size_t kLeast = std::size_t{1} << 22;
  if (bytes < kLeast) {
    return;
  }
  const std::size_t past = reinterpret_cast<std::uintptr_t>(x) % kHuge;  // NOLINT: an offset
  const std::size_t lead = past == 0 ? 0 : kHuge - past;
  const std::size_t length = (bytes - lead) & ~(kHuge - 1);  // bytes > lead: 4 MB or more
  if (length != 0) {
    // Where the system refuses the advice, the pages stay as they were.
    static_cast<void>(madvise(static_cast<char*>(x) + lead, length, MADV_HUGEPAGE));
  }
#else
  static_cast<void>(x);
  static_cast<void>(bytes);
#endif
}

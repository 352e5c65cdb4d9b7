// The one pseudo-random generator shared by every game. Seeded boards depend on its exact
// definition: a seed gives the same board only with exactly this sequence.
#pragma once

#include <cstdint>

namespace vemori {

struct Random {
  std::uint32_t state = 0;

  // A value 0..n-1 (0 for n <= 0): the state advances as a linear congruence and the result is
  // the upper half of the 64-bit product state * n.
  std::uint32_t Next(std::int64_t n) {
    if (n <= 0) return 0;
    state = state * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state) *
                                       static_cast<std::uint64_t>(static_cast<std::uint32_t>(n))) >>
                                      32);
  }
  // Seeds from the UTC time of day: milliseconds since midnight.
  void Reseed(int hour, int minute, int second, int millisecond) {
    state = static_cast<std::uint32_t>(((hour * 60 + minute) * 60 + second) * 1000 + millisecond);
  }
};

}  // namespace vemori

// Helpers for the game's wrapping and 16.16 fixed-point arithmetic, used everywhere instead of
// writing the casts again: every wrap is done in unsigned arithmetic, so no overflow is undefined.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

// ceil(2^32 / n) for n of 1..kReciprocalsUpTo, so that a product and a shift stand in for a
// division by a small width or depth: up to 600, the road walks' farthest depth, which covers
// the image's 320 columns too.
inline constexpr std::size_t kReciprocalsUpTo = 600;
inline constexpr auto kReciprocals = [] {
  std::array<std::uint64_t, kReciprocalsUpTo + 1> reciprocals{};
  for (std::size_t n = 1; n < reciprocals.size(); ++n) {
    const std::uint64_t divisor = n;
    reciprocals[n] = ((std::uint64_t{1} << 32) + divisor - 1) / divisor;
  }
  return reciprocals;
}();

// The largest dividend, plus one, that DivideByReciprocal divides exactly.
inline constexpr std::uint32_t kReciprocalDividendsBelow = std::uint32_t{1} << 22;

// n div d for n below 2^22 and d of 1..kReciprocalsUpTo, as a product with R = ceil(2^32 / d)
// shifted down by 32: R exceeds 2^32 / d by less than 1, so the product overshoots n / d by less
// than n / 2^32, below 1 / 1024 for such n, and every fraction of n / d short of the next whole
// quotient is at least 1 / d, which is more.
constexpr std::uint32_t DivideByReciprocal(std::uint32_t n, std::uint32_t d) {
  return static_cast<std::uint32_t>((std::uint64_t{n} * kReciprocals[d]) >> 32);
}

// The integer part of a 16.16 value: its high word as a signed 16-bit number (rounds toward
// minus infinity).
constexpr std::int16_t Hi16(std::int32_t value) {
  return static_cast<std::int16_t>(static_cast<std::uint32_t>(value) >> 16);
}

// The fraction of a 16.16 value: its low word.
constexpr std::uint16_t Lo16(std::int32_t value) {
  return static_cast<std::uint16_t>(static_cast<std::uint32_t>(value));
}

// A 16.16 value from an integer part and a fraction.
constexpr std::int32_t Make16_16(std::int16_t integer, std::uint16_t fraction = 0) {
  return static_cast<std::int32_t>(
      (static_cast<std::uint32_t>(static_cast<std::uint16_t>(integer)) << 16) | fraction);
}

// 32-bit sums and differences that wrap as the machine's registers do.
constexpr std::int32_t WrapAdd32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapSub32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapMul32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// 16-bit sums and differences that wrap.
constexpr std::int16_t WrapAdd16(std::int16_t a, std::int16_t b) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(a + b));
}
constexpr std::int16_t WrapSub16(std::int16_t a, std::int16_t b) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(a - b));
}
constexpr std::uint16_t WrapAddU16(std::uint16_t a, int b) {
  return static_cast<std::uint16_t>(a + b);
}

// Reinterpret a byte or word as signed, as the machine's sign-extending loads do.
constexpr std::int8_t AsSigned8(std::uint8_t value) {
  return static_cast<std::int8_t>(value);
}
constexpr std::int16_t AsSigned16(std::uint16_t value) {
  return static_cast<std::int16_t>(value);
}

}  // namespace platform

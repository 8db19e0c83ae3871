// The programs count in 16 bits and send 8. Every narrowing goes through one of these.
#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <type_traits>
#include <vector>

namespace crt {

using Byte = std::uint8_t;
using Bytes = std::vector<Byte>;
using ByteSpan = std::span<const Byte>;

constexpr Byte low_byte(long long value) {
    return static_cast<Byte>(value);
}

constexpr Byte high_byte(long long value) {
    return low_byte(value >> 8);
}

// The low 16 bits, as a signed number.
constexpr int low_word(long long value) {
    return static_cast<std::int16_t>(value);
}

constexpr int word_of(Byte high, Byte low) {
    return high << 8 | low;
}

// The byte that a named command, colour or key stands for.
template <class Named>
constexpr Byte byte_of(Named name) {
    static_assert(std::is_same_v<std::underlying_type_t<Named>, Byte>);
    return static_cast<Byte>(name);
}

// The fraction cut off. A model file can hold any bit pattern: what no integer can hold counts as 0.
constexpr long long truncated(double value) {
    constexpr double kLimit = 9e18;
    return value > -kLimit && value < kLimit ? static_cast<long long>(value) : 0;
}

template <class Container>
constexpr int count_of(const Container& container) {
    return static_cast<int>(std::size(container));
}

// An index brought back into 0 .. count - 1 after a step over either end.
constexpr int wrapped(int index, int count) {
    return (index + count) % count;
}

}  // namespace crt

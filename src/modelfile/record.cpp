/*
 * Turns the record's bytes into numbers and back, low byte first whatever the machine's own order.
 * The views hold spans into the bytes of an SFD, so setting a value changes the record at once,
 * and a view must not outlive its record. Table accesses go through SFD::element, which checks the
 * indices.
 */
#include "modelfile/record.h"

#include <bit>
#include <numeric>
#include <stdexcept>

namespace crt {
namespace {

// Goes from the last byte to the first: 34 12 in hex gives 12, then 1234.
std::uint32_t read_little_endian(ByteSpan bytes) {
    return std::accumulate(bytes.rbegin(), bytes.rend(), std::uint32_t{0},
                           [](std::uint32_t value, Byte byte) { return value << 8 | byte; });
}

void write_little_endian(std::span<Byte> bytes, std::uint32_t value) {
    for (Byte& byte : bytes) {
        byte = low_byte(value);
        value >>= 8;
    }
}

}  // namespace

// Only a word can come out negative: FE FF in hex is -2, while the single byte FE is 254.
int Number::get() const {
    return low_word(read_little_endian(bytes_));
}

void Number::set(int value) const {
    write_little_endian(bytes_, value);
}

float Mode_Save::Frequency(int axis) const {
    return std::bit_cast<float>(read_little_endian(frequency_bytes(axis)));
}

void Mode_Save::set_Frequency(int axis, float value) const {
    write_little_endian(frequency_bytes(axis), std::bit_cast<std::uint32_t>(value));
}

// The strings are interleaved in the record, so each pass takes every other byte: first all of the
// Vendor's, then all of the Model's.
Bytes SFD::identification() {
    Bytes text;
    for (const int string : {kVendor, kModel}) {
        for (int i = 0; i < layout_->MANUFAC_Data.rows; ++i) text.push_back(MANUFAC_Data(i, string));
    }
    return text;
}

std::span<Byte> SFD::element(const Member& member, int row, int column) {
    if (row < 0 || row >= member.rows || column < 0 || column >= member.columns) {
        throw std::out_of_range{"The model record has no such element."};
    }
    // In kLayout1253, row 2, column 1 of Sys_Data is byte 480 + 2 * 3 + 1 = 487.
    return bytes().subspan(member.offset + (row * member.columns + column) * member.element_size,
                           member.element_size);
}

void seal_edid(std::span<Byte> edid) {
    // If the other bytes add up to 300, the last becomes 212, and 512 has a low byte of 0. The
    // span must not be empty.
    edid.back() = low_byte(-std::accumulate(edid.begin(), edid.end() - 1, 0));
}

}  // namespace crt

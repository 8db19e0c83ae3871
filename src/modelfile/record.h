// The model record: the bytes of the model file, and views that reach its members by name.
#pragma once

#include <span>

#include "iiclink/frames.h"
#include "modelfile/layouts.h"

namespace crt {

// A number in the record: a byte, or a signed little-endian word. Setting it keeps the bits that fit.
class Number {
public:
    Number(Byte& byte) : bytes_(&byte, 1) {}  // NOLINT(*-explicit-*): any byte of the record is a Number
    explicit Number(std::span<Byte, 2> word) : bytes_(word) {}

    int get() const;
    void set(int value) const;

private:
    std::span<Byte> bytes_;
};

// One display mode.
class Mode_Save {
public:
    static constexpr int kHorizontal = 0;  // in kHz
    static constexpr int kVertical = 1;    // in Hz

    explicit Mode_Save(std::span<Byte> bytes) : bytes_(bytes) {}

    // Where the microcontroller keeps the mode.
    Address address() const { return {bytes_[0], bytes_[1]}; }
    Byte& address_byte(int index) const { return bytes_[index]; }

    float Frequency(int axis) const;
    void set_Frequency(int axis, float value) const;

    Byte& Polarity() const { return bytes_[10]; }  // bit 0 horizontal, bit 1 vertical; set is positive
    Byte& Fac_Usr() const { return bytes_[11]; }   // not 0 for a factory mode
    Byte& Work() const { return bytes_[12]; }      // not 0 while the slot is in use

private:
    std::span<Byte> frequency_bytes(int axis) const { return bytes_.subspan(2 + 4 * axis, 4); }

    std::span<Byte> bytes_;
};

// One ACCESS.bus identification entry.
class ABD {
public:
    explicit ABD(std::span<Byte> bytes) : bytes_(bytes) {}

    Address address() const { return {bytes_[0], bytes_[1]}; }
    Byte& address_byte(int index) const { return bytes_[index]; }
    std::span<Byte> DATA() const { return bytes_.subspan(2); }  // five characters

private:
    std::span<Byte> bytes_;
};

// Reaching outside a member, or for one that the layout lacks, throws.
class SFD {
public:
    // The rows of ADJ_Data, and of the two register tables.
    static constexpr int kCodeRow = 0;
    static constexpr int kMaximumRow = 2;
    static constexpr int kSubAddressRow = 0;
    static constexpr int kRegisterMaximumRow = 1;
    static constexpr int kDefaultRow = 2;

    // The columns of MANUFAC_Data.
    static constexpr int kVendor = 0;
    static constexpr int kModel = 1;

    explicit SFD(const Layout& layout) : layout_(&layout), bytes_(layout.size) {}

    const Layout& layout() const { return *layout_; }
    std::span<Byte> bytes() { return bytes_; }

    // Six geometry values for each display mode; row 0 is mode 1.
    Number Cal_Mnt(int row, int item) { return word(layout_->Cal_Mnt, row, item); }
    // Each adjustment item's command code and maximum.
    Byte& ADJ_Data(int row, int item) { return byte(layout_->ADJ_Data, row, item); }
    // Locations in the microcontroller, each with a value.
    Byte& Sys_Data(int row, int column) { return byte(layout_->Sys_Data, row, column); }
    // The display modes; slot 0 is mode 1.
    Mode_Save MData(int slot) { return Mode_Save{element(layout_->MData, slot)}; }
    // A second address for the geometry of each of the first modes.
    Byte& Re_Data(int row, int column) { return byte(layout_->Re_Data, row, column); }
    // The EDID.
    std::span<Byte> DDC_Data() { return whole(layout_->DDC_Data); }
    Byte& Color_Data(int row, int column) { return byte(layout_->Color_Data, row, column); }
    // The Vendor and the Model string, interleaved.
    Byte& MANUFAC_Data(int character, int string) { return byte(layout_->MANUFAC_Data, character, string); }
    // The registers of the deflection controller and of the video pre-amplifier.
    Byte& QJSYNC_Data(int row, int column) { return byte(layout_->QJSYNC_Data, row, column); }
    Byte& Video_Data(int row, int column) { return byte(layout_->Video_Data, row, column); }
    // The sub-address and the value last stored by a register control screen.
    std::span<Byte> QJ_Data() { return whole(layout_->QJ_Data); }
    // The value last stored for each adjustment item.
    Byte& SaveADJData(int item) { return byte(layout_->SaveADJData, item, 0); }
    Number system_data(int index) { return word(layout_->system_data, index, 0); }
    // Hours high, hours low, minutes, seconds.
    std::span<Byte> Elapsed_Time() { return whole(layout_->Elapsed_Time); }
    ABD ABData(int entry) { return ABD{element(layout_->ABData, entry)}; }

    // The identification as the monitor keeps it: the Vendor string, then the Model string.
    Bytes identification();

private:
    std::span<Byte> element(const Member& member, int row, int column = 0);
    std::span<Byte> whole(const Member& member) {
        return {element(member, 0).data(), std::size_t(member.size())};
    }
    Byte& byte(const Member& member, int row, int column) { return element(member, row, column).front(); }
    Number word(const Member& member, int row, int column) {
        return Number{element(member, row, column).first<2>()};
    }

    const Layout* layout_;
    Bytes bytes_;
};

// Sets the last byte so that all add up to 0.
void seal_edid(std::span<Byte> edid);

}  // namespace crt

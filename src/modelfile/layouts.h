// The seven layouts of the model record, which are also those of the model file. A file carries no mark of
// its layout: each program knows only its own.
#pragma once

#include <array>

namespace crt {

// A table in the record, row by row. A layout that lacks the member gives it no rows.
struct Member {
    // Counted in bytes from the start of the record.
    int offset = 0;
    int rows = 0;
    int columns = 1;
    // In bytes: 1 for a plain byte, 2 for a word, more for a structured entry such as a display
    // mode.
    int element_size = 1;

    // The bytes the whole table takes. A member that a layout leaves out has no rows, so its size
    // is 0.
    constexpr int size() const { return rows * columns * element_size; }
};

inline constexpr int kModes = 30;
inline constexpr int kGeometryItems = 6;
inline constexpr int kEdidSize = 128;
inline constexpr int kRegisterColumns = 22;

constexpr Member bytes_at(int offset, int rows, int columns = 1) {
    return {.offset = offset, .rows = rows, .columns = columns};
}

constexpr Member words_at(int offset, int rows, int columns = 1) {
    return {.offset = offset, .rows = rows, .columns = columns, .element_size = 2};
}

// The entry is one element in a single column, so a row is reached whole. Thirty modes of 13 bytes
// take 390 bytes, from 525 to 915 in the largest tables.
constexpr Member entries_at(int offset, int rows, int entry_size) {
    return {.offset = offset, .rows = rows, .element_size = entry_size};
}

// Cal_Mnt has a default because each layout here begins with it: 30 modes of 6 words are 360
// bytes, which is where the next member starts. A member that is not named in an initializer stays
// without rows.
struct Layout {
    Member Cal_Mnt = words_at(0, kModes, kGeometryItems);
    Member ABData;
    Member ADJ_Data;
    Member Sys_Data;
    Member MData;
    Member Re_Data;
    Member DDC_Data;
    Member Color_Data;
    Member MANUFAC_Data;
    Member QJSYNC_Data;
    Member QJ_Data;
    Member Video_Data;
    Member SaveADJData;
    Member system_data;
    Member Elapsed_Time;
    int size = 0;

    // Whether each member follows the one before it without a gap, up to the size.
    constexpr bool packed() const {
        int end = 0;
        // The list must stand in the order of the offsets. A member added to the struct has to be
        // added here too, or its bytes will look like a gap.
        for (const Member& member : std::array{Cal_Mnt, ABData, ADJ_Data, Sys_Data, MData, Re_Data, DDC_Data,
                                               Color_Data, MANUFAC_Data, QJSYNC_Data, QJ_Data, Video_Data,
                                               SaveADJData, system_data, Elapsed_Time}) {
            // Members without rows are skipped, as their offset of 0 would not match the end
            // reached so far.
            if (member.rows > 0 && member.offset != end) return false;
            end += member.size();
        }
        // Bytes left over after the last member, or a size that was not adjusted, fail here.
        return end == size;
    }
};

// Each is named for its size in bytes.

inline constexpr Layout kLayout1253{
    .ADJ_Data = bytes_at(360, 3, 40),
    .Sys_Data = bytes_at(480, 15, 3),
    .MData = entries_at(525, kModes, 13),
    .DDC_Data = bytes_at(915, kEdidSize),
    .Color_Data = bytes_at(1043, 15, 2),
    .MANUFAC_Data = bytes_at(1073, 8, 2),
    .QJSYNC_Data = bytes_at(1089, 3, kRegisterColumns),
    .QJ_Data = bytes_at(1155, 2),
    .Video_Data = bytes_at(1157, 3, kRegisterColumns),
    .SaveADJData = bytes_at(1223, 30),
    .size = 1253,
};

// A copy of the layout before it with four bytes added at the end: 1253 + 4 = 1257. Changing an
// offset in kLayout1253 changes this one as well.
inline constexpr Layout kLayout1257 = [] {
    Layout layout = kLayout1253;
    layout.Elapsed_Time = bytes_at(1253, 4);
    layout.size = 1257;
    return layout;
}();

// With 36 adjustment items instead of 40, three rows save 12 bytes, so Sys_Data moves from 480 to
// 468 and its followers move with it. The 30 words at the end take 60 bytes: 1145 + 60 = 1205.
inline constexpr Layout kLayout1205{
    .ADJ_Data = bytes_at(360, 3, 36),
    .Sys_Data = bytes_at(468, 15, 3),
    .MData = entries_at(513, kModes, 13),
    .DDC_Data = bytes_at(903, kEdidSize),
    .Color_Data = bytes_at(1031, 15, 2),
    .MANUFAC_Data = bytes_at(1061, 8, 2),
    .QJSYNC_Data = bytes_at(1077, 3, kRegisterColumns),
    .QJ_Data = bytes_at(1143, 2),
    .system_data = words_at(1145, 30),
    .size = 1205,
};

inline constexpr Layout kLayout1059{
    .ADJ_Data = bytes_at(360, 3, 30),
    .Sys_Data = bytes_at(450, 15, 3),
    .MData = entries_at(495, kModes, 13),
    .DDC_Data = bytes_at(885, kEdidSize),
    .Color_Data = bytes_at(1013, 15, 2),
    .MANUFAC_Data = bytes_at(1043, 8, 2),
    .size = 1059,
};

// The register table goes where kLayout1059 ends: 3 rows of 22 bytes reach 1125, and QJ_Data's two
// bytes reach 1127.
inline constexpr Layout kLayout1127 = [] {
    Layout layout = kLayout1059;
    layout.QJSYNC_Data = bytes_at(1059, 3, kRegisterColumns);
    layout.QJ_Data = bytes_at(1125, 2);
    layout.size = 1127;
    return layout;
}();

// Four more colour rows of two bytes push MANUFAC_Data from 1043 to 1051, so both members have to
// be set again.
inline constexpr Layout kLayout1067 = [] {
    Layout layout = kLayout1059;
    layout.Color_Data = bytes_at(1013, 19, 2);
    layout.MANUFAC_Data = bytes_at(1051, 8, 2);
    layout.size = 1067;
    return layout;
}();

// The only layout here with ABData and Re_Data. It has no MANUFAC_Data, so SFD::identification()
// gives no bytes for it.
inline constexpr Layout kLayout1086{
    .ABData = entries_at(360, 4, 7),
    .ADJ_Data = bytes_at(388, 4, 15),
    .Sys_Data = bytes_at(448, 15, 3),
    .MData = entries_at(493, kModes, 13),
    .Re_Data = bytes_at(883, 15, 2),
    .DDC_Data = bytes_at(913, kEdidSize),
    .Color_Data = bytes_at(1041, 15, 3),
    .size = 1086,
};

// A wrong offset, row count or size stops the build here, before any file is read or written with
// it.
static_assert(kLayout1253.packed() && kLayout1257.packed() && kLayout1205.packed() && kLayout1059.packed() &&
              kLayout1127.packed() && kLayout1067.packed() && kLayout1086.packed());

}  // namespace crt

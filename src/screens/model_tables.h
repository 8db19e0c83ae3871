// The screens that show one byte table of the model record each.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "screens/byte_table.h"

namespace crt::iic {

// The adjustment table: each item's command code and maximum.
void adj_info(IicStation& station, const Table& table, const KeyRules& rules);

// Its two usual shapes: 39 items in three blocks, and 26 in two.
Table adjustment_table_39();
Table adjustment_table_26();

// The manufacturer identification.
void kx4_2ab_info(IicStation& station, Edge top_and_bottom, const KeyRules& rules);

// The system table: a row for each of the labels.
void sys_info(IicStation& station, std::span<const std::string_view> labels, const KeyRules& rules);
Table location_table(Point origin, std::span<const std::string_view> labels);

// Drive and bias of the colours, in fourteen rows.
void color_info(IicStation& station, std::span<const std::string_view> labels);

inline constexpr auto kSystemRows = std::to_array<std::string_view>({
    " Signature ",
    " Point0 ",
    " FACT No. ",
    " Point1 ",
    " USER No. ",
    " VOLUME ",
    " TILT ",
    "COLOR-CODE",
    " OPTION ",
});

inline constexpr auto kColorRows = std::to_array<std::string_view>({
    " Red-1 ",
    " Green-1 ",
    " Blue-1 ",
    " Red-2 ",
    " Green-2 ",
    " Blue-2 ",
    " Red-3 ",
    " Green-3 ",
    " Blue-3 ",
    " SUB CON ",
    " SUB BRT ",
    " EXT-CONT ",
    " EXT-BRT",
    " ABL",
});

}  // namespace crt::iic

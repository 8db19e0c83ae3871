// Labels, boxes and lines, and the saving of what they cover.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace crt {

inline constexpr char kLightShade = '\xB0';
inline constexpr char kMediumShade = '\xB1';
inline constexpr char kDarkShade = '\xB2';

// A text with its place.
struct Label {
    Point at;
    std::string_view text;
};

// The few labels of a dialog, held in place so that the dialog's texts can be a constant.
class Labels {
public:
    static constexpr std::size_t kCapacity = 4;

    constexpr Labels() = default;
    constexpr Labels(std::initializer_list<Label> labels)  // NOLINT(*-explicit-*): a list reads as its labels
        : count_(labels.size()) {
        if (labels.size() > kCapacity) throw std::length_error{"A dialog holds at most four labels"};
        std::ranges::copy(labels, labels_.begin());
    }

    constexpr const Label* begin() const { return labels_.data(); }
    constexpr const Label* end() const { return begin() + count_; }
    constexpr std::size_t size() const { return count_; }

private:
    std::array<Label, kCapacity> labels_{};
    std::size_t count_ = 0;
};

inline void print(Console& console, const Label& label, Attribute attribute) {
    console.print(label.at, attribute, label.text);
}

// A double-line frame with its inside cleared.
void box(Console& console, Attribute attribute, Rect frame);

// Single lines. Text_Box leaves its inside alone; the two others end in tees, to join a frame.
void Text_Box(Console& console, Attribute attribute, Rect frame);
void Text_Hline(Console& console, Attribute attribute, Point start, int inner_width);
void Text_Vline(Console& console, Attribute attribute, Point start, int inner_height);

// A run of cells that holds one value.
struct Field {
    Point at;
    int width = 0;
};

// Gives the cells another background and stops their blinking. The foreground stays.
void change_attr(Console& console, Field field, Color background);
void blank(Console& console, Field field, Attribute attribute);

inline void cursor_on(Console& console) {
    console.SizeCursor(6, 7);
}

inline void cursor_off(Console& console) {
    console.SizeCursor(0x20, 8);
}

struct SavedCells {
    Rect area;
    std::vector<Cell> cells;
};

SavedCells save(const Console& console, Rect area);
void restore(Console& console, const SavedCells& saved);

// Puts an area back as it was found.
class RestoreOnExit {
public:
    RestoreOnExit(Console& console, Rect area) : console_(console), saved_(save(console, area)) {}
    RestoreOnExit(const RestoreOnExit&) = delete;
    RestoreOnExit& operator=(const RestoreOnExit&) = delete;
    ~RestoreOnExit() { restore(console_, saved_); }

private:
    Console& console_;
    SavedCells saved_;
};

// Leaves an area in the grey of the work area, whatever was there.
class ClearOnExit {
public:
    ClearOnExit(Console& console, Rect area) : console_(console), area_(area) {}
    ClearOnExit(const ClearOnExit&) = delete;
    ClearOnExit& operator=(const ClearOnExit&) = delete;
    ~ClearOnExit() { console_.clear(area_, kBlackOnGrey); }

private:
    Console& console_;
    Rect area_;
};

}  // namespace crt

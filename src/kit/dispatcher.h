// A program's menu tree, and the one dispatcher that runs it. `Family` is the station type of its procedures.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kit/menus.h"

namespace crt {

template <class Family>
struct MenuItem {
    std::string_view text;
    std::vector<Legend> legends;  // shown one after the other before the procedure runs
    std::function<void(Family&)> run;
};

template <class Family>
struct PullDown {
    std::string_view text;  // on the menu bar
    int column = 0;
    std::string_view hot_keys;
    std::vector<MenuItem<Family>> items;
};

template <class Family>
struct MenuTree {
    std::string_view hot_keys;
    BarSpacing spacing;
    std::vector<PullDown<Family>> pull_downs;
    std::vector<MenuItem<Family>> commands;    // further bar items, which run at once
    std::function<void(Family&)> at_menu_bar;  // each time the bar is about to take a choice

    // For a chassis that is another with an item changed.
    MenuItem<Family>& item(std::string_view text) {
        for (PullDown<Family>& menu : pull_downs) {
            for (MenuItem<Family>& item : menu.items) {
                if (item.text == text) return item;
            }
        }
        throw std::out_of_range{"No menu item is called " + std::string{text}};
    }
};

// A shared procedure together with the tables that make it this chassis's.
template <class Procedure, class... Tables>
auto with(Procedure procedure, Tables... tables) {
    return [=](auto& station) { procedure(station, tables...); };
}

template <class Entry>
std::vector<std::string_view> texts_of(const std::vector<Entry>& entries,
                                       std::vector<std::string_view> texts = {}) {
    for (const Entry& entry : entries) texts.push_back(entry.text);
    return texts;
}

// Never returns: the program ends when exit_main throws.
template <class Family>
[[noreturn]] void Demo(Family& station, const MenuTree<Family>& tree) {
    Menus menus{station, tree.spacing};
    menus.MakeMenu(texts_of(tree.commands, texts_of(tree.pull_downs)), tree.hot_keys, {2, 1});
    for (const PullDown<Family>& menu : tree.pull_downs) {
        menus.MakeMenu(texts_of(menu.items), menu.hot_keys, {menu.column, 3});
    }

    station.console.Cls();
    station.console.SizeCursor(1, 0);
    box(station.console, kBlueOnGrey, {0, 4, 78, 21});
    station.console.GotoXY({0, 0});

    const auto run = [&](const MenuItem<Family>& item) {
        for (const Legend legend : item.legends) station.gethelp(legend);
        item.run(station);
    };
    for (;;) {
        if (tree.at_menu_bar) tree.at_menu_bar(station);
        const int chosen = menus.Mpulldown();
        if (chosen >= count_of(tree.pull_downs)) {
            run(tree.commands.at(chosen - count_of(tree.pull_downs)));
            continue;
        }
        while (const std::optional<int> item = menus.pulldown(chosen + 1))
            run(tree.pull_downs[chosen].items[*item]);
        menus.RestoreVideo(chosen + 1);
    }
}

}  // namespace crt

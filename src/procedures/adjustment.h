// What the bar screens of the IIC family are made of: values that come from the model record, go to the
// monitor in set-feature frames, and may go back into the record.
#pragma once

#include <optional>
#include <vector>

#include "kit/bar_screen.h"
#include "screens/iic_station.h"

namespace crt::iic {

// Where the record keeps an item's value.
struct Place {
    int item;
    Number number;
};
using Places = std::vector<Place>;

// Between the record and the working values.
void load_values(IicStation& station, const Places& places);
void keep_values(IicStation& station, const Places& places);

// Sends one value of an item, then pauses. An item whose maximum is 0 is not set up in the record, and stays
// unsent: in an empty record its code would be that of the degauss command.
void send_value(IicStation& station, int item, int value, milliseconds pause = 30ms);

// When the selected item's value goes to the monitor.
enum class Sending { BeforeEveryKey, AfterValueKeys, AfterEveryKey };

// One visit to a bar screen. The panel stays up, for the store, until the visit goes out of scope.
class Adjustment {
public:
    // Loads the values that have places, and waits for the monitor.
    Adjustment(IicStation& station, const BarPanel& panel, Sending sending, Places places = {});

    // Sends the value of every bar.
    void preload();

    // Draws the panel and follows the keys. True after Enter.
    bool confirmed() { return screen_.run() == Key::Enter; }

    // Puts the values back into their places; the second saves the model file as well.
    void keep() { keep_values(station_, places_); }
    void keep_and_save();

private:
    IicStation& station_;
    std::vector<Bar> bars_;
    Places places_;
    BarScreen screen_;
};

// A panel with the usual frame, whose bars stand on every second row.
BarPanel panel_of(int barno, std::initializer_list<int> items, int title_column, std::string_view title);

// The panels that most chassis have, each with items of its own.
BarPanel fos_panel();
BarPanel balance_panel(std::initializer_list<int> items);
BarPanel drive_panel(int barno, std::initializer_list<int> items);
BarPanel bias_panel(int barno, std::initializer_list<int> items);
BarPanel luminance_panel(int barno, std::initializer_list<int> items);

}  // namespace crt::iic

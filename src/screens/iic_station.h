#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "iiclink/legacy_link.h"
#include "iiclink/link.h"
#include "kit/dispatcher.h"
#include "modelfile/store.h"

namespace crt {

class IicStation;
using IicPullDown = PullDown<IicStation>;

// All that sets one program of the IIC family apart from the others.
struct IicChassis {
    const Layout& layout;
    LinkSetup link;
    Look look;
    std::vector<std::string_view> adjtitle;  // by item number
    MenuTree<IicStation> menus;
};

// A PC with the adapter on LPT1, set up for one chassis. It owns all that lasts for the whole run.
class IicStation final : public Station {
public:
    IicStation(const Hardware& hardware, const IicChassis& chassis)
        : Station(hardware, chassis.look),
          lines(ports, clock),
          link(lines, clock, chassis.link),
          legacy(lines, clock),
          model(*this, chassis.layout),
          adjtitle_(chassis.adjtitle) {}

    std::string_view adjtitle(int item) const override { return adjtitle_.at(item); }
    int adjdatmax(int item) override { return FDATA.ADJ_Data(SFD::kMaximumRow, item); }
    std::string title_name() override { return model.workname(); }

    Lines lines;
    Link link;
    LegacyLink legacy;
    ModelStore model;
    SFD& FDATA = model.FDATA;

    int mode_no = 1;                     // the display mode last asked for
    int HWORK = 0;                       // the default table's cursor: its column,
    int VWORK = 0;                       // and its row on the page
    std::array<Byte, 4> elapsed_time{};  // the monitor's counter, where the record has no copy of it
    std::array<Byte, 100> ack_dat{};     // what the monitor last sent as the bus master

private:
    std::vector<std::string_view> adjtitle_;
};

}  // namespace crt

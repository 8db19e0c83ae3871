/*
 * Lets data1keycheck act on the key first, so that mntdataout follows whatever the key changed.
 */
#include "variants/comalign-bh/value_keys.h"

#include "serial/messages.h"

namespace crt::comalign_bh {

Key data1keycheck_sending_every_key(SerialStation& station, const Bar& bar) {
    const Key key = data1keycheck(station, bar);
    station.clock.delay(10ms);
    mntdataout(station);
    return key;
}

}  // namespace crt::comalign_bh

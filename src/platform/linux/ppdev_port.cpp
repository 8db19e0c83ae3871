#include "platform/linux/ppdev_port.h"

#include <linux/ppdev.h>
#include <sys/ioctl.h>

#include <cerrno>

namespace crt {

PpdevPort::~PpdevPort() {
    if (device_.is_open()) device_.ioctl(PPRELEASE);
}

void PpdevPort::write_data(Byte data) {
    if (ready() && !device_.ioctl(PPWDATA, &data)) fail("write to");
}

Byte PpdevPort::read_status() {
    Byte status = kMissing;
    if (ready() && !device_.ioctl(PPRSTATUS, &status)) fail("read");
    return status;
}

bool PpdevPort::ready() {
    if (!std::exchange(tried_, true) && !claim()) fail("open");
    return device_.is_open();
}

bool PpdevPort::claim() {
    if (!device_.open()) return false;

    // An exclusive claim fails while the lp driver shares the port, and only a new descriptor forgets the
    // wish.
    const bool exclusive = device_.ioctl(PPEXCL) && device_.ioctl(PPCLAIM);
    if (!exclusive && !(device_.open() && device_.ioctl(PPCLAIM))) return false;

    int outputs = 0;
    Byte idle = 0;
    return device_.ioctl(PPDATADIR, &outputs) && device_.ioctl(PPWDATA, &idle);
}

void PpdevPort::fail(std::string_view verb) {
    post(device_.failure(verb, errno));
    device_.close();
}

}  // namespace crt

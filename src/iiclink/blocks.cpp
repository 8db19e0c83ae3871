/*
 * Moves blocks of memory over a Link as frames, with the pauses between them. Erasing and
 * verifying both build on write_memory, and verifying then reads the range back through
 * read_memory. A missing acknowledge ends no transfer early; the two basic routines only gather it
 * into their result.
 */
#include "iiclink/blocks.h"

#include <algorithm>

namespace crt {

bool write_memory(Link& link, Address address, ByteSpan bytes, const std::function<void(int)>& on_sent) {
    constexpr int kBytesPerFrame = 16;
    bool all = true;
    for (int sent = 0; sent < count_of(bytes);) {
        // Forty bytes go out as 16, 16 and 8.
        const ByteSpan chunk = bytes.subspan(sent, std::min(kBytesPerFrame, count_of(bytes) - sent));
        // The operator &= calls send even after a failure. Since plus wraps inside the low byte, a
        // block must not run past the end of its page.
        all &= link.send(host_frame(Command::WriteMemory, address.plus(sent), chunk));
        sent += count_of(chunk);
        if (on_sent) on_sent(sent);
        link.clock.delay(50ms);
    }
    return all;
}

bool erase_page(Link& link, int page) {
    // Sixteen frames, so the pauses alone take 800 ms.
    return write_memory(link, eeprom(page, 0), Bytes(256, 0xFF));
}

Reply read_memory(Link& link, const ReadPlan& plan, const std::function<void(ByteSpan)>& on_read) {
    Reply whole{.acknowledged = true};
    for (const Address& block : plan.blocks) {
        whole.acknowledged &= link.send(host_frame(plan.request, block));
        link.clock.delay(plan.before_reply);
        const Reply reply = link.mcu_reply(plan.block_size);
        // Compares places in the list, not values, so an equal address earlier in the plan does
        // not match. Any count above 1 adds a single stop here.
        if (&block == &plan.blocks.back() && plan.closing_stops > 1) link.bus.IIC_STOP();

        whole.acknowledged &= reply.acknowledged;
        whole.bytes.insert(whole.bytes.end(), reply.bytes.begin(), reply.bytes.end());
        if (on_read) on_read(whole.bytes);
        link.clock.delay(plan.after_reply);
    }
    return whole;
}

Verification write_and_verify(Link& link, Address address, ByteSpan bytes, milliseconds before_reply,
                              const std::function<void(int)>& on_sent) {
    write_memory(link, address, bytes, on_sent);
    // One block as long as the data; the plan's other fields keep their defaults, so the extra
    // closing stop is sent.
    Verification result{.read_back = read_memory(link, {.blocks = {address},
                                                        .block_size = count_of(bytes),
                                                        .before_reply = before_reply})
                                         .bytes};
    for (int i = 0; i < count_of(bytes); ++i) {
        // Needs a reply at least as long as the data written.
        if (result.read_back[i] != bytes[i]) ++result.differences;
    }
    return result;
}

}  // namespace crt

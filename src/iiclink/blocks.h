// Whole blocks to and from the memories behind the microcontroller.
#pragma once

#include <functional>
#include <vector>

#include "iiclink/link.h"

namespace crt {

// Sixteen bytes to a frame, and 50 ms after each for the EEPROM's write cycle. Before that pause `on_sent` is
// told how many bytes have gone. Returns whether every byte was acknowledged.
bool write_memory(Link& link, Address address, ByteSpan bytes, const std::function<void(int)>& on_sent = {});

// Fills a page of the EEPROM, 0 to 3, with FFh.
bool erase_page(Link& link, int page);

// One or more requests, each followed by its reply.
struct ReadPlan {
    Command request = Command::ReadMemory;
    std::vector<Address> blocks;
    int block_size = 128;
    milliseconds before_reply = 100ms;
    milliseconds after_reply = 0ms;
    int closing_stops = 2;  // after the last reply
};

// `on_read` is given all that has been read so far, after each block.
Reply read_memory(Link& link, const ReadPlan& plan, const std::function<void(ByteSpan)>& on_read = {});

struct Verification {
    Bytes read_back;
    int differences = 0;
};

// The one write-and-verify transfer.
Verification write_and_verify(Link& link, Address address, ByteSpan bytes, milliseconds before_reply,
                              const std::function<void(int)>& on_sent = {});

}  // namespace crt

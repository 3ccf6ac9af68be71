// Reads arbitrary bytes as a profile's text: what it reads, written and read again, must hold the
// same sections, keys and values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/base/CProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CProfile read;
    read.ReadText(std::string_view(reinterpret_cast<const char*>(data), size));
    CProfile again;
    again.ReadText(read.WriteText());
    if (!again.SameEntries(read)) std::abort();
    return 0;
}

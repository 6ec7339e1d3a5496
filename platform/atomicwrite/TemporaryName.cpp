/*
 * Builds and recognises the hidden names of temporaries. prefixOf gives a dot, the file name cut
 * short where needed, and the tag. make appends twelve hex digits taken four bits at a time from
 * randomBits. isOf accepts an entry only if it has exactly that length, that prefix and nothing
 * but hex digits after it.
 */
#include "TemporaryName.h"

#include <chrono>
#include <cstdint>

#include <limits.h>
#include <sys/random.h>
#include <unistd.h>

namespace Corvane::AtomicWrite {

namespace {

constexpr char TAG[] = ".corvane-";
constexpr std::size_t RANDOM_DIGITS = 12;
constexpr char HEX_DIGITS[] = "0123456789abcdef";

// Random bits for a name; without the kernel's generator, bits that still
// differ between processes and calls (the O_EXCL create catches a clash).
std::uint64_t randomBits()
{
    std::uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, 0) == ssize_t(sizeof bits))
        return bits;
    // Counts the calls in this process, so two calls within one clock tick still give different
    // bits.
    static std::uint64_t calls = 0;
    const auto now = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    return now * 0x9E3779B97F4A7C15ULL ^ (std::uint64_t(::getpid()) << 32) ^ ++calls;
}

bool isHexDigits(const std::string& text, std::size_t from)
{
    return text.find_first_not_of(HEX_DIGITS, from) == std::string::npos;
}

} // namespace

std::string TemporaryName::prefixOf(const std::string& fileName)
{
    // room leaves space for the tag and the digits. Taking off one more makes space for the
    // leading dot, so prefix plus digits is at most NAME_MAX characters long.
    const std::size_t room = NAME_MAX - (sizeof TAG - 1) - RANDOM_DIGITS;
    return '.' + fileName.substr(0, room - 1) + TAG;
}

std::string TemporaryName::make(const std::string& fileName)
{
    std::uint64_t bits = randomBits();
    std::string name = prefixOf(fileName);
    for (std::size_t digit = 0; digit < RANDOM_DIGITS; ++digit, bits >>= 4)
        name += HEX_DIGITS[bits & 0xf];
    return name;
}

bool TemporaryName::isOf(const std::string& entry, const std::string& fileName)
{
    const std::string prefix = prefixOf(fileName);
    return entry.size() == prefix.size() + RANDOM_DIGITS && entry.compare(0, prefix.size(), prefix) == 0
        && isHexDigits(entry, prefix.size());
}

} // namespace Corvane::AtomicWrite

#pragma once
// One fuzz target: HH_FUZZ_TARGET(name) { ...use data and size... return 0; }
//
// Built by tools/fuzz.sh (clang, libFuzzer) each target is its own program whose entry point
// is the body. Built with the tests, every body registers itself under its name instead, so
// the replay test can feed it the saved corpus and crash inputs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hh::fuzz {

using Body = int (*)(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string name;
    Body body;
};

// Every target linked into this program, in registration order.
std::vector<Target>& Targets();

struct Registrar {
    Registrar(const char* name, Body body) { Targets().push_back({name, body}); }
};

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Switches the log off: every rejected input would otherwise print a line.
void Quiet();

}  // namespace hh::fuzz

#ifdef HH_FUZZ_LIBFUZZER
#define HH_FUZZ_ENTRY(name)                                                             \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        return name##Body(data, size);                                                  \
    }
#else
#define HH_FUZZ_ENTRY(name) static const ::hh::fuzz::Registrar name##Registrar(#name, name##Body);
#endif

#define HH_FUZZ_TARGET(name)                                           \
    static int name##Body(const std::uint8_t* data, std::size_t size); \
    HH_FUZZ_ENTRY(name)                                                \
    static int name##Body(const std::uint8_t* data, std::size_t size)

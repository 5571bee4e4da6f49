// The command line: the input split into arguments at NUL bytes.
#include <vector>

#include "app/Options.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"trundlo"};
    std::string current;
    for (char c : fuzz::Text(data, size)) {
        if (c == '\0') {
            args.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The piece after the last NUL counts too: "a\0b" gives trundlo, a and b.
    args.push_back(current);
    // Pointers are taken once args is complete, since a growing vector may move its strings.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    std::string error;
    auto o = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
    // Negating the comparison makes a NaN trap as well.
    if (o && (!(o->seconds <= app::kMaxRunSeconds) || o->fps < 1 || o->fps > 1000))
        __builtin_trap();
    return 0;
}

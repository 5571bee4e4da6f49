#include "platform/engine/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/engine/Log.h"

namespace engine {

void FailedCheck(const char* condition, const char* file, int line) {
    std::string text =
        std::string(file) + ":" + std::to_string(line) + ": engine check failed: " + condition;
    Log::Error(text);
    // Straight to standard error as well, in case the log's own sinks are what broke.
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine

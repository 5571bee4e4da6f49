#pragma once
// Checks of what a caller of the engine must keep: an id that is valid, an index in range, a
// node tree left alone while it is walked. A failed check is a bug in the calling code, never
// bad input from a file or a player (that keeps its log line and its safe path): it writes the
// file, line and condition and aborts. Active in Debug builds, compiled out otherwise.

#ifdef NDEBUG
// Unevaluated, so a value used only by a check is still used.
#define ENGINE_ASSERT(condition) static_cast<void>(sizeof((condition) ? 1 : 0))
#else
#define ENGINE_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::engine::FailedCheck(#condition, __FILE__, __LINE__))
#endif

namespace engine {

// Whether ENGINE_ASSERT checks in this build.
#ifdef NDEBUG
inline constexpr bool kChecksOn = false;
#else
inline constexpr bool kChecksOn = true;
#endif

[[noreturn]] void FailedCheck(const char* condition, const char* file, int line);

}  // namespace engine

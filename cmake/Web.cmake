# The browser build: what the native build finds as packages, given to emscripten by hand.

# Emscripten's sysroot must not see the host's /usr/include, so the header-only libraries (JSON,
# and stb for the level map's PNG) come in through a folder holding just them.
set(TRUNDLO_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${TRUNDLO_WEB_INCLUDE})
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
    message(FATAL_ERROR "nlohmann-json3-dev is missing (/usr/include/nlohmann): run make web")
endif()
file(CREATE_LINK /usr/include/nlohmann ${TRUNDLO_WEB_INCLUDE}/nlohmann SYMBOLIC)
if(NOT EXISTS /usr/include/stb/stb_image_write.h)
    message(FATAL_ERROR "libstb-dev is missing (/usr/include/stb): run make web")
endif()
file(CREATE_LINK /usr/include/stb ${TRUNDLO_WEB_INCLUDE}/stb SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${TRUNDLO_WEB_INCLUDE})

# libc++ 14 keeps coroutines under std::experimental and has no floating-point <charconv>;
# small headers give both as C++20 does.
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# A sequence resuming another is a tail call in clang's coroutines; every current browser has
# WebAssembly tail calls. Only those must-be tail calls: clang 14 turns an ordinary call that
# passes a struct by value into a tail call too, and the callee then reads the copy from the
# caller's freed stack frame (the interface's colours came out as garbage).
add_compile_options(-mtail-call -fno-optimize-sibling-calls)
add_link_options(-mtail-call)

# Saves are read with exceptions for damaged files: keep them on (emscripten turns them off),
# as WebAssembly's own exceptions, which every current browser has: emscripten's older kind
# wraps every call that may throw in a call out to JavaScript and back.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# A phone downloads all of it before the first frame: code optimised for size in one link-time
# pass over the game, the engine and Bullet alike, without debug information or unused code.
# The frame's cost is the GPU's, not this code's.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG -g0")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Oz -g0")
add_compile_options($<$<CONFIG:Release>:-flto>)
add_link_options($<$<CONFIG:Release>:-flto>)

include(${CMAKE_CURRENT_LIST_DIR}/WebBullet.cmake)

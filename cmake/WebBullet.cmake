# Bullet for the browser build: collision, dynamics and linear math compiled from the sources of
# Debian's package `bullet`, which scripts/setup.sh --web fetches (the native build links
# libbullet-dev). The rest of Bullet (soft bodies, the GPU pipeline, examples) is left out.
set(TRUNDLO_BULLET_SOURCE ${CMAKE_SOURCE_DIR}/.cache/bullet CACHE PATH "Bullet's unpacked sources")
set(bullet_src ${TRUNDLO_BULLET_SOURCE}/src)
if(NOT EXISTS ${bullet_src}/btBulletDynamicsCommon.h)
    message(FATAL_ERROR "Bullet's sources are missing (${bullet_src}): run make web, whose "
                        "scripts/setup.sh --web fetches them")
endif()
file(GLOB_RECURSE bullet_sources CONFIGURE_DEPENDS ${bullet_src}/LinearMath/*.cpp
     ${bullet_src}/BulletCollision/*.cpp ${bullet_src}/BulletDynamics/*.cpp)
add_library(trundlo_bullet STATIC ${bullet_sources})
target_include_directories(trundlo_bullet SYSTEM PUBLIC ${bullet_src})
# Not our code: its warnings are not ours to fix. It throws nothing, and without exceptions its
# calls need no unwinding stubs, which cost time on every call in this emscripten.
target_compile_options(trundlo_bullet PRIVATE -w -fno-exceptions)

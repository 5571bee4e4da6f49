# The page as an installable app: its manifest, icons drawn by the native trundlo-icon (the
# renderer has no browser-side build step), and the service worker stamped with the hashes of
# everything it keeps. Included by the browser build's app/web.

set(TRUNDLO_ICON_TOOL ${CMAKE_SOURCE_DIR}/build/app/trundlo-icon CACHE FILEPATH
    "The native icon renderer (make build makes it)")
set(page_icons icon-192.png icon-512.png icon-maskable-512.png)
list(TRANSFORM page_icons PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE icon_files)
add_custom_command(OUTPUT ${icon_files}
                   COMMAND ${TRUNDLO_ICON_TOOL} ${CMAKE_BINARY_DIR}
                   DEPENDS ${TRUNDLO_ICON_TOOL}
                   COMMENT "Drawing the app's icons with ${TRUNDLO_ICON_TOOL}")

set(app_files)
foreach(file pwa.js manifest.webmanifest)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${file}
                       COMMAND ${CMAKE_COMMAND} -E copy ${page_dir}/${file} ${CMAKE_BINARY_DIR}/${file}
                       DEPENDS ${page_dir}/${file})
    list(APPEND app_files ${CMAKE_BINARY_DIR}/${file})
endforeach()

# What the worker keeps: everything a launch with no network loads.
set(kept index.html page.js pwa.js manifest.webmanifest trundlo.js trundlo.wasm trundlo.data
    ${page_icons})
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sw.js
                   COMMAND Python3::Interpreter ${page_dir}/sw_stamp.py ${page_dir}/sw.js
                           ${CMAKE_BINARY_DIR} ${kept}
                   DEPENDS trundlo ${page_dir}/sw.js ${page_dir}/sw_stamp.py ${page_files}
                           ${app_files} ${icon_files}
                   COMMENT "Stamping the service worker with the build's hashes")
# Each file that compresses, also as .gz and .br for the server to send where they are taken.
set(compressed index.html page.js pwa.js sw.js manifest.webmanifest trundlo.js trundlo.wasm
    trundlo.data)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/trundlo.wasm.gz
                   COMMAND Python3::Interpreter ${page_dir}/precompress.py ${CMAKE_BINARY_DIR}
                           ${compressed}
                   DEPENDS ${CMAKE_BINARY_DIR}/sw.js ${page_dir}/precompress.py
                   COMMENT "Compressing the page's files")
add_custom_target(trundlo_installable ALL DEPENDS ${CMAKE_BINARY_DIR}/sw.js
                                                  ${CMAKE_BINARY_DIR}/trundlo.wasm.gz)

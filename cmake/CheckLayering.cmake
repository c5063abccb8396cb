# Fails when a source includes what its layer must not see. Run with -DSOURCE_DIR=<src>.

set(layers engine core flow combat ai missions meta services app)
set(engine_libraries "SDL|GLES|EGL/|AL/|bt[A-Z]|Bullet|LinearMath|Recast|Detour|ft2build|freetype|yaml-cpp|pugixml")
string(APPEND engine_libraries "|nlohmann|sqlite3|nettle|curl/|spdlog|tiny_gltf|stb")

foreach(layer IN LISTS layers)
    list(FIND layers ${layer} rank)
    file(GLOB_RECURSE files ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    foreach(file IN LISTS files)
        # Only the engine's sources, and its headers under backend/, see the libraries that it wraps.
        set(sees_libraries FALSE)
        if(layer STREQUAL engine AND file MATCHES "\\.cpp$|/backend/")
            set(sees_libraries TRUE)
        endif()

        file(STRINGS ${file} includes REGEX "^#include")
        foreach(line IN LISTS includes)
            if(NOT sees_libraries AND line MATCHES "<(${engine_libraries})|/backend/")
                message(SEND_ERROR "${file}: '${line}' belongs behind the engine's interface")
            elseif(line MATCHES "\"([a-z]+)/")
                list(FIND layers ${CMAKE_MATCH_1} used_rank)
                if(used_rank GREATER rank AND (layer STREQUAL engine OR file MATCHES "\\.h$"))
                    message(SEND_ERROR "${file}: '${line}' reaches into a higher layer")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

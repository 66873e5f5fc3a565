find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

# What every file of the project may include.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE fmt::fmt)

set(PARAPET_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(common_headers PRIVATE common)
target_precompile_headers(common_headers PRIVATE ${PARAPET_COMMON_HEADERS})

# Sets `result` to every source file beneath the given folders.
function(parapet_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Links layers into a target, with all the layers beneath them. CMake passes an object library's files on to direct
# dependents only, so each layer lists what it stands on.
function(parapet_use target)
    foreach(layer IN LISTS ARGN)
        get_target_property(stack ${layer} PARAPET_STACK)
        target_link_libraries(${target} PUBLIC ${stack})
        set_property(TARGET ${target} APPEND PROPERTY PARAPET_STACK ${stack})
    endforeach()
endfunction()

# parapet_layer(<name> FOLDERS <folder>... [USES <layer>...] [LIBRARIES <private library>...])
# A layer is an object library: content types register themselves, and an archive would drop those no code names.
function(parapet_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;LIBRARIES" ${ARGN})
    parapet_sources(sources ${LAYER_FOLDERS})
    add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    set_property(TARGET ${name} PROPERTY PARAPET_STACK ${name})
    target_link_libraries(${name} PUBLIC common PRIVATE ${LAYER_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM common_headers)
    parapet_use(${name} ${LAYER_USES})
endfunction()

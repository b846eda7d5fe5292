# Sets `result` to every C++ source below the given folders.
function(sources_below result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# One level of the game: a library made of FOLDERS that may call only what it USES.
function(add_level name)
    cmake_parse_arguments(LEVEL "" "" "FOLDERS;USES" ${ARGN})
    sources_below(sources ${LEVEL_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${LEVEL_USES})

    # Linking the whole level with nothing above it fails as soon as one call points the wrong way.
    if(VELMORANTH_TESTS)
        file(CONFIGURE OUTPUT empty_main.cpp CONTENT "int main() {}\n")
        add_executable(${name}-stands-alone ${CMAKE_CURRENT_BINARY_DIR}/empty_main.cpp)
        target_link_libraries(${name}-stands-alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
        set_target_properties(${name}-stands-alone PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    endif()
endfunction()

include(GoogleTest)

# norvane_library(<name> [PREFIX <prefix>] [ROOT <folder>] SOURCES <file>... [PUBLIC <library>...] [PRIVATE <library>...])
#
# A static library whose sources lie in ROOT (src) and whose headers are included as "<prefix>/…" (its name). The prefix
# is a link in an include folder of the library's own, so only targets that link a library can see its headers.
function(norvane_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;ROOT" "SOURCES;PUBLIC;PRIVATE")
    if(NOT arg_PREFIX)
        set(arg_PREFIX ${name})
    endif()
    if(NOT arg_ROOT)
        set(arg_ROOT src)
    endif()
    cmake_path(ABSOLUTE_PATH arg_ROOT NORMALIZE)

    set(include_folder ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_folder})
    file(CREATE_LINK ${arg_ROOT} ${include_folder}/${arg_PREFIX} SYMBOLIC)

    list(TRANSFORM arg_SOURCES PREPEND ${arg_ROOT}/)
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${include_folder})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# norvane_tests(<name> SOURCES <file>... LIBRARIES <library>... [TIMEOUT <seconds>] [PROPERTIES <name> <value>...])
#
# A GoogleTest program from the folder tests. Each of its tests runs in a process of its own, with a scratch home.
function(norvane_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "SOURCES;LIBRARIES;PROPERTIES")
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 60)
    endif()

    list(TRANSFORM arg_SOURCES PREPEND tests/)
    add_executable(${name} ${arg_SOURCES})
    target_compile_options(${name} PRIVATE -O0) # the time goes into compiling tests, not into running their own code
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} test_support)
    gtest_discover_tests(${name}
        TEST_PREFIX ${name}.
        NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests
        PROPERTIES TIMEOUT ${arg_TIMEOUT} ${arg_PROPERTIES})
endfunction()

# norvane_embed(<target> <namespace::function> <file>)
#
# Defines `std::string_view function()` in the target as the bytes of the file, which may be one that the build makes.
function(norvane_embed target function file)
    cmake_path(ABSOLUTE_PATH file NORMALIZE)
    string(REGEX MATCH "^(.+)::([^:]+)$" _ ${function})
    set(namespace ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})

    set(source ${CMAKE_CURRENT_BINARY_DIR}/embedded/${target}/${name}.cpp)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embedded.cpp.in ${source} @ONLY)
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${file})
    target_sources(${target} PRIVATE ${source})
endfunction()

# norvane_build_settings(<program> [UPDATE_PUBLIC_KEY <base64>] [ARTIFACT_HOST <host>] [TRUSTED_CERTIFICATE <pem>])
#
# Defines base::build_settings() in a program. Libraries only declare it, so programs that differ in their settings
# share every other object file.
function(norvane_build_settings program)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "UPDATE_PUBLIC_KEY;ARTIFACT_HOST;TRUSTED_CERTIFICATE" "")
    set(source ${CMAKE_CURRENT_BINARY_DIR}/embedded/${program}/build_settings.cpp)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build_settings.cpp.in ${source} @ONLY)
    target_sources(${program} PRIVATE ${source})
    target_link_libraries(${program} PRIVATE base)
endfunction()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Assertions guard contracts and stay on in every build.
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")

add_compile_options(
    -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
    -Wno-missing-field-initializers # designated initialisers leave out what has a default
    -Wno-restrict # g++ 12 reports it falsely inside std::string
    -ffp-contract=off # a seed gives the same planet with and without fused multiply-add
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(NORVANE_SANITIZERS)
    # Instrumented code makes g++ 12 see uninitialised values in the standard library where there are none.
    add_compile_options(-fsanitize=${NORVANE_SANITIZERS} -fno-sanitize-recover=all -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${NORVANE_SANITIZERS})
endif()

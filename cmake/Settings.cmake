# Compiler settings and the helpers that declare a layer.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

set(TARNO_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty")

# The formulas must round as the server's do, so multiplications and additions are never fused.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
                    -fno-semantic-interposition -fvisibility-inlines-hidden)
add_link_options(-fuse-ld=mold)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises these falsely inside std::string and std::function when optimising.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -fpch-preprocess)
else()
  # RapidJSON's iterators predate the reversed comparisons of C++20.
  add_compile_options(-Wno-ambiguous-reversed-operator)
endif()
if(TARNO_SANITIZERS)
  add_compile_options(-fsanitize=${TARNO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TARNO_SANITIZERS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # RapidJSON adds an offset to a null pointer to see whether its empty stack has room.
    add_compile_options(-fno-sanitize=pointer-overflow)
  endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Sets `out` to the .cpp files below the given folders of the current one.
function(tarno_sources out)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Precompiles the standard headers, and any given ones, for a target.
function(tarno_precompile target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_precompile_headers(${target} PRIVATE
      <algorithm> <array> <atomic> <chrono> <cmath> <deque> <filesystem> <functional> <list> <map>
      <memory> <mutex> <optional> <random> <set> <span> <string> <thread> <unordered_map> <variant>
      <vector> <fmt/format.h> ${ARGN})
  endif()
endfunction()

# Declares a layer. Whoever links it takes all of its objects, so that a call into a layer above
# fails to link even when nothing reaches it.
function(tarno_layer name)
  add_library(${name} OBJECT ${ARGN})
  tarno_precompile(${name})
endfunction()

# Sets `out` to the object files of the given layers.
function(tarno_objects out)
  list(TRANSFORM ARGN REPLACE "(.+)" "$<FILTER:$<TARGET_OBJECTS:\\1>,INCLUDE,[.]o$>")
  set(${out} ${ARGN} PARENT_SCOPE)
endfunction()

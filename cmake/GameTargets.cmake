# game_library(<name> [DEPS <targets>...] [INCLUDES <dirs>...])
# One static library from every .cpp below the calling folder (headers only: an interface library).
# Every room includes by paths from src/, so CMake cannot keep a room from naming a room above it:
# each room's DEPS list only rooms below it, and the layer check (tests/layers) fails on an
# upward include. Only the test support adds tests/ to the include path, so game code cannot reach
# the tests' stand-ins at all.
function(game_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;INCLUDES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${ARG_INCLUDES})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${ARG_INCLUDES})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# game_test(<name> [SOURCES <files>...] [DEPS <targets>...])
# One test program, registered with CTest, from the given sources or else from every .cpp below the
# calling folder. Its main (tests/TestMain.cpp) fails a test that leaves a service installed and
# drops every service after each test.
function(game_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  set(sources ${ARG_SOURCES})
  if(NOT sources)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/TestMain.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} platform_core GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}" GAME_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "GAME_DATA_DIR=${PROJECT_SOURCE_DIR}/data")
endfunction()

# game_bench(<name> SOURCES <files>... DEPS <targets>...)
function(game_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE GAME_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
endfunction()

# game_fuzz(<name> SOURCE <file> CORPUS <dir> DEPS <targets>...)
# The fuzz entry point (LLVMFuzzerTestOneInput) is linked into a replay test that runs every file of
# the corpus; with clang the same source is also built as a libFuzzer binary <name>_fuzzer.
function(game_fuzz name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "DEPS" ${ARGN})
  add_executable(${name}_replay ${ARG_SOURCE} ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
  target_include_directories(${name}_replay PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name}_replay PRIVATE ${ARG_DEPS})
  add_test(NAME ${name}_corpus COMMAND ${name}_replay ${ARG_CORPUS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_executable(${name}_fuzzer ${ARG_SOURCE})
    target_include_directories(${name}_fuzzer PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name}_fuzzer PRIVATE ${ARG_DEPS})
  endif()
endfunction()

# The libraries whose component kinds and screen templates are rows of linked tables
# (platform/core/LinkedTable.h): a row comes only with its file, so a program that builds objects
# from data links them whole, and every kind the data names is present even when no code refers to it.
set(GAME_SELF_REGISTERING platform_ui platform_input platform_anim framework shell screens)

# game_link_registrations(<target> [LIBS <libraries>...])
# Links <target> with the self-registering libraries (or the given few of them) whole.
function(game_link_registrations target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  set(libs ${GAME_SELF_REGISTERING})
  if(ARG_LIBS)
    set(libs ${ARG_LIBS})
  endif()
  foreach(lib IN LISTS libs)
    target_link_options(${target} PRIVATE "LINKER:--whole-archive,$<TARGET_FILE:${lib}>,--no-whole-archive")
    add_dependencies(${target} ${lib})
  endforeach()
  target_link_libraries(${target} PRIVATE ${libs})
endfunction()

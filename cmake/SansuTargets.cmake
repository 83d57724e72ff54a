# sansu_library(<name> FOLDER <dir> DEPENDS <targets...>)
# Builds every .cpp of the folder (and its subfolders) into the static library sansu_<name>.
function(sansu_library name)
  cmake_parse_arguments(ARG "" "FOLDER" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${ARG_FOLDER}/*.cpp ${CMAKE_SOURCE_DIR}/${ARG_FOLDER}/*.h
       ${CMAKE_SOURCE_DIR}/${ARG_FOLDER}/*.qrc)
  add_library(sansu_${name} STATIC ${sources} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(sansu_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(sansu_${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# The environment of every CTest entry: offscreen windows on a desktop screen (1920 x 1080; the
# sweeps run again on the smallest screens, in CMakeLists.txt), leak detection, a sanitizer finding
# ends the run.
set(SANSU_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/support/desktop_screen.json;ASAN_OPTIONS=detect_leaks=1:halt_on_error=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")

# sansu_test_support(): the library every test program links: the scripted test doubles, the
# shared fixtures of tests/support and the programs' common main(). The product never links it.
function(sansu_test_support)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp ${CMAKE_SOURCE_DIR}/tests/support/*.h)
  add_library(sansu_test_support STATIC ${sources})
  target_include_directories(sansu_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(sansu_test_support PUBLIC sansu_common GTest::gtest GTest::gmock Qt6::Widgets Qt6::Test Qt6::Network)
  if(SANSU_SANITIZE)
    # Leaks inside the system's libraries are not ours to mend; the list of them.
    target_compile_definitions(sansu_test_support PRIVATE
      SANSU_LSAN_SUPPRESSIONS="${CMAKE_SOURCE_DIR}/tests/support/lsan_suppressions.txt")
  endif()
endfunction()

# sansu_test_program(<folder> [SEPARATE <suffix> <filter>]... [SHARDED <suffix> <count> <filter>]...): one GoogleTest program for
# tests/<folder>, linked with the library of src/<folder> (and what that library depends on) only,
# run by CTest offscreen. A folder with tests printing through the private CUPS server (files
# *_cups_test.cpp, their suites named *Cups*) has those suites in an entry of their own,
# test_<folder>_cups, so that where the server cannot start that entry shows as skipped and the
# rest as passed (less what a SEPARATE filter takes). Each SEPARATE filter (long sweeps; GoogleTest's "positive-negative" form) runs
# as an entry of its own, test_<folder>_<suffix>, beside the rest, so that the entries run in
# parallel and each stays well inside its time limit; a SHARDED filter (a sweep over many windows) is
# split further into <count> entries, test_<folder>_<suffix>_<i>, each running every <count>th of its
# tests (GoogleTest's sharding). A program whose tests were all skipped exits with 77
# (tests/support/test_main.cpp).
function(sansu_test_program folder)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SEPARATE;SHARDED")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/tests/${folder}/*.h)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" target test_${folder})
  string(REPLACE "/" "_" lib sansu_${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${lib} sansu_test_support)
  set(excluded "")
  while(ARG_SEPARATE)
    list(POP_FRONT ARG_SEPARATE suffix filter)
    sansu_add_test(${target}_${suffix} ${target} --gtest_filter=${filter})
    # The rest leaves out what the filter takes in (its part before any "-").
    string(REGEX REPLACE "-.*$" "" taken "${filter}")
    string(APPEND excluded ":${taken}")
  endwhile()
  while(ARG_SHARDED)
    list(POP_FRONT ARG_SHARDED suffix count filter)
    sansu_add_sharded_test(${target}_${suffix} ${count} "${SANSU_TEST_ENVIRONMENT}" ${target} --gtest_filter=${filter})
    string(REGEX REPLACE "-.*$" "" taken "${filter}")
    string(APPEND excluded ":${taken}")
  endwhile()
  list(FILTER sources INCLUDE REGEX "_cups_test\\.cpp$")
  if(sources)
    sansu_add_test(${target} ${target} --gtest_filter=-*Cups*.*${excluded})
    if(excluded)
      string(SUBSTRING "${excluded}" 1 -1 cups_excluded)
      sansu_add_test(${target}_cups ${target} --gtest_filter=*Cups*.*-${cups_excluded})
    else()
      sansu_add_test(${target}_cups ${target} --gtest_filter=*Cups*.*)
    endif()
  elseif(excluded)
    string(SUBSTRING "${excluded}" 1 -1 excluded)
    sansu_add_test(${target} ${target} --gtest_filter=-${excluded})
  else()
    sansu_add_test(${target} ${target})
  endif()
endfunction()

function(sansu_add_test name program)
  add_test(NAME ${name} COMMAND ${program} ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${SANSU_TEST_ENVIRONMENT}" SKIP_RETURN_CODE 77 TIMEOUT 600)
endfunction()

# sansu_add_sharded_test(<name> <count> <environment> <program> <arguments>...): the program's
# tests the arguments select, in <count> entries <name>_0 .. <name>_<count - 1> that each run every
# <count>th of them, in the given environment.
function(sansu_add_sharded_test name count environment program)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    add_test(NAME ${name}_${index} COMMAND ${program} ${ARGN})
    set(shard_environment ${environment} GTEST_TOTAL_SHARDS=${count} GTEST_SHARD_INDEX=${index})
    set_tests_properties(${name}_${index} PROPERTIES ENVIRONMENT "${shard_environment}" SKIP_RETURN_CODE 77 TIMEOUT 600)
  endforeach()
endfunction()

# sansu_benchmark(<source>): a Google Benchmark program. bench/<library>_bench.cpp measures the
# library sansu_<library> and links only that (and what it depends on). With the tests, CTest runs
# each benchmark once, for its errors and sanitizer findings, not for its times.
function(sansu_benchmark source)
  get_filename_component(name ${source} NAME_WE)
  string(REGEX REPLACE "_bench$" "" library ${name})
  if(NOT TARGET sansu_${library})
    message(FATAL_ERROR "${source}: a benchmark is named <library>_bench.cpp; there is no library sansu_${library}")
  endif()
  add_executable(bench_${library} ${source})
  target_link_libraries(bench_${library} PRIVATE sansu_${library} benchmark::benchmark_main)
  if(SANSU_TESTS)
    add_test(NAME bench_${library} COMMAND bench_${library} --benchmark_min_time=0)
    set_tests_properties(bench_${library} PROPERTIES
      ENVIRONMENT "${SANSU_TEST_ENVIRONMENT}" FAIL_REGULAR_EXPRESSION "ERROR OCCURRED" TIMEOUT 120)
  endif()
endfunction()

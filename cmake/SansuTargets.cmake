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

# sansu_test_program(<folder>): one GoogleTest program for tests/<folder>, run by CTest offscreen.
function(sansu_test_program folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/tests/${folder}/*.h)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" target test_${folder})
  add_executable(${target} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  string(REPLACE "/" "_" lib sansu_${folder})
  target_link_libraries(${target} PRIVATE ${lib} sansu_main GTest::gtest GTest::gmock Qt6::Widgets Qt6::Test)
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:halt_on_error=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;SANSU_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data"
    TIMEOUT 600)
endfunction()

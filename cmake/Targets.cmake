# How a folder becomes a target. A target's sources are the .cpp files in its folder and below, but for the folders
# that have a CMakeLists.txt of their own.

include(GoogleTest)

function(pellucine_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(pellucine_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        file(GLOB_RECURSE foreign ${folder}/*.cpp)
        list(REMOVE_ITEM sources ${foreign} "")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The standard library and the maths headers that nearly every file includes are parsed once, into a header that
# every library and every test program reuses. The two makers are compiled with the flags of what reuses them.
function(pellucine_precompiled_headers)
    add_library(precompiled OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_link_libraries(precompiled PRIVATE fmt::fmt Threads::Threads)
    target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    add_library(precompiled_tests OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_link_libraries(precompiled_tests PRIVATE fmt::fmt Threads::Threads GTest::gmock)
    target_precompile_headers(precompiled_tests PRIVATE ${PROJECT_SOURCE_DIR}/cmake/PrecompiledTests.h)
endfunction()

# pellucine_library(name [PUBLIC layers...] [PRIVATE libraries...])
function(pellucine_library name)
    pellucine_sources(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# pellucine_tests(name layers...): each test gets fresh static state in a process of its own. CTest starts one for
# each, and the main of tests/main does the same when the program is started with several.
function(pellucine_tests name)
    pellucine_sources(sources)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARGN} test_main)
    target_precompile_headers(${name} REUSE_FROM precompiled_tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# Each folder is one target, made of the sources that lie in it.

# vorlan_library(NAME [dependencies...]): the calling folder's sources as the library vorlan_NAME.
function(vorlan_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(vorlan_${name} STATIC ${sources})
    target_include_directories(vorlan_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(vorlan_${name} PUBLIC ${ARGN})
endfunction()

# What the system's libraries keep until the end is no leak of ours.
set(VORLAN_TEST_ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizer/lsan.supp:print_suppressions=0")

# vorlan_tests(NAME [dependencies...]): the calling folder's sources as the test program test-NAME.
function(vorlan_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(test-${name} ${sources})
    set_target_properties(test-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(test-${name} PRIVATE vorlan_test_support GTest::gmock_main ${ARGN})
    if(NOT VORLAN_SANITIZE)
        # The time goes into the game's code, not into the tests', which compile three times faster this way.
        target_compile_options(test-${name} PRIVATE -O0)
    endif()
    add_dependencies(test-${name} resources)
    gtest_discover_tests(test-${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 600 ENVIRONMENT "${VORLAN_TEST_ENVIRONMENT}")
endfunction()

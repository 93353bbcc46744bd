include(GoogleTest)

# qm_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest binary; every test case becomes a CTest test that runs headless
# with its own temporary settings folder (see tests/support/test_main.cpp).
function(qm_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE qm_testsupport ${ARG_LIBS})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QM_TEST_DATA=${PROJECT_SOURCE_DIR}/data")
endfunction()

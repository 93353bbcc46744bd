include(GoogleTest)

# qm_program(<target>): one of the system's programs. It is built into
# build/bin and installed into bin, and finds the installed chart control
# library in the lib folder beside it.
function(qm_program target)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin
    INSTALL_RPATH "$ORIGIN/../lib")
  install(TARGETS ${target} RUNTIME DESTINATION bin)
endfunction()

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

# Helpers shared by every package folder.

set(ORVEL_WARNINGS -Wall -Wextra)
# The camera world of every test program that names none: the synthetic webcam, never the host's cameras.
set(ORVEL_SYNTHETIC_WEBCAM_SCENARIO "${PROJECT_SOURCE_DIR}/tests/fixtures/streaming/synthetic_webcam.json")

function(orvel_target_defaults target)
    target_compile_options(${target} PRIVATE ${ORVEL_WARNINGS})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# orvel_package_name(<out>) : target name derived from the folder, Common/Utils/OS -> orvel_common_utils_os
function(orvel_package_name out)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(TOLOWER "${rel}" rel)
    string(REPLACE "/" "_" rel "${rel}")
    string(REPLACE "-" "_" rel "${rel}")
    set(${out} "orvel_${rel}" PARENT_SCOPE)
endfunction()

# orvel_add_package([NAME target] [SHARED] [DEPS ...] [EXCLUDE files...] [EXTRA_SOURCES ...])
# One library per package folder, built from the folder's own .h/.cpp files (not its sub-folders).
function(orvel_add_package)
    cmake_parse_arguments(ARG "SHARED" "NAME" "DEPS;EXCLUDE;EXTRA_SOURCES" ${ARGN})
    if(ARG_NAME)
        set(target ${ARG_NAME})
    else()
        orvel_package_name(target)
    endif()
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
    foreach(ex IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
    endforeach()
    if(ARG_SHARED)
        add_library(${target} SHARED ${sources} ${ARG_EXTRA_SOURCES})
    else()
        add_library(${target} STATIC ${sources} ${ARG_EXTRA_SOURCES})
    endif()
    orvel_target_defaults(${target})
    if(ARG_DEPS)
        target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    endif()
    set(ORVEL_LAST_PACKAGE ${target} PARENT_SCOPE)
endfunction()

# Every test on an X server of its own (Xvfb): label xvfb, one lock for them all, so that a loaded run does not
# start them side by side to starve each other's servers, and room for their waits, which grow with the load.
# The real program's runs with the tracker on hold the same lock (RESOURCE_LOCK xvfb): like the running application
# of the tray test they bind the result server's fixed legacy port. One name, since a test that gtest_discover_tests
# lists keeps only the first of several locks.
set(ORVEL_XVFB_TEST_PROPERTIES TIMEOUT 300 LABELS xvfb RESOURCE_LOCK xvfb)
# What every test X server started by xvfb-run gets beside its screen. -noreset: a server that resets when its last
# client leaves refuses the next client while it does, and a busy machine makes that moment long enough to end a
# program started right after another.
set(ORVEL_XVFB_SERVER_OPTIONS "-nolisten tcp -noreset")

# orvel_find_test_programs(<missing-variable> PROGRAM...)
# The X and desktop programs tests drive (xdotool, xev, a compositor, ...) are looked for, never required, so that a
# machine without one still configures and builds every test. Each one's path is in ORVEL_<PROGRAM> (xvfb-run's in
# ORVEL_XVFB_RUN), NOTFOUND where it is missing; <missing-variable> gets the names of the missing ones.
function(orvel_test_program_variable program out)
    string(MAKE_C_IDENTIFIER "ORVEL_${program}" variable)
    string(TOUPPER "${variable}" variable)
    set(${out} ${variable} PARENT_SCOPE)
endfunction()

function(orvel_find_test_programs out)
    set(missing)
    foreach(program IN LISTS ARGN)
        orvel_test_program_variable(${program} variable)
        find_program(${variable} ${program})
        if(NOT ${variable})
            list(APPEND missing ${program})
        endif()
    endforeach()
    set(${out} "${missing}" PARENT_SCOPE)
endfunction()

# The found programs' paths as the test program's definitions: ORVEL_XDOTOOL="/usr/bin/xdotool".
function(_orvel_define_test_programs target)
    foreach(program IN LISTS ARGN)
        orvel_test_program_variable(${program} variable)
        target_compile_definitions(${target} PRIVATE ${variable}="${${variable}}")
    endforeach()
endfunction()

# orvel_add_not_installed_test(NAME name MISSING program... [PROPERTIES ...])
# In place of tests that cannot run here: one test that names the missing programs and skips.
function(orvel_add_not_installed_test)
    cmake_parse_arguments(ARG "" "NAME" "MISSING;PROPERTIES" ${ARGN})
    list(JOIN ARG_MISSING ", " names)
    message(STATUS "${ARG_NAME}: not installed: ${names}; its tests skip")
    add_test(NAME ${ARG_NAME}.NotInstalled COMMAND sh -c "echo \"not installed: $1\"; exit 77" sh "${names}")
    set_tests_properties(${ARG_NAME}.NotInstalled PROPERTIES ${ARG_PROPERTIES} SKIP_RETURN_CODE 77)
endfunction()

# What every test carries beside its own properties; add it to the PROPERTIES of every add_test and
# gtest_discover_tests. Under AddressSanitizer, LeakSanitizer judges each test program and each program a test
# starts when it exits: tests/support/lsan.supp names the system libraries whose own allocations live until then,
# and the programs a test starts inherit it with the environment. Appended to LSAN_OPTIONS, so a developer's own
# options stay; ENVIRONMENT_MODIFICATION, so a test's ENVIRONMENT stays its own.
set(ORVEL_TEST_PROPERTIES)
if(ORVEL_SANITIZE MATCHES "address|leak")
    list(APPEND ORVEL_TEST_PROPERTIES ENVIRONMENT_MODIFICATION
        "LSAN_OPTIONS=string_append::suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0")
endif()

# The test main (with a QApplication when widgets is true), the shared test support, gmock and the given libraries.
function(_orvel_link_test_program target widgets)
    if(widgets)
        set(main orvel_test_main_widgets)
    else()
        set(main orvel_test_main)
    endif()
    target_link_libraries(${target} PRIVATE ${main} orvel_test_support ${ARGN} GTest::gmock)
endfunction()

# orvel_add_tests([NAME target] [WIDGETS] [XVFB] DEPS ... [LABELS ...] [PROCESSORS n] [RESOURCE_LOCK name]
#                 [TIMEOUT seconds] [HEAVY filter] [NEEDS program...])
# One test program per test folder, from its *Test.cpp files. WIDGETS: runs with a QApplication. XVFB: the tests
# start X servers of their own (Xvfb; ORVEL_XVFB_TEST_PROPERTIES instead of LABELS). NEEDS: the programs the tests
# drive, each one's path defined for the tests (ORVEL_XDOTOOL); where one is missing (Xvfb too, for XVFB), the program
# is built but its tests skip, naming it. PROCESSORS: the cores each test
# keeps busy (the programs and threads it starts included), so that `ctest -j` counts them; RESOURCE_LOCK: what
# its tests share with others (a fixed path, a port, a display), so that CTest runs them one at a time (XVFB tests
# hold the lock xvfb); TIMEOUT: a longer limit for tests whose work (not a wait) takes long on a busy machine.
# HEAVY: a gtest filter (Suite.*:Other.Case) naming the only tests PROCESSORS, RESOURCE_LOCK and TIMEOUT apply
# to; without it they apply to every test of the program.
function(orvel_add_tests)
    cmake_parse_arguments(ARG "WIDGETS;XVFB" "NAME;PROCESSORS;RESOURCE_LOCK;TIMEOUT;HEAVY"
        "DEPS;SOURCES;ENVIRONMENT;LABELS;NEEDS" ${ARGN})
    if(ARG_NAME)
        set(target ${ARG_NAME})
    else()
        orvel_package_name(target)
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_executable(${target} ${sources} ${ARG_SOURCES})
    orvel_target_defaults(${target})
    _orvel_link_test_program(${target} "${ARG_WIDGETS}" ${ARG_DEPS})
    set(env "QT_QPA_PLATFORM=offscreen" ${ARG_ENVIRONMENT})
    # gtest_discover_tests keeps only the first entry of a list-valued property; env(1) carries the whole list
    # (later entries win), for discovery and for every run.
    if(ARG_ENVIRONMENT)
        find_program(ORVEL_ENV_PROGRAM env REQUIRED)
        set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${ORVEL_ENV_PROGRAM} ${env})
        set(env "QT_QPA_PLATFORM=offscreen")
    endif()
    if(ARG_XVFB)
        set(properties ${ORVEL_XVFB_TEST_PROPERTIES})
    else()
        set(properties TIMEOUT 120)
        if(ARG_LABELS)
            list(APPEND properties LABELS "${ARG_LABELS}")
        endif()
    endif()
    list(APPEND properties ${ORVEL_TEST_PROPERTIES})
    if(ARG_XVFB)
        list(PREPEND ARG_NEEDS Xvfb)
    endif()
    orvel_find_test_programs(missing ${ARG_NEEDS})
    if(missing)
        orvel_add_not_installed_test(NAME ${target} MISSING ${missing} PROPERTIES ${properties})
        return()
    endif()
    _orvel_define_test_programs(${target} ${ARG_NEEDS})
    set(heavy_properties)
    if(ARG_PROCESSORS)
        list(APPEND heavy_properties PROCESSORS ${ARG_PROCESSORS})
    endif()
    if(ARG_RESOURCE_LOCK)
        if(ARG_XVFB)
            message(FATAL_ERROR "${target}: XVFB tests hold the xvfb lock already")
        endif()
        list(APPEND heavy_properties RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
    endif()
    if(ARG_TIMEOUT)
        list(APPEND heavy_properties TIMEOUT ${ARG_TIMEOUT})   # the later TIMEOUT wins
    endif()
    # NO_PRETTY_VALUES: a test is named by its parameter's name only. gtest prints a parameter it has no printer for
    # as its bytes, addresses among them, so such a name would change with every listing of the tests (a rebuilt
    # program, another machine), and --rerun-failed and the tests' costs would lose track of it.
    if(ARG_HEAVY)
        gtest_discover_tests(${target}
            DISCOVERY_MODE PRE_TEST
            NO_PRETTY_VALUES
            DISCOVERY_TIMEOUT 30
            TEST_FILTER "-${ARG_HEAVY}"
            PROPERTIES ENVIRONMENT "${env}" ${properties})
        gtest_discover_tests(${target}
            DISCOVERY_MODE PRE_TEST
            NO_PRETTY_VALUES
            DISCOVERY_TIMEOUT 30
            TEST_FILTER "${ARG_HEAVY}"
            PROPERTIES ENVIRONMENT "${env}" ${properties} ${heavy_properties})
    else()
        gtest_discover_tests(${target}
            DISCOVERY_MODE PRE_TEST
            NO_PRETTY_VALUES
            DISCOVERY_TIMEOUT 30
            PROPERTIES ENVIRONMENT "${env}" ${properties} ${heavy_properties})
    endif()
endfunction()

# tests/support's orvel_test_env, at a path of its own: an emulator cannot name a target's file here.
set(ORVEL_TEST_ENV_PROGRAM ${PROJECT_BINARY_DIR}/tests/support/orvel_test_env)
# The home the tests run with, the tree's own (tests/support/TestEnvironment.h).
set(ORVEL_TEST_HOME ${PROJECT_BINARY_DIR}/tests/home)

# orvel_add_xvfb_session_tests(NAME target SOURCES ... [WIDGETS] [DEPS ...] [SCREEN WxH] [SESSION_BUS]
#                              [SERVER_OPTIONS ...] [DEFINITIONS ...] [DEPENDS ...] [NEEDS program...])
# A test program run whole on one X server of its own (xvfb-run, QT_QPA_PLATFORM=xcb), for tests that look at what
# offscreen cannot show; its tests are listed on that server too. SCREEN: the server's screen (1920x1080 unless
# given); SESSION_BUS: under a private session bus (dbus-run-session); SERVER_OPTIONS: more of the server's options
# (-extension XFIXES: a server without that extension), started by tests/support/x11/run_on_own_xvfb.sh instead,
# since such a server may abort as its last client leaves; DEFINITIONS: compile definitions; DEPENDS:
# the programs the tests start, built first; NEEDS: the X programs the tests drive, as for orvel_add_tests. Where one
# of those, xvfb-run or (SESSION_BUS) dbus-run-session is missing, the program is built but its tests skip, naming
# it. A folder that holds the desktop tests adds the label slow itself.
function(orvel_add_xvfb_session_tests)
    cmake_parse_arguments(ARG "WIDGETS;SESSION_BUS" "NAME;SCREEN"
        "SOURCES;DEPS;SERVER_OPTIONS;DEFINITIONS;DEPENDS;NEEDS" ${ARGN})
    find_program(ORVEL_ENV_PROGRAM env REQUIRED)
    if(NOT ARG_SCREEN)
        set(ARG_SCREEN 1920x1080)
    endif()
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    orvel_target_defaults(${ARG_NAME})
    _orvel_link_test_program(${ARG_NAME} "${ARG_WIDGETS}" ${ARG_DEPS})
    if(ARG_DEFINITIONS)
        target_compile_definitions(${ARG_NAME} PRIVATE ${ARG_DEFINITIONS})
    endif()
    if(ARG_DEPENDS)
        add_dependencies(${ARG_NAME} ${ARG_DEPENDS})
    endif()
    if(ARG_SERVER_OPTIONS)
        list(PREPEND ARG_NEEDS Xvfb)
    else()
        list(PREPEND ARG_NEEDS xvfb-run)
    endif()
    if(ARG_SESSION_BUS)
        list(APPEND ARG_NEEDS dbus-run-session)
    endif()
    orvel_find_test_programs(missing ${ARG_NEEDS})
    if(missing)
        orvel_add_not_installed_test(NAME ${ARG_NAME} MISSING ${missing}
            PROPERTIES ${ORVEL_XVFB_TEST_PROPERTIES} ${ORVEL_TEST_PROPERTIES})
        return()
    endif()
    _orvel_define_test_programs(${ARG_NAME} ${ARG_NEEDS})
    # The test main keeps this display (and the bus below), and only these, of what it inherits
    # (tests/support/TestEnvironment.h).
    set(server "-screen 0 ${ARG_SCREEN}x24 ${ORVEL_XVFB_SERVER_OPTIONS}")
    if(ARG_SERVER_OPTIONS)
        list(JOIN ARG_SERVER_OPTIONS " " server_options)
        set(emulator sh ${PROJECT_SOURCE_DIR}/tests/support/x11/run_on_own_xvfb.sh ${ORVEL_XVFB}
            "${server} ${server_options}")
    else()
        set(emulator ${ORVEL_XVFB_RUN} -a -s "${server}")
    endif()
    list(APPEND emulator ${ORVEL_ENV_PROGRAM} QT_QPA_PLATFORM=xcb ORVEL_TEST_DISPLAY=1)
    if(ARG_SESSION_BUS)
        list(PREPEND emulator ${ORVEL_DBUS_RUN_SESSION} --)
        list(APPEND emulator ORVEL_TEST_SESSION_BUS=1)
    endif()
    # The bus and the X server start without the developer's session too (no bus files in their runtime folder).
    list(PREPEND emulator ${ORVEL_TEST_ENV_PROGRAM})
    add_dependencies(${ARG_NAME} orvel_test_env)
    set_property(TARGET ${ARG_NAME} PROPERTY CROSSCOMPILING_EMULATOR ${emulator})
    gtest_discover_tests(${ARG_NAME}
        DISCOVERY_MODE PRE_TEST
        NO_PRETTY_VALUES
        DISCOVERY_TIMEOUT 60
        PROPERTIES ${ORVEL_XVFB_TEST_PROPERTIES} ${ORVEL_TEST_PROPERTIES})
endfunction()

# orvel_add_benchmark(NAME target SOURCES ... DEPS ...)
function(orvel_add_benchmark)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    orvel_target_defaults(${ARG_NAME})
    target_link_libraries(${ARG_NAME} PRIVATE benchmark::benchmark benchmark::benchmark_main ${ARG_DEPS})
    set_property(GLOBAL APPEND PROPERTY ORVEL_BENCHMARKS ${ARG_NAME})
endfunction()

# Adds every folder below the given roots that has a CMakeLists.txt, parents first.
macro(orvel_add_package_tree)
    foreach(root ${ARGN})
        if(EXISTS ${PROJECT_SOURCE_DIR}/${root})
            file(GLOB_RECURSE _lists CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
                ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
            list(SORT _lists)
            foreach(_list IN LISTS _lists)
                get_filename_component(_dir ${_list} DIRECTORY)
                add_subdirectory(${_dir})
            endforeach()
        endif()
    endforeach()
endmacro()

# Functions for each kind of target. They reject unknown arguments so a typo
# in a subsystem's list fails the configure step instead of being ignored.

set(ZK_WARNINGS -Wall -Wextra -Wno-missing-field-initializers)

function(_zk_reject_unparsed fn)
    if(ARGN)
        message(FATAL_ERROR "${fn}: unknown arguments: ${ARGN}")
    endif()
endfunction()

# zk_library(<name> [SCREENS] SOURCES ... [DEPENDS ...])
# SCREENS marks a library of forms and windows (a folder's screens/); without
# it the library holds rules and must not reach Qt Widgets.
function(zk_library name)
    cmake_parse_arguments(PARSE_ARGV 1 A "SCREENS" "" "SOURCES;DEPENDS")
    _zk_reject_unparsed(zk_library ${A_UNPARSED_ARGUMENTS})
    add_library(${name} STATIC ${A_SOURCES})
    target_compile_options(${name} PRIVATE ${ZK_WARNINGS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_definitions(${name} PUBLIC QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING)
    target_link_libraries(${name} PUBLIC ${A_DEPENDS})
    if(NOT A_SCREENS)
        set_property(GLOBAL APPEND PROPERTY ZK_RULES_LIBRARIES ${name})
    endif()
endfunction()

# Everything a target links, directly or through other targets.
function(_zk_link_closure target out)
    set(seen "")
    set(todo ${target})
    while(todo)
        list(POP_FRONT todo t)
        if(t IN_LIST seen OR NOT TARGET ${t})
            continue()
        endif()
        list(APPEND seen ${t})
        get_target_property(libs ${t} INTERFACE_LINK_LIBRARIES)
        if(libs)
            foreach(l IN LISTS libs)
                string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
                if(TARGET ${l})
                    get_target_property(aliased ${l} ALIASED_TARGET)
                    if(aliased)
                        list(APPEND seen ${l})
                        set(l ${aliased})
                    endif()
                    list(APPEND todo ${l})
                endif()
            endforeach()
        endif()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Stops the configure step when a rules library (a zk_library without
# SCREENS) links Qt Widgets or Print Support, directly or through another
# library; the platform pieces without widgets are checked the same way.
function(zk_check_rules_links)
    get_property(rules GLOBAL PROPERTY ZK_RULES_LIBRARIES)
    foreach(r IN LISTS rules)
        _zk_link_closure(${r} closure)
        foreach(w Qt6::Widgets Qt6::PrintSupport Qt::Widgets Qt::PrintSupport)
            if(w IN_LIST closure)
                message(FATAL_ERROR "${r} is a rules library but links ${w}")
            endif()
        endforeach()
    endforeach()
endfunction()

# zk_executable(<name> SOURCES ... [DEPENDS ...])
function(zk_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 A "" "" "SOURCES;DEPENDS")
    _zk_reject_unparsed(zk_executable ${A_UNPARSED_ARGUMENTS})
    add_executable(${name} ${A_SOURCES})
    target_compile_options(${name} PRIVATE ${ZK_WARNINGS})
    target_link_libraries(${name} PRIVATE ${A_DEPENDS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# zk_test(<name> [SCREENS] SOURCES ... [DEPENDS ...] [DATABASE])
# DATABASE marks a test that uses the template database built from Scripts/.
# SCREENS marks a test of widgets: it runs under a QApplication and gets the
# screen helpers; any other test runs under a QCoreApplication and links no
# widget library of its own.
function(zk_test name)
    cmake_parse_arguments(PARSE_ARGV 1 A "DATABASE;SCREENS" "" "SOURCES;DEPENDS")
    _zk_reject_unparsed(zk_test ${A_UNPARSED_ARGUMENTS})
    add_executable(${name} ${A_SOURCES})
    target_compile_options(${name} PRIVATE ${ZK_WARNINGS})
    if(A_SCREENS)
        set(_support zk_test_support_screens)
    else()
        set(_support zk_test_support zk_test_main)
    endif()
    target_link_libraries(${name} PRIVATE ${_support} ${A_DEPENDS} GTest::gtest GTest::gmock)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZK_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZK_BINARY_DIR=${PROJECT_BINARY_DIR}"
        TIMEOUT 900)
    if(A_DATABASE)
        # Serialised with the other database tests only while the shared
        # template database is first built; see tests/support/TestDatabase.
        set_tests_properties(${name} PROPERTIES LABELS database)
    endif()
endfunction()

# zk_benchmark(<name> SOURCES ... [DEPENDS ...])
function(zk_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 A "" "" "SOURCES;DEPENDS")
    _zk_reject_unparsed(zk_benchmark ${A_UNPARSED_ARGUMENTS})
    add_executable(${name} ${A_SOURCES})
    target_compile_options(${name} PRIVATE ${ZK_WARNINGS})
    target_link_libraries(${name} PRIVATE ${A_DEPENDS} benchmark::benchmark)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()

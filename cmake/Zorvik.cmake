# Functions for each kind of target. They reject unknown arguments so a typo
# in a subsystem's list fails the configure step instead of being ignored.

set(ZK_WARNINGS -Wall -Wextra -Wno-missing-field-initializers)

function(_zk_reject_unparsed fn)
    if(ARGN)
        message(FATAL_ERROR "${fn}: unknown arguments: ${ARGN}")
    endif()
endfunction()

# Precompiled headers. The targets that see the same Qt modules share one
# header set, compiled once by a small host target and reused by each of them
# (one for the rules, one for the screens, one each for their tests). The host
# takes only the definitions every user has (GCC refuses a header built with a
# definition the user lacks); a user that cannot take it warns (-Winvalid-pch)
# and compiles without it. Every file still includes what it uses: build with
# ZK_PRECOMPILED_HEADERS=OFF to check.
option(ZK_PRECOMPILED_HEADERS "Share precompiled Qt and test headers" ON)

# Qt Core and the standard library, for every target.
set(ZK_PCH_CORE
    <QString> <QStringList> <QByteArray> <QVariant> <QVariantMap> <QList> <QHash> <QMap> <QSet>
    <QDate> <QDateTime> <QFile> <QFileInfo> <QDir> <QRegularExpression> <QCoreApplication>
    <functional> <memory> <optional> <vector> <algorithm>)
# For targets that link Qt Sql.
set(ZK_PCH_SQL <QSqlQuery> <QSqlRecord> <QSqlError>)
# For targets that link Qt Widgets: the classes most forms use.
set(ZK_PCH_WIDGETS
    <QWidget> <QDialog> <QApplication> <QLabel> <QLineEdit> <QPlainTextEdit> <QPushButton>
    <QComboBox> <QCheckBox> <QTabWidget> <QVBoxLayout> <QHBoxLayout> <QFormLayout> <QKeyEvent>)
# For tests.
set(ZK_PCH_TESTS <gtest/gtest.h>)

# The host of the header set for <parts> (a list of sql, widgets, test), an
# object library created on first use.
function(_zk_pch_host parts out)
    list(JOIN parts _ suffix)
    set(host zk_pch_core${suffix})
    if(suffix)
        set(host zk_pch_${suffix})
    endif()
    set(${out} ${host} PARENT_SCOPE)
    if(TARGET ${host})
        return()
    endif()
    set(src ${PROJECT_BINARY_DIR}/pch/${host}.cpp)
    if(NOT EXISTS ${src})
        file(WRITE ${src} "// Builds a shared precompiled header.\n")
    endif()
    add_library(${host} OBJECT ${src})
    set_target_properties(${host} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_compile_options(${host} PRIVATE ${ZK_WARNINGS} -Winvalid-pch)
    target_compile_definitions(${host} PRIVATE QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING)
    # Qt Core's definitions and flags; of the other modules only the headers,
    # since their definitions differ between the users.
    target_link_libraries(${host} PRIVATE Qt6::Core)
    set(headers ${ZK_PCH_CORE})
    set(modules "")
    if("sql" IN_LIST parts)
        list(APPEND headers ${ZK_PCH_SQL})
        list(APPEND modules Qt6::Sql)
    endif()
    if("widgets" IN_LIST parts)
        list(APPEND headers ${ZK_PCH_WIDGETS})
        list(APPEND modules Qt6::Gui Qt6::Widgets)
    endif()
    if("test" IN_LIST parts)
        list(APPEND headers ${ZK_PCH_TESTS})
        target_link_libraries(${host} PRIVATE GTest::gtest) # every test links it
    endif()
    foreach(m IN LISTS modules)
        target_include_directories(${host} SYSTEM PRIVATE $<TARGET_PROPERTY:${m},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
    target_precompile_headers(${host} PRIVATE ${headers})
endfunction()

# Gives <target> the shared header set of the Qt modules it links; TEST adds
# the test headers.
function(_zk_use_pch target)
    cmake_parse_arguments(PARSE_ARGV 1 A "TEST" "" "")
    if(NOT ZK_PRECOMPILED_HEADERS)
        return()
    endif()
    set(closure "")
    get_target_property(libs ${target} LINK_LIBRARIES)
    foreach(l IN LISTS libs)
        if(TARGET ${l})
            _zk_link_closure(${l} c)
            list(APPEND closure ${c})
        endif()
    endforeach()
    set(parts "")
    if(Qt6::Sql IN_LIST closure)
        list(APPEND parts sql)
    endif()
    if(Qt6::Widgets IN_LIST closure)
        list(APPEND parts widgets)
    endif()
    if(A_TEST)
        list(APPEND parts test)
    endif()
    _zk_pch_host("${parts}" host)
    target_precompile_headers(${target} REUSE_FROM ${host})
    target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()

# zk_library(<name> [SCREENS] SOURCES ... [DEPENDS ...])
# SCREENS marks a library of forms and windows (a folder's screens/); without
# it the library holds rules and must not reach Qt Widgets. A shared library
# when ZK_SHARED_LIBRARIES is on (the top-level CMakeLists.txt), in lib/ of the
# build folder, which the executables find through their run path.
function(zk_library name)
    cmake_parse_arguments(PARSE_ARGV 1 A "SCREENS" "" "SOURCES;DEPENDS")
    _zk_reject_unparsed(zk_library ${A_UNPARSED_ARGUMENTS})
    if(ZK_SHARED_LIBRARIES)
        add_library(${name} SHARED ${A_SOURCES})
        # The code is position-independent anyway (Qt asks for it); without
        # interposition a library's calls to itself stay as fast as in an
        # archive.
        target_compile_options(${name} PRIVATE ${ZK_WARNINGS} -fno-semantic-interposition)
        set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
    else()
        add_library(${name} STATIC ${A_SOURCES})
        target_compile_options(${name} PRIVATE ${ZK_WARNINGS})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_definitions(${name} PUBLIC QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING)
    target_link_libraries(${name} PUBLIC ${A_DEPENDS})
    _zk_use_pch(${name})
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

# zk_test(<name> [SCREENS|GUI] SOURCES ... [DEPENDS ...] [DATABASE])
# DATABASE marks a test that uses the template database built from Scripts/.
# SCREENS marks a test of widgets: it runs under a QApplication and gets the
# screen helpers; GUI a rules test that paints (report pages, PDF): it runs
# under a QGuiApplication; any other test runs under a QCoreApplication. A
# test without SCREENS links no widget library of its own.
function(zk_test name)
    cmake_parse_arguments(PARSE_ARGV 1 A "DATABASE;SCREENS;GUI" "" "SOURCES;DEPENDS")
    _zk_reject_unparsed(zk_test ${A_UNPARSED_ARGUMENTS})
    add_executable(${name} ${A_SOURCES})
    target_compile_options(${name} PRIVATE ${ZK_WARNINGS})
    if(A_SCREENS)
        set(_support zk_test_support_screens)
    elseif(A_GUI)
        set(_support zk_test_support zk_test_main_gui)
    else()
        set(_support zk_test_support zk_test_main)
    endif()
    target_link_libraries(${name} PRIVATE ${_support} ${A_DEPENDS} GTest::gtest GTest::gmock)
    _zk_use_pch(${name} TEST)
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

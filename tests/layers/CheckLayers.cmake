# Fails when a file includes a layer above its own. Run by CTest as
#   cmake -DZK_SOURCE_DIR=<repo> "-DZK_WIDGET_HEADER_DIRS=<QtWidgets;QtPrintSupport dirs>" -P CheckLayers.cmake
#
# Order of building: platform < core < admin < clients < employees < catalogues < pcmso
# < medical_record < ... < finance (the subsystems' order) < adjust_tool < shell.
# In src/, a file may include its own level and the levels below it. In every
# folder, a file outside a screens/ folder (a rules file, or a rules test)
# includes no screens/ header, no ui_*.h and no Qt Widgets or Print Support
# header; a rules file of src/ also no platform/grid or platform/report/view
# header (the widget pieces of the platform; the report model in
# platform/report is free to use). The shell (src/shell) knows every screen.
# The widget-free platform pieces, the report model among them, include no Qt
# Widgets header. No rules file of src/ includes core/Dialogos.h: rules
# throw, or return a refusal or a question, and the screens and the shell
# talk to the operator (the service's own files aside). No rules file of the
# folders in _wait_free_dirs includes core/Aguarde.h: their long work reports
# through the caller's zk::Progresso (core/Progresso.h), and their screens
# pass the wait window's.
# A quoted include is looked for first in the including file's folder, as the
# compiler does ("screens/x.h", "../printing/x.h", "./x.h"), and judged by
# the file it reaches. tests/layers/fixtures holds the faults planted for
# this script's own test (CheckLayersFixtures.cmake) and is not checked here.

cmake_minimum_required(VERSION 3.25)

if(NOT ZK_SOURCE_DIR)
    message(FATAL_ERROR "ZK_SOURCE_DIR is not set")
endif()

set(_widget_headers "")
foreach(_dir IN LISTS ZK_WIDGET_HEADER_DIRS)
    file(GLOB _names RELATIVE ${_dir} ${_dir}/*)
    get_filename_component(_module ${_dir} NAME)
    foreach(_n IN LISTS _names)
        list(APPEND _widget_headers ${_n} ${_module}/${_n})
    endforeach()
    list(APPEND _widget_headers ${_module})
endforeach()
list(LENGTH _widget_headers _count)
if(_count LESS 100)
    message(FATAL_ERROR "the Qt Widgets headers were not found in '${ZK_WIDGET_HEADER_DIRS}'")
endif()

# Level of a path relative to src/ or tests/; -1 when outside the order.
# The subsystem folders in their order of building; the shell comes last.
set(_level_names platform core admin clients employees catalogues pcmso medical_record printing
    scheduling exam_reports pgr esocial documents ltcat_ppp billing contracts finance adjust_tool shell)
set(_level_dirs platform/ core/ admin/ registry/clients/ registry/employees/ catalogues/ pcmso/
    medical_record/ printing/ scheduling/ exam_reports/ pgr/ esocial/ documents/ ltcat_ppp/
    billing/ contracts/ finance/ adjust_tool/)
list(LENGTH _level_dirs _shell_level)
function(_zk_level rel out)
    set(l -1)
    if(rel MATCHES "^shell/")
        set(l ${_shell_level})
    else()
        set(i 0)
        foreach(d IN LISTS _level_dirs)
            string(LENGTH "${d}" n)
            string(SUBSTRING "${rel}" 0 ${n} head)
            if(head STREQUAL d)
                set(l ${i})
                break()
            endif()
            math(EXPR i "${i} + 1")
        endforeach()
    endif()
    set(${out} ${l} PARENT_SCOPE)
endfunction()

# The subsystems whose rules take their progress as an argument.
set(_wait_free_dirs billing esocial medical_record pcmso printing)

set(_violations "")

foreach(_root src tests)
    file(GLOB_RECURSE _files RELATIVE ${ZK_SOURCE_DIR}/${_root}
         ${ZK_SOURCE_DIR}/${_root}/*.h ${ZK_SOURCE_DIR}/${_root}/*.cpp)
    foreach(_rel IN LISTS _files)
        if(_root STREQUAL "tests" AND _rel MATCHES "^layers/fixtures/")
            continue()
        endif()
        get_filename_component(_folder ${ZK_SOURCE_DIR}/${_root}/${_rel} DIRECTORY)
        _zk_level("${_rel}" _level)
        set(_screens FALSE)
        if(_rel MATCHES "(^|/)screens/" OR _level EQUAL _shell_level)
            set(_screens TRUE)
        endif()
        # Files bound to stay free of widgets: rules files and rules tests,
        # and the widget-free platform pieces.
        set(_rules FALSE)
        if(_level EQUAL 0)
            if(_root STREQUAL "src" AND _rel MATCHES "^platform/(common|data|dbadmin|os|net|spreadsheet|report|pdf)/"
               AND NOT _rel MATCHES "^platform/report/view/")
                set(_rules TRUE)
            endif()
        elseif(NOT _screens)
            set(_rules TRUE)
        endif()
        set(_wait_free FALSE)
        if(_root STREQUAL "src" AND _rules AND _rel MATCHES "^([^/]+)/")
            if(CMAKE_MATCH_1 IN_LIST _wait_free_dirs)
                set(_wait_free TRUE)
            endif()
        endif()
        file(STRINGS ${ZK_SOURCE_DIR}/${_root}/${_rel} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(_line IN LISTS _lines)
            if(NOT _line MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
                continue()
            endif()
            set(_inc ${CMAKE_MATCH_2})
            set(_quoted FALSE)
            set(_written "<${_inc}>")
            if(CMAKE_MATCH_1 STREQUAL "\"")
                set(_quoted TRUE)
                set(_written "\"${_inc}\"")
            endif()
            set(_shown "")
            # Where the include leads: beside the file for a quoted one, then
            # the include roots src/ and tests/.
            set(_in "")
            if(_quoted AND EXISTS ${_folder}/${_inc})
                cmake_path(ABSOLUTE_PATH _inc BASE_DIRECTORY ${_folder} NORMALIZE OUTPUT_VARIABLE _abs)
                foreach(_r src tests)
                    string(LENGTH "${ZK_SOURCE_DIR}/${_r}/" _n)
                    string(SUBSTRING "${_abs}" 0 ${_n} _head)
                    if(_head STREQUAL "${ZK_SOURCE_DIR}/${_r}/")
                        string(SUBSTRING "${_abs}" ${_n} -1 _reached)
                        if(NOT _reached STREQUAL _inc)
                            set(_shown " (${_r}/${_reached})")
                        endif()
                        set(_inc ${_reached})
                        set(_in ${_r})
                        break()
                    endif()
                endforeach()
            elseif(EXISTS ${ZK_SOURCE_DIR}/src/${_inc})
                set(_in src)
            elseif(EXISTS ${ZK_SOURCE_DIR}/tests/${_inc})
                set(_in tests)
            endif()
            set(_why "")
            list(FIND _widget_headers ${_inc} _w)
            if(_w GREATER -1 AND _rules)
                set(_why "a Qt Widgets header in a file without widgets")
            elseif(_inc MATCHES "^ui_" AND _rules)
                set(_why "a form in a rules file")
            elseif(_in STREQUAL "src")
                _zk_level("${_inc}" _target)
                if(_root STREQUAL "src" AND _level GREATER -1 AND _target GREATER _level)
                    list(GET _level_names ${_level} _from)
                    list(GET _level_names ${_target} _to)
                    set(_why "${_from} includes ${_to}, a later layer")
                elseif(_rules AND _inc MATCHES "(^|/)screens/")
                    set(_why "a screens header in a rules file")
                elseif(_root STREQUAL "src" AND _rules AND _inc MATCHES "^platform/(grid|report/view)/")
                    set(_why "a widget piece of the platform in a rules file")
                elseif(_root STREQUAL "src" AND _rules AND _inc STREQUAL "core/Dialogos.h"
                       AND NOT _rel MATCHES "^core/Dialogos\\.(h|cpp)$")
                    set(_why "the dialog service in a rules file")
                elseif(_wait_free AND _inc STREQUAL "core/Aguarde.h")
                    set(_why "the wait window in a rules file that takes its progress")
                endif()
            elseif(_in STREQUAL "tests")
                if(_rules AND _inc MATCHES "(^|/)screens/")
                    set(_why "a screens header in a rules test")
                endif()
            endif()
            if(_why)
                list(APPEND _violations "${_root}/${_rel}: #include ${_written}${_shown}: ${_why}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(_violations)
    list(LENGTH _violations _n)
    list(JOIN _violations "\n  " _text)
    message(FATAL_ERROR "${_n} include(s) reach a layer above their own:\n  ${_text}")
endif()
message(STATUS "layers: every include stays within its layer")

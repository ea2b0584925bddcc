# The layer test's own test: runs CheckLayers.cmake over fixtures/, a small
# tree with planted faults, and fails unless it fails naming exactly those
# files and reasons. Run by CTest as
#   cmake "-DZK_WIDGET_HEADER_DIRS=<QtWidgets;QtPrintSupport dirs>" -P CheckLayersFixtures.cmake

cmake_minimum_required(VERSION 3.25)

set(_fixtures ${CMAKE_CURRENT_LIST_DIR}/fixtures)
execute_process(
    COMMAND ${CMAKE_COMMAND} -DZK_SOURCE_DIR=${_fixtures} "-DZK_WIDGET_HEADER_DIRS=${ZK_WIDGET_HEADER_DIRS}"
            -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
set(_text "${_out}${_err}")
if(_rc EQUAL 0)
    message(FATAL_ERROR "the planted faults passed the layer check:\n${_text}")
endif()

# Each planted fault, as the check names it.
set(_expected
    "src/billing/ComVisao.cpp: #include \"platform/report/view/Print.h\": a widget piece of the platform in a rules file"
    "src/billing/ComGrade.cpp: #include \"platform/grid/Grid.h\": a widget piece of the platform in a rules file"
    "src/billing/TelaRelativa.cpp: #include \"screens/TelaFat.h\" (src/billing/screens/TelaFat.h): a screens header in a rules file"
    "src/billing/Acima.cpp: #include \"../finance/Caixa.h\" (src/finance/Caixa.h): billing includes finance, a later layer"
    "src/platform/report/ModeloComVisao.cpp: #include \"./view/Print.h\" (src/platform/report/view/Print.h): a widget piece of the platform in a rules file"
    "src/platform/report/ModeloComWidget.cpp: #include <QWidget>: a Qt Widgets header in a file without widgets"
    "src/esocial/ComDialogo.cpp: #include \"core/Dialogos.h\": the dialog service in a rules file"
    "src/medical_record/ComDialogo.cpp: #include \"core/Dialogos.h\": the dialog service in a rules file"
    "src/core/ComDialogo.cpp: #include \"Dialogos.h\" (src/core/Dialogos.h): the dialog service in a rules file"
    "src/billing/ComEspera.cpp: #include \"core/Aguarde.h\": the wait window in a rules file that takes its progress"
    "tests/billing/RegraTest.cpp: #include \"screens/TelaTeste.h\" (tests/billing/screens/TelaTeste.h): a screens header in a rules test")
set(_missing "")
foreach(_e IN LISTS _expected)
    string(FIND "${_text}" "${_e}" _at)
    if(_at EQUAL -1)
        list(APPEND _missing "${_e}")
    endif()
endforeach()
list(LENGTH _expected _n)
if(_missing OR NOT _text MATCHES "${_n} include\\(s\\) reach a layer above their own")
    list(JOIN _missing "\n  " _m)
    message(FATAL_ERROR "the layer check did not name every planted fault alone.\nMissing:\n  ${_m}\nOutput:\n${_text}")
endif()
message(STATUS "layers: the ${_n} planted faults are named")

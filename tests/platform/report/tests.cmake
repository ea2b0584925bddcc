# Tests of platform/report (paths relative to tests/platform). The model's
# test links the model alone; the printers are tested with the view.
set(_zk_report_support report/ReportTestSupport.h report/ReportTestSupport.cpp
    report/OutputTestSupport.h report/OutputTestSupport.cpp)
zk_test(test_platform_report SCREENS
    SOURCES report/EngineTest.cpp report/OutputTest.cpp report/ExportTest.cpp report/RichTextTest.cpp
    ${_zk_report_support}
    DEPENDS zk_platform_report)
# The template test runs the render tool.
add_dependencies(test_platform_report zk_render_templates)
zk_test(test_platform_report_view SCREENS
    SOURCES report/view/PrintTest.cpp ${_zk_report_support}
    DEPENDS zk_platform_report_view)

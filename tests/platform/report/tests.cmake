# Tests of platform/report (paths relative to tests/platform).
zk_test(test_platform_report SCREENS
    SOURCES report/EngineTest.cpp report/OutputTest.cpp report/ExportTest.cpp report/RichTextTest.cpp report/ReportTestSupport.h report/ReportTestSupport.cpp
    DEPENDS zk_platform_report)
# The template test runs the render tool.
add_dependencies(test_platform_report zk_render_templates)

# Tests of platform/richtext (paths relative to tests/platform).
# fixtures/ holds RTF written by LibreOffice from fixtures/source/ (made once:
# soffice --headless --infilter="HTML (StarWriter)" --convert-to rtf <file>.html);
# corpus/ holds small hand-written seeds for the reader's fuzzing.
zk_test(test_platform_richtext
    SOURCES richtext/RtfCodecTest.cpp richtext/RtfDump.h
    DEPENDS zk_platform_richtext)
zk_test(test_platform_richtext_fuzz
    SOURCES richtext/RtfFuzzTest.cpp
    DEPENDS zk_platform_richtext)

option(ZK_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(ZK_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_executable(rtf_fuzz richtext/RtfFuzz.cpp)
    target_compile_options(rtf_fuzz PRIVATE -fsanitize=fuzzer,address ${ZK_WARNINGS})
    target_link_options(rtf_fuzz PRIVATE -fsanitize=fuzzer,address)
    target_link_libraries(rtf_fuzz PRIVATE zk_platform_richtext)
endif()

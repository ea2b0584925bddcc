// libFuzzer entry point for the RTF reader (built with ZK_FUZZ=ON under
// clang). Each input is read, written and read again.

#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "rtf_fuzz";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument doc;
    if (zk::richtext::readRtf(input, &doc).ok) {
        QTextDocument again;
        zk::richtext::readRtf(zk::richtext::writeRtf(&doc), &again);
    }
    return 0;
}

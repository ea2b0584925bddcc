// Runs the RTF reader over the committed corpus and a few thousand mutations
// of it (fixed seed), so that every build exercises what the libFuzzer target
// (RtfFuzz.cpp) does under clang: no crash, no hang, and whatever was read
// can be written and read again.

#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "support/Vigia.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTextDocument>

#include <random>

using namespace zk::richtext;

namespace {

QList<QByteArray> corpus()
{
    QList<QByteArray> out;
    const QString root = qEnvironmentVariable("ZK_SOURCE_DIR") + QStringLiteral("/tests/platform/richtext/");
    for (const QString& folder : {QStringLiteral("corpus"), QStringLiteral("fixtures")}) {
        const QDir dir(root + folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                out.append(f.readAll());
        }
    }
    return out;
}

QByteArray mutate(QByteArray data, std::mt19937& rng)
{
    static const QList<QByteArray> tokens = {
        "{", "}", "\\", "\\'", "\\u", "\\uc", "\\bin", "\\pict\\pngblip ", "\\cell ", "\\row ", "\\trowd",
        "\\cellx", "\\intbl ", "\\par ", "\\pard", "\\plain", "\\field", "{\\*\\fldinst HYPERLINK \"x\"}",
        "\\fldrslt ", "\\ls", "\\ilvl", "{\\*\\listtable{\\list{\\listlevel\\levelnfc", "\\f", "\\fs", "\\cf",
        "{\\colortbl;\\red", "{\\fonttbl{\\f", "\\fcharset128 ", "\\page ", "{\\header ", "\\*", "\\'ff",
        "4294967296", "-2147483649", "99999999999999", "\\ansicpg932 ", "\\u-1", "\\jpegblip ", "\\shpinst",
    };
    const int count = 1 + static_cast<int>(rng() % 8);
    for (int k = 0; k < count && !data.isEmpty(); ++k) {
        const qsizetype pos = static_cast<qsizetype>(rng() % (data.size() + 1));
        switch (rng() % 6) {
        case 0: // flip a byte
            if (pos < data.size())
                data[pos] = static_cast<char>(rng() & 0xFF);
            break;
        case 1:
            data.insert(pos, tokens[static_cast<int>(rng() % tokens.size())]);
            break;
        case 2:
            data.remove(pos, static_cast<qsizetype>(rng() % 64));
            break;
        case 3: { // repeat a slice
            const qsizetype len = std::min<qsizetype>(static_cast<qsizetype>(rng() % 256), data.size() - pos);
            if (len > 0 && data.size() < 200000)
                data.insert(pos, data.mid(pos, len).repeated(1 + static_cast<int>(rng() % 8)));
            break;
        }
        case 4:
            data.truncate(pos);
            break;
        default:
            data.insert(pos, QByteArray::number(static_cast<qint64>(rng()) - 0x7FFFFFFF));
            break;
        }
    }
    return data;
}

} // namespace

TEST(RtfFuzz, CorpusAndMutationsNeverCrashOrHang)
{
    const QList<QByteArray> seeds = corpus();
    ASSERT_GE(seeds.size(), 5);
    std::mt19937 rng(20261221);
    int inputs = 0;
    const auto run = [&](const QByteArray& input) {
        // A loop that never ends on some input trips the guard; a slow one does not.
        const zktest::Vigia vigia("reading one mutated input", 60);
        QTextDocument doc;
        const RtfReadResult r = readRtf(input, &doc);
        if (r.ok) {
            QTextDocument again;
            EXPECT_TRUE(readRtf(writeRtf(&doc), &again).ok);
        }
        ++inputs;
    };
    for (const QByteArray& s : seeds)
        run(s);
    for (int i = 0; i < 3000; ++i)
        run(mutate(seeds[static_cast<int>(rng() % seeds.size())], rng));
    EXPECT_EQ(inputs, seeds.size() + 3000);
    RecordProperty("inputs", inputs);
}

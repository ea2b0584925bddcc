// The tool check: a missing tool skips the test on a developer's machine and
// fails it in a CI run. The check is run in a child run of this binary,
// whose outcome is read from its exit code and output.
#include "support/ToolCheck.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(ToolCheck, FindsToolsOnThePathAndByAbsolutePath)
{
    EXPECT_TRUE(zktest::missingTools({ QStringLiteral("sh"), QStringLiteral("/bin/sh") }).isEmpty());
    EXPECT_EQ(
        zktest::missingTools({ QStringLiteral("sh"), QStringLiteral("zk-nao-existe"), QStringLiteral("/nao/existe") }),
        (QStringList { QStringLiteral("zk-nao-existe"), QStringLiteral("/nao/existe") }));
    EXPECT_EQ(zktest::describeMissing({ QStringLiteral("soffice"), QStringLiteral("zk-nao-existe") }),
        QStringLiteral("soffice (libreoffice-writer-nogui, libreoffice-calc-nogui), zk-nao-existe"));
}

// Run only by the test below, in a child run.
TEST(ToolCheck, DISABLED_NeedsAMissingTool)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("zk-ferramenta-que-nao-existe"));
    ADD_FAILURE() << "ran without its tool";
}

TEST(ToolCheck, AMissingToolSkipsButFailsInCi)
{
    const struct {
        const char* ci; // value of CI; nullptr: not set
        bool passes;
        const char* says;
    } casos[] = {
        { nullptr, true, "tool not installed, check skipped: zk-ferramenta-que-nao-existe" },
        { "0", true, "check skipped" },
        { "false", true, "check skipped" },
        { "true", false, "CI run: required tool missing: zk-ferramenta-que-nao-existe" },
        { "1", false, "CI run: required tool missing" },
    };
    for (const auto& c : casos) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("CI"));
        if (c.ci)
            env.insert(QStringLiteral("CI"), QString::fromLatin1(c.ci));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--gtest_also_run_disabled_tests"),
                QStringLiteral("--gtest_filter=ToolCheck.DISABLED_NeedsAMissingTool") });
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString saida = QString::fromUtf8(p.readAll());
        EXPECT_EQ(p.exitCode() == 0, c.passes) << (c.ci ? c.ci : "(unset)") << "\n" << saida.toStdString();
        EXPECT_TRUE(saida.contains(QString::fromLatin1(c.says))) << saida.toStdString();
        EXPECT_FALSE(saida.contains(QStringLiteral("ran without its tool"))) << saida.toStdString();
    }
}

} // namespace

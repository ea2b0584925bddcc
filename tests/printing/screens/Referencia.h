#pragma once
// The golden-file check of the record printouts' dumps.

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace zktest::impressao {

// Compares with tests/printing/screens/golden/<name>.txt; ZK_REGENERATE_GOLDEN=1
// rewrites the reference on purpose.
inline void confereReferencia(const QString& nome, const QString& dump)
{
    const QString caminho = qEnvironmentVariable("ZK_SOURCE_DIR") + QStringLiteral("/tests/printing/screens/golden/")
        + nome + QStringLiteral(".txt");
    QFile f(caminho);
    if (qEnvironmentVariableIntValue("ZK_REGENERATE_GOLDEN") == 1) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
        f.write(dump.toUtf8());
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "sem a referência " << caminho.toStdString();
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), dump.toStdString()) << caminho.toStdString();
}

} // namespace zktest::impressao

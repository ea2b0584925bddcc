#pragma once
// The golden-file check of the report dumps: compares a dump with
// <source>/<pasta>/<nome>.txt; ZK_REGENERATE_GOLDEN=1 rewrites the reference
// on purpose.

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace zktest {

inline void confereReferencia(const QString& pasta, const QString& nome, const QString& dump)
{
    const QString caminho = qEnvironmentVariable("ZK_SOURCE_DIR") + u'/' + pasta + u'/' + nome + QStringLiteral(".txt");
    QFile f(caminho);
    if (qEnvironmentVariableIntValue("ZK_REGENERATE_GOLDEN") == 1) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
        f.write(dump.toUtf8());
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "sem a referência " << caminho.toStdString();
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), dump.toStdString()) << caminho.toStdString();
}

} // namespace zktest

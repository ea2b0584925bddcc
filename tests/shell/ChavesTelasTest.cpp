// Every typed key declared in the key headers is registered by the shell,
// with the input and output it declares, and the key headers are all listed
// where this test reads them; a key opened that no subsystem registers (or
// registers by name only) would open "not available" in the program.
#include "core/screens/Telas.h"
#include "core/screens/chaves/Todas.h"
#include "shell/RegistroTelas.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

TEST(ChavesTelas, EveryDeclaredKeyIsRegisteredWithItsTypes)
{
    Telas::limpa();
    Inicializacao::registraTelasDoSistema();
    const auto chaves = Telas::declaradas();
    ASSERT_FALSE(chaves.isEmpty());
    QSet<QString> vistas;
    for (const auto& c : chaves) {
        EXPECT_FALSE(vistas.contains(c.nome)) << "declared twice: " << c.nome.toStdString();
        vistas.insert(c.nome);
        EXPECT_TRUE(Telas::registrada(c.nome)) << "not registered: " << c.nome.toStdString();
        EXPECT_TRUE(Telas::registradaComo(c.nome, *c.entrada, *c.saida))
            << "registered with other types: " << c.nome.toStdString();
    }
    Telas::limpa();
}

TEST(ChavesTelas, EveryKeyHeaderIsListed)
{
    const QDir pasta(QStringLiteral(ZK_CHAVES_DIR));
    QFile todas(pasta.filePath(QStringLiteral("Todas.h")));
    ASSERT_TRUE(todas.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(todas.readAll());
    const QStringList cabecalhos = pasta.entryList({ QStringLiteral("*.h") }, QDir::Files);
    ASSERT_GT(cabecalhos.size(), 1);
    for (const QString& h : cabecalhos) {
        if (h != u"Todas.h") {
            EXPECT_TRUE(texto.contains(QStringLiteral("#include \"core/screens/chaves/") + h + u'"'))
                << h.toStdString() << " is not included in Todas.h";
        }
    }
}

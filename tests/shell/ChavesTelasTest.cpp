// Every typed key declared in the key headers is registered by the shell,
// with the input and output it declares, and the key headers are all listed
// where this test reads them; a key opened that no subsystem registers (or
// registers by name only) would open "not available" in the program. The
// same for the names still opened as literals.
#include "core/screens/Telas.h"
#include "core/screens/chaves/Todas.h"
#include "shell/RegistroTelas.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <iostream>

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

// The openings still made by name (a literal in the call) open registered
// screens: a misspelt or forgotten name would say "not available". The
// screens not built in this version say so on purpose; the list fails once
// one of them is registered, so it stays true.
TEST(ChavesTelas, EveryScreenOpenedByALiteralNameIsRegistered)
{
    Telas::limpa();
    Inicializacao::registraTelasDoSistema();
    const QSet<QString> naoConstruidas
        = { QStringLiteral("TfrmDicasSistema"), QStringLiteral("TfrmRelRelatorioAnualAssistente") };
    for (const QString& n : naoConstruidas)
        EXPECT_FALSE(Telas::registrada(n)) << n.toStdString() << " is registered now: take it off the list";
    const QRegularExpression abertura(QStringLiteral(R"re(Telas::abre\(QStringLiteral\("(\w+)"\))re"));
    QDir src(QStringLiteral(ZK_CHAVES_DIR));
    src.cd(QStringLiteral("../../.."));
    QStringList vistas;
    int arquivos = 0;
    QDirIterator it(
        src.path(), { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        ++arquivos;
        const QString texto = QString::fromUtf8(f.readAll());
        for (auto m = abertura.globalMatch(texto); m.hasNext();) {
            const QString nome = m.next().captured(1);
            vistas << nome;
            if (!naoConstruidas.contains(nome)) {
                EXPECT_TRUE(Telas::registrada(nome)) << nome.toStdString() << " in " << f.fileName().toStdString();
            }
        }
    }
    // The walk saw the sources (the openings by name shrink as screens get keys).
    EXPECT_GT(arquivos, 500);
    EXPECT_FALSE(vistas.isEmpty());
    Telas::limpa();
}

// Every screen the shell registers is opened through a typed key, but the
// few still opened by name only, each listed with its reason. The keys are
// read as declared, so a key added to a header counts at once; a listed
// name must still be registered, so the list does not outlive its screens.
TEST(ChavesTelas, EveryRegisteredScreenHasAKeyOrIsListedAsOpenedByName)
{
    Telas::limpa();
    Inicializacao::registraTelasDoSistema();
    QSet<QString> chaves;
    for (const auto& c : Telas::declaradas())
        chaves.insert(c.nome);
    const QMap<QString, QString> soPeloNome = {
        { QStringLiteral("TfrmES1_S2240_EPIs"),
            QStringLiteral("the risk group page hands it five properties as it opens") },
        { QStringLiteral("TfrmEscopoPCMSO"),
            QStringLiteral("the main window and the eSocial panel hand it its context through the opening's steps") },
        { QStringLiteral("TfrmExamesAlteraValor"),
            QStringLiteral("the record editor hands it the exam rows and reads the prices back through the opening") },
        { QStringLiteral("TfrmGeradorQRCode"),
            QStringLiteral("a core screen opened from the main window's menu only") },
        { QStringLiteral("TfrmMensagemAjustes"),
            QStringLiteral("its input is a list of eSocial rows, a type the key headers cannot name") },
    };
    for (auto it = soPeloNome.cbegin(); it != soPeloNome.cend(); ++it)
        EXPECT_TRUE(Telas::registrada(it.key()))
            << it.key().toStdString() << " is not registered: take it off the list";
    QStringList semChave;
    for (const QString& nome : Telas::nomes()) {
        if (!chaves.contains(nome) && !soPeloNome.contains(nome))
            semChave << nome;
    }
    EXPECT_TRUE(semChave.isEmpty()) << "registered without a key: "
                                    << semChave.join(QStringLiteral(", ")).toStdString();
    Telas::limpa();
}

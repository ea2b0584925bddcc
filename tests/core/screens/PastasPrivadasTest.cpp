// Private files of the user: the start-up makes the per-user folder and its
// sub-folders 0700 and tightens what older runs left (folders 0700, files
// 0600), the settings file and the error log are written 0600, and the
// temporary folder of the program is the private one, never the system's
// shared folder.
#include "core/ConfigBD.h"
#include "core/DMBase.h"
#include "core/screens/ErroHandler.h"
#include "shell/ConexaoBanco.h"
#include "platform/os/Folders.h"
#include "support/DialogosRoteiro.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

unsigned modo(const QString& caminho)
{
    struct stat st { };
    if (::lstat(QFile::encodeName(caminho).constData(), &st) != 0)
        return 01000; // none
    return st.st_mode & 0777;
}

void cria(const QString& arquivo, unsigned permissoes)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << arquivo.toStdString();
    f.write("x\n");
    f.close();
    ::chmod(QFile::encodeName(arquivo).constData(), permissoes);
}

class PastasPrivadasTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        m_tmpAnterior = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tempDir() + QStringLiteral("/tmp-sistema")));
        QDir().mkpath(tempDir() + QStringLiteral("/tmp-sistema"));
        usuario = tempDir() + QStringLiteral("/Documents/Velmorawork");
    }
    void TearDown() override
    {
        qputenv("TMPDIR", m_tmpAnterior);
        zktest::DbTest::TearDown();
    }
    QString usuario;

private:
    QByteArray m_tmpAnterior;
};

TEST_F(PastasPrivadasTest, StartMakesTheUserFolderPrivateAndTightensWhatOlderRunsLeft)
{
    zktest::DialogosGuard dialogos;
    // What an older version left: everything open to group and others.
    ASSERT_TRUE(QDir().mkpath(usuario + QStringLiteral("/eSocial/XML")));
    for (const char* p : { "", "/eSocial", "/eSocial/XML" })
        ::chmod(QFile::encodeName(usuario + QString::fromLatin1(p)).constData(), 0755);
    ConfigBD cfg;
    cfg.banco = dbPath();
    cfg.empresa = QStringLiteral("CLÍNICA");
    cfg.grava(usuario + QStringLiteral("/ConfigBD.cfg"));
    ::chmod(QFile::encodeName(usuario + QStringLiteral("/ConfigBD.cfg")).constData(), 0644);
    cria(usuario + QStringLiteral("/VelmoraWork.INI"), 0644);
    cria(usuario + QStringLiteral("/ErrosVelmora.txt"), 0666);
    cria(usuario + QStringLiteral("/eSocial/XML/S-2220.xml"), 0644);
    // A link to a file elsewhere is not followed: the file keeps its mode.
    const QString fora = tempDir() + QStringLiteral("/fora.txt");
    cria(fora, 0644);
    ASSERT_TRUE(QFile::link(fora, usuario + QStringLiteral("/atalho.txt")));

    TDMBase dm({ usuario, tempDir(), {} });
    ASSERT_TRUE(ConexaoBanco::abre(dm, {})) << dialogos->textos().join(u'|').toStdString();

    for (const char* p :
        { "", "/Emails", "/Importacao", "/NovaVersao", "/eSocial", "/eSocial/XML", "/eSocial/RETORNO" })
        EXPECT_EQ(modo(usuario + QString::fromLatin1(p)), 0700u) << p;
    for (const char* f : { "/ConfigBD.cfg", "/VelmoraWork.INI", "/ErrosVelmora.txt", "/eSocial/XML/S-2220.xml" })
        EXPECT_EQ(modo(usuario + QString::fromLatin1(f)), 0600u) << f;
    EXPECT_EQ(modo(fora), 0644u);

    // The temporary folder is the private one under the system's, never the
    // shared folder itself: the version list and the import folder go there.
    const QString privada
        = QDir(tempDir() + QStringLiteral("/tmp-sistema")).filePath(QStringLiteral("zorvik-%1/").arg(::geteuid()));
    EXPECT_EQ(dm.sessao().DiretorioTemp, privada);
    EXPECT_EQ(modo(privada.chopped(1)), 0700u);
    EXPECT_EQ(dm.sessao().DiretorioTemp, zk::os::privateTempFolder());
}

TEST_F(PastasPrivadasTest, SettingsAndErrorLogAreWrittenForTheUserOnly)
{
    ASSERT_TRUE(zk::os::createPrivateFolder(usuario));
    ConfigBD cfg;
    cfg.banco = dbPath();
    cfg.empresa = QStringLiteral("CLÍNICA");
    const QString arquivo = usuario + QStringLiteral("/ConfigBD.cfg");
    cfg.grava(arquivo);
    EXPECT_EQ(modo(arquivo), 0600u);
    ::chmod(QFile::encodeName(arquivo).constData(), 0644);
    cfg.grava(arquivo); // written again: private again
    EXPECT_EQ(modo(arquivo), 0600u);

    const QString log = usuario + QStringLiteral("/ErrosVelmora.txt");
    ASSERT_TRUE(Geral::GravaBlocoErro(log, { QStringLiteral("erro") }));
    EXPECT_EQ(modo(log), 0600u);
}

} // namespace

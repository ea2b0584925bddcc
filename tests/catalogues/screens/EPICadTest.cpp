// The protective-equipment, source and instrument screens offscreen: the
// eSocial code derived at the first save and kept, the usage guards that
// refuse a delete before any question, the own search, the counter, the
// photo, the certificate lookup, and the source's work instrument saved in
// the same transaction (a failure shown, the row kept in editing).
#include "catalogues/screens/EPICad.h"
#include "catalogues/screens/FontesInstrumentosCad.h"
#include "core/screens/CaixaImagem.h"

#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>

namespace Sql = zk::data::Sql;

namespace {

// Records the addresses the screen asks the browser to open.
class Navegador : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by its name, so "abre" must match a slot of this class. The file scheme
    // is taken as well, so that a local address the screen opened by mistake would be recorded and
    // counted here.
    Navegador()
    {
        for (const char* e : { "http", "https", "file" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(e), this, "abre");
    }
    // The handlers are registered for the whole process and point to this object, so they are
    // removed before it goes away.
    ~Navegador() override
    {
        for (const char* e : { "http", "https", "file" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(e));
    }
    QList<QUrl> abertos;
public slots:
    void abre(const QUrl& u) { abertos << u; }
};

class EPITela : public zktest::TelaTest {
protected:
    // The equipment permission is switched on in the session before a test builds its screen.
    void SetUp() override
    {
        TelaTest::SetUp();
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifEPI = true; });
    }
    // An empty codigo is stored as NULL, not as an empty text, which gives a row that has no
    // eSocial code yet.
    int epi(const QString& descricao, const QString& ca = {}, const QString& codigo = {})
    {
        const int id = int(Sql::nextId(db(), QStringLiteral("CODIGO_EPI")));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO EPI (ID_EPI, DESCRICAO, CA_ESOCIAL, COD_ESOCIAL) VALUES (:ID, :D, :CA, :C)"),
            { { QStringLiteral("ID"), id }, { QStringLiteral("D"), descricao }, { QStringLiteral("CA"), ca },
                { QStringLiteral("C"), codigo.isEmpty() ? QVariant() : QVariant(codigo) } });
        return id;
    }
    // Tells two cases apart: with no such row the result is not even valid, while a NULL column of
    // an existing row is read with isNull(). The column name goes into the text unbound, so pass
    // plain column names.
    QVariant coluna(int id, const char* col)
    {
        return Sql::value(db(), QStringLiteral("SELECT %1 FROM EPI WHERE ID_EPI = :ID").arg(QString::fromLatin1(col)),
            { { QStringLiteral("ID"), id } });
    }
    // The two usage tables are emptied before EPI, so that no usage row is left pointing at a
    // deleted equipment.
    void limpa()
    {
        for (const char* t : { "PPRA_PLANILHA_DE_EPI_EPIS", "ESCOPO_TABELA24_AGE_NOC_EPI", "EPI" })
            Sql::exec(db(), QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
    }
};

TEST_F(EPITela, NewEquipmentGetsItsDerivedCodeOnceAndKeepsItAfterARename)
{
    TfrmEPICad t(*dm);
    t.show();
    clica(t, "bbInclui");
    // The key is already in the record when the insert begins, before any save, and the derived
    // code is built from it.
    const int id = t.registro().value(QStringLiteral("ID_EPI")).toInt();
    digita(t, "dbeDescricao", QStringLiteral("luva de protecao contra agentes quimicos"));
    digita(t, "dbeCA", QStringLiteral("12345"));
    clica(t, "bbGrava");
    ASSERT_EQ(dialogos->textos(), QStringList()) << dialogos->textos().join(u'|').toStdString();
    ASSERT_FALSE(t.editando());
    // The code is the start of the description in capitals, a hyphen and the key padded with zeros
    // to six digits. With key 42 it reads "LUVA DE PROTECAO CONTRA-000042": 23 characters of text,
    // one hyphen and six digits, 30 in all.
    const QString esperado = QStringLiteral("LUVA DE PROTECAO CONTRA-%1").arg(id, 6, 10, QLatin1Char('0'));
    EXPECT_EQ(coluna(id, "COD_ESOCIAL").toString(), esperado);
    EXPECT_EQ(acha<QLineEdit>(t, "dbeCodESocial")->text(), esperado);

    clica(t, "bbAltera");
    digita(t, "dbeDescricao", QStringLiteral("LUVA NITRILICA"));
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando());
    EXPECT_EQ(coluna(id, "DESCRICAO").toString(), QStringLiteral("LUVA NITRILICA"));
    // The new description would yield a different code, so equality with the first one proves that
    // the second save did not derive it again.
    EXPECT_EQ(coluna(id, "COD_ESOCIAL").toString(), esperado);
}

TEST_F(EPITela, UsageRefusesTheDeleteWithoutAskingFirst)
{
    // Each statement creates one kind of usage, and mensagem is the whole text expected, line
    // break included.
    const struct {
        const char* uso; // :E the equipment
        const char* mensagem;
    } casos[] = {
        { "INSERT INTO PPRA_PLANILHA_DE_EPI_EPIS (ID_PLANILHA, ID_EPI) VALUES (1, :E)",
            "Este EPI não pode ser eliminado pois existem \nplanilhas de EPIs fazendo referência a ele" },
        { "INSERT INTO ESCOPO_TABELA24_AGE_NOC_EPI (ID_ESCOPO, ID_CODIGO, EPI_ID_EPI) VALUES (1, 1, :E)",
            "Este EPI não pode ser eliminado pois existem \neventos S-2240 fazendo referência a ele" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.uso);
        // The previous case ends in a refusal, so its equipment and usage are still there and
        // would leave two rows in the list.
        limpa();
        const int id = epi(QStringLiteral("AAA PROTETOR"));
        Sql::exec(db(), QString::fromUtf8(c.uso), { { QStringLiteral("E"), id } });
        dialogos->mostrados.clear();
        TfrmEPICad t(*dm);
        t.show();
        clica(t, "bbElimina");
        ASSERT_EQ(dialogos->mostrados.size(), 1);
        // The refusal is a plain message and the single dialog shown, so the confirmation question
        // never came up.
        EXPECT_FALSE(dialogos->mostrados.first().pergunta);
        EXPECT_EQ(dialogos->mostrados.first().texto, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(coluna(id, "DESCRICAO").toString(), QStringLiteral("AAA PROTETOR"));
    }
    // Unused, it asks and deletes.
    limpa();
    const int livre = epi(QStringLiteral("AAA LIVRE"));
    dialogos->mostrados.clear();
    TfrmEPICad t(*dm);
    t.show();
    clica(t, "bbElimina");
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_TRUE(dialogos->mostrados.first().pergunta);
    // Not valid means that the row itself is gone, not that its description is NULL.
    EXPECT_FALSE(coluna(livre, "DESCRICAO").isValid());
}

TEST_F(EPITela, SearchByDescriptionOrCertificateAnywhere)
{
    // The data is chosen so that each search has a distinct count: "3M" occurs in two descriptions
    // and in no certificate, "57" in two certificates and in no description.
    epi(QStringLiteral("PROTETOR AURICULAR 3M"), QStringLiteral("5745"));
    epi(QStringLiteral("MASCARA 3M PFF2"), QStringLiteral("38503"));
    epi(QStringLiteral("BOTA DE SEGURANCA"), QStringLiteral("1357"));
    TfrmEPICad t(*dm);
    t.show();
    EXPECT_EQ(t.lista().rowCount(), 3);
    digita(t, "mePesquisa", QStringLiteral("3M"));
    EXPECT_EQ(t.lista().rowCount(), 2);
    // The choice counts from the next change of the text.
    acha<QRadioButton>(t, "rbPorCA")->setChecked(true);
    EXPECT_EQ(t.lista().rowCount(), 2);
    // Typing the same text again is the change that brings the choice into force, and no
    // certificate contains "3M".
    digita(t, "mePesquisa", QStringLiteral("3M"));
    EXPECT_EQ(t.lista().rowCount(), 0);
    digita(t, "mePesquisa", QStringLiteral("57"));
    // The match may be anywhere: 5745 starts with 57 and 1357 ends with it, while 38503 does not
    // contain it. 1357 comes first although its row was inserted last.
    ASSERT_EQ(t.lista().rowCount(), 2);
    EXPECT_EQ(t.lista().value(0, QStringLiteral("CA_ESOCIAL")).toString(), QStringLiteral("1357"));
    digita(t, "mePesquisa", QString());
    EXPECT_EQ(t.lista().rowCount(), 3);
}

TEST_F(EPITela, CounterPhotoAndCertificateLookup)
{
    const int id = epi(QStringLiteral("CAPACETE"));
    // Recognisable bytes stand in for a photo, so a later comparison shows whether the failed load
    // touched the field.
    Sql::exec(db(), QStringLiteral("UPDATE EPI SET FOTO = :F WHERE ID_EPI = :ID"),
        { { QStringLiteral("F"), QByteArray("antes") }, { QStringLiteral("ID"), id } });
    TfrmEPICad t(*dm);
    t.show();
    clica(t, "bbAltera");
    ASSERT_TRUE(t.editando());
    digita(t, "dbmObs", QStringLiteral("A"));
    // One typed character out of 999 leaves 998.
    EXPECT_EQ(acha<QLabel>(t, "lContador")->text(), QStringLiteral("Restam 998 de 999 caracteres."));

    // A file that is no picture leaves the photo as it was.
    QTemporaryDir dir;
    const QString ruim = dir.filePath(QStringLiteral("ruim.jpg"));
    QFile f(ruim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nada");
    f.close();
    // The failed load must do three things: return false, show the error and keep the bytes in the
    // record.
    EXPECT_FALSE(t.foto()->carrega(ruim));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Erro ao tentar ler arquivo de imagem")));
    EXPECT_EQ(t.registro().value(QStringLiteral("FOTO")).toByteArray(), QByteArray("antes"));
    const QString boa = dir.filePath(QStringLiteral("boa.jpg"));
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(boa, "JPG"));
    EXPECT_TRUE(t.foto()->carrega(boa));
    // Clearing comes after a successful load and has the last word, so the save stores NULL and
    // neither the new picture nor the old bytes.
    clica(t, "bbLimpaFoto");
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando());
    EXPECT_TRUE(coluna(id, "FOTO").isNull());

    zktest::InstalacaoGuard inst;
    // Must exist before the first lookup click, otherwise the address would go to the desktop's
    // real browser.
    Navegador nav;
    inst.define(QStringLiteral("EnderecoConsultaCA"),
        QStringLiteral("https://ca.exemplo.gov.br/internet/ConsultaCAInternet.aspx"));
    clica(t, "bbConsultaCA");
    // The address is read again at each click. This one has the file scheme and must not be
    // opened, so the list stays at the single https entry.
    inst.define(QStringLiteral("EnderecoConsultaCA"), QStringLiteral("file:///etc/passwd"));
    clica(t, "bbConsultaCA");
    ASSERT_EQ(nav.abertos.size(), 1);
    EXPECT_EQ(nav.abertos.first().host(), QStringLiteral("ca.exemplo.gov.br"));
}

class FonteTela : public zktest::TelaTest {
protected:
    // The description is compared exactly, so the tests ask for the capitals that the screen
    // stores. The table name goes into the text, as it cannot be bound.
    int conta(const char* tabela, const QString& d)
    {
        return Sql::value(db(),
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DESCRICAO = :D").arg(QString::fromLatin1(tabela)),
            { { QStringLiteral("D"), d } })
            .toInt();
    }
};

TEST_F(FonteTela, SavedSourceFindsItsWorkInstrumentAndAFailedMirrorKeepsTheEdit)
{
    {
        TfrmPPRAFonteGeradoraCad t(*dm);
        t.show();
        clica(t, "bbInclui");
        digita(t, "dbeDescricao", QStringLiteral("compressor de ar"));
        clica(t, "bbGrava");
        ASSERT_EQ(dialogos->textos(), QStringList()) << dialogos->textos().join(u'|').toStdString();
        EXPECT_FALSE(t.editando());
    }
    EXPECT_EQ(conta("PPRA_FONTE_GERADORA", QStringLiteral("COMPRESSOR DE AR")), 1);
    // Saving the source also created a work instrument of the same description, though no
    // instrument screen was opened.
    EXPECT_EQ(conta("PPRA_INSTRUMENTO_TRABALHO", QStringLiteral("COMPRESSOR DE AR")), 1);
    {
        TfrmPPRAInstrumentoTrabalhoCad t(*dm);
        t.show();
        digita(t, "mePesquisa", QStringLiteral("COMPRESSOR"));
        EXPECT_EQ(t.lista().rowCount(), 1);
        // A second instrument of the same description is refused.
        clica(t, "bbInclui");
        digita(t, "dbeDescricao", QStringLiteral("COMPRESSOR DE AR"));
        clica(t, "bbGrava");
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Registro já lançado.")));
        // A refused duplicate leaves the screen in editing, so the insert has to be cancelled
        // before the screen goes away.
        EXPECT_TRUE(t.editando());
        clica(t, "bbCancela");
    }
    // The next work instrument's key is taken: the mirror fails.
    const qint64 proximo
        = Sql::value(db(), QStringLiteral("SELECT GEN_ID(CODIGO_PPRA_INST_TRABALHO, 0) FROM RDB$DATABASE")).toLongLong()
        + 1;
    // GEN_ID with a step of 0 reads the generator without moving it. If it stands at 41, the next
    // key drawn is 42; this row occupies 42, and the insert of the mirrored instrument collides
    // with it.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO PPRA_INSTRUMENTO_TRABALHO (ID_INSTRUMENTO, DESCRICAO) VALUES (:ID, 'X')"),
        { { QStringLiteral("ID"), proximo } });
    dialogos->mostrados.clear();
    TfrmPPRAFonteGeradoraCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    digita(t, "dbeDescricao", QStringLiteral("PRENSA"));
    clica(t, "bbGrava");
    ASSERT_FALSE(dialogos->textos().isEmpty());
    EXPECT_TRUE(dialogos->textos().first().startsWith(QStringLiteral("Não foi possível gravar o registro.")));
    EXPECT_TRUE(t.editando());
    EXPECT_EQ(acha<QLineEdit>(t, "dbeDescricao")->text(), QStringLiteral("PRENSA"));
    // The source's own insert was valid, yet it is gone too: both rows are written in one
    // transaction and undone together.
    EXPECT_EQ(conta("PPRA_FONTE_GERADORA", QStringLiteral("PRENSA")), 0);
    clica(t, "bbCancela");
}

TEST_F(FonteTela, CertificatePictureFollowsTheRowShownAndChangesOnlyWhileEditing)
{
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(Qt::green);
    QByteArray png;
    QBuffer b(&png);
    // The image is encoded into png through the buffer, which has to be open for writing before
    // save() is called.
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    // The first name gets the picture and the second a NULL typed as bytes. The prefixes AAA and
    // BBB put the row with the picture first in the list.
    for (const char* d : { "AAA COM LAUDO", "BBB SEM LAUDO" }) {
        const qint64 id = Sql::nextId(db(), QStringLiteral("CODIGO_PPRA_INST_MEDICAO"));
        Sql::exec(db(),
            QStringLiteral(
                "INSERT INTO PPRA_INSTRUMENTO_MEDICAO (ID_INSTRUMENTO, DESCRICAO, IMG_LAUDO) VALUES (:ID, :D, :I)"),
            { { QStringLiteral("ID"), id }, { QStringLiteral("D"), QString::fromLatin1(d) },
                { QStringLiteral("I"),
                    QByteArray(d).startsWith("AAA") ? QVariant(png) : QVariant(QMetaType(QMetaType::QByteArray)) } });
    }
    TfrmPPRAInstrumentoMedicaoCad t(*dm);
    t.show();
    auto* abas = acha<QTabWidget>(t, "pcEmpresa");
    // isVisibleTo also looks at the parents up to the screen, so the page holding the picture must
    // be the current one; on a hidden page the label would count as invisible whatever the row.
    abas->setCurrentIndex(1);
    auto* imagem = acha<QLabel>(t, "imgLaudo");
    EXPECT_TRUE(imagem->isVisibleTo(&t));
    clica(t, "bbPosterior");
    EXPECT_FALSE(imagem->isVisibleTo(&t)); // the second row has none
    clica(t, "bbAnterior");
    EXPECT_TRUE(imagem->isVisibleTo(&t));
    // Outside editing "Limpa" changes nothing.
    t.laudo()->limpa();
    // Both the record in memory and the stored row are checked, since a change could have reached
    // either.
    EXPECT_FALSE(t.registro().value(QStringLiteral("IMG_LAUDO")).isNull());
    EXPECT_FALSE(Sql::value(
        db(), QStringLiteral("SELECT IMG_LAUDO FROM PPRA_INSTRUMENTO_MEDICAO WHERE DESCRICAO = 'AAA COM LAUDO'"))
                     .isNull());
}

} // namespace

#include "EPICadTest.moc"

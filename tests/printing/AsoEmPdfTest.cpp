// The ASO of a saved record written to PDF by the printing rules alone, with
// no window and no widget: the template the choice gives, the record's data
// and the print-time handlers, read back with pdftotext.
#include "printing/MontagemImpressao.h"

#include "ClinicaTeste.h"
#include "FichaImpressaoFixture.h"
#include "medical_record/MedicoCoordenador.h"
#include "platform/data/Sql.h"
#include "support/InstalacaoGuard.h"
#include "support/TextoPdf.h"
#include "support/ToolCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

using ImpressaoFicha::Contexto;
using ImpressaoFicha::MontagemImpressao;

namespace {

QString textoDoPdf(const QString& path)
{
    return zktest::textoDoPdf(path, false);
}

class AsoEmPdfTest : public zktest::impressao::FichaImpressaoTest {
protected:
    // The coordinator's council registration as the professionals registry
    // stores it (number, state and the CRM copy).
    void registroDoCoordenador()
    {
        Sql::exec(db(),
            QStringLiteral("UPDATE MEDICO SET RESPREG_NROC = '123456', RESPREG_UFOC = 'SP', CRM = '123456' "
                           "WHERE ID_MEDICO = :M"),
            { { "M", coordenador } });
    }
};

TEST_F(AsoEmPdfTest, TheSavedRecordsAsoIsWrittenAndReadBackWithoutAWindow)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    struct Caso {
        const char* nome;
        const char* parametros; // PARAMETROS_GERAIS as the parameters screen leaves them
        const char* modelo;
        std::vector<const char*> vistos;
    };
    const std::vector<Caso> casos = {
        { "A4", "ASO_NOVO_MODELO_A4 = 1, ASO_PADRAO_A4_NAO_COLUNADO = 0", "frxAsoA4Padrao_1_Coluna",
            { "ASO - ATESTADO DE SAÚDE OCUPACIONAL", "CLÍNICA ZETA MEDICINA DO TRABALHO", "JOÃO DA SILVA", "SOLDADOR",
                "CALDEIRARIA", "T901-HEMOGRAMA COMPLETO", "RAIO X DE TÓRAX", "RUÍDO CONTÍNUO", "DR. PAULO EXAMINADOR",
                "DRA. ANA COORDENADORA" } },
        { "classic", "ASO_NOVO_MODELO_A4 = 0", "frRelatorioAso",
            { "ASO - ATESTADO DE SAÚDE OCUPACIONAL", "JOÃO DA SILVA", "HEMOGRAMA COMPLETO",
                "Fisico(s): Ruido Continuo" } },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET %1").arg(QString::fromLatin1(caso.parametros)));
        const int f = ficha();
        exame(f, "HEM", QDate(2024, 4, 20), QDate(2024, 4, 25));
        exame(f, "AUD", QDate(2024, 4, 22));
        exame(f, "RXT", QDate(2024, 4, 20), QDate(2024, 4, 23));
        risco(f, "F", QStringLiteral("RUÍDO CONTÍNUO"), "02.01.001");
        const Contexto c = aso(f);
        const MontagemImpressao montagem;
        ASSERT_EQ(montagem.modelosAso(c), QStringList { QString::fromLatin1(caso.modelo) });

        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        const QString pdf = QDir(pasta.path()).filePath(QStringLiteral("aso.pdf"));
        EXPECT_EQ(montagem.asoEmPdf(c, pdf), QStringList { pdf });
        ASSERT_TRUE(QFileInfo(pdf).size() > 0);
        const QString texto = textoDoPdf(pdf);
        for (const char* visto : caso.vistos)
            EXPECT_TRUE(texto.contains(QString::fromUtf8(visto))) << visto << "\n--- in ---\n" << texto.toStdString();
        // The rules showed nothing on the way.
        EXPECT_TRUE(QGuiApplication::topLevelWindows().isEmpty());
    }
}

// The clinic saved without its state (as "Cadastro de Empresa" left it
// before the city picker filled the state) still prints its city on the
// ASO's header, as one saved with it.
TEST_F(AsoEmPdfTest, TheClinicsCityPrintsOnTheHeaderWithOrWithoutItsState)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    Sql::exec(
        db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET ASO_NOVO_MODELO_A4 = 1, ASO_PADRAO_A4_NAO_COLUNADO = 0"));
    const QString cidade
        = Sql::value(db(), QStringLiteral("SELECT NOME FROM CIDADES WHERE ID_CIDADE = 3830")).toString().trimmed();
    ASSERT_FALSE(cidade.isEmpty());
    for (const QVariant& estado : { QVariant(QStringLiteral("SP")), QVariant() }) {
        SCOPED_TRACE(estado.toString().toStdString());
        zktest::impressao::cadastraClinica(db(), { { QStringLiteral("ESTADO"), estado } });
        const Contexto c = aso(ficha());
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        const QString pdf = QDir(pasta.path()).filePath(QStringLiteral("aso.pdf"));
        ASSERT_EQ(MontagemImpressao().asoEmPdf(c, pdf), QStringList { pdf });
        const QString texto = textoDoPdf(pdf);
        // The header's postcode, city and state line.
        EXPECT_TRUE(texto.contains(QStringLiteral("01310-100-") + cidade)) << texto.toStdString();
    }
}

TEST_F(AsoEmPdfTest, EveryPrintoutOfTheChoiceInItsOwnFileInPrintOrder)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET ASO_NOVO_MODELO_A4 = 0"));
    const int f = ficha();
    exame(f, "HEM", QDate(2024, 4, 20), QDate(2024, 4, 25));
    Contexto c = aso(f);
    // The clinical authorisation's four copies come before the ASO itself.
    c.editor.aso4Vias = true;
    const MontagemImpressao montagem;
    ASSERT_EQ(montagem.modelosAso(c),
        (QStringList { QStringLiteral("frRelatorioAso4Vias"), QStringLiteral("frRelatorioAso") }));

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QDir dir(pasta.path());
    const QStringList escritos = montagem.asoEmPdf(c, dir.filePath(QStringLiteral("aso.pdf")));
    ASSERT_EQ(
        escritos, (QStringList { dir.filePath(QStringLiteral("aso.pdf")), dir.filePath(QStringLiteral("aso_2.pdf")) }));
    for (const QString& pdf : escritos)
        EXPECT_TRUE(QFileInfo(pdf).size() > 0) << pdf.toStdString();
    const QString aso = textoDoPdf(escritos.at(1));
    for (const char* visto : { "ASO - ATESTADO DE SAÚDE OCUPACIONAL", "JOÃO DA SILVA", "HEMOGRAMA COMPLETO" })
        EXPECT_TRUE(aso.contains(QString::fromUtf8(visto))) << visto << "\n--- in ---\n" << aso.toStdString();
}

// The A4 certificate names the coordinator the record was made under once,
// by name and council number, and only for a client whose PCMSO the clinic
// coordinates; a bare registration number without a name is never printed.
TEST_F(AsoEmPdfTest, TheA4CoordinatorLineNamesTheCoordinatorOrNobody)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    auto& c = db();
    registroDoCoordenador();
    Sql::exec(c, QStringLiteral("UPDATE PARAMETROS SET MEDICO_COORDENADOR = :M WHERE ID_PARAMETRO = 9001"),
        { { "M", coordenador } });
    Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET ASO_NOVO_MODELO_A4 = 1, ASO_PADRAO_A4_NAO_COLUNADO = 0"));
    struct Caso {
        int coordenacao; // CLIENTE.COORDENACAO_TIPO
        const char* linha; // what follows "Médico Coordenador:" on the line
    };
    for (const Caso& k : { Caso { 1, "DRA. ANA COORDENADORA CRM:123456-SP" }, Caso { 3, "" }, Caso { 2, "" } }) {
        SCOPED_TRACE(k.coordenacao);
        Sql::exec(c,
            QStringLiteral("UPDATE CLIENTE SET COORDENACAO_TIPO = :T, TIPO_MEDICO_COORDENADOR = 'P' "
                           "WHERE ID_CLIENTE = :C"),
            { { "T", k.coordenacao }, { "C", cliente } });
        // The coordinator as the record list chooses it before a new record.
        const MedicoCoordenador::Resposta escolhido = MedicoCoordenador::configura(c, coordenador, cliente);
        ASSERT_TRUE(escolhido.ok()) << escolhido.erro.toStdString();
        ASSERT_EQ(escolhido.idMedico, coordenador);
        const int f = ficha({ { "ID_MEDICO_COORDENADOR_PCMSO", escolhido.idMedico } });

        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        const QString pdf = QDir(pasta.path()).filePath(QStringLiteral("aso.pdf"));
        ASSERT_EQ(MontagemImpressao().asoEmPdf(aso(f), pdf), QStringList { pdf });
        const QString texto = textoDoPdf(pdf);
        QStringList linhas;
        for (const QString& l : texto.split(QLatin1Char('\n')))
            if (l.contains(QStringLiteral("Médico Coordenador:")))
                linhas << l.section(QStringLiteral("Médico Coordenador:"), 1).trimmed();
        ASSERT_FALSE(linhas.isEmpty()) << texto.toStdString();
        for (const QString& l : linhas)
            EXPECT_EQ(l.toStdString(), k.linha) << texto.toStdString();
    }
}

// The installations' own layouts print the coordinator under their title the
// same way: the name with the council number for a coordinated client, and no
// registration left alone for a client the clinic does not coordinate.
TEST_F(AsoEmPdfTest, TheVariantLayoutsNeverPrintABareCoordinatorRegistration)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    auto& c = db();
    registroDoCoordenador();
    Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET ASO_NOVO_MODELO_A4 = 0, ASO_TIPO_IMPRESSAO = '9'"));
    zktest::InstalacaoGuard inst;
    struct Caso {
        const char* variante;
        const char* modelo;
    };
    for (const Caso& v : { Caso { "Variante23", "frRelatorioAsoVariante23" },
             Caso { "Variante34", "frRelatorioAsoVariante34" } }) {
        inst.define(QStringLiteral("VariantesInstalacao"), QString::fromLatin1(v.variante));
        for (const int coordenacao : { 1, 3 }) {
            SCOPED_TRACE(std::string(v.variante) + " " + std::to_string(coordenacao));
            Sql::exec(c,
                QStringLiteral("UPDATE CLIENTE SET COORDENACAO_TIPO = :T, TIPO_MEDICO_COORDENADOR = 'P' "
                               "WHERE ID_CLIENTE = :C"),
                { { "T", coordenacao }, { "C", cliente } });
            const Contexto ctx = aso(ficha());
            const MontagemImpressao montagem;
            ASSERT_TRUE(montagem.modelosAso(ctx).contains(QString::fromLatin1(v.modelo)))
                << montagem.modelosAso(ctx).join(u',').toStdString();
            QTemporaryDir pasta;
            ASSERT_TRUE(pasta.isValid());
            QString texto;
            for (const QString& pdf : montagem.asoEmPdf(ctx, QDir(pasta.path()).filePath(QStringLiteral("aso.pdf"))))
                texto += textoDoPdf(pdf);
            EXPECT_EQ(texto.contains(QStringLiteral("DRA. ANA COORDENADORA CRM:123456-SP")), coordenacao == 1)
                << texto.toStdString();
            EXPECT_FALSE(texto.contains(QStringLiteral("CRM: 123456-SP"))) << texto.toStdString();
        }
    }
}

} // namespace

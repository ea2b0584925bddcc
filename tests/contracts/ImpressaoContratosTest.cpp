// The contract print: the exam rows grouped or per code (a code of both
// services listed once, the grouped row without clinical items), the hidden
// services, the parties' CPF and CNPJ layouts, the remembered model and
// period, and both models' pages.
#include "contracts/ImpressaoContratos.h"
#include "contracts/ServicosContrato.h"
#include "core/DocumentosTexto.h"
#include "platform/data/Sql.h"
#include "platform/richtext/RichTextDocument.h"
#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include "ContratoFixture.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace I = ImpressaoContratos;
namespace S = ServicosContrato;
namespace Sql = zk::data::Sql;

namespace {

// Builds one contract and follows it into print: the rows I::exames() and I::servicos() select,
// the parties' data, and the pages that I::dados() and I::relatorio() produce. monta() must run
// before anything that uses the fixture's cliente or contrato. Pages are compared through dump(),
// a text form of the report, either with golden files or by searching for a phrase. This date
// stands in for the clock, so the printed dates and the golden files do not change from day to
// day.
const QDate kHoje(2026, 3, 5);

// Both ids stay 0 until monta() has run, and exames() reads the contract id from here.
class ImpressaoContratosTest : public zktest::DbTest {
protected:
    int cliente = 0;
    int contrato = 0;

    // A client with a contract of PCMSO and complementary prices; "PER" is
    // priced in both services.
    void monta(bool comPcmso = true, S::Itens complementares = {})
    {
        // An empty list asks for the default prices, so a test cannot use this helper to get a
        // complementary service without items.
        if (complementares.isEmpty())
            complementares = { { "H01", "", Moeda::fromDouble(12) }, { "G01", "", Moeda::fromDouble(1234.5) },
                { "PER", "", Moeda::fromDouble(99) } };
        // H01 and G01 get their descriptions here. The clinical codes are not inserted by this
        // helper, yet they print with descriptions such as PERIÓDICO, so those come from elsewhere
        // in the database.
        for (auto [codigo, descricao] : { std::pair { "H01", "HEMOGRAMA" }, { "G01", "GLICEMIA" } })
            Sql::exec(db(),
                "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO) VALUES (1, 'COMPLEMENT', "
                ":C, '.', :D)",
                { { "C", codigo }, { "D", descricao } });
        // The document has 11 digits, so the client exercises the CPF layout while the clinic,
        // filled in later with 14, exercises the CNPJ one. The city is stored as a code and
        // printed by name.
        cliente = zktest::makeClient(db(),
            { { "RAZAO_SOCIAL", "ALFA LTDA" }, { "ENDERECO", "RUA DAS FLORES, 10" }, { "BAIRRO", "CENTRO" },
                { "CEP", "01310100" }, { "CIDADE", 3830 }, { "ESTADO", "SP" }, { "CNPJ_CPF", "12345678909" } });
        S::garanteServicosPadrao(db(), 1);
        contrato = zktest::contratos::novo(db(), 1, cliente);
        // Loads the contract anew for each save, so that every service is added to the state left
        // by the one before.
        const auto k = [&] { return S::contrato(db(), 1, contrato); };
        // Skipped for the test that needs a contract without clinical items. The prices are listed
        // as PER, ADM, DEM, out of alphabetical order, so that the print has to do the sorting.
        if (comPcmso)
            S::grava(db(), k(),
                { { "CODIGO_SERVICO", "PCMSO" }, { "VLR_TOTAL", 1200 }, { "AVISTA", "N" }, { "ENTRADA", "S" },
                    { "VLR_ENTRADA", 300 }, { "DATA_DA_ENTRADA", zktest::contratos::dia(2026, 1, 15) },
                    { "QTD_PARC", 3 }, { "DATA_PRIMEIRA_PARCELA", zktest::contratos::dia(2026, 2, 10) } },
                { { "PER", "", Moeda::fromDouble(40) }, { "ADM", "", Moeda::fromDouble(50) },
                    { "DEM", "", Moeda::fromDouble(35) } },
                true, {}, kHoje, false);
        S::grava(db(), k(), { { "CODIGO_SERVICO", "COMPLEMENT" }, { "VLR_TOTAL", 0 }, { "AVISTA", "S" } },
            complementares, true, {}, kHoje, false);
        // Kept out of the print by its flag.
        S::grava(db(), k(),
            { { "CODIGO_SERVICO", "HOM" }, { "VLR_TOTAL", 10 }, { "AVISTA", "S" }, { "NAO_MOSTRAR_NO_CONT", 1 },
                { "DATA_PGTO_AVISTA", zktest::contratos::dia(2026, 1, 20) } },
            {}, true, {}, kHoje, false);
    }

    // Puts each row as number, exam, service and amount, so one string compares selection,
    // numbering and order. Amounts come out unformatted, 1234.5 and not 1.234,50.
    QString exames(bool agrupar)
    {
        QStringList l;
        for (const I::Exame& e : I::exames(db(), 1, contrato, agrupar))
            l << QStringLiteral("%1 %2 %3 %4").arg(e.item).arg(e.exame, e.servico).arg(e.valor);
        return l.join(u'|');
    }
};

// The texts are stored in whatever form saveDocument() writes, so plain text has to pass through a
// QTextDocument first.
QByteArray rtf(const QString& texto)
{
    QTextDocument doc;
    doc.setPlainText(texto);
    return zk::richtext::saveDocument(&doc);
}

} // namespace

TEST_F(ImpressaoContratosTest, ExamesAgrupadosOuUmPorCodigo)
{
    // Saved order would make PER with 40 the first clinical item; the grouped row's 50 is ADM's,
    // so first means after sorting. The 99 that PER costs as a complementary exam appears only
    // when grouped. Listed per code, the clinical 40 wins and that row is dropped.
    monta();
    // Grouped: the first clinical item's price, then the complementary
    // exams under the next number, by description.
    EXPECT_EQ(exames(true),
        "1 EXAME CLÍNICO OCUPACIONAL PCMSO 50|2 GLICEMIA COMPLEMENT 1234.5|2 HEMOGRAMA COMPLEMENT 12|"
        "2 PERIÓDICO COMPLEMENT 99");
    // Per code: "PER" of both services once, as a clinical exam.
    EXPECT_EQ(exames(false),
        "1 ADMISSIONAL PCMSO 50|2 DEMISSIONAL PCMSO 35|3 PERIÓDICO PCMSO 40|4 GLICEMIA COMPLEMENT 1234.5|"
        "4 HEMOGRAMA COMPLEMENT 12");

    // HOM is missing from the result because of its flag. COMPLEMENT was saved without a down
    // payment field, and that reads as NÃO.
    QStringList servicos;
    for (const I::Servico& s : I::servicos(db(), 1, contrato))
        servicos << s.servico + u' ' + s.avista + u' ' + s.entrada;
    EXPECT_EQ(servicos.join(u'|'), "COMPLEMENT SIM NÃO|PCMSO NÃO SIM");
}

TEST_F(ImpressaoContratosTest, SemItensClinicosOAgrupadoSaiSemValor)
{
    monta(false);
    const auto l = I::exames(db(), 1, contrato, true);
    // The checks below call first(), which must not be used on an empty list.
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l.first().exame, "EXAME CLÍNICO OCUPACIONAL");
    // The flag tells a missing price from a price of zero, so the page can leave the column blank.
    EXPECT_TRUE(l.first().semValor);
    const QString dump = I::relatorio(I::dados(db(), 1, contrato, {}, 0, {}, kHoje), {}).dump();
    EXPECT_TRUE(dump.contains("EXAME CLÍNICO OCUPACIONAL")) << dump.toStdString();
    // The search would also hit the end of an amount such as 10,00, so the default prices, 12,
    // 1234.50 and 99, matter here. The hidden HOM service of 10 must not appear either.
    EXPECT_FALSE(dump.contains("0,00")) << dump.toStdString();
}

TEST_F(ImpressaoContratosTest, PartesDocumentosEDatas)
{
    struct Caso {
        const char* guardado;
        const char* impresso;
    };
    // The layout follows the number of digits, 11 or 14, once surrounding blanks are removed.
    // Nothing but blanks prints as nothing, not as an empty mask.
    for (const Caso& c : { Caso { "12345678909", "123.456.789-09" }, Caso { "11222333000181", "11.222.333/0001-81" },
             Caso { "  12345678909 ", "123.456.789-09" }, Caso { "", "" }, Caso { "   ", "" } })
        EXPECT_EQ(I::cpfOuCnpj(c.guardado), c.impresso) << c.guardado;
    EXPECT_EQ(I::cep("74000000"), "74000-000");
    EXPECT_EQ(I::cep(""), "");

    monta();
    // A clinic not filled in yet prints no mask skeleton ("../-") for its number.
    EXPECT_EQ(I::partes(db(), 1, cliente).contratado.documento, "");
    // Fills in the clinic only now, because the check above needs it still without a number.
    Sql::exec(db(),
        "UPDATE CLINICA SET RAZAO_SOCIAL = 'CLINICA MODELO', ENDERECO = 'AV. GOIAS, 100', BAIRRO = 'SETOR SUL', "
        "CEP = '74000000', CIDADE = 3830, ESTADO = 'SP', CNPJ_CPF = '11222333000181', TELEFONE = '6232220000', "
        "E_MAIL = 'contato@modelo.com.br' WHERE ID_EMPRESA = 1");
    // The contratante is the client and the contratado is the clinic; p.cnpj repeats the clinic's
    // number.
    const I::Partes p = I::partes(db(), 1, cliente);
    EXPECT_EQ(p.contratante.documento, "123.456.789-09");
    EXPECT_EQ(p.contratante.cidade, "SÃO PAULO");
    EXPECT_EQ(p.contratante.cep, "01310-100");
    EXPECT_EQ(p.contratado.documento, "11.222.333/0001-81");
    EXPECT_EQ(p.cnpj, "11.222.333/0001-81");

    // The proposal's place and date: words capitalised, accents removed,
    // two blanks before the year.
    EXPECT_EQ(I::localData(db(), 127, "AM", kHoje), "Sao Paulo de Olivenca-Am,  5 de março de  2026");
}

TEST_F(ImpressaoContratosTest, ModeloEPeriodoLembrados)
{
    // With nothing remembered yet, model 1 is the answer.
    EXPECT_EQ(I::lembrado(db()).modelo, 1);
    I::lembra(db(), 2, "1º semestre de 2027");
    I::Lembrado l = I::lembrado(db());
    EXPECT_EQ(l.modelo, 2);
    EXPECT_EQ(l.periodo, "1º semestre de 2027");
    // A second call replaces the first, and an empty period is accepted.
    I::lembra(db(), 1, "");
    EXPECT_EQ(I::lembrado(db()).modelo, 1);
}

TEST_F(ImpressaoContratosTest, ModelosImpressos)
{
    monta();
    // A clinic not filled in yet prints no mask skeleton ("../-") for its number.
    EXPECT_EQ(I::partes(db(), 1, cliente).contratado.documento, "");
    // These values print in the contract, so changing them here means changing the golden files
    // too.
    Sql::exec(db(),
        "UPDATE CLINICA SET RAZAO_SOCIAL = 'CLINICA MODELO', ENDERECO = 'AV. GOIAS, 100', BAIRRO = 'SETOR SUL', "
        "CEP = '74000000', CIDADE = 3830, ESTADO = 'SP', CNPJ_CPF = '11222333000181', TELEFONE = '6232220000', "
        "E_MAIL = 'contato@modelo.com.br' WHERE ID_EMPRESA = 1");
    // The clinic's texts, saved as the shared editor saves them.
    for (auto [variante, texto] :
        { std::pair { "PADRAO1", "Cláusula primeira: do objeto." }, { "PADRAO2", "Validade da proposta: 30 dias." } })
        DocumentosTexto::grava(db(),
            DocumentosTexto::localiza(db(), QStringLiteral("CONTRATO"), QString::fromLatin1(variante), 0, 0),
            rtf(QString::fromUtf8(texto)));

    I::Opcoes o;
    o.mostrar = I::Mostrar::ServicosExames;
    // The same options go both to the gathering of the data and to the layout, which have to
    // agree. The city, state and date are constant for the golden comparison.
    const auto dump
        = [&](const I::Opcoes& x) { return I::relatorio(I::dados(db(), 1, contrato, x, 127, "AM", kHoje), x).dump(); };
    const QString m1 = dump(o);
    EXPECT_TRUE(m1.contains("Cláusula primeira")) << m1.toStdString();
    // This looks for the letters anywhere in the page, so no other text of the fixture may contain
    // HOM in capitals.
    EXPECT_FALSE(m1.contains("HOM")) << m1.toStdString();
    zktest::confereReferencia(QStringLiteral("tests/contracts/golden"), QStringLiteral("ContratoModelo1"), m1);
    // Model 1 always prints the total and the terms.
    I::Opcoes semOcultar = o;
    semOcultar.ocultarTotal = semOcultar.ocultarTermos = false;
    EXPECT_EQ(dump(semOcultar), m1);
    I::Opcoes so = o;
    // With services alone, the exam section must go together with its heading, not be left as an
    // empty table.
    so.mostrar = I::Mostrar::Servicos;
    EXPECT_FALSE(dump(so).contains("EXAMES CLÍNICOS E COMPLEMENTARES"));

    // Starts from the model 1 options and sets both hide flags explicitly, so the golden page of
    // model 2 includes the exams' total and the terms. This model takes the PADRAO2 text, where
    // model 1 takes PADRAO1.
    I::Opcoes p = o;
    p.modelo = 2;
    p.periodo = QStringLiteral("1º semestre de 2027");
    p.ocultarTotal = p.ocultarTermos = false;
    const QString m2 = dump(p);
    EXPECT_TRUE(m2.contains("Validade da proposta")) << m2.toStdString();
    zktest::confereReferencia(QStringLiteral("tests/contracts/golden"), QStringLiteral("ContratoModelo2"), m2);
    // The proposal hides its exams' total and its terms on request.
    p.ocultarTotal = p.ocultarTermos = true;
    const QString oculto = dump(p);
    EXPECT_FALSE(oculto.contains("Validade da proposta"));
    EXPECT_FALSE(oculto.contains("TERMOS E CONDIÇÕES"));
    // Asks for fewer occurrences and not for none, since other parts of the proposal may use the
    // same label.
    EXPECT_LT(oculto.count("Vlr.Total"), m2.count("Vlr.Total"));
}

TEST_F(ImpressaoContratosTest, PropostaLongaDataNoRodapeDaSegundaPaginaEmDiante)
{
    S::Itens muitos;
    // Eighty exams, X00 to X79, push the proposal past one page. The number is padded to two
    // digits, so 7 becomes X07 and sorting by code keeps the numeric order.
    for (int i = 0; i < 80; ++i)
        muitos << S::Item { QStringLiteral("X%1").arg(i, 2, 10, QChar(u'0')), {}, Moeda::fromDouble(1) };
    monta(true, muitos);
    I::Opcoes o;
    o.modelo = 2;
    const auto r = I::relatorio(I::dados(db(), 1, contrato, o, 127, "AM", kHoje), o);
    const QString dump = r.dump();
    // The leading line break limits the count to the dump's page headers and leaves out the word
    // inside printed text.
    const qsizetype paginas = dump.count(QStringLiteral("\npage "));
    // With a single page the next check would expect 0 dates and prove nothing, so the test stops
    // here.
    ASSERT_GE(paginas, 2) << dump.toStdString();
    EXPECT_EQ(dump.count(QStringLiteral("Sao Paulo de Olivenca-Am,  5 de março de  2026")), paginas - 1);
    // Takes everything before the header of page 2, that is page 1, and looks for the date field
    // by its name in the dump.
    EXPECT_FALSE(dump.section(QStringLiteral("\npage 2"), 0, 0).contains(QStringLiteral("mLocalData")));
}

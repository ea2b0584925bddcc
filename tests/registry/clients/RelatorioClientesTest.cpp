// The printed client listing from the rules alone: the five templates'
// pages against their references, and the listing of clients made in the
// database exported to PDF and read back with pdftotext, without a window.
#include "registry/clients/RelatorioClientes.h"

#include "platform/report/Render.h"
#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"
#include "support/TextoPdf.h"
#include "support/ToolCheck.h"

#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Binds the shared helper to this suite's reference folder. The call inside must stay qualified,
// because an unqualified one would find this two-argument function instead of the one in zktest.
void confereReferencia(const QString& nome, const QString& dump)
{
    zktest::confereReferencia(QStringLiteral("tests/registry/clients/screens/golden"), nome, dump);
}

QList<ListagemClientes::Linha> linhasExemplo()
{
    using ListagemClientes::Linha;
    // The sector comes as one string: a two-character code, one separator and the name. "01
    // INDÚSTRIA" splits into "01" and "INDÚSTRIA"; a code of another length would be cut in the
    // wrong place.
    const auto l = [](int id, const char* nome, const char* tipo, const char* setor, int vidas, QDate ficha,
                       QDate contrato, const char* holding) {
        Linha x;
        x.idCliente = id;
        x.razaoSocial = QString::fromUtf8(nome);
        x.tipoCliente = QString::fromLatin1(tipo);
        x.setorEconomicoCodigo = QString::fromLatin1(setor).left(2);
        x.setorEconomico = QString::fromUtf8(setor).mid(3);
        x.qtdVidas = x.qtdFunc = vidas;
        x.dataUltimoAtendimento = ficha;
        x.vencimentoContrato = contrato;
        // Any non-empty holding name gets id 7, so ALFA and BETA share one holding, and an empty
        // name gives 0.
        x.idHolding = holding[0] ? 7 : 0;
        x.descHolding = QString::fromLatin1(holding);
        x.cnpjCpfFormatado = QStringLiteral("012.345.678-90");
        x.cep = QStringLiteral("74000-000");
        // ALFA with 12 lives and BETA with 7 get a coordinator, while PARTICULAR with 2 leaves the
        // field empty, so the pages cover both states.
        x.medicoCoordenador = vidas > 5 ? QStringLiteral("DR PADRAO") : QString();
        return x;
    };
    // The rows differ in what is absent: PARTICULAR has neither dates nor a holding, ALFA has both
    // dates, and BETA lacks the contract date.
    return { l(1, "PARTICULAR", "(.)-(.)", "01 INDÚSTRIA", 2, QDate(), QDate(), ""),
        l(2, "ALFA LTDA", "(COO)-(PAD)", "01 INDÚSTRIA", 12, QDate(2024, 9, 3), QDate(2027, 6, 30), "GRUPO X"),
        l(3, "BETA SA", "(COO)-()", "02 COMÉRCIO", 7, QDate(2023, 1, 5), QDate(), "GRUPO X") };
}

} // namespace

TEST(RelatorioClientes, TheFiveTemplatesTitlesAndHighlighting)
{
    using ListagemClientes::Agrupamento;
    struct Caso {
        bool analitica;
        Agrupamento agrupamento;
        const char* referencia;
        const char* titulo;
    };
    const Caso casos[] = {
        { false, Agrupamento::SetorEconomico, "sintetica-agrupada", "Listagem de Clientes - Sintética - Agrupado" },
        { true, Agrupamento::SetorEconomico, "analitica-agrupada", "Listagem de Clientes - Analítica - Agrupado" },
        { false, Agrupamento::Nenhum, "sintetica", "Listagem de Clientes - Sintética" },
        { true, Agrupamento::Nenhum, "analitica", "Listagem de Clientes - Analítica" },
        { false, Agrupamento::Holding, "holding", "Listagem de Clientes - Agrupado por Holding" },
    };
    // A fixed time goes into the report, so that the dump compared with the reference does not
    // change from run to run.
    const QDateTime agora(QDate(2025, 7, 1), QTime(9, 30, 0));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.referencia);
        const RelatorioClientes::Escolha e { c.analitica, c.agrupamento };
        EXPECT_EQ(RelatorioClientes::tituloVisualizador(e), QString::fromUtf8(c.titulo));
        // The list is rebuilt for each case because ordena sorts it in place, and the sorting
        // follows the case's grouping before the report is made from it.
        QList<ListagemClientes::Linha> linhas = linhasExemplo();
        ListagemClientes::ordena(linhas, c.agrupamento, ListagemClientes::Ordem::Nome);
        const zk::report::PreparedReport r = RelatorioClientes::relatorio(linhas, e, agora);
        confereReferencia(QString::fromLatin1(c.referencia), r.dump());
        // The cell colours are checked for the three synthetic cases; the analytical ones end with
        // the reference comparison.
        if (c.analitica)
            continue;
        // The client-type cell: white on red for the walk-in client and a missing part.
        QMap<QString, QColor> fundos;
        for (const zk::report::PreparedPage& p : r.pages)
            for (const zk::report::PreparedItem& it : p.items)
                if (it.name == QLatin1String("mTipoCliente")) {
                    // When a text is printed more than once the last fill is kept, but the text
                    // colour is checked on each item.
                    fundos.insert(it.text, it.fill);
                    EXPECT_EQ(it.color, it.fill == QColor(255, 0, 0) ? QColor(Qt::white) : QColor(Qt::black));
                }
        // A cell that was not printed yields an invalid QColor, which equals neither red nor
        // white, so a missing cell fails here too.
        EXPECT_EQ(fundos.value(QStringLiteral("(.)-(.)")), QColor(255, 0, 0));
        EXPECT_EQ(fundos.value(QStringLiteral("(COO)-()")), QColor(255, 0, 0));
        EXPECT_EQ(fundos.value(QStringLiteral("(COO)-(PAD)")), QColor(Qt::white));
    }
}

class RelatorioClientesPdf : public zktest::DbTest { };

TEST_F(RelatorioClientesPdf, ListingOfTheRegistryPrintsToPdf)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    // The eleven digits stored here are looked for below in their printed form, 012.345.678-90.
    const int alfa = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA PDF LTDA" }, { "CNPJ_CPF", "01234567890" } });
    zktest::makeEmployee(db(), alfa);
    zktest::makeEmployee(db(), alfa, { { "NOME", "SEGUNDO EMPREGADO" } });
    zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA PDF SA" } });
    zktest::makeClient(db(), { { "RAZAO_SOCIAL", "GAMA INATIVA PDF" }, { "ATIVO", "N" } });

    QList<ListagemClientes::Linha> linhas
        = ListagemClientes::linhas(db(), ListagemClientes::Filtros {}, { QStringLiteral("PARTICULAR PDF"), 0 });
    const RelatorioClientes::Escolha e;
    ListagemClientes::ordena(linhas, e.agrupamento, ListagemClientes::Ordem::Nome);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("clientes.pdf"));
    zk::report::exportPdf(RelatorioClientes::relatorio(linhas, e), pdf);
    const QString texto = zktest::textoDoPdf(pdf);
    // The total is taken from the listing itself, so the check holds however many other clients
    // the database already has.
    for (const QString& t : { QStringLiteral("LISTAGEM DE CLIENTES - SINTÉTICA"), QStringLiteral("Razão Social"),
             QStringLiteral("ALFA PDF LTDA"), QStringLiteral("012.345.678-90"), QStringLiteral("BETA PDF SA"),
             QStringLiteral("S/ ATEND."), QStringLiteral("Total Geral de Clientes: %1").arg(linhas.size()) })
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n--- in ---\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("GAMA INATIVA PDF"))) << texto.toStdString();
    // indexOf gives -1 for an absent text, which would let a missing ALFA pass this comparison;
    // the contains checks above cover that case.
    EXPECT_LT(texto.indexOf(QStringLiteral("ALFA PDF LTDA")), texto.indexOf(QStringLiteral("BETA PDF SA")));
}

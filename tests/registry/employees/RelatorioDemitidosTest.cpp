// The printed list of dismissed employees from the rules alone: the rows the
// list's search returns, under the clinic's line, exported to PDF and read
// back.
#include "Construtores.h"

#include "platform/data/Sql.h"
#include "platform/report/Render.h"
#include "printing/ClinicaTeste.h"
#include "registry/employees/Demissao.h"
#include "registry/employees/Empregados.h"
#include "support/TestDatabase.h"
#include "support/TextoPdf.h"
#include "support/ToolCheck.h"

#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace D = Demissao;
using namespace zktest::empregados;

namespace {

// Turns a search into the row shape the printed list takes. A query comes from the search text,
// runs on the fixture's database, and each record is flattened to a list of values.
class RelatorioDemitidos : public zktest::DbTest {
protected:
    // The rows as the list holds them after a search over every client.
    QVector<QVariantList> busca(const QString& texto)
    {
        QVector<QVariantList> r;
        // Client 17 is passed together with the all-clients flag, which is why the test may expect
        // ANTÔNIO LIMA, who belongs to client 18. When no query comes back the result is an empty
        // list, the same as a search that finds nobody.
        const auto q = D::consultaDemitidos(17, true, D::BuscaNome, texto);
        if (!q)
            return r;
        // Values are stored by position, in the order of D::kCamposListagem. The names are lost
        // here, so the report must read the columns in that same order.
        for (const QSqlRecord& x : zk::data::Sql::rows(db(), q->sql, q->params)) {
            QVariantList l;
            for (const QString& c : D::kCamposListagem)
                l << x.value(c);
            r << l;
        }
        return r;
    }
};

} // namespace

TEST_F(RelatorioDemitidos, ListaSaiEmPdfComALinhaDaClinicaEOsClientesDeCadaUm)
{
    // Every expectation below reads the PDF back as text, so the tool is required before any data
    // is set up.
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    const QDateTime agora(QDate(2025, 3, 10), QTime(9, 30));
    zktest::impressao::cadastraClinica(db(),
        { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CLÍNICA BOA SAÚDE") },
            { QStringLiteral("CNPJ_CPF"), QStringLiteral("11.222.333/0001-81") },
            { QStringLiteral("ENDERECO"), QStringLiteral("RUA DAS FLORES, 10") },
            { QStringLiteral("BAIRRO"), QStringLiteral("CENTRO") } });
    const auto aurora = makeClient(db(), 17, QStringLiteral("METALÚRGICA AURORA"));
    const auto outro = makeClient(db(), 18, QStringLiteral("TÊXTIL PRIMAVERA"));
    Empregados::Contexto ctx;
    ctx.agora = agora;
    // Hires one employee and returns the new code. The context is shared between calls, so the
    // selected client is set anew each time; otherwise the second client's employee would be saved
    // with the first client still selected.
    const auto admite = [&](const Cliente& cli, const QString& nome) {
        ctx.idClienteSel = cli.id;
        return Empregados::salva(db(), makeEmployee(cli, nome), ctx).codigo;
    };
    // The hiring runs as an argument, so the employee exists and has a code before the dismissal
    // starts.
    D::demiteSemExame(db(), aurora.id, admite(aurora, QStringLiteral("ANA SOUZA")), agora);
    D::demiteSemExame(db(), outro.id, admite(outro, QStringLiteral("ANTÔNIO LIMA")), agora);
    admite(aurora, QStringLiteral("ANDRÉ ATIVO")); // still employed: not listed

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // "AN" begins all three names, so ANDRÉ ATIVO can be missing only because he was not
    // dismissed. "ZZ" begins none and gives a report without rows.
    struct Caso {
        QString busca;
        QStringList aparecem, faltam;
    } casos[] = {
        { QStringLiteral("AN"),
            { QStringLiteral("ANA SOUZA"), QStringLiteral("ANTÔNIO LIMA"), QStringLiteral("METALÚRGICA AURORA"),
                QStringLiteral("TÊXTIL PRIMAVERA") },
            { QStringLiteral("ANDRÉ ATIVO") } },
        { QStringLiteral("ZZ"), {}, { QStringLiteral("ANA SOUZA"), QStringLiteral("ANTÔNIO LIMA") } },
    };
    for (const Caso& k : casos) {
        const QString pdf = dir.filePath(k.busca + QStringLiteral(".pdf"));
        zk::report::exportPdf(D::relatorioDemitidos(db(), 1, busca(k.busca)), pdf);
        const QString texto = zktest::textoDoPdf(pdf, false);
        // These three texts are added to both cases: the title, the clinic's line and a column
        // heading must print even when "ZZ" finds no one. The line joins name, street and district
        // with " - ".
        QStringList aparecem = k.aparecem;
        aparecem << QStringLiteral("Listagem de Empregados Demitidos")
                 << QStringLiteral("CLÍNICA BOA SAÚDE - RUA DAS FLORES, 10 - CENTRO") << QStringLiteral("Função");
        for (const QString& t : aparecem)
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n--- in ---\n" << texto.toStdString();
        for (const QString& t : k.faltam)
            EXPECT_FALSE(texto.contains(t)) << t.toStdString() << "\n--- in ---\n" << texto.toStdString();
    }
}

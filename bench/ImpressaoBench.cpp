// The ASO of a saved record: the print context read from the database (the
// record, employee, client, clinic, physicians, 12 exams, 15 risks and the
// logo), the A4 two-column ASO built from its template and written to PDF
// by the printing rules alone (`BM_AsoA4DaFichaGravadaEmPdf`; budget 150 ms).
// `BM_AsoA4SoMontagem` is the build alone over a context already read.
#include "BancoBench.h"
#include "MainBench.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/report/Imagens.h"
#include "platform/report/Render.h"
#include "printing/ContextoImpressao.h"
#include "printing/MontagemImpressao.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <optional>

#include <benchmark/benchmark.h>

using namespace zk::data;

namespace {

// Seeds one complete record, then times two paths over it. One benchmark reads the context, builds
// the ASO and writes the PDF in each iteration; the other reads the context once and repeats the
// build, so the gap between them is roughly the cost of database reading and PDF output. Both get
// the data through banco(), whose first call does the seeding, and both find the record by the id
// kept in ficha.
struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("IMPRESSAO.FDB"))
    {
        // MATCHING makes this overwrite company 1 when the row already exists and insert it
        // otherwise.
        Sql::exec(conn,
            QStringLiteral("UPDATE OR INSERT INTO EMPRESA (ID_EMPRESA, RAZAO_SOCIAL, ENDERECO, BAIRRO, CEP, CIDADE, "
                           "ESTADO, TELEFONE) VALUES (1, 'CLÍNICA ZETA', 'RUA A, 1', 'CENTRO', '01310100', 3830, 'SP', "
                           "'(11) 5555-0000') MATCHING (ID_EMPRESA)"));
        // A new QImage holds uninitialised pixels, so the fill has to come before the JPEG
        // encoding.
        QImage logo(400, 200, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        Sql::exec(conn,
            QStringLiteral("UPDATE OR INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, LOGOTIPO_EMPRESA) "
                           "VALUES (9001, 1, 1, :L) MATCHING (ID_PARAMETRO)"),
            { { "L", zk::report::jpegFromImage(logo) } });
        // There is no WHERE, so the flag is set in each row the table holds, and no row is added.
        Sql::exec(conn, QStringLiteral("UPDATE PARAMETROS_GERAIS SET ASO_NOVO_MODELO_A4 = 1"));
        // The record below names physicians 9101 and 9102 as examiner and coordinator, so both are
        // inserted before it.
        Sql::exec(
            conn, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, CRM) VALUES (9101, 'DR. A', 'P', '1')"));
        Sql::exec(
            conn, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, CRM) VALUES (9102, 'DRA. B', 'M', '2')"));
        // Client, employee and record are created in this order because each call needs the id
        // returned by the one before.
        const int cli = zktest::makeClient(conn, { { "RAZAO_SOCIAL", "ALFA LTDA" }, { "CNPJ_CPF", "11222333000181" } });
        const int emp = zktest::makeEmployee(conn, cli, { { "NOME", "JOÃO DA SILVA" }, { "CPF", "12345678909" } });
        ficha = zktest::makeRecord(conn, emp,
            { { "TIPO_EXAME", "1" }, { "DATA_RETORNO", QDate(2025, 5, 2) }, { "ID_MEDICO_EXAMINADOR", 9101 },
                { "ID_MEDICO_COORDENADOR_PCMSO", 9102 }, { "OBSERVACAO_ASO", "SEM RESTRIÇÕES." } });
        for (int i = 1; i <= 12; ++i) {
            // Pads to two digits: i = 1 gives B01 and i = 12 gives B12. The same code links the
            // exam type to the record's exam row.
            const QString codigo = QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0'));
            Sql::exec(conn,
                QStringLiteral("UPDATE OR INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO, "
                               "CODIGO_ESOCIAL_TABELA_27) VALUES (1, 'PCMSO', :C, '.', :D, '0295') "
                               "MATCHING (ID_EMPRESA, CODIGO)"),
                { { "C", codigo }, { "D", QStringLiteral("EXAME %1").arg(i) } });
            // Each exam has its own day, with the result one day later: exam 12 is booked on 12
            // April and answered on 13 April 2024, so i + 1 stays within the month.
            Sql::exec(conn,
                QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, DATA_RESULTADO) "
                               "VALUES (:F, :C, :M, :R)"),
                { { "F", ficha }, { "C", codigo }, { "M", QDate(2024, 4, i) }, { "R", QDate(2024, 4, i + 1) } });
        }
        const char* letras = "FQBEX";
        for (int i = 1; i <= 15; ++i) {
            // The index cycles through the five letters: i = 1 gives Q, i = 4 gives X and i = 5
            // wraps to F. Fifteen agents therefore put three under each letter.
            const QString letra = QString(QLatin1Char(letras[i % 5]));
            Sql::exec(conn,
                QStringLiteral(
                    "INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO) VALUES (1, :A, :R, :D)"),
                { { "A", 8000 + i }, { "R", letra }, { "D", QStringLiteral("AGENTE %1").arg(i) } });
            // Uses the same letter and the same id, 8001 to 8015, as the agent row just inserted,
            // so the two agree.
            Sql::exec(conn,
                QStringLiteral("INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, ID_AGENTE) VALUES (:F, :R, :A)"),
                { { "F", ficha }, { "R", letra }, { "A", 8000 + i } });
        }
    }
    int ficha = 0;
};

Banco& banco()
{
    // Built on the first call and shared afterwards, so whichever benchmark runs first pays for
    // the seeding.
    static Banco b;
    return b;
}

void BM_AsoA4DaFichaGravadaEmPdf(benchmark::State& state)
{
    // Fetched before the loop, where the timer is not yet running, so the seeding stays out of the
    // result.
    Banco& b = banco();
    const QString pdf = b.dir.filePath(QStringLiteral("aso.pdf"));
    for (auto _ : state) {
        // Loaded anew in each pass so that the database reads are part of the measured time.
        ImpressaoFicha::Contexto ctx = ImpressaoFicha::carrega(b.conn, b.ficha, 1, 1);
        // These two fields are set after the load because each pass starts from a fresh context.
        ctx.editor.situacao = QStringLiteral("A");
        ctx.editor.dadosQRCode = QStringLiteral("ASO 1");
        benchmark::DoNotOptimize(ImpressaoFicha::MontagemImpressao().asoEmPdf(ctx, pdf));
    }
}
// A fixed count replaces the library's own choice of iterations: exactly 20 PDFs are written, all
// to the same path.
BENCHMARK(BM_AsoA4DaFichaGravadaEmPdf)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_AsoA4SoMontagem(benchmark::State& state)
{
    Banco& b = banco();
    // Read once outside the loop, so the passes below share one context and no database time is
    // counted.
    ImpressaoFicha::Contexto ctx = ImpressaoFicha::carrega(b.conn, b.ficha, 1, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ImpressaoFicha::MontagemImpressao().monta(QStringLiteral("frxAsoA4Padrao_2_Colunas"), ctx).pageCount());
}
BENCHMARK(BM_AsoA4SoMontagem)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

// The rules alone under a GUI application: painting the pages needs fonts,
// not widgets.
ZK_BENCH_MAIN_RELATORIOS

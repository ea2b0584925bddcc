// The panel's share of an event run: 1,000 ticked S-2220 events of one
// client (built from their medical records, two exams each, outside the
// timing) validated with their verdicts written, then generated end to end:
// the shipped template filled from each row and its exams, the engine's
// conversion with schema validation, the XML file written and read back and
// the six columns stored, one transaction per event.

#include "MainBench.h"
#include "BancoBench.h"
#include "esocial/GeraS2220.h"
#include "esocial/GeracaoXML.h"
#include "esocial/PainelESocial.h"
#include "esocial/ValidacaoEventos.h"
#include "esocial/engine/MotorESocial.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Sets both the number of rows seeded and the number each stage must report back: validation and
// generation are compared with it, and it scales the item count at the end.
constexpr int kEventos = 1000;

// One client with its sector, function, a group with three agents, two
// physicians, and 1,000 employees with a periodic record of two exams, an
// S-2240 already generated and the S-2220 event of the record, ticked.
struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("ESOCIAL_XML.FDB"), QStringLiteral("bench_esocial_xml"))
    {
        using namespace zk::data;
        {
            // The transaction lives in its own block so that it is committed and closed, along
            // with the prepared queries declared after it, before the event launch below uses the
            // same connection.
            Transaction t(conn);
            auto x = [&](const QString& sql, const Params& ps = {}) { Sql::exec(conn, sql, ps); };
            x(QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO, CNPJ_CPF, TPINSC, GRUPO_ESOCIAL) "
                             "VALUES (1, 'CLIENTE', 'S', '11222333000181', 1, 2)"));
            x(QStringLiteral("INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO, LOCALAMB, TPINSC, NRINSC) "
                             "VALUES (1, 1, 'PRODUÇÃO', 1, 1, '11222333000181')"));
            x(QStringLiteral("INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO, DESCRICAO, ATIVIDADES_DESENVOLVIDAS) "
                             "VALUES (1, 1, 'OPERADOR', 'Opera a prensa.')"));
            // The scope row is the parent of the function and agent rows that follow; they refer
            // to it by the literal ID_ESCOPO 1, so that key has to stay the same in all three
            // inserts.
            x(QStringLiteral(
                "INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE) VALUES (1, 1, 1, 2026)"));
            x(QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (1, 1)"));
            // Advances once per code, giving the three agents the keys 1, 2 and 3 within scope 1.
            int agente = 1;
            for (const char* cod : { "01.01.001", "02.01.001", "05.01.001" })
                x(QStringLiteral("INSERT INTO ESCOPO_TABELA24_AGE_NOC (ID_CODIGO, ID_ESCOPO, COD_ESOCIALTABELA24) "
                                 "VALUES (:I, 1, :C)"),
                    { { QStringLiteral("I"), agente++ }, { QStringLiteral("C"), QString::fromLatin1(cod) } });
            // Both physicians share the same registration data and differ only in their key. The
            // medical records below name 1 as examiner and 2 as PCMSO coordinator.
            for (int m = 1; m <= 2; ++m)
                x(QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, RESPREG_CPFRESP, RESPREG_IDEOC, RESPREG_NROC, "
                                 "RESPREG_UFOC) VALUES (:M, 'DR. TESTE', '11144477735', '1', '12345', 'SP')"),
                    { { QStringLiteral("M"), m } });
            const char* exames[] = { "AUD", "HMG" };
            // Parallel to exames: index 0 pairs AUD with 0281 and index 1 pairs HMG with 0693.
            // Reordering one array alone would give the exams each other's code.
            const char* codigos[] = { "0281", "0693" };
            for (int i = 0; i < 2; ++i)
                x(QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO, "
                                 "CODIGO_ESOCIAL_TABELA_27) VALUES (1, 'COMPL', :C, '-', :C, :T)"),
                    { { QStringLiteral("C"), QString::fromLatin1(exames[i]) },
                        { QStringLiteral("T"), QString::fromLatin1(codigos[i]) } });
            // Each statement is prepared once and executed again for every employee, so the bulk
            // of the seeding does not prepare its SQL per row.
            QSqlQuery emp(conn.db()), fic(conn.db()), exa(conn.db()), s2240(conn.db());
            emp.prepare(QStringLiteral(
                "INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, CPF, CATEGORIA_TRABALHADOR, CODIGO_SETOR, "
                "CODIGO_FUNCAO, DATA_ADMISSAO) VALUES (1, ?, ?, '52998224725', '101', 1, 1, ?)"));
            fic.prepare(QStringLiteral(
                "INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, DATA_EXAME, SITUACAO, "
                "ID_SETOR, ID_FUNCAO, ID_MEDICO_EXAMINADOR, ID_MEDICO_COORDENADOR_PCMSO) VALUES "
                "(?, 1, ?, '1', ?, 'A', 1, 1, 1, 2)"));
            exa.prepare(QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, "
                                       "RESULTADO) VALUES (?, ?, ?, 'N')"));
            s2240.prepare(QStringLiteral("INSERT INTO ES1_EVENTOS_S_2240 (ID_EVENTO, ID_CLIENTE, ID_EMPREGADO, "
                                         "GERADO) VALUES (?, 1, ?, 'S')"));
            // Used for both the record and its exams. It falls after the 1 January 2026 date given
            // to LancaEventosS2220 and within the year 2026 given to the scope and to ValidaDados.
            const QDateTime quando(QDate(2026, 3, 10), QTime(0, 0));
            for (int e = 1; e <= kEventos; ++e) {
                // Values bind by position, so the order of the addBindValue calls must follow the
                // question marks in the prepared text.
                emp.addBindValue(e);
                // Pads the number to five digits with zeros: employee 7 becomes EMPREGADO 00007.
                emp.addBindValue(QStringLiteral("EMPREGADO %1").arg(e, 5, 10, QChar(u'0')));
                emp.addBindValue(QDateTime(QDate(2020, 1, 6), QTime(0, 0)));
                emp.exec();
                // The record takes the employee's number as its own key, so e is bound twice,
                // first as ID_FICHA and then as ID_EMPREGADO.
                fic.addBindValue(e);
                fic.addBindValue(e);
                fic.addBindValue(quando);
                fic.exec();
                // Adds one row per exam code to record e, 2,000 exam rows for the 1,000 records.
                for (const char* ex : exames) {
                    exa.addBindValue(e);
                    exa.addBindValue(QString::fromLatin1(ex));
                    exa.addBindValue(quando);
                    exa.exec();
                }
                s2240.addBindValue(100000 + e);
                s2240.addBindValue(e);
                s2240.exec();
            }
            t.commit();
        }
        eSocial::LancaEventosS2220(conn, 1, QDate(2026, 1, 1), 2);
        // There is no WHERE clause, so every launched event is ticked; eventosMarcados later picks
        // its events from the ticked list.
        Sql::exec(conn, QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 1"));
    }
};

void BM_MilEventosS2220MarcadosValidadosEGerados(benchmark::State& state)
{
    // Built before the timed loop, which keeps the seeding out of the measurement.
    Banco b;
    zk::esocial::MotorESocial motor;
    motor.pastaEsquemas = zktest::sourceDir() + QStringLiteral("/esocial");
    eSocial::ParametrosGeracao p;
    p.idCliente = 1;
    p.pastaTemplates = zktest::sourceDir() + QStringLiteral("/TX2");
    p.pastaSaida = b.dir.filePath(QStringLiteral("xml"));
    eSocial::FiltroPainel f;
    f.idCliente = 1;
    // The lambda holds the engine by reference, so motor must outlive converte. One engine, with
    // its schema folder already set, serves all the conversions.
    const eSocial::ConversorTX2 converte
        = [&motor](const QString& tx2, int sequencia) { return motor.gerarXmlPorTx2(tx2, sequencia); };
    for (auto _ : state) {
        const auto lista = eSocial::listaEventos(b.conn, eSocial::Evento::S2220, f);
        const auto v = eSocial::ValidaDados(
            b.conn, eSocial::Evento::S2220, eSocial::linhasAValidar(eSocial::Evento::S2220, lista), 2026, {});
        if (v.validos != kEventos) {
            state.SkipWithError("not every event validated");
            break;
        }
        // The list is read again because validation has just written its verdicts to the database;
        // lista was loaded earlier and does not carry them.
        const auto depois = eSocial::listaEventos(b.conn, eSocial::Evento::S2220, f);
        const auto g
            = eSocial::GeracaoXMLS2220(b.conn, eSocial::eventosMarcados(eSocial::Evento::S2220, depois), converte, p);
        // Success alone is not enough: a run that generated, say, 999 events would report a time
        // for less work than the item count claims.
        if (!g.ok || g.gerados != kEventos) {
            state.SkipWithError(g.erro.toUtf8().constData());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kEventos);
}
// Fixed at one iteration because the database is not reset inside the loop: a second pass would
// meet events already generated, with their columns stored, and would measure different work.
BENCHMARK(BM_MilEventosS2220MarcadosValidadosEGerados)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

ZK_BENCH_MAIN

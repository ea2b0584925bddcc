// Saving a medical record over a large clinic's data: 2,000 clients, 100,000
// employees and 400,000 records with two exams each. The record saved is a
// periodic record, Apto, of an employee with 20 earlier records, with 8
// exams (all with results) and 6 risks. The first benchmark measures the
// save (checks, the one transaction, the employee's marks) for a client
// without eSocial events; the second, apart, the same save for a client
// that generates them: the eSocial checks and the S-2220 hand-over after the
// commit, to a builder that does nothing.
#include "BancoBench.h"
#include "MainBench.h"
#include "ModuloBench.h"
#include "core/ConfigBD.h"
#include "core/DMBase.h"
#include "core/RegistroServicos.h"
#include "core/ServicosEventos.h"
#include "medical_record/GravacaoFicha.h"
#include "medical_record/NovaFicha.h"
#include "medical_record/OpenRecord.h"
#include "platform/data/Connection.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/Transaction.h"
#include "support/DialogosRoteiro.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace zk::data;
using zkbench::roda;

namespace {

// The fixture repeats this number: record 20 alone gets 8 exams and 6 risks, the others of the
// employee get 2 of each. It is also the latest, dated 1,200 days after 2018-01-01, on 2021-04-15.
constexpr int kFicha = 20; // the employee's last record: the one saved

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("GRAVA.FDB"), QStringLiteral("bench_grava"))
    {
        Transaction t(conn);
        QSqlQuery q(conn.db());
        // Every client names doctor 921 as coordinator. The same number appears in the insert that
        // follows, in tela() and in pedidoPeriodico(), and has to agree in all of them.
        roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 2000) DO BEGIN "
            "INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO, COORDENACAO_TIPO, ID_MEDICO_COORDENADOR) "
            "VALUES (:I, 'CLIENTE ' || :I, 'S', 1, 921); I = I + 1; END END");
        roda(q,
            "INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, RESPREG_IDEOC, RESPREG_NROC, RESPREG_UFOC) VALUES "
            "(921, 'DR COORDENA', 'M', '1', '1234', 'SP')");
        roda(q, "INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (1, 1, 'PRODUCAO')");
        roda(q, "INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (1, 1, 'OPERADOR')");
        roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 100000) DO BEGIN "
            "INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, SEXO, CODIGO_SETOR, CODIGO_FUNCAO, "
            "DATA_NASCIMENTO, CPF, MATRICULA_NO_EMPREGADOR) VALUES (MOD(:I - 1, 2000) + 1, :I, 'EMPREGADO ' || :I, "
            "'M', 1, 1, DATE '1985-01-01', '12345678901', '77'); I = I + 1; END END");
        // 'E0' plus one digit: the loop must not pass 9. The agents 100 to 109 made here also
        // serve the groups of clients 3 and 4.
        roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10) DO BEGIN "
            "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS, CODIGO_ESOCIAL_TABELA_27) "
            "VALUES (1, 'COMPLEMENT', 'E0' || :I, 'EXAME ' || :I, '', '0281'); "
            "INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA) VALUES "
            "(1, 100 + :I, 'F', 'AGENTE ' || :I, 'AGENTE ' || :I); I = I + 1; END END");
        // Employee 1 of client 1: 20 records; the last one has 8 exams and 6 risks.
        roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE J INTEGER; BEGIN WHILE (I <= 20) DO BEGIN "
            "INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, DATA_EXAME, SITUACAO, "
            "ID_SETOR, ID_FUNCAO, DATA_CONCLUSAO, DATA_RETORNO) VALUES (:I, 1, 1, IIF(:I = 1, '0', '1'), "
            "DATEADD(DAY, 60 * :I, DATE '2018-01-01'), 'A', 1, 1, DATEADD(DAY, 60 * :I, DATE '2018-01-01'), "
            "DATEADD(DAY, 60 * :I + 365, DATE '2018-01-01')); J = 0; WHILE (J < IIF(:I = 20, 8, 2)) DO BEGIN "
            "INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) VALUES (:I, "
            "'E0' || :J, DATEADD(DAY, 60 * :I, DATE '2018-01-01'), 'N'); J = J + 1; END "
            "J = 0; WHILE (J < IIF(:I = 20, 6, 2)) DO BEGIN INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, "
            "ID_AGENTE) VALUES (:I, 'F', 100 + :J); J = J + 1; END I = I + 1; END END");
        // E runs from 2 to 100,000 and never gives 1, so employee 1 keeps exactly the 20 records
        // above. Record 21 goes to employee 23, and record 99,999 to employee 2.
        roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 21; DECLARE E INTEGER; DECLARE J INTEGER; BEGIN "
            "WHILE (I <= 400000) DO BEGIN E = 2 + MOD(:I, 99999); "
            "INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, DATA_EXAME, SITUACAO) "
            "VALUES (:I, MOD(:E - 1, 2000) + 1, :E, '1', DATEADD(DAY, MOD(:I, 3000), DATE '2015-01-01'), "
            "'A'); J = 0; WHILE (J < 2) DO BEGIN INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, "
            "DATA_MARCACAO, RESULTADO) VALUES (:I, 'E0' || :J, DATE '2020-01-01', 'N'); J = J + 1; END "
            "I = I + 1; END END");
        // The new records: clients 3 (8 exams, 3 risks) and 4 (16 exams, 6
        // risks), each with a PCMSO group on its sector and function and 600
        // employees with one earlier admission each (a fresh employee per
        // creation, so every one sees the same history).
        roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 16) DO BEGIN "
            "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS, CODIGO_ESOCIAL_TABELA_27) "
            "VALUES (1, 'COMPLEMENT', 'N' || LPAD(:I, 2, '0'), 'ESCOPO ' || :I, '', '0281'); I = I + 1; END END");
        // The sizes come from the client number: 8 * (C - 2) exams and 3 * (C - 2) risks.
        // Employees are numbered 100000 + 1000 * C + I, so client 3 has 103000 to 103599 and
        // client 4 has 104000 to 104599, clear of the first 100,000. Their earlier records run
        // from 503000 to 504599. The admission holds exam E00, while the group asks only for N
        // codes, so none of the group's exams was attended before.
        roda(q,
            "EXECUTE BLOCK AS DECLARE C INTEGER = 3; DECLARE I INTEGER; DECLARE G INTEGER; BEGIN "
            "WHILE (C <= 4) DO BEGIN "
            "INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (:C, :C, 'PRODUCAO'); "
            "INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (:C, :C, 'OPERADOR'); "
            "INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, DESCRICAO) VALUES (NEXT VALUE FOR CODIGO_PCMSO, "
            ":C, 2025, 'CLIENTE'); G = NEXT VALUE FOR CODIGO_ESCOPO_PCMSO; "
            "INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE, DESCRICAO) VALUES (:G, :C, :C, "
            "2025, 'GRUPO'); INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (:G, :C); I = 0; "
            "WHILE (I < 8 * (C - 2)) DO BEGIN INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ADMISSIONAL, "
            "PERIODICO, MUDANCA, RETORNO, DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE) VALUES (:G, "
            "'N' || LPAD(:I, 2, '0'), 'S', 'S', 'S', 'S', 'S', 12, 12); I = I + 1; END I = 0; "
            "WHILE (I < 3 * (C - 2)) DO BEGIN INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) "
            "VALUES (:G, 'F', 100 + :I); I = I + 1; END I = 0; "
            "WHILE (I < 600) DO BEGIN INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, SEXO, CODIGO_SETOR, "
            "CODIGO_FUNCAO, DATA_NASCIMENTO, CPF, MATRICULA_NO_EMPREGADOR) VALUES (:C, 100000 + 1000 * :C + :I, "
            "'NOVO ' || :I, 'M', :C, :C, DATE '1985-01-01', '12345678901', '77'); "
            "INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, DATA_EXAME, SITUACAO, "
            "ID_SETOR, ID_FUNCAO, DATA_CONCLUSAO, DATA_RETORNO) VALUES (500000 + 1000 * :C + :I, :C, "
            "100000 + 1000 * :C + :I, '0', DATE '2024-01-10', 'A', :C, :C, DATE '2024-01-10', DATE '2025-01-10'); "
            "INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) VALUES (500000 + "
            "1000 * :C + :I, 'E00', DATE '2024-01-10', 'N'); I = I + 1; END C = C + 1; END END");
        // The records above were inserted with explicit numbers, up to 504599. The sequence has to
        // start beyond them, or a record created by a benchmark could collide with one of the
        // fixture.
        roda(q, "ALTER SEQUENCE CODIGO_FICHA_MEDICA RESTART WITH 600001");
        // Committed before the data module opens the database by its path, as its own connection
        // sees only committed rows.
        t.commit();
        zkbench::atualizaEstatisticas(conn);
    }
};

Banco& banco()
{
    // Shared by every benchmark of the program, so what one writes is there for the next. This is
    // why the new records below take a fresh employee each time.
    static Banco b;
    return b;
}

struct Modulo : zkbench::ModuloBench {
    Modulo()
        : ModuloBench(banco().path)
    {
        // A copy: the company and user take effect only when defineSessao hands it back, before
        // the client is selected.
        Sessao s = dm.sessao();
        s.IdEmpresaSel = 1;
        s.IdUsuarioSel = 1;
        dm.defineSessao(s);
        dm.cliente().seleciona(1);
    }
};

// What the editor's screen would pass to the save. The doctor's name and number must be those of
// the fixture's MEDICO row.
GravacaoFicha::Tela tela()
{
    GravacaoFicha::Tela t;
    t.medicoAtual = QStringLiteral("DR COORDENA");
    t.indiceApto = 0;
    t.indiceFaturar = 0;
    t.nomeCliente = QStringLiteral("CLIENTE 1");
    t.idMedicoCoordenador = 921;
    return t;
}

// Saves the same record over and over. Only the flag of client 1 and the registered builder differ
// between the two cases.
void grava(benchmark::State& state, bool eSocial)
{
    Modulo m;
    if (!m.ok) {
        state.SkipWithError("sem conexão");
        return;
    }
    // In place before the first save, so that a dialog does not stop the run; its texts explain a
    // failed save below.
    zktest::DialogosGuard dialogos;
    // Written in both cases, since the database is shared and the flag may still hold the other
    // benchmark's value.
    QSqlQuery(m.dm.dbTolvane().db())
        .exec(QStringLiteral("UPDATE CLIENTE SET GERAR_EVENTOS_DO_ESOCIAL = %1 WHERE ID_CLIENTE = 1")
                  .arg(eSocial ? 1 : 0));
    // The client was selected when the module was built, before the update, so it is read again to
    // bring in the new flag.
    m.dm.cliente().recarrega();
    // Clears whatever an earlier benchmark registered, so the case without eSocial starts with no
    // builder.
    Servicos::remove();
    // The builder only answers true, so the time covers the checks and the hand-over but not the
    // making of an event.
    if (eSocial)
        Servicos::registra<ServicosEventos::GeraEventoS2220>(
            ServicosEventos::kGeraEventoS2220, [](zk::data::Connection&, int, int, int) { return true; });
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Opened again on each pass, with the clock stopped, so that every save starts from the
        // record as the last one left it.
        OpenRecord f = OpenRecord::abre(m.dm.sessao(), m.dm.parametros(), m.dm.cliente().contexto(), kFicha);
        // A new text each time, "GRAVACAO 1", "GRAVACAO 2", so the record always has a change to
        // write.
        f.define(QStringLiteral("OBSERVACOES"), QStringLiteral("GRAVACAO %1").arg(++n));
        state.ResumeTiming();
        const GravacaoFicha::Resultado r
            = GravacaoFicha::grava(m.dm.sessao(), m.dm.parametros(), m.dm.cliente().contexto(), f, tela());
        // A refused save ends the benchmark at once, as its time would not be that of a save. The
        // dialog texts become the error message.
        if (!r.gravada) {
            state.SkipWithError(qPrintable(dialogos->textos().join(QLatin1Char('|'))));
            return;
        }
    }
    // Leaves no builder behind for the benchmarks that run next.
    Servicos::remove();
}

void BM_GravaPeriodicoCom8Exames6Riscos(benchmark::State& state)
{
    grava(state, false);
}
BENCHMARK(BM_GravaPeriodicoCom8Exames6Riscos)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_GravaPeriodicoComEventoS2220(benchmark::State& state)
{
    grava(state, true);
}
BENCHMARK(BM_GravaPeriodicoComEventoS2220)->Unit(benchmark::kMillisecond)->Iterations(50);

// A new periodic record: created as the new-record dialog's "&Ok" creates it
// (OpenRecord::cria) and saved by the editor's first save, on a fresh employee
// of the client whose group brings `exames` exams and `riscos` risks.
int clienteDoTamanho(int exames)
{
    // The inverse of the fixture's 8 * (C - 2): 8 exams belong to client 3 and 16 to client 4. Any
    // other size would also land on client 4, so the Arg values must stay at these two.
    return exames == 8 ? 3 : 4;
}

NovaFicha::Pedido pedidoPeriodico()
{
    NovaFicha::Pedido p;
    p.tipo = QStringLiteral("1");
    // Type '1' is the periodic record, and the date falls after the return date of the earlier
    // admission, 2025-01-10.
    p.dataExame = QDate(2026, 1, 12);
    p.proximoPeriodico = QDate(2027, 1, 12);
    p.idMedicoCoordenador = 921;
    p.medicoCoordenador = QStringLiteral("DR COORDENA");
    return p;
}

// n picks the employee within the client, from 0 to 599: client 3 with n = 5 is employee 103005.
// Callers must not repeat an n, because a second record would see a longer history than the first.
OpenRecord criaNova(Modulo& m, int cliente, int n)
{
    NovaFicha::Contexto ctx;
    ctx.empregado = NovaFicha::empregado(m.dm.dbTolvane(), 100000 + 1000 * cliente + n);
    // A fixed day, equal to the date of the exam, so the result does not depend on when the
    // benchmark runs.
    ctx.dataAtual = QDate(2026, 1, 12);
    ctx.medicoCoordenadorPadrao = QStringLiteral("DR COORDENA");
    return OpenRecord::cria(m.dm.sessao(), m.dm.parametros(), m.dm.cliente().contexto(), m.dm.Cliente_Avulso_Particular,
        ctx, pedidoPeriodico());
}

// The data module with the client of the new records selected, no eSocial
// builder and the dialogs scripted.
struct ModuloNovo : Modulo {
    explicit ModuloNovo(int cliente)
    {
        // Replaces client 1, which the base selected. The dialog guard is a member, so it is
        // already in place when this body runs.
        if (ok)
            dm.cliente().seleciona(cliente);
        Servicos::remove();
    }
    // False, the benchmark skipped, without a connection.
    bool pronto(benchmark::State& state)
    {
        if (!ok)
            state.SkipWithError("sem conexão");
        return ok;
    }
    zktest::DialogosGuard dialogos;
};

GravacaoFicha::Tela telaNova(int cliente)
{
    GravacaoFicha::Tela t = tela();
    // The group's exams are new in this record and have no results yet, unlike those of the record
    // that grava() saves.
    t.indiceApto = 2; // awaiting the results
    t.nomeCliente = QStringLiteral("CLIENTE %1").arg(cliente);
    return t;
}

// The row count of every user table, for ZK_BENCH_LINHAS: what one creation
// and save writes, read back from a product run.
QMap<QString, int> contagens(Connection& c)
{
    QMap<QString, int> r;
    QSqlQuery q(c.db());
    // Leaves out the system tables and the views. RDB$ names are padded with blanks, hence the
    // TRIM.
    q.exec(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                          "AND RDB$VIEW_BLR IS NULL"));
    QStringList nomes;
    while (q.next())
        nomes << q.value(0).toString();
    for (const QString& n : nomes) {
        QSqlQuery k(c.db());
        // A table that cannot be counted is simply left out of the map, and reads as 0 when the
        // counts are compared.
        if (k.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(n)) && k.next())
            r.insert(n, k.value(0).toInt());
    }
    return r;
}

// With soGravacao the creation runs with the clock stopped and only the save is timed; otherwise
// both are. The steps are the same, so the difference between the two benchmarks is the cost of
// the creation.
void criaEGrava(benchmark::State& state, bool soGravacao)
{
    const int exames = int(state.range(0));
    const int cliente = clienteDoTamanho(exames);
    ModuloNovo m(cliente);
    if (!m.pronto(state))
        return;
    // Indexed by client number, hence five places for clients 3 and 4. It is static so that both
    // benchmarks draw from one count: if the first uses employees 0 to 19, the second goes on from
    // 20.
    static int proximo[5] = {};
    const bool linhas = qEnvironmentVariableIsSet("ZK_BENCH_LINHAS");
    const quint64 preparos = zk::data::firebird::prepares();
    for (auto _ : state) {
        const int n = proximo[cliente]++;
        // Stops at 400 because the reference uses employees 400 to 598, and 599 for its model
        // record.
        if (n >= 400) {
            state.SkipWithError("empregados novos esgotados");
            return;
        }
        QMap<QString, int> antes;
        // Counting every table is slow, so it is done with the clock stopped, here and after the
        // save.
        if (linhas) {
            state.PauseTiming();
            antes = contagens(m.dm.dbTolvane());
            state.ResumeTiming();
        }
        if (soGravacao)
            state.PauseTiming();
        OpenRecord f = criaNova(m, cliente, n);
        if (soGravacao)
            state.ResumeTiming();
        const GravacaoFicha::Resultado r
            = GravacaoFicha::grava(m.dm.sessao(), m.dm.parametros(), m.dm.cliente().contexto(), f, telaNova(cliente));
        if (!r.gravada) {
            // The reason may be in a dialog or in the result's own messages, so both go into the
            // error.
            QStringList t = m.dialogos->textos();
            for (const auto& x : r.mensagens)
                t << x.texto;
            state.SkipWithError(qPrintable(t.join(QLatin1Char('|'))));
            return;
        }
        if (linhas) {
            state.PauseTiming();
            const QMap<QString, int> depois = contagens(m.dm.dbTolvane());
            // Prints only the tables whose count changed; an update that adds no row does not
            // show.
            for (auto it = depois.cbegin(); it != depois.cend(); ++it)
                if (it.value() != antes.value(it.key()))
                    std::fprintf(stderr, "%s +%d\n", qPrintable(it.key()), it.value() - antes.value(it.key()));
            state.ResumeTiming();
        }
    }
    // Statements the driver prepared per iteration (the creation's too,
    // timed or not).
    if (state.iterations() > 0)
        state.counters["preparos"] = double(zk::data::firebird::prepares() - preparos) / double(state.iterations());
}

void BM_CriaEGravaNovoPeriodico(benchmark::State& state)
{
    criaEGrava(state, false);
}
BENCHMARK(BM_CriaEGravaNovoPeriodico)
    ->ArgName("exames")
    ->Arg(8)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_GravaNovoPeriodico(benchmark::State& state)
{
    criaEGrava(state, true);
}
BENCHMARK(BM_GravaNovoPeriodico)->ArgName("exames")->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(20);

// The reference: the rows one creation and save leaves (read back from a
// product run on an employee of the same client), written again for a fresh
// employee as plain INSERTs in one transaction through QtSql, each statement
// prepared once per transaction.
struct Modelo {
    // Each row in linhas holds its values in the order of colunas, so the two are read by the same
    // index.
    QString tabela;
    QStringList colunas;
    QVector<QVariantList> linhas;
};

// Reads back what one product save left in each table, as rows ready to be inserted again under
// other keys.
QVector<Modelo> modelos(Connection& c, int idFicha, int idEmpregado)
{
    // The order matters twice: FICHA_MEDICA comes first, so the parent row is written before its
    // children, and the caller finds the exams at index 1. The last table is keyed by the employee
    // instead of the record.
    const std::pair<const char*, const char*> fontes[] = { { "FICHA_MEDICA", "ID_FICHA" },
        { "FICHA_MEDICA_EXAMES", "ID_FICHA" }, { "FICHA_MEDICA_RISCOS", "ID_FICHA" },
        { "ASO_NUMERO_CONTROLE", "ID_FICHA" }, { "LISTA_CHAMADA", "ID_FICHA" }, { "TCP_IP_CONTROL", "ID_FICHA_MEDICA" },
        { "ETIQUETAS_ADMISSIONAL", "ID_EMPREGADO" } };
    QVector<Modelo> r;
    for (const auto& [tabela, chave] : fontes) {
        QSqlQuery q(c.db());
        q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = :K").arg(QLatin1String(tabela), QLatin1String(chave)));
        q.bindValue(
            QStringLiteral(":K"), QLatin1String(chave) == QLatin1String("ID_EMPREGADO") ? idEmpregado : idFicha);
        q.exec();
        Modelo m;
        m.tabela = QLatin1String(tabela);
        while (q.next()) {
            const QSqlRecord rec = q.record();
            // The columns are settled by the first row, without its nulls, because all rows of the
            // table go through a single INSERT.
            if (m.colunas.isEmpty())
                for (int i = 0; i < rec.count(); ++i)
                    if (!rec.isNull(i))
                        m.colunas << rec.fieldName(i).toUpper();
            QVariantList l;
            for (const QString& col : m.colunas)
                l << rec.value(col);
            m.linhas << l;
        }
        r << m;
    }
    return r;
}

void BM_ReferenciaNovoPeriodico(benchmark::State& state)
{
    const int exames = int(state.range(0));
    const int cliente = clienteDoTamanho(exames);
    ModuloNovo m(cliente);
    if (!m.pronto(state))
        return;
    // The model is made by the product itself, before the loop, on the client's last employee,
    // which neither range of timed employees reaches.
    OpenRecord f = criaNova(m, cliente, 599);
    GravacaoFicha::grava(m.dm.sessao(), m.dm.parametros(), m.dm.cliente().contexto(), f, telaNova(cliente));
    const QVector<Modelo> ms = modelos(m.dm.dbTolvane(), f.idFicha(), f.empregado.codigo);
    // Without this check a model that failed to save or brought too few exams would leave the
    // reference with less to write and a time too good to compare.
    if (ms[1].linhas.size() != exames) {
        state.SkipWithError("a ficha modelo não tem os exames do grupo");
        return;
    }
    QSqlDatabase db = m.dm.dbTolvane().db();
    // A separate count from the one in criaEGrava. The two ranges, 0 to 399 and 400 to 598, keep
    // them from sharing an employee.
    static int proximo[5] = {};
    for (auto _ : state) {
        const int n = 400 + proximo[cliente]++;
        if (n >= 599) {
            state.SkipWithError("empregados novos esgotados");
            return;
        }
        const int empregado = 100000 + 1000 * cliente + n;
        // Taking the number, the inserts and the commit all fall in one timed transaction.
        db.transaction();
        QSqlQuery id(db);
        id.exec(QStringLiteral("SELECT NEXT VALUE FOR CODIGO_FICHA_MEDICA FROM RDB$DATABASE"));
        id.next();
        // Fetched ahead because the same number goes into the record and all the rows that refer
        // to it.
        const int idFicha = id.value(0).toInt();
        for (const Modelo& mo : ms) {
            QStringList valores;
            // These two keys belong to a single row each, so the server draws them inside the
            // INSERT, with no extra round trip. The other columns get a marker.
            for (const QString& col : mo.colunas)
                valores << (col == QLatin1String("ID_CHAMADA")   ? QStringLiteral("NEXT VALUE FOR CODIGO_CHAMADA")
                        : col == QLatin1String("ID_ASOCONTROLE") ? QStringLiteral("NEXT VALUE FOR CODIGO_ASO_CONTROLE")
                                                                 : QStringLiteral("?"));
            QSqlQuery q(db);
            // Prepared once per table and run for each of its rows: 16 exams cost one preparation,
            // not 16.
            q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(mo.tabela, mo.colunas.join(QLatin1Char(',')), valores.join(QLatin1Char(','))));
            for (const QVariantList& l : mo.linhas) {
                // k counts the markers and i the columns. They part at a column filled from a
                // sequence, which has no marker: with ID_CHAMADA first, the column at i = 1 binds
                // to marker 0.
                int k = 0;
                for (int i = 0; i < mo.colunas.size(); ++i) {
                    const QString& col = mo.colunas[i];
                    if (col == QLatin1String("ID_CHAMADA") || col == QLatin1String("ID_ASOCONTROLE"))
                        continue;
                    QVariant v = l[i];
                    // Only the keys change; every other value is the model's own, so the rows have
                    // the same content as the product's.
                    if (col == QLatin1String("ID_FICHA") || col == QLatin1String("ID_FICHA_MEDICA"))
                        v = idFicha;
                    else if (col == QLatin1String("ID_EMPREGADO"))
                        v = empregado;
                    q.bindValue(k++, v);
                }
                // Undoes the rows already written for this employee, so a failed pass leaves no
                // partial record.
                if (!q.exec()) {
                    state.SkipWithError(qPrintable(q.lastError().text()));
                    db.rollback();
                    return;
                }
            }
        }
        // Inside the loop, so the time includes the commit.
        db.commit();
    }
}
BENCHMARK(BM_ReferenciaNovoPeriodico)
    ->ArgName("exames")
    ->Arg(8)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace

ZK_BENCH_MAIN

// Saving a medical record over a large clinic's data: 2,000 clients, 100,000
// employees and 400,000 records with two exams each. The record saved is a
// periodic record, Apto, of an employee with 20 earlier records, with 8
// exams (all with results) and 6 risks. The first benchmark measures the
// save (checks, the one transaction, the employee's marks) for a client
// without eSocial events; the second, apart, the same save for a client
// that generates them: the eSocial checks and the S-2220 hand-over after the
// commit, to a builder that does nothing.
#include "MainBench.h"
#include "BancoBench.h"
#include "ModuloBench.h"
#include "core/ConfigBD.h"
#include "core/DMBase.h"
#include "core/RegistroServicos.h"
#include "core/ServicosEventos.h"
#include "medical_record/GravacaoFicha.h"
#include "medical_record/OpenRecord.h"
#include "platform/data/Connection.h"
#include "platform/data/Transaction.h"
#include "support/DialogosRoteiro.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace zk::data;
using zkbench::roda;

namespace {

constexpr int kFicha = 20; // the employee's last record: the one saved

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("GRAVA.FDB"), QStringLiteral("bench_grava"))
    {
        Transaction t(conn);
        QSqlQuery q(conn.db());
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
        roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 21; DECLARE E INTEGER; DECLARE J INTEGER; BEGIN "
            "WHILE (I <= 400000) DO BEGIN E = 2 + MOD(:I, 99999); "
            "INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, DATA_EXAME, SITUACAO) "
            "VALUES (:I, MOD(:E - 1, 2000) + 1, :E, '1', DATEADD(DAY, MOD(:I, 3000), DATE '2015-01-01'), "
            "'A'); J = 0; WHILE (J < 2) DO BEGIN INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, "
            "DATA_MARCACAO, RESULTADO) VALUES (:I, 'E0' || :J, DATE '2020-01-01', 'N'); J = J + 1; END "
            "I = I + 1; END END");
        roda(q, "ALTER SEQUENCE CODIGO_FICHA_MEDICA RESTART WITH 400001");
        t.commit();
        zkbench::atualizaEstatisticas(conn);
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

struct Modulo : zkbench::ModuloBench {
    Modulo()
        : ModuloBench(banco().path)
    {
        Sessao s = dm.sessao();
        s.IdEmpresaSel = 1;
        s.IdUsuarioSel = 1;
        dm.defineSessao(s);
        dm.cliente().seleciona(1);
    }
};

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

void grava(benchmark::State& state, bool eSocial)
{
    Modulo m;
    if (!m.ok) {
        state.SkipWithError("sem conexão");
        return;
    }
    zktest::DialogosGuard dialogos;
    QSqlQuery(m.dm.dbTolvane().db())
        .exec(QStringLiteral("UPDATE CLIENTE SET GERAR_EVENTOS_DO_ESOCIAL = %1 WHERE ID_CLIENTE = 1")
                  .arg(eSocial ? 1 : 0));
    m.dm.cliente().recarrega();
    Servicos::remove();
    if (eSocial)
        Servicos::registra<ServicosEventos::GeraEventoS2220>(
            ServicosEventos::kGeraEventoS2220, [](zk::data::Connection&, int, int, int) { return true; });
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        OpenRecord f = OpenRecord::abre(m.dm.sessao(), m.dm.parametros(), m.dm.cliente().contexto(), kFicha);
        f.define(QStringLiteral("OBSERVACOES"), QStringLiteral("GRAVACAO %1").arg(++n));
        state.ResumeTiming();
        const GravacaoFicha::Resultado r
            = GravacaoFicha::grava(m.dm.sessao(), m.dm.parametros(), m.dm.cliente().contexto(), f, tela());
        if (!r.gravada) {
            state.SkipWithError(qPrintable(dialogos->textos().join(QLatin1Char('|'))));
            return;
        }
    }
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

} // namespace

ZK_BENCH_MAIN

// The next-periodic selection over 2,000 coordinated clients with 100,000
// employees and 400,000 occupational records: each client with two base
// years and a group of its sector and function in each, a quarter of the
// records admissional with an audiometry, the list for every client up to a
// limit that lists most employees.
#include "BancoBench.h"
#include "exam_reports/ProximoPeriodicoSelecao.h"
#include "platform/data/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

#include <benchmark/benchmark.h>

using namespace zk::data;
namespace P = RelatoriosExames::ProxPeriodico;

namespace {

QDateTime dia(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("PROXIMO.FDB"), QStringLiteral("bench_proximo"))
    {
        Transaction t(conn);
        QSqlQuery cli(conn.db());
        cli.prepare(QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO, ESTADO, CNPJ_CPF, "
                                   "COORDENACAO_TIPO, TIPO_MEDICO_COORDENADOR, CEP, DATA_CADASTRO) "
                                   "VALUES (?, ?, 'S', 'GO', ?, 1, 'P', '74000000', ?)"));
        QSqlQuery setor(conn.db());
        setor.prepare(
            QStringLiteral("INSERT INTO CLIENTE_SETOR (CODIGO, ID_CLIENTE, DESCRICAO) VALUES (?, ?, 'SETOR')"));
        QSqlQuery funcao(conn.db());
        funcao.prepare(
            QStringLiteral("INSERT INTO CLIENTE_FUNCAO (CODIGO, ID_CLIENTE, DESCRICAO) VALUES (?, ?, 'FUNCAO')"));
        QSqlQuery pcmso(conn.db());
        pcmso.prepare(QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, DESCRICAO) "
                                     "VALUES (?, ?, ?, 'CLIENTE')"));
        QSqlQuery grupo(conn.db());
        grupo.prepare(QStringLiteral("INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE, DESCRICAO, "
                                     "PERIODICIDADE_EXAME_CLINICO) VALUES (?, ?, ?, ?, 'GRUPO', ?)"));
        QSqlQuery grupoFuncao(conn.db());
        grupoFuncao.prepare(QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (?, ?)"));
        QSqlQuery grupoExame(conn.db());
        grupoExame.prepare(QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, MESES_APOS_ADMISSAO, "
                                          "MESES_PERIODICIDADE) VALUES (?, ?, 6, 12)"));
        const char* codigos[] = { "A", "B", "P", "A" };
        int idEscopo = 900000;
        for (int i = 0; i < 2000; ++i) {
            const int id = 900000 + i;
            cli.addBindValue(id);
            cli.addBindValue(QStringLiteral("CLIENTE %1").arg(i, 5, 10, QLatin1Char('0')));
            cli.addBindValue(QStringLiteral("%1").arg(i, 14, 10, QLatin1Char('0')));
            cli.addBindValue(dia(QDate(2019, 1, 1)));
            cli.exec();
            for (QSqlQuery* q : { &setor, &funcao }) {
                q->addBindValue(id);
                q->addBindValue(id);
                q->exec();
            }
            for (int ano : { 2024, 2025 }) {
                pcmso.addBindValue(id * 10 + ano - 2024);
                pcmso.addBindValue(id);
                pcmso.addBindValue(ano);
                pcmso.exec();
                ++idEscopo;
                grupo.addBindValue(idEscopo);
                grupo.addBindValue(id);
                grupo.addBindValue(id);
                grupo.addBindValue(ano);
                grupo.addBindValue(QString::fromLatin1(codigos[(i + ano) % 4]));
                grupo.exec();
                grupoFuncao.addBindValue(idEscopo);
                grupoFuncao.addBindValue(id);
                grupoFuncao.exec();
                for (const char* exame : { "AUD", "HEM", "RXT" }) {
                    grupoExame.addBindValue(idEscopo);
                    grupoExame.addBindValue(QString::fromLatin1(exame));
                    grupoExame.exec();
                }
            }
        }
        QSqlQuery emp(conn.db());
        emp.prepare(QStringLiteral("INSERT INTO EMPREGADO (CODIGO, ID_CLIENTE, NOME, CPF, CODIGO_SETOR, CODIGO_FUNCAO, "
                                   "DATA_ADMISSAO, DATA_NASCIMENTO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        QSqlQuery ficha(conn.db());
        ficha.prepare(QStringLiteral("INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, "
                                     "DATA_EXAME, SITUACAO, DATA_CONCLUSAO, DATA_RETORNO, ID_SETOR, ID_FUNCAO) "
                                     "VALUES (?, ?, ?, ?, ?, 'A', ?, ?, ?, ?)"));
        QSqlQuery exame(conn.db());
        exame.prepare(
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) VALUES (?, 'AUD', ?)"));
        int idFicha = 9000000;
        for (int e = 0; e < 100000; ++e) {
            const int c = 900000 + e % 2000;
            const QDate admissao = QDate(2018, 1, 1).addDays(e % 1500);
            emp.addBindValue(9000000 + e);
            emp.addBindValue(c);
            emp.addBindValue(QStringLiteral("EMPREGADO %1").arg(100000 - e));
            emp.addBindValue(QStringLiteral("%1").arg(e, 11, 10, QLatin1Char('0')));
            emp.addBindValue(c);
            emp.addBindValue(c);
            emp.addBindValue(dia(admissao));
            emp.addBindValue(dia(QDate(1960, 1, 1).addDays(e % 15000)));
            emp.exec();
            for (int k = 0; k < 4; ++k) {
                const QDate exameEm = QDate(2022, 1, 1).addDays((e * 7 + k * 211) % 1400);
                ++idFicha;
                ficha.addBindValue(idFicha);
                ficha.addBindValue(c);
                ficha.addBindValue(9000000 + e);
                ficha.addBindValue(k == 0 ? QStringLiteral("0") : QStringLiteral("1"));
                ficha.addBindValue(dia(exameEm));
                ficha.addBindValue(dia(exameEm.addDays(3)));
                ficha.addBindValue(dia(exameEm.addYears(1)));
                ficha.addBindValue(c);
                ficha.addBindValue(c);
                ficha.exec();
                if (k == 0) {
                    exame.addBindValue(idFicha);
                    exame.addBindValue(dia(exameEm));
                    exame.exec();
                }
            }
        }
        for (QSqlQuery* q : { &cli, &pcmso, &grupo, &grupoExame, &emp, &ficha, &exame })
            if (q->lastError().isValid())
                std::fprintf(stderr, "%s\n", qPrintable(q->lastError().text()));
        t.commit();
        zkbench::atualizaEstatisticas(conn);
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

P::Filtro filtro()
{
    P::Filtro f;
    f.dataLimite = QDate(2026, 12, 31);
    f.base = P::Base::Conclusao;
    f.audiometria = true;
    return f;
}

P::Contexto contexto()
{
    P::Contexto ctx;
    ctx.dataAtual = QDate(2026, 6, 15);
    ctx.periodicidadePadrao = QStringLiteral("A");
    return ctx;
}

void BM_ProximoPeriodico100000Empregados(benchmark::State& state)
{
    Banco& b = banco();
    qsizetype linhas = 0;
    for (auto _ : state) {
        const auto r = P::lista(b.conn, filtro(), P::Tipo::Empregado, contexto());
        linhas = r.base.size();
        benchmark::DoNotOptimize(linhas);
    }
    state.counters["listados"] = double(linhas);
}
BENCHMARK(BM_ProximoPeriodico100000Empregados)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ResumoDasEmpresas(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        const auto r = P::lista(b.conn, filtro(), P::Tipo::Empresa, contexto());
        benchmark::DoNotOptimize(r.empresas.size());
    }
}
BENCHMARK(BM_ResumoDasEmpresas)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();

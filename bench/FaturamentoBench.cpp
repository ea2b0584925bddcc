// A billing month of a large clinic: 10,000 exams (the clinical exams of
// 5,250 of 7,000 records, the others sporadic or repeated, and 4,750
// complementary exams) over 300 clients with contracts, receivables
// and separate entries, billed for "Todos" with every table filled.
#include "MainBench.h"
#include "BancoBench.h"
#include "billing/Faturamento.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zk::data;

namespace {

constexpr int kClientes = 300;
constexpr int kFichas = 7000;
constexpr int kComplementares = 4750;
const char* const kTipos[] = { "0", "1", "2", "3", "4", "5", "6", "R" };

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("FATURAMENTO.FDB"), QStringLiteral("bench_faturamento"))
    {
        Transaction t(conn);
        Sql::exec(conn, QStringLiteral("UPDATE TIPO_EXAME SET VALOR = 80, VALOR_CUSTO = 30 WHERE ID_EMPRESA = 1"));
        for (const char* cod : { "AUD", "HEM", "GLI", "RX" })
            Sql::exec(conn,
                QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, VALOR, VALOR_CUSTO, "
                               "OBS, DESCRICAO) VALUES (1, 'COMPLEMENT', :C, 40, 10, '.', :C)"),
                { { QStringLiteral("C"), QString::fromLatin1(cod) } });
        Sql::exec(conn, QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (1, 'GRUPO')"));
        Sql::exec(conn,
            QStringLiteral("INSERT INTO REPRESENTANTE (ID_EMPRESA, ID_REPRESENTANTE, RAZAO_SOCIAL, "
                           "PORCENTO) VALUES (1, 1, 'VENDEDOR', 5)"));
        for (int c = 1; c <= kClientes; ++c) {
            Sql::exec(conn,
                QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO, CNPJ_CPF, CEP, ID_HOLDING, "
                               "ID_REPRESENTANTE) VALUES (:C, :R, 'S', '11222333000181', '01310100', :H, :P)"),
                { { QStringLiteral("C"), c }, { QStringLiteral("R"), QStringLiteral("CLIENTE %1").arg(c) },
                    { QStringLiteral("H"), c % 4 == 0 ? QVariant(1) : QVariant() },
                    { QStringLiteral("P"), c % 5 == 0 ? QVariant(1) : QVariant() } });
            if (c % 3 == 0)
                continue; // a third of the clients have no contract
            Sql::exec(conn,
                QStringLiteral("INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE) VALUES (1, :C, :C)"),
                { { QStringLiteral("C"), c } });
            for (const char* s : { "PCMSO", "COMPLEMENT", "AVA" })
                Sql::exec(conn,
                    QStringLiteral("INSERT INTO CONTRATO_SERVICOS (ID_EMPRESA, CODIGO_CONTRATO, CODIGO_SERVICO, "
                                   "VALOR_FIXO, QTD_PARC) VALUES (1, :C, :S, 55, 12)"),
                    { { QStringLiteral("C"), c }, { QStringLiteral("S"), QString::fromLatin1(s) } });
            for (const char* i : { "ADM", "PER", "DEM" })
                Sql::exec(conn,
                    QStringLiteral("INSERT INTO CONTRATOS_SERV_ITENS (ID_EMPRESA, ID_CONTRATO, ID_SERVICO, "
                                   "CODIGO, VALOR) VALUES (1, :C, 'PCMSO', :I, 45)"),
                    { { QStringLiteral("C"), c }, { QStringLiteral("I"), QString::fromLatin1(i) } });
            Sql::exec(conn,
                QStringLiteral("INSERT INTO RECEBER (ID_CLIENTE, ID_EMPRESA, CODIGO_CONTRATO, CODIGO_SERVICO, "
                               "CODIGO, NUMERO_PARCELA, DATA_VENCIMENTO, VALOR, ENTRADA, AVISTA) VALUES (:C, 1, "
                               ":C, 'PCMSO', :C, 3, :D, 250, 'N', 'N')"),
                { { QStringLiteral("C"), c }, { QStringLiteral("D"), QDateTime(QDate(2024, 3, 10), QTime(0, 0)) } });
            if (c % 10 == 0) {
                Sql::exec(conn,
                    QStringLiteral("INSERT INTO FATURAMENTO_A_PARTE (ID_CODIGO, ID_CLIENTE, DATA_LANCAMENTO, NOME) "
                                   "VALUES (:C, :C, :D, 'VISITA')"),
                    { { QStringLiteral("C"), c },
                        { QStringLiteral("D"), QDateTime(QDate(2024, 3, 12), QTime(0, 0)) } });
                Sql::exec(conn,
                    QStringLiteral("INSERT INTO FATURAMENTO_A_PARTE_ITENS (ID_CODIGO, ID_ITEM, QUANT, VLR_UNIT, "
                                   "VLR_TOTAL, DESCRICAO) VALUES (:C, :C, 2, 50, 100, 'VISITA TÉCNICA')"),
                    { { QStringLiteral("C"), c } });
            }
        }
        QSqlQuery q(conn.db());
        q.prepare(QStringLiteral("INSERT INTO EMPREGADO (CODIGO, ID_CLIENTE, NOME, SEXO) VALUES (?, ?, ?, 'F')"));
        for (int e = 1; e <= kFichas; ++e) {
            q.addBindValue(e);
            q.addBindValue(1 + e % kClientes);
            q.addBindValue(QStringLiteral("EMPREGADO %1").arg(e));
            q.exec();
        }
        q.prepare(
            QStringLiteral("INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, DATA_EXAME, "
                           "SITUACAO) VALUES (?, ?, ?, ?, ?, 'A')"));
        for (int f = 1; f <= kFichas; ++f) {
            q.addBindValue(f);
            q.addBindValue(1 + f % kClientes);
            q.addBindValue(f);
            q.addBindValue(QString::fromLatin1(kTipos[f % 8]));
            q.addBindValue(QDateTime(QDate(2024, 3, 1 + f % 31), QTime(8 + f % 9, 0)));
            q.exec();
        }
        const char* const codigos[] = { "AUD", "HEM", "GLI", "RX" };
        q.prepare(QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) "
                                 "VALUES (?, ?, ?, 'N')"));
        for (int x = 0; x < kComplementares; ++x) {
            const int f = 1 + x * kFichas / kComplementares;
            q.addBindValue(f);
            q.addBindValue(QString::fromLatin1(codigos[x % 4]));
            q.addBindValue(QDateTime(QDate(2024, 3, 1 + f % 31), QTime(9, 0)));
            q.exec();
        }
        Sql::exec(conn, QStringLiteral("UPDATE PARAMETROS_GERAIS SET INFORMAR_QTD_PARC_FAT_SERVI = 1"));
        t.commit();
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

void BM_FaturamentoDeUmMes(benchmark::State& state)
{
    Banco& b = banco();
    Faturamento::OpcoesFaturamento o;
    o.dataInicial = QDate(2024, 3, 1);
    o.dataFinal = QDate(2024, 3, 31);
    o.faturarServicos = true;
    o.incluirParte = true;
    o.imprimirResumo = true;
    o.imprimirComissao = true;
    o.resumoAvulsos = true;
    o.imprimirResponsaveis = true;
    const Faturamento::Contexto ctx { 1, 0, QStringLiteral("AVULSO") };
    size_t linhas = 0;
    for (auto _ : state) {
        const Faturamento::Resultado r = Faturamento::fatura(b.conn, ctx, o);
        linhas = r.tabelas.mdTemp.size();
        benchmark::DoNotOptimize(r.tabelas.V_VLRTOT_EXAMES);
    }
    state.counters["linhas"] = double(linhas);
}
BENCHMARK(BM_FaturamentoDeUmMes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

ZK_BENCH_MAIN

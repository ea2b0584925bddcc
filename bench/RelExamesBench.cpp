// The clinical exams performed in a year for all clients over a large
// clinic: 2,000 clients, 100,000 employees, 400,000 records over eight years
// and 2,000,000 complementary exam rows. The selection alone, then the
// selection with the report built (the layout by employee, grouped by client,
// with its summary page); the rows and pages are printed as counters.
#include "BancoBench.h"
#include "MainBench.h"
#include "exam_reports/RelExamesRealizados.h"
#include "platform/data/Transaction.h"

#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

using namespace zk::data;

namespace {

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("RELEXAMES.FDB"), QStringLiteral("bench_relexames"))
    {
        Transaction t(conn);
        QSqlQuery q(conn.db());
        zkbench::roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 2000) DO BEGIN "
            "INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO, CNPJ_CPF) VALUES (:I, 'CLIENTE ' || :I, 'S', "
            "'12345678000195'); "
            "INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (:I, :I, 'PRODUCAO'); "
            "INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (:I, :I, 'OPERADOR'); "
            "I = I + 1; END END");
        zkbench::roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 100000) DO BEGIN "
            "INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, SEXO, CODIGO_SETOR, CODIGO_FUNCAO, "
            "DATA_NASCIMENTO, CPF) VALUES (MOD(:I - 1, 2000) + 1, :I, 'EMPREGADO ' || :I, 'M', MOD(:I - 1, 2000) + 1, "
            "MOD(:I - 1, 2000) + 1, DATE '1985-01-01', '12345678901'); I = I + 1; END END");
        zkbench::roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10) DO BEGIN "
            "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES (1, 'COMPLEMENT', "
            "'E0' || :I, 'EXAME ' || :I, ''); I = I + 1; END END");
        // 400,000 records from 2018 to 2025 (about 50,000 a year), five exams each.
        zkbench::roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE E INTEGER; DECLARE J INTEGER; BEGIN "
            "WHILE (I <= 400000) DO BEGIN E = 1 + MOD(:I, 100000); "
            "INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, DATA_EXAME, SITUACAO, "
            "ID_SETOR, ID_FUNCAO, HORA_EXAME) VALUES (:I, MOD(:E - 1, 2000) + 1, :E, MOD(:I, 5), "
            "DATEADD(DAY, MOD(:I, 2920), DATE '2018-01-01'), IIF(MOD(:I, 7) = 0, 'I', 'A'), MOD(:E - 1, 2000) + 1, "
            "MOD(:E - 1, 2000) + 1, '08:00'); "
            "J = 0; WHILE (J < 5) DO BEGIN INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, "
            "DATA_MARCACAO, RESULTADO) VALUES (:I, 'E0' || :J, DATEADD(DAY, MOD(:I, 2920), DATE '2018-01-01'), "
            "'N'); J = J + 1; END I = I + 1; END END");
        t.commit();
        zkbench::atualizaEstatisticas(conn);
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

RelExamesRealizados::Filtro ano2024()
{
    RelExamesRealizados::Filtro f;
    f.inicial = QDate(2024, 1, 1);
    f.final_ = QDate(2024, 12, 31);
    return f;
}

// The same rows as one statement through the driver, every value read: the
// year's records with their client, sector, function, employee and
// attendant, without the lines' texts, the order or the totals.
const char* const kReferencia
    = "SELECT C.RAZAO_SOCIAL, C.CNPJ_CPF, S.DESCRICAO, FU.DESCRICAO, F.ID_EMPREGADO, E.NOME, F.TIPO_EXAME, "
      "F.DATA_EXAME, F.SITUACAO, (SELECT FIRST 1 O.NOME FROM OPERADORES O WHERE O.ID_USUARIO = F.ID_ATENDENTE), "
      "F.HORA_EXAME FROM FICHA_MEDICA F JOIN CLIENTE C ON C.ID_CLIENTE = F.ID_CLIENTE "
      "LEFT JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = F.ID_CLIENTE AND S.CODIGO = F.ID_SETOR "
      "LEFT JOIN CLIENTE_FUNCAO FU ON FU.ID_CLIENTE = F.ID_CLIENTE AND FU.CODIGO = F.ID_FUNCAO "
      "LEFT JOIN EMPREGADO E ON E.ID_CLIENTE = F.ID_CLIENTE AND E.CODIGO = F.ID_EMPREGADO "
      "WHERE F.DATA_EXAME >= :INICIO AND F.DATA_EXAME < :FIM";

// Each row as (employee, date, employee's name, sector), by employee.
using Chaves = std::vector<std::tuple<int, QDate, QString, QString>>;

Chaves daReferencia(Banco& b, benchmark::State& state)
{
    Chaves out;
    const auto f = ano2024();
    Transaction t(b.conn);
    QSqlQuery q(b.conn.db());
    q.setForwardOnly(true);
    q.prepare(QString::fromLatin1(kReferencia));
    q.bindValue(QStringLiteral(":INICIO"), f.inicial.startOfDay());
    q.bindValue(QStringLiteral(":FIM"), f.final_.addDays(1).startOfDay());
    zkbench::leTudo(
        q, [&](const char* e) { state.SkipWithError(e); },
        [&](const std::vector<QVariant>& l) {
            out.emplace_back(l[4].toInt(), l[7].toDate(), l[5].toString().trimmed(), l[2].toString().trimmed());
        });
    return out;
}

// Both sides give the same rows, or the ratio means nothing.
bool confere(Banco& b, benchmark::State& state)
{
    static const bool iguais = [&] {
        Chaves produto;
        for (const auto& l : RelExamesRealizados::seleciona(b.conn, ano2024()).linhas)
            produto.emplace_back(l.codigoEmp, l.dataRealizacao, l.nomeEmp, l.descSetor);
        Chaves ref = daReferencia(b, state);
        std::sort(produto.begin(), produto.end());
        std::sort(ref.begin(), ref.end());
        if (produto == ref && !produto.empty())
            return true;
        std::fprintf(stderr, "product %zu rows, reference %zu\n", produto.size(), ref.size());
        return false;
    }();
    if (!iguais)
        state.SkipWithError("the reference's rows differ from the run's");
    return iguais;
}

void BM_RealizadosNoAnoSelecao(benchmark::State& state)
{
    Banco& b = banco();
    if (!confere(b, state))
        return;
    qsizetype linhas = 0;
    for (auto _ : state)
        linhas = RelExamesRealizados::seleciona(b.conn, ano2024()).linhas.size();
    state.counters["linhas"] = double(linhas);
}
BENCHMARK(BM_RealizadosNoAnoSelecao)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReferenciaRealizadosNoAnoSelecao(benchmark::State& state)
{
    Banco& b = banco();
    if (!confere(b, state))
        return;
    size_t linhas = 0;
    for (auto _ : state)
        linhas = daReferencia(b, state).size();
    state.counters["linhas"] = double(linhas);
}
BENCHMARK(BM_ReferenciaRealizadosNoAnoSelecao)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RealizadosNoAnoRelatorio(benchmark::State& state)
{
    Banco& b = banco();
    int paginas = 0;
    for (auto _ : state) {
        const auto f = ano2024();
        const auto d = RelExamesRealizados::seleciona(b.conn, f);
        paginas = RelExamesRealizados::relatorio(d, f, QStringLiteral("CLINICA")).pageCount();
    }
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_RealizadosNoAnoRelatorio)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

ZK_BENCH_MAIN_RELATORIOS

#pragma once
// The database of the ASO printed ahead of the exam's benchmarks: a holding
// of five clients and 500 employees (or another number per client), 10 scope
// exams each, half of the employees with an earlier record holding five of
// them; index statistics set, as after a restore.
#include "BancoBench.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "printing/AsoExterno.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QSqlDatabase>

#include <map>
#include <memory>

namespace asoexternobench {

using namespace zk::data;

struct Banco : zkbench::BancoTemporario {
    explicit Banco(int porCliente = 100)
        : BancoTemporario(QStringLiteral("ASOEXTERNO.FDB"), QStringLiteral("asoexterno%1").arg(porCliente))
    {
        Sql::exec(conn, QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (50, 'GRUPO')"));
        for (int i = 0; i < 10; ++i)
            Sql::exec(conn,
                QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES (1, "
                               "'COMPLEMENT', :C, :D, '')"),
                { { "C", QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')) },
                    { "D", QStringLiteral("EXAME %1").arg(i) } });
        Transaction t(conn);
        for (int k = 0; k < 5; ++k) {
            const int cli = zktest::makeClient(
                conn, { { "RAZAO_SOCIAL", QStringLiteral("CLIENTE %1").arg(k) }, { "ID_HOLDING", 50 } });
            const int setor = zktest::makeSector(conn, cli);
            const int funcao = zktest::makeFunction(conn, cli);
            const int pcmso = int(Sql::nextId(conn, QStringLiteral("CODIGO_PCMSO")));
            Sql::exec(conn,
                QStringLiteral(
                    "INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, DESCRICAO) VALUES (:P, :C, 2024, 'X')"),
                { { "P", pcmso }, { "C", cli } });
            const int grupo = int(Sql::nextId(conn, QStringLiteral("CODIGO_ESCOPO_PCMSO")));
            Sql::exec(conn,
                QStringLiteral("INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE, DESCRICAO) VALUES "
                               "(:E, :C, :S, 2024, 'G')"),
                { { "E", grupo }, { "C", cli }, { "S", setor } });
            Sql::exec(conn, QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (:E, :F)"),
                { { "E", grupo }, { "F", funcao } });
            for (int i = 0; i < 10; ++i)
                Sql::exec(conn,
                    QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, PERIODICO, MESES_PERIODICIDADE) "
                                   "VALUES (:E, :X, 'S', 12)"),
                    { { "E", grupo }, { "X", QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')) } });
            for (int e = 0; e < porCliente; ++e) {
                const int emp = zktest::makeEmployee(conn, cli,
                    { { "NOME", QStringLiteral("EMPREGADO %1 %2").arg(k).arg(e, 3, 10, QLatin1Char('0')) },
                        { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } });
                if (e % 2)
                    continue;
                const int f
                    = zktest::makeRecord(conn, emp, { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2024, 3, 1) } });
                for (int i = 0; i < 10; i += 2)
                    Sql::exec(conn,
                        QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) "
                                       "VALUES (:F, :X, '2024-03-01', 'N')"),
                        { { "F", f }, { "X", QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')) } });
            }
        }
        t.commit();
        zkbench::atualizaEstatisticas(conn);
        empregados = AsoExterno::empregados(conn, AsoExterno::Modo::Holding, 50);
        opcoes.tipo = ExamesDevidos::Periodico;
        opcoes.dataAso = QDate(2024, 6, 1);
    }
    QVector<AsoExterno::Empregado> empregados;
    ExamesDevidos::Opcoes opcoes;
};

// One database per size, built on first use. Statics are destroyed in the
// reverse order of their construction: Qt Sql's registry of connections is
// created here, before the map, so the map (and every connection it holds)
// goes first and the registry is still there when they close; otherwise the
// program crashed on exit and left its temporary database behind.
inline Banco& banco(int porCliente = 100)
{
    [[maybe_unused]] static const bool registroCriado = (QSqlDatabase::contains(QString()), true);
    static std::map<int, std::unique_ptr<Banco>> bancos;
    auto& b = bancos[porCliente];
    if (!b)
        b = std::make_unique<Banco>(porCliente);
    return *b;
}

} // namespace asoexternobench

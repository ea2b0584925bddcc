#pragma once
// A small PCMSO scope for the group tests: base-year rows, groups with their
// function links and detail rows written directly, and counts of what
// remains. The tests build the scope they need from these.

#include "pcmso/ContextoEscopo.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

#include <QDate>
#include <QList>
#include <QString>

namespace zktest::escopo {

// A PCMSO row of `idCliente` for `ano` (period 01/03/ano to the day before
// 01/03/ano+1); the context of that year, editable.
inline ContextoEscopo anoBase(zk::data::Connection& c, int idCliente, int ano)
{
    ContextoEscopo ctx;
    ctx.idCliente = idCliente;
    ctx.anoBase = ano;
    ctx.dataInicio = QDate(ano, 3, 1);
    ctx.dataFim = QDate(ano + 1, 2, 28);
    ctx.editavel = true;
    ctx.idPCMSO = static_cast<int>(zk::data::Sql::nextId(c, QStringLiteral("CODIGO_PCMSO")));
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, DATA_INICIO, DATA_FIM, DESCRICAO, "
                       "TIPO_ELABORACAO_ATUALIZACAO) VALUES (:P, :C, :A, :I, :F, 'PCMSO', 'E')"),
        { { QStringLiteral("P"), ctx.idPCMSO }, { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), ano },
            { QStringLiteral("I"), ctx.dataInicio.startOfDay() }, { QStringLiteral("F"), ctx.dataFim.startOfDay() } });
    return ctx;
}

// A group of the context's client and year in `idSetor`, linking `funcoes`.
inline int grupo(zk::data::Connection& c, const ContextoEscopo& ctx, int idSetor, const QString& descricao,
    const QList<int>& funcoes)
{
    const int id = static_cast<int>(zk::data::Sql::nextId(c, QStringLiteral("CODIGO_ESCOPO_PCMSO")));
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE, DESCRICAO, "
                       "PERIODICIDADE_EXAME_CLINICO, OBS_ASO_APTO_TRAB_ALT, TESTE_EQUILIBRIO) "
                       "VALUES (:E, :C, :S, :A, :D, 'A', 1, 0)"),
        { { QStringLiteral("E"), id }, { QStringLiteral("C"), ctx.idCliente }, { QStringLiteral("S"), idSetor },
            { QStringLiteral("A"), ctx.anoBase }, { QStringLiteral("D"), descricao } });
    for (int f : funcoes)
        zk::data::Sql::exec(c, QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (:E, :F)"),
            { { QStringLiteral("E"), id }, { QStringLiteral("F"), f } });
    return id;
}

// An exam line of a group: kinds as five 'S'/'N' letters.
inline void exame(
    zk::data::Connection& c, int idEscopo, const QString& exame, const QString& tipos, int aposAdm, int periodicidade)
{
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, RETORNO, "
                       "DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE) VALUES (:E, :X, :A, :P, :M, :R, :D, "
                       ":MA, :MP)"),
        { { QStringLiteral("E"), idEscopo }, { QStringLiteral("X"), exame }, { QStringLiteral("A"), tipos.mid(0, 1) },
            { QStringLiteral("P"), tipos.mid(1, 1) }, { QStringLiteral("M"), tipos.mid(2, 1) },
            { QStringLiteral("R"), tipos.mid(3, 1) }, { QStringLiteral("D"), tipos.mid(4, 1) },
            { QStringLiteral("MA"), aposAdm }, { QStringLiteral("MP"), periodicidade } });
}

inline void agente(
    zk::data::Connection& c, int idEscopo, const QString& risco, int idAgente, const QString& intensidade)
{
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE, INTENSIDADE, GRAU_DE_RISCO) "
                       "VALUES (:E, :R, :A, :I, 'P')"),
        { { QStringLiteral("E"), idEscopo }, { QStringLiteral("R"), risco }, { QStringLiteral("A"), idAgente },
            { QStringLiteral("I"), intensidade } });
}

// An S-2240 harmful agent of the group with one protective-equipment row and
// one vaccine row (the catalogue rows they name are created too).
inline void nocivoEVacina(zk::data::Connection& c, int idEscopo)
{
    const int epi = static_cast<int>(
        zk::data::Sql::value(c, QStringLiteral("SELECT COALESCE(MAX(ID_EPI), 0) + 1 FROM EPI")).toInt());
    zk::data::Sql::exec(
        c, QStringLiteral("INSERT INTO EPI (ID_EPI, DESCRICAO) VALUES (:I, 'LUVA')"), { { QStringLiteral("I"), epi } });
    const int vac
        = zk::data::Sql::value(c, QStringLiteral("SELECT COALESCE(MAX(ID_VACINA), 0) + 1 FROM VACINAS")).toInt();
    zk::data::Sql::exec(c, QStringLiteral("INSERT INTO VACINAS (ID_VACINA, DESCRICAO) VALUES (:I, 'HEPATITE B')"),
        { { QStringLiteral("I"), vac } });
    const int cod = static_cast<int>(zk::data::Sql::nextId(c, QStringLiteral("CODIGO_ESCOPO_TABELA24_AGE_NOC")));
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_TABELA24_AGE_NOC (ID_CODIGO, ID_ESCOPO, COD_ESOCIALTABELA24) "
                       "VALUES (:K, :E, '01.01.001')"),
        { { QStringLiteral("K"), cod }, { QStringLiteral("E"), idEscopo } });
    zk::data::Sql::exec(c,
        QStringLiteral(
            "INSERT INTO ESCOPO_TABELA24_AGE_NOC_EPI (ID_ESCOPO, ID_CODIGO, EPI_ID_EPI) VALUES (:E, :K, :P)"),
        { { QStringLiteral("E"), idEscopo }, { QStringLiteral("K"), cod }, { QStringLiteral("P"), epi } });
    zk::data::Sql::exec(c, QStringLiteral("INSERT INTO ESCOPO_VACINAS (ID_ESCOPO, ID_VACINA) VALUES (:E, :V)"),
        { { QStringLiteral("E"), idEscopo }, { QStringLiteral("V"), vac } });
}

// Rows of `tabela` (a fixed name of the test) with ID_ESCOPO = idEscopo.
inline int linhas(zk::data::Connection& c, const char* tabela, int idEscopo)
{
    return zk::data::Sql::value(c,
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_ESCOPO = :E").arg(QString::fromLatin1(tabela)),
        { { QStringLiteral("E"), idEscopo } })
        .toInt();
}

// Every row of a group and its dependants, for "nothing changed" checks.
inline int todasAsLinhas(zk::data::Connection& c, int idEscopo)
{
    int n = 0;
    for (const char* t : { "ESCOPO_PCMSO", "ESCOPO_FUNCOES", "ESCOPO_EXAMES", "ESCOPO_RISCOS_AGENTES",
             "ESCOPO_TABELA24_AGE_NOC", "ESCOPO_TABELA24_AGE_NOC_EPI", "ESCOPO_VACINAS" })
        n += linhas(c, t, idEscopo);
    return n;
}

// Makes every later write that touches `tabela` fail inside the engine (a
// trigger that breaks a NOT NULL column), so a test sees the rollback.
inline void falhaEm(zk::data::Connection& c, const char* tabela, const char* evento)
{
    zk::data::Sql::exec(c,
        QStringLiteral("CREATE TRIGGER ZK_TESTE_FALHA FOR %1 BEFORE %2 AS BEGIN "
                       "INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (NULL, NULL); END")
            .arg(QString::fromLatin1(tabela), QString::fromLatin1(evento)));
}

} // namespace zktest::escopo

/*
 * Inserts test rows straight through SQL on the caller's connection, past the program's own
 * checks, so a test can set up the exact state it needs. Keys pass from one builder to the next:
 * an agent's number goes to its exam lines and harmful-agent rows, and a harmful-agent row and an
 * equipment row are joined by their two numbers. Parents therefore have to be made before the rows
 * that refer to them. Optional texts left empty are bound as typed nulls.
 */
#include "RiscosFixture.h"

#include "platform/data/Sql.h"

namespace zktest::pcmso {

namespace Sql = zk::data::Sql;

int makeGrupo(zk::data::Connection& c, int idCliente, int idSetor, int anoBase, const QString& descricao)
{
    // Client and year are the fields filled in here; the others of the context keep their
    // defaults.
    ContextoEscopo ctx;
    ctx.idCliente = idCliente;
    ctx.anoBase = anoBase;
    return zktest::escopo::grupo(c, ctx, idSetor, descricao, {});
}

int makeAgente(zk::data::Connection& c, QChar letra, const QString& descricao, const QString& nocivo,
    const QString& codigoESocial, int empresa)
{
    const int id = int(Sql::nextId(c, QStringLiteral("CODIGO_AGENTE")));
    // :D fills both description columns, so the ordering column holds the text as given, accents
    // included. The null QVariants keep an absent code NULL instead of an empty string.
    Sql::exec(c,
        QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                       "CODIGO_ESOCIAL, CODIGO_ESOCIAL_NOCIVO_ASSOCIADO) VALUES (:E, :A, :R, :D, :D, :CE, :N)"),
        { { QStringLiteral("E"), empresa }, { QStringLiteral("A"), id }, { QStringLiteral("R"), QString(letra) },
            { QStringLiteral("D"), descricao },
            { QStringLiteral("CE"), codigoESocial.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : codigoESocial },
            { QStringLiteral("N"), nocivo.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : nocivo } });
    return id;
}

void makeAgenteExame(zk::data::Connection& c, int idAgente, QChar letra, const QString& exame, const QString& flags,
    int mesesApos, int mesesPeriodicidade, int empresa)
{
    // `flags` is read by position, admission to dismissal: "SSNNS" stores S, S, N, N, S. Pass five
    // letters, since a shorter string leaves the last types without a flag. `letra` and `empresa`
    // are not compared with the agent's own, which lets a test list an exam under another letter
    // or company.
    Sql::exec(c,
        QStringLiteral("INSERT INTO AGENTE_EXAMES (ID_EMPRESA, ID_RISCO, ID_AGENTE, ID_EXAME, ADMISSIONAL, PERIODICO, "
                       "MUDANCA, RETORNO, DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE) "
                       "VALUES (:E, :R, :A, :X, :F1, :F2, :F3, :F4, :F5, :M1, :M2)"),
        { { QStringLiteral("E"), empresa }, { QStringLiteral("R"), QString(letra) }, { QStringLiteral("A"), idAgente },
            { QStringLiteral("X"), exame }, { QStringLiteral("F1"), flags.mid(0, 1) },
            { QStringLiteral("F2"), flags.mid(1, 1) }, { QStringLiteral("F3"), flags.mid(2, 1) },
            { QStringLiteral("F4"), flags.mid(3, 1) }, { QStringLiteral("F5"), flags.mid(4, 1) },
            { QStringLiteral("M1"), mesesApos }, { QStringLiteral("M2"), mesesPeriodicidade } });
}

int makeNocivo(zk::data::Connection& c, int idEscopo, const QString& codigo, int idAgente, const QString& tecnica)
{
    const int id = int(Sql::nextId(c, QStringLiteral("CODIGO_ESCOPO_TABELA24_AGE_NOC")));
    // Technique and evaluation type go together: with a technique the type is '1', without one
    // both are null. An agent number of 0 or less is stored as null.
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_TABELA24_AGE_NOC (ID_CODIGO, ID_ESCOPO, COD_ESOCIALTABELA24, "
                       "ID_FATOR_RISCO_TAB_25, TECNICA_UTILIZADA, TIPO_AVALIACAO) VALUES (:K, :E, :C, :A, :T, :V)"),
        { { QStringLiteral("K"), id }, { QStringLiteral("E"), idEscopo }, { QStringLiteral("C"), codigo },
            { QStringLiteral("A"), idAgente > 0 ? QVariant(idAgente) : QVariant(QMetaType(QMetaType::Int)) },
            { QStringLiteral("T"), tecnica.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : tecnica },
            { QStringLiteral("V"),
                tecnica.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QStringLiteral("1") } });
    return id;
}

int makeEpi(zk::data::Connection& c, const QString& descricao)
{
    // One above the highest key in use; an empty table gives 1.
    const int id = int(Sql::value(c, QStringLiteral("SELECT COALESCE(MAX(ID_EPI), 0) + 1 FROM EPI")).toInt());
    Sql::exec(c, QStringLiteral("INSERT INTO EPI (ID_EPI, DESCRICAO) VALUES (:K, :D)"),
        { { QStringLiteral("K"), id }, { QStringLiteral("D"), descricao } });
    return id;
}

void makeNocivoEpi(zk::data::Connection& c, int idEscopo, int idCodigo, int idEpi, const QString& ca)
{
    // The row repeats the group's key beside that of the harmful-agent row, so `idEscopo` must be
    // the group `idCodigo` was made under.
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_TABELA24_AGE_NOC_EPI (ID_ESCOPO, ID_CODIGO, EPI_ID_EPI, EPI_DOCAVAL, "
                       "EPI_EFIC) VALUES (:E, :K, :P, :CA, 0)"),
        { { QStringLiteral("E"), idEscopo }, { QStringLiteral("K"), idCodigo }, { QStringLiteral("P"), idEpi },
            { QStringLiteral("CA"), ca } });
}

int conta(zk::data::Connection& c, const QString& sql, const QVariantMap& p)
{
    // A null or non-numeric value converts to 0, so a 0 does not by itself prove that a row was
    // read.
    return Sql::value(c, sql, p).toInt();
}

} // namespace zktest::pcmso

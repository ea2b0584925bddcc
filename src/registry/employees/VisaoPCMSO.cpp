/*
 * Runs the read-only queries behind a client's PCMSO scope and translates stored codes into what a
 * screen shows. The path goes from sectors to the groups of a sector, then from a group's
 * ID_ESCOPO to its functions, exams and risk agents; the caller carries the ids from one step to
 * the next, as nothing is kept here. Colours and the periodicity line are plain lookups without
 * database access. Text columns are trimmed on the way out, so codes can be compared directly.
 */
#include "registry/employees/VisaoPCMSO.h"

#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace VisaoPCMSO {

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be visible only in this source.
const QString kNotaFaixaEtaria = QStringLiteral(
    "\n   ANUAL = Menor de 18 anos\n   ANUAL = Maior de 45 anos\n   BIENAL ou BIANUAL = Entre 18 e 45 anos");

namespace {

QString texto(const QVariant& v)
{
    return v.toString().trimmed();
}

} // namespace

QVector<Setor> setores(Connection& c, int idCliente, int anoBase)
{
    QVector<Setor> r;
    // EXISTS rather than a join keeps one row per sector: a sector with three groups in the year
    // is listed once, not three times. A NULL DESATIVADO counts as active.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT S.CODIGO, S.DESCRICAO, S.PRONTO_IMPRESSAO FROM CLIENTE_SETOR S "
                            "WHERE S.ID_CLIENTE = :C AND (S.DESATIVADO IS NULL OR S.DESATIVADO < 1) "
                            "AND EXISTS (SELECT 1 FROM ESCOPO_PCMSO E WHERE E.ID_CLIENTE = S.ID_CLIENTE "
                            "AND E.ID_SETOR = S.CODIGO AND E.ANO_BASE = :A) "
                            "ORDER BY S.DESCRICAO, S.CODIGO"),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), anoBase } }))
        r.push_back({ l.value(0).toInt(), texto(l.value(1)), texto(l.value(2)) });
    return r;
}

QVector<Grupo> grupos(Connection& c, int idCliente, int anoBase, int idSetor, bool parcial)
{
    QString sql = QStringLiteral("SELECT E.ID_ESCOPO, E.ID_SETOR, E.DESCRICAO, E.PERIODICIDADE_EXAME_CLINICO "
                                 "FROM ESCOPO_PCMSO E JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = E.ID_CLIENTE "
                                 "AND S.CODIGO = E.ID_SETOR WHERE E.ID_CLIENTE = :C AND E.ANO_BASE = :A "
                                 "AND E.ID_SETOR = :S");
    // The sector join is there for this condition. Without the partial right, groups of a
    // deactivated sector are returned too if its id is asked for.
    if (parcial)
        sql += QStringLiteral(" AND (S.DESATIVADO IS NULL OR S.DESATIVADO < 1)");
    sql += QStringLiteral(" ORDER BY E.DESCRICAO, E.ID_ESCOPO");
    QVector<Grupo> r;
    for (const QSqlRecord& l :
        Sql::rows(c, sql,
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), anoBase }, { QStringLiteral("S"), idSetor } }))
        r.push_back({ l.value(0).toInt(), l.value(1).toInt(), texto(l.value(2)), texto(l.value(3)) });
    return r;
}

QVector<Empregados::Opcao> funcoes(Connection& c, int idCliente, int idEscopo)
{
    QVector<Empregados::Opcao> r;
    // ESCOPO_FUNCOES is joined by function code alone, so the client condition on CLIENTE_FUNCAO
    // keeps out another client's function that has the same code.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT F.CODIGO, F.DESCRICAO FROM ESCOPO_FUNCOES EF JOIN CLIENTE_FUNCAO F "
                            "ON F.CODIGO = EF.ID_FUNCAO WHERE EF.ID_ESCOPO = :E AND F.ID_CLIENTE = :C "
                            "ORDER BY F.DESCRICAO, F.CODIGO"),
             { { QStringLiteral("E"), idEscopo }, { QStringLiteral("C"), idCliente } }))
        r.push_back({ l.value(0).toInt(), texto(l.value(1)) });
    return r;
}

QVector<Exame> exames(Connection& c, int idEscopo)
{
    QVector<Exame> r;
    // The description comes from a subselect, so an exam without a TIPO_EXAME row is still listed,
    // with an empty name, and FIRST 1 holds the subselect to one value. The outer SELECT lets
    // ORDER BY use the DESCRICAO alias.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT * FROM (SELECT X.ID_EXAME, X.ADMISSIONAL, X.PERIODICO, X.MUDANCA, X.RETORNO, "
                            "X.DEMISSIONAL, X.MESES_APOS_ADMISSAO, X.MESES_PERIODICIDADE, "
                            "(SELECT FIRST 1 T.DESCRICAO FROM TIPO_EXAME T WHERE T.CODIGO = X.ID_EXAME) AS DESCRICAO "
                            "FROM ESCOPO_EXAMES X WHERE X.ID_ESCOPO = :E) L ORDER BY DESCRICAO, ID_EXAME"),
             { { QStringLiteral("E"), idEscopo } })) {
        // Only a capital "S" counts as ticked; NULL, blank or any other text reads as false.
        const auto s = [&](int i) { return texto(l.value(i)) == u"S"; };
        Exame e;
        e.idExame = texto(l.value(0));
        e.adm = s(1);
        e.per = s(2);
        e.mud = s(3);
        e.ret = s(4);
        e.dem = s(5);
        // The months stay QVariant so that NULL remains different from 0 and can be shown as an
        // empty cell.
        e.mesesAposAdmissao = l.value(6);
        e.mesesPeriodicidade = l.value(7);
        e.descricao = texto(l.value(8));
        r.push_back(e);
    }
    return r;
}

QVector<Agente> agentes(Connection& c, int idEscopo)
{
    QVector<Agente> r;
    // The 4 in ORDER BY is the fourth selected column, ORDEM, so a column added before it would
    // change the sort. Sorting uses the stored letter, which means an "X" agent sorts as X
    // although it is shown as "A".
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT R.ID_AGENTE, R.ID_RISCO, (SELECT FIRST 1 A.DESCRICAO FROM AGENTE A "
                            "WHERE A.ID_AGENTE = R.ID_AGENTE) AS DESCRICAO, (SELECT FIRST 1 A.DESCRICAO_ORDENADA "
                            "FROM AGENTE A WHERE A.ID_AGENTE = R.ID_AGENTE) AS ORDEM FROM ESCOPO_RISCOS_AGENTES R "
                            "WHERE R.ID_ESCOPO = :E ORDER BY R.ID_RISCO, 4, R.ID_AGENTE"),
             { { QStringLiteral("E"), idEscopo } })) {
        Agente a;
        a.idAgente = l.value(0).toInt();
        a.idRisco = texto(l.value(1));
        // Only the display letter changes. idRisco keeps "X" because coresRisco() knows that
        // letter and has no entry for "A".
        a.risco = a.idRisco == u"X" ? QStringLiteral("A") : a.idRisco;
        a.descricao = texto(l.value(2));
        r.push_back(a);
    }
    return r;
}

std::optional<CoresRisco> coresRisco(const QString& idRisco)
{
    // The red byte is the lowest: 166 is a red of 166, 16896 (0x4200) a green of 66, and 5177344
    // (0x4F0000) a blue of 79. For "E" the text is 65535, yellow, on black.
    constexpr unsigned branco = 0xFFFFFF;
    const QString l = idRisco.trimmed();
    if (l == u"Q")
        return CoresRisco { branco, 166 };
    if (l == u"F")
        return CoresRisco { branco, 16896 };
    if (l == u"B")
        return CoresRisco { branco, 81 };
    if (l == u"E")
        return CoresRisco { 65535, 0 };
    if (l == u"X")
        return CoresRisco { branco, 5177344 };
    return std::nullopt;
}

Periodicidade periodicidade(const QString& codigo)
{
    // Case and surrounding blanks do not matter: " b " gives the BIANUAL line.
    const QString c = codigo.trimmed().isEmpty() ? QStringLiteral("P") : codigo.trimmed().toUpper();
    const auto linha = [](const char* nome) {
        // The names are read as UTF-8, which the accent in "POR FAIXA ETÁRIA" needs.
        return QStringLiteral("\n   Periodiciade do Exame Clínico: ") + QString::fromUtf8(nome);
    };
    if (c == u"A")
        return { linha("ANUAL"), false };
    if (c == u"S")
        return { linha("SEMESTRAL"), false };
    if (c == u"T")
        return { linha("TRIMESTRAL"), false };
    if (c == u"B")
        return { linha("BIANUAL"), false };
    if (c == u"P")
        return { linha("POR FAIXA ETÁRIA"), true };
    return {};
}

} // namespace VisaoPCMSO

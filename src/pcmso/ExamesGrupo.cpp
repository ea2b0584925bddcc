/*
 * Reads, checks and saves the exam lines of a group, and lists the exam types a group can take. A
 * line enters through linhasDoGrupo or linha, where lida turns the row into a Linha and keeps the
 * raw stored values in carregado; gravaLinha later compares those values with the table before it
 * writes. The exam kinds travel as five flags in the order of colunasTipos, and the months as
 * numbers that indiceMeses maps to the fixed choices. Saving and deleting open their own
 * transaction. escolhasLembradas holds the one changeable state kept between calls.
 */
#include "pcmso/ExamesGrupo.h"

#include "core/GeralTextos.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSet>
#include <QSqlRecord>

namespace ExamesGrupo {

namespace Sql = zk::data::Sql;

namespace {

QString textoDe(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The columns a line's save writes (its key aside).
const QStringList& colunasGravadas()
{
    // This list feeds both the snapshot in lida and the comparison in gravaLinha. A column added
    // to the save belongs here too, or another desk's change to it would go unnoticed.
    static const QStringList c { QStringLiteral("ADMISSIONAL"), QStringLiteral("PERIODICO"), QStringLiteral("MUDANCA"),
        QStringLiteral("RETORNO"), QStringLiteral("DEMISSIONAL"), QStringLiteral("MESES_APOS_ADMISSAO"),
        QStringLiteral("MESES_PERIODICIDADE") };
    return c;
}

// NULL months become 12 in the fields but stay NULL in carregado, because the check at save time
// compares with what the table holds. A kind is ticked only by "S"; "N", NULL or other text leaves
// it off.
Linha lida(const QSqlRecord& r)
{
    Linha l;
    l.exame = textoDe(r.value(QStringLiteral("ID_EXAME")));
    l.descricao = textoDe(r.value(QStringLiteral("DESCRICAO")));
    for (int i = 0; i < 5; ++i)
        l.tipos[i] = textoDe(r.value(colunasTipos().at(i))) == QLatin1String("S");
    l.mesesAposAdmissao = r.value(QStringLiteral("MESES_APOS_ADMISSAO")).isNull()
        ? 12
        : r.value(QStringLiteral("MESES_APOS_ADMISSAO")).toInt();
    l.mesesPeriodicidade = r.value(QStringLiteral("MESES_PERIODICIDADE")).isNull()
        ? 12
        : r.value(QStringLiteral("MESES_PERIODICIDADE")).toInt();
    for (const QString& col : colunasGravadas())
        l.carregado.insert(col, r.value(col));
    return l;
}

// The text ends inside its WHERE clause, so linha can append a condition and linhasDoGrupo can
// wrap it as a derived table and sort by the computed DESCRICAO. FIRST 1 keeps the subquery to one
// value when several exam types share a code; without a match the line still comes back, with an
// empty description.
const QString kSelectLinhas = QStringLiteral(
    "SELECT X.ID_EXAME, X.ADMISSIONAL, X.PERIODICO, X.MUDANCA, X.RETORNO, X.DEMISSIONAL, X.MESES_APOS_ADMISSAO, "
    "X.MESES_PERIODICIDADE, (SELECT FIRST 1 T.DESCRICAO FROM TIPO_EXAME T WHERE T.CODIGO = X.ID_EXAME) AS DESCRICAO "
    "FROM ESCOPO_EXAMES X WHERE X.ID_ESCOPO = :E");

} // namespace

const QStringList& itensTipos()
{
    static const QStringList i { QStringLiteral("Admissional"), QStringLiteral("Periódico"),
        QStringLiteral("Mudança de Riscos Ocupacionais"), QStringLiteral("Retorno ao Trabalho"),
        QStringLiteral("Demissão") };
    return i;
}

const QStringList& colunasTipos()
{
    static const QStringList c { QStringLiteral("ADMISSIONAL"), QStringLiteral("PERIODICO"), QStringLiteral("MUDANCA"),
        QStringLiteral("RETORNO"), QStringLiteral("DEMISSIONAL") };
    return c;
}

const QStringList& itensMeses()
{
    static const QStringList i { QStringLiteral("0 meses"), QStringLiteral("3 meses"), QStringLiteral("6 meses"),
        QStringLiteral("12 meses"), QStringLiteral("24 meses"), QStringLiteral("36 meses"),
        QStringLiteral("60 meses") };
    return i;
}

const QList<int>& valoresMeses()
{
    static const QList<int> v { 0, 3, 6, 12, 24, 36, 60 };
    return v;
}

// For example, 24 gives index 4, while 7 is not in the list and gives 3, the position of 12.
int indiceMeses(int meses)
{
    const int i = valoresMeses().indexOf(meses);
    return i < 0 ? valoresMeses().indexOf(12) : i;
}

QVector<Linha> linhasDoGrupo(Connection& c, int idEscopo)
{
    QVector<Linha> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT * FROM (") + kSelectLinhas + QStringLiteral(") L ORDER BY DESCRICAO, ID_EXAME"),
             { { QStringLiteral("E"), idEscopo } }))
        r.push_back(lida(l));
    return r;
}

std::optional<Linha> linha(Connection& c, int idEscopo, const QString& exame)
{
    const auto rs = Sql::rows(c, kSelectLinhas + QStringLiteral(" AND X.ID_EXAME = :X"),
        { { QStringLiteral("E"), idEscopo }, { QStringLiteral("X"), exame } });
    if (rs.empty())
        return std::nullopt;
    return lida(rs.front());
}

QVector<Disponivel> examesDisponiveis(Connection& c, int idEmpresa)
{
    QVector<Disponivel> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT CODIGO, DESCRICAO, CODIGO_SERVICO FROM TIPO_EXAME WHERE ID_EMPRESA = :M AND "
                            "CODIGO_SERVICO <> 'PCMSO' ORDER BY DESCRICAO, CODIGO"),
             { { QStringLiteral("M"), idEmpresa } }))
        r.push_back({ textoDe(l.value(0)), textoDe(l.value(1)), textoDe(l.value(2)) });
    return r;
}

void validaLinha(const Linha& l)
{
    for (bool t : l.tipos)
        if (t)
            return;
    throw zk::ValidationError(kSemTipo, colunasTipos().first());
}

// Index 0 of tipos is the admission kind. The months must be exactly 6: 3 or 12 raise no question.
bool perguntaAudiometria(const Linha& l)
{
    return l.exame.trimmed() == QLatin1String("AUD") && l.tipos[0] && l.mesesAposAdmissao == 6;
}

// Validation runs before the transaction opens, so a refused line costs no database work. After
// the check, a loaded line is known to exist and the UPDATE finds it; a new line is known to be
// absent, so the UPDATE touches 0 rows and the INSERT follows.
void gravaLinha(Connection& c, int idEscopo, const Linha& l)
{
    validaLinha(l);
    zk::data::Transaction t(c);
    const QVariantMap chave { { QStringLiteral("ID_ESCOPO"), idEscopo }, { QStringLiteral("ID_EXAME"), l.exame } };
    if (!l.carregado.isEmpty())
        zk::data::requireUnchanged(c, QStringLiteral("ESCOPO_EXAMES"), chave, l.carregado, colunasGravadas());
    else if (!zk::data::loadRow(c, QStringLiteral("ESCOPO_EXAMES"), chave, { QStringLiteral("ID_EXAME") }).isEmpty())
        throw zk::ConflictError(QStringLiteral("ESCOPO_EXAMES"));
    // The months pass through indiceMeses and back, so 7 is stored as 12. The kind flags are added
    // below under their column names, which are also the placeholder names in both statements.
    zk::data::Params p { { QStringLiteral("E"), idEscopo }, { QStringLiteral("X"), l.exame },
        { QStringLiteral("MA"), valoresMeses().at(indiceMeses(l.mesesAposAdmissao)) },
        { QStringLiteral("MP"), valoresMeses().at(indiceMeses(l.mesesPeriodicidade)) } };
    for (int i = 0; i < 5; ++i)
        p.insert(colunasTipos().at(i), l.tipos[i] ? QStringLiteral("S") : QStringLiteral("N"));
    const QString sets = QStringLiteral("ADMISSIONAL = :ADMISSIONAL, PERIODICO = :PERIODICO, MUDANCA = :MUDANCA, "
                                        "RETORNO = :RETORNO, DEMISSIONAL = :DEMISSIONAL, MESES_APOS_ADMISSAO = :MA, "
                                        "MESES_PERIODICIDADE = :MP");
    if (Sql::execAffected(c,
            QStringLiteral("UPDATE ESCOPO_EXAMES SET ") + sets
                + QStringLiteral(" WHERE ID_ESCOPO = :E AND ID_EXAME = :X"),
            p)
        == 0)
        Sql::exec(c,
            QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, "
                           "RETORNO, DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE) VALUES (:E, :X, "
                           ":ADMISSIONAL, :PERIODICO, :MUDANCA, :RETORNO, :DEMISSIONAL, :MA, :MP)"),
            p);
    t.commit();
}

// The number of deleted rows is not checked: removing a line that is already gone ends without an
// error.
void eliminaLinha(Connection& c, int idEscopo, const QString& exame)
{
    zk::data::Transaction t(c);
    Sql::exec(c, QStringLiteral("DELETE FROM ESCOPO_EXAMES WHERE ID_ESCOPO = :E AND ID_EXAME = :X"),
        { { QStringLiteral("E"), idEscopo }, { QStringLiteral("X"), exame } });
    t.commit();
}

Escolhas& escolhasLembradas()
{
    static Escolhas e;
    return e;
}

QString ProcuraExameDisponivel(Connection& c)
{
    // Codes are compared trimmed, so padding in the stored column does not make a used code look
    // free. With "001" and "003" in use the answer is "002". The code is not reserved by this
    // call.
    QSet<QString> usados;
    for (const QSqlRecord& r : Sql::rows(c, QStringLiteral("SELECT DISTINCT CODIGO FROM TIPO_EXAME")))
        usados.insert(textoDe(r.value(0)));
    for (int i = 1; i <= 999; ++i) {
        const QString codigo = Geral::StrZero(i, 3);
        if (!usados.contains(codigo))
            return codigo;
    }
    return {};
}

} // namespace ExamesGrupo

/*
 * Works out which complementary exams an employee owes on an ASO and the text that lists them. The
 * data flows one way: examesDoGrupo reads the scope's exams, historico reads past records and
 * results, entrada joins both for one exam, and PeriodicidadeIncluirExame decides on that input
 * without touching the database. listaDevida runs this over the whole group, and FazerExame asks
 * whether one code is in the result. A history must be loaded with the same kind that is later
 * tested, because the risk degrees are read only for dismissals.
 */
#include "printing/ExamesDevidos.h"

#include "core/GeralDatas.h"
#include "core/GeralPCMSO.h"
#include "core/TabelaParametros.h"
#include "platform/data/Sql.h"
#include "printing/AsoExternoLeitura.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace ExamesDevidos {

namespace {

// Trimming lets a blank-padded column value still equal "S" or a result letter.
QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Accepts a date or a timestamp column and keeps only the day; null gives an invalid date, which
// the callers read as none.
QDate dataDe(const QVariant& v)
{
    if (v.isNull())
        return {};
    return v.metaType().id() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
}

bool resultadoValido(const QString& r)
{
    return r == QLatin1String("N") || r == QLatin1String("A") || r == QLatin1String("E");
}

// The kind flag columns, in kind order (fixed list: the only names the
// group query puts into its text).
const std::array<const char*, 5> kColunasTipo = { "ADMISSIONAL", "PERIODICO", "MUDANCA", "RETORNO", "DEMISSIONAL" };

} // namespace

// A dismissal ignores the exam's own months: risk degree 2 gives 4 months, degree 3 gives 3. A
// missing CNAE row reads as degree 0 and so gives 4.
int mesesDeValidade(const Entrada& e)
{
    switch (e.tipo) {
    case Admissional:
        return e.exame.mesesAposAdmissao;
    case Periodico:
    case Mudanca:
    case Retorno:
        return e.exame.mesesPeriodicidade;
    case Demissional:
        return e.grauRiscoCnae < 3 ? 4 : 3;
    default:
        return 0;
    }
}

// The order of the tests is the rule. The kind flag comes first, so nothing below can bring in an
// unflagged exam. An employee without a record with the client owes every flagged exam, and the
// mandatory and ignore switches are asked before the ASO date, so they hold even when that date is
// empty.
bool PeriodicidadeIncluirExame(const Entrada& e)
{
    // The range test must stay ahead of the array access, since the kind is used as the index.
    if (e.tipo < 0 || e.tipo > 4 || !e.exame.tipos[e.tipo])
        return false;
    if (!e.temFicha)
        return true;
    QDate vence; // none: no result keeps the exam valid
    // A blank or other result leaves `vence` invalid, and the exam is then due on any valid ASO
    // date, however recent that result is.
    if (e.ultimaData.isValid() && resultadoValido(e.ultimoResultado.trimmed()))
        vence = Geral::SomaMes(e.ultimaData, mesesDeValidade(e));
    if (e.exame.periodicidadeObrigatorio > 0)
        return true;
    if (e.ignorarGlobal || e.ignorarNaTela)
        return true;
    // An empty ASO date is day 0: never after any date.
    if (!e.dataAso.isValid())
        return false;
    // The last day still counts as valid: a result of 10/03/2023 with 12 months holds for an ASO
    // on 10/03/2024, and the exam is due from 11/03/2024.
    return !vence.isValid() || e.dataAso > vence;
}

Parametros parametros(zk::data::Connection& c)
{
    Parametros p;
    const ParametrosGerais g = ParametrosGerais::le(c);
    // Without a parameter row the defaults stand: periodicity is respected, no blanks are printed
    // and an empty list has no text.
    if (!g.existe())
        return p;
    p.ignorarPeriodicidade = g.PERIODICIDADE_IGNORAR() > 0;
    p.mostrarResultado = g.MOSTRAR_RESULTADO_EXAMES_ASO() >= 1;
    p.mostrarData = g.MOSTRAR_DATA_EXAMES_NO_ASO() > 0;
    p.mensagemSemExames = g.MOSTRA_MENS_ASO_EXAM_CRITE_MED();
    return p;
}

QVector<ExameGrupo> examesDoGrupo(zk::data::Connection& c, int idEscopo, int tipo, bool ignorarTipo)
{
    QVector<ExameGrupo> r;
    if (idEscopo == 0)
        return r;
    // The EXISTS condition drops scope rows whose exam type is gone, which would otherwise be
    // listed without a description.
    QString sql = QStringLiteral(
        "SELECT * FROM (SELECT X.ID_EXAME, X.ADMISSIONAL, X.PERIODICO, X.MUDANCA, X.RETORNO, X.DEMISSIONAL, "
        "X.MESES_APOS_ADMISSAO, X.MESES_PERIODICIDADE, "
        "(SELECT FIRST 1 T.DESCRICAO FROM TIPO_EXAME T WHERE T.CODIGO = X.ID_EXAME) AS DESCRICAO, "
        "(SELECT FIRST 1 T.PERIODICIDADE_OBRIGATORIO FROM TIPO_EXAME T WHERE T.CODIGO = X.ID_EXAME) AS OBRIGATORIO "
        "FROM ESCOPO_EXAMES X WHERE X.ID_ESCOPO = :E AND EXISTS (SELECT 1 FROM TIPO_EXAME T WHERE T.CODIGO = "
        "X.ID_EXAME)");
    // A column name cannot be a bound parameter, so it is put into the text from the fixed array.
    // A kind outside 0 to 4 adds no condition, and the due test later rejects it.
    if (!ignorarTipo && tipo >= 0 && tipo <= 4)
        sql += QStringLiteral(" AND X.%1 = 'S'").arg(QLatin1String(kColunasTipo[tipo]));
    sql += QStringLiteral(") L ORDER BY DESCRICAO, ID_EXAME");
    for (const QSqlRecord& l : Sql::rows(c, sql, { { QStringLiteral("E"), idEscopo } })) {
        ExameGrupo e;
        e.codigo = txt(l.value(QStringLiteral("ID_EXAME")));
        e.descricao = txt(l.value(QStringLiteral("DESCRICAO")));
        // All five flags are filled whatever the filter was, because the due test checks the flag
        // of its kind again.
        for (int i = 0; i < 5; ++i)
            e.tipos[i] = txt(l.value(QLatin1String(kColunasTipo[i]))) == QLatin1String("S");
        e.mesesAposAdmissao = l.value(QStringLiteral("MESES_APOS_ADMISSAO")).toInt();
        e.mesesPeriodicidade = l.value(QStringLiteral("MESES_PERIODICIDADE")).toInt();
        e.periodicidadeObrigatorio = l.value(QStringLiteral("OBRIGATORIO")).toInt();
        r.push_back(e);
    }
    return r;
}

// Employees are deduplicated in first-seen order and clients as a set: the pairs (7, 1), (7, 2),
// (9, 1) give employees 7 and 9 and clients 1 and 2.
Historico historico(zk::data::Connection& c, const QVector<QPair<int, int>>& empregadosClientes, int tipo)
{
    Historico h;
    QVector<int> empregados;
    QSet<int> vistos, clientes;
    for (const auto& [e, k] : empregadosClientes) {
        if (!vistos.contains(e)) {
            vistos.insert(e);
            empregados << e;
        }
        clientes.insert(k);
    }
    // The codes as the engine compares a CHAR: trailing blanks ignored.
    const auto codigo = [](const QVariant& v) {
        QString s = v.toString();
        while (s.endsWith(QLatin1Char(' ')))
            s.chop(1);
        return s;
    };
    // Each employee's records, latest first, so the first row of an exam is its latest result.
    AsoExternoLeitura::porCodigos(c,
        QStringLiteral("SELECT F.ID_EMPREGADO, F.ID_CLIENTE, F.DATA_EXAME, X.ID_EXAME, X.RESULTADO FROM FICHA_MEDICA F "
                       "LEFT JOIN FICHA_MEDICA_EXAMES X ON X.ID_FICHA = F.ID_FICHA WHERE F.ID_EMPREGADO IN "),
        QStringLiteral(" ORDER BY F.ID_EMPREGADO, F.DATA_EXAME DESC NULLS LAST, F.ID_FICHA DESC"), empregados,
        [&](const QSqlRecord& r) {
            const int e = r.value(0).toInt();
            // Must come before the null test: the left join returns a record without exams as one
            // row with a null code, and that record still counts as existing.
            h.fichas.insert({ e, r.value(1).toInt() });
            if (r.value(3).isNull())
                return;
            // The key leaves out the client, so a result obtained under another client counts too.
            // Rows without a date sort last and are kept only when no dated record holds the exam.
            const QPair<int, QString> chave { e, codigo(r.value(3)) };
            if (!h.ultimos.contains(chave))
                h.ultimos.insert(chave, { dataDe(r.value(2)), txt(r.value(4)) });
        });
    if (tipo != Demissional)
        return h;
    // One query per distinct client; a client without a CNAE row is stored as 0.
    for (const int k : clientes)
        h.grauRisco.insert(k,
            Sql::value(c,
                QStringLiteral(
                    "SELECT FIRST 1 N.RISCO FROM CLIENTE C JOIN CNAE N ON N.CODIGO = C.CNAE WHERE C.ID_CLIENTE = :C"),
                { { QStringLiteral("C"), k } })
                .toInt());
    return h;
}

// Stops as soon as the due test would no longer look further, leaving the remaining fields at
// their defaults.
Entrada entrada(
    const Historico& h, const ExameGrupo& exame, const Opcoes& o, const Parametros& p, int idEmpregado, int idCliente)
{
    Entrada e;
    e.tipo = o.tipo;
    e.dataAso = o.dataAso;
    e.exame = exame;
    e.ignorarGlobal = p.ignorarPeriodicidade;
    e.ignorarNaTela = o.ignorarPeriodicidade;
    if (e.tipo < 0 || e.tipo > 4 || !exame.tipos[e.tipo])
        return e; // not flagged: nothing else is looked at
    // The record has to be with this very client, unlike the latest result looked up below.
    e.temFicha = h.fichas.contains({ idEmpregado, idCliente });
    if (!e.temFicha)
        return e;
    if (const auto it = h.ultimos.constFind({ idEmpregado, exame.codigo }); it != h.ultimos.cend()) {
        e.ultimaData = it->data;
        e.ultimoResultado = it->resultado;
    }
    if (e.tipo == Demissional)
        e.grauRiscoCnae = h.grauRisco.value(idCliente);
    return e;
}

// With "Audiometria" and 05/03/2024 the piece is " - Audiometria (05/03/2024)", without a result
// blank even if results are on. With no date it carries the blank date to fill in by hand, plus
// the result line when that is on.
QString pecaDaLista(const QString& descricao, const Parametros& p, const QDate& dataComplementar)
{
    const QString inicio = QStringLiteral(" - ") + descricao;
    if (p.mostrarData) {
        if (dataComplementar.isValid())
            return inicio + QStringLiteral(" (") + dataComplementar.toString(QStringLiteral("dd/MM/yyyy"))
                + QLatin1Char(')');
        return inicio
            + (p.mostrarResultado ? QStringLiteral(" (____/____/____)__________ ")
                                  : QStringLiteral(" (____/____/____) "));
    }
    return p.mostrarResultado ? inicio + QStringLiteral(" (__________) ") : inicio;
}

QString textoSemExames(int mensagem)
{
    if (mensagem == 5)
        return QStringLiteral("EXAMES COMPLEMENTARES A CRITÉRIO MÉDICO");
    if (mensagem == 6)
        return QStringLiteral("EXAMES COMPLEMENTARES INEXISTENTES PARA A FUNÇÃO");
    return {};
}

// Pieces are joined without a separator because each starts with " - ". Order follows `exames`, so
// codes and text stay in step.
Lista listaDevida(const QVector<ExameGrupo>& exames, const Historico& h, const Opcoes& o, const Parametros& p,
    int idEmpregado, int idCliente)
{
    Lista l;
    for (const ExameGrupo& x : exames) {
        if (!PeriodicidadeIncluirExame(entrada(h, x, o, p, idEmpregado, idCliente)))
            continue;
        l.codigos << x.codigo;
        l.texto += pecaDaLista(x.descricao, p, o.dataComplementar);
    }
    if (l.codigos.isEmpty())
        l.texto = textoSemExames(p.mensagemSemExames);
    return l;
}

// An empty group skips the history queries altogether, and the empty history is never consulted.
Lista listaDevida(
    zk::data::Connection& c, int idEscopo, const Opcoes& o, const Parametros& p, int idEmpregado, int idCliente)
{
    const QVector<ExameGrupo> exames = examesDoGrupo(c, idEscopo, o.tipo, o.ignorarTipo);
    return listaDevida(exames, exames.isEmpty() ? Historico() : historico(c, { { idEmpregado, idCliente } }, o.tipo), o,
        p, idEmpregado, idCliente);
}

bool FazerExame(zk::data::Connection& c, const Opcoes& o, const Parametros& p, int idCliente, int idSetor, int idFuncao,
    int idEmpregado, const QString& codigoExame)
{
    const auto grupo = Geral2::GrupoPCMSOEmpregado(c, idCliente, idSetor, idFuncao);
    // An employee with no PCMSO group, or with group 0, owes nothing, so no exam is marked.
    if (!grupo || grupo->idEscopo == 0)
        return false;
    return listaDevida(c, grupo->idEscopo, o, p, idEmpregado, idCliente).codigos.contains(codigoExame.trimmed());
}

} // namespace ExamesDevidos

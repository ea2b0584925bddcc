/*
 * Closes or reopens the record held by the editor, and supplies the starting dates and checks that
 * come before a closing. The checks work on plain values and touch no database; one of their
 * inputs is the answer temResultadoAposConclusao reads from the exam rows. Both writes follow one
 * path: store the exam rows the editor still holds, rewrite the stored rows, write the record
 * through gravaFicha, commit, then bring the OpenRecord in line through adota. The in-memory side
 * comes after the commit, so a failed write does not leave it claiming values the database lacks.
 */
#include "medical_record/BaixaEditor.h"

#include "core/Progresso.h"
#include "core/MarcaDemissao.h"
#include "medical_record/BaixaFichas.h"
#include "medical_record/ExamesLote.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDateTime>
#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace BaixaEditor {

namespace {

// An invalid date becomes a null that still carries the QDateTime type, so the parameter is bound
// as an empty timestamp; a valid one is bound as midnight of that day.
QVariant ts(const QDate& d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(QMetaType::fromType<QDateTime>());
}

// The concurrency check in gravaFicha and the confirmation in adota share this list. It must name
// the same columns as the UPDATE in gravaFicha, or a written column would go unchecked or stay
// marked as changed.
const QStringList& colunasFicha()
{
    static const QStringList c { QStringLiteral("SITUACAO"), QStringLiteral("DATA_CONCLUSAO"),
        QStringLiteral("DATA_RETORNO") };
    return c;
}

// The record's situation and dates, written against the values the editor
// loaded, with the employee's dismissal marks derived again.
void gravaFicha(zk::data::Connection& c, OpenRecord& f, const QString& situacao, const QDate& conclusao,
    const QVariant& retorno)
{
    const int id = f.idFicha();
    const QVariantMap chave { { QStringLiteral("ID_FICHA"), id } };
    // Must run before the UPDATE: afterwards the row would hold this call's own values and could
    // no longer be compared with the loaded ones.
    zk::data::requireUnchanged(c, QStringLiteral("FICHA_MEDICA"), chave, f.carregados(), colunasFicha());
    Sql::exec(c,
        QStringLiteral("UPDATE FICHA_MEDICA SET SITUACAO = :S, DATA_CONCLUSAO = :C, DATA_RETORNO = :R "
                       "WHERE ID_FICHA = :F"),
        { { QStringLiteral("S"), situacao }, { QStringLiteral("C"), ts(conclusao) },
            { QStringLiteral("R"), retorno.isValid() && !retorno.isNull() ? retorno : ts(QDate()) },
            { QStringLiteral("F"), id } });
    // Runs after the UPDATE and inside the caller's transaction, so the marks are derived from the
    // new situation and are undone with it.
    Geral::AjustaMarcaDemissao(
        c, f.valor(QStringLiteral("ID_CLIENTE")).toInt(), f.valor(QStringLiteral("ID_EMPREGADO")).toInt());
}

// Expects values already committed. Confirming the three columns makes them the loaded values,
// against which the next gravaFicha compares.
void adota(OpenRecord& f, const QString& situacao, const QDate& conclusao, const QVariant& retorno)
{
    f.define(QStringLiteral("SITUACAO"), situacao);
    f.define(QStringLiteral("DATA_CONCLUSAO"), conclusao.isValid() ? QVariant(QDateTime(conclusao, QTime())) : QVariant());
    f.define(QStringLiteral("DATA_RETORNO"), retorno);
    f.confirmaColunas(colunasFicha());
}

QDate data(const QVariant& v)
{
    return v.isNull() ? QDate() : v.toDate();
}

} // namespace

// Blanks do not count: " X " and "  " give false, "A" gives true.
bool jaBaixada(const QString& situacao)
{
    const QString s = situacao.trimmed();
    return !s.isEmpty() && s != QLatin1String("X");
}

Datas datasIniciais(const QDate& dataConclusao, const QDate& hoje)
{
    const QDate d = dataConclusao.isValid() ? dataConclusao : hoje;
    return { QDate(), d, d };
}

// Steps come out in the order the dialog must show them. The date comparisons require valid dates
// on both sides, so a missing date yields its own error and no second message. Equal dates pass:
// with the exam on 10/03, a closing on 09/03 asks a question, a conclusion on 09/03 is an error,
// and 10/03 for both gives neither.
QVector<Passo> verificacoes(const Datas& d, bool solicitacaoLegivel, const QDate& dataExame, bool resultadoAposConclusao)
{
    using T = Passo::Tipo;
    const QString sol = QStringLiteral("solicitacao"), bx = QStringLiteral("baixa"), con = QStringLiteral("conclusao");
    QVector<Passo> v;
    if (!solicitacaoLegivel)
        v.push_back({ T::Erro, QStringLiteral("Data da solicitação inválida"), sol });
    if (!d.baixa.isValid())
        v.push_back({ T::Erro, QStringLiteral("Data da baixa dos exames complementares inexistente ou inválida"), bx });
    if (!d.conclusao.isValid())
        v.push_back({ T::Erro, QStringLiteral("Data da Conclusao do Aso inexistente ou inválida"), con });
    if (d.baixa.isValid() && dataExame.isValid() && d.baixa < dataExame)
        v.push_back({ T::Pergunta,
            QStringLiteral("Data da Baixa (Data do Resultado) menor que a Data do Exame Clinico.\n"
                           "Deseja Continuar mesmo assim?"),
            bx });
    if (d.conclusao.isValid() && dataExame.isValid() && d.conclusao < dataExame)
        v.push_back({ T::Erro, QStringLiteral("A Data da Conclusão dever ser superior a Data do Exame Clínico"), con });
    if (resultadoAposConclusao)
        v.push_back({ T::Pergunta,
            QStringLiteral("Existem exames complementares baixados, \ncuja Data do Resultado é superior a Data\nda "
                           "Conclusão que você definiu.\n\nSe prosseguir com a baixa todas as Datas da\nSolicitação e "
                           "também do Resultado dos \nExames Complementares BAIXADOS terão \nsuas datas reajustadas "
                           "para a Data da Baixa.\n\nTenha certeza do processo pois este é irreversível"),
            bx });
    return v;
}

// An invalid conclusion is bound as null; the comparison then matches no row and the answer is
// false.
bool temResultadoAposConclusao(zk::data::Connection& c, int idFicha, const QDate& conclusao)
{
    return Sql::value(c,
               QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND RESULTADO IS NOT NULL "
                              "AND DATA_RESULTADO > :C"),
               { { QStringLiteral("F"), idFicha }, { QStringLiteral("C"), ts(conclusao) } })
               .toInt()
        > 0;
}

void baixa(zk::data::Connection& c, OpenRecord& f, const Datas& d, const zk::Progresso& progresso)
{
    const int id = f.idFicha();
    const QDate exame = f.dataExame();
    zk::data::Transaction t(c);
    // The unsaved rows go in before the query below, so the loop closes them together with the
    // stored ones.
    ExamesLote::guardaNovos(c, id, exame, f.examesNovos);
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT ID_EXAME, DATA_MARCACAO, RESULTADO, DATA_RESULTADO FROM FICHA_MEDICA_EXAMES "
                       "WHERE ID_FICHA = :F ORDER BY ID_EXAME, DATA_MARCACAO"),
        { { QStringLiteral("F"), id } });
    const int total = static_cast<int>(linhas.size());
    for (int n = 0; n < total; ++n) {
        const QSqlRecord& r = linhas[n];
        const bool pendente = r.value(2).isNull();
        QDate marcacao = data(r.value(1));
        const QDate resultado = data(r.value(3));
        // Two kinds of row are touched: those without a result, and those whose result date is
        // past the conclusion. A result dated on or before the conclusion, or without a date,
        // stays as it is.
        if (pendente || (resultado.isValid() && resultado > d.conclusao)) {
            if (pendente && d.solicitacao.isValid())
                marcacao = d.solicitacao;
            // The request may not come after the result. With a closing date of 01/04, a request
            // of 05/04 is brought back to 01/04 and one of 28/03 stays.
            if (marcacao.isValid() && marcacao > d.baixa)
                marcacao = d.baixa;
            // DATA_MARCACAO is both changed and part of the key, so the WHERE uses the value read
            // earlier, not the adjusted one. COALESCE fills in 'N' for pending rows and keeps a
            // result already given.
            Sql::exec(c,
                QStringLiteral("UPDATE FICHA_MEDICA_EXAMES SET DATA_MARCACAO = :NM, DATA_RESULTADO = :DR, "
                               "RESULTADO = COALESCE(RESULTADO, 'N') "
                               "WHERE ID_FICHA = :F AND ID_EXAME = :X AND DATA_MARCACAO = :M"),
                { { QStringLiteral("NM"), marcacao.isValid() ? ts(marcacao) : r.value(1) },
                    { QStringLiteral("DR"), ts(d.baixa) }, { QStringLiteral("F"), id },
                    { QStringLiteral("X"), r.value(0) }, { QStringLiteral("M"), r.value(1) } });
        }
        progresso.avanca((n + 1) * 100 / total);
    }
    // With the exam on 10/03 and a conclusion of 08/03 the record is concluded on 10/03, which
    // keeps the conclusion from preceding the exam even if the caller skipped verificacoes.
    const QDate conclusao = exame.isValid() && exame > d.conclusao ? exame : d.conclusao;
    const QString situacao = BaixaFichas::situacaoBaixada(f.tipo());
    const QVariant retorno = f.valor(QStringLiteral("DATA_RETORNO"));
    gravaFicha(c, f, situacao, conclusao, retorno);
    t.commit();
    // Emptied after the commit, because clearing earlier would lose the unsaved rows if a later
    // statement failed.
    f.examesNovos.clear();
    adota(f, situacao, conclusao, retorno);
}

void pendencia(zk::data::Connection& c, OpenRecord& f, const zk::Progresso& progresso)
{
    const int id = f.idFicha();
    zk::data::Transaction t(c);
    // Stored first so that the UPDATE below, which covers the whole record, resets these rows too.
    ExamesLote::guardaNovos(c, id, f.dataExame(), f.examesNovos);
    // Results already entered are erased as well, not just those an earlier closing filled in.
    Sql::exec(c,
        QStringLiteral("UPDATE FICHA_MEDICA_EXAMES SET RESULTADO = NULL, DATA_RESULTADO = NULL WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), id } });
    progresso.avanca(100);
    gravaFicha(c, f, QStringLiteral("X"), QDate(), QVariant());
    t.commit();
    f.examesNovos.clear();
    adota(f, QStringLiteral("X"), QDate(), QVariant());
}

} // namespace BaixaEditor

/*
 * Closes records in bulk, with baixaFicha as the single step that both the ticked batch and the
 * automatic run go through. That step marks the pending exams normal, tracks the latest request
 * date among them, and uses it as the conclusion date and as the base dataRetornoLote needs for
 * the next periodic date. The two runs differ in who owns the outer transaction: baixaLote holds
 * one over all its records, while BaixaAutomaticaFichas opens and commits one per record. This
 * decides what a cancel request undoes.
 */
#include "medical_record/BaixaFichas.h"

#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/Variantes.h"
#include "medical_record/ExamesFicha.h"
#include "medical_record/InstalacaoFicha.h"
#include "medical_record/ProximoPeriodico.h"
#include "medical_record/TiposFicha.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace BaixaFichas {

namespace {

// Drops the time of day, so that later comparisons work on whole days; null gives an invalid date.
QDate data(const QVariant& v)
{
    return v.isNull() ? QDate() : v.toDateTime().date();
}

// The inverse of data: an invalid date is bound as a typed null, which clears the column.
QVariant timestamp(const QDate& d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime())) : QVariant(QMetaType::fromType<QDateTime>());
}

} // namespace

// Types missing from the table fall to "A", which is how the occupational codes "0" to "4" get
// theirs. The code is trimmed first, so "5 " gives "V".
QString situacaoBaixada(const QString& tipoExame)
{
    static const QHash<QString, QString> porTipo = {
        { QStringLiteral("5"), QStringLiteral("V") },
        { QStringLiteral("6"), QStringLiteral("C") },
        { QStringLiteral("7"), QStringLiteral("F") },
        { QStringLiteral("8"), QStringLiteral("H") },
        { QStringLiteral("9"), QStringLiteral("N") },
        { QStringLiteral("A"), QStringLiteral("O") },
        { QStringLiteral("R"), QStringLiteral("R") },
        { QStringLiteral("P"), QStringLiteral("P") },
    };
    return porTipo.value(tipoExame.trimmed(), QStringLiteral("A"));
}

// Collects the inputs of ProximoPeriodico::calcula from the record, its employee and the
// employee's latest occupational record. It writes nothing; an invalid result tells the caller to
// store no next periodic date.
QDate dataRetornoLote(zk::data::Connection& c, int idFicha, const QDate& base)
{
    try {
        const auto fichas = Sql::rows(c,
            QStringLiteral("SELECT F.ID_CLIENTE, F.ID_EMPREGADO, F.DATA_EXAME, F.TIPO_EXAME, E.CODIGO_SETOR, "
                           "E.CODIGO_FUNCAO, E.DATA_NASCIMENTO FROM FICHA_MEDICA F JOIN EMPREGADO E ON "
                           "E.ID_CLIENTE = F.ID_CLIENTE AND E.CODIGO = F.ID_EMPREGADO WHERE F.ID_FICHA = :F"),
            { { QStringLiteral("F"), idFicha } });
        // The query joins the employee, so a record without a matching employee row ends here too.
        if (fichas.empty())
            return {};
        const QSqlRecord& f = fichas.front();
        const int idCliente = f.value(0).toInt();
        const int idEmpregado = f.value(1).toInt();
        ProximoPeriodico::Entrada en;
        en.base = base;
        en.dataExame = data(f.value(2));
        en.tipoExame = f.value(3).toString().trimmed();
        en.nascimento = data(f.value(6));
        // Without a group for this sector and function, the periodicity keeps the default of
        // Entrada.
        if (const auto g = Geral2::GrupoPCMSOEmpregado(c, idCliente, f.value(4).toInt(), f.value(5).toInt()))
            en.periodicidadeGrupo = g->periodicidade;
        // The employee's most recent occupational record.
        const auto ultima = Sql::rows(c,
            QStringLiteral("SELECT FIRST 1 ID_FICHA, TIPO_EXAME FROM FICHA_MEDICA WHERE ID_CLIENTE = :C AND "
                           "ID_EMPREGADO = :E AND TIPO_EXAME IN ('0', '1', '2', '3', '4') ORDER BY DATA_EXAME DESC, "
                           "ID_FICHA DESC"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado } });
        // Counts rows of the exam whether or not they have a result: being requested is enough.
        auto temExame = [&c](int ficha, const char* codigo) {
            return Sql::value(c,
                       QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND ID_EXAME = :X"),
                       { { QStringLiteral("F"), ficha }, { QStringLiteral("X"), QString::fromLatin1(codigo) } })
                       .toInt()
                > 0;
        };
        // The latest occupational record may be the one being closed. If it is not an admission,
        // the exam is not looked up and the field keeps its default.
        if (!ultima.empty() && ultima.front().value(1).toString().trimmed() == TiposFicha::kAdmissional)
            en.admissaoComAudiometria = temExame(ultima.front().value(0).toInt(), "AUD");
        en.varianteH = Variantes::instalacao().ativa(V::H);
        // The variant is tested first, so installations without it skip the query.
        en.temExame003 = en.varianteH && temExame(idFicha, "003");
        return ProximoPeriodico::calcula(ProximoPeriodico::Variante::Lote, en).data;
    } catch (const zk::Error&) {
        // A failed look-up must not stop the closing: the record is still concluded, without a
        // next periodic date. Exceptions not derived from zk::Error still propagate.
        return {};
    }
}

bool baixaFicha(zk::data::Connection& c, int idFicha)
{
    const auto fichas
        = Sql::rows(c, QStringLiteral("SELECT DATA_EXAME, SITUACAO, TIPO_EXAME FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"), idFicha } });
    if (fichas.empty())
        return false;
    const QSqlRecord& f = fichas.front();
    // Tested before the transaction opens, so an unfit record is left with its exam rows untouched
    // as well.
    if (f.value(1).toString().trimmed() == QLatin1String("I"))
        return false;
    zk::data::Transaction t(c);
    // Starting from the exam date keeps the conclusion from falling before it, and gives a record
    // with no pending exams a conclusion date.
    QDate ultima = data(f.value(0));
    const auto exames = Sql::rows(c,
        QStringLiteral("SELECT ID_EXAME, DATA_MARCACAO, RESULTADO FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F "
                       "ORDER BY ID_EXAME, DATA_MARCACAO"),
        { { QStringLiteral("F"), idFicha } });
    // Counts all rows of a code, with or without a result, so a pending row beside a finished one
    // also counts as a duplicate.
    QHash<QString, int> porCodigo;
    for (const QSqlRecord& e : exames)
        ++porCodigo[e.value(0).toString().trimmed()];
    // One pass of the loop settles all pending rows of a code, so later rows of the same code are
    // skipped.
    QSet<QString> vistos;
    for (const QSqlRecord& e : exames) {
        const QString codigo = e.value(0).toString().trimmed();
        if (!ExamesFicha::pendente(e.value(2).toString()) || vistos.contains(codigo))
            continue;
        vistos.insert(codigo);
        // The rows are read again after this call, because the list loaded above may still name
        // rows it has removed.
        if (porCodigo.value(codigo) > 1)
            ExamesFicha::DeletaExameDuplicado(c, idFicha, codigo);
        // The pending rows of the code that remain, each by its whole key.
        const auto restantes = Sql::rows(c,
            QStringLiteral("SELECT DATA_MARCACAO, RESULTADO FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND "
                           "ID_EXAME = :X ORDER BY DATA_MARCACAO"),
            { { QStringLiteral("F"), idFicha }, { QStringLiteral("X"), codigo } });
        for (const QSqlRecord& r : restantes) {
            if (!ExamesFicha::pendente(r.value(1).toString()))
                continue;
            // The result date is the row's own request date, not today's. The request date is also
            // part of the key, which keeps a second pending row of the same code separate.
            Sql::exec(c,
                QStringLiteral("UPDATE FICHA_MEDICA_EXAMES SET RESULTADO = 'N', DATA_RESULTADO = DATA_MARCACAO "
                               "WHERE ID_FICHA = :F AND ID_EXAME = :X AND DATA_MARCACAO = :M"),
                { { QStringLiteral("F"), idFicha }, { QStringLiteral("X"), codigo },
                    { QStringLiteral("M"), r.value(0) } });
            // With an exam on 02/05 and pending requests of 04/05 and 03/05, the date moves to
            // 04/05 and stays there. Rows that already had a result do not take part.
            const QDate d = data(r.value(0));
            if (d.isValid() && (!ultima.isValid() || d > ultima))
                ultima = d;
        }
    }
    // Must follow the loop, since the base date is final only once the pending rows have been
    // visited.
    const QDate retorno = dataRetornoLote(c, idFicha, ultima);
    Sql::exec(c,
        QStringLiteral("UPDATE FICHA_MEDICA SET SITUACAO = :S, DATA_CONCLUSAO = :DC, DATA_RETORNO = :DR WHERE "
                       "ID_FICHA = :F"),
        { { QStringLiteral("S"), situacaoBaixada(f.value(2).toString()) }, { QStringLiteral("DC"), timestamp(ultima) },
            { QStringLiteral("DR"), timestamp(retorno) }, { QStringLiteral("F"), idFicha } });
    t.commit();
    return true;
}

// Function and sector descriptions are looked up row by row, so the cost grows with the number of
// records listed.
QVector<LinhaLote> fichasAbertas(zk::data::Connection& c, int idCliente)
{
    QVector<LinhaLote> v;
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT F.ID_FICHA, F.ID_CLIENTE, F.ID_EMPREGADO, E.NOME, E.CODIGO_FUNCAO, E.CODIGO_SETOR, "
                       "F.DATA_EXAME FROM FICHA_MEDICA F JOIN EMPREGADO E ON E.ID_CLIENTE = F.ID_CLIENTE AND "
                       "E.CODIGO = F.ID_EMPREGADO WHERE F.ID_CLIENTE = :C AND F.SITUACAO IS NOT NULL AND "
                       "F.SITUACAO NOT IN ('A', 'I') ORDER BY E.NOME, F.ID_FICHA"),
        { { QStringLiteral("C"), idCliente } });
    for (const QSqlRecord& r : linhas) {
        LinhaLote l;
        l.idFicha = r.value(0).toInt();
        l.idCliente = r.value(1).toInt();
        l.codigoEmpregado = r.value(2).toInt();
        l.nome = r.value(3).toString().trimmed();
        l.funcao = Geral::RetornaDescFuncao(c, l.idCliente, r.value(4).toInt());
        l.setor = Geral::RetornaDescSetor(c, l.idCliente, r.value(5).toInt());
        l.dataExame = data(r.value(6));
        v.push_back(l);
    }
    // The query orders by the database's rules and cannot sort by the sector description, which is
    // looked up afterwards. This sort applies the locale's order; being stable, it leaves lines
    // with equal name and sector in the query's order.
    std::stable_sort(v.begin(), v.end(), [](const LinhaLote& a, const LinhaLote& b) {
        if (a.nome != b.nome)
            return a.nome.localeAwareCompare(b.nome) < 0;
        return a.setor.localeAwareCompare(b.setor) < 0;
    });
    return v;
}

// An empty list commits nothing and returns Concluido.
FimLote baixaLote(zk::data::Connection& c, const QVector<int>& fichas, const zk::Progresso& progresso)
{
    zk::data::Transaction t(c);
    const int m = static_cast<int>(fichas.size());
    for (int n = 0; n < m; ++n) {
        progresso.mostra(QStringLiteral("Efetuando baixa automática: %1 de %2 empregado(s).").arg(n + 1).arg(m));
        // The return value is ignored on purpose of the run: an unfit or vanished record is passed
        // over and still counts in the progress.
        baixaFicha(c, fichas[n]);
        progresso.avanca((n + 1) * 100 / m);
        // Tested after each record, the last included, so a cancel request arriving during the
        // final one still undoes the whole batch.
        if (progresso.cancelou()) {
            t.rollback();
            progresso.termina();
            return FimLote::Cancelado;
        }
    }
    t.commit();
    progresso.termina();
    return FimLote::Concluido;
}

} // namespace BaixaFichas

namespace Geral {

void BaixaAutomaticaFichas(
    zk::data::Connection& c, int idCliente, const QDate& inicial, const QDate& final, const zk::Progresso& progresso)
{
    QVector<int> clientes;
    // Any value of zero or below selects all clients.
    if (idCliente > 0)
        clientes << idCliente;
    else
        for (const QSqlRecord& r : Sql::rows(c, QStringLiteral("SELECT ID_CLIENTE FROM CLIENTE ORDER BY ID_CLIENTE")))
            clientes << r.value(0).toInt();
    const int m = static_cast<int>(clientes.size());
    for (int n = 0; n < m; ++n) {
        progresso.mostra(QStringLiteral("Efetuando baixa automática: %1 de %2 cliente(s).").arg(n + 1).arg(m));
        QVector<int> fichas;
        // The upper limit is the day after the final date, excluded, so exams with a time of day
        // are kept: for 31/03 the test is before 01/04 00:00. The numbers are gathered before any
        // closing starts.
        for (const QSqlRecord& r : Sql::rows(c,
                 QStringLiteral("SELECT ID_FICHA FROM FICHA_MEDICA WHERE ID_CLIENTE = :C AND DATA_EXAME >= :I AND "
                                "DATA_EXAME < :F ORDER BY DATA_EXAME, ID_FICHA"),
                 { { QStringLiteral("C"), clientes[n] }, { QStringLiteral("I"), QDateTime(inicial, QTime()) },
                     { QStringLiteral("F"), QDateTime(final.addDays(1), QTime()) } }))
            fichas << r.value(0).toInt();
        const int total = static_cast<int>(fichas.size());
        for (int k = 0; k < total; ++k) {
            // This is the outer transaction that baixaFicha nests in; committing it here is what
            // makes the record permanent before the next one begins.
            zk::data::Transaction t(c);
            BaixaFichas::baixaFicha(c, fichas[k]);
            t.commit();
            // The percentage covers the current client's records and starts again with the next
            // client.
            progresso.avanca((k + 1) * 100 / total);
            // Read after the commit, so the record just finished stays closed when the run is
            // cancelled.
            if (progresso.cancelou()) {
                progresso.termina();
                throw zk::AbortoSilencioso();
            }
        }
        // Catches a cancel request for a client with no records in the period, where the inner
        // loop and its test never run.
        if (progresso.cancelou()) {
            progresso.termina();
            throw zk::AbortoSilencioso();
        }
    }
    progresso.termina();
}

} // namespace Geral

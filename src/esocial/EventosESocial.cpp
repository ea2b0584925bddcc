/*
 * Reads, converts and writes the columns of eSocial event rows, and clears a client's open rows
 * ahead of a build. Values leave a record through the null-tolerant readers, pass through the code
 * mappings where needed, and gather in a map keyed by column name. insere and atualiza turn such a
 * map into SQL with bound parameters, after cutting long texts against one width cache they share.
 * Neither opens a transaction, so several writes stand or fall together only inside the caller's;
 * limpaEventosAbertos opens its own.
 */
#include "esocial/EventosESocial.h"

#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralSistema.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/TextCheck.h"
#include "platform/data/Transaction.h"

#include <QDateTime>
#include <QHash>

namespace eSocial {

// A column the record does not have also reads as empty, because QSqlRecord::value gives an
// invalid variant for an unknown name. A misspelt or unselected column therefore raises no error
// here.
QString textoDe(const QSqlRecord& r, const char* campo)
{
    const QVariant v = r.value(QLatin1String(campo));
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Text that is not a number also gives 0, so a caller that must tell null from 0 has to test the
// variant itself, as camposEmpregador does for TPINSC.
int inteiroDe(const QSqlRecord& r, const char* campo)
{
    const QVariant v = r.value(QLatin1String(campo));
    return v.isNull() ? 0 : v.toInt();
}

QDate dataDe(const QSqlRecord& r, const char* campo)
{
    const QVariant v = r.value(QLatin1String(campo));
    return v.isNull() ? QDate() : v.toDateTime().date();
}

// Either sign is enough: a row with a receipt counts as accepted even while its status is blank.
bool eventoAutorizado(const QSqlRecord& evento)
{
    return textoDe(evento, "MENSAGERIA_STATUS_EVENTO") == kAutorizado
        || !textoDe(evento, "MENSAGERIA_NR_RECIBO").isEmpty();
}

// The remainder runs from 0 to 99998 and the added one keeps 0 out: draw 99998 gives 99999, draw
// 99999 gives 1.
int sequenciaIdEvento(zk::data::Connection& c)
{
    // The generator never goes back (not even on a rollback): the Ids of one
    // second repeat only after 99,999 draws.
    return int(zk::data::Sql::nextId(c, QStringLiteral("SEQUENCIA_ID_EVENTO_ESOCIAL")) % 99999) + 1;
}

QVariant dataHora(const QDate& d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(QMetaType(QMetaType::QDateTime));
}

// Only the year and month of the shifted date are used, so the day it falls on does not matter: 20
// December 2024 gives 15 January 2025.
QDate prazo(const QDate& data)
{
    if (!data.isValid())
        return {};
    const QDate seguinte = Geral::SomaMes(data, 1);
    return QDate(seguinte.year(), seguinte.month(), 15);
}

QString versaoProcesso()
{
    return QStringLiteral("ZORVIK ") + Geral::VersaoExe();
}

QVariantMap camposEmpregador(const QSqlRecord& cli, int ambiente)
{
    // An ambiente other than 1 is written as "2". A null TPINSC stays empty instead of turning
    // into "0". The four "N" flags would reset the progress of an existing row, which is why a
    // refresh passes the map through semColunasDeEstado.
    return {
        { QStringLiteral("RAZAO_SOCIAL"), textoDe(cli, "RAZAO_SOCIAL").left(80) },
        { QStringLiteral("IDEEVENTO_TPAMB"), ambiente == 1 ? QStringLiteral("1") : QStringLiteral("2") },
        { QStringLiteral("IDEEVENTO_PROCEMI"), QStringLiteral("1") },
        { QStringLiteral("IDEEVENTO_VERPROC"), versaoProcesso() },
        { QStringLiteral("IDEEMPREGADOR_TPINSC"),
            cli.value(QStringLiteral("TPINSC")).isNull() ? QString() : QString::number(inteiroDe(cli, "TPINSC")) },
        { QStringLiteral("IDEEMPREGADOR_NRINSC"), Geral::NormalizaCNPJ(textoDe(cli, "CNPJ_CPF")) },
        { QStringLiteral("ID_GRUPO_ESOCIAL"), cli.value(QStringLiteral("ID_GRUPO_ESOCIAL")) },
        { QStringLiteral("VALIDADO"), QStringLiteral("N") },
        { QStringLiteral("GERADO"), QStringLiteral("N") },
        { QStringLiteral("ASSINADO"), QStringLiteral("N") },
        { QStringLiteral("ENVIADO"), QStringLiteral("N") },
    };
}

void semColunasDeEstado(QVariantMap& valores)
{
    for (const char* f : { "SITUACAO", "VALIDADO", "GERADO", "ASSINADO", "ENVIADO", "PROCESSADO", "IDEEVENTO_TPAMB",
             "IDEEVENTO_INDRETIF", "TIPO_EVENTO", "ID_CLIENTE", "ID_EMPREGADO", "ID_EVENTO", "ID_CODIGO" })
        valores.remove(QString::fromLatin1(f));
}

QString tipoExameOcupacional(const QString& tipoExame)
{
    const QString t = tipoExame.trimmed();
    if (t == u"0")
        return QStringLiteral("0");
    if (t == u"1")
        return QStringLiteral("1");
    // The codes are not carried over one to one from here on: "2" and "3" change places and "4"
    // becomes "9".
    if (t == u"2")
        return QStringLiteral("3");
    if (t == u"3")
        return QStringLiteral("2");
    if (t == u"4")
        return QStringLiteral("9");
    return {};
}

QString resultadoAso(const QString& situacao)
{
    const QString s = situacao.trimmed();
    if (s == u"A")
        return QStringLiteral("1");
    if (s == u"I")
        return QStringLiteral("2");
    return {};
}

QString orgaoClasse(const QString& ideoc, const QString& dscoc, bool creaPara2)
{
    const QString i = ideoc.trimmed();
    if (i == u"1")
        return QStringLiteral("CRM");
    if (i == u"4" || (creaPara2 && i == u"2"))
        return QStringLiteral("CREA");
    // Code "2" without creaPara2 ends here too, and the description is returned as received,
    // untrimmed.
    return dscoc;
}

void cortaTextos(zk::data::Connection& c, const QString& tabela, QVariantMap& valores)
{
    // The event tables' shapes change only by update scripts, run before
    // any build: one read per table and process.
    static QHash<QString, QHash<QString, zk::data::TextColumn>> larguras;
    auto it = larguras.find(tabela);
    if (it == larguras.end())
        it = larguras.insert(tabela, zk::data::textColumns(c, tabela));
    // Nulls and values that are not strings pass unchanged, and so does a column the table does
    // not list or one without a positive length. A 90-character text for an 80-wide column keeps
    // its first 80 characters.
    for (auto v = valores.begin(); v != valores.end(); ++v) {
        if (v->isNull() || v->typeId() != QMetaType::QString)
            continue;
        const auto col = it->constFind(v.key());
        if (col == it->constEnd() || col->length <= 0)
            continue;
        const QString texto = v->toString();
        if (texto.size() > col->length)
            *v = texto.left(col->length);
    }
}

// The map is taken by value, so the cuts do not reach the caller's copy. Column names and
// placeholders are collected in the same pass, which keeps the two lists in step.
void insere(zk::data::Connection& c, const QString& tabela, QVariantMap valores)
{
    zk::data::Sql::requireIdentifier(tabela);
    cortaTextos(c, tabela, valores);
    QStringList colunas;
    QStringList marcas;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        zk::data::Sql::requireIdentifier(it.key());
        colunas << it.key();
        marcas << QLatin1Char(':') + it.key();
    }
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
        valores);
}

// The V_ and K_ prefixes let one column appear both as new value and as key: changing SITUACAO
// from A to B binds B to :V_SITUACAO and A to :K_SITUACAO.
void atualiza(zk::data::Connection& c, const QString& tabela, const QVariantMap& chave, QVariantMap valores)
{
    zk::data::Sql::requireIdentifier(tabela);
    cortaTextos(c, tabela, valores);
    QStringList sets;
    QStringList onde;
    zk::data::Params p;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        zk::data::Sql::requireIdentifier(it.key());
        sets << QStringLiteral("%1 = :V_%1").arg(it.key());
        p.insert(QStringLiteral("V_") + it.key(), it.value());
    }
    // The key needs at least one column, since nothing else fills the WHERE clause. A null key
    // value matches no row, because the comparison is a plain equals sign.
    for (auto it = chave.cbegin(); it != chave.cend(); ++it) {
        zk::data::Sql::requireIdentifier(it.key());
        onde << QStringLiteral("%1 = :K_%1").arg(it.key());
        p.insert(QStringLiteral("K_") + it.key(), it.value());
    }
    if (sets.isEmpty())
        return;
    zk::data::Sql::exec(c,
        QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(tabela, sets.join(QStringLiteral(", ")), onde.join(QStringLiteral(" AND "))),
        p);
}

int limpaEventosAbertos(zk::data::Connection& c, const QString& tabela, int idCliente)
{
    // The table name goes into the SQL text, so it must be one of the two known here. Any other
    // name throws before the try block and reaches the caller as an exception, not as -1.
    QStringList filhas;
    if (tabela == u"ES1_EVENTOS_S_2220")
        filhas = { QStringLiteral("ES1_EVENTOS_S_2220_EXAMES") };
    else if (tabela == u"ES1_EVENTOS_S_2240")
        filhas = { QStringLiteral("ES1_EVENTOS_S_2240_AGE_NOC"), QStringLiteral("ES1_EVENTOS_S_2240_AGENOCEPI"),
            QStringLiteral("ES1_EVENTOS_S_2240_RESP") };
    else
        throw zk::Error(QStringLiteral("Tabela de eventos desconhecida: ") + tabela);
    // First branch: every comparison is plain SQL, so a null in any compared
    // column keeps the row. Second branch: a row without an employee name
    // is of no use, but even then an accepted row or one on its way stays
    // (the null-safe forms of the same conditions).
    const QString condicao
        = QStringLiteral("ID_CLIENTE = :CLI AND ("
                         " (MENSAGERIA_STATUS_EVENTO <> :AUT AND MENSAGERIA_STATUS_EVENTO <> :REJ"
                         "  AND SITUACAO <> :S1 AND SITUACAO <> :S2 AND SITUACAO <> :S3 AND SITUACAO <> :S4"
                         "  AND ENVIADO <> 'S' AND GERADO <> 'S' AND VALIDADO <> 'S')"
                         " OR (TRIM(COALESCE(NOME_EMPREGADO, '')) = ''"
                         "  AND COALESCE(MENSAGERIA_STATUS_EVENTO, '') <> :AUT"
                         "  AND COALESCE(SITUACAO, '') NOT IN (:S1, :S2, :S3, :S4)"
                         "  AND COALESCE(ENVIADO, '') <> 'S'))");
    // REJ is used by the first branch alone: a rejected row with an employee name stays, while one
    // without a name is deleted. The same holds for a row whose GERADO or VALIDADO is "S".
    const zk::data::Params p { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("AUT"), kAutorizado },
        { QStringLiteral("REJ"), kRejeitado }, { QStringLiteral("S1"), QStringLiteral("EM PROCESSAMENTO") },
        { QStringLiteral("S2"), QStringLiteral("RETIFICAR") }, { QStringLiteral("S3"), QStringLiteral("FINALIZADO") },
        { QStringLiteral("S4"), QStringLiteral("A ENVIAR") } };
    try {
        zk::data::Transaction t(c);
        // The keys first: the children go by their event's key (indexed),
        // and a client without open rows costs one read.
        QList<int> chaves;
        for (const QSqlRecord& r :
            zk::data::Sql::rows(c, QStringLiteral("SELECT ID_EVENTO FROM %1 WHERE %2").arg(tabela, condicao), p))
            chaves << inteiroDe(r, "ID_EVENTO");
        // Detail rows go before their event, so none is left pointing at a deleted one. One
        // transaction covers the whole list, so a failure on the last key also brings back the
        // earlier rows.
        for (int id : std::as_const(chaves)) {
            const zk::data::Params ev { { QStringLiteral("EV"), id } };
            for (const QString& f : std::as_const(filhas))
                zk::data::Sql::exec(c, QStringLiteral("DELETE FROM %1 WHERE ID_EVENTO = :EV").arg(f), ev);
            zk::data::Sql::exec(c, QStringLiteral("DELETE FROM %1 WHERE ID_EVENTO = :EV").arg(tabela), ev);
        }
        t.commit();
        return int(chaves.size());
    } catch (const zk::Error&) {
        return -1;
    }
}

} // namespace eSocial

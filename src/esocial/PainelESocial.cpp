/*
 * Turns what the operator does on the panel into SQL over the event tables, with table and key
 * column names taken from tabelaEvento and chaveEvento and every value bound. The state the
 * functions share is the SELECAO column: the tick functions write it, and contaMarcados and
 * converteProducao later act on whatever is ticked in the database, not on a list in memory.
 * listaEventos supplies the rows that situacaoDetalhada reads. Writes follow two styles: those
 * through passoIsolado swallow a database error, while marcaSomente, selecionaDe50,
 * converteProducao and gravaConfiguracao let it reach the caller.
 */
#include "esocial/PainelESocial.h"

#include <QRegularExpression>

#include "core/GeralTextos.h"
#include "core/Instalacao.h"
#include "core/TabelaParametros.h"
#include "esocial/EventosESocial.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace eSocial {

using zk::data::Connection;
namespace Sql = zk::data::Sql;
using zk::data::Transaction;

namespace {

// Lower bound for a TIMESTAMP column: midnight, so the whole first day is inside the period.
QVariant inicioDoDia(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}
// Upper bound for a TIMESTAMP column, meant for <=. With a plain date the bound would be midnight,
// and an exam at 14:30 on the last day would fall outside the period.
QVariant fimDoDia(const QDate& d)
{
    return QDateTime(d, QTime(23, 59, 59, 999));
}

// One statement as its own step: a failure is rolled back and ignored, as
// the panel's single updates are.
int passoIsolado(Connection& c, const QString& sql, const QVariantMap& p)
{
    try {
        // The transaction lives inside the try, so on an error it is destroyed uncommitted before
        // the catch runs, and the connection is left ready for the next step.
        Transaction t(c);
        const int n = Sql::execAffected(c, sql, p);
        t.commit();
        return n;
    } catch (const zk::DbError&) {
        // -1 keeps a failed statement apart from 0, a statement that ran and matched no row.
        return -1;
    }
}

// The text is appended after "WHERE ID_CLIENTE = :C", so each condition starts with " AND" and an
// empty one means all of the client's rows. For Autorizados and Rejeitados the status only limits
// ticking: with `marcado` false the condition is empty and every row of the client is unticked.
// The other groups use the same condition both ways.
QString condicaoGrupo(GrupoSelecao g, bool marcado)
{
    switch (g) {
    case GrupoSelecao::Todos:
        return {};
    case GrupoSelecao::Autorizados:
        return marcado ? QStringLiteral(" AND MENSAGERIA_STATUS_EVENTO = 'AUTORIZADO'") : QString();
    case GrupoSelecao::Rejeitados:
        return marcado ? QStringLiteral(" AND MENSAGERIA_STATUS_EVENTO = 'REJEITADO'") : QString();
    case GrupoSelecao::Validados:
        return QStringLiteral(" AND VALIDADO = 'S'");
    case GrupoSelecao::Gerados:
        return QStringLiteral(" AND GERADO = 'S'");
    case GrupoSelecao::Enviados:
        return QStringLiteral(" AND ENVIADO = 'S'");
    case GrupoSelecao::Reiniciados:
        // All four flags must be stored as 'N'. A null flag does not satisfy the comparison,
        // unlike the "REI" filter of LancaEmpregadosSQL, which reads null as 'N'.
        return QStringLiteral(" AND VALIDADO = 'N' AND GERADO = 'N' AND ENVIADO = 'N' AND ASSINADO = 'N'");
    }
    return {};
}

QString nomeColuna(ColunaEvento col)
{
    switch (col) {
    case ColunaEvento::Selecao:
        return QStringLiteral("SELECAO");
    case ColunaEvento::TipoAmbiente:
        return QStringLiteral("IDEEVENTO_TPAMB");
    }
    return QStringLiteral("SELECAO");
}

// The key column is written as ID_EVENTO, so this serves only S-2220 and S-2240, the two kinds its
// callers pass. The result of passoIsolado is dropped: a failed write gives the caller no sign.
void recebeEvento(Connection& c, Evento e, int idCliente, int idEvento, const QVariant& valor, ColunaEvento col)
{
    passoIsolado(c,
        QStringLiteral("UPDATE %1 SET %2 = :V WHERE ID_CLIENTE = :C AND ID_EVENTO = :E")
            .arg(tabelaEvento(e), nomeColuna(col)),
        { { QStringLiteral("V"), valor }, { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEvento } });
}

} // namespace

// The name goes straight into statement text, where a parameter cannot stand. That holds because
// it comes from this closed list and not from input. A new kind needs its case here, in
// chaveEvento and in nomeEvento.
QString tabelaEvento(Evento e)
{
    switch (e) {
    case Evento::S2220:
        return QStringLiteral("ES1_EVENTOS_S_2220");
    case Evento::S2240:
        return QStringLiteral("ES1_EVENTOS_S_2240");
    case Evento::S2210:
        return QStringLiteral("ES1_EVENTOS_S_2210");
    case Evento::S2221:
        return QStringLiteral("ES1_EVENTOS_S_2221");
    }
    return {};
}

// The two key columns are not interchangeable: a statement that may run on S-2210 or S-2221 has to
// take the name from here instead of writing ID_EVENTO.
QString chaveEvento(Evento e)
{
    return (e == Evento::S2220 || e == Evento::S2240) ? QStringLiteral("ID_EVENTO") : QStringLiteral("ID_CODIGO");
}

QString nomeEvento(Evento e)
{
    switch (e) {
    case Evento::S2220:
        return QStringLiteral("S-2220");
    case Evento::S2240:
        return QStringLiteral("S-2240");
    case Evento::S2210:
        return QStringLiteral("S-2210");
    case Evento::S2221:
        return QStringLiteral("S-2221");
    }
    return {};
}

// `linha` must carry the key column of `e` as well as the name, CPF and situation; the rows of
// listaEventos do. Only the stored problems are read from the database, by that key.
SituacaoDetalhada situacaoDetalhada(Connection& c, Evento e, const QSqlRecord& linha)
{
    const auto campo = [&](const char* nome) { return linha.value(QLatin1String(nome)).toString().trimmed(); };
    const QVariant motivo = Sql::value(c,
        QStringLiteral("SELECT MOTIVO_INVALIDACAO FROM %1 WHERE %2 = :ID").arg(tabelaEvento(e), chaveEvento(e)),
        { { QStringLiteral("ID"), linha.value(chaveEvento(e)) } });
    // Both values enter through one arg call, which replaces the markers in a single pass, so a
    // "%2" inside a name or a stored message stays plain text.
    return { QStringLiteral("Nome/CPF: %1 (%2) ").arg(campo("NOME_EMPREGADO"), campo("IDEVINCULO_CPFTRAB")),
        QStringLiteral("\n\nSituação: %1\n\n%2").arg(campo("SITUACAO"), motivo.toString().trimmed()) };
}

// The reverse of the `tipos` table in LancaEmpregadosSQL. The two must agree, or filtering by an
// abbreviation would list rows shown with another one.
QString tipoExameAbreviado(const QString& tp)
{
    const QString t = tp.trimmed();
    if (t == QLatin1String("0"))
        return QStringLiteral("ADM");
    if (t == QLatin1String("1"))
        return QStringLiteral("PER");
    if (t == QLatin1String("3"))
        return QStringLiteral("MUD");
    if (t == QLatin1String("2"))
        return QStringLiteral("RET");
    if (t == QLatin1String("9"))
        return QStringLiteral("DEM");
    return {};
}

// The statement grows in a fixed order: columns and date column per kind, joins, period, then the
// filters. Each filter adds its own " AND", which works because the WHERE already opens with the
// client condition.
ConsultaSQL LancaEmpregadosSQL(Evento e, const FiltroPainel& f)
{
    ConsultaSQL q;
    // The columns the list shows and the panel's commands read from it; the
    // event's texts and XML (memos) are read per event when a command needs
    // them, so a list of thousands of rows stays light.
    QString extra = QStringLiteral(
        "EV.SELECAO, EV.ID_CLIENTE, EV.ID_EMPREGADO, EV.NOME_EMPREGADO, EV.SITUACAO, EV.VALIDADO, EV.GERADO, "
        "EV.ASSINADO, EV.ENVIADO, EV.PROCESSADO, EV.MENSAGERIA_STATUS_EVENTO, EV.MENSAGERIA_NR_EVENTO, "
        "EV.MENSAGERIA_DATA_HORA_RECIBO, EV.PRAZO, EV.MENSAGERIA_NR_RECIBO, EV.IDEVINCULO_CPFTRAB, "
        "EV.IDEVINCULO_MATRICULA, EV.MENSAGERIA_NR_PROTOCOLO, EV.MENSAGERIA_NR_LOTE, EV.CNPJ_CPF, EV.RAZAO_SOCIAL, "
        "EV.IDEEVENTO_TPAMB, EV.TIPO_EVENTO, EV.EMAIL, EV.ENVIADO_MAIL, EV.NOME_ARQUIVO_XML_GERADO, "
        "EV.ID_GRUPO_ESOCIAL");
    QString colunaData;
    switch (e) {
    case Evento::S2220:
        colunaData = QStringLiteral("EV.ASO_DTASO");
        extra += QStringLiteral(", EV.ID_EVENTO, EV.ASO_DTASO, EV.EXMEDOCUP_TPEXAMEOCUP, EV.EXMEDOCUP_NOMEEXAMEOCUP, "
                                "EV.ID_FICHA_MEDICA, CL.ESOCIAL_PERTENCE_RAIZ_8_DIGITOS, EMP.CODIGO");
        break;
    case Evento::S2240:
        colunaData = QStringLiteral("EV.INIEXPRISCO_DTINICONDICAO");
        extra += QStringLiteral(", EV.ID_EVENTO, EV.INIEXPRISCO_DTINICONDICAO, EV.INIEXPRISCO_DTFIMCONDICAO, "
                                "EV.RDB$DB_KEY AS DB_KEY, EMP.DATA_ADMISSAO, CL.ESOCIAL_PERTENCE_RAIZ_8_DIGITOS");
        break;
    case Evento::S2221:
        colunaData = QStringLiteral("EV.TOXICOLOGICO_DTEXAME");
        extra += QStringLiteral(", EV.ID_CODIGO, EV.TOXICOLOGICO_DTEXAME");
        break;
    case Evento::S2210:
        // `q` is still empty here, and listaEventos takes the empty statement as the signal to use
        // LancaEmpregados instead.
        return q;
    }
    // The receipt date replaces the kind's own date for both bounds. An event with no receipt date
    // has null there, so it leaves the list as soon as either bound is set.
    if (f.pelaDataRecibo)
        colunaData = QStringLiteral("EV.MENSAGERIA_DATA_HORA_RECIBO");

    QString sql
        = QStringLiteral("SELECT %1, SE.CODIGO AS ID_SETOR, SE.DESCRICAO AS DESC_SETOR, "
                         "FU.CODIGO AS ID_FUNCAO, FU.DESCRICAO AS DESC_FUNCAO FROM %2 EV "
                         "JOIN EMPREGADO EMP ON EMP.CODIGO = EV.ID_EMPREGADO "
                         "JOIN CLIENTE CL ON CL.ID_CLIENTE = EV.ID_CLIENTE "
                         "JOIN CLIENTE_FUNCAO FU ON FU.ID_CLIENTE = EMP.ID_CLIENTE AND FU.CODIGO = EMP.CODIGO_FUNCAO "
                         "JOIN CLIENTE_SETOR SE ON SE.ID_CLIENTE = EMP.ID_CLIENTE AND SE.CODIGO = EMP.CODIGO_SETOR "
                         "WHERE EV.ID_CLIENTE = :CLIENTE")
              .arg(extra, tabelaEvento(e));
    q.params.insert(QStringLiteral("CLIENTE"), f.idCliente);

    // A DATE column compares with dates, the TIMESTAMP columns with the
    // whole day.
    const bool soData = (e == Evento::S2221 && !f.pelaDataRecibo);
    if (f.dataInicial.isValid()) {
        sql += QStringLiteral(" AND %1 >= :DATA_INI").arg(colunaData);
        q.params.insert(QStringLiteral("DATA_INI"), soData ? QVariant(f.dataInicial) : inicioDoDia(f.dataInicial));
    }
    if (f.dataFinal.isValid()) {
        sql += QStringLiteral(" AND %1 <= :DATA_FIM").arg(colunaData);
        q.params.insert(QStringLiteral("DATA_FIM"), soData ? QVariant(f.dataFinal) : fimDoDia(f.dataFinal));
    }

    if (e == Evento::S2220) {
        static const QList<QPair<QString, QString>> tipos = { { QStringLiteral("ADM"), QStringLiteral("0") },
            { QStringLiteral("PER"), QStringLiteral("1") }, { QStringLiteral("MUD"), QStringLiteral("3") },
            { QStringLiteral("RET"), QStringLiteral("2") }, { QStringLiteral("DEM"), QStringLiteral("9") } };
        for (const auto& [abrev, codigo] : tipos) {
            if (f.tipoExame == abrev) {
                sql += QStringLiteral(" AND EV.EXMEDOCUP_TPEXAMEOCUP = :TIPO_EXAME");
                q.params.insert(QStringLiteral("TIPO_EXAME"), codigo);
            }
        }
    }

    // Only a null DEMITIDO counts as still employed. When dismissed employees are not hidden, they
    // appear just for events already authorised; their pending events stay out of the list in both
    // cases.
    if (e == Evento::S2240) {
        if (f.ocultarDemitidos)
            sql += QStringLiteral(" AND EMP.DEMITIDO IS NULL");
        else
            sql += QStringLiteral(" AND ((EMP.DEMITIDO = 'S' AND EV.MENSAGERIA_STATUS_EVENTO = 'AUTORIZADO') "
                                  "OR EMP.DEMITIDO IS NULL)");
    }

    // "SEM", like any other unknown value, falls through the chain and adds no condition. "PRO"
    // tests null on its own because NOT IN gives unknown for a null status, which would drop the
    // events that have had no answer yet.
    if (f.tipoFiltro == QLatin1String("AUT"))
        sql += QStringLiteral(" AND EV.MENSAGERIA_STATUS_EVENTO = 'AUTORIZADO'");
    else if (f.tipoFiltro == QLatin1String("REJ"))
        sql += QStringLiteral(" AND EV.MENSAGERIA_STATUS_EVENTO = 'REJEITADO'");
    else if (f.tipoFiltro == QLatin1String("REI"))
        sql += QStringLiteral(" AND COALESCE(EV.VALIDADO, 'N') = 'N' AND COALESCE(EV.GERADO, 'N') = 'N' "
                              "AND COALESCE(EV.ENVIADO, 'N') = 'N' AND COALESCE(EV.ASSINADO, 'N') = 'N'");
    else if (f.tipoFiltro == QLatin1String("PRO"))
        sql += QStringLiteral(" AND (EV.MENSAGERIA_STATUS_EVENTO IS NULL OR TRIM(EV.MENSAGERIA_STATUS_EVENTO) = '' "
                              "OR EV.MENSAGERIA_STATUS_EVENTO NOT IN ('AUTORIZADO', 'REJEITADO'))");

    // The key breaks ties between equal names, so the same rows come back in the same order.
    // selecionaDe50 counts by position and depends on that.
    sql += QStringLiteral(" ORDER BY EV.NOME_EMPREGADO, EV.%1").arg(chaveEvento(e));
    q.sql = sql;
    return q;
}

// For S-2210 only the client of the filter is used: dates, status filter and the dismissed option
// have no effect on that list.
std::vector<QSqlRecord> listaEventos(Connection& c, Evento e, const FiltroPainel& f)
{
    const ConsultaSQL q = LancaEmpregadosSQL(e, f);
    if (q.sql.isEmpty())
        return LancaEmpregados(c, f.idCliente);
    return Sql::rows(c, q.sql, q.params);
}

// The sector and function codes come from the employee's row, not from the joined tables, so they
// remain filled when the sector or function itself is gone and only its description is blank. The
// cast drops the time from the receipt timestamp.
std::vector<QSqlRecord> LancaEmpregados(Connection& c, int idCliente)
{
    return Sql::rows(c,
        QStringLiteral(
            "SELECT EV.*, CL.ESOCIAL_PERTENCE_RAIZ_8_DIGITOS, EMP.CODIGO_SETOR AS ID_SETOR, "
            "SE.DESCRICAO AS DESC_SETOR, EMP.CODIGO_FUNCAO AS ID_FUNCAO, FU.DESCRICAO AS DESC_FUNCAO, "
            "CAST(EV.MENSAGERIA_DATA_HORA_RECIBO AS DATE) AS MENSAGERIA_DATA_RECIBO "
            "FROM ES1_EVENTOS_S_2210 EV "
            "LEFT JOIN CLIENTE CL ON CL.ID_CLIENTE = EV.ID_CLIENTE "
            "LEFT JOIN EMPREGADO EMP ON EMP.CODIGO = EV.ID_EMPREGADO "
            "LEFT JOIN CLIENTE_SETOR SE ON SE.ID_CLIENTE = EMP.ID_CLIENTE AND SE.CODIGO = EMP.CODIGO_SETOR "
            "LEFT JOIN CLIENTE_FUNCAO FU ON FU.ID_CLIENTE = EMP.ID_CLIENTE AND FU.CODIGO = EMP.CODIGO_FUNCAO "
            "WHERE EV.ID_CLIENTE = :C ORDER BY EV.NOME_EMPREGADO, EV.ID_CODIGO"),
        { { QStringLiteral("C"), idCliente } });
}

// The tests run from the cause that hides everything to the narrowest one, and the first that
// applies gives the text. A client still to be validated is therefore reported even when a filter
// is also active.
QString motivoListaVazia(
    Evento e, int idCliente, bool clienteValidado, const QString& problemasCliente, const QString& tipoFiltro)
{
    const QString nome = nomeEvento(e);
    if (idCliente <= 0)
        return QStringLiteral("Nenhum evento %1 listado: nenhum cliente selecionado.\nEscolha o cliente na lista "
                              "da aba \"Clientes\".")
            .arg(nome);
    if (!clienteValidado) {
        QStringList problemas;
        // Splitting on runs of CR and LF keeps a "\r\n" pair from making an empty item: "A\r\nB"
        // gives the two lines " - A" and " - B".
        for (const QString& p :
            problemasCliente.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
            problemas << QStringLiteral(" - ") + p.trimmed();
        return QStringLiteral("Nenhum evento %1 listado. O cliente está \"A VALIDAR\" no eSocial:\n%2\nCorrija no "
                              "Cadastro de Clientes, aba eSocial.")
            .arg(nome, problemas.join(u'\n'));
    }
    if (tipoFiltro != u"SEM")
        return QStringLiteral("Nenhum evento %1 neste filtro.\nEscolha \"Sem Filtro\" ou outras datas para ver os "
                              "demais eventos do cliente.")
            .arg(nome);
    switch (e) {
    case Evento::S2220:
        return QStringLiteral("Nenhum evento S-2220 deste cliente nas datas escolhidas.\nO S-2220 nasce de cada "
                              "ficha médica ocupacional gravada, ou de \"Gerar S-2220\".");
    case Evento::S2240:
        return QStringLiteral("Nenhum evento S-2240 deste cliente nas datas escolhidas.\nO S-2240 nasce dos agentes "
                              "nocivos do PCMSO (\"Acessar S-2240\"), ou de \"Gerar S-2240\".");
    case Evento::S2210:
        return QStringLiteral("Nenhuma CAT (S-2210) deste cliente.\nA CAT é lançada na aba CAT do cadastro do "
                              "empregado.");
    case Evento::S2221:
        break;
    }
    return QStringLiteral("Nenhum exame toxicológico (S-2221) deste cliente nas datas escolhidas.\nO exame é lançado "
                          "na aba Toxicológico do cadastro do empregado.");
}

// The inner conditions drop clients whose ATIVO or GERAR_EVENTOS_DO_ESOCIAL is null, while the
// left join keeps those without a group, with a blank DESCRICAO.
std::vector<QSqlRecord> clientesEnviar(Connection& c, ProcuraCliente coluna, const QString& texto)
{
    QString sql = QStringLiteral("SELECT C.ID_CLIENTE, C.RAZAO_SOCIAL, C.ESOCIAL_ENVIAR_AO_GOVERNO, C.GRUPO_ESOCIAL, "
                                 "G.DESCRICAO, C.CNPJ_CPF, C.FANTASIA, C.CNAE FROM CLIENTE C "
                                 "LEFT JOIN GRUPO_ESOCIAL G ON G.ID_GRUPO_ESOCIAL = C.ID_GRUPO_ESOCIAL "
                                 "WHERE C.ATIVO = 'S' AND C.GERAR_EVENTOS_DO_ESOCIAL > 0");
    QVariantMap p;
    const QString t = texto.trimmed().toUpper();
    // The text is already trimmed, so a search of blanks only counts as no search and `coluna` is
    // ignored.
    if (!t.isEmpty()) {
        switch (coluna) {
        case ProcuraCliente::Codigo:
            // The number is compared as text to allow a search by its first digits: "12" finds
            // clients 12, 120 and 1234, but not 312.
            sql += QStringLiteral(" AND CAST(C.ID_CLIENTE AS VARCHAR(12)) LIKE :T");
            p.insert(QStringLiteral("T"), t + QLatin1Char('%'));
            break;
        case ProcuraCliente::Cnpj:
            sql += QStringLiteral(" AND UPPER(C.CNPJ_CPF) LIKE :T");
            p.insert(QStringLiteral("T"), t + QLatin1Char('%'));
            break;
        case ProcuraCliente::Cnae:
            sql += QStringLiteral(" AND UPPER(C.CNAE) LIKE :T");
            p.insert(QStringLiteral("T"), t + QLatin1Char('%'));
            break;
        case ProcuraCliente::RazaoSocial:
            // The collation is what makes the match ignore accents; the upper-casing on both sides
            // deals with case.
            sql += QStringLiteral(" AND UPPER(C.RAZAO_SOCIAL) COLLATE WIN_PTBR LIKE :T");
            p.insert(QStringLiteral("T"), QLatin1Char('%') + t + QLatin1Char('%'));
            break;
        case ProcuraCliente::Fantasia:
            sql += QStringLiteral(" AND UPPER(C.FANTASIA) COLLATE WIN_PTBR LIKE :T");
            p.insert(QStringLiteral("T"), QLatin1Char('%') + t + QLatin1Char('%'));
            break;
        }
    }
    sql += QStringLiteral(" ORDER BY C.RAZAO_SOCIAL");
    return Sql::rows(c, sql, p);
}

void sincronizaAutorizados(Connection& c)
{
    // Status and receipt must both be present. IS DISTINCT FROM also counts a null flag as
    // different from 'S', where <> would skip it. The closing condition leaves rows that already
    // have the five flags alone, so a repeated run rewrites nothing.
    for (Evento e : { Evento::S2240, Evento::S2220, Evento::S2221 })
        passoIsolado(c,
            QStringLiteral("UPDATE %1 SET VALIDADO = 'S', GERADO = 'S', ASSINADO = 'S', ENVIADO = 'S', "
                           "PROCESSADO = 'S' WHERE MENSAGERIA_STATUS_EVENTO = :S AND MENSAGERIA_NR_RECIBO IS NOT NULL "
                           "AND (VALIDADO IS DISTINCT FROM 'S' OR GERADO IS DISTINCT FROM 'S' OR ASSINADO IS "
                           "DISTINCT FROM 'S' OR ENVIADO IS DISTINCT FROM 'S' OR PROCESSADO IS DISTINCT FROM 'S')")
                .arg(tabelaEvento(e)),
            { { QStringLiteral("S"), kAutorizado } });
}

bool ocultarDemitidos(Connection& c)
{
    return ParametrosGerais::le(c).OCULTAR_DEMITIDOS() >= 1;
}

// There is no WHERE, so the option is stored on every row of PARAMETROS_GERAIS and holds for all
// operators, not just the one who ticked it. A failed write is ignored.
void ProcessaOcultarDemitidos(Connection& c, bool marcado)
{
    passoIsolado(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET OCULTAR_DEMITIDOS = :V"),
        { { QStringLiteral("V"), marcado ? 1 : 0 } });
}

// One row is enough, hence FIRST 1: the value is valid when a record was found and invalid when
// none was. A null SITUACAO counts as open and needs its own test, since NOT IN would not accept
// it. A record with no exam date is left out once a bound is set.
bool ChecaFichasEmAberto(Connection& c, int idCliente, const QDate& inicial, const QDate& final)
{
    QString sql = QStringLiteral("SELECT FIRST 1 1 FROM FICHA_MEDICA WHERE ID_CLIENTE = :C "
                                 "AND TIPO_EXAME IN ('0', '1', '2', '3', '4') "
                                 "AND (SITUACAO IS NULL OR SITUACAO NOT IN ('A', 'I'))");
    QVariantMap p { { QStringLiteral("C"), idCliente } };
    if (inicial.isValid()) {
        sql += QStringLiteral(" AND DATA_EXAME >= :I");
        p.insert(QStringLiteral("I"), inicioDoDia(inicial));
    }
    if (final.isValid()) {
        sql += QStringLiteral(" AND DATA_EXAME <= :F");
        p.insert(QStringLiteral("F"), fimDoDia(final));
    }
    return Sql::value(c, sql, p).isValid();
}

void RecebeEvento_2220_SQL(Connection& c, int idCliente, int idEvento, const QVariant& valor, ColunaEvento coluna)
{
    recebeEvento(c, Evento::S2220, idCliente, idEvento, valor, coluna);
}

void RecebeEvento_2240_SQL(Connection& c, int idCliente, int idEvento, const QVariant& valor, ColunaEvento coluna)
{
    recebeEvento(c, Evento::S2240, idCliente, idEvento, valor, coluna);
}

std::optional<QSqlRecord> leEvento(Connection& c, Evento e, int chave, int idCliente)
{
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = :K").arg(tabelaEvento(e), chaveEvento(e));
    zk::data::Params p = { { QStringLiteral("K"), chave } };
    // With 0 or less the key alone decides, and the row may belong to any client.
    if (idCliente > 0) {
        sql += QStringLiteral(" AND ID_CLIENTE = :C");
        p.insert(QStringLiteral("C"), idCliente);
    }
    const auto r = Sql::rows(c, sql, p);
    if (r.empty())
        return std::nullopt;
    return r.front();
}

// A null SELECAO or a row not found reads as 0, so the new value is 1. What is returned is the
// value worked out here, not one read back: passoIsolado may have ignored a failed update.
int alternaSelecao(Connection& c, Evento e, int idCliente, int id)
{
    const QString tabela = tabelaEvento(e);
    const QString chave = chaveEvento(e);
    const QVariantMap p { { QStringLiteral("C"), idCliente }, { QStringLiteral("I"), id } };
    const int atual = Sql::value(
        c, QStringLiteral("SELECT SELECAO FROM %1 WHERE ID_CLIENTE = :C AND %2 = :I").arg(tabela, chave), p)
                          .toInt();
    const int novo = atual == 1 ? 0 : 1;
    QVariantMap pv = p;
    pv.insert(QStringLiteral("V"), novo);
    passoIsolado(
        c, QStringLiteral("UPDATE %1 SET SELECAO = :V WHERE ID_CLIENTE = :C AND %2 = :I").arg(tabela, chave), pv);
    return novo;
}

// A single statement ticks one row and clears the others, so no moment exists with two rows ticked
// or with none in between. If `id` is not among the client's rows, all of them end up unticked.
void marcaSomente(Connection& c, Evento e, int idCliente, int id)
{
    Sql::exec(c,
        QStringLiteral("UPDATE %1 SET SELECAO = CASE WHEN %2 = :K THEN 1 ELSE 0 END WHERE ID_CLIENTE = :C")
            .arg(tabelaEvento(e), chaveEvento(e)),
        { { QStringLiteral("K"), id }, { QStringLiteral("C"), idCliente } });
}

QString textoGrupo(GrupoSelecao g, bool m)
{
    const QString pre = m ? QStringLiteral("Selecionando ") : QStringLiteral("Deselecionando ");
    switch (g) {
    case GrupoSelecao::Todos:
        return pre + QStringLiteral("todos...");
    case GrupoSelecao::Autorizados:
        return pre + QStringLiteral("os AUTORIZADOS...");
    case GrupoSelecao::Validados:
        return pre + QStringLiteral("os validados...");
    case GrupoSelecao::Gerados:
        return pre + QStringLiteral("os XML Gerados...");
    case GrupoSelecao::Enviados:
        return pre + QStringLiteral("os XML Enviados...");
    case GrupoSelecao::Reiniciados:
        return pre + QStringLiteral("os reiniciados...");
    case GrupoSelecao::Rejeitados:
        return pre + QStringLiteral("os REJEITADOS...");
    }
    return {};
}

// 0 means nothing applied or no row matched, and -1 that the update failed. The current tick is
// not part of the condition, so rows already in the wanted state are counted too.
int aplicaGrupoSelecao(Connection& c, Evento e, int idCliente, GrupoSelecao g, bool marcado)
{
    if (e == Evento::S2210 || (e == Evento::S2221 && g == GrupoSelecao::Reiniciados))
        return 0;
    return passoIsolado(c,
        QStringLiteral("UPDATE %1 SET SELECAO = :V WHERE ID_CLIENTE = :C%2")
            .arg(tabelaEvento(e), condicaoGrupo(g, marcado)),
        { { QStringLiteral("V"), marcado ? 1 : 0 }, { QStringLiteral("C"), idCliente } });
}

// `k` carries the position between calls: `contador` is the next pending row to tick and `total`
// the end of the current batch. Positions count only rows not authorised in `linhas`, so
// successive calls need the same list in the same order. The update goes by key alone, without the
// client, so `linhas` must hold rows of kind `e`.
void selecionaDe50(Connection& c, Evento e, const std::vector<LinhaLista>& linhas, Contador50& k)
{
    std::vector<std::pair<int, int>> valores;
    valores.reserve(linhas.size());
    int i = 1;
    bool blocoFeito = false;
    // With 120 pending rows, the first call ticks 1 to 50; row 51 finds `total` 50 below
    // `contador` 51, raises it to 100 and closes the batch. The second call skips rows 1 to 50,
    // ticks 51 to 100 and raises `total` to 150 at row 101. The third ticks 101 to 120, and a
    // fourth ticks none because no row reaches position 121.
    for (const LinhaLista& l : linhas) {
        int sel = 0;
        if (l.status.trimmed() != kAutorizado) {
            if (blocoFeito || i != k.contador) {
                // Either the batch is closed or the row was dealt with by an earlier call.
                sel = 0;
            } else if (k.total < k.contador) {
                k.total += 50;
                blocoFeito = true;
            } else {
                sel = 1;
                ++k.contador;
            }
            // Authorised rows do not advance the position, so they take no place in a batch.
            ++i;
        }
        valores.emplace_back(l.id, sel);
    }
    // The ticks are worked out first and written in one transaction, so a failure midway leaves
    // the previous selection whole instead of a mix of two batches.
    Transaction t(c);
    const QString sql = QStringLiteral("UPDATE %1 SET SELECAO = :V WHERE %2 = :I").arg(tabelaEvento(e), chaveEvento(e));
    for (const auto& [id, sel] : valores)
        Sql::exec(c, sql, { { QStringLiteral("V"), sel }, { QStringLiteral("I"), id } });
    t.commit();
}

// The counter goes back to 1 and 50 even if clearing the ticks fails. Every kind other than S-2240
// clears the ticks of S-2220.
void reiniciaContador(Connection& c, Evento e, int idCliente, Contador50& k)
{
    k = Contador50 {};
    const Evento alvo = e == Evento::S2240 ? Evento::S2240 : Evento::S2220;
    passoIsolado(c, QStringLiteral("UPDATE %1 SET SELECAO = 0 WHERE ID_CLIENTE = :C").arg(tabelaEvento(alvo)),
        { { QStringLiteral("C"), idCliente } });
}

int contaMarcados(Connection& c, Evento e, int idCliente)
{
    return Sql::value(c,
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_CLIENTE = :C AND SELECAO > 0").arg(tabelaEvento(e)),
        { { QStringLiteral("C"), idCliente } })
        .toInt();
}

// Uses the same condition as contaMarcados, so a count taken just before tells how many rows will
// change, provided no tick changes in between. The status is not looked at: authorised rows that
// are ticked are converted too.
int converteProducao(Connection& c, Evento e, int idCliente)
{
    if (e != Evento::S2220 && e != Evento::S2240)
        return 0;
    Transaction t(c);
    const int n = Sql::execAffected(c,
        QStringLiteral("UPDATE %1 SET IDEEVENTO_TPAMB = '1' WHERE ID_CLIENTE = :C AND SELECAO > 0")
            .arg(tabelaEvento(e)),
        { { QStringLiteral("C"), idCliente } });
    t.commit();
    return n;
}

// Each value starts from a default and is replaced only by something better, so a missing row in
// any of the tables leaves its fields at their defaults instead of failing.
ConfiguracaoESocial Configuracao_eSocial(Connection& c, int idEmpresa, int idOperador, int idCliente,
    const QString& diretorioESocial, const QStringList& instalados, const QString& transmissorFixo)
{
    ConfiguracaoESocial cfg;
    const QString base = QDir::fromNativeSeparators(diretorioESocial);
    cfg.diretorioTemplates = base + QStringLiteral("/Templates");
    cfg.diretorioEsquemas = base + QStringLiteral("/Esquemas");
    if (const ParametrosUsuario par = ParametrosUsuario::le(c, idEmpresa, idOperador); par.existe()) {
        const QString t = par.ESOCIAL_DIR_TEMPLATES().trimmed();
        const QString s = par.ESOCIAL_DIR_ESQUEMAS().trimmed();
        // The two folders are replaced independently: an operator may set only one and keep the
        // default for the other.
        if (!t.isEmpty())
            cfg.diretorioTemplates = t;
        if (!s.isEmpty())
            cfg.diretorioEsquemas = s;
    }
    // With no certificate installed the stored choice is not even read, and both certificate
    // fields stay empty. Otherwise the id is taken from the stored row even when its name is not
    // among those installed, so `certificado` is the field that tells whether it can be used.
    if (!instalados.isEmpty()) {
        const auto conf = Sql::rows(c,
            QStringLiteral(
                "SELECT FIRST 1 CERTIFICADO_DIGITAL, ID_CERTIFICADO FROM ESOCIAL_CONFIGURACAO ORDER BY ID_CODIGO"));
        if (!conf.empty()) {
            const QString nome = textoDe(conf.front(), "CERTIFICADO_DIGITAL");
            if (instalados.contains(nome))
                cfg.certificado = nome;
            cfg.idCertificado = inteiroDe(conf.front(), "ID_CERTIFICADO");
        }
    }
    cfg.versaoManual = kVersaoManual;
    const auto cli = Sql::rows(c, QStringLiteral("SELECT CNPJ_CPF, RAZAO_SOCIAL FROM CLINICA WHERE ID_EMPRESA = :E"),
        { { QStringLiteral("E"), idEmpresa } });
    if (!cli.empty()) {
        cfg.cnpjTransmissor = textoDe(cli.front(), "CNPJ_CPF");
        cfg.nomeTransmissor = textoDe(cli.front(), "RAZAO_SOCIAL");
    }
    // Only the CNPJ is replaced. The transmitter's name remains the clinic's.
    if (!transmissorFixo.trimmed().isEmpty())
        cfg.cnpjTransmissor = transmissorFixo.trimmed();
    const auto emp = Sql::rows(c,
        QStringLiteral("SELECT CNPJ_CPF, RAZAO_SOCIAL, GRUPO_ESOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    if (!emp.empty()) {
        cfg.cnpjEmpregador = textoDe(emp.front(), "CNPJ_CPF");
        cfg.nomeEmpregador = textoDe(emp.front(), "RAZAO_SOCIAL");
        // The column counts from 1 and the field from 0: GRUPO_ESOCIAL 1 becomes 0. A client not
        // found also leaves 0.
        cfg.grupoEmpresa = inteiroDe(emp.front(), "GRUPO_ESOCIAL") - 1;
    }
    return cfg;
}

// The choice is one for the whole database, not per client or operator. Delete and insert share a
// transaction, so if the insert fails the previous certificate remains.
void gravaConfiguracao(Connection& c, const QString& certificado, int idCertificado)
{
    Transaction t(c);
    Sql::exec(c, QStringLiteral("DELETE FROM ESOCIAL_CONFIGURACAO"));
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESOCIAL_CONFIGURACAO (ID_CODIGO, CERTIFICADO_DIGITAL, ID_CERTIFICADO) "
                       "VALUES (1, :N, :I)"),
        { { QStringLiteral("N"), certificado }, { QStringLiteral("I"), idCertificado } });
    t.commit();
}

// Characters outside the list are dropped, not replaced, and that includes accented letters: "São
// João/ME" gives "So JooME". Callers that want the base letters must remove the accents first, as
// pastaExportacao does for the client's name.
QString parteSegura(const QString& texto)
{
    QString s;
    for (QChar ch : texto) {
        const bool ascii = ch.unicode() < 128;
        if ((ascii && ch.isLetterOrNumber()) || ch == QLatin1Char(' ') || ch == QLatin1Char('_')
            || ch == QLatin1Char('.') || ch == QLatin1Char('-'))
            s += ch;
    }
    // Runs after the filter because dropping characters can bring a dot to the front: "/.a"
    // becomes ".a" and then "a". It also keeps a part from being "..", which would climb a folder.
    while (s.startsWith(QLatin1Char('.')))
        s.remove(0, 1);
    return s;
}

QString pastaExportacao(Connection& c, int idCliente, const QString& escolhida, Evento e)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT C.RAZAO_SOCIAL, C.ID_GRUPO_ESOCIAL, G.DESCRICAO FROM CLIENTE C "
                       "LEFT JOIN GRUPO_ESOCIAL G ON G.ID_GRUPO_ESOCIAL = C.ID_GRUPO_ESOCIAL WHERE C.ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    QString razao, grupoDesc;
    int idGrupo = 0;
    if (!r.empty()) {
        razao = textoDe(r.front(), "RAZAO_SOCIAL");
        idGrupo = inteiroDe(r.front(), "ID_GRUPO_ESOCIAL");
        grupoDesc = textoDe(r.front(), "DESCRICAO");
    }
    const QString base = QDir::cleanPath(QDir::fromNativeSeparators(escolhida));
    QString caminho = base;
    if (idGrupo > 0)
        caminho += QStringLiteral("/_Grupo_") + parteSegura(Geral::TrocaCaracterEspecial(grupoDesc, false));
    // Two long names can be equal in their first 30 characters; the client's code that follows
    // keeps their folders apart.
    const QString nome = parteSegura(Geral::TrocaCaracterEspecial(Geral::RemoveAcentos(razao), false)).left(30);
    caminho += QStringLiteral("/_") + nome + QStringLiteral("-COD.") + Geral::StrZero(idCliente, 6);
    caminho += QLatin1Char('/') + nomeEvento(e);
    const QString limpo = QDir::cleanPath(caminho);
    // The comparison includes the slash so that a sibling folder does not pass: with "/dados/xml"
    // chosen, "/dados/xml2/a" shares the beginning but is not inside. Both sides went through
    // cleanPath, so any ".." is already resolved.
    if (!limpo.startsWith(base + QLatin1Char('/')))
        throw zk::ValidationError(QStringLiteral("Diretório para exportação do XML não encontrado."));
    return limpo;
}

QString hostPortalESocial()
{
    return Instalacao::valor(QStringLiteral("PortalESocialHost"), QStringLiteral("https://www.gov.br"));
}

// Passed as `transmissorFixo` to Configuracao_eSocial, a blank value leaves the clinic's CNPJ in
// place.
QString TransmissorCnpjFixo()
{
    return Instalacao::valor(QStringLiteral("TransmissorCnpjFixo"), QString());
}

} // namespace eSocial

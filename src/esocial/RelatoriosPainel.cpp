/*
 * Turns the rows ticked on the event panel into the data of three outputs: the answer history, the
 * invoice and the ASO export. The history and the invoice share one path: the ids are read again
 * from the event's table by leEvento, linhaDe fills the common fields, and each then adds its own
 * message or prices before sorting. The ASO export instead starts from the list rows themselves
 * and follows each event to its medical record and physicians. The check functions work on the
 * loaded list alone and return an empty text when the operator may go on.
 */
#include "esocial/RelatoriosPainel.h"

#include "core/GeralDocumentos.h"
#include "core/OrdemTexto.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

#include <QHash>

#include <algorithm>

namespace eSocial {

namespace Sql = zk::data::Sql;

namespace {

// Searched for in upper-cased text, so it has to stay in capitals to match.
const QString kDuplicidade = QStringLiteral("FOI LOCALIZADO NO SISTEMA UM EVENTO EM DUPLICIDADE");

// The event row's answer columns by its key (with SELECAO = 1 when `soMarcado`).
std::vector<QSqlRecord> leEvento(zk::data::Connection& c, Evento e, int id, bool soMarcado)
{
    // The table and key names differ by event kind and cannot be bound as parameters, so they are
    // put into the text; the id is bound. No row comes back when the event is gone or, with
    // `soMarcado`, when its tick is not stored in the database.
    return Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, NOME_EMPREGADO, MENSAGERIA_DATA_HORA_RECIBO, MENSAGERIA_NR_EVENTO, "
                       "MENSAGERIA_NR_RECIBO, MENSAGERIA_COD_STATUS, MENSAGERIA_MENSAGEM, MENSAGERIA_STATUS_EVENTO, "
                       "MENSAGERIA_XML_RETORNO FROM %1 WHERE %2 = :ID%3")
            .arg(tabelaEvento(e), chaveEvento(e), soMarcado ? QStringLiteral(" AND SELECAO = 1") : QString()),
        { { QStringLiteral("ID"), id } });
}

LinhaHistorico linhaDe(Evento e, int id, const QSqlRecord& r)
{
    const auto t = [&](const char* campo) { return r.value(QLatin1String(campo)).toString().trimmed(); };
    LinhaHistorico l;
    l.IdEvento = id;
    l.NomeCliente = t("RAZAO_SOCIAL");
    l.NomeEmpregado = t("NOME_EMPREGADO");
    if (e != Evento::S2210)
        l.MENSAGERIA_DATA_HORA_RECIBO = r.value(QStringLiteral("MENSAGERIA_DATA_HORA_RECIBO")).toDateTime();
    l.MENSAGERIA_NR_EVENTO = t("MENSAGERIA_NR_EVENTO");
    l.MENSAGERIA_NR_RECIBO = t("MENSAGERIA_NR_RECIBO");
    l.MENSAGERIA_COD_STATUS = t("MENSAGERIA_COD_STATUS");
    l.MENSAGERIA_MENSAGEM = t("MENSAGERIA_MENSAGEM");
    l.MENSAGERIA_STATUS_EVENTO = t("MENSAGERIA_STATUS_EVENTO");
    l.TipoEvento = nomeEvento(e);
    return l;
}

} // namespace

// A null SELECAO converts to 0 and so counts as not ticked. The ids keep the order of the list,
// which later decides ties in the sorted outputs.
std::vector<int> marcados(Evento e, const std::vector<QSqlRecord>& lista)
{
    std::vector<int> ids;
    for (const QSqlRecord& r : lista)
        if (r.value(QStringLiteral("SELECAO")).toInt() == 1)
            ids.push_back(r.value(chaveEvento(e)).toInt());
    return ids;
}

QString checaSelecaoListagem(Evento e, const std::vector<QSqlRecord>& lista)
{
    return marcados(e, lista).empty() ? QStringLiteral("Favor selecionar pelo menos um evento para a listagem.")
                                      : QString();
}

std::vector<LinhaHistorico> historicoProtocolos(zk::data::Connection& c, Evento e, const std::vector<int>& ids)
{
    std::vector<LinhaHistorico> r;
    // One query per id: an id whose event no longer exists adds nothing, and an id given twice
    // gives its rows twice.
    for (int id : ids)
        for (const QSqlRecord& ev : leEvento(c, e, id, false)) {
            LinhaHistorico l = linhaDe(e, id, ev);
            // The duplicate is recognised in the returned XML, not in the stored message, which is
            // replaced in the row only. S-2210 rows keep their stored message.
            if (e != Evento::S2210
                && ev.value(QStringLiteral("MENSAGERIA_XML_RETORNO")).toString().toUpper().contains(kDuplicidade))
                l.MENSAGERIA_MENSAGEM = QStringLiteral("EVENTO EM DUPLICIDADE");
            r.push_back(std::move(l));
        }
    // Being stable, the sort leaves several events of one employee in the order of `ids`.
    std::stable_sort(r.begin(), r.end(),
        [](const auto& a, const auto& b) { return Geral::MenorTexto(a.NomeEmpregado, b.NomeEmpregado); });
    return r;
}

// Tells "not billed" from "costs nothing". For S-2221 `gerar` stays a null QVariant and only the
// sending price is read, from its own column; for the other kinds both prices are read. So a
// client without a contract gets 0.0 and 0.0 on S-2220, but null and 0.0 on S-2221.
PrecosESocial precosContrato(zk::data::Connection& c, int idEmpresa, int idCliente, Evento e)
{
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 ESOCIAL_VLR_GERAR_XML, ESOCIAL_VLR_ENVIAR_XML, ESOCIAL_VLR_ENVIAR_2221 "
                       "FROM CONTRATO WHERE ID_EMPRESA = :E AND CODIGO_CLIENTE = :C ORDER BY ID_CONTRATO"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("C"), idCliente } });
    PrecosESocial p;
    const auto valor
        = [&](const char* campo) { return linhas.empty() ? 0.0 : linhas[0].value(QLatin1String(campo)).toDouble(); };
    if (e == Evento::S2221) {
        p.enviar = valor("ESOCIAL_VLR_ENVIAR_2221");
    } else {
        p.gerar = valor("ESOCIAL_VLR_GERAR_XML");
        p.enviar = valor("ESOCIAL_VLR_ENVIAR_XML");
    }
    return p;
}

// Takes the prices as given, so precosContrato has to be called first with the same event kind.
// Except for S-2210, the tick is tested again in the database: of ids 4, 7 and 9, if 7 was
// unticked there meanwhile, the invoice has rows for 4 and 9.
std::vector<LinhaHistorico> faturaESocial(
    zk::data::Connection& c, Evento e, const std::vector<int>& ids, const PrecosESocial& precos)
{
    std::vector<LinhaHistorico> r;
    for (int id : ids)
        for (const QSqlRecord& ev : leEvento(c, e, id, e != Evento::S2210)) {
            LinhaHistorico l = linhaDe(e, id, ev);
            // Null is set here by the event kind, whatever `precos` carries, so an S-2221 row
            // cannot show a generation price.
            l.VlrGerarXML = e == Evento::S2221 ? QVariant() : precos.gerar;
            l.VlrEnviarXML = precos.enviar;
            l.TipoServico = QStringLiteral("Envio do XML ao eSocial");
            r.push_back(std::move(l));
        }
    std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
        using Geral::Pt;
        // Kind and service are the same on every row of one call, so the employee's name decides
        // and equal names keep the order of `ids`.
        return std::tuple(Pt(a.NomeEmpregado), a.TipoEvento, Pt(a.TipoServico))
            < std::tuple(Pt(b.NomeEmpregado), b.TipoEvento, Pt(b.TipoServico));
    });
    return r;
}

namespace {

// The one definition of an exportable row, shared by the count and the export so that both select
// alike. The status must be exactly AUTORIZADO, after trimming, to be left out; an empty or null
// status, as on an event without an answer, counts as not authorised.
bool naoAutorizado(const QSqlRecord& r)
{
    return r.value(QStringLiteral("SELECAO")).toInt() == 1
        && r.value(QStringLiteral("MENSAGERIA_STATUS_EVENTO")).toString().trimmed() != u"AUTORIZADO";
}

} // namespace

int contaNaoAutorizados(const std::vector<QSqlRecord>& lista)
{
    return int(std::count_if(lista.begin(), lista.end(), naoAutorizado));
}

QString checaSelecaoDadosAso(const std::vector<QSqlRecord>& lista)
{
    return contaNaoAutorizados(lista) == 0
        ? QStringLiteral("Favor selecionar pelo menos um evento NÃO AUTORIZADO para gerar o eSocial.")
        : QString();
}

// `n` is the number of ticked rows, which can exceed the rows dadosAso returns, since that drops
// events whose medical record is not found.
QString perguntaDadosAso(int n)
{
    return QStringLiteral("Foram selecionados %1 eventos NÃO AUTORIZADOS para gerar o eSocial. Confirma ?").arg(n);
}

// Each selected row goes through three lookups: the event by ID_EVENTO, its medical record by
// ID_FICHA_MEDICA, then the two physicians by the ids in that record. A miss in the first two
// drops the certificate without an error; a missing physician leaves his fields empty.
std::vector<DadosAso> dadosAso(zk::data::Connection& c, int idCliente, const std::vector<QSqlRecord>& lista)
{
    const auto texto
        = [](const QSqlRecord& r, const char* campo) { return r.value(QLatin1String(campo)).toString().trimmed(); };
    // Writes to the outputs when the physician exists and otherwise leaves them as they were,
    // which is empty for a new DadosAso.
    const auto medico = [&](int id, QString& nome, QString& nr, QString& uf) {
        const auto m = Sql::rows(c,
            QStringLiteral("SELECT FIRST 1 NOME, RESPREG_NROC, RESPREG_UFOC FROM MEDICO WHERE ID_MEDICO = :M"),
            { { QStringLiteral("M"), id } });
        if (!m.empty()) {
            nome = texto(m[0], "NOME");
            nr = texto(m[0], "RESPREG_NROC");
            uf = texto(m[0], "RESPREG_UFOC");
        }
    };
    std::vector<DadosAso> r;
    for (const QSqlRecord& l : lista) {
        if (!naoAutorizado(l))
            continue;
        const auto ev = Sql::rows(c,
            QStringLiteral("SELECT ID_CLIENTE, ID_EMPREGADO, NOME_EMPREGADO, RAZAO_SOCIAL, ID_FICHA_MEDICA, "
                           "IDEVINCULO_MATRICULA, IDEVINCULO_CODCATEG, CNPJ_CPF, IDEVINCULO_CPFTRAB, ASO_DTASO, "
                           "EXMEDOCUP_TPEXAMEOCUP, ASO_RESASO FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO = :ID"),
            { { QStringLiteral("ID"), l.value(QStringLiteral("ID_EVENTO")) } });
        if (ev.empty())
            continue;
        const QSqlRecord& e = ev[0];
        // The record must also belong to `idCliente`; an event pointing to another client's record
        // is skipped.
        const auto ficha = Sql::rows(c,
            QStringLiteral("SELECT ID_FICHA, ID_MEDICO_EXAMINADOR, ID_MEDICO_COORDENADOR_PCMSO FROM FICHA_MEDICA "
                           "WHERE ID_FICHA = :F AND ID_CLIENTE = :C"),
            { { QStringLiteral("F"), e.value(QStringLiteral("ID_FICHA_MEDICA")) },
                { QStringLiteral("C"), idCliente } });
        if (ficha.empty())
            continue;
        DadosAso d;
        d.ID_CLIENTE = e.value(QStringLiteral("ID_CLIENTE")).toInt();
        d.ID_EMPREGADO = e.value(QStringLiteral("ID_EMPREGADO")).toInt();
        d.NOME_EMPREGADO = texto(e, "NOME_EMPREGADO");
        d.RAZAO_SOCIAL = texto(e, "RAZAO_SOCIAL");
        d.ID_FICHA = ficha[0].value(QStringLiteral("ID_FICHA")).toInt();
        d.MATRICULA = texto(e, "IDEVINCULO_MATRICULA");
        d.COD_CATEG = texto(e, "IDEVINCULO_CODCATEG");
        d.CPF_CNPJ = Geral::formatacnpj(texto(e, "CNPJ_CPF"));
        d.CPF = Geral::formataCPF(texto(e, "IDEVINCULO_CPFTRAB"));
        d.DATA_ASO = e.value(QStringLiteral("ASO_DTASO")).toDate();
        // Built once, on the first row that gets here. A code outside the table gives an empty
        // text: "2" becomes RETORNO AO TRABALHO, while "4" prints nothing.
        static const QHash<QString, QString> tipos { { QStringLiteral("0"), QStringLiteral("ADMISSIONAL") },
            { QStringLiteral("1"), QStringLiteral("PERIÓDICO") },
            { QStringLiteral("3"), QStringLiteral("MUDANÇA DE RISCOS OCUPACIONAIS") },
            { QStringLiteral("2"), QStringLiteral("RETORNO AO TRABALHO") },
            { QStringLiteral("9"), QStringLiteral("DEMISSIONAL") } };
        d.TIPO_EXAME_CLINICO = tipos.value(texto(e, "EXMEDOCUP_TPEXAMEOCUP"));
        const QString res = texto(e, "ASO_RESASO");
        // Any other result, an empty one included, stays blank instead of being taken for fit or
        // unfit.
        d.RES_ASO_APTO_INAPTO = res == u"1" ? QStringLiteral("APTO")
            : res == u"2"                   ? QStringLiteral("INAPTO")
                                            : QString();
        d.ID_MED_EXAMINADOR = ficha[0].value(QStringLiteral("ID_MEDICO_EXAMINADOR")).toInt();
        d.ID_MED_COORD = ficha[0].value(QStringLiteral("ID_MEDICO_COORDENADOR_PCMSO")).toInt();
        // Both calls use the physician ids copied just above, so they have to come after them.
        medico(d.ID_MED_EXAMINADOR, d.NOME_MED_EXAMINADOR, d.NR_CRM_EXAMINADOR, d.UF_CRM_EXAMINADOR);
        medico(d.ID_MED_COORD, d.NOME_MED_COORD, d.NR_CRM_MED_COORD, d.UF_CRM_MED_COORD);
        r.push_back(std::move(d));
    }
    // The record id settles equal names, so one employee's certificates come out by ascending
    // ID_FICHA.
    std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
        return std::tuple(Geral::Pt(a.NOME_EMPREGADO), a.ID_FICHA)
            < std::tuple(Geral::Pt(b.NOME_EMPREGADO), b.ID_FICHA);
    });
    return r;
}

// The query yields one row per exam even where the lookup tables repeat a code. The type is taken
// from the lowest company that has the code: with code 5 in companies 1 and 3, the row of company
// 1 is joined. The table 27 description comes from a subquery limited to its first row for the
// same reason.
std::vector<ExameAso> examesAso(zk::data::Connection& c, int idFicha)
{
    std::vector<ExameAso> r;
    for (const QSqlRecord& x : Sql::rows(c,
             QStringLiteral(
                 "SELECT FE.ID_EXAME, FE.DATA_MARCACAO, TE.DESCRICAO, TE.CODIGO_ESOCIAL_TABELA_27, "
                 "TE.NAO_GERAR_EVENTO_ESOCIAL, (SELECT FIRST 1 T27.DESCRICAO FROM ES_TABELA_27_PROC_DIAG T27 "
                 "WHERE T27.CODIGO = TE.CODIGO_ESOCIAL_TABELA_27 ORDER BY T27.ID_CODIGO) AS DESC_TAB_27 "
                 "FROM FICHA_MEDICA_EXAMES FE LEFT JOIN TIPO_EXAME TE ON TE.CODIGO = FE.ID_EXAME "
                 "AND TE.ID_EMPRESA = (SELECT MIN(T2.ID_EMPRESA) FROM TIPO_EXAME T2 WHERE T2.CODIGO = FE.ID_EXAME) "
                 "WHERE FE.ID_FICHA = :F"),
             { { QStringLiteral("F"), idFicha } })) {
        // The left join keeps an exam whose type is not registered; its flag is null, reads as 0,
        // and the exam is listed with an empty description.
        if (x.value(QStringLiteral("NAO_GERAR_EVENTO_ESOCIAL")).toInt() > 0)
            continue;
        ExameAso e;
        e.DATA_EXAME_COMPL = x.value(QStringLiteral("DATA_MARCACAO")).toDate();
        e.ID_EXAME = x.value(QStringLiteral("ID_EXAME")).toString().trimmed();
        e.DESC_EXAME = x.value(QStringLiteral("DESCRICAO")).toString().trimmed();
        e.COD_TAB_27 = x.value(QStringLiteral("CODIGO_ESOCIAL_TABELA_27")).toString().trimmed();
        e.DESC_TAB_27 = x.value(QStringLiteral("DESC_TAB_27")).toString().trimmed();
        r.push_back(std::move(e));
    }
    std::stable_sort(
        r.begin(), r.end(), [](const auto& a, const auto& b) { return Geral::MenorTexto(a.DESC_EXAME, b.DESC_EXAME); });
    return r;
}

// An invalid date means that side of the period is open. Both dates are tested first, because the
// later tests look at one date each and would otherwise hide the other. With only a final date of
// 5 March 2024 the line ends in "até 05/03/24".
QString periodoDadosAso(const QDate& inicial, const QDate& final)
{
    const auto d = [](const QDate& x) { return x.toString(QStringLiteral("dd/MM/yy")); };
    if (inicial.isValid() && final.isValid())
        return QStringLiteral("FILTRO: Exames entre, Data Inicial: %1  Data Final: %2").arg(d(inicial), d(final));
    if (final.isValid())
        return QStringLiteral("FILTRO: Todos os exames realizados até %1").arg(d(final));
    if (inicial.isValid())
        return QStringLiteral("FILTRO: Exames realizados a partir de %1").arg(d(inicial));
    return QStringLiteral("FILTRO: Todos os exames realizados");
}

} // namespace eSocial

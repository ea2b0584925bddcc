#include "esocial/RelatoriosPainel.h"

#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

#include <algorithm>

namespace eSocial {

namespace Sql = zk::data::Sql;

namespace {

const QString kDuplicidade = QStringLiteral("FOI LOCALIZADO NO SISTEMA UM EVENTO EM DUPLICIDADE");

// The event row's answer columns by its key (with SELECAO = 1 when `soMarcado`).
std::vector<QSqlRecord> leEvento(zk::data::Connection& c, Evento e, int id, bool soMarcado)
{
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
    for (int id : ids)
        for (const QSqlRecord& ev : leEvento(c, e, id, false)) {
            LinhaHistorico l = linhaDe(e, id, ev);
            if (e != Evento::S2210
                && ev.value(QStringLiteral("MENSAGERIA_XML_RETORNO")).toString().toUpper().contains(kDuplicidade))
                l.MENSAGERIA_MENSAGEM = QStringLiteral("EVENTO EM DUPLICIDADE");
            r.push_back(std::move(l));
        }
    std::stable_sort(
        r.begin(), r.end(), [](const auto& a, const auto& b) { return a.NomeEmpregado < b.NomeEmpregado; });
    return r;
}

PrecosESocial precosContrato(zk::data::Connection& c, int idCliente, Evento e)
{
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 ESOCIAL_VLR_GERAR_XML, ESOCIAL_VLR_ENVIAR_XML, ESOCIAL_VLR_ENVIAR_2221 "
                       "FROM CONTRATO WHERE CODIGO_CLIENTE = :C ORDER BY ID_CONTRATO"),
        { { QStringLiteral("C"), idCliente } });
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

std::vector<LinhaHistorico> faturaESocial(
    zk::data::Connection& c, Evento e, const std::vector<int>& ids, const PrecosESocial& precos)
{
    std::vector<LinhaHistorico> r;
    for (int id : ids)
        for (const QSqlRecord& ev : leEvento(c, e, id, e != Evento::S2210)) {
            LinhaHistorico l = linhaDe(e, id, ev);
            l.VlrGerarXML = e == Evento::S2221 ? QVariant() : precos.gerar;
            l.VlrEnviarXML = precos.enviar;
            l.TipoServico = QStringLiteral("Envio do XML ao eSocial");
            r.push_back(std::move(l));
        }
    std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
        return std::tie(a.NomeEmpregado, a.TipoEvento, a.TipoServico)
            < std::tie(b.NomeEmpregado, b.TipoEvento, b.TipoServico);
    });
    return r;
}

} // namespace eSocial

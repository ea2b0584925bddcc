/*
 * Turns rows read over the caller's connection into label texts, prices and a validity state, and
 * writes nothing back. Dated records all go through periodo, which pairs the date text with the
 * state from corValidade; coresDe later maps that state to colours. The three query functions are
 * independent of each other and keep nothing between calls. The caller passes in the current time,
 * so one value can serve all the panels of a refresh.
 */
#include "shell/PainelLateral.h"

#include "core/Moeda.h"
#include "core/TabelaParametros.h"
#include "platform/data/Sql.h"
#include "registry/clients/CoordenadorPCMSO.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace PainelLateral {

namespace {

// A null or unreadable date becomes an invalid QDateTime, whose text is empty, so the label keeps
// its wording with a blank where the date would be.
QString data(const QVariant& v)
{
    return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
}

// Reads the dates by column name, so a query feeding it must select DATA_INICIO and DATA_FIM under
// those names; their position is free. A null end date gives a blank and the red state.
Rotulo periodo(const QSqlRecord& r, const QDateTime& agora)
{
    return {QStringLiteral("  INICIO: ") + data(r.value(QStringLiteral("DATA_INICIO"))) + QStringLiteral("   TÉRMINO: ")
                + data(r.value(QStringLiteral("DATA_FIM"))),
            corValidade(r.value(QStringLiteral("DATA_FIM")).toDateTime(), agora)};
}

// Gives an empty string when no physician has this id, which leaves the last line of the
// coordination text blank.
QString nomeMedico(zk::data::Connection& c, int idMedico)
{
    return Sql::value(c, QStringLiteral("SELECT FIRST 1 NOME FROM MEDICO WHERE ID_MEDICO = :M"), {{QStringLiteral("M"), idMedico}})
        .toString()
        .trimmed();
}

} // namespace

Validade corValidade(const QDateTime& fim, const QDateTime& agora)
{
    // An invalid end date counts as expired, and this test must come first because the next line
    // compares real dates. An end equal to agora is not yet past, so it falls through to yellow.
    if (!fim.isValid() || fim < agora)
        return Validade::Vermelho;
    // The limit itself is still yellow: with agora at 1 March 10:00, an end of 31 March 10:00 is
    // yellow and one second later is green.
    return fim > agora.addDays(30) ? Validade::Verde : Validade::Amarelo;
}

// The lowest byte is red, then green, then blue, the reverse of the usual RRGGBB order. For
// example 32768 is 0x008000, giving (0, 128, 0), and 65535 is 0x00FFFF, giving (255, 255, 0),
// which is yellow.
QColor corBGR(int valor)
{
    return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF);
}

Cores coresDe(Validade v)
{
    switch (v) {
    case Validade::Verde:
        return {corBGR(32768), Qt::white};
    case Validade::Amarelo:
        return {corBGR(65535), Qt::black};
    // Red leaves the switch for the final return, so the function still yields a colour pair if
    // the value matches no case.
    case Validade::Vermelho:
        break;
    }
    return {corBGR(255), Qt::white};
}

Validades PainelDeValidades(zk::data::Connection& c, int idCliente, int idEmpresa, int idUsuario, const QDateTime& agora)
{
    Validades v;
    const auto pcmso = Sql::rows(c, QStringLiteral("SELECT ANO_BASE, DATA_INICIO, DATA_FIM FROM PCMSO WHERE ID_CLIENTE = :C "
                                                   "ORDER BY ANO_BASE"),
                                 {{QStringLiteral("C"), idCliente}});
    // Set beforehand because two cases keep it: no PCMSO row at all, and a latest row for which
    // the scope query finds nothing.
    v.pcmso = {QStringLiteral("  PCMSO INEXISTENTE"), Validade::Vermelho};
    if (!pcmso.empty()) {
        // Rows come in ascending ANO_BASE, so the last one is the latest year.
        const QSqlRecord& ultimo = pcmso.back();
        const bool temEscopo = Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM ESCOPO_PCMSO WHERE ANO_BASE = :A"),
                                          {{QStringLiteral("A"), ultimo.value(0)}})
                                   .isValid();
        if (temEscopo)
            v.pcmso = periodo(ultimo, agora);
    }
    const auto pgr = Sql::rows(c, QStringLiteral("SELECT DATA_INICIO, DATA_FIM FROM PGR WHERE ID_CLIENTE = :C ORDER BY ID_CODIGO"),
                               {{QStringLiteral("C"), idCliente}});
    // The highest ID_CODIGO is the one shown, whatever its dates are.
    v.pgr = pgr.empty() ? Rotulo{QStringLiteral("  PGR INEXISTENTE"), Validade::Vermelho} : periodo(pgr.back(), agora);

    const auto cli = Sql::rows(c, QStringLiteral("SELECT FIRST 1 COORDENACAO_TIPO, TIPO_MEDICO_COORDENADOR, ID_MEDICO_COORDENADOR "
                                                 "FROM CLIENTE WHERE ID_CLIENTE = :C"),
                               {{QStringLiteral("C"), idCliente}});
    // A missing client row becomes kind 0, which reads as PARCERIA below, like every value other
    // than 1 and 3.
    const int tipo = cli.empty() ? 0 : cli.front().value(0).toInt();
    const QString coord = tipo == 1 ? QStringLiteral("COORDENADO") : tipo == 3 ? QStringLiteral("NÃO COORDENADO")
                                                                             : QStringLiteral("PARCERIA");
    v.coordenacao = u'\n' + coord;
    // Kind 1 can only come from a row that was read, so cli.front() exists inside this block. The
    // operator's parameters are loaded just for this kind.
    if (tipo == 1) {
        // The kind decides whose physician coordinates: the client's own or the operator's default.
        const bool especifico = CoordenadorPCMSO::especifico(cli.front().value(1).toString());
        const int idMedico = CoordenadorPCMSO::medico(cli.front().value(1).toString(), cli.front().value(2).toInt(),
            ParametrosUsuario::le(c, idEmpresa, idUsuario).MEDICO_COORDENADOR());
        v.coordenacao += u'-' + (especifico ? QStringLiteral("ESPECÍFICO") : QStringLiteral("PADRÃO")) + u'\n'
                         + nomeMedico(c, idMedico);
    }
    return v;
}

Observacoes ChecaObs(zk::data::Connection& c, int idCliente, const QString& razaoSocialCliente)
{
    Observacoes o;
    // Returns before any query, leaving the flags false and the group unset, so the group text
    // already on screen stays.
    if (idCliente < 1) {
        o.cliente = QStringLiteral("NÃO CONFIGURADO");
        return o;
    }
    o.cliente = QString::number(idCliente) + u'-' + razaoSocialCliente;
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 OBS, GERAR_EVENTOS_DO_ESOCIAL, ESOCIAL_ENVIAR_AO_GOVERNO, "
                       "GRUPO_ESOCIAL, STATUS_FINANCEIRO FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    if (!r.empty()) {
        const QSqlRecord& l = r.front();
        o.obs = l.value(0).toString();
        // A null column converts to 0 and so counts as off; any value from 1 up counts as on.
        o.gerarEventos = l.value(1).toInt() >= 1;
        o.enviaGoverno = l.value(2).toInt() >= 1;
        const int grupo = l.value(3).toInt();
        // Zero, negative and null read as undefined and 1 to 4 show their number. Above 4 the
        // group stays unset, so the caller keeps the previous text.
        if (grupo <= 0)
            o.grupo = QStringLiteral(" GRUPO NÃO DEFINIDO");
        else if (grupo <= 4)
            o.grupo = QStringLiteral(" GRUPO %1").arg(grupo);
        // Compared as trimmed text, so padding around the stored code does not matter.
        const QString status = l.value(4).toString().trimmed();
        o.problemaFinanceiro = status == u"4" || status == u"5";
    }
    // Generating events raises the alert by itself, even with blank observations and no financial
    // problem.
    o.alerta = !o.obs.trimmed().isEmpty() || o.problemaFinanceiro || o.gerarEventos;
    return o;
}

QString textoeSocial(bool gerarEventos, bool enviaGoverno)
{
    return gerarEventos && enviaGoverno ? QStringLiteral("        Gerar eventos.")
                                        : QStringLiteral("        Gerar eventos para o eSocial.");
}

// Removing the dots drops any thousands separator and leaves the decimal comma: 1.234,50 becomes
// 1234,50.
QString formataValor(double valor)
{
    return Moeda::fromDouble(valor).toTexto().remove(u'.');
}

Precos BuscaValorExames(zk::data::Connection& c, int idEmpresa, int idCliente, const QDateTime& agora)
{
    Precos p;
    // Fills one entry per code in kCodigosExame order. This has to run before the contract step,
    // which overwrites entries by index; a code without a row gives zero.
    for (const QString& codigo : kCodigosExame)
        p.valores << formataValor(Sql::value(c, QStringLiteral("SELECT FIRST 1 VALOR FROM TIPO_EXAME WHERE CODIGO = :C"),
                                             {{QStringLiteral("C"), codigo}})
                                      .toDouble());
    const auto cli = Sql::rows(c, QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    // The walk-in client keeps the standard prices and the label shown before.
    const QString avulso = ParametrosGerais::le(c).NOME_CLIENTE_SEM_CONTRATO().trimmed();
    // The walk-in client is recognised by its name, not its id. The isEmpty test keeps a blank
    // parameter from matching a client whose name is blank.
    if (!cli.empty() && !avulso.isEmpty() && cli.front().value(0).toString().trimmed() == avulso)
        return p;
    const auto contratos = Sql::rows(c, QStringLiteral("SELECT ID_CONTRATO, DATA_INICIO, DATA_FIM FROM CONTRATO "
                                                       "WHERE ID_EMPRESA = :E AND CODIGO_CLIENTE = :C ORDER BY ID_CONTRATO"),
                                     {{QStringLiteral("E"), idEmpresa}, {QStringLiteral("C"), idCliente}});
    if (contratos.empty()) {
        // Without a contract the label turns red but the standard prices already loaded remain.
        p.contrato = Rotulo{QStringLiteral("  INEXISTENTE OU SEM SERVIÇOS CADASTRADOS"), Validade::Vermelho};
        return p;
    }
    p.contrato = periodo(contratos.front(), agora);
    const int idContrato = contratos.front().value(0).toInt();
    // Replaces the prices from index de to ate, both included, with those of one contract service.
    // If the contract lacks the service, the whole range becomes zero.
    auto itens = [&](const QString& servico, int de, int ate) {
        const QVariant codigoContrato = Sql::value(
            c, QStringLiteral("SELECT FIRST 1 CODIGO_CONTRATO FROM CONTRATO_SERVICOS WHERE ID_EMPRESA = :E "
                              "AND CODIGO_CONTRATO = :K AND CODIGO_SERVICO = :S"),
            {{QStringLiteral("E"), idEmpresa}, {QStringLiteral("K"), idContrato}, {QStringLiteral("S"), servico}});
        for (int i = de; i <= ate; ++i) {
            // A missing item shows zero in place of the standard price.
            const double v = codigoContrato.isValid()
                                 ? Sql::value(c, QStringLiteral("SELECT FIRST 1 VALOR FROM CONTRATOS_SERV_ITENS WHERE ID_CONTRATO = :K "
                                                                "AND ID_SERVICO = :S AND CODIGO = :C"),
                                              {{QStringLiteral("K"), codigoContrato}, {QStringLiteral("S"), servico},
                                               {QStringLiteral("C"), kCodigosExame[i]}})
                                       .toDouble()
                                 : 0.0;
            p.valores[i] = formataValor(v);
        }
    };
    // Indexes 0 to 4 are ADM to DEM and 5 is AUD, so reordering kCodigosExame means changing these
    // ranges too.
    itens(QStringLiteral("PCMSO"), 0, 4);
    itens(QStringLiteral("COMPLEMENT"), 5, 5);
    return p;
}

} // namespace PainelLateral

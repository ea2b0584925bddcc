/*
 * Keeps two things the S-2240 configuration depends on: the client's list of responsible
 * professionals and the start date of the conditions. checaCondicoes reads and judges the stored
 * date without writing, while confirmaCondicoes stores a new one and refuses to do so until
 * incluiResponsavel has given the client at least one responsible. The functions that write
 * validate first and commit last, so a refusal leaves the tables as they were.
 */
#include "esocial/RespRegAmb.h"

#include "core/TabelaParametros.h"
#include "esocial/EventosESocial.h"
#include "esocial/LeiturasESocial.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace eSocial {

using zk::data::Sql::exec;
using zk::data::Sql::rows;
using zk::data::Sql::value;

QDate dataInicioCondicoes(zk::data::Connection& c)
{
    return ParametrosGerais::le(c).DATA_INICIO_COND_AGENTE_NOCIVOS().date();
}

ChecagemCondicoes checaCondicoes(zk::data::Connection& c, int anoBase, const QDate& inicioObrigacoes, const QDate& hoje)
{
    ChecagemCondicoes r;
    // Without a base year the check ends here with this one refusal: the date is not read and
    // `condicoes` stays empty.
    if (anoBase == 0) {
        r.erros << QStringLiteral("Não existe formatação do PCMSO");
        return r;
    }
    const QDate data = dataInicioCondicoes(c);
    if (!data.isValid())
        r.erros << QStringLiteral("A data informada não pode ser nula !!!");
    else if (inicioObrigacoes.isValid() && data < inicioObrigacoes)
        r.erros << QStringLiteral(
            "A data informada não pode ser inferior a Data do início das obrigatoriedades do Esocial \"%1\" !!!")
                       .arg(inicioObrigacoes.toString(QStringLiteral("dd/MM/yyyy")));
    // `condicoes` tells that a date is set, not that it was accepted: a date before the
    // obligations fills both `erros` and `condicoes`, so callers must look at `erros` as well.
    if (data.isValid()) {
        // The limit day itself passes: with today at 1 March, 31 March raises no question and 1
        // April does.
        if (data > hoje.addDays(30))
            r.pergunta = QStringLiteral(
                "A data informada não pode ser superior a \"DataAtual+30 dias\"\r\rDeseja continuar mesmo assim ?");
        r.condicoes = CondicoesNocivos { data, data.year() };
    }
    return r;
}

QVector<ResponsavelRegAmb> responsaveisRegAmb(zk::data::Connection& c, int idCliente)
{
    QVector<ResponsavelRegAmb> lista;
    // The inner join leaves out a responsible who has no MEDICO row. The id orders people of the
    // same name.
    for (const QSqlRecord& r : rows(c,
             QStringLiteral(
                 "SELECT R.ID_CLIENTE, R.ID_PPRA, R.ID_RESP, M.NOME FROM PPRA_RESP_REG_AMB R JOIN MEDICO M ON "
                 "M.ID_MEDICO = R.ID_RESP WHERE R.ID_CLIENTE = :CLI AND R.ID_PPRA = 1 ORDER BY M.NOME, R.ID_RESP"),
             { { QStringLiteral("CLI"), idCliente } }))
        lista.push_back(
            { inteiroDe(r, "ID_CLIENTE"), inteiroDe(r, "ID_PPRA"), inteiroDe(r, "ID_RESP"), textoDe(r, "NOME") });
    return lista;
}

void incluiResponsavel(zk::data::Connection& c, int idCliente, int idResp, bool qualifica)
{
    if (!qualifica)
        throw zk::ValidationError(QStringLiteral("O profissional selecionado não se enquadra como responsável pelo "
                                                 "registros ambientais.\r\rEle deve ser um TST, Eng.Seg. ou Médico."));
    // A professional who is not found is refused with the same text as one lacking the class body,
    // its number or its state.
    const auto m = profissionalESocial(c, idResp);
    if (!m || textoDe(*m, "RESPREG_IDEOC").isEmpty() || textoDe(*m, "RESPREG_NROC").isEmpty()
        || textoDe(*m, "RESPREG_UFOC").isEmpty())
        throw zk::ValidationError(
            QStringLiteral("Dados insuficientes no cadastro do profissional.\r\rFavor acessar o menu "
                           "Cadastro->Profissionais e atualizar "
                           "seus dados.Verifique a identificação do Órgão de Classe, \rCRM e UF-CRM."));
    // The search for an existing entry and the insert share one transaction; the refusal leaves
    // before the commit, with nothing written.
    zk::data::Transaction t(c);
    const zk::data::Params p { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("R"), idResp } };
    if (value(c,
            QStringLiteral(
                "SELECT FIRST 1 1 FROM PPRA_RESP_REG_AMB WHERE ID_CLIENTE = :CLI AND ID_PPRA = 1 AND ID_RESP = :R"),
            p)
            .isValid())
        throw zk::ValidationError(QStringLiteral("Profissional já lançado"));
    exec(c, QStringLiteral("INSERT INTO PPRA_RESP_REG_AMB (ID_CLIENTE, ID_PPRA, ID_RESP) VALUES (:CLI, 1, :R)"), p);
    t.commit();
}

// Unlike the insert, which fixes ID_PPRA at 1, this takes it from the caller. Removing an entry
// that is already gone is not an error.
void eliminaResponsavel(zk::data::Connection& c, int idCliente, int idPpra, int idResp)
{
    zk::data::Transaction t(c);
    exec(c, QStringLiteral("DELETE FROM PPRA_RESP_REG_AMB WHERE ID_CLIENTE = :CLI AND ID_PPRA = :P AND ID_RESP = :R"),
        { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("P"), idPpra }, { QStringLiteral("R"), idResp } });
    t.commit();
}

void confirmaCondicoes(zk::data::Connection& c, int idCliente, const QDate& data)
{
    // The day 30/12/1899 is itself refused; 31/12/1899 is the first date accepted.
    if (!data.isValid() || data <= QDate(1899, 12, 30))
        throw zk::ValidationError(QStringLiteral("Data Inválida !!!"));
    if (responsaveisRegAmb(c, idCliente).isEmpty())
        throw zk::ValidationError(QStringLiteral("Os responsáveis pelos registros ambientais desse período\rnão foram "
                                                 "definidos. Utilize a tela seguinte para defini-los."));
    // The update has no WHERE, so the values apply to the whole installation although the
    // responsibles were checked for one client. Year and date are written together to stay in
    // step: 15/01/2023 stores 2023 as the base year.
    zk::data::Transaction t(c);
    exec(c,
        QStringLiteral(
            "UPDATE PARAMETROS_GERAIS SET ANO_BASE_PCMSO_AGE_NOC = :A, DATA_INICIO_COND_AGENTE_NOCIVOS = :D"),
        { { QStringLiteral("A"), data.year() }, { QStringLiteral("D"), dataHora(data) } });
    t.commit();
}

} // namespace eSocial

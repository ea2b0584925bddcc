/*
 * Runs the source data checks over the events selected in a list and stores each verdict in the
 * event's own row. linhasAValidar reduces the screen's records to the ids the checks need, and
 * ValidaDados then checks and writes them one by one, counting valid, invalid, skipped and
 * unwritten rows. ValidaDadosCliente is a separate check of the client's own registration, and the
 * remaining functions supply texts for the screen.
 */
#include "esocial/ValidacaoEventos.h"

#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "esocial/EventosESocial.h"
#include "esocial/LeiturasESocial.h"
#include "esocial/ValidaESocial.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace eSocial {

using zk::data::Connection;
namespace Sql = zk::data::Sql;

namespace {

QString minusculo(Evento e)
{
    return nomeEvento(e).toLower();
}

// Only S-2220 uses the medical record id and only S-2240 the admission and obligations dates; the
// base year goes to both. The switch has no default label, so a compiler can warn when Evento
// gains a value not handled here.
Verdito valida(Connection& c, Evento e, const LinhaValidacao& l, int anoBase, const QDate& inicioObrigacoes)
{
    switch (e) {
    case Evento::S2220:
        return Valida_eSocial_S2220(c, l.id, l.idCliente, l.idEmpregado, l.idFicha, anoBase);
    case Evento::S2240:
        return Valida_eSocial_S2240(c, l.id, l.idCliente, l.idEmpregado, l.dataAdmissao, anoBase, inicioObrigacoes);
    case Evento::S2210:
        return Valida_eSocial_S2210(c, l.id, l.idCliente, l.idEmpregado);
    case Evento::S2221:
        return Valida_eSocial_S2221(c, l.id, l.idCliente, l.idEmpregado);
    }
    return {};
}

} // namespace

std::vector<LinhaValidacao> linhasAValidar(Evento e, const std::vector<QSqlRecord>& lista)
{
    std::vector<LinhaValidacao> r;
    // Kept in a local because constData() points into this array, which must outlive the loop.
    const QByteArray chave = chaveEvento(e).toLatin1();
    for (const QSqlRecord& l : lista) {
        if (inteiroDe(l, "SELECAO") <= 0)
            continue;
        // The medical record id stays 0 and the admission date invalid unless the event is one
        // that uses them, so the other lists need not carry those columns.
        LinhaValidacao v { inteiroDe(l, chave.constData()), inteiroDe(l, "ID_CLIENTE"), inteiroDe(l, "ID_EMPREGADO"), 0,
            {} };
        if (e == Evento::S2220)
            v.idFicha = inteiroDe(l, "ID_FICHA_MEDICA");
        if (e == Evento::S2240)
            v.dataAdmissao = dataDe(l, "DATA_ADMISSAO");
        r.push_back(v);
    }
    return r;
}

ResultadoValidacao ValidaDados(Connection& c, Evento e, const std::vector<LinhaValidacao>& linhas, int anoBase,
    const QDate& inicioObrigacoes, const std::function<void(int)>& progresso)
{
    ResultadoValidacao r;
    const QString tabela = tabelaEvento(e);
    const QString chave = chaveEvento(e);
    int passados = 0;
    // Each row is written in a step of its own (a savepoint): a failed write
    // is rolled back alone and the others go on; the run commits once.
    zk::data::Transaction lote(c);
    for (const LinhaValidacao& l : linhas) {
        ++passados;
        // The status is read again here because the list may be older than the row. A row that no
        // longer exists is skipped and counted like an authorised one.
        const auto atual
            = Sql::rows(c, QStringLiteral("SELECT MENSAGERIA_STATUS_EVENTO FROM %1 WHERE %2 = :ID").arg(tabela, chave),
                { { QStringLiteral("ID"), l.id } });
        // An authorised event is the government's record: a new verdict
        // would send it back to "XML A GERAR".
        if (atual.empty() || textoDe(atual.front(), "MENSAGERIA_STATUS_EVENTO") == kAutorizado) {
            ++r.pulados;
        } else {
            // The check runs outside the try block: a database error while reading leaves the
            // function before `lote` commits, whereas a failed write costs only its own row.
            const Verdito v = valida(c, e, l, anoBase, inicioObrigacoes);
            r.semFormatacaoPCMSO = r.semFormatacaoPCMSO || v.semFormatacaoPCMSO;
            // Counted before the write, so a row whose update fails appears both here and in
            // naoGravados.
            v.valido ? ++r.validos : ++r.invalidos;
            try {
                zk::data::Transaction t(c);
                // The WHERE clause repeats the authorised test in case the status changed since it
                // was read. The IS NULL branch is needed because in SQL a NULL status does not
                // satisfy `<>`, and events never answered would be left out. A valid verdict
                // writes a NULL reason, which clears the text of an earlier failure.
                Sql::exec(c,
                    QStringLiteral("UPDATE %1 SET VALIDADO = :V, SITUACAO = :S, MOTIVO_INVALIDACAO = :M WHERE %2 = "
                                   ":ID AND (MENSAGERIA_STATUS_EVENTO IS NULL OR MENSAGERIA_STATUS_EVENTO <> :AUT)")
                        .arg(tabela, chave),
                    { { QStringLiteral("V"), v.valido ? QStringLiteral("S") : QStringLiteral("N") },
                        { QStringLiteral("S"), v.valido ? kXmlAGerar : kDadosInvalidos },
                        { QStringLiteral("M"),
                            v.valido ? QVariant(QMetaType(QMetaType::QString)) : QVariant(v.mensagens.join(u'\n')) },
                        { QStringLiteral("ID"), l.id }, { QStringLiteral("AUT"), kAutorizado } });
                t.commit();
            } catch (const zk::DbError&) {
                ++r.naoGravados; // rolled back; the row keeps its old columns
            }
        }
        // Skipped and unwritten rows count as progress too, so the last call gives 100. Integer
        // division rounds down: three rows report 33, 66 and 100.
        if (progresso && !linhas.empty())
            progresso(int(passados * 100 / int(linhas.size())));
    }
    lote.commit();
    return r;
}

QString textoAguardeValidacao(Evento e)
{
    return QStringLiteral("Validando evento(s) %1 !!!").arg(nomeEvento(e));
}

QString mensagemValidacao(Evento e, bool todosValidos)
{
    return todosValidos ? QStringLiteral("Evento(s) %1 validados com sucesso !!!").arg(minusculo(e))
                        : QStringLiteral("Um ou mais eventos %1 não puderam ser validados !!!").arg(nomeEvento(e));
}

// A client that is not found goes through the same rules as an empty record. The rules do not stop
// at the first failure, so `mensagem` can hold several lines, each ended by a carriage return.
ValidacaoCliente ValidaDadosCliente(Connection& c, int idCliente)
{
    ValidacaoCliente v;
    const auto linha = clienteESocial(c, idCliente);
    const QSqlRecord cli = linha ? *linha : QSqlRecord();
    const int tpInsc = inteiroDe(cli, "TPINSC");
    const QString doc = textoDe(cli, "CNPJ_CPF");
    v.grupoESocial = inteiroDe(cli, "GRUPO_ESOCIAL");
    v.inicioESocial = Geral::DataInicioESocial(v.grupoESocial);
    auto falha = [&v](const QString& m) {
        v.validado = false;
        v.mensagem += m + u'\r';
    };
    if (tpInsc <= 0)
        falha(QStringLiteral("Tipo de Inscrição do Cliente não cadastrada"));
    if (doc.isEmpty())
        falha(QStringLiteral("CNPJ/CPF do Cliente não cadastrado."));
    // The document's validity is tested only for types 1 (CNPJ) and 2 (CPF); any other positive
    // type needs just a document that is not empty.
    if (tpInsc == 1 && !Geral::ChecaCNPJCPF(doc, 1))
        falha(QStringLiteral("O CNPJ cadastrado do Cliente é inválido."));
    if (tpInsc == 2 && !Geral::ChecaCNPJCPF(doc, 2))
        falha(QStringLiteral("O CPF cadastrado do Cliente é inválido."));
    if (v.grupoESocial <= 0)
        falha(QStringLiteral("Grupo do eSocial não informado."));
    // Whether the client sends to the government does not affect `validado`; it is returned for
    // choices such as the caption below.
    v.enviaEventoeSocial = inteiroDe(cli, "ESOCIAL_ENVIAR_AO_GOVERNO") > 0;
    return v;
}

QString legendaProcessarTudo(bool enviaEventoeSocial)
{
    return enviaEventoeSocial ? QStringLiteral("Processar Tudo (Valida, Gera, Assina e Envia)")
                              : QStringLiteral("Processar Tudo (Valida e Gera)");
}

} // namespace eSocial

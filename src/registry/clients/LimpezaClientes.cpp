/*
 * Deletes clients with at most one employee, moving that employee to the walk-in client first, and
 * converts coordinated clients to another coordination type. Plan and run share one routine that
 * performs the real moves and deletes, then rolls back or commits the outer transaction; the plan
 * therefore reports the refusals the run would meet on the same data. Inside it, a step
 * transaction per client lets a refused client be undone alone. The conversion is separate: it
 * lists the coordinated clients and updates the chosen ids in one transaction.
 */
#include "registry/clients/LimpezaClientes.h"

#include "core/GeralLookups.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "registry/clients/ClienteRegras.h"
#include "registry/clients/MoveEmpregados.h"

#include <QSqlRecord>

namespace LimpezaClientes {

using zk::data::Connection;
using zk::data::Params;
using zk::data::Transaction;
namespace Sql = zk::data::Sql;

namespace {

QString S(const char* t)
{
    return QString::fromUtf8(t);
}

// Refusals the clean-up adds to the client delete's own: rows that would be
// left without their client.
struct Recusa {
    // The statement must take the client id as :ID; any returned row means refusal, whatever its
    // value.
    const char* sql;
    const char* mensagem;
};
const Recusa kRecusasLimpeza[] = {
    { "SELECT FIRST 1 1 FROM SUBCONTRATADA_CONTRATO WHERE ID_CLIENTE = :ID",
        "Este registro não pode ser eliminado pois existem registros dependentes na tabela CONTRATOS DE PARCEIRAS" },
    { "SELECT FIRST 1 1 FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :ID",
        "Este registro não pode ser eliminado pois existem registros dependentes na tabela ESCOPO DO PCMSO" },
};

// With grava false the same writes are made and then undone, so a plan also takes the locks and
// time of a run.
QList<Item> percorre(Connection& c, const Contexto& ctx, const Execucao& e, bool grava)
{
    const QString avulso = ctx.clienteAvulsoParticular.trimmed();
    Transaction t(c);
    // Zero stands for no walk-in client found. Clients without employees can still be deleted
    // then, but one-life clients are kept.
    int idAvulso = 0;
    if (!avulso.isEmpty()) {
        const QVariant v = Sql::value(c,
            QStringLiteral("SELECT FIRST 1 ID_CLIENTE FROM CLIENTE WHERE TRIM(RAZAO_SOCIAL) "
                           "= :R ORDER BY ID_CLIENTE"),
            { { QStringLiteral("R"), avulso } });
        idAvulso = v.isValid() ? v.toInt() : 0;
    }
    // COUNT(E.CODIGO) skips the nulls of the left join, so a client without employees counts 0.
    // With a count of 1, the MIN columns are simply that employee's code and name.
    const auto candidatos = Sql::rows(c,
        QStringLiteral("SELECT C.ID_CLIENTE, C.RAZAO_SOCIAL, COUNT(E.CODIGO), MIN(E.CODIGO), MIN(E.NOME) "
                       "FROM CLIENTE C LEFT JOIN EMPREGADO E ON E.ID_CLIENTE = C.ID_CLIENTE "
                       "GROUP BY C.ID_CLIENTE, C.RAZAO_SOCIAL HAVING COUNT(E.CODIGO) <= 1 "
                       "ORDER BY C.RAZAO_SOCIAL, C.ID_CLIENTE"));
    QList<Item> itens;
    int feitos = 0;
    for (const QSqlRecord& r : candidatos) {
        ++feitos;
        Item it;
        it.idCliente = r.value(0).toInt();
        it.razaoSocial = r.value(1).toString();
        // The name is compared besides the id because the lookup takes the lowest id: a second
        // client with the walk-in name is skipped as well.
        if (it.idCliente == idAvulso || (!avulso.isEmpty() && it.razaoSocial.trimmed() == avulso))
            continue; // the walk-in client is never touched
        // The index is the position the client will have in the returned list; skipped walk-in
        // clients do not advance it, though they do count in feitos.
        if (e.antesDoCliente)
            e.antesDoCliente(int(itens.size()));
        const bool umaVida = r.value(2).toInt() == 1;
        if (umaVida) {
            it.idEmpregado = r.value(3).toInt();
            it.nomeEmpregado = r.value(4).toString();
        }
        Transaction passo(c);
        if (umaVida && idAvulso == 0) {
            it.acao = Item::Mantido;
            it.motivo = S("O cliente tipo AVULSO/PARTICULAR não está cadastrado.");
        } else {
            if (umaVida) {
                it.acao = Item::MoveEElimina;
                MoveEmpregados::Destino d;
                d.idCliente = idAvulso;
                d.avulsoParticular = true;
                // The one-off client is looked up from the former company while that company still
                // exists.
                if (ctx.avulsoCadastrado > 0)
                    d.idClienteAvulso = MoveEmpregados::clienteAvulsoDe(c, it.idCliente);
                MoveEmpregados::moveEmpregadoParaCliente(
                    c, MoveEmpregados::incluiEmpregado(c, it.idCliente, it.idEmpregado, it.razaoSocial), d);
            }
            const Params p { { QStringLiteral("ID"), it.idCliente } };
            // Runs after the move, which matches sectors and functions by description and so needs
            // the former client's rows.
            Sql::exec(c, QStringLiteral("DELETE FROM CLIENTE_SETOR WHERE ID_CLIENTE = :ID"), p);
            Sql::exec(c, QStringLiteral("DELETE FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :ID"), p);
            // The client delete's refusals as they stand once the employee
            // has moved and the sectors and functions are gone.
            it.motivo = ClienteRegras::verificaEliminacao(c, it.idCliente, it.razaoSocial, avulso);
            // The first reason found stays: these statements run only while motivo is empty.
            for (const Recusa& x : kRecusasLimpeza)
                if (it.motivo.isEmpty() && Sql::value(c, QString::fromUtf8(x.sql), p).isValid())
                    it.motivo = S(x.mensagem);
            if (!it.motivo.isEmpty())
                it.acao = Item::Mantido;
        }
        // The rollback brings back the employee, sectors and functions of this client, leaving
        // earlier clients' steps in place.
        if (it.acao == Item::Mantido) {
            passo.rollback();
        } else {
            ClienteRegras::elimina(c, it.idCliente, it.razaoSocial, avulso);
            passo.commit();
        }
        itens.append(it);
        if (e.progresso)
            e.progresso(feitos, int(candidatos.size()));
    }
    // The outer transaction decides for the committed steps too, so a plan's rollback undoes them
    // all.
    if (grava)
        t.commit();
    else
        t.rollback();
    return itens;
}

} // namespace

// An empty walk-in name is refused even when the selected name is empty as well, since two blanks
// would otherwise match.
QString recusaSelecionado(const QString& razaoSocialSelecionado, const QString& clienteAvulsoParticular)
{
    if (razaoSocialSelecionado.trimmed() == clienteAvulsoParticular.trimmed()
        && !clienteAvulsoParticular.trimmed().isEmpty())
        return {};
    return S("O Cliente Atual não é do tipo %1.\nSelecione-o através da tecla F2 na tela principal do sistema.")
        .arg(clienteAvulsoParticular);
}

QList<Item> planeja(Connection& c, const Contexto& ctx, const Execucao& e)
{
    return percorre(c, ctx, e, false);
}

QList<Item> executa(Connection& c, const Contexto& ctx, const Execucao& e)
{
    return percorre(c, ctx, e, true);
}

// The default physician's name is fetched once before the loop, a specific one per client. With no
// default (0 or less) the "P" clients get an empty name, and a type other than "P" or "E" leaves
// both texts empty.
QList<Coordenado> coordenados(Connection& c, int medicoPadrao)
{
    QList<Coordenado> l;
    const QString padrao = medicoPadrao > 0 ? Geral::RetornaNomeMedico(c, medicoPadrao) : QString();
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL, TIPO_MEDICO_COORDENADOR, ID_MEDICO_COORDENADOR "
                            "FROM CLIENTE WHERE ATIVO = 'S' AND COORDENACAO_TIPO = 1 "
                            "ORDER BY RAZAO_SOCIAL, ID_CLIENTE"))) {
        Coordenado x;
        x.idCliente = r.value(0).toInt();
        x.razaoSocial = r.value(1).toString();
        const QString tipo = r.value(2).toString().trimmed();
        if (tipo == u"P") {
            x.tipoMedicoCoordenador = S("Padrão");
            x.nomeMedicoCoordenador = padrao;
        } else if (tipo == u"E") {
            x.tipoMedicoCoordenador = S("Específico");
            const int id = r.value(3).isNull() ? 0 : r.value(3).toInt();
            if (id > 0)
                x.nomeMedicoCoordenador = Geral::RetornaNomeMedico(c, id);
        }
        l.append(x);
    }
    return l;
}

// The hook receives a 0-based index before the update, progress a 1-based count after it. A throw
// from either skips the commit for the whole list.
void converte(Connection& c, const QList<int>& clientes, const Execucao& e)
{
    Transaction t(c);
    for (int i = 0; i < clientes.size(); ++i) {
        if (e.antesDoCliente)
            e.antesDoCliente(i);
        Sql::exec(c, QStringLiteral("UPDATE CLIENTE SET COORDENACAO_TIPO = 3 WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), clientes.at(i) } });
        if (e.progresso)
            e.progresso(i + 1, int(clientes.size()));
    }
    t.commit();
}

} // namespace LimpezaClientes

/*
 * Moves an employee to another sector and function on behalf of a medical record, and takes the
 * move back when that record is deleted. Two places must agree: the current codes in EMPREGADO and
 * the history rows in EMPREGADO_FUNCOES, tied to the record by ID_FICHA. A change writes both
 * under one transaction, with the client, employee and date taken from the record. Deletion works
 * the other way, taking the current codes from the history that remains.
 */
#include "medical_record/MudancaFuncao.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace Geral {

namespace {

int num(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

struct Chaves {
    int cliente = 0;
    int empregado = 0;
    QDate data;
};

// Takes QVariant so that a null sector read from the admission columns is written back as null
// instead of 0.
void atribuiAtual(zk::data::Connection& c, const Chaves& k, const QVariant& setor, const QVariant& funcao)
{
    Sql::exec(c,
        QStringLiteral(
            "UPDATE EMPREGADO SET CODIGO_SETOR = :S, CODIGO_FUNCAO = :F WHERE ID_CLIENTE = :C AND CODIGO = :E"),
        { { QStringLiteral("S"), setor }, { QStringLiteral("F"), funcao }, { QStringLiteral("C"), k.cliente },
            { QStringLiteral("E"), k.empregado } });
}

} // namespace

// Rows sharing a date are ordered by ID_MUDANCA, so the last one is well defined; the deletion
// below relies on it for the current codes.
QVector<LinhaMudancaFuncao> HistoricoFuncoes(zk::data::Connection& c, int idCliente, int idEmpregado)
{
    QVector<LinhaMudancaFuncao> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT ID_MUDANCA, ID_SETOR, ID_FUNCAO, DATA_MUDANCA, ID_FICHA FROM EMPREGADO_FUNCOES "
                            "WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E ORDER BY DATA_MUDANCA, ID_MUDANCA"),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado } }))
        r.push_back({ num(l.value(0)), num(l.value(1)), num(l.value(2)),
            l.value(3).isNull() ? QDate() : l.value(3).toDate(), num(l.value(4)) });
    return r;
}

bool Processa_Mudanca_de_Funcao(zk::data::Connection& c, int idFicha, const MudancaFuncao& p)
{
    using Op = MudancaFuncao::Operacao;
    if (p.operacao == Op::Nenhuma)
        return false;
    // Deletion carries no codes, as exclusao() sets both to 0, so it is exempt.
    if (p.operacao != Op::Exclusao && (p.setorNovo <= 0 || p.funcaoNova <= 0))
        throw zk::ValidationError(QStringLiteral("Informe o novo setor e a nova função do empregado."));
    zk::data::Transaction t(c);
    // With the inner join, a record whose employee row is missing also ends in the error below.
    const auto ficha = Sql::rows(c,
        QStringLiteral("SELECT F.ID_CLIENTE, F.ID_EMPREGADO, F.DATA_EXAME, E.CODIGO_SETOR, E.CODIGO_FUNCAO, "
                       "E.CODIGO_SETOR_ADMISSAO, E.CODIGO_FUNCAO_ADMISSAO FROM FICHA_MEDICA F "
                       "JOIN EMPREGADO E ON E.ID_CLIENTE = F.ID_CLIENTE AND E.CODIGO = F.ID_EMPREGADO "
                       "WHERE F.ID_FICHA = :F"),
        { { QStringLiteral("F"), idFicha } });
    if (ficha.empty())
        throw zk::Error(QStringLiteral("Ficha médica não encontrada."), QString::number(idFicha));
    const QSqlRecord& r = ficha.front();
    const Chaves k { num(r.value(0)), num(r.value(1)), r.value(2).isNull() ? QDate() : r.value(2).toDate() };
    const zk::data::Params daFicha { { QStringLiteral("C"), k.cliente }, { QStringLiteral("E"), k.empregado },
        { QStringLiteral("F"), idFicha } };

    if (p.operacao == Op::Exclusao) {
        const int removidas = Sql::execAffected(c,
            QStringLiteral(
                "DELETE FROM EMPREGADO_FUNCOES WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E AND ID_FICHA = :F"),
            daFicha);
        // A record that made no change leaves the employee as he is.
        if (removidas <= 0) {
            t.commit();
            return false;
        }
        // Read after the DELETE, so the removed row is out of the list. With rows for functions
        // 10, 20 and 30, deleting the record of 30 makes 20 current, and deleting the record of 20
        // leaves 30 current. With no rows left the admission codes return, but only if an
        // admission function was stored; otherwise the employee keeps the present codes.
        const auto historico = HistoricoFuncoes(c, k.cliente, k.empregado);
        if (!historico.isEmpty())
            atribuiAtual(c, k, historico.back().setor, historico.back().funcao);
        else if (!r.value(6).isNull())
            atribuiAtual(c, k, r.value(5), r.value(6));
        t.commit();
        return true;
    }

    // A record that was not a change before is taken to have no history row, so altering it into
    // one inserts a row just as a new change does.
    const bool novaLinha = p.operacao == Op::Inclusao || !p.anteriorEraMudanca;
    // A null admission function marks the first change. The codes copied come from the row read at
    // the start, so they are those from before the move.
    if (novaLinha) {
        // The first change keeps where the employee started.
        if (r.value(6).isNull())
            Sql::exec(c,
                QStringLiteral("UPDATE EMPREGADO SET CODIGO_SETOR_ADMISSAO = :S, CODIGO_FUNCAO_ADMISSAO = :FA "
                               "WHERE ID_CLIENTE = :C AND CODIGO = :E"),
                { { QStringLiteral("S"), r.value(3) }, { QStringLiteral("FA"), r.value(4) },
                    { QStringLiteral("C"), k.cliente }, { QStringLiteral("E"), k.empregado } });
        atribuiAtual(c, k, p.setorNovo, p.funcaoNova);
        zk::data::Params v = daFicha;
        v.insert(QStringLiteral("M"), Sql::nextId(c, QStringLiteral("CODIGO_MUDANCA")));
        v.insert(QStringLiteral("S"), p.setorNovo);
        // F already holds the record id, so the function goes in as FN.
        v.insert(QStringLiteral("FN"), p.funcaoNova);
        v.insert(QStringLiteral("D"), k.data);
        Sql::exec(c,
            QStringLiteral("INSERT INTO EMPREGADO_FUNCOES (ID_CLIENTE, ID_EMPREGADO, ID_MUDANCA, ID_FUNCAO, ID_SETOR, "
                           "DATA_MUDANCA, ID_FICHA) VALUES (:C, :E, :M, :FN, :S, :D, :F)"),
            v);
    } else {
        // The record's own row follows its new codes and date.
        zk::data::Params v = daFicha;
        v.insert(QStringLiteral("S"), p.setorNovo);
        v.insert(QStringLiteral("FN"), p.funcaoNova);
        v.insert(QStringLiteral("D"), k.data);
        Sql::exec(c,
            QStringLiteral("UPDATE EMPREGADO_FUNCOES SET ID_FUNCAO = :FN, ID_SETOR = :S, DATA_MUDANCA = :D "
                           "WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E AND ID_FICHA = :F"),
            v);
        atribuiAtual(c, k, p.setorNovo, p.funcaoNova);
    }
    t.commit();
    return true;
}

} // namespace Geral

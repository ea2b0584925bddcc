/*
 * Reads one day's call-list rows, turns them into Linha values with their display texts, and
 * toggles, checks or prints them. linhas joins the fixed texts of condicao and ordem into its
 * query and passes the columns through txt and num, which absorb nulls. The keys kept in a Linha
 * let alternaPronto and recusaAbertura go back to the medical record, so the stored data decides
 * there and not what the screen last read. relatorio works from the given rows alone, without the
 * database.
 */
#include "medical_record/ListaAtendimento.h"

#include "core/GeralLookups.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/report/DataSource.h"
#include "platform/report/ListaRegistros.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace ListaAtendimento {

namespace {

// Trimming matters beyond display: status compares the mark exactly, so "S " with a padding blank
// would match nothing. Null and blank both end as an empty text.
QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Null becomes 0, so a row without a physician or record carries id 0 in its Linha.
int num(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

// Each text begins with a blank and AND because it is appended straight after the date test. The
// 9999 is kMedicoOculto of the header written out, so the two must change together.
QString condicao(Mostrar m)
{
    switch (m) {
    case Mostrar::PorAtender:
        // In SQL a null fails both NOT IN and <>, so the IS NULL tests are what keep rows with no
        // mark or no physician yet.
        return QStringLiteral(" AND (L.ATENDIDO IS NULL OR L.ATENDIDO NOT IN ('S', 'L')) "
                              "AND (L.ID_MEDICO IS NULL OR L.ID_MEDICO <> 9999)");
    case Mostrar::ALiberar:
        return QStringLiteral(" AND L.ATENDIDO = 'L' AND (L.ID_MEDICO IS NULL OR L.ID_MEDICO <> 9999)");
    case Mostrar::Atendidos:
        return QStringLiteral(" AND L.ATENDIDO = 'S' AND (L.ID_MEDICO IS NULL OR L.ID_MEDICO <> 9999)");
    case Mostrar::Todos:
        break;
    }
    return QString();
}

// ID_CHAMADA closes each order, so employees with the same name keep a fixed sequence from one
// read to the next.
QString ordem(Ordem o)
{
    switch (o) {
    case Ordem::Alfabetica:
        return QStringLiteral("E.NOME, L.ID_CHAMADA");
    case Ordem::Medico:
        // Groups by the physician's id, not name: id 7 comes before id 12 whatever they are
        // called.
        return QStringLiteral("L.ID_MEDICO, E.NOME, L.ID_CHAMADA");
    case Ordem::Lancamento:
        break;
    }
    return QStringLiteral("L.ID_CHAMADA");
}

} // namespace

// Expects the mark already trimmed; anything but the three letters, an empty mark included, gives
// an empty text.
QString status(const QString& atendido)
{
    if (atendido == QLatin1String("N"))
        return QStringLiteral("Por atender");
    if (atendido == QLatin1String("L"))
        return QStringLiteral("A liberar Aso");
    if (atendido == QLatin1String("S"))
        return QStringLiteral("Atendido");
    return QString();
}

// The inner join drops call rows whose employee does not exist. The other names come from
// subqueries instead, so a missing sector, function, physician or client leaves an empty text and
// keeps the row, and FIRST 1 keeps a duplicate from failing the query.
QVector<Linha> linhas(
    zk::data::Connection& c, const QDate& dia, Mostrar mostrar, Ordem o, const QString& clienteAvulsoParticular)
{
    // The filter and the order come from the fixed texts above.
    const QString sql = QStringLiteral(
        "SELECT L.ID_CHAMADA, L.ID_CLIENTE, L.ID_EMPREGADO, E.NOME, L.TIPO_DE_EXAME, L.ID_FICHA, L.ID_MEDICO, "
        "L.ATENDIDO, L.ID_CLIENTE_AVULSO, L.PRONTO_PARA_ATENDIMENTO, L.HORA, L.HORA_CADASTRO, L.HORA_ATENDIMENTO, "
        "L.HORA_A_LIBERAR_ASO, E.CODIGO_SETOR, E.CODIGO_FUNCAO, "
        "(SELECT FIRST 1 S.DESCRICAO FROM CLIENTE_SETOR S WHERE S.ID_CLIENTE = L.ID_CLIENTE AND S.CODIGO = "
        "E.CODIGO_SETOR), "
        "(SELECT FIRST 1 F.DESCRICAO FROM CLIENTE_FUNCAO F WHERE F.ID_CLIENTE = L.ID_CLIENTE AND F.CODIGO = "
        "E.CODIGO_FUNCAO), "
        "(SELECT FIRST 1 M.NOME FROM MEDICO M WHERE M.ID_MEDICO = L.ID_MEDICO), "
        "(SELECT FIRST 1 O.NOME FROM OPERADORES O WHERE O.ID_USUARIO = L.ID_USUARIO), "
        "(SELECT FIRST 1 CL.RAZAO_SOCIAL FROM CLIENTE CL WHERE CL.ID_CLIENTE = L.ID_CLIENTE), "
        "(SELECT FIRST 1 A.RAZAO_SOCIAL FROM CLIENTE_AVULSO A WHERE A.ID_CLIENTE = L.ID_CLIENTE_AVULSO) "
        "FROM LISTA_CHAMADA L JOIN EMPREGADO E ON E.ID_CLIENTE = L.ID_CLIENTE AND E.CODIGO = L.ID_EMPREGADO "
        "WHERE L.DATA_EXAME = :D%1 ORDER BY %2")
                            .arg(condicao(mostrar), ordem(o));
    QVector<Linha> r;
    const QString avulso = clienteAvulsoParticular.trimmed();
    // Values are read by position in the SELECT list, 0 to 21; a column inserted in the middle
    // shifts all the numbers after it.
    for (const QSqlRecord& q : Sql::rows(c, sql, { { QStringLiteral("D"), dia } })) {
        Linha l;
        l.registro = static_cast<int>(r.size()) + 1;
        l.idChamada = num(q.value(0));
        l.idCliente = num(q.value(1));
        l.idEmpregado = num(q.value(2));
        l.nome = txt(q.value(3));
        l.tipo = txt(q.value(4));
        l.idFicha = num(q.value(5));
        l.idMedico = num(q.value(6));
        l.atendido = txt(q.value(7));
        l.idClienteAvulso = num(q.value(8));
        // Only a stored 1 counts as ready; null and other numbers do not.
        l.pronto = num(q.value(9)) == 1;
        l.hora = txt(q.value(10));
        l.horaCadastro = txt(q.value(11));
        l.horaAtendimento = txt(q.value(12));
        l.horaLiberarAso = txt(q.value(13));
        l.setor = num(q.value(14));
        l.funcao = num(q.value(15));
        l.nomeSetor = txt(q.value(16));
        l.nomeFuncao = txt(q.value(17));
        l.nomeMedico = txt(q.value(18));
        l.nomeAtendente = txt(q.value(19));
        l.nomeCliente = txt(q.value(20));
        // Walk-in rows are recognised by the client's company name, compared exactly after
        // trimming. An empty parameter turns the test off, as otherwise rows without a client name
        // would match it. For other rows nomeClienteAvulso stays empty, even when idClienteAvulso
        // is set.
        if (!avulso.isEmpty() && l.nomeCliente == avulso) {
            l.nomeClienteAvulso = txt(q.value(21));
            l.nomeCliente = QStringLiteral(">>> ") + l.nomeClienteAvulso;
        }
        l.status = status(l.atendido);
        l.tipoExame = Geral::RetornaDescExame(l.tipo);
        r.push_back(l);
    }
    return r;
}

// The new state is worked out from the value read inside the transaction, not from l.pronto, so an
// outdated screen still flips what is stored. Record and call row change under one commit and
// cannot drift apart here.
bool alternaPronto(zk::data::Connection& c, const Linha& l)
{
    zk::data::Transaction t(c);
    const zk::data::Params k { { QStringLiteral("C"), l.idCliente }, { QStringLiteral("E"), l.idEmpregado },
        { QStringLiteral("F"), l.idFicha } };
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT PRONTO_PARA_ATENDIMENTO FROM FICHA_MEDICA WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E "
                       "AND ID_FICHA = :F"),
        k);
    if (r.empty()) {
        t.commit();
        return false;
    }
    zk::data::Params v = k;
    // Null or 0 turns into 1, and any other value into 0.
    v.insert(QStringLiteral("P"), num(r.front().value(0)) != 0 ? 0 : 1);
    Sql::exec(c,
        QStringLiteral("UPDATE FICHA_MEDICA SET PRONTO_PARA_ATENDIMENTO = :P WHERE ID_CLIENTE = :C AND "
                       "ID_EMPREGADO = :E AND ID_FICHA = :F"),
        v);
    // The board shows the new state without waiting for a rebuild.
    Sql::exec(c, QStringLiteral("UPDATE LISTA_CHAMADA SET PRONTO_PARA_ATENDIMENTO = :P WHERE ID_CHAMADA = :L"),
        { { QStringLiteral("P"), v.value(QStringLiteral("P")) }, { QStringLiteral("L"), l.idChamada } });
    t.commit();
    return true;
}

// The record is looked up first because its exam date feeds the second test. Its join means a
// record whose employee row is gone is refused as well.
QString recusaAbertura(zk::data::Connection& c, const Linha& l)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT F.DATA_EXAME FROM FICHA_MEDICA F JOIN EMPREGADO E ON E.ID_CLIENTE = F.ID_CLIENTE AND "
                       "E.CODIGO = F.ID_EMPREGADO WHERE F.ID_CLIENTE = :C AND F.ID_EMPREGADO = :E AND F.ID_FICHA = :F"),
        { { QStringLiteral("C"), l.idCliente }, { QStringLiteral("E"), l.idEmpregado },
            { QStringLiteral("F"), l.idFicha } });
    if (r.empty())
        return QStringLiteral("Arquivo vazio. Impossível acessar a evolução da ficha médica");
    // Strictly later: for an exam on 10 March, a dismissal on 10 March does not block the record,
    // one on 11 March does.
    const int depois = Sql::value(c,
        QStringLiteral("SELECT COUNT(*) FROM EMPREGADO_READMITIDO WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E AND "
                       "DATA_DEMISSAO > :D"),
        { { QStringLiteral("C"), l.idCliente }, { QStringLiteral("E"), l.idEmpregado },
            { QStringLiteral("D"), r.front().value(0).toDate() } })
                           .toInt();
    if (depois > 0)
        return QStringLiteral(
            "Houve uma READMISSÃO deste empregado após a data deste exame.\nImpossível acessar a evolução da ficha "
            "médica");
    return QString();
}

// Rows are not sorted here; for the grouped form the caller should bring them read with
// Ordem::Medico, which puts a physician's rows together.
zk::report::PreparedReport relatorio(const QVector<Linha>& linhas, bool porMedico)
{
    // appendRow below must give its values in this same order, and the columns pick their field by
    // index from this list.
    const QStringList campos = { QStringLiteral("REGISTRO"), QStringLiteral("ID_EMPREGADO"), QStringLiteral("NOME"),
        QStringLiteral("SETOR"), QStringLiteral("FUNCAO"), QStringLiteral("CLIENTE"), QStringLiteral("MEDICO") };
    auto t = std::make_shared<zk::report::MemoryTable>(campos);
    for (const Linha& l : linhas)
        t->appendRow({ l.registro, l.idEmpregado, l.nome, l.nomeSetor, l.nomeFuncao, l.nomeCliente, l.nomeMedico });
    QVector<zk::report::ColunaLista> colunas
        = { { QStringLiteral("Item"), campos[0], 40 }, { QStringLiteral("Código"), campos[1], 50 },
              { QStringLiteral("Nome"), campos[2] }, { QStringLiteral("Setor"), campos[3] },
              { QStringLiteral("Função"), campos[4] }, { QStringLiteral("Cliente"), campos[5] } };
    zk::report::OpcoesLista o;
    o.paisagem = true;
    // MEDICO is in the table in both forms; here it becomes either the group heading or the last
    // column.
    if (porMedico) {
        o.campoGrupo = campos[6];
        o.tituloGrupo = QStringLiteral("Médico:");
        o.textoTotalGrupo = QStringLiteral("Total de Registros por Médico: ");
    } else
        colunas.push_back({ QStringLiteral("Médico"), campos[6] });
    return zk::report::listaRegistros(QStringLiteral("L I S T A    D E    A T E N D I M  E N T O"), t, colunas, o);
}

} // namespace ListaAtendimento

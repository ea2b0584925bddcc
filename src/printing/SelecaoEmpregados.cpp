/*
 * Reads the clients, professionals and employees a screen offers for choice, and narrows the
 * employees to the chosen ones. A client id from the first list feeds the employee query; the
 * screen then changes `selecionado` on the entries, and escolhidos copies and sorts those still
 * marked. Texts are trimmed as they are read, so names compare without stray blanks. Nothing is
 * cached: each list is queried again on each call.
 */
#include "printing/SelecaoEmpregados.h"

#include "core/GeralTextos.h"
#include "core/TabelaParametros.h"
#include "platform/data/Sql.h"

#include <algorithm>

namespace SelecaoEmpregados {

namespace Sql = zk::data::Sql;

namespace {

// Null and blank both end up as an empty text, so callers need a single test.
QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

QVector<Opcao> opcoes(zk::data::Connection& c, const QString& sql, const zk::data::Params& p = {})
{
    QVector<Opcao> r;
    for (const QSqlRecord& l : Sql::rows(c, sql, p))
        r.push_back({ l.value(0).toInt(), txt(l.value(1)) });
    return r;
}

} // namespace

QVector<Opcao> clientesAtivos(zk::data::Connection& c)
{
    return opcoes(c,
        QStringLiteral(
            "SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE ATIVO = 'S' ORDER BY RAZAO_SOCIAL, ID_CLIENTE"));
}

QVector<Opcao> profissionais(zk::data::Connection& c, const QString& tipo)
{
    // COALESCE counts a null INATIVO as active; a plain <> 1 would drop those rows, since a
    // comparison with null is not true in SQL.
    if (tipo.isEmpty())
        return opcoes(c,
            QStringLiteral(
                "SELECT ID_MEDICO, NOME FROM MEDICO WHERE COALESCE(INATIVO, 0) <> 1 ORDER BY NOME, ID_MEDICO"));
    return opcoes(c,
        QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO WHERE TIPO = :T AND COALESCE(INATIVO, 0) <> 1 "
                       "ORDER BY NOME, ID_MEDICO"),
        { { QStringLiteral("T"), tipo } });
}

int indiceDe(const QVector<Opcao>& lista, int id)
{
    // With ids 4 and 9, id 9 gives 1 and an unknown 5 gives 0, so a result of 0 does not prove
    // that the id was found.
    if (lista.isEmpty())
        return -1;
    for (int i = 0; i < lista.size(); ++i)
        if (lista.at(i).id == id)
            return i;
    return 0;
}

QVector<Empregado> empregados(zk::data::Connection& c, int idCliente)
{
    QVector<Empregado> r;
    const auto cli = Sql::rows(c, QStringLiteral("SELECT C.RAZAO_SOCIAL FROM CLIENTE C WHERE C.ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    if (cli.empty())
        return r;
    const QString nomeCliente = txt(cli.front().value(0));
    const QString semContrato = ParametrosGerais::le(c).NOME_CLIENTE_SEM_CONTRATO().trimmed();
    // An empty parameter must not match, or a client with a blank name would be taken for the
    // placeholder.
    const bool proprio = !semContrato.isEmpty() && nomeCliente == semContrato;
    // The left joins keep employees whose function or sector has no matching row; their names come
    // out empty. Values are read below by position, so a new column belongs at the end of the
    // list.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral(
                 "SELECT E.CODIGO, E.ID_CLIENTE, E.CODIGO_FUNCAO, E.CODIGO_SETOR, E.NOME, F.DESCRICAO, "
                 "S.DESCRICAO, E.NOME_CLIENTE, E.MAE, E.SEXO, E.DATA_NASCIMENTO, E.CPF, E.RG, E.RG_ORGAO_EXPEDIDOR, "
                 "E.RG_ESTADO, E.CTPS, E.CTPS_ESTADO, E.NATURAL_CIDADE, E.NATURAL_ESTADO FROM EMPREGADO E "
                 "LEFT JOIN CLIENTE_FUNCAO F ON F.ID_CLIENTE = E.ID_CLIENTE AND F.CODIGO = E.CODIGO_FUNCAO "
                 "LEFT JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = E.ID_CLIENTE AND S.CODIGO = E.CODIGO_SETOR "
                 "WHERE E.ID_CLIENTE = :C AND COALESCE(TRIM(E.DEMITIDO), '') = '' "
                 "ORDER BY E.NOME, E.CODIGO"),
             { { QStringLiteral("C"), idCliente } })) {
        Empregado e;
        e.idEmpregado = l.value(0).toInt();
        e.idCliente = l.value(1).toInt();
        e.idFuncao = l.value(2).toInt();
        e.idSetor = l.value(3).toInt();
        e.nome = txt(l.value(4));
        e.nomeFuncao = txt(l.value(5));
        e.nomeSetor = txt(l.value(6));
        e.nomeCli = proprio ? txt(l.value(7)) : nomeCliente;
        e.mae = txt(l.value(8));
        e.sexo = txt(l.value(9));
        e.dataNascimento = l.value(10).toDate();
        e.cpf = txt(l.value(11));
        e.rg = txt(l.value(12));
        e.rgOrgao = txt(l.value(13));
        e.rgEstado = txt(l.value(14));
        e.ctps = txt(l.value(15));
        e.ctpsEstado = txt(l.value(16));
        e.naturalCidade = l.value(17).toInt();
        e.naturalEstado = txt(l.value(18));
        r.push_back(e);
    }
    return r;
}

int procura(const QVector<Empregado>& lista, const QString& inicio)
{
    // Each text starts with the empty one, so without this test the first employee would match.
    if (inicio.isEmpty())
        return -1;
    for (int i = 0; i < lista.size(); ++i)
        if (lista.at(i).nome.startsWith(inicio))
            return i;
    return -1;
}

QVector<Empregado> escolhidos(const QVector<Empregado>& lista)
{
    QVector<Empregado> r;
    for (const Empregado& e : lista)
        if (e.selecionado)
            r.push_back(e);
    // The stable sort keeps employees with equal names in the order they had in `lista`.
    std::stable_sort(
        r.begin(), r.end(), [](const Empregado& a, const Empregado& b) { return Geral::MenorTexto(a.nome, b.nome); });
    return r;
}

} // namespace SelecaoEmpregados

/*
 * Single-row lookups behind the eSocial events: client, employee, medical record, doctor, sector
 * and function descriptions, and the scope that fits a sector, function and year. The row readers
 * go through primeiraLinha and return nullopt when nothing matches; a found row can still hold
 * null columns. The two selecao functions share their column lists and joins with callers that add
 * their own condition. The code here only reads.
 */
#include "esocial/LeiturasESocial.h"

#include "platform/data/Connection.h"

namespace eSocial {

using zk::data::Params;
using zk::data::Sql::rows;
using zk::data::Sql::value;

namespace {

// `tabela` is one of two fixed names (CLIENTE_SETOR, CLIENTE_FUNCAO).
QString descricao(zk::data::Connection& c, const QString& tabela, int idCliente, int codigo)
{
    // Codes are looked up within a client, so both keys are needed. A missing row and a null
    // description both end as an empty string.
    const QVariant d
        = value(c, QStringLiteral("SELECT DESCRICAO FROM %1 WHERE ID_CLIENTE = :CLI AND CODIGO = :C").arg(tabela),
            { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("C"), codigo } });
    return d.isNull() ? QString() : d.toString().trimmed();
}

} // namespace

std::optional<QSqlRecord> primeiraLinha(zk::data::Connection& c, const QString& sql, const Params& p)
{
    // The whole result is fetched and the first row kept, so a query that can match several rows
    // needs its own ORDER BY to give a definite one.
    auto rs = rows(c, sql, p);
    if (rs.empty())
        return std::nullopt;
    return rs.front();
}

std::optional<QSqlRecord> clienteESocial(zk::data::Connection& c, int idCliente)
{
    return primeiraLinha(c,
        QStringLiteral("SELECT CNPJ_CPF, TPINSC, RAZAO_SOCIAL, E_MAIL, ID_GRUPO_ESOCIAL, GRUPO_ESOCIAL, "
                       "NAO_ENVIAR_S2240, ESOCIAL_ENVIAR_AO_GOVERNO FROM CLIENTE WHERE ID_CLIENTE = :CLI"),
        { { QStringLiteral("CLI"), idCliente } });
}

// Has no WHERE, so the caller must append one; the trailing blank keeps it apart from FROM's last
// word. The static string is built once and the reference stays valid.
const QString& selecaoEmpregadoESocial()
{
    static const QString s = QStringLiteral(
        "SELECT ID_CLIENTE, CODIGO, NOME, CPF, MATRICULA_NO_EMPREGADOR, CATEGORIA_TRABALHADOR, DEMITIDO, "
        "CODIGO_SETOR, CODIGO_FUNCAO, DATA_ADMISSAO FROM EMPREGADO ");
    return s;
}

std::optional<QSqlRecord> empregadoESocial(zk::data::Connection& c, int idCliente, int idEmpregado)
{
    return primeiraLinha(c, selecaoEmpregadoESocial() + QStringLiteral("WHERE ID_CLIENTE = :CLI AND CODIGO = :EMP"),
        { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("EMP"), idEmpregado } });
}

const QString& selecaoFichaESocial()
{
    // The inner join drops a record whose employee row is missing. Sector and function come twice:
    // ID_SETOR and ID_FUNCAO from the record, CODIGO_SETOR and CODIGO_FUNCAO from the employee.
    // Appended conditions must use the aliases F and E.
    static const QString s = QStringLiteral(
        "SELECT F.ID_CLIENTE, F.ID_EMPREGADO, F.ID_FICHA, F.TIPO_EXAME, F.DATA_EXAME, F.SITUACAO, "
        "F.ID_MEDICO_EXAMINADOR, F.ID_MEDICO_COORDENADOR_PCMSO, F.ID_SETOR, F.ID_FUNCAO, E.NOME, E.CPF, "
        "E.MATRICULA_NO_EMPREGADOR, E.CATEGORIA_TRABALHADOR, E.DEMITIDO, E.DATA_DEMISSAO, E.CODIGO_SETOR, "
        "E.CODIGO_FUNCAO "
        "FROM FICHA_MEDICA F JOIN EMPREGADO E ON E.ID_CLIENTE = F.ID_CLIENTE AND E.CODIGO = F.ID_EMPREGADO ");
    return s;
}

std::optional<QSqlRecord> fichaESocial(zk::data::Connection& c, int idCliente, int idEmpregado, int idFicha)
{
    // All three keys must agree: an existing ID_FICHA under another client or employee gives
    // nullopt.
    return primeiraLinha(c,
        selecaoFichaESocial()
            + QStringLiteral("WHERE F.ID_FICHA = :F AND F.ID_CLIENTE = :CLI AND F.ID_EMPREGADO = :EMP"),
        { { QStringLiteral("F"), idFicha }, { QStringLiteral("CLI"), idCliente },
            { QStringLiteral("EMP"), idEmpregado } });
}

std::optional<QSqlRecord> profissionalESocial(zk::data::Connection& c, int idMedico)
{
    return primeiraLinha(c,
        QStringLiteral("SELECT NOME, RESPREG_IDEOC, RESPREG_DSCOC, RESPREG_NROC, RESPREG_UFOC, RESPREG_CPFRESP "
                       "FROM MEDICO WHERE ID_MEDICO = :M"),
        { { QStringLiteral("M"), idMedico } });
}

QString descricaoSetor(zk::data::Connection& c, int idCliente, int codigo)
{
    return descricao(c, QStringLiteral("CLIENTE_SETOR"), idCliente, codigo);
}

QString descricaoFuncao(zk::data::Connection& c, int idCliente, int codigo)
{
    return descricao(c, QStringLiteral("CLIENTE_FUNCAO"), idCliente, codigo);
}

std::optional<int> grupoFormatacao(zk::data::Connection& c, int idCliente, int idSetor, int idFuncao, int anoBase)
{
    // The year must match exactly, with no fallback to another one. When several scopes cover the
    // same sector and function, the lowest id is taken: of 12 and 31, the result is 12.
    const QVariant g = value(c,
        QStringLiteral(
            "SELECT FIRST 1 P.ID_ESCOPO FROM ESCOPO_PCMSO P JOIN ESCOPO_FUNCOES F ON F.ID_ESCOPO = P.ID_ESCOPO "
            "WHERE P.ID_CLIENTE = :CLI AND P.ID_SETOR = :S AND F.ID_FUNCAO = :F AND P.ANO_BASE = :A "
            "ORDER BY P.ID_ESCOPO"),
        { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("S"), idSetor }, { QStringLiteral("F"), idFuncao },
            { QStringLiteral("A"), anoBase } });
    // Keeps "no scope" apart from an id, since toInt would turn a null into 0.
    if (!g.isValid() || g.isNull())
        return std::nullopt;
    return g.toInt();
}

} // namespace eSocial

/*
 * Decides whether a service or group may be saved, altered or deleted, and supplies its listing
 * and the cost centre lookup. Nothing here writes to the database: the functions read, or work on
 * the code's text alone, and leave the write to the caller. A bad save is refused by throwing
 * zk::ValidationError, an alteration or delete by returning a message. No state is kept between
 * calls.
 */
#include "contracts/CadastroServicos.h"

#include "core/GeralTextos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"

namespace Sql = zk::data::Sql;

namespace CadastroServicos {

namespace {

// The search runs from the code into the fixed text, so a shortened code still matches:
// "COMPLEMENT", the ten characters normalizaCodigo leaves of "COMPLEMENTAR", is found. The empty
// check is needed because contains() is true for an empty text.
bool contidoEm(const QString& codigo, const QString& texto)
{
    const QString c = codigo.trimmed();
    return !c.isEmpty() && texto.contains(c);
}

bool existe(zk::data::Connection& c, const QString& sql, int idEmpresa, const QString& codigo)
{
    return Sql::value(c, sql, { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("C"), codigo } }).isValid();
}

} // namespace

QString normalizaCodigo(const QString& codigo)
{
    // The cut comes before the accents go: "Raio X Tórax" becomes "RAIO_X_TÓRAX", then
    // "RAIO_X_TÓR", then "RAIO_X_TOR".
    return Geral::RemoveAcentos(Geral::TrocaEspacoPorTraco(codigo.toUpper()).left(10));
}

bool protegidoDeAlteracao(const QString& codigo)
{
    return contidoEm(codigo, QStringLiteral("PCMSO PPRA EXAMES COMPLEMENTAR"));
}

bool protegidoDeEliminacao(const QString& codigo)
{
    // "AVA" stands only in this list, so that service can be altered but not deleted.
    return contidoEm(codigo, QStringLiteral("AVA PCMSO PPRA EXAMES COMPLEMENTAR"));
}

RegistryPesquisa::Lista listagem(int idEmpresa)
{
    RegistryPesquisa::Lista l;
    l.tabela = QStringLiteral("SERVICOS");
    l.chave = { QStringLiteral("ID_EMPRESA"), QStringLiteral("CODIGO") };
    l.condicoesFixas = QStringLiteral("ID_EMPRESA = :EMPRESA");
    l.parametros = { { QStringLiteral("EMPRESA"), idEmpresa } };
    return l;
}

void validaGravacao(zk::data::Connection& c, int idEmpresa, QVariantMap& valores, bool incluindo)
{
    const QString digitado = valores.value(QStringLiteral("CODIGO")).toString();
    if (digitado.trimmed().isEmpty())
        throw zk::ValidationError(
            QStringLiteral("Favor informar o Código do Serviço/Grupo."), QStringLiteral("CODIGO"));
    // The code is fixed once saved: only a new row takes the normalised one.
    const QString codigo = incluindo ? normalizaCodigo(digitado) : digitado;
    valores.insert(QStringLiteral("CODIGO"), codigo);
    const QVariantMap correcoes { { QStringLiteral("CODIGO"), codigo } };
    if (valores.value(QStringLiteral("DESCRICAO")).toString().trimmed().isEmpty())
        throw zk::ValidationError(
            QStringLiteral("Favor informar a Descrição do Serviço/Grupo."), QStringLiteral("DESCRICAO"), correcoes);
    // toInt() gives 0 for null, empty or non-numeric text, so those are refused too.
    if (valores.value(QStringLiteral("CENTRO_CUSTO")).toInt() == 0)
        throw zk::ValidationError(
            QStringLiteral("Favor informar o Centro de Custos."), QStringLiteral("CENTRO_CUSTO"), correcoes);
    // Searches for the normalised code, so "Exames de sangue" and "Exames de urina" collide: both
    // become "EXAMES_DE_".
    if (incluindo
        && existe(c, QStringLiteral("SELECT 1 FROM SERVICOS WHERE ID_EMPRESA = :E AND CODIGO = :C"), idEmpresa, codigo))
        throw zk::ValidationError(QStringLiteral("Registro já existe"), QStringLiteral("CODIGO"), correcoes);
}

QString recusaAlteracao(const QString& codigo)
{
    return protegidoDeAlteracao(codigo) ? QStringLiteral("Serviço/Grupo não pode ser alterado.") : QString();
}

QString recusaEliminacao(zk::data::Connection& c, int idEmpresa, const QString& codigo)
{
    if (protegidoDeEliminacao(codigo))
        return QStringLiteral("Serviço/Grupo não pode ser eliminado");
    if (existe(c, QStringLiteral("SELECT FIRST 1 1 FROM TIPO_EXAME WHERE ID_EMPRESA = :E AND CODIGO_SERVICO = :C"),
            idEmpresa, codigo))
        return QStringLiteral(
            "Este serviço/grupo não pode ser eliminado pois \nexistem tipos de exames cadastrados ligados a ele");
    if (existe(c,
            QStringLiteral("SELECT FIRST 1 1 FROM CONTRATO_SERVICOS WHERE ID_EMPRESA = :E AND CODIGO_SERVICO = :C"),
            idEmpresa, codigo))
        return QStringLiteral(
            "Este serviço/grupo não pode ser eliminado pois \nexistem contratos cadastrados ligados a ele");
    return {};
}

std::optional<QString> descricaoCentroCusto(zk::data::Connection& c, int idEmpresa, int codigo)
{
    const QVariant v
        = Sql::value(c, QStringLiteral("SELECT DESCRICAO FROM CENTRO_CUSTOS WHERE ID_EMPRESA = :E AND CODIGO = :C"),
            { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("C"), codigo } });
    // No row gives nullopt, while a row with a null description gives an empty text.
    if (!v.isValid())
        return std::nullopt;
    return v.isNull() ? QString() : v.toString();
}

} // namespace CadastroServicos

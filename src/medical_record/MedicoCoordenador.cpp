/*
 * Decides which physician coordinates a client and returns either that physician or a message for
 * the user. The client's row chooses between the default id handed in by the caller and the
 * client's own id, and both ways end in the same name lookup in MEDICO. Business refusals travel
 * back as a filled `erro` rather than as exceptions, so a caller tests ok() before using the id.
 */
#include "medical_record/MedicoCoordenador.h"

#include "core/Sessao.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace MedicoCoordenador {

namespace {

// No row gives nullopt, while a row with a null name gives an empty string, so a physician without
// a name still counts as found.
std::optional<QString> nomeMedico(zk::data::Connection& c, int id)
{
    const auto r
        = Sql::rows(c, QStringLiteral("SELECT NOME FROM MEDICO WHERE ID_MEDICO = :M"), { { QStringLiteral("M"), id } });
    if (r.empty())
        return std::nullopt;
    return r.front().value(0).isNull() ? QString() : r.front().value(0).toString().trimmed();
}

Resposta encontrado(int id, const QString& nome)
{
    Resposta r;
    r.idMedico = id;
    r.nome = nome;
    return r;
}

Resposta falha(const QString& erro)
{
    Resposta r;
    r.erro = erro;
    return r;
}

// The flag changes only the wording used when the id has no MEDICO row; it is true when the client
// itself asks for the default.
Resposta padrao(zk::data::Connection& c, int medicoPadrao, bool clienteCoordenadoPadrao)
{
    if (medicoPadrao <= 0)
        return falha(
            QStringLiteral("Médico Coordenador Padrão não configurado.\nConfigure-o em Parâmetros do Sistema"));
    if (const auto nome = nomeMedico(c, medicoPadrao))
        return encontrado(medicoPadrao, *nome);
    if (clienteCoordenadoPadrao)
        return falha(QStringLiteral("Médico Coordenador Padrão .\nCadastre um Medico do Trabalho (Profissionais) e "
                                    "configure como \nMédico Coordeandor do PCMSO em Parâmetros do Sistema"));
    return falha(QStringLiteral("Médico Coordenador Padrão configurado não está cadastrado.\nCódigo do Médico: %1\n"
                                "Cadastre um Médico do Trabalho (Profissionais), e o configure em Parâmetros do "
                                "Sistema.")
                     .arg(medicoPadrao));
}

} // namespace

Resposta configura(zk::data::Connection& c, int medicoPadrao, int idCliente)
{
    if (idCliente == 0)
        return padrao(c, medicoPadrao, false);
    const auto cli = Sql::rows(c,
        QStringLiteral("SELECT COORDENACAO_TIPO, TIPO_MEDICO_COORDENADOR, ID_MEDICO_COORDENADOR, RAZAO_SOCIAL "
                       "FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    // An unknown client becomes an empty record, whose values read as null, so it gets the same
    // message as a client with no type.
    const QSqlRecord l = cli.empty() ? QSqlRecord() : cli.front();
    const int tipo = l.value(0).isNull() ? 0 : l.value(0).toInt();
    if (tipo <= 0)
        return falha(QStringLiteral("Tipo de Cliente não informado em \"Cadastro de Clientes\"."));
    if (tipo != 1)
        return padrao(c, medicoPadrao, false);
    if (l.value(1).isNull())
        return falha(QStringLiteral("Tipo de Médico Coordenador não informado no Cadastro de Clientes."));
    // A kind other than "P" goes on to the client's own physician; trimming lets a padded "P"
    // match.
    if (l.value(1).toString().trimmed() == QLatin1String("P"))
        return padrao(c, medicoPadrao, true);
    const int proprio = l.value(2).isNull() ? 0 : l.value(2).toInt();
    if (proprio <= 0)
        return falha(QStringLiteral("Médico Específico em Cadastro de Clientes, não informado.\nConfigure-o para o "
                                    "Cliente: 'Código:'%1-'%2'")
                         .arg(idCliente)
                         .arg(l.value(3).toString().trimmed()));
    if (const auto nome = nomeMedico(c, proprio))
        return encontrado(proprio, *nome);
    return falha(QStringLiteral("Médico Coordenador Específico informado em\nCadastro de Clientes não cadastrado."));
}

} // namespace MedicoCoordenador

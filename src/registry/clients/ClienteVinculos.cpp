/*
 * Reads the rows a client refers to in other tables and keeps its links to examining physicians.
 * The look-ups are independent single queries that return nothing, or 0 for a city, when there is
 * no match, so the caller decides what to show. The physician operations all work on
 * CLIENTE_MEDICOS_EXAMINADORES, and each write runs in its own transaction, which has to reach
 * commit() before the change stands. No state is kept between calls; the connection is passed in
 * each time.
 */
#include "registry/clients/ClienteVinculos.h"

#include "core/Enderecos.h"

#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/net/CepService.h"

#include <QSqlRecord>

using zk::data::Connection;
using zk::data::Transaction;
namespace Sql = zk::data::Sql;

namespace ClienteVinculos {

QString mensagemSemRegistro(Vinculo v)
{
    switch (v) {
    case Vinculo::CNAE:
        return QStringLiteral("CNAE não cadastrado");
    case Vinculo::Cidade:
        return QStringLiteral("Cidade não cadastrada");
    case Vinculo::Holding:
        return QStringLiteral("Holding não cadastrada");
    case Vinculo::Representante:
        return QStringLiteral("Representante não cadastrado");
    case Vinculo::GrupoeSocial:
        return QStringLiteral("Grupo não cadastrado");
    case Vinculo::Subcontratada:
        return QStringLiteral("Subcontratada não cadastrada");
    case Vinculo::Contratada:
        return QStringLiteral("Contratada não cadastrada");
    case Vinculo::Contratante:
        return QStringLiteral("Contratante não cadastrada");
    }
    return {};
}

// An activity is looked up by its text code and returns from inside the switch; the other kinds
// only choose a statement there and share the numeric look-up below it. A new kind with a numeric
// key needs just its own case that sets sql.
std::optional<QString> descricao(Connection& c, Vinculo v, const QVariant& id)
{
    QString sql;
    switch (v) {
    case Vinculo::CNAE: {
        // The code stays text because a conversion to a number would drop leading zeros: "0111301"
        // would become 111301 and match no row.
        const QString codigo = id.toString().trimmed();
        if (codigo.isEmpty())
            return std::nullopt;
        const QVariant d = Sql::value(c, QStringLiteral("SELECT DESCRICAO FROM CNAE WHERE CODIGO = :ID"),
                                      {{QStringLiteral("ID"), codigo}});
        return d.isValid() ? std::optional<QString>(d.toString()) : std::nullopt;
    }
    case Vinculo::Cidade:
        sql = QStringLiteral("SELECT NOME FROM CIDADES WHERE ID_CIDADE = :ID");
        break;
    case Vinculo::Holding:
        sql = QStringLiteral("SELECT DESCRICAO FROM HOLDINGS WHERE ID_HOLDING = :ID");
        break;
    case Vinculo::Representante:
        sql = QStringLiteral("SELECT RAZAO_SOCIAL FROM REPRESENTANTE WHERE ID_REPRESENTANTE = :ID");
        break;
    case Vinculo::GrupoeSocial:
        sql = QStringLiteral("SELECT DESCRICAO FROM GRUPO_ESOCIAL WHERE ID_GRUPO_ESOCIAL = :ID");
        break;
    // The three partner roles share one table, so they differ only in the message given by
    // mensagemSemRegistro.
    case Vinculo::Subcontratada:
    case Vinculo::Contratada:
    case Vinculo::Contratante:
        sql = QStringLiteral("SELECT RAZAO_SOCIAL FROM SUBCONTRATADA WHERE ID_SUBCONTRATADA = :ID");
        break;
    }
    bool ok = false;
    // Text that is no number fails the conversion, and 0 or a negative number counts as no link;
    // neither reaches the database. "12" gives 12 and is looked up, "abc" and "0" are not.
    const int n = id.toInt(&ok);
    if (!ok || n <= 0)
        return std::nullopt;
    const QVariant d = Sql::value(c, sql, {{QStringLiteral("ID"), n}});
    return d.isValid() ? std::optional<QString>(d.toString()) : std::nullopt;
}

std::optional<Atividade> atividade(Connection& c, const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    const auto r = Sql::rows(c, QStringLiteral("SELECT DESCRICAO, RISCO, GRUPO FROM CNAE WHERE CODIGO = :C"),
                             {{QStringLiteral("C"), codigo.trimmed()}});
    if (r.empty())
        return std::nullopt;
    // The values are taken by position, so the order of the SELECT list must stay description,
    // risk, group. A NULL risk becomes 0.
    return Atividade{r.front().value(0).toString(), r.front().value(1).toInt(), r.front().value(2).toString()};
}

std::optional<Contrato> contrato(Connection& c, int idCliente, int idContrato)
{
    if (idContrato == 0)
        return std::nullopt;
    // Both keys are required, so a contract id that belongs to another client gives nothing
    // instead of that client's data. The positions 0 to 8 read below follow this column list; a
    // column added in the middle shifts all those after it.
    const auto r = Sql::rows(c,
                             QStringLiteral("SELECT NR_CONTRATO, OBJETIVO_CONTRATO, PREPOSTO_EMPRESA, EMAIL_PREPOSTO, "
                                            "GERENTE_CONTRATO, EMAIL_GERENTE, GESTOR_CONTRATO, EMAIL_GESTOR, "
                                            "VIGENCIA_CONTRATO FROM SUBCONTRATADA_CONTRATO "
                                            "WHERE ID_CLIENTE = :CLI AND ID_CONTRATO = :ID"),
                             {{QStringLiteral("CLI"), idCliente}, {QStringLiteral("ID"), idContrato}});
    if (r.empty())
        return std::nullopt;
    const QSqlRecord& l = r.front();
    Contrato k;
    k.numero = l.value(0).toString();
    k.objetivo = l.value(1).toString();
    k.preposto = l.value(2).toString();
    k.emailPreposto = l.value(3).toString();
    k.gerente = l.value(4).toString();
    k.emailGerente = l.value(5).toString();
    k.gestor = l.value(6).toString();
    k.emailGestor = l.value(7).toString();
    k.vigencia = l.value(8).toString();
    return k;
}

int cidadePorNome(Connection& c, const QString& estado, const QString& nome)
{
    return Enderecos::cidadePorNome(c, estado, nome);
}

EnderecoCliente enderecoDoCep(Connection& c, const zk::net::Endereco& e)
{
    EnderecoCliente r;
    r.cep = e.cep;
    // Without a street type the text starts at the street name. An empty complement leaves a blank
    // at the end, which the trim below removes before the length is measured.
    QString endereco = e.tipoLogradouro.trimmed().isEmpty()
                           ? e.logradouro + QLatin1Char(' ') + e.complemento
                           : e.tipoLogradouro + QLatin1Char(' ') + e.logradouro + QLatin1Char(' ') + e.complemento;
    endereco = endereco.trimmed();
    // Exactly 100 characters are kept whole; from 101 on, the text is cut to its first 98.
    if (endereco.size() > 100)
        endereco = endereco.left(98);
    r.endereco = endereco;
    r.bairro = e.bairro.left(50);
    // The city is found by state and name together, as the same name can occur in several states;
    // 0 means that none matched.
    r.cidade = cidadePorNome(c, e.uf, e.municipio);
    return r;
}

// Physicians ----------------------------------------------------------------

namespace {
// Shared by both physician lists: the statement passed in must select the id first and the name
// second.
QList<Medico> medicos(Connection& c, const QString& sql, const QVariantMap& p)
{
    QList<Medico> r;
    for (const QSqlRecord& l : Sql::rows(c, sql, p))
        r.append({l.value(0).toInt(), l.value(1).toString()});
    return r;
}
} // namespace

QList<Medico> medicosDisponiveis(Connection& c, bool somenteOcupacionais)
{
    // The parentheses around the two INATIVO tests are needed: AND binds tighter than OR, so
    // without them a row with a NULL flag would be listed whatever its TIPO. NULL counts as
    // active.
    return medicos(c,
                   QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO WHERE (INATIVO IS NULL OR INATIVO <> 1) AND ") +
                       (somenteOcupacionais ? QStringLiteral("TIPO = 'M'") : QStringLiteral("TIPO IN ('M', 'P')")) +
                       QStringLiteral(" ORDER BY NOME"),
                   {});
}

// INATIVO is not tested here, so a physician deactivated after being linked still appears in the
// client's list and can be removed from it.
QList<Medico> medicosDoCliente(Connection& c, int idCliente)
{
    return medicos(c,
                   QStringLiteral("SELECT M.ID_MEDICO, M.NOME FROM CLIENTE_MEDICOS_EXAMINADORES X JOIN MEDICO M ON "
                                  "M.ID_MEDICO = X.ID_MEDICO WHERE X.ID_CLIENTE = :ID ORDER BY M.NOME"),
                   {{QStringLiteral("ID"), idCliente}});
}

bool incluiMedico(Connection& c, int idCliente, int idMedico)
{
    const QVariantMap p{{QStringLiteral("CLI"), idCliente}, {QStringLiteral("MED"), idMedico}};
    // The check comes before the transaction is opened, so a physician already linked is reported
    // with no write begun.
    if (Sql::value(c,
                   QStringLiteral("SELECT FIRST 1 1 FROM CLIENTE_MEDICOS_EXAMINADORES WHERE ID_CLIENTE = :CLI AND "
                                  "ID_MEDICO = :MED"),
                   p)
            .isValid())
        throw MedicoJaLancado();
    Transaction t(c);
    Sql::exec(
        c, QStringLiteral("INSERT INTO CLIENTE_MEDICOS_EXAMINADORES (ID_CLIENTE, ID_MEDICO) VALUES (:CLI, :MED)"), p);
    t.commit();
    return true;
}

// Removes the link alone, not the physician. A pair that is not linked matches no row and still
// returns true.
bool eliminaMedico(Connection& c, int idCliente, int idMedico)
{
    Transaction t(c);
    Sql::exec(c,
        QStringLiteral("DELETE FROM CLIENTE_MEDICOS_EXAMINADORES WHERE ID_CLIENTE = :CLI AND ID_MEDICO = :MED"),
        { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("MED"), idMedico } });
    t.commit();
    return true;
}

bool lancaTodos(Connection& c, int idCliente, const QList<int>& medicos)
{
    // One transaction surrounds the whole loop, so a failure at the third physician also undoes
    // the first two.
    Transaction t(c);
    for (int m : medicos)
        Sql::exec(c,
            QStringLiteral("UPDATE OR INSERT INTO CLIENTE_MEDICOS_EXAMINADORES (ID_CLIENTE, ID_MEDICO) "
                           "VALUES (:CLI, :MED) MATCHING (ID_CLIENTE, ID_MEDICO)"),
            { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("MED"), m } });
    t.commit();
    return true;
}

bool eliminaTodos(Connection& c, int idCliente)
{
    Transaction t(c);
    Sql::exec(c, QStringLiteral("DELETE FROM CLIENTE_MEDICOS_EXAMINADORES WHERE ID_CLIENTE = :CLI"),
        { { QStringLiteral("CLI"), idCliente } });
    t.commit();
    return true;
}

} // namespace ClienteVinculos

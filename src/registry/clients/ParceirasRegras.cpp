/*
 * Checks, writes and deletes partner companies and client contracts, throwing at the first rule
 * that fails. A partner save runs validaParceira first, then opens one transaction for the
 * activity's row, the partner's row and, for a new partner, the agenda entry that is read back
 * from the row just written. Both kinds of save go through gravaLinha, which compares an altered
 * row with its loaded values before updating it. Screens prepare those two inputs with
 * camposDoRegistro and carregadosDoRegistro, whose upper-case keys match each other. Both deletes
 * look for references in CLIENTE inside the same transaction as the DELETE.
 */
#include "registry/clients/ParceirasRegras.h"

#include "core/GeralDocumentos.h"
#include "core/GeralTextos.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/data/RowCheck.h"
#include "registry/clients/ClienteRegras.h"

#include <QSqlRecord>

using zk::data::Connection;
using zk::data::Transaction;
namespace Sql = zk::data::Sql;

namespace ParceirasRegras {

namespace {

// Callers select the constant 1, so a valid value means a row was found and a null column can't be
// mistaken for a missing row.
bool existe(Connection& c, const QString& sql, const QVariantMap& p)
{
    return Sql::value(c, sql, p).isValid();
}

// INSERT or UPDATE of the given columns by the key; identifiers come from
// the data set's own field names.
void gravaLinha(Connection& c, const QString& tabela, const QStringList& chave, const QVariantMap& campos,
    bool incluindo, const QVariantMap& carregados)
{
    // Table and column names can't be bound as parameters and are spliced into the SQL text, so
    // each one has to pass this check first.
    Sql::requireIdentifier(tabela);
    QStringList cols, valores, sets, where;
    QVariantMap p;
    // One pass prepares both statements. With the key ID_CONTRATO, that column goes to the WHERE
    // list and NR_CONTRATO to the SET list, while the INSERT uses both. Columns are upper-cased
    // before the key test, so `chave` must be given in upper case.
    for (auto it = campos.cbegin(); it != campos.cend(); ++it) {
        const QString col = it.key().toUpper();
        Sql::requireIdentifier(col);
        p.insert(col, it.value());
        cols << col;
        valores << QLatin1Char(':') + col;
        if (chave.contains(col))
            where << QStringLiteral("%1 = :%1").arg(col);
        else
            sets << QStringLiteral("%1 = :%1").arg(col);
    }
    if (incluindo) {
        Sql::exec(c, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(tabela, cols.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))),
                  p);
        return;
    }
    // An alteration must carry every key column. With half of a two-column key the WHERE would
    // match other rows as well.
    if (where.size() != chave.size())
        throw zk::Error(QStringLiteral("Registro sem código."));
    QVariantMap valoresChave;
    for (const QString& k : chave)
        valoresChave.insert(k, p.value(k));
    // The UPDATE below finds its row by key alone and would overwrite another desk's change, so
    // the comparison with the loaded values has to come before it.
    zk::data::requireUnchanged(c, tabela, valoresChave, carregados, cols);
    // Zero affected rows means the record was deleted after it was loaded. The exception leaves
    // before the caller's commit.
    if (Sql::execAffected(c, QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                 .arg(tabela, sets.join(QStringLiteral(", ")), where.join(QStringLiteral(" AND "))),
                          p) != 1)
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
}

// The new partner in the telephone agenda unless an entry has its name.
void lancaAgenda(Connection& c, int idSubcontratada)
{
    Transaction t(c);
    // Reads the partner from the table instead of taking the edited map, so the partner's INSERT
    // must already have run on this connection.
    const auto l = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, CEP, ESTADO, CONTATO, "
                       "E_MAIL, HOME_PAGE, TELEFONE, CIDADE FROM SUBCONTRATADA "
                       "WHERE ID_SUBCONTRATADA = :ID"),
        { { QStringLiteral("ID"), idSubcontratada } });
    if (l.empty())
        return;
    // Values are taken by position, 0 for RAZAO_SOCIAL up to 9 for CIDADE. A change to the SELECT
    // list has to be repeated in the indexes below.
    const QSqlRecord& r = l.front();
    const QString nome = r.value(0).toString().trimmed();
    if (existe(c, QStringLiteral("SELECT FIRST 1 1 FROM AGENDA WHERE NOME = :N"), { { QStringLiteral("N"), nome } }))
        return;
    // The address is cut to 60 characters and the other texts go in as they were read. ID_EMPRESA
    // is written as 1 for every entry made here.
    Sql::exec(c,
        QStringLiteral("INSERT INTO AGENDA (ID_AGENDA, ID_EMPRESA, NOME, ENDERECO, BAIRRO, CEP, ESTADO, "
                       "CONTATO, E_MAIL, HOME_PAGE, TELEFONES_IMP_CLI, CIDADE) VALUES (:ID, 1, :NOME, :END, "
                       ":BAIRRO, :CEP, :UF, :CONTATO, :EMAIL, :HOME, :TEL, :CIDADE)"),
        { { QStringLiteral("ID"), Sql::nextId(c, QStringLiteral("CODIGO_AGENDA")) }, { QStringLiteral("NOME"), nome },
            { QStringLiteral("END"), r.value(1).toString().left(60) }, { QStringLiteral("BAIRRO"), r.value(2) },
            { QStringLiteral("CEP"), r.value(3) }, { QStringLiteral("UF"), r.value(4) },
            { QStringLiteral("CONTATO"), r.value(5) }, { QStringLiteral("EMAIL"), r.value(6) },
            { QStringLiteral("HOME"), r.value(7) }, { QStringLiteral("TEL"), r.value(8) },
            { QStringLiteral("CIDADE"), r.value(9) } });
    t.commit();
}

} // namespace

// Works on a copy of the edited row and returns it with the number normalized, the name trimmed
// and the registration type and activity columns filled in. The order of the checks decides which
// message the operator sees when several fields are wrong.
QVariantMap validaParceira(Connection& c, const Parceira& p, bool incluindo)
{
    QVariantMap r = p.campos;
    const int id = r.value(QStringLiteral("ID_SUBCONTRATADA")).toInt();
    const QString numero = Geral::NormalizaCNPJ(r.value(QStringLiteral("CNPJ_CPF")).toString());
    const QString campoNumero = QStringLiteral("CNPJ_CPF");
    // The length picks the registration type: 11 characters give 2 and a CPF check, 14 give 1 and
    // a CNPJ check, and 12, for instance, is refused. An empty number passes here and is refused
    // further down, after the activity checks.
    if (!numero.isEmpty()) {
        if (numero.size() == 11) {
            r.insert(QStringLiteral("TPINSC"), 2);
            if (!Geral::ChecaCNPJCPF(numero, 2))
                throw zk::ValidationError(QStringLiteral("CPF Inválido"), campoNumero);
        } else if (numero.size() != 14) {
            throw zk::ValidationError(QStringLiteral("CNPJ/CPF Inválido"), campoNumero);
        } else {
            r.insert(QStringLiteral("TPINSC"), 1);
            if (!Geral::ChecaCNPJCPF(numero, 1))
                throw zk::ValidationError(QStringLiteral("CNPJ Inválido"), campoNumero);
        }
        r.insert(campoNumero, numero);
    }
    // A number that got this far has already set 1 or 2, so this refusal can only occur with an
    // empty number and no type in the row.
    if (r.value(QStringLiteral("TPINSC")).toInt() <= 0)
        throw zk::ValidationError(QStringLiteral("Favor informar o tipo de inscrição."), campoNumero);
    const QString cnae = Geral::soNumeros(p.cnae);
    if (cnae.isEmpty())
        throw zk::ValidationError(QStringLiteral("CNAE inexistente."), QStringLiteral("CNAE"));
    if (p.risco <= 0)
        throw zk::ValidationError(QStringLiteral("Grau de Risco inexistente."), QStringLiteral("RISCO"));
    // Measured without surrounding spaces, which is also how salvaParceira stores it.
    if (p.grupoCipa.trimmed().size() > 5)
        throw zk::ValidationError(
            QStringLiteral("Tamanho da descrição do GRUPO CIPA ultrapassa 5 caracteres."), QStringLiteral("GRUPO"));
    // The risk grade and group are written into the activity's row.
    if (!existe(c, QStringLiteral("SELECT FIRST 1 1 FROM CNAE WHERE CODIGO = :C"), {{QStringLiteral("C"), cnae}}))
        throw zk::ValidationError(QStringLiteral("CNAE não cadastrado"), QStringLiteral("CNAE"));
    if (numero.isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar o CNPJ/CPF"), campoNumero);
    const QString razao = r.value(QStringLiteral("RAZAO_SOCIAL")).toString().trimmed();
    if (razao.isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a Razão Social"), QStringLiteral("RAZAO_SOCIAL"));
    // The partner's own ID is left out of the search, so saving an alteration that keeps the name
    // isn't taken for a duplicate.
    if (existe(c,
            QStringLiteral(
                "SELECT FIRST 1 1 FROM SUBCONTRATADA WHERE RAZAO_SOCIAL = :RAZAO_SOCIAL AND ID_SUBCONTRATADA <> :ID"),
            { { QStringLiteral("RAZAO_SOCIAL"), razao }, { QStringLiteral("ID"), id } }))
        throw zk::ValidationError(incluindo
                ? QStringLiteral("Razão Social já cadastrada.")
                : QStringLiteral("Você está tentando alterar esta Razão Social para a de um "
                                 "SUBCONTRATADA já cadastrado."),
            QStringLiteral("RAZAO_SOCIAL"));
    r.insert(QStringLiteral("RAZAO_SOCIAL"), razao);
    r.insert(QStringLiteral("CNAE"), cnae);
    // The economic sector is the first two digits of the activity code: 8630501 gives 86.
    r.insert(QStringLiteral("CNAE_SETOR_ECONOMICO"), cnae.left(2));
    return r;
}

QVariantMap salvaParceira(Connection& c, const Parceira& p, bool incluindo)
{
    // Runs before the transaction opens, so a refused check has written nothing.
    const QVariantMap r = validaParceira(c, p, incluindo);
    const QString grupo = p.grupoCipa.trimmed();
    Transaction t(c);
    // This row belongs to the activity, not to the partner: the new grade and group apply to
    // whatever else reads the same CNAE code. An empty group is stored as null. The checks have
    // already found the row.
    Sql::exec(c, QStringLiteral("UPDATE CNAE SET RISCO = :R, GRUPO = :G WHERE CODIGO = :C"),
              {{QStringLiteral("R"), p.risco},
               {QStringLiteral("G"), grupo.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(grupo)},
               {QStringLiteral("C"), r.value(QStringLiteral("CNAE"))}});
    // A conflict or a vanished record throws here, before the commit, so the activity's new grade
    // and group aren't kept either.
    gravaLinha(c, QStringLiteral("SUBCONTRATADA"), { QStringLiteral("ID_SUBCONTRATADA") }, r, incluindo, p.carregados);
    // Part of the save: a database error here undoes the partner's row too.
    if (incluindo)
        lancaAgenda(c, r.value(QStringLiteral("ID_SUBCONTRATADA")).toInt());
    t.commit();
    return r;
}

void eliminaParceira(Connection& c, int idSubcontratada)
{
    Transaction t(c);
    const QVariantMap p{{QStringLiteral("ID"), idSubcontratada}};
    const QString inicio = QStringLiteral("Esta subcontratada não pode ser eliminado pois existe(m), \ntabelas de "
                                          "clientes fazendo referencia a ela. (Campo: %1)");
    // The three CLIENTE columns that can name a partner, each with the word shown in the message.
    // They are tried in this order, and the first one in use is the one reported.
    const std::pair<const char*, const char*> papeis[] = {{"ID_SUBCONTRATADA", "Subcontratada"},
                                                         {"ID_CONTRATADA", "Contratada"},
                                                         {"ID_CONTRATANTE", "Contratante"}};
    for (const auto& [coluna, nome] : papeis)
        if (existe(c, QStringLiteral("SELECT FIRST 1 1 FROM CLIENTE WHERE %1 = :ID").arg(QString::fromLatin1(coluna)), p))
            throw zk::Error(inicio.arg(QString::fromLatin1(nome)));
    // A count other than 1 means the partner was already gone, which is reported instead of
    // passing as a successful delete.
    if (Sql::execAffected(c, QStringLiteral("DELETE FROM SUBCONTRATADA WHERE ID_SUBCONTRATADA = :ID"), p) != 1)
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    t.commit();
}

// The contract number is trimmed only for the check and is written as received. An alteration
// needs both ID_CLIENTE and ID_CONTRATO in `campos`, or gravaLinha refuses it.
void salvaContrato(Connection& c, const QVariantMap& campos, bool incluindo, const QVariantMap& carregados)
{
    if (campos.value(QStringLiteral("NR_CONTRATO")).toString().trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Campo Nr.Contrato obrigatório."), QStringLiteral("NR_CONTRATO"));
    Transaction t(c);
    gravaLinha(c, QStringLiteral("SUBCONTRATADA_CONTRATO"),
        { QStringLiteral("ID_CLIENTE"), QStringLiteral("ID_CONTRATO") }, campos, incluindo, carregados);
    t.commit();
}

void eliminaContrato(Connection& c, int idCliente, int idContrato)
{
    Transaction t(c);
    const QVariantMap p{{QStringLiteral("CLI"), idCliente}, {QStringLiteral("ID"), idContrato}};
    // Looks only at the contract's own client, since a contract is identified by client and
    // contract number together.
    if (existe(c,
               QStringLiteral("SELECT FIRST 1 1 FROM CLIENTE WHERE ID_CLIENTE = :CLI AND ID_SUBCONTRATADA_CONTRATO = :ID"),
               p))
        throw zk::Error(QStringLiteral("Este contrtato não pode ser eliminado pois existe(m), \ntabelas de clientes "
                                       "fazendo referencia a ele"));
    if (Sql::execAffected(c,
                          QStringLiteral("DELETE FROM SUBCONTRATADA_CONTRATO WHERE ID_CLIENTE = :CLI AND ID_CONTRATO = :ID"),
                          p) != 1)
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    t.commit();
}

QVariantMap camposDoRegistro(const zk::data::DataSet& r)
{
    QVariantMap m;
    for (const QString& f : r.dataFieldNames()) {
        QVariant v = r.value(f);
        const QMetaType t = r.fieldType(f);
        // Only text held in a column of another type is converted. Text " 42 " in an integer
        // column becomes 42 and a blank one becomes a null of the column's type. Text in other
        // types, such as dates, stays text unless it is blank.
        if (v.typeId() == QMetaType::QString && t.id() != QMetaType::QString && t.id() != QMetaType::QByteArray) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty())
                v = QVariant(t);
            else if (t.id() == QMetaType::Int || t.id() == QMetaType::LongLong || t.id() == QMetaType::Short)
                v = s.toLongLong();
            else if (t.id() == QMetaType::Double)
                v = s.toDouble();
        }
        m.insert(f.toUpper(), v);
    }
    return m;
}

// Uses the same upper-case names as camposDoRegistro, so the loaded and edited values of a column
// meet under one key.
QVariantMap carregadosDoRegistro(const zk::data::DataSet& r)
{
    QVariantMap m;
    for (const QString& f : r.dataFieldNames())
        m.insert(f.toUpper(), r.oldValue(f));
    return m;
}

} // namespace ParceirasRegras

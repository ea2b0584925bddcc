/*
 * Saves and deletes health-plan patients, writing an operator audit record in the same transaction
 * as the change. salva and elimina check their input first, then open the transaction, gather the
 * audit data, change the tables and commit last, so an exception at any step leaves before the
 * commit. The duplicate-name check only returns a text and is not called by salva, so its caller
 * must run it and decide what to do. The age text is plain formatting without database access.
 */
#include "contracts/Pacientes.h"

#include "core/GeralAuditoria.h"
#include "core/GeralDatas.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace Pacientes {

namespace {

// Used for the requireUnchanged call only; the SQL texts spell the table name out, so a rename has
// to reach both.
const QString kTabela = QStringLiteral("CONVENIOS_PACIENTE");

// The columns the screen writes (NR_PASTA follows the id).
const QStringList& colunas()
{
    // This one list feeds the INSERT, the UPDATE and the comparison with the loaded values. salva
    // writes all of these columns each time, so one absent from campos is still written, not left
    // as it was.
    static const QStringList c { QStringLiteral("NOME_PACIENTE"), QStringLiteral("DATA_NASCIMENTO"),
        QStringLiteral("NATURAL_ESTADO"), QStringLiteral("RG"), QStringLiteral("RG_ORGAO_EXPEDIDOR"),
        QStringLiteral("SEXO"), QStringLiteral("CPF"), QStringLiteral("ENDERECO"), QStringLiteral("BAIRRO"),
        QStringLiteral("CEP"), QStringLiteral("ESTADO"), QStringLiteral("RG_ESTADO"), QStringLiteral("MAE"),
        QStringLiteral("CIDADE"), QStringLiteral("NATURAL_CIDADE"), QStringLiteral("TELEFONE"),
        QStringLiteral("ESTADO_CIVIL"), QStringLiteral("EMPRESA"), QStringLiteral("MED_SOLIC_ELETRO"),
        QStringLiteral("FUNCAO") };
    return c;
}

// Date text for the audit record, with a two-digit year: 5 March 2024 gives 05/03/24. An invalid
// date gives an empty string.
QString curta(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString();
}

QDate data(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return v.toDate();
}

} // namespace

int salva(zk::data::Connection& c, const Entrada& e, bool incluindo)
{
    const QString nome = e.campos.value(QStringLiteral("NOME_PACIENTE")).toString().trimmed();
    if (nome.isEmpty())
        throw zk::ValidationError(QStringLiteral("Nome do paciente não informado"), QStringLiteral("NOME_PACIENTE"));
    zk::data::Transaction t(c);
    // The audit row names the patient: a new one takes its id first.
    const int id = incluindo ? int(Sql::nextId(c, QStringLiteral("CODIGO_CONVENIO_PACIENTE")))
                             : e.campos.value(QStringLiteral("ID_PACIENTE")).toInt();
    // Also catches a change whose campos carries no ID_PACIENTE, since toInt then gives 0.
    if (id <= 0)
        throw zk::Error(QStringLiteral("Paciente sem código."));
    Geral2::TParamGravaAcesso a;
    // A negative operator is raised to 0 first, because the cast to quint32 would turn -1 into
    // 4294967295.
    a.IdOperador = quint32(qMax(0, e.idOperador));
    a.IdModulo = kModulo;
    // 1 records an inclusion and 2 a change; elimina records 3.
    a.IdTipoAcesso = incluindo ? 1 : 2;
    a.DADOS_IdPaciente = quint32(id);
    a.DADOS_NomePaciente = nome;
    a.DADOS_MaePaciente = e.campos.value(QStringLiteral("MAE")).toString();
    a.DADOS_DtNascPaciente = curta(data(e.campos.value(QStringLiteral("DATA_NASCIMENTO"))));
    // The previous values are those the caller kept in e.anterior; they are not read again from
    // the table.
    if (!incluindo) {
        a.DADOSANT_NomePaciente = e.anterior.nome;
        a.DADOSANT_MaePaciente = e.anterior.mae;
        a.DADOSANT_DtNascPaciente = curta(e.anterior.nascimento);
    }
    zk::data::Params p { { QStringLiteral("ID_PACIENTE"), id } };
    QStringList sets, valores;
    // Builds both statement forms in one pass: CIDADE adds "CIDADE = :CIDADE" to sets and
    // ":CIDADE" to valores. A blank string becomes null in the two city columns only; a blank
    // BAIRRO is bound as it came.
    for (const QString& col : colunas()) {
        QVariant v = e.campos.value(col);
        if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()
            && (col == u"CIDADE" || col == u"NATURAL_CIDADE"))
            v = QVariant();
        p.insert(col, v);
        sets << QStringLiteral("%1 = :%1").arg(col);
        valores << QLatin1Char(':') + col;
    }
    // Has to come before the write: the UPDATE's WHERE tests only the id and would not notice that
    // another operator had changed the row since it was loaded.
    if (!incluindo)
        zk::data::requireUnchanged(c, kTabela, { { QStringLiteral("ID_PACIENTE"), id } }, e.carregados, colunas());
    Geral2::GravaAcessoOperador(c, a);
    // Both statements fill NR_PASTA from the same :ID_PACIENTE, so it always equals the id after a
    // save. The UPDATE must affect exactly one row; if the patient is gone, the exception prevents
    // the commit, and the audit record is not committed either.
    if (incluindo)
        Sql::exec(c,
            QStringLiteral("INSERT INTO CONVENIOS_PACIENTE (ID_PACIENTE, NR_PASTA, %1) VALUES (:ID_PACIENTE, "
                           ":ID_PACIENTE, %2)")
                .arg(colunas().join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))),
            p);
    else if (Sql::execAffected(c,
                 QStringLiteral("UPDATE CONVENIOS_PACIENTE SET NR_PASTA = :ID_PACIENTE, %1 WHERE ID_PACIENTE = "
                                ":ID_PACIENTE")
                     .arg(sets.join(QStringLiteral(", "))),
                 p)
        != 1)
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    t.commit();
    return id;
}

void elimina(zk::data::Connection& c, int idPaciente, int idOperador, bool direito)
{
    if (!direito)
        throw zk::ValidationError(QStringLiteral("Acesso Negado. Rotina não autorizada."));
    zk::data::Transaction t(c);
    // Read before anything is deleted, because the audit record needs the name, mother and birth
    // date. It also stops the routine when the patient no longer exists.
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT NOME_PACIENTE, MAE, DATA_NASCIMENTO FROM CONVENIOS_PACIENTE WHERE ID_PACIENTE = :ID"),
        { { QStringLiteral("ID"), idPaciente } });
    if (linhas.empty())
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    const zk::data::Params id { { QStringLiteral("ID"), idPaciente } };
    // The patient's exams and attendances go before the patient row, all under the same
    // transaction, so a failure in between does not commit a partial deletion.
    Sql::exec(c, QStringLiteral("DELETE FROM CONVENIOS_MOV_EXAMES WHERE ID_PACIENTE = :ID"), id);
    Sql::exec(c, QStringLiteral("DELETE FROM CONVENIOS_MOVIMENTACAO WHERE ID_PACIENTE = :ID"), id);
    Geral2::TParamGravaAcesso a;
    a.IdOperador = quint32(qMax(0, idOperador));
    a.IdModulo = kModulo;
    a.IdTipoAcesso = 3;
    a.DADOS_IdPaciente = quint32(idPaciente);
    a.DADOS_NomePaciente = linhas.front().value(0).toString().trimmed();
    a.DADOS_MaePaciente = linhas.front().value(1).toString().trimmed();
    a.DADOS_DtNascPaciente = curta(data(linhas.front().value(2)));
    a.DADOSANT_DtNascPaciente = a.DADOS_DtNascPaciente;
    Geral2::GravaAcessoOperador(c, a);
    Sql::exec(c, QStringLiteral("DELETE FROM CONVENIOS_PACIENTE WHERE ID_PACIENTE = :ID"), id);
    t.commit();
}

// An empty result means there is nothing to warn about. When a patient is being changed, a match
// equal to the previous name is ignored, so saving with the name untouched gives no warning.
QString avisoNomeDuplicado(zk::data::Connection& c, const QString& nome, bool incluindo, const QString& nomeAnterior)
{
    if (nome.trimmed().isEmpty())
        return {};
    const QString achado = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 NOME_PACIENTE FROM CONVENIOS_PACIENTE WHERE NOME_PACIENTE = :N"),
        { { QStringLiteral("N"),
            nome } }).toString();
    if (achado.isEmpty())
        return {};
    if (incluindo)
        return QStringLiteral("Empregado já cadastrado.");
    if (achado.trimmed() == nomeAnterior.trimmed())
        return {};
    // The two-argument arg() replaces both markers in one pass, so a "%2" inside the first name
    // would not be taken for a marker.
    return QStringLiteral(
        "Você está tentando alterar este nome de paciente para um já existente.\nNome Origem: %1\nNome "
        "Destino: %2")
        .arg(nomeAnterior, achado);
}

QString idade(const QDate& nascimento, const QDate& hoje)
{
    const int anos = Geral::CalculaIdadeAnos(hoje, nascimento);
    // Zero covers a baby under one year, whose age is therefore left blank. 1 gives "1 ano." and 5
    // gives "5 anos.".
    if (anos <= 0)
        return {};
    return anos == 1 ? QStringLiteral("1 ano.") : QStringLiteral("%1 anos.").arg(anos);
}

} // namespace Pacientes

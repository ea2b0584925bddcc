/*
 * Reads, checks and stores an employee's toxicological exam. A stored row becomes a plain value
 * through deLinha, valida refuses it at the first rule it breaks, and grava inserts or updates it
 * depending on whether it already has a key. grava does not repeat the checks on the exam's
 * fields, so valida has to come first. The column names serve both as statement parameters and as
 * the field reported with a refused check.
 */
#include "registry/employees/ToxicologicoEmpregado.h"

#include "core/GeralDocumentos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QRandomGenerator>

namespace Sql = zk::data::Sql;
namespace Ev = EventosEmpregado;

namespace ToxicologicoEmpregado {

const QString kCodigoInvalido = QStringLiteral("O código do exame deve possuir 11 caracteres. AA999999999Os 2 "
                                               "primeiros apenas letras e os 9 restantes apenas numeros.");

namespace {

const QString kColData = QStringLiteral("TOXICOLOGICO_DTEXAME");
const QString kColCnpj = QStringLiteral("TOXICOLOGICO_CNPJLAB");
const QString kColCodigo = QStringLiteral("TOXICOLOGICO_CODSEQEXAME");
const QString kColMedico = QStringLiteral("TOXICOLOGICO_NMMED");

// Only the unaccented letters A to Z in either case pass; QChar::isLetter would also accept one
// such as "É".
bool letraAscii(QChar ch)
{
    return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z');
}

} // namespace

// A column absent from the map yields 0, an invalid date or an empty text, so a partial row is
// read without an error.
Exame deLinha(const QVariantMap& l)
{
    Exame e;
    e.idCodigo = l.value(QStringLiteral("ID_CODIGO")).toInt();
    e.data = l.value(kColData).toDate();
    e.cnpjLaboratorio = l.value(kColCnpj).toString().trimmed();
    e.codigo = l.value(kColCodigo).toString().trimmed();
    e.medico = l.value(kColMedico).toString().trimmed();
    e.crm = l.value(QStringLiteral("TOXICOLOGICO_NRCRM")).toString().trimmed();
    e.uf = l.value(QStringLiteral("TOXICOLOGICO_UFCRM")).toString().trimmed();
    return e;
}

bool codigoValido(const QString& codigo)
{
    const QString c = codigo.trimmed();
    // The length is tested first, which keeps the indexing below in range. "AB123456789" passes,
    // while "AB-123456789" has 12 characters and is refused.
    if (c.size() != 11 || !letraAscii(c[0]) || !letraAscii(c[1]))
        return false;
    for (int i = 2; i < 11; ++i)
        if (c[i] < u'0' || c[i] > u'9')
            return false;
    return true;
}

void valida(Connection& c, const Exame& e, int idCliente, int idEmpregado, const QDateTime& agora)
{
    if (!e.data.isValid())
        throw zk::ValidationError(QStringLiteral("Data do Exame inválida ou inexistente !!!"), kColData);
    // Only the calendar day counts: an exam dated today passes at any hour.
    if (e.data > agora.date())
        throw zk::ValidationError(QStringLiteral("A Data do Exame deve ser inferior ou igual a Data Atual: ")
                + agora.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" !!!"),
            kColData);
    if (e.cnpjLaboratorio.trimmed().isEmpty())
        throw zk::ValidationError(
            QStringLiteral("Favor informar o CNPJ do Laboratório onde foi feito o Exame."), kColCnpj);
    if (!Geral::ChecaCNPJCPF(e.cnpjLaboratorio, 1))
        throw zk::ValidationError(QStringLiteral("CNPJ do Laboratório Inválido !!!"), kColCnpj);
    if (e.codigo.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor preencher o codigo do exame."), kColCodigo);
    if (!codigoValido(e.codigo))
        throw zk::ValidationError(kCodigoInvalido, kColCodigo);
    if (e.medico.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar o nome do médico."), kColMedico);
    // The query comes after the checks on the values alone, so a refused form costs no database
    // access. An altered row is left out by its own key; an inclusion passes 0 there.
    const QVariant outro = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_CODIGO FROM ES1_EVENTOS_S_2221 WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E "
                       "AND TOXICOLOGICO_DTEXAME = :D AND ID_CODIGO <> :I"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado }, { QStringLiteral("D"), e.data },
            { QStringLiteral("I"), e.idCodigo } });
    if (outro.isValid())
        throw zk::ValidationError(QStringLiteral("Já exiate um exame toxicológico lançado nessa data !!!"), kColData);
}

// The id is built as text because 36 digits exceed any built-in integer type and leading zeros
// must be kept; bounded(10) gives 0 to 9.
QString sorteiaIdEvento()
{
    QString s;
    s.reserve(36);
    auto* r = QRandomGenerator::system();
    for (int i = 0; i < 36; ++i)
        s += QChar(u'0' + char16_t(r->bounded(10)));
    return s;
}

int grava(Connection& c, const Exame& e, const QVariantMap& cabecalho)
{
    zk::data::Transaction t(c);
    // The exam's values go in after the header's, so they win where both carry the same column.
    QVariantMap v = cabecalho;
    v.insert(kColData, e.data);
    v.insert(kColCnpj, Geral::NormalizaCNPJ(e.cnpjLaboratorio));
    // Stored in upper case, although codigoValido accepts both: "ab123456789" is saved as
    // "AB123456789".
    v.insert(kColCodigo, e.codigo.trimmed().toUpper());
    v.insert(kColMedico, e.medico.trimmed().toUpper());
    v.insert(QStringLiteral("TOXICOLOGICO_NRCRM"), e.crm.trimmed());
    v.insert(QStringLiteral("TOXICOLOGICO_UFCRM"), e.uf.trimmed());
    int id = e.idCodigo;
    if (id <= 0) {
        id = int(Sql::nextId(c, QStringLiteral("CODIGO_ES_2210")));
        v.insert(QStringLiteral("ID_CODIGO"), id);
        // A drawn id another exam holds is drawn again.
        QString evento;
        do
            evento = sorteiaIdEvento();
        while (Sql::value(c, QStringLiteral("SELECT 1 FROM ES1_EVENTOS_S_2221 WHERE ID_EVTTOXIC = :X"),
            { { QStringLiteral("X"), evento } })
                   .isValid());
        v.insert(QStringLiteral("ID_EVTTOXIC"), evento);
        // Column names cannot be statement parameters and become part of the SQL text, so each key
        // must first pass requireIdentifier. Names and markers come from the same loop, which
        // keeps both lists in the same order.
        QStringList nomes, marcas;
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            Sql::requireIdentifier(it.key());
            nomes << it.key();
            marcas << QLatin1Char(':') + it.key();
        }
        Sql::exec(c,
            QStringLiteral("INSERT INTO ES1_EVENTOS_S_2221 (%1) VALUES (%2)")
                .arg(nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
            v);
    } else {
        // WITH LOCK holds the row until the transaction ends, so its situation cannot be changed
        // by another transaction between this check and the update.
        const QVariant situacao
            = Sql::value(c, QStringLiteral("SELECT SITUACAO FROM ES1_EVENTOS_S_2221 WHERE ID_CODIGO = :I WITH LOCK"),
                { { QStringLiteral("I"), id } });
        if (!situacao.isValid())
            throw zk::DbError(QStringLiteral("O exame toxicológico não existe mais."), QString());
        if (!Ev::alteravel(situacao.toString()))
            throw zk::ValidationError(Ev::kNaoEditavel);
        QStringList sets;
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            Sql::requireIdentifier(it.key());
            // arg() replaces both places of %1, giving for example "TOXICOLOGICO_NMMED =
            // :TOXICOLOGICO_NMMED".
            sets << QStringLiteral("%1 = :%1").arg(it.key());
        }
        // Added only after the SET list is built; inserted earlier, the key parameter would be
        // written as a column of the table.
        v.insert(QStringLiteral("ZK_ID"), id);
        Sql::exec(c,
            QStringLiteral("UPDATE ES1_EVENTOS_S_2221 SET %1 WHERE ID_CODIGO = :ZK_ID")
                .arg(sets.join(QStringLiteral(", "))),
            v);
    }
    t.commit();
    return id;
}

} // namespace ToxicologicoEmpregado

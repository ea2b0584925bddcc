/*
 * Checks, stores and loads absence records and their return, and serves the lookup tables behind
 * the record's codes. A screen reads a row with carrega(), turns it into an editable value with
 * movimento(), and hands both back to grava() so that the row can be compared with what was first
 * read. The return goes through gravaRetorno(), which takes the same loaded map but compares only
 * its own two columns. The lookup functions build their SQL from the descriptor that cadastro()
 * returns for a table. Refusals leave as exceptions, before the commit of the write they belong
 * to.
 */
#include "scheduling/Absenteismo.h"

#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace Sql = zk::data::Sql;
using zk::data::Params;

namespace Absenteismo {

namespace {

// Used for loading and for the conflict checks. The INSERT, UPDATE and DELETE texts below spell
// the table name out, so a rename has to touch both.
const QString kTabela = QStringLiteral("ABSENTEISMO_MOVIMENT");

// The columns a record save writes, beside the key, client and employee.
const QStringList& colunasGravadas()
{
    // carrega() reads these columns and grava() compares them before an UPDATE. The list has to
    // stay in step with the INSERT and UPDATE texts in grava(): a column written there but absent
    // here would be overwritten without its conflict check.
    static const QStringList c = { QStringLiteral("ID_TIPO_ABSENTEISMO"), QStringLiteral("ID_BAIRRO_PACIENTE"),
        QStringLiteral("ID_ESTADO_PACIENTE"), QStringLiteral("ID_CIDADE_PACIENTE"), QStringLiteral("ID_MEDICO"),
        QStringLiteral("ID_PARECER"), QStringLiteral("ID_EMISSOR"), QStringLiteral("ID_CID10"),
        QStringLiteral("DOENCA_CID10"), QStringLiteral("DATA_SAIDA"), QStringLiteral("HORA_SAIDA"),
        QStringLiteral("DATA_PREVISTA_RETORNO") };
    return c;
}

// Codes of 0 or less mean "not chosen" and become a NULL that still carries the integer type; 7
// stays 7. The overloads for dates and texts follow the same idea, so a bound parameter keeps its
// column's kind even when empty.
QVariant nulo(int v)
{
    return v > 0 ? QVariant(v) : QVariant(QMetaType(QMetaType::Int));
}

QVariant nulo(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// A text of blanks only is stored as NULL, and other texts lose their outer blanks: " SP " is
// written as "SP".
QVariant nulo(const QString& s)
{
    return s.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s.trimmed());
}

} // namespace

const QStringList& estados()
{
    static const QStringList e = { "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
        "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO" };
    return e;
}

bool horaValida(const QString& texto)
{
    // Static, so the pattern is built once. Both hour digits are required: "07:30" and "23:59"
    // pass, while "7:30" and "24:00" do not.
    static const QRegularExpression re(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
    return re.match(texto).hasMatch();
}

// Only spaces are removed before the comparison, so an untouched box "  :  " shrinks to ":" and
// counts as blank. A half-typed " 1:  " shrinks to "1:", is not blank, and is left for
// horaValida() to refuse.
bool horaEmBranco(const QString& texto)
{
    QString t = texto;
    t.remove(u' ');
    return t.isEmpty() || t == u":";
}

void valida(const Movimento& m)
{
    // The focus goes back to the employee whatever failed.
    const QString foco = QStringLiteral("ID_EMPREGADO");
    // The conditions are all evaluated while the table is built, and the loop then throws for the
    // first true one, so the row order decides which message the operator sees. An empty exit time
    // satisfies both time rows; the blank test has to stay ahead of the format test for it to be
    // reported as missing and not as invalid.
    const struct {
        bool falta;
        const char* mensagem;
    } checks[] = {
        { m.idEmpregado <= 0, "Empregado não lançado" },
        { m.idTipo <= 0, "Tipo não lançado" },
        { m.idBairro <= 0, "Bairro não lançado" },
        { m.estado.trimmed().isEmpty(), "Estado não lançado" },
        { m.idCidade <= 0, "Cidade não lançada" },
        { m.idMedico <= 0, "Médico não lançado" },
        { m.idParecer <= 0, "Parecer não lançado" },
        { m.idEmissor <= 0, "Emissor não lançado" },
        { m.idCid10 <= 0, "CID10 não lançado" },
        { !m.dataSaida.isValid(), "Data da Saída não lançada" },
        { horaEmBranco(m.horaSaida), "Hora da saida não lançada" },
        { !horaValida(m.horaSaida), "Hora de Saída Inválida" },
        { !m.dataPrevista.isValid(), "Data Prevista de retorno não lançada" },
    };
    for (const auto& c : checks)
        if (c.falta)
            throw zk::ValidationError(QString::fromUtf8(c.mensagem), foco);
}

// Adds the key, the employee and the two return columns to the saved ones, so that one loaded map
// serves movimento(), grava() and gravaRetorno(). The client is part of the search key, so the id
// of another client's absence does not match.
QVariantMap carrega(zk::data::Connection& c, int idCliente, int idAbsenteismo)
{
    QStringList colunas = colunasGravadas();
    colunas << QStringLiteral("ID_ABSENTEISMO") << QStringLiteral("ID_EMPREGADO") << QStringLiteral("DATA_RETORNO")
            << QStringLiteral("HORA_RETORNO");
    return zk::data::loadRow(c, kTabela,
        { { QStringLiteral("ID_ABSENTEISMO"), idAbsenteismo }, { QStringLiteral("ID_CLIENTE"), idCliente } }, colunas);
}

Movimento movimento(const QVariantMap& l)
{
    // A column that is absent or NULL converts to 0, and in the same way to an invalid date or an
    // empty text below. Those are the empty values valida() refuses, so an incomplete row can be
    // shown but not saved again until it is filled in.
    auto inteiro = [&](const char* c) { return l.value(QString::fromLatin1(c)).toInt(); };
    Movimento m;
    m.idAbsenteismo = inteiro("ID_ABSENTEISMO");
    m.idEmpregado = inteiro("ID_EMPREGADO");
    m.idTipo = inteiro("ID_TIPO_ABSENTEISMO");
    m.idBairro = inteiro("ID_BAIRRO_PACIENTE");
    m.estado = l.value(QStringLiteral("ID_ESTADO_PACIENTE")).toString().trimmed();
    m.idCidade = inteiro("ID_CIDADE_PACIENTE");
    m.idMedico = inteiro("ID_MEDICO");
    m.idParecer = inteiro("ID_PARECER");
    m.idEmissor = inteiro("ID_EMISSOR");
    m.idCid10 = inteiro("ID_CID10");
    m.dataSaida = l.value(QStringLiteral("DATA_SAIDA")).toDate();
    m.horaSaida = l.value(QStringLiteral("HORA_SAIDA")).toString();
    m.dataPrevista = l.value(QStringLiteral("DATA_PREVISTA_RETORNO")).toDate();
    return m;
}

// Runs the field checks before the transaction is opened, then inserts or updates depending on the
// key in `m`. An exception on the way skips the commit at the end.
int grava(zk::data::Connection& c, int idCliente, const Movimento& m, const QVariantMap& carregado)
{
    valida(m);
    zk::data::Transaction t(c);
    // The ICD-10 code is looked up from the chosen id at save time instead of being taken from the
    // caller, which keeps DOENCA_CID10 in line with ID_CID10. When no entry has that id, the
    // column is written as NULL.
    const QVariant cid = Sql::value(
        c, QStringLiteral("SELECT CODIGO FROM CID10 WHERE ID_CID = :ID"), { { QStringLiteral("ID"), m.idCid10 } });
    // One parameter set serves both statements: the INSERT stores client and employee, while the
    // UPDATE uses them only in its WHERE. HORA_SAIDA is bound as typed because valida() has
    // already accepted its form.
    Params p { { QStringLiteral("ID_CLIENTE"), idCliente }, { QStringLiteral("ID_EMPREGADO"), m.idEmpregado },
        { QStringLiteral("ID_TIPO_ABSENTEISMO"), nulo(m.idTipo) },
        { QStringLiteral("ID_BAIRRO_PACIENTE"), nulo(m.idBairro) },
        { QStringLiteral("ID_ESTADO_PACIENTE"), nulo(m.estado) },
        { QStringLiteral("ID_CIDADE_PACIENTE"), nulo(m.idCidade) }, { QStringLiteral("ID_MEDICO"), nulo(m.idMedico) },
        { QStringLiteral("ID_PARECER"), nulo(m.idParecer) }, { QStringLiteral("ID_EMISSOR"), nulo(m.idEmissor) },
        { QStringLiteral("ID_CID10"), nulo(m.idCid10) },
        { QStringLiteral("DOENCA_CID10"),
            cid.isValid() ? cid.toString().trimmed() : QVariant(QMetaType(QMetaType::QString)) },
        { QStringLiteral("DATA_SAIDA"), nulo(m.dataSaida) }, { QStringLiteral("HORA_SAIDA"), m.horaSaida },
        { QStringLiteral("DATA_PREVISTA_RETORNO"), nulo(m.dataPrevista) } };
    int id = m.idAbsenteismo;
    if (id <= 0) {
        // The key is drawn before the INSERT because the caller needs it as the return value.
        id = static_cast<int>(Sql::nextId(c, QStringLiteral("CODIGO_ABSENTEISMO_MOV")));
        p.insert(QStringLiteral("ID_ABSENTEISMO"), id);
        Sql::exec(c,
            QStringLiteral(
                "INSERT INTO ABSENTEISMO_MOVIMENT (ID_ABSENTEISMO, ID_CLIENTE, ID_EMPREGADO, "
                "ID_TIPO_ABSENTEISMO, ID_BAIRRO_PACIENTE, ID_ESTADO_PACIENTE, ID_CIDADE_PACIENTE, ID_MEDICO, "
                "ID_PARECER, ID_EMISSOR, ID_CID10, DOENCA_CID10, DATA_SAIDA, HORA_SAIDA, "
                "DATA_PREVISTA_RETORNO) VALUES (:ID_ABSENTEISMO, :ID_CLIENTE, :ID_EMPREGADO, "
                ":ID_TIPO_ABSENTEISMO, :ID_BAIRRO_PACIENTE, :ID_ESTADO_PACIENTE, :ID_CIDADE_PACIENTE, "
                ":ID_MEDICO, :ID_PARECER, :ID_EMISSOR, :ID_CID10, :DOENCA_CID10, :DATA_SAIDA, :HORA_SAIDA, "
                ":DATA_PREVISTA_RETORNO)"),
            p);
    } else {
        // The employee is part of the key, so saving an existing absence under another employee
        // matches no row instead of moving the record.
        const Params chave { { QStringLiteral("ID_ABSENTEISMO"), id }, { QStringLiteral("ID_CLIENTE"), idCliente },
            { QStringLiteral("ID_EMPREGADO"), m.idEmpregado } };
        // The comparison runs inside the same transaction and before the UPDATE; afterwards it
        // would see this save's own values. An empty map, the default argument, skips it, and the
        // save then overwrites whatever is stored.
        if (!carregado.isEmpty())
            zk::data::requireUnchanged(c, kTabela, chave, carregado, colunasGravadas());
        p.insert(QStringLiteral("ID_ABSENTEISMO"), id);
        const int n = Sql::execAffected(c,
            QStringLiteral(
                "UPDATE ABSENTEISMO_MOVIMENT SET ID_TIPO_ABSENTEISMO = :ID_TIPO_ABSENTEISMO, "
                "ID_BAIRRO_PACIENTE = :ID_BAIRRO_PACIENTE, ID_ESTADO_PACIENTE = :ID_ESTADO_PACIENTE, "
                "ID_CIDADE_PACIENTE = :ID_CIDADE_PACIENTE, ID_MEDICO = :ID_MEDICO, ID_PARECER = :ID_PARECER, "
                "ID_EMISSOR = :ID_EMISSOR, ID_CID10 = :ID_CID10, DOENCA_CID10 = :DOENCA_CID10, "
                "DATA_SAIDA = :DATA_SAIDA, HORA_SAIDA = :HORA_SAIDA, "
                "DATA_PREVISTA_RETORNO = :DATA_PREVISTA_RETORNO WHERE ID_ABSENTEISMO = :ID_ABSENTEISMO "
                "AND ID_CLIENTE = :ID_CLIENTE AND ID_EMPREGADO = :ID_EMPREGADO"),
            p);
        // No affected row means the absence was deleted meanwhile or belongs to another client or
        // employee. Throwing here keeps the operator from believing that the data was stored.
        if (n == 0)
            throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    }
    t.commit();
    return id;
}

// The client in the condition limits the deletion to that client's own absences, even if the key
// given is that of another.
void elimina(zk::data::Connection& c, int idCliente, int idAbsenteismo)
{
    zk::data::Transaction t(c);
    Sql::exec(c, QStringLiteral("DELETE FROM ABSENTEISMO_MOVIMENT WHERE ID_ABSENTEISMO = :ID AND ID_CLIENTE = :C"),
        { { QStringLiteral("ID"), idAbsenteismo }, { QStringLiteral("C"), idCliente } });
    t.commit();
}

// Without a return date there is nothing to check, so a leftover time is ignored; gravaRetorno()
// clears it. A return on the exit date itself is accepted, since only an earlier one is refused:
// exit on the 10th allows the 10th but not the 9th. When the exit date is unknown, that comparison
// is skipped and the time is still checked.
void validaRetorno(const QDate& dataSaida, const Retorno& r)
{
    if (!r.data.isValid())
        return;
    if (dataSaida.isValid() && r.data < dataSaida)
        throw zk::ValidationError(
            QStringLiteral("Data de Retorno inferior a Data de Saida"), QStringLiteral("DATA_RETORNO"));
    if (horaEmBranco(r.hora))
        throw zk::ValidationError(QStringLiteral("Hora de Retorno não lançada"), QStringLiteral("HORA_RETORNO"));
    if (!horaValida(r.hora))
        throw zk::ValidationError(QStringLiteral("Hora de Retorno Inválida"), QStringLiteral("HORA_RETORNO"));
}

void gravaRetorno(
    zk::data::Connection& c, int idCliente, int idAbsenteismo, const Retorno& r, const QVariantMap& carregado)
{
    zk::data::Transaction t(c);
    // Only the two return columns are compared, so another desk's edit of, say, the physician does
    // not block the return. As in grava(), an empty map skips the comparison.
    if (!carregado.isEmpty())
        zk::data::requireUnchanged(c, kTabela,
            { { QStringLiteral("ID_ABSENTEISMO"), idAbsenteismo }, { QStringLiteral("ID_CLIENTE"), idCliente } },
            carregado, { QStringLiteral("DATA_RETORNO"), QStringLiteral("HORA_RETORNO") });
    // The exit date is read from the stored row and not taken from the caller, so the return is
    // checked against the date valid now, even if it was changed after the screen was loaded.
    const QVariant saida = Sql::value(c,
        QStringLiteral("SELECT DATA_SAIDA FROM ABSENTEISMO_MOVIMENT WHERE ID_ABSENTEISMO = :ID AND ID_CLIENTE = :C"),
        { { QStringLiteral("ID"), idAbsenteismo }, { QStringLiteral("C"), idCliente } });
    // An invalid value stands for a row that was not found. It has to be caught before
    // validaRetorno(), which would take the missing date as unknown and let the return through.
    if (!saida.isValid())
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    validaRetorno(saida.toDate(), r);
    // A cleared date opens the absence again, without a time.
    Sql::exec(c,
        QStringLiteral(
            "UPDATE ABSENTEISMO_MOVIMENT SET DATA_RETORNO = :D, HORA_RETORNO = :H WHERE ID_ABSENTEISMO = :ID "
            "AND ID_CLIENTE = :C"),
        { { QStringLiteral("D"), nulo(r.data) },
            { QStringLiteral("H"), r.data.isValid() ? nulo(r.hora) : nulo(QString()) },
            { QStringLiteral("ID"), idAbsenteismo }, { QStringLiteral("C"), idCliente } });
    t.commit();
}

// The enum value is used directly as the array index, so the five entries must stay in the order
// of Tabela: Parecer is 2 and has to be the third entry. `chave` and `referencia` may differ: a
// district is ID_BAIRRO in its own table but ID_BAIRRO_PACIENTE in the absences. The array is
// static, so the returned reference stays valid after the call.
const Cadastro& cadastro(Tabela t)
{
    static const std::array<Cadastro, 5> c = { {
        { QStringLiteral("ABSENTEISMO_TIPO"), QStringLiteral("ID_TIPO_ABSENTEISMO"), QStringLiteral("DESCRICAO"),
            QStringLiteral("CODIGO_ABSENT_TIPO"), QStringLiteral("ID_TIPO_ABSENTEISMO"),
            QStringLiteral("Absenteísmo - Cadastro de Tipos"), QStringLiteral("Descrição"),
            QStringLiteral("Favor informar a descrição do tipo de absenteísmo."),
            QStringLiteral("Tipo de Absenteísmo já cadastrado."),
            QStringLiteral("Você está tentando alterar este tipo de absenteismo para um já existente.\rNome Origem: "),
            QStringLiteral("Este Tipo de absenteísmo não pode ser eliminado pois existem\ritens na movimentação do "
                           "absenteísmo fazendo referência a ele."),
            QStringLiteral("LISTAGEM DE TIPOS DE ABSENTEÍSMO") },
        { QStringLiteral("ABSENTEISMO_BAIRRO"), QStringLiteral("ID_BAIRRO"), QStringLiteral("DESCRICAO"),
            QStringLiteral("CODIGO_ABSENT_BAIRRO"), QStringLiteral("ID_BAIRRO_PACIENTE"),
            QStringLiteral("Absenteísmo - Cadastro de Bairros"), QStringLiteral("Descrição"),
            QStringLiteral("Favor informar a descrição do bairro."), QStringLiteral("Bairro já cadastrado."),
            QStringLiteral("Você está tentando alterar este bairro para um já existente.\rNome Origem: "),
            QStringLiteral("Este bairro não pode ser eliminado pois existem\ritens na movimentação do absenteísmo "
                           "fazendo referência a ele."),
            QStringLiteral("LISTAGEM DE BAIRROS") },
        { QStringLiteral("ABSENTEISMO_PARECER"), QStringLiteral("ID_PARECER"), QStringLiteral("DESCRICAO"),
            QStringLiteral("CODIGO_ABSENT_PARECER"), QStringLiteral("ID_PARECER"),
            QStringLiteral("Absenteísmo - Cadastro de Parecer"), QStringLiteral("Descrição"),
            QStringLiteral("Favor informar a descrição do parecer."), QStringLiteral("Parecer já cadastrado."),
            QStringLiteral("Você está tentando alterar este parecer para um já existente.\rNome Origem: "),
            QStringLiteral("Este parecer não pode ser eliminado pois existem\ritens na movimentação do absenteísmo "
                           "fazendo referência a ele."),
            QStringLiteral("LISTAGEM DE PARECER") },
        { QStringLiteral("ABSENTEISMO_MEDICOS"), QStringLiteral("ID_MEDICO"), QStringLiteral("NOME"),
            QStringLiteral("CODIGO_ABSENT_MEDICO"), QStringLiteral("ID_MEDICO"),
            QStringLiteral("Absenteísmo - Cadastro de Médicos"), QStringLiteral("Nome"),
            QStringLiteral("Favor informar o nome do médico."), QStringLiteral("médico já cadastrado."),
            QStringLiteral("Você está tentando alterar este médico para um já existente.\rNome Origem: "),
            QStringLiteral("Este medico não pode ser eliminado pois existem\ritens na movimentação do absenteísmo "
                           "fazendo referência a ele."),
            QStringLiteral("LISTAGEM DE MÉDICOS DO ABSENTEÍSMO") },
        { QStringLiteral("ABSENTEISMO_EMISSOR"), QStringLiteral("ID_EMISSOR"), QStringLiteral("DESCRICAO"),
            QStringLiteral("CODIGO_ABSENT_EMISSOR"), QStringLiteral("ID_EMISSOR"),
            QStringLiteral("Absenteísmo - Cadastro de Emissor"), QStringLiteral("Descrição"),
            QStringLiteral("Favor informar a descrição do Emissor."), QStringLiteral("Emissor já cadastrado."),
            QStringLiteral("Você está tentando alterar este Emissor para um já existente.\rNome Origem: "),
            QStringLiteral("Este Emissor não pode ser eliminado pois existem\ritens na movimentação do absenteísmo "
                           "fazendo referência a ele."),
            QStringLiteral("LISTAGEM DE EMISSOR") },
    } };
    return c[static_cast<int>(t)];
}

// An empty text passes here, since this only looks for duplicates. The refusal carries the table's
// text column, so the focus can return to the field in question.
void validaDuplicado(zk::data::Connection& c, Tabela t, const QString& texto, bool incluindo, const QString& inicial)
{
    const QString valor = texto.trimmed();
    if (valor.isEmpty())
        return;
    const Cadastro& k = cadastro(t);
    // Names from the fixed table above, never from the operator.
    const QVariant achado
        = Sql::value(c, QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE %1 = :T").arg(k.texto, k.tabela),
            { { QStringLiteral("T"), valor } });
    if (!achado.isValid())
        return;
    const QString encontrado = achado.toString().trimmed();
    if (incluindo)
        throw zk::ValidationError(k.jaCadastrado, k.texto);
    // Finding the starting text again means the row still has its own name, which is allowed. With
    // the start "CENTRO", leaving "CENTRO" passes, but typing an existing "NORTE" is refused with
    // both names in the message, as origin and destination.
    if (encontrado != inicial.trimmed())
        throw zk::ValidationError(
            k.alteraParaExistente + inicial.trimmed() + QStringLiteral("\rNome Destino: ") + encontrado, k.texto);
}

std::optional<QString> impedimentoEliminacao(zk::data::Connection& c, Tabela t, int id, const QString& texto)
{
    // Both the text given by the caller and the stored description are compared, so retyping the
    // description on the screen does not make a standard type deletable. The other tables have no
    // standard rows and go straight to the usage check.
    if (t == Tabela::Tipos) {
        const QString v = texto.trimmed();
        QString guardado;
        const QVariant d
            = Sql::value(c, QStringLiteral("SELECT DESCRICAO FROM ABSENTEISMO_TIPO WHERE ID_TIPO_ABSENTEISMO = :ID"),
                { { QStringLiteral("ID"), id } });
        if (d.isValid())
            guardado = d.toString().trimmed();
        for (const QString& padrao : { kAcidenteTrabalho, kDoenca })
            if (v == padrao || guardado == padrao)
                return QStringLiteral("Tipo de Absenteísmo não pode ser eliminado por ser cadastro padrão");
    }
    const Cadastro& k = cadastro(t);
    // `referencia` names the column on the absence side, not the lookup table's own key. One
    // matching absence is enough to refuse, and the search covers the absences of all clients.
    const QVariant usado
        = Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM ABSENTEISMO_MOVIMENT WHERE %1 = :ID").arg(k.referencia),
            { { QStringLiteral("ID"), id } });
    if (usado.isValid())
        return k.naoElimina;
    return std::nullopt;
}

// Returns 0 when no type has the description. If several do, the lowest id wins, so repeated calls
// agree on the same row.
int idTipo(zk::data::Connection& c, const QString& descricao)
{
    return Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_TIPO_ABSENTEISMO FROM ABSENTEISMO_TIPO WHERE DESCRICAO = :D "
                       "ORDER BY ID_TIPO_ABSENTEISMO"),
        { { QStringLiteral("D"), descricao } })
        .toInt();
}

void garanteTiposPadrao(zk::data::Connection& c)
{
    for (const QString& padrao : { kAcidenteTrabalho, kDoenca }) {
        const QVariant existe
            = Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM ABSENTEISMO_TIPO WHERE DESCRICAO = :D"),
                { { QStringLiteral("D"), padrao } });
        if (existe.isValid())
            continue;
        // Each missing type gets its own transaction, so a failure on the second leaves the first
        // one stored. The key comes from the same sequence cadastro() names for the types, which
        // keeps these rows in one numbering with the others.
        zk::data::Transaction t(c);
        Sql::exec(c,
            QStringLiteral("INSERT INTO ABSENTEISMO_TIPO (ID_TIPO_ABSENTEISMO, DESCRICAO) VALUES "
                           "(NEXT VALUE FOR CODIGO_ABSENT_TIPO, :D)"),
            { { QStringLiteral("D"), padrao } });
        t.commit();
    }
}

QString descricao(zk::data::Connection& c, Tabela t, int id)
{
    if (id <= 0)
        return {};
    const Cadastro& k = cadastro(t);
    // The table and column names are put into the text because SQL cannot bind identifiers; they
    // come from cadastro(), and only the id is a parameter. A row that is not found ends as an
    // empty text through the conversion.
    return Sql::value(c, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :ID").arg(k.texto, k.tabela, k.chave),
        { { QStringLiteral("ID"), id } })
        .toString()
        .trimmed();
}

// Joins code and description for display: code "J11" with description "GRIPE" gives "J11 - GRIPE".
// An unset id returns empty without a query, and an unknown one returns empty instead of a lone
// dash.
QString descricaoCid10(zk::data::Connection& c, int idCid)
{
    if (idCid <= 0)
        return {};
    const auto r = Sql::rows(c, QStringLiteral("SELECT CODIGO, DESCRICAO FROM CID10 WHERE ID_CID = :ID"),
        { { QStringLiteral("ID"), idCid } });
    if (r.empty())
        return {};
    return r.front().value(0).toString().trimmed() + QStringLiteral(" - ") + r.front().value(1).toString().trimmed();
}

} // namespace Absenteismo

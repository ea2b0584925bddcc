/*
 * Saves an edited medical record. grava runs the hooks and checks, fills the derived columns, and
 * then writes the record, its lists, the call-list row, the audit row, the employee's marks and
 * the S-2240 sequences in one transaction. The S-2220 event is built in a second transaction after
 * that commit, so its failure leaves the record saved, and a failed S-2240 sequence undoes only
 * its own savepoint. Refusals and caught errors come back as messages in Resultado. The open
 * record supplies the values and, once committed, takes over the stored lists as the baseline for
 * the next save.
 */
#include "medical_record/GravacaoFicha.h"

#include "core/GeralAuditoria.h"
#include "core/GeralLookups.h"
#include "core/GeralNumeracao.h"
#include "core/ListaChamada.h"
#include "core/Progresso.h"
#include "core/RegistroServicos.h"
#include "core/ServicosEventos.h"
#include "core/Sessao.h"
#include "core/TabelaParametros.h"
#include "core/Variantes.h"
#include "medical_record/ChecagensGravacao.h"
#include "medical_record/EditorFicha.h"
#include "medical_record/FichasEmpregado.h"
#include "medical_record/InstalacaoFicha.h"
#include "platform/common/Error.h"
#include "platform/data/ListCheck.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDateTime>
#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace GravacaoFicha {

namespace {

const QString kErroGravacao = QStringLiteral("Gravação da Ficha Gerou erro.");
const QString kErroS2220 = QStringLiteral("Ocorreram erros ao gerar o evento S2220. Tente Novamente.");
const QString kErroS2240 = QStringLiteral("Ocorreram erros ao gerar o evento S2240. Tente Novamente.");
// Stored in DESC_SEQUENCIA and also passed to the S-2240 builder, so the row and the event build
// get the same description.
const QString kMudancaRiscos = QStringLiteral("MUDANÇA DE RISCOS OCUPACIONAIS");

// Null becomes an empty string, and trimming lets a blank-padded column value compare equal to a
// plain code.
QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The size test is needed because contains looks for a substring: without it an empty type or "12"
// would pass as occupational.
bool ocupacional(const QString& tipo)
{
    return tipo.size() == 1 && QStringLiteral("01234").contains(tipo);
}

// An empty date edit reads as date 0.
qint64 dias(const QDate& d)
{
    static const qint64 zero = QDate(1899, 12, 30).toJulianDay();
    return d.isValid() ? d.toJulianDay() : zero;
}

// Null or invalid values give an invalid QDate, which tsDe turns back into a null parameter.
QDate dataDe(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    return v.toDate();
}

// Midnight of the day, for timestamp columns. An invalid date becomes a null value instead of a
// made-up day.
QVariant tsDe(const QDate& d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}

// Ends the progress display before queuing the message, so the two do not overlap. The message has
// no caption of its own.
void erroCaixa(const zk::Progresso& progresso, Resultado& r, const QString& texto)
{
    progresso.termina();
    r.mensagens.push_back({ QString(), texto, true });
}

// Finds the physician by exact name, where a null INATIVO counts as active. Of several with the
// same name the lowest id wins, and a blank or unknown name gives 0.
int idMedicoAtivo(zk::data::Connection& c, const QString& nome)
{
    if (nome.trimmed().isEmpty())
        return 0;
    return Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_MEDICO FROM MEDICO WHERE NOME = :N AND (INATIVO IS NULL OR INATIVO <> 1) "
                       "ORDER BY ID_MEDICO"),
        { { QStringLiteral("N"), nome } })
        .toInt();
}

// Ids of 0 or below are answered without a query.
bool medicoExiste(zk::data::Connection& c, int id)
{
    return id > 0
        && Sql::value(
               c, QStringLiteral("SELECT COUNT(*) FROM MEDICO WHERE ID_MEDICO = :M"), { { QStringLiteral("M"), id } })
               .toInt()
        > 0;
}

// The S-2240 build of one sequence inside its savepoint; false undoes it.
bool constroiS2240(
    zk::data::Connection& c, int idCliente, int idEmpregado, const QString& descricao, int idCodigo, const QDate& data)
{
    // With no builder registered the step counts as done, so the caller keeps its sequence row
    // although no event was built.
    const auto gera = Servicos::servico<ServicosEventos::GeraEventoS2240>(ServicosEventos::kGeraEventoS2240);
    if (!gera)
        return true;
    return gera(c, idCliente, idEmpregado, descricao, 0, idCodigo, data);
}

// The id is drawn before the insert because the callers need it for the S-2240 builder. A
// generator is not rolled back, so an undone sequence leaves a gap in the numbers.
int novaSequencia(zk::data::Connection& c, int idCliente, int idEmpregado, int setor, int funcao, const QVariant& data,
    const QString& descricao)
{
    const int id
        = Sql::value(c, QStringLiteral("SELECT NEXT VALUE FOR CDOIGO_SEQUENCIA_2240 FROM RDB$DATABASE")).toInt();
    Sql::exec(c,
        QStringLiteral("INSERT INTO SEQUENCIA_2240 (ID_CODIGO, ID_CLIENTE, ID_EMPREGADO, ID_SETOR, ID_FUNCAO, DATA, "
                       "DESC_SEQUENCIA) VALUES (:ID, :C, :E, :S, :F, :D, :DS)"),
        { { QStringLiteral("ID"), id }, { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado },
            { QStringLiteral("S"), setor }, { QStringLiteral("F"), funcao }, { QStringLiteral("D"), data },
            { QStringLiteral("DS"), descricao } });
    return id;
}

// The technical cause of an error, for the error log.
QString causaDe(const zk::Error& e)
{
    return e.detail().isEmpty() ? e.message() : e.message() + QLatin1Char('\n') + e.detail();
}

// The change-of-risks sequence; false when it failed (undone), with the
// cause in `causa` when the builder did not log it.
bool sequenciaMudanca(zk::data::Connection& c, const OpenRecord& f, int setor, int funcao, QString& causa)
{
    const int cliente = f.valor(QStringLiteral("ID_CLIENTE")).toInt();
    const int empregado = f.empregado.codigo;
    const auto cli = Sql::rows(c,
        QStringLiteral("SELECT GERAR_EVENTOS_DO_ESOCIAL, NAO_ENVIAR_S2240 FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cliente } });
    // Nothing to send counts as success. Nulls read as 0, so a null GERAR_EVENTOS_DO_ESOCIAL skips
    // the sequence while a null NAO_ENVIAR_S2240 does not block it.
    if (cli.empty() || cli.front().value(0).toInt() <= 0 || cli.front().value(1).toInt() >= 1)
        return true;
    const QVariantMap ce { { QStringLiteral("C"), cliente }, { QStringLiteral("E"), empregado } };
    // A change of risks builds on the employee's INICIAL event; without one there is nothing to
    // follow up, whatever the status of other events.
    if (Sql::value(c,
            QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2240 WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E AND "
                           "SEQUENCIA_DESCRICAO = 'INICIAL'"),
            ce)
            .toInt()
        == 0)
        return true;
    const QVariant data = tsDe(f.dataExame());
    QVariantMap p = ce;
    p.insert(QStringLiteral("S"), setor);
    p.insert(QStringLiteral("F"), funcao);
    p.insert(QStringLiteral("D"), data);
    // Saving the same record again must not add a second sequence: one with the same sector,
    // function and date is enough.
    if (Sql::value(c,
            QStringLiteral("SELECT COUNT(*) FROM SEQUENCIA_2240 WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E AND "
                           "ID_SETOR = :S AND ID_FUNCAO = :F AND DATA = :D"),
            p)
            .toInt()
        > 0)
        return true;
    try {
        // Nested in grava's transaction, so a failure here takes back the new sequence and its
        // event but leaves the record's own writes in place.
        zk::data::Transaction sp(c);
        const int id = novaSequencia(c, cliente, empregado, setor, funcao, data, kMudancaRiscos);
        if (!constroiS2240(c, cliente, empregado, kMudancaRiscos, id, f.dataExame()))
            return false; // the savepoint rolls back
        sp.commit();
        return true;
    } catch (const zk::ConflictError&) {
        // Passed on, not turned into an event failure: grava's handler then abandons the whole
        // save and shows the conflict's own message.
        throw;
    } catch (const zk::Error& e) {
        causa = causaDe(e);
        return false;
    }
}

// The readmission sequence of an employee whose latest occupational record
// follows a dismissal; false when it failed (undone), as the change of risks.
bool sequenciaReadmissao(zk::data::Connection& c, const OpenRecord& f, int setor, int funcao, QString& causa)
{
    const int cliente = f.valor(QStringLiteral("ID_CLIENTE")).toInt();
    const int empregado = f.empregado.codigo;
    const QVariantMap ce { { QStringLiteral("C"), cliente }, { QStringLiteral("E"), empregado } };
    // Without any dismissal exam on file there can be no readmission.
    if (Sql::value(c,
            QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E AND "
                           "TIPO_EXAME = '4'"),
            ce)
            .toInt()
        == 0)
        return true;
    // grava calls this after updating FICHA_MEDICA, so the record being saved takes part with its
    // new date and type. On equal dates the higher ID_FICHA counts as the later one.
    const auto ultima = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 ID_CLIENTE, TIPO_EXAME, DATA_EXAME FROM FICHA_MEDICA WHERE ID_CLIENTE = :C AND "
                       "ID_EMPREGADO = :E AND TIPO_EXAME IN ('0', '1', '2', '3', '4') "
                       "ORDER BY DATA_EXAME DESC, ID_FICHA DESC"),
        ce);
    // When the latest occupational record is itself the dismissal, the employee has not come back
    // yet.
    if (ultima.empty() || txt(ultima.front().value(1)) == TiposFicha::kDemissional)
        return true;
    // Stricter than the change of risks: here the INICIAL event must also have reached AUTORIZADO.
    if (Sql::value(c,
            QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2240 WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E AND "
                           "MENSAGERIA_STATUS_EVENTO = 'AUTORIZADO' AND SEQUENCIA_DESCRICAO = 'INICIAL'"),
            ce)
            .toInt()
        == 0)
        return true;
    const int clienteUltima = ultima.front().value(0).toInt();
    const QDate dataUltima = dataDe(ultima.front().value(2));
    // Sector and function are looked up under the client of the latest record. A code that is not
    // found gives an empty description, and the sequence is still made.
    const QString descFuncao = txt(
        Sql::value(c, QStringLiteral("SELECT DESCRICAO FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C AND CODIGO = :F"),
            { { QStringLiteral("C"), clienteUltima }, { QStringLiteral("F"), funcao } }));
    const QString descSetor
        = txt(Sql::value(c, QStringLiteral("SELECT DESCRICAO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND CODIGO = :S"),
            { { QStringLiteral("C"), clienteUltima }, { QStringLiteral("S"), setor } }));
    // This text is also the search key for an existing sequence below, so whatever goes into it
    // decides when a readmission counts as new.
    const QString descricao = descricaoReadmissao(dataUltima, empregado,
        Geral::RetornaDescExame(txt(ultima.front().value(1))), funcao, descFuncao, setor, descSetor);
    try {
        zk::data::Transaction sp(c);
        QVariantMap p = ce;
        p.insert(QStringLiteral("DS"), descricao);
        int id = Sql::value(c,
            QStringLiteral("SELECT FIRST 1 ID_CODIGO FROM SEQUENCIA_2240 WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E "
                           "AND DESC_SEQUENCIA = :DS ORDER BY ID_CODIGO"),
            p)
                     .toInt();
        // A sequence found by its description is reused and its event is not built again; only a
        // new one goes to the builder.
        if (id == 0) {
            id = novaSequencia(c, cliente, empregado, setor, funcao, tsDe(dataUltima), descricao);
            if (!constroiS2240(c, cliente, empregado, descricao, id, f.dataExame()))
                return false;
        }
        // Runs for reused sequences too, so the employee is linked even when the sequence was
        // there already, and never twice.
        if (Sql::value(c,
                QStringLiteral(
                    "SELECT COUNT(*) FROM SEQUENCIA_2240_EMPREGADOS WHERE ID_CODIGO = :S AND ID_EMPREGADO = :E"),
                { { QStringLiteral("S"), id }, { QStringLiteral("E"), empregado } })
                .toInt()
            == 0)
            Sql::exec(c,
                QStringLiteral("INSERT INTO SEQUENCIA_2240_EMPREGADOS (ID_CODIGO, ID_EMPREGADO) VALUES (:S, :E)"),
                { { QStringLiteral("S"), id }, { QStringLiteral("E"), empregado } });
        sp.commit();
        return true;
    } catch (const zk::ConflictError&) {
        // As in sequenciaMudanca, a conflict must end the whole save.
        throw;
    } catch (const zk::Error& e) {
        causa = causaDe(e);
        return false;
    }
}

// The edited risks hold the same (letter, agent) pairs as the loaded rows,
// each as many times.
bool mesmosRiscos(const QVector<OpenRecord::Risco>& riscos, const zk::data::LoadedList& gravados)
{
    // A list that was never loaded cannot vouch for what is stored, so it counts as different and
    // the risks are written again.
    if (!gravados.loaded || riscos.size() != gravados.rows.size())
        return false;
    QList<std::pair<QString, int>> a, b;
    for (const OpenRecord::Risco& r : riscos)
        a.push_back({ r.idRisco.trimmed(), r.idAgente });
    for (const QVariantMap& r : gravados.rows)
        b.push_back({ txt(r.value(QStringLiteral("ID_RISCO"))), r.value(QStringLiteral("ID_AGENTE")).toInt() });
    // Sorting both sides makes the comparison ignore order but not repeats: (A,1),(B,2) equals
    // (B,2),(A,1), while (A,1),(A,1) differs from (A,1),(B,2).
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// The record's row is locked already (the check of its columns): the risk
// and exam lists must still be as the editor loaded them.
void gravaListas(zk::data::Connection& c, const OpenRecord& f)
{
    // Both checks must come before the writes below, which would themselves make the stored lists
    // differ from the loaded ones.
    zk::data::requireListUnchanged(c, f.riscosGravados);
    zk::data::requireListUnchanged(c, f.examesGravados);
    const int id = f.idFicha();
    // The stored risks are the loaded ones (checked above): when the edited
    // list is the same, writing it again would leave the same rows.
    if (!mesmosRiscos(f.riscos, f.riscosGravados)) {
        // The risks are replaced as a whole, not row by row: all rows of the record go, then the
        // edited list is inserted.
        Sql::exec(
            c, QStringLiteral("DELETE FROM FICHA_MEDICA_RISCOS WHERE ID_FICHA = :F"), { { QStringLiteral("F"), id } });
        for (const OpenRecord::Risco& r : f.riscos)
            Sql::exec(c,
                QStringLiteral("INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, ID_AGENTE) VALUES (:F, :R, :A)"),
                { { QStringLiteral("F"), id }, { QStringLiteral("R"), r.idRisco },
                    { QStringLiteral("A"), r.idAgente } });
    }
    // Only the added exams are written; the ones already stored are not touched here. An exam
    // without a marking date takes the record's exam date.
    for (const OpenRecord::Exame& x : f.examesNovos)
        Sql::exec(c,
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, PADRAO) "
                           "VALUES (:F, :X, :D, :P)"),
            { { QStringLiteral("F"), id }, { QStringLiteral("X"), x.codigo },
                { QStringLiteral("D"), tsDe(x.dataMarcacao.isValid() ? x.dataMarcacao : f.dataExame()) },
                { QStringLiteral("P"), x.padrao } });
    const QVariantMap chave { { QStringLiteral("F"), id },
        { QStringLiteral("C"), f.valor(QStringLiteral("ID_CLIENTE")) }, { QStringLiteral("E"), f.empregado.codigo } };
    // Removals run before additions, so a code that was removed and then added again ends up
    // stored.
    for (const QString& cid : f.cidsRemovidos) {
        QVariantMap p = chave;
        p.insert(QStringLiteral("X"), cid);
        Sql::exec(c, QStringLiteral("DELETE FROM FICHA_MEDICA_CID WHERE ID_FICHA = :F AND ID_CID = :X"), p);
    }
    for (const QString& cid : f.cidsNovos) {
        QVariantMap p = chave;
        p.insert(QStringLiteral("X"), cid);
        Sql::exec(c,
            QStringLiteral("INSERT INTO FICHA_MEDICA_CID (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, ID_CID) "
                           "VALUES (:F, :C, :E, :X)"),
            p);
    }
}

} // namespace

// Returns the number of the first rule broken, or 0. With exam on day 10 and both conclusion and
// return on day 12 it gives 1, since the return must be later than the conclusion. An empty return
// date reads as day zero and so fails this rule against any normal conclusion date.
int testeDatas(const QDate& exame, const QDate& conclusao, const QDate& retorno, int indiceApto)
{
    if (!(dias(retorno) > dias(conclusao)))
        return 1;
    // Only for indices 0 and 1. With exam on day 15, conclusion on day 12 and return on day 20,
    // index 0 gives 2, while index 2 passes on and ends in 0.
    if (indiceApto <= 1 && dias(exame) > dias(conclusao))
        return 2;
    // Already implied when the rule above was applied and held; it matters for the higher indices,
    // where the exam may fall after the conclusion.
    if (!(dias(exame) < dias(retorno)))
        return 3;
    return 0;
}

// Three rules are applied in turn, each overriding the one before, so their order decides the
// result. With porConvenios and index 1 the value becomes 2 and varianteD keeps it; with index 2
// it becomes 0, which varianteD then turns into 1.
int faturar(int atual, int indiceFaturar, bool porConvenios, bool varianteD, const QString& tipo)
{
    int f = atual;
    if (porConvenios)
        f = indiceFaturar == 0 ? 1 : indiceFaturar == 1 ? 2 : 0;
    // Looks at the value left by the step above. Without porConvenios that is the stored one: with
    // index 1, a stored 0 gives 1 and a stored 1 gives 2.
    if (varianteD)
        f = (f > 0 && indiceFaturar != 0) ? 2 : 1;
    // Last on purpose: a non-occupational exam ends as 1 whatever the choices above gave.
    if (!ocupacional(tipo))
        f = 1;
    return f;
}

// A type outside the table, such as the occupational 0 to 4, gives an empty string, which grava
// takes as "leave SITUACAO alone".
QString situacaoNaoOcupacional(const QString& tipo)
{
    static const QMap<QString, QString> s { { QStringLiteral("5"), QStringLiteral("V") },
        { QStringLiteral("6"), QStringLiteral("C") }, { QStringLiteral("7"), QStringLiteral("F") },
        { QStringLiteral("8"), QStringLiteral("H") }, { QStringLiteral("9"), QStringLiteral("N") },
        { QStringLiteral("A"), QStringLiteral("O") }, { QStringLiteral("R"), QStringLiteral("R") },
        { QStringLiteral("P"), QStringLiteral("P") } };
    return s.value(tipo);
}

// A registration made only of zeros counts as missing, as does a blank one: "000" is absent,
// "0010" is present.
bool matriculaAusente(const QString& matricula)
{
    const QString m = matricula.trimmed();
    if (m.isEmpty())
        return true;
    for (const QChar ch : m)
        if (ch != QLatin1Char('0'))
            return false;
    return true;
}

// Codes are padded to six digits, so function 12 appears as "FUNCAO:000012"; longer codes are not
// cut. Stored sequences are found again by this exact text, so changing a label, a blank or the
// date format would make existing readmissions look new and add a second sequence for them.
QString descricaoReadmissao(const QDate& data, int codigoEmpregado, const QString& descTipo, int funcao,
    const QString& descFuncao, int setor, const QString& descSetor)
{
    auto zeros = [](int n) { return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')); };
    const QString d = QStringLiteral("READMISSAO: ") + data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" ")
        + QStringLiteral("EMPREGADO: ") + zeros(codigoEmpregado) + QStringLiteral(" ") + QStringLiteral("EXAME: ")
        + descTipo + QStringLiteral(" ") + QStringLiteral("FUNCAO:") + zeros(funcao) + QStringLiteral(" ") + descFuncao
        + QStringLiteral(" ") + QStringLiteral("SETOR:") + zeros(setor) + QStringLiteral(" ") + descSetor;
    // Cut here, before both the search and the insert, so that a long description still matches
    // the row stored from it.
    return d.left(199);
}

// Lists, as "code - description", the record's exams whose table-27 association is missing or
// unusable. An empty result means there is nothing to report.
QStringList ExistemNaoAssociadostab27(const Sessao& s, int idClienteSel, const OpenRecord& ficha)
{
    auto& c = s.conexao();
    // The record's exam codes, the first row of a code by marking date.
    QVector<OpenRecord::Exame> exames = ficha.exames;
    // The sort is stable and undated exams come first. As the result is sorted again by
    // description, this order shows only between exams with equal descriptions.
    std::stable_sort(exames.begin(), exames.end(),
        [](const OpenRecord::Exame& a, const OpenRecord::Exame& b) { return a.dataMarcacao < b.dataMarcacao; });
    QStringList codigos;
    for (const OpenRecord::Exame& e : exames)
        if (!codigos.contains(e.codigo))
            codigos << e.codigo;
    if (codigos.isEmpty())
        return {};
    // Whether the ASO prints the table-27 names: the client's choice, or the clinic's.
    const bool porCliente = ficha.gerais.MOSTRAR_EXAMES_TAB27_POR_CLI() > 0;
    // The client chosen on screen decides, and the employee's own client only when none is chosen.
    QVariantMap p { { QStringLiteral("EMP"), s.IdEmpresaSel },
        { QStringLiteral("CLI"), idClienteSel > 0 ? idClienteSel : ficha.empregado.idCliente } };
    // One named parameter per code, since an IN list cannot be bound as a single value: two codes
    // give IN (:X0, :X1), with the values in p.
    QStringList marcas;
    for (int i = 0; i < codigos.size(); ++i) {
        const QString nome = QStringLiteral("X%1").arg(i);
        marcas << QLatin1Char(':') + nome;
        p.insert(nome, codigos[i]);
    }
    // Each exam type of those codes, the selected company's first, with its
    // table-27 procedure when that code is known.
    const auto tipos = Sql::rows(c,
        QStringLiteral("SELECT T.CODIGO, T.DESCRICAO, T.CODIGO_ESOCIAL_TABELA_27, T.NAO_GERAR_EVENTO_ESOCIAL, "
                       "P.CODIGO, (SELECT ASO_MOSTRAR_EXAMES_TABELA27 FROM CLIENTE WHERE ID_CLIENTE = :CLI) "
                       "FROM TIPO_EXAME T LEFT JOIN ES_TABELA_27_PROC_DIAG P ON P.CODIGO = "
                       "TRIM(T.CODIGO_ESOCIAL_TABELA_27) WHERE T.CODIGO IN (%1) "
                       "ORDER BY T.CODIGO, CASE WHEN T.ID_EMPRESA = :EMP THEN 0 ELSE 1 END, T.ID_EMPRESA")
            .arg(marcas.join(QStringLiteral(", "))),
        p);
    struct Linha {
        QString codigo, descricao;
        bool falta;
    };
    QVector<Linha> linhas;
    for (const QString& codigo : codigos) {
        // Several companies may have the same exam code. The query puts the selected company's row
        // first, so the first match is that one, or else the one with the lowest ID_EMPRESA.
        const auto t = std::find_if(
            tipos.cbegin(), tipos.cend(), [&](const QSqlRecord& r) { return txt(r.value(0)) == codigo.trimmed(); });
        if (t == tipos.cend()) {
            // an exam type that no longer exists: no code, sent to eSocial
            linhas.push_back({ codigo, QString(), true });
            continue;
        }
        // Column 5 is the client's own setting from the subquery; a null there reads as 0, names
        // not shown.
        const bool mostra = porCliente ? t->value(5).toInt() > 0 : ficha.gerais.ASO_MOSTRAR_EXAMES_TABELA27() > 0;
        const bool semCodigo = txt(t->value(2)).isEmpty();
        const bool enviado = t->value(3).toInt() < 1;
        // An exam without a code is a problem only if it is sent to eSocial, and a null
        // NAO_GERAR_EVENTO_ESOCIAL counts as sent. A code unknown to table 27 is a problem only if
        // the ASO shows the names. So an exam with no code and NAO_GERAR_EVENTO_ESOCIAL = 1 is not
        // listed.
        const bool falta = (semCodigo && enviado) || (!semCodigo && mostra && t->value(4).isNull());
        linhas.push_back({ codigo, t->value(1).isNull() ? QString() : t->value(1).toString(), falta });
    }
    // Exam types that no longer exist have an empty description and so come first.
    std::stable_sort(linhas.begin(), linhas.end(),
        [](const Linha& a, const Linha& b) { return a.descricao.localeAwareCompare(b.descricao) < 0; });
    QStringList faltam;
    for (const Linha& l : linhas)
        if (l.falta)
            faltam << l.codigo + QStringLiteral(" - ") + l.descricao;
    return faltam;
}

// Copies the record into the call list, updating the matching row or adding one. It reads
// FICHA_MEDICA and not the open record, so grava must have written the changed columns before
// calling it.
void LancaListaChamada(zk::data::Connection& c, int idFicha)
{
    const auto fr = Sql::rows(c,
        QStringLiteral("SELECT ID_CLIENTE, ID_CLIENTE_AVULSO, ID_EMPREGADO, DATA_EXAME, TIPO_EXAME, "
                       "ID_MEDICO_EXAMINADOR, HORA_EXAME, ID_ATENDENTE, STATUS_ATENDIDO, HORA_CADASTRO, "
                       "HORA_ATENDIMENTO, HORA_A_LIBERAR_ASO, PRONTO_PARA_ATENDIMENTO FROM FICHA_MEDICA "
                       "WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), idFicha } });
    // Thrown inside grava's transaction, this undoes the whole save.
    if (fr.empty())
        throw zk::Error(QStringLiteral("Ficha médica não encontrada."));
    const QSqlRecord& f = fr.front();
    // These four values identify a call-list row. ID_FICHA is not among them, so a row entered for
    // the same employee, client, day and exam type is taken over and pointed at this record.
    const QVariantMap chave { { QStringLiteral("CLI"), f.value(0) }, { QStringLiteral("EMP"), f.value(2) },
        { QStringLiteral("DATA"), f.value(3).toDate() }, { QStringLiteral("TIPO"), txt(f.value(4)) } };
    QVariantMap p = chave;
    p.insert(QStringLiteral("AV"), f.value(1));
    p.insert(QStringLiteral("MED"), f.value(5));
    p.insert(QStringLiteral("FIC"), idFicha);
    p.insert(QStringLiteral("HORA"), f.value(6));
    p.insert(QStringLiteral("USU"), f.value(7));
    p.insert(QStringLiteral("ATE"), f.value(8));
    p.insert(QStringLiteral("HCAD"), f.value(9));
    p.insert(QStringLiteral("HATE"), f.value(10));
    p.insert(QStringLiteral("HLIB"), f.value(11));
    // Anything other than 1, null included, is stored as 0.
    p.insert(QStringLiteral("PRONTO"), f.value(12).toInt() == 1 ? 1 : 0);
    const QVariant existente = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_CHAMADA FROM LISTA_CHAMADA WHERE ID_EMPREGADO = :EMP AND ID_CLIENTE = :CLI "
                       "AND DATA_EXAME = :DATA AND TIPO_DE_EXAME = :TIPO ORDER BY ID_CHAMADA"),
        chave);
    if (existente.isValid() && !existente.isNull()) {
        p.insert(QStringLiteral("ID"), existente);
        Sql::exec(c,
            QStringLiteral(
                "UPDATE LISTA_CHAMADA SET ID_CLIENTE = :CLI, ID_CLIENTE_AVULSO = :AV, ID_EMPREGADO = :EMP, "
                "DATA_EXAME = :DATA, TIPO_DE_EXAME = :TIPO, ID_MEDICO = :MED, ID_FICHA = :FIC, HORA = :HORA, "
                "ID_USUARIO = :USU, ATENDIDO = :ATE, HORA_CADASTRO = :HCAD, HORA_ATENDIMENTO = :HATE, "
                "HORA_A_LIBERAR_ASO = :HLIB, PRONTO_PARA_ATENDIMENTO = :PRONTO WHERE ID_CHAMADA = :ID"),
            p);
    } else
        Sql::exec(c,
            QStringLiteral(
                "INSERT INTO LISTA_CHAMADA (ID_CHAMADA, ID_CLIENTE, ID_CLIENTE_AVULSO, ID_EMPREGADO, "
                "DATA_EXAME, TIPO_DE_EXAME, ID_MEDICO, ID_FICHA, HORA, ID_USUARIO, ATENDIDO, HORA_CADASTRO, "
                "HORA_ATENDIMENTO, HORA_A_LIBERAR_ASO, PRONTO_PARA_ATENDIMENTO) VALUES (NEXT VALUE FOR "
                "CODIGO_CHAMADA, :CLI, :AV, :EMP, :DATA, :TIPO, :MED, :FIC, :HORA, :USU, :ATE, :HCAD, :HATE, "
                ":HLIB, :PRONTO)"),
            p);
}

// Works in phases: hooks and checks, derived columns, main transaction, S-2220 event. gravada is
// set only after the main commit, so event failures can be reported on a record that was saved.
// The derived columns are set on f before the transaction and stay there if the write fails.
Resultado grava(const Sessao& s, const ParametrosAtuais& par, const ClienteSelecionado::Contexto& sel, OpenRecord& f,
    const Tela& tela, const Ganchos& ganchos, const zk::Progresso& progresso)
{
    Resultado r;
    auto& c = s.conexao();
    const QString tipo = f.tipo();
    const int idFicha = f.idFicha();
    const int idCliente = f.valor(QStringLiteral("ID_CLIENTE")).toInt();
    const int idEmpregado = f.empregado.codigo;
    bool s2220 = false;
    int examinador = 0;
    try {
        if (const auto preparaAso = Servicos::servico<PreparaAso>(kPreparaAso))
            preparaAso(f);
        // Runs before the checks, so they judge the record as the hook leaves it.
        if (ganchos.prepara)
            ganchos.prepara(f);
        // the examiner by the chosen name; a new record of the clinic's
        // own office keeps none.
        examinador = idMedicoAtivo(c, tela.medicoAtual);
        if (f.gerais.MEDICO_CONSULTORIO_VELMORA() > 0 && f.INCLUSAO)
            examinador = 0;
        Verificacao v = verifica(s, par, sel, f, tela, examinador);
        // The notices are kept on a refusal too and come before the refusal's own message.
        r.mensagens = std::move(v.avisos);
        if (v.recusa) {
            progresso.termina();
            r.mensagens.push_back(v.recusa->mensagem);
            // A refusal raised at the write stage is followed by the general save error, so the
            // user gets two messages.
            if (v.recusa->naGravacao)
                r.mensagens.push_back({ QString(), kErroGravacao, true });
            r.campo = v.recusa->campo;
            r.limpaConclusao = v.recusa->limpaConclusao;
            r.restauraExaminador = v.recusa->restauraExaminador;
            return r;
        }
        // Only remembered here; the event is built after the main commit.
        s2220 = v.s2220;
    } catch (const zk::Error& e) {
        erroCaixa(progresso, r, e.message());
        return r;
    }

    // The derived columns.
    f.define(QStringLiteral("ID_MEDICO_EXAMINADOR"), examinador);
    // the coordinator the new-record dialog chose, else the opening screen's.
    const int coordenador = f.pedidoNovo && f.pedidoNovo->idMedicoCoordenador > 0 ? f.pedidoNovo->idMedicoCoordenador
                                                                                  : tela.idMedicoCoordenador;
    // An id that is not in MEDICO is stored as 0, so the record never points to a physician who
    // does not exist at this moment.
    f.define(QStringLiteral("ID_MEDICO_COORDENADOR_PCMSO"), medicoExiste(c, coordenador) ? coordenador : 0);
    f.define(QStringLiteral("FATURAR"),
        faturar(f.valor(QStringLiteral("FATURAR")).toInt(), tela.indiceFaturar,
            f.gerais.FATURAMENTO_POR_CONVENIOS() > 0, s.variantes().ativa(V::D), tipo));
    // Inside this if, s is the situation text and hides the session of the same name. Types
    // without a fixed situation keep the one already in the record.
    if (const QString s = situacaoNaoOcupacional(tipo); !s.isEmpty())
        f.define(QStringLiteral("SITUACAO"), s);
    // The name on screen goes before the record's own client name, and the text is cut to 80
    // characters.
    f.define(QStringLiteral("NOME_CLIENTE"), (tela.nomeCliente.isEmpty() ? f.razaoCliente : tela.nomeCliente).left(80));
    f.define(QStringLiteral("ID_ATENDENTE"), s.IdUsuarioSel);
    if (tela.aptidoes)
        f.define(QStringLiteral("APTO_TRABALTU_ESPCONF_ROMBERG"), TiposFicha::gravaAptidoes(*tela.aptidoes));
    // Read once, so both time columns get the same minute when they are stamped together.
    const QString agora = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    const QString status = txt(f.valor(QStringLiteral("STATUS_ATENDIDO")));
    // "L" stamps the release time on each save and clears the attendance time. "S" stamps the
    // attendance time but keeps a release time already there. "N" clears both, and any other
    // status leaves both as they are.
    if (status == QLatin1String("L")) {
        f.define(QStringLiteral("HORA_A_LIBERAR_ASO"), agora);
        f.define(QStringLiteral("HORA_ATENDIMENTO"), QVariant());
    } else if (status == QLatin1String("S")) {
        f.define(QStringLiteral("HORA_ATENDIMENTO"), agora);
        if (txt(f.valor(QStringLiteral("HORA_A_LIBERAR_ASO"))).isEmpty())
            f.define(QStringLiteral("HORA_A_LIBERAR_ASO"), agora);
    } else if (status == QLatin1String("N")) {
        f.define(QStringLiteral("HORA_ATENDIMENTO"), QVariant());
        f.define(QStringLiteral("HORA_A_LIBERAR_ASO"), QVariant());
    }
    if (f.pedidoNovo)
        f.define(QStringLiteral("CORTESIA"), f.pedidoNovo->cortesia ? 1 : 0);
    // Comes after the new-record request, so the header's choice wins when both are present.
    if (f.cabecalho)
        f.define(QStringLiteral("CORTESIA"), f.cabecalho->cortesia ? 1 : 0);

    progresso.mostra(QStringLiteral("Gravando dados..."));
    std::vector<FalhaEvento> falhas2240; // kept only once committed
    OpenRecord::ListasGravadas listas;
    try {
        // An early return or an exception before the commit leaves t uncommitted, and everything
        // written through it is undone.
        zk::data::Transaction t(c);
        // Taken after the derived columns were set, so those are included if changed. The same
        // list drives the conflict check and the update, so the columns written are the ones
        // compared.
        const QStringList colunas = f.alteradas();
        // Must come before the first write: it compares the stored columns with the values loaded
        // into the editor and locks the row, which gravaListas relies on.
        zk::data::requireUnchanged(
            c, QStringLiteral("FICHA_MEDICA"), { { QStringLiteral("ID_FICHA"), idFicha } }, f.carregados(), colunas);
        // the admission date of an admission exam.
        if (tipo == TiposFicha::kAdmissional && f.dataExame().isValid())
            Sql::exec(c,
                QStringLiteral("UPDATE EMPREGADO SET DATA_ADMISSAO = :D WHERE CODIGO = :E AND ID_CLIENTE = :C AND "
                               "(DATA_ADMISSAO IS NULL OR DATA_ADMISSAO <= :Z)"),
                { { QStringLiteral("D"), tsDe(f.dataExame()) }, { QStringLiteral("E"), idEmpregado },
                    { QStringLiteral("C"), idCliente },
                    { QStringLiteral("Z"), QDateTime(QDate(1899, 12, 30), QTime(0, 0)) } });
        gravaListas(c, f);
        Geral::ProcessaEtiquetaAdmissional(c, idCliente, idEmpregado);
        QVariantMap escritas;
        for (const QString& col : colunas)
            escritas.insert(col, f.valor(col));
        atualizaFicha(c, idFicha, escritas);
        if (ganchos.grava)
            ganchos.grava(c, f);
        // A number is requested only while the record has none. If none comes back it stays 0, and
        // the next save asks again.
        if (f.Numero_Aso == 0)
            f.Numero_Aso = Geral::RetornaNumeroAso(c, s.IdUsuarioSel, idFicha, false).value_or(0);
        LancaListaChamada(c, idFicha);
        // The audit names the one-off client only for the walk-in client's records.
        f.Presente = QDateTime::currentDateTime();
        // Access date and time come from one instant, so the audit row and the open record agree.
        f.DataAcesso = f.Presente;
        f.HoraAcesso = f.Presente.toString(QStringLiteral("hh:mm:ss"));
        const Geral::ClienteAuditoria aud = Geral::ClienteDaAuditoria(
            c, idCliente, f.clienteSemContrato ? f.valor(QStringLiteral("ID_CLIENTE_AVULSO")).toInt() : 0);
        f.NomeCliente = aud.dados1;
        Geral::LancaIP(s, QStringLiteral("ALT_FICHA_MEDICA"), f.DataAcesso, f.HoraAcesso, idFicha, aud.dados1,
            f.NomeEmpregado, aud.idCliente, idEmpregado, Geral::RetornaDescExame(tipo));
        // The employee's marks follow his latest occupational record.
        if (ocupacional(tipo))
            FichasEmpregado::AjustaReadmitidos(c, idCliente, idEmpregado);
        const auto emp
            = Sql::rows(c, QStringLiteral("SELECT CODIGO_SETOR, CODIGO_FUNCAO FROM EMPREGADO WHERE CODIGO = :E"),
                { { QStringLiteral("E"), idEmpregado } });
        // An employee row that is not found gives sector and function 0.
        const int setor = emp.empty() ? 0 : emp.front().value(0).toInt();
        const int funcao = emp.empty() ? 0 : emp.front().value(1).toInt();
        // Only collects the failure: the record's save goes on, and the user is told after the
        // commit. It may run twice in one save, once for each kind of sequence.
        auto falha2240 = [&](const QString& causa) {
            r.falhaS2240 = true;
            falhas2240.push_back({ QStringLiteral("S-2240"), kErroS2240, causa });
        };
        QString causa;
        if (tipo == TiposFicha::kMudancaRiscos && !sequenciaMudanca(c, f, setor, funcao, causa))
            falha2240(causa);
        // Cleared so that the cause of a failed change of risks is not reported for the
        // readmission as well.
        causa.clear();
        if (ocupacional(tipo) && !sequenciaReadmissao(c, f, setor, funcao, causa))
            falha2240(causa);
        // The lists as stored now, taken as the loaded ones once committed.
        listas = f.leListasGravadas(c);
        // The lists were read just before this, inside the transaction, so they hold what this
        // save stored and not a later change by another user.
        t.commit();
    } catch (const zk::ConflictError& e) {
        // A conflict keeps its own message, which tells the user more than the general text used
        // for other errors.
        erroCaixa(progresso, r, e.message());
        return r;
    } catch (const zk::Error&) {
        erroCaixa(progresso, r, kErroGravacao);
        return r;
    }
    // Only after the commit: a failed save leaves the loaded values alone, so a retry is still
    // compared with what the editor first read.
    f.confirmaGravacao();
    f.riscosGravados = std::move(listas.riscos);
    f.examesGravados = std::move(listas.exames);
    r.gravada = true;

    if (s2220) {
        if (const auto gera = Servicos::servico<ServicosEventos::GeraEventoS2220>(ServicosEventos::kGeraEventoS2220)) {
            progresso.mostra(QStringLiteral("Gravando eventos s-2220"));
            bool ok = false;
            QString causa;
            try {
                // A transaction of its own, as the record is already committed: undoing the event
                // cannot touch it.
                zk::data::Transaction t(c);
                ok = gera(c, idCliente, idEmpregado, idFicha);
                // When the builder returns false there is no commit, so its partial writes are
                // undone and causa stays empty.
                if (ok)
                    t.commit();
            } catch (const zk::Error& e) {
                ok = false;
                causa = causaDe(e);
            }
            if (!ok) {
                r.falhaS2220 = true;
                r.falhasEventos.push_back({ QStringLiteral("S-2220"), kErroS2220, causa });
                erroCaixa(progresso, r, kErroS2220);
            }
        }
    }
    // One message even if both sequences failed; falhasEventos still receives an entry for each,
    // with its cause.
    if (r.falhaS2240)
        erroCaixa(progresso, r, kErroS2240);
    r.falhasEventos.insert(r.falhasEventos.end(), falhas2240.begin(), falhas2240.end());
    // Reached with or without event errors, so the display also ends when no error box has ended
    // it.
    progresso.termina();
    return r;
}

} // namespace GravacaoFicha

/*
 * Lists an employee's records, keeps the dismissal and readmission marks in step with them, and
 * deletes a record with what depends on it. The order given by fichas, exam date and then record
 * id, carries the rest: both the marks and the deletion check take the last entry as the latest.
 * AjustaReadmitidos compares the stored marks with those derived from the records and writes only
 * the differences. eliminaFicha does the check, the deletions and this adjustment in one
 * transaction, so a failure at any step keeps everything.
 */
#include "medical_record/FichasEmpregado.h"

#include "core/ColunasParametrosGerais.h"
#include "core/FichaMedicaDependentes.h"
#include "core/GeralAuditoria.h"
#include "core/GeralLookups.h"
#include "core/Sessao.h"
#include "core/TabelaParametros.h"
#include "medical_record/MudancaFuncao.h"
#include "medical_record/TiposFicha.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDateTime>
#include <QSqlRecord>

#include <optional>

namespace Sql = zk::data::Sql;

namespace FichasEmpregado {

namespace {

QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Null becomes 0, which the callers treat as no id by testing for values above zero.
int num(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

QDate data(const QVariant& v)
{
    return v.isNull() ? QDate() : v.toDate();
}

// Statements using these parameters must name the client :C and the employee :E.
zk::data::Params chaves(int idCliente, int idEmpregado)
{
    return { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado } };
}

} // namespace

// Of two records on the same day, the one with the higher id counts as the later. Changing this
// order would change which record may be deleted and which one marks a readmission.
QVector<Ficha> fichas(zk::data::Connection& c, int idCliente, int idEmpregado)
{
    QVector<Ficha> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT ID_FICHA, TIPO_EXAME, DATA_EXAME FROM FICHA_MEDICA "
                            "WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E ORDER BY DATA_EXAME, ID_FICHA"),
             chaves(idCliente, idEmpregado)))
        r.push_back({ num(l.value(0)), txt(l.value(1)), data(l.value(2)) });
    return r;
}

// The coordinator condition sits in the join rather than in WHERE, so records without a
// coordinator stay in the list with a blank name. The sector, function and examiner names are
// looked up separately for each row.
QVector<LinhaLista> lista(zk::data::Connection& c, int idCliente, int idEmpregado)
{
    QVector<LinhaLista> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT F.ID_FICHA, F.DATA_EXAME, F.TIPO_EXAME, F.SITUACAO, F.ID_MEDICO_EXAMINADOR, "
                            "F.ID_SETOR, F.ID_FUNCAO, F.ID_MEDICO_COORDENADOR_PCMSO, M.NOME, F.ID_CONVENIO "
                            "FROM FICHA_MEDICA F JOIN EMPREGADO E "
                            "ON E.ID_CLIENTE = F.ID_CLIENTE AND E.CODIGO = F.ID_EMPREGADO "
                            "LEFT JOIN MEDICO M ON M.ID_MEDICO = F.ID_MEDICO_COORDENADOR_PCMSO "
                            "AND F.ID_MEDICO_COORDENADOR_PCMSO > 0 "
                            "WHERE F.ID_CLIENTE = :C AND F.ID_EMPREGADO = :E ORDER BY F.DATA_EXAME, F.ID_FICHA"),
             chaves(idCliente, idEmpregado))) {
        LinhaLista x;
        x.idFicha = num(l.value(0));
        x.data = data(l.value(1));
        x.tipo = txt(l.value(2));
        x.descricao = TiposFicha::descricaoTipo(x.tipo);
        x.situacao = TiposFicha::textoSituacao(txt(l.value(3)));
        if (num(l.value(4)) > 0)
            x.medicoExaminador = Geral::RetornaNomeMedico(c, num(l.value(4)));
        x.setor = Geral::RetornaDescSetor(c, idCliente, num(l.value(5)));
        x.funcao = Geral::RetornaDescFuncao(c, idCliente, num(l.value(6)));
        x.medicoCoordenador = txt(l.value(8));
        x.idMedicoCoordenador = num(l.value(7));
        x.idConvenio = num(l.value(9));
        r.push_back(x);
    }
    return r;
}

// The readmission adjustment ----------------------------------------------------

Marcas derivaMarcas(const QVector<Ficha>& f, const Marcas& atuais, bool desconsiderarReadmissao)
{
    // Starts from the stored marks with the readmission cleared, so a return of m before the end
    // means not readmitted, while the dismissal fields keep their stored values unless the rule
    // below sets them.
    Marcas m = atuais;
    m.readmitido = false;
    m.readmissao.reset();
    // The dismissal mark by the one rule every caller shares; without records
    // it stays (a dismissal without exam).
    if (f.isEmpty())
        return m;
    // The readmission must come from atuais, because m has already lost it.
    const QDate readmissao = atuais.readmissao ? atuais.readmissao->data : QDate();
    // A dismissal found by the rule ends the derivation: the employee is dismissed as of that date
    // and the readmission stays cleared.
    if (const auto demissao = Geral::DemissaoPelasFichas(f, readmissao)) {
        m.demitido = true;
        m.dataDemissao = *demissao;
        return m;
    }
    // A cancel with readmission after the latest dismissal record: its marks
    // and row stay as the cancel wrote them.
    if (!atuais.demitido && atuais.readmitido && readmissao.isValid() && Geral::DemissaoPelasFichas(f, QDate()))
        return atuais;
    // A readmission takes at least two records, a dismissal and one after it.
    if (f.size() < 2)
        return m;
    bool readmitido = false;
    // The last record is left out, since a dismissal there has nothing after it.
    for (int i = 0; i + 1 < f.size(); ++i)
        readmitido = readmitido || f[i].tipo == TiposFicha::kDemissional;
    // The first record after the latest dismissal.
    int i = f.size() - 1;
    // With admission, dismissal, admission and periodic at positions 0 to 3, i starts at 3, moves
    // to 2 and stops because position 1 is the dismissal. Record 2 becomes the readmission.
    // Without any dismissal i reaches 0 and is not used.
    while (i > 0 && f[i - 1].tipo != TiposFicha::kDemissional)
        --i;
    if (readmitido && !desconsiderarReadmissao) {
        m.readmitido = true;
        m.readmissao = Readmissao { f[i].dataExame, f[i].idFicha };
    }
    return m;
}

// Only "S" counts as true, and a missing employee row leaves the defaults in place.
Marcas marcasAtuais(zk::data::Connection& c, int idCliente, int idEmpregado)
{
    Marcas m;
    const auto e = Sql::rows(c,
        QStringLiteral(
            "SELECT DEMITIDO, DATA_DEMISSAO, READMITIDO FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"),
        chaves(idCliente, idEmpregado));
    if (!e.empty()) {
        m.demitido = txt(e.front().value(0)) == QLatin1String("S");
        m.dataDemissao = data(e.front().value(1));
        m.readmitido = txt(e.front().value(2)) == QLatin1String("S");
    }
    // Here DATA_DEMISSAO holds the readmission date, the exam date of the first record after the
    // dismissal, as AjustaReadmitidos writes it. With several rows the result is set to an invalid
    // date and id -1, which differs from a readmission derived from a record and so forces the
    // rewrite.
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT DATA_DEMISSAO, ID_FICHA FROM EMPREGADO_READMITIDO "
                       "WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E ORDER BY DATA_DEMISSAO"),
        chaves(idCliente, idEmpregado));
    // More than one row is out of step by itself: leave readmissao unset
    // with a marker date so the writer rewrites them.
    if (r.size() == 1)
        m.readmissao = Readmissao { data(r.front().value(0)), num(r.front().value(1)) };
    else if (r.size() > 1)
        m.readmissao = Readmissao { QDate(), -1 };
    return m;
}

// Returns true when something was written and false when the stored marks already agree.
bool AjustaReadmitidos(zk::data::Connection& c, int idCliente, int idEmpregado)
{
    // Inside a caller's transaction its failure undoes everything anyway.
    std::optional<zk::data::Transaction> t;
    // A transaction is opened only when none is running; otherwise the commit is left to the
    // caller.
    if (!c.inTransaction())
        t.emplace(c);
    const Marcas atuais = marcasAtuais(c, idCliente, idEmpregado);
    const QVariant desc = ColunasParametrosGerais::le(c, { "DESCONSIDERAR_READMIT" }).value(0);
    // A null parameter counts as off, so readmissions are considered.
    const bool desconsiderar = !desc.isNull() && desc.toInt() >= 1;
    const Marcas novas = derivaMarcas(fichas(c, idCliente, idEmpregado), atuais, desconsiderar);
    // The comparison covers the employee's marks and the readmission row together. The commit on
    // this path only ends the transaction opened here.
    if (novas == atuais) {
        if (t)
            t->commit();
        return false;
    }
    // The employee row and the readmission row are written independently, so a change in one does
    // not touch the other. A false mark is stored as null, not as "N".
    if (novas.demitido != atuais.demitido || novas.dataDemissao != atuais.dataDemissao
        || novas.readmitido != atuais.readmitido) {
        Sql::exec(c,
            QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = :D, DATA_DEMISSAO = :DD, READMITIDO = :R "
                           "WHERE ID_CLIENTE = :C AND CODIGO = :E"),
            { { QStringLiteral("D"), novas.demitido ? QVariant(QStringLiteral("S")) : QVariant() },
                { QStringLiteral("DD"), novas.dataDemissao.isValid() ? QVariant(novas.dataDemissao) : QVariant() },
                { QStringLiteral("R"), novas.readmitido ? QVariant(QStringLiteral("S")) : QVariant() },
                { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado } });
    }
    // Deleting before inserting leaves at most one row, whatever number was there. When no
    // readmission was derived, the delete is the whole change.
    if (novas.readmissao != atuais.readmissao) {
        Sql::exec(c, QStringLiteral("DELETE FROM EMPREGADO_READMITIDO WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E"),
            chaves(idCliente, idEmpregado));
        if (novas.readmissao)
            Sql::exec(c,
                QStringLiteral("INSERT INTO EMPREGADO_READMITIDO (ID_CLIENTE, ID_EMPREGADO, DATA_DEMISSAO, ID_FICHA) "
                               "VALUES (:C, :E, :D, :F)"),
                { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado },
                    { QStringLiteral("D"), novas.readmissao->data },
                    { QStringLiteral("F"), novas.readmissao->idFicha } });
    }
    if (t)
        t->commit();
    return true;
}

// Deleting a record -------------------------------------------------------------

namespace {

const QString kNaoUltimaMudanca = QStringLiteral(
    "Esta não é a última ficha MUDANÇA DE RISCOS OCUPACIONAIS.\nVocê deve primeiro eliminar a última ficha "
    "MUDANÇA DE RISCOS OCUPACIONAIS LANÇADO, \npara consistência do sistema.");
const QString kNaoUltima = QStringLiteral(
    "Este tipo de exame não pode ser eliminado\npois existem exame(s) ocupacional(is) lançado após esta data.\n"
    "Exclua o(s) exame(s) subsequentes a este para então eliminá-lo.");
const QString kEventoValidado = QStringLiteral(
    "Esta ficha médica não poderá ser exluida no momento.\nExiste um evento S-2220 lançado no eSocial,\ne este "
    "evento já foi validado.\nPara proceder com a exclusão dessa ficha médica\né preciso colocar o evendo na "
    "situação \"A VALIDAR\"");

} // namespace

// Only reads. A refusal comes back as text in erro, with the event id when the event is the cause;
// an empty erro allows the deletion and idEvento names the event to remove with it. A record that
// is not this employee's throws instead.
VerificacaoExclusao verificaExclusao(zk::data::Connection& c, int idCliente, int idEmpregado, int idFicha)
{
    const QVector<Ficha> todas = fichas(c, idCliente, idEmpregado);
    const auto propria
        = std::find_if(todas.cbegin(), todas.cend(), [&](const Ficha& f) { return f.idFicha == idFicha; });
    if (propria == todas.cend())
        throw zk::Error(QStringLiteral("Ficha médica não encontrada."));
    // Tested before the general rule so that the operator gets the more specific message. With
    // risk changes 10 and 11 followed by periodic 12, deleting 10 is refused here, while 11 passes
    // this test and is refused below because 12 is the latest.
    if (propria->tipo == TiposFicha::kMudancaRiscos) {
        QVector<Ficha> mudancas;
        for (const Ficha& f : todas)
            if (f.tipo == TiposFicha::kMudancaRiscos)
                mudancas.push_back(f);
        if (mudancas.size() > 1 && mudancas.back().idFicha != idFicha)
            return { kNaoUltimaMudanca, 0 };
    }
    // The list cannot be empty, as the record was found in it. Records can therefore be removed
    // only from the newest backwards.
    if (todas.back().idFicha != idFicha)
        return { kNaoUltima, 0 };
    // If the record has several events, the one with the lowest id decides and is the one
    // returned.
    const auto ev = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 ID_EVENTO, SITUACAO FROM ES1_EVENTOS_S_2220 "
                       "WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E AND ID_FICHA_MEDICA = :F ORDER BY ID_EVENTO"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado }, { QStringLiteral("F"), idFicha } });
    if (ev.empty())
        return {};
    const QString situacao = txt(ev.front().value(1));
    const int idEvento = num(ev.front().value(0));
    if (!Geral::EventoS2220Eliminavel(situacao))
        return { kEventoValidado, idEvento };
    return { QString(), idEvento };
}

// Any exception before the commit, a refusal included, undoes all the steps. The check runs inside
// the transaction, next to the deletions that rely on it.
void eliminaFicha(const Sessao& s, int idCliente, int idEmpregado, int idFicha)
{
    zk::data::Connection& c = s.conexao();
    zk::data::Transaction t(c);
    const VerificacaoExclusao v = verificaExclusao(c, idCliente, idEmpregado, idFicha);
    if (!v.erro.isEmpty())
        throw zk::Error(v.erro);
    // Type, date, occasional client and employee name are read now because the later steps need
    // them and the record will be gone by the end.
    const auto ficha = Sql::rows(c,
        QStringLiteral("SELECT F.TIPO_EXAME, F.DATA_EXAME, F.ID_CLIENTE_AVULSO, E.NOME FROM FICHA_MEDICA F "
                       "JOIN EMPREGADO E ON E.ID_CLIENTE = F.ID_CLIENTE AND E.CODIGO = F.ID_EMPREGADO "
                       "WHERE F.ID_FICHA = :F AND F.ID_CLIENTE = :C AND F.ID_EMPREGADO = :E"),
        { { QStringLiteral("F"), idFicha }, { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado } });
    if (ficha.empty())
        throw zk::Error(QStringLiteral("Ficha médica não encontrada."));
    const QString tipo = txt(ficha.front().value(0));
    const QDate dataExame = data(ficha.front().value(1));
    if (v.idEvento > 0)
        Geral::EliminaEventoS2220(c, v.idEvento);
    // The call list entry is found by employee, exam date and exam type, not by record id, which
    // is why both values were read beforehand.
    Sql::exec(c,
        QStringLiteral("DELETE FROM LISTA_CHAMADA WHERE ID_EMPREGADO = :E AND DATA_EXAME = :D AND TIPO_DE_EXAME = :T"),
        { { QStringLiteral("E"), idEmpregado }, { QStringLiteral("D"), dataExame }, { QStringLiteral("T"), tipo } });
    const Geral::ClienteAuditoria cli = Geral::ClienteDaAuditoria(c, idCliente, num(ficha.front().value(2)));
    // The clock is read once, so the date and the time text of the audit entry agree.
    const QDateTime agora = QDateTime::currentDateTime();
    Geral::LancaIP(s, QStringLiteral("EXC_FICHA_MEDICA"), agora, agora.toString(QStringLiteral("hh:mm:ss")), idFicha,
        cli.dados1, txt(ficha.front().value(3)), cli.idCliente, idEmpregado, TiposFicha::descricaoTipo(tipo));
    // A change of function made by this record is undone with it.
    Geral::Processa_Mudanca_de_Funcao(c, idFicha, Geral::MudancaFuncao::exclusao());
    // The record's own rows go with it.
    Geral::EliminaDependentesFicha(c, idFicha);
    // The record goes after its event and dependent rows. Client and employee are repeated in the
    // condition, so an id of another employee would delete nothing.
    Sql::exec(c,
        QStringLiteral("DELETE FROM FICHA_MEDICA WHERE ID_FICHA = :F AND ID_CLIENTE = :C AND ID_EMPREGADO = :E"),
        { { QStringLiteral("F"), idFicha }, { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado } });
    // Both adjustments must follow the delete, since the marks have to come from the records that
    // remain. They run before the commit, so a failure in either brings the record back.
    Geral::AjustaMarcaDemissao(c, idCliente, idEmpregado, tipo == TiposFicha::kDemissional);
    AjustaReadmitidos(c, idCliente, idEmpregado);
    t.commit();
}

} // namespace FichasEmpregado

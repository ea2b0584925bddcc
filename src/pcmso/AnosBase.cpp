/*
 * Reads a client's PCMSO rows as a list ordered by year and works on that list: the state shown on
 * screen, changes to period and type, deletion of the last year and creation of the next. The
 * checks compare the row or year they are given with the last element, so the order set by
 * anosBase matters to them. Writers open a transaction and commit as their last step, so an
 * exception before that point abandons the operation. Creating a year goes from iniciaNovoAnoBase
 * to criaProximoAnoBase, which finds or makes a target for each source group and then copies its
 * dependants. Deletion runs the other way, dependants first and the PCMSO row last.
 */
#include "pcmso/AnosBase.h"

#include "core/TabelaParametros.h"
#include "pcmso/GruposPCMSO.h"

#include "core/GeralDatas.h"
#include "core/GeralPCMSO.h"
#include "core/Instalacao.h"
#include "core/Senhas.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDateTime>
#include <QSqlRecord>

namespace Sql = zk::data::Sql;
using zk::data::Params;

namespace AnosBase {

namespace {

// NULL and blank text both come out empty, and outer blanks are lost, so the result can differ
// from the stored text.
QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// NULL, an absent value and text that is not a number all give 0, so callers cannot tell 0 from
// "nothing". That suits the counts and MAX() read here, where no rows should mean 0.
int num(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

// NULL, unreadable values and the old "no date" marker all become an invalid QDate, so the rest of
// the code only has to test isValid(). The first day accepted is 31/12/1899.
QDate data(const QVariant& v)
{
    if (v.isNull())
        return {};
    const QDate d = v.toDate();
    // 30/12/1899 and before stand for "no date" in old rows.
    return d.isValid() && d > QDate(1899, 12, 30) ? d : QDate();
}

// Midnight of the day for a timestamp column. An invalid date becomes a null that still carries
// the QDateTime type, so an unset period is bound as NULL and not as some date.
QVariant momento(const QDate& d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(QMetaType::fromType<QDateTime>());
}

const QString kNaoEUltimo = QStringLiteral("O Ano Base lançado neste PCMSO não é o último lançado");

} // namespace

// Rows of the same year are ordered by ID_PCMSO, so the newer id comes last. The group count is
// taken by client and year, not by row: two rows of 2023 with five groups between them both report
// 5.
QVector<AnoBase> anosBase(zk::data::Connection& c, int idCliente)
{
    QVector<AnoBase> r;
    // Columns are read by position and feed the fields of AnoBase in declaration order. A column
    // added to the SELECT must keep the list, the indexes and the struct in step.
    for (const QSqlRecord& a : Sql::rows(c,
             QStringLiteral("SELECT p.ID_PCMSO, p.ID_CLIENTE, p.ANO_BASE, p.DATA_INICIO, p.DATA_FIM, "
                            "p.DESCRICAO, p.TIPO_ELABORACAO_ATUALIZACAO, (SELECT COUNT(*) FROM ESCOPO_PCMSO e "
                            "WHERE e.ID_CLIENTE = p.ID_CLIENTE AND e.ANO_BASE = p.ANO_BASE) "
                            "FROM PCMSO p WHERE p.ID_CLIENTE = :C ORDER BY p.ANO_BASE, p.ID_PCMSO"),
             { { QStringLiteral("C"), idCliente } }))
        r.append({ num(a.value(0)), num(a.value(1)), num(a.value(2)), data(a.value(3)), data(a.value(4)),
            txt(a.value(5)), txt(a.value(6)), num(a.value(7)) });
    return r;
}

Destaques destaques(zk::data::Connection& c)
{
    const ParametrosGerais g = ParametrosGerais::le(c);
    return { g.OCULTAR_PCMSO_PPRA_INATIVO() > 0, g.OCULTAR_MED_COORD_PCMSO_VENCIDO() > 0 };
}

// Works on the list alone, without the database, and needs it in anosBase order. With 2022, 2023
// and 2024 on file, showing 2024 gives Editavel; showing 2023 gives Liberado if unlocked and
// Encerrado if not.
Situacao situacao(
    const QVector<AnoBase>& anos, std::optional<int> selecionado, bool liberado, const QString& razaoSocial)
{
    Situacao s;
    if (anos.isEmpty()) {
        s.dados = QStringLiteral("NENHUM PCMSO CADASTRADO");
        s.painel = QStringLiteral("NULO");
        return s;
    }
    // The last row is the default and also stays selected when `selecionado` matches no row, for
    // instance after that row was deleted. The pointer refers into `anos`, which outlives it.
    const AnoBase* sel = &anos.last();
    if (selecionado) {
        for (const AnoBase& a : anos)
            if (a.idPCMSO == *selecionado)
                sel = &a;
    }
    s.idPCMSOSel = sel->idPCMSO;
    // The company name is inserted by the last arg() call, so a percent sign followed by a digit
    // in the name is not taken for a placeholder.
    const QString ident
        = QStringLiteral("  PCMSO: <%1>   Cliente: <%2> %3").arg(sel->idPCMSO).arg(sel->idCliente).arg(razaoSocial);
    // The comparison is by year and not by position, so when two rows share the last year both are
    // editable. This is the one branch that turns on informacoesAdicionais; an unlocked older year
    // does not get it.
    if (sel->anoBase >= anos.last().anoBase) {
        s.estado = Estado::Editavel;
        s.pcmsoValido = true;
        s.informacoesAdicionais = true;
        s.dados = ident;
        s.painel = QString::number(sel->anoBase);
    } else if (liberado) {
        s.estado = Estado::Liberado;
        s.pcmsoValido = true;
        s.dados = ident;
        s.painel = QString::number(sel->anoBase);
    } else {
        // pcmsoValido keeps its default of false here, which is what closes the year to editing.
        s.estado = Estado::Encerrado;
        s.dados = QStringLiteral(" Ano Base: %1").arg(sel->anoBase) + ident;
        s.painel = QStringLiteral("ENCERRADO");
    }
    return s;
}

const QString kJaTemAnoBase = QStringLiteral("Este cliente já possui Ano Base cadastrado.\nUtilize \"Iniciar novo "
                                             "Ano Base\" para criar o ano seguinte.");

// Returns the new ID_PCMSO. The row gets no DATA_INICIO or DATA_FIM, so verificaNovoAnoBase
// refuses a successor until alteraPeriodo has stored a period.
int incluiPrimeiro(zk::data::Connection& c, int idCliente, const QString& descricao, const QDate& hoje)
{
    // Checked before the transaction opens, so a missing description never takes the lock on the
    // client's row.
    if (descricao.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a descrição"), QStringLiteral("DESCRICAO"));
    // Lock, count and insert belong in one transaction and in this order. If the count came first,
    // two desks could both read 0 and both insert a first year.
    zk::data::Transaction t(c);
    // Two desks including at once: the client's row serialises them.
    Sql::value(c, QStringLiteral("SELECT ID_CLIENTE FROM CLIENTE WHERE ID_CLIENTE = :C WITH LOCK"),
        { { QStringLiteral("C"), idCliente } });
    if (num(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM PCMSO WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), idCliente } }))
        > 0)
        throw zk::ValidationError(kJaTemAnoBase);
    const auto cli = Sql::rows(c,
        QStringLiteral("SELECT MES_PPRA, DIA_INICIO_PCMSO_PPRA FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    // With no client row the calendar year of `hoje` is used. Otherwise a NULL month or day goes
    // to PrimeiroAnoBase as 0.
    const int ano = cli.empty() ? hoje.year()
                                : Geral2::PrimeiroAnoBase(num(cli.front().value(0)), num(cli.front().value(1)), hoje);
    // The id is drawn before the insert because it is also the return value. It comes from the
    // sequence that criaProximoAnoBase uses for its PCMSO rows.
    const int id = int(Sql::nextId(c, QStringLiteral("CODIGO_PCMSO")));
    // An elaboration: an empty type would become an update at the next start.
    Sql::exec(c,
        QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, DESCRICAO, TIPO_ELABORACAO_ATUALIZACAO) "
                       "VALUES (:P, :C, :A, :D, 'E')"),
        { { QStringLiteral("P"), id }, { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), ano },
            { QStringLiteral("D"), descricao.trimmed().left(100) } });
    t.commit();
    return id;
}

// For a client without rows MAX() is NULL and becomes 0, so any positive year passes. A year above
// the last one passes too; only an older one is refused.
void exigeUltimo(zk::data::Connection& c, int idCliente, int anoBase)
{
    const int ultimo = num(Sql::value(c, QStringLiteral("SELECT MAX(ANO_BASE) FROM PCMSO WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } }));
    if (anoBase < ultimo)
        throw zk::ValidationError(QStringLiteral("O ano selecionado não é o último ano lançado"));
}

// The first check that fails decides the message and the field to focus, so the order is visible
// to the user. The limits count days between the dates, without the first day: 01/01/2023 to
// 31/12/2023 is 364 and just passes, 01/01/2023 to 02/01/2025 is 732 and is the longest accepted.
void validaPeriodo(const QDate& inicioGravado, const QDate& inicio, const QDate& fim)
{
    const QDate zero(1899, 12, 30);
    if (!inicio.isValid() || inicio <= zero)
        throw zk::ValidationError(QStringLiteral("Data Inicial Inválida ou Inexistente"), QStringLiteral("INICIO"));
    if (!fim.isValid() || fim <= zero)
        throw zk::ValidationError(QStringLiteral("Data Final Inválida ou Inexistente"), QStringLiteral("FIM"));
    const QString gravado = inicioGravado.toString(QStringLiteral("dd/MM/yyyy"));
    // Once a start is stored it can only stay or move later: with 01/03/2024 on file, 29/02/2024
    // is refused. Without a stored start this check and the next are skipped.
    if (inicioGravado.isValid() && inicio < inicioGravado)
        throw zk::ValidationError(QStringLiteral("Data Inicial informada menor que Data Início do PCMSO: ") + gravado,
            QStringLiteral("INICIO"));
    if (inicioGravado.isValid() && fim < inicioGravado)
        throw zk::ValidationError(
            QStringLiteral("Data Final informada menor que Data Início do PCMSO: ") + gravado, QStringLiteral("FIM"));
    // The number is negative when the end precedes the start, so the minimum check below also
    // catches reversed dates.
    const qint64 dias = inicio.daysTo(fim);
    if (dias < 364)
        throw zk::ValidationError(
            QStringLiteral("A diferença mínima entre as Datas Inicial e Final deve ser de 1 ano. "),
            QStringLiteral("FIM"));
    if (dias > 732)
        throw zk::ValidationError(
            QStringLiteral("A diferença máxima entre as Datas Inicial e Final deve ser de 2 anos. "),
            QStringLiteral("FIM"));
}

namespace {

QVariantMap chave(const AnoBase& ano)
{
    return { { QStringLiteral("ID_PCMSO"), ano.idPCMSO } };
}

} // namespace

// `ano` is the row as the caller last read it: its dates are the expected old values, and its
// start is the lower bound for the new period. Passing already edited values in `ano` would defeat
// both checks.
void alteraPeriodo(zk::data::Connection& c, const AnoBase& ano, const QDate& inicio, const QDate& fim)
{
    validaPeriodo(ano.inicio, inicio, fim);
    zk::data::Transaction t(c);
    // The check shares the transaction with the UPDATE and comes before it, so a conflict throws
    // with nothing written. Dates go through momento, so an unset date is compared as NULL.
    zk::data::requireUnchanged(c, QStringLiteral("PCMSO"), chave(ano),
        { { QStringLiteral("DATA_INICIO"), momento(ano.inicio) }, { QStringLiteral("DATA_FIM"), momento(ano.fim) } },
        { QStringLiteral("DATA_INICIO"), QStringLiteral("DATA_FIM") });
    // Client and year are repeated beside the key, so an `ano` put together from values of
    // different rows updates nothing.
    Sql::exec(c,
        QStringLiteral("UPDATE PCMSO SET DATA_INICIO = :I, DATA_FIM = :F WHERE ID_PCMSO = :P AND ID_CLIENTE = :C "
                       "AND ANO_BASE = :A"),
        { { QStringLiteral("I"), momento(inicio) }, { QStringLiteral("F"), momento(fim) },
            { QStringLiteral("P"), ano.idPCMSO }, { QStringLiteral("C"), ano.idCliente },
            { QStringLiteral("A"), ano.anoBase } });
    t.commit();
}

// Only the exact capital letters "A" and "E" are accepted. As in alteraPeriodo, `ano` carries the
// old value that the row must still hold.
void alteraTipo(zk::data::Connection& c, const AnoBase& ano, const QString& tipo)
{
    if (tipo != QLatin1String("A") && tipo != QLatin1String("E"))
        throw zk::ValidationError(QStringLiteral("Favor informar o tipo de revisão. "));
    zk::data::Transaction t(c);
    zk::data::requireUnchanged(c, QStringLiteral("PCMSO"), chave(ano),
        { { QStringLiteral("TIPO_ELABORACAO_ATUALIZACAO"), ano.tipo } },
        { QStringLiteral("TIPO_ELABORACAO_ATUALIZACAO") });
    Sql::exec(c,
        QStringLiteral("UPDATE PCMSO SET TIPO_ELABORACAO_ATUALIZACAO = :T WHERE ID_PCMSO = :P "
                       "AND ID_CLIENTE = :C AND ANO_BASE = :A"),
        { { QStringLiteral("T"), tipo }, { QStringLiteral("P"), ano.idPCMSO }, { QStringLiteral("C"), ano.idCliente },
            { QStringLiteral("A"), ano.anoBase } });
    t.commit();
}

// Deletion ------------------------------------------------------------------

const QStringList& tabelasDependentesDoGrupo()
{
    // Built on the first call and kept for the life of the program, in the order GruposPCMSO
    // gives. Callers receive a reference to this one list.
    static const QStringList r = [] {
        QStringList t;
        for (const GruposPCMSO::Dependente& d : GruposPCMSO::dependentesGrupo())
            t << d.tabela;
        return t;
    }();
    return r;
}

// Has its own transaction so that it can be called alone; under DeletaFilhosPCMSO it runs inside
// the outer one, whose rollback undoes it as well.
void deletaDependentesDoGrupo(zk::data::Connection& c, int idEscopo)
{
    zk::data::Transaction t(c);
    GruposPCMSO::eliminaDependentes(c, idEscopo);
    t.commit();
}

// The group ids are read first, then the dependants go, then the groups, so no dependant is left
// pointing at a deleted group. The result is the size of the list read at the start, and 0 for a
// year without groups.
int DeletaFilhosPCMSO(zk::data::Connection& c, int idCliente, int anoBase)
{
    const Params p { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), anoBase } };
    zk::data::Transaction t(c);
    const auto grupos
        = Sql::rows(c, QStringLiteral("SELECT ID_ESCOPO FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND ANO_BASE = :A"), p);
    for (const QSqlRecord& g : grupos)
        deletaDependentesDoGrupo(c, num(g.value(0)));
    Sql::exec(c, QStringLiteral("DELETE FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND ANO_BASE = :A"), p);
    t.commit();
    return int(grupos.size());
}

// The row is looked up within the client's own list, so an id belonging to another client gets the
// same refusal as one that does not exist.
void verificaEliminacao(zk::data::Connection& c, int idCliente, int idPCMSO)
{
    const QVector<AnoBase> anos = anosBase(c, idCliente);
    const AnoBase* sel = nullptr;
    for (const AnoBase& a : anos)
        if (a.idPCMSO == idPCMSO)
            sel = &a;
    if (anos.isEmpty() || !sel)
        throw zk::ValidationError(QStringLiteral("Não existe PCMSO para ser eliminado."));
    // A client's only row is never deletable, so this operation cannot leave a client without a
    // base year.
    if (anos.size() == 1)
        throw zk::ValidationError(QStringLiteral("PCMSO matriz não pode ser eliminado."));
    // Compares years, so with rows for 2023, 2024 and 2024 either of the 2024 rows may go, while
    // the 2023 row is refused.
    if (sel->anoBase < anos.last().anoBase)
        throw zk::ValidationError(kNaoEUltimo);
}

const QString kPerguntaEliminacao = QStringLiteral("Elimina o PCMSO atual e todas as formatações ligadas a ele ?");

void eliminaAnoBase(zk::data::Connection& c, int idCliente, int idPCMSO)
{
    zk::data::Transaction t(c);
    verificaEliminacao(c, idCliente, idPCMSO);
    // The year is read from the row itself, under a lock held until the transaction ends, and it
    // then drives both the count and the deletes.
    const int ano = num(Sql::value(c, QStringLiteral("SELECT ANO_BASE FROM PCMSO WHERE ID_PCMSO = :P WITH LOCK"),
        { { QStringLiteral("P"), idPCMSO } }));
    // A second row of the same year (an old double inclusion) keeps the groups.
    const int doAno
        = num(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM PCMSO WHERE ID_CLIENTE = :C AND ANO_BASE = :A"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), ano } }));
    // Groups are tied to client and year, not to ID_PCMSO. The count includes the row being
    // deleted, so 1 means that no other row needs the year's groups; with 2, only the PCMSO row
    // goes.
    if (doAno == 1)
        DeletaFilhosPCMSO(c, idCliente, ano);
    Sql::exec(c, QStringLiteral("DELETE FROM PCMSO WHERE ID_PCMSO = :P AND ID_CLIENTE = :C AND ANO_BASE = :A"),
        { { QStringLiteral("P"), idPCMSO }, { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), ano } });
    t.commit();
}

// New base year -----------------------------------------------------------------

AnoBase verificaNovoAnoBase(zk::data::Connection& c, int idCliente, int anoFonte)
{
    const QVector<AnoBase> anos = anosBase(c, idCliente);
    // Must come first, because the checks below call last() on the list, which needs at least one
    // element.
    if (anos.isEmpty())
        throw zk::ValidationError(QStringLiteral("Não existe PCMSO para gerar inicio de novo ano base."));
    if (anoFonte < anos.last().anoBase)
        throw zk::ValidationError(kNaoEUltimo);
    // The successor starts on the day after this end date, so without it there is nothing to count
    // from. A first year fresh from incluiPrimeiro is in this state.
    if (!anos.last().fim.isValid())
        throw zk::ValidationError(QStringLiteral("O Ano Base atual não tem período definido.\nInforme o período em "
                                                 "\"Altera Período\" antes de iniciar um novo Ano Base."));
    return anos.last();
}

// `n` is the year being closed. For 2024 the second line reads "2024 a 2025 ===> Novo Período:
// 2025 a 2026": the repeated %2 is filled in both places by a single arg() call.
QString textoAlertaNovoAnoBase(int idPCMSO, int n, const QString& razaoSocial)
{
    const QString tres = QStringLiteral("\n\n\n");
    return QStringLiteral("\n\nSerá iniciado um novo período do \"ANO BASE\" para o PCMSO: %1.").arg(idPCMSO)
        + QStringLiteral("\nPeríodo Atual: %1 a %2 ===> Novo Período: %2 a %3").arg(n).arg(n + 1).arg(n + 2)
        + QStringLiteral("\nRazão Social: '%1'").arg(razaoSocial) + tres
        + QStringLiteral("O Período atual: %1 a %2, será ENCERRADO e NÃO MAIS PODERÁ SER ALTERADO.").arg(n).arg(n + 1)
        + tres
        + QStringLiteral("Para voltar a alterá-lo, deverá ser excluido os PCMSOs subsequentes, somente se estes, "
                         "por sua vez não tenham sido enviado dados para o eSocial.")
        + tres
        + QStringLiteral("Para continuar o processo, tenha certeza de que o Ano Base ATUAL: %1 será ENCERRADO.").arg(n);
}

// Uses the same year arithmetic as the alert text. The company name is formatted in a separate
// string, so its characters cannot be mistaken for the placeholders of the years.
QString perguntaNovoAnoBase(int idPCMSO, int n, const QString& razaoSocial)
{
    return QStringLiteral("Confirma o novo ANO BASE para o PCMSO Cód.: %1\nPeríodo: %2 a %3 para : %3 a %4 ?")
               .arg(idPCMSO)
               .arg(n)
               .arg(n + 1)
               .arg(n + 2)
        + QStringLiteral("\n\nRazão Social: '%1' ?").arg(razaoSocial);
}

// From 2022 to 2025 gives 3. Equal years, or a source already ahead of the current year, give 1,
// so a run makes at least one attempt.
int repeticoes(int anoFonte, int anoAtual)
{
    return anoFonte < anoAtual ? anoAtual - anoFonte : 1;
}

// grupoDestino puts these names into both halves of an INSERT ... SELECT, so they must match the
// table's columns letter for letter. A column added to the table is not carried into new years
// until it is listed here.
const QStringList& colunasCopiadasDoGrupo()
{
    static const QStringList r = {
        QStringLiteral("ID_CLIENTE"),
        QStringLiteral("ID_SETOR"),
        QStringLiteral("PERIODICIDADE_EXAME_CLINICO"),
        QStringLiteral("DESC_SETOR"),
        QStringLiteral("DESC_FUNCAO"),
        QStringLiteral("DATA_VENCIMENTO"),
        QStringLiteral("APTO_TRAB_IND_ALIM"),
        QStringLiteral("OBS_ASO_APTO_TRAB_ALT"),
        QStringLiteral("TESTE_EQUILIBRIO"),
        QStringLiteral("APTO_TRAB_MAQ_MOVEIS"),
        QStringLiteral("APTO_TRAB_ELETRICIDADE"),
        QStringLiteral("DESCRICAO"),
        QStringLiteral("OBSERVACOES"),
        QStringLiteral("OBS_FORMATACAO_PCMSO"),
        QStringLiteral("APTO_A_CONDUZIR_VEICULO"),
        QStringLiteral("APTO_TRBALHO_A_QUENTE"),
        QStringLiteral("APTO_OPERAR_MAQ_PESADAS"),
        QStringLiteral("APTO_A_CONDUZIR_VEIC_GRANDE"),
        QStringLiteral("INAPTO_TRABALHAR_ELETRICIDADE"),
        QStringLiteral("APTO_OPE_PLATAFORMA_TRAF_AEREO"),
        QStringLiteral("APTO_TRABALHO_ALTURA_INTERNO"),
    };
    return r;
}

namespace {

// ID_ESCOPO and ID_EXAME are left out because copiaDependentes writes them itself; listing them
// here would name them twice in the INSERT.
const QStringList& colunasExame()
{
    static const QStringList r = {
        QStringLiteral("ADMISSIONAL"),
        QStringLiteral("PERIODICO"),
        QStringLiteral("MUDANCA"),
        QStringLiteral("RETORNO"),
        QStringLiteral("DEMISSIONAL"),
        QStringLiteral("MESES_APOS_ADMISSAO"),
        QStringLiteral("MESES_PERIODICIDADE"),
        QStringLiteral("ID_CONVENIO"),
        QStringLiteral("PERIODICIDADE_DEMISSIONAL"),
    };
    return r;
}

// Every Table-24 column but its key, its group and the judicial process
// number (which belongs to the year it was filed in).
const QStringList& colunasTabela24()
{
    // COD_ESOCIALTABELA24 and ID_FATOR_RISCO_TAB_25 are copied like the others, and
    // copiaDependentes also uses the pair to recognise a row the target already has.
    static const QStringList r = {
        QStringLiteral("TIPO_AVALIACAO"),
        QStringLiteral("INTENSIDADE_CONCENTRACAO"),
        QStringLiteral("LIMITE_TOLERANCIA"),
        QStringLiteral("UNIDADE_MEDIDA"),
        QStringLiteral("TECNICA_UTILIZADA"),
        QStringLiteral("EPC_UTILIZA"),
        QStringLiteral("EPC_EFICAZ"),
        QStringLiteral("EPI_UTILIZA"),
        QStringLiteral("EPI_MEDIDAS_PROTECAO_COLETIVA"),
        QStringLiteral("EPI_OBS_COND_FUNC_USO_INITERRUP"),
        QStringLiteral("EPI_FOI_OBSERVADO_O_PRAZO_VALID"),
        QStringLiteral("EPI_EPC_FOI_OBS_A_PERIOD_TROCA"),
        QStringLiteral("EPI_EPC_FOI_OBS_A_HIGIENIZA"),
        QStringLiteral("EPICOMPL_MEDPROTECAO"),
        QStringLiteral("EPICOMPL_CONDFUNCTO"),
        QStringLiteral("EPICOMPL_USOININT"),
        QStringLiteral("EPICOMPL_PRZVALID"),
        QStringLiteral("EPICOMPL_PERIODICTROCA"),
        QStringLiteral("EPICOMPL_HIGIENIZACAO"),
        QStringLiteral("ID_FATOR_RISCO_TAB_25"),
        QStringLiteral("COD_ESOCIALTABELA24"),
        QStringLiteral("EPI_EFICAZ"),
    };
    return r;
}

// Column names cannot be bound as parameters and are joined into the SQL text, so each one goes
// through requireIdentifier first. The names A and B with the prefix "x." give "x.A, x.B".
QString lista(const QStringList& cols, const QString& prefixo = QString())
{
    QStringList r;
    for (const QString& col : cols) {
        Sql::requireIdentifier(col);
        r << prefixo + col;
    }
    return r.join(QStringLiteral(", "));
}

// The group of the new year that stands for `fonte`: the one with its
// sector and description, or a copy of it.
int grupoDestino(zk::data::Connection& c, int fonte, int ano, const QDate& inicio, const QDate& fim)
{
    // The source group must exist, since front() is used without a test; criaProximoAnoBase passes
    // ids it has just read in the same transaction.
    const auto g
        = Sql::rows(c, QStringLiteral("SELECT ID_CLIENTE, ID_SETOR, DESCRICAO FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :F"),
            { { QStringLiteral("F"), fonte } });
    // IS NOT DISTINCT FROM lets two NULL descriptions match, which "=" would not. Two source
    // groups with the same sector and description therefore end in one target: the first creates
    // it and the second finds it. If several match, the lowest id wins.
    const QVariant existente = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_ESCOPO FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C "
                       "AND ANO_BASE = :A AND ID_SETOR = :S AND DESCRICAO IS NOT "
                       "DISTINCT FROM :D ORDER BY ID_ESCOPO"),
        { { QStringLiteral("C"), g.front().value(0) }, { QStringLiteral("A"), ano },
            { QStringLiteral("S"), g.front().value(1) }, { QStringLiteral("D"), g.front().value(2) } });
    // A reused group keeps its own columns and dates; the caller only adds the dependants it
    // lacks.
    if (existente.isValid() && !existente.isNull())
        return existente.toInt();
    const int novo = int(Sql::nextId(c, QStringLiteral("CODIGO_ESCOPO_PCMSO")));
    const QString cols = lista(colunasCopiadasDoGrupo());
    // Both %1 take the same text, which keeps the target and source columns aligned. Key, year and
    // period come from the parameters and the rest from the source row.
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ANO_BASE, DATA_INICIO, DATA_FIM, %1) "
                       "SELECT :N, :A, :I, :E, %1 FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :F")
            .arg(cols),
        { { QStringLiteral("N"), novo }, { QStringLiteral("A"), ano }, { QStringLiteral("I"), momento(inicio) },
            { QStringLiteral("E"), momento(fim) }, { QStringLiteral("F"), fonte } });
    return novo;
}

// Every insert skips rows the target already has, so a target that is reused or shared by two
// sources gets no duplicates. Existing rows are left as they are, even where the source has other
// values.
void copiaDependentes(zk::data::Connection& c, int fonte, int destino)
{
    const Params p { { QStringLiteral("F"), fonte }, { QStringLiteral("N"), destino } };
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) SELECT :N, f.ID_FUNCAO FROM "
                       "ESCOPO_FUNCOES f WHERE f.ID_ESCOPO = :F AND NOT EXISTS (SELECT 1 FROM ESCOPO_FUNCOES g "
                       "WHERE g.ID_ESCOPO = :N AND g.ID_FUNCAO = f.ID_FUNCAO)"),
        p);
    // The same column list is used twice in the same order, plain for the target and with "x." for
    // the source, so each value lands in its own column.
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, %1) SELECT :N, x.ID_EXAME, %2 FROM "
                       "ESCOPO_EXAMES x WHERE x.ID_ESCOPO = :F AND NOT EXISTS (SELECT 1 FROM ESCOPO_EXAMES y "
                       "WHERE y.ID_ESCOPO = :N AND y.ID_EXAME = x.ID_EXAME)")
            .arg(lista(colunasExame()), lista(colunasExame(), QStringLiteral("x."))),
        p);
    // Risk and agent together identify a row. A target row with the same pair but another
    // intensity or degree counts as present and is not changed.
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE, INTENSIDADE, "
                       "GRAU_DE_RISCO) SELECT :N, r.ID_RISCO, r.ID_AGENTE, r.INTENSIDADE, r.GRAU_DE_RISCO FROM "
                       "ESCOPO_RISCOS_AGENTES r WHERE r.ID_ESCOPO = :F AND NOT EXISTS (SELECT 1 FROM "
                       "ESCOPO_RISCOS_AGENTES s WHERE s.ID_ESCOPO = :N AND s.ID_RISCO = r.ID_RISCO AND "
                       "s.ID_AGENTE = r.ID_AGENTE)"),
        p);
    const QString cols = lista(colunasTabela24());
    // Copied one by one, not with a single INSERT ... SELECT, because each agent row needs a new
    // ID_CODIGO that its equipment rows must then carry. If source row 10 becomes 57, the
    // equipment of 10 is written under 57.
    for (const QSqlRecord& n : Sql::rows(c,
             QStringLiteral("SELECT ID_CODIGO, COD_ESOCIALTABELA24, ID_FATOR_RISCO_TAB_25 "
                            "FROM ESCOPO_TABELA24_AGE_NOC WHERE ID_ESCOPO = :F ORDER BY "
                            "ID_CODIGO"),
             { { QStringLiteral("F"), fonte } })) {
        // NULL codes match each other. Rows inserted earlier in this loop are found as well, so
        // two source rows with the same pair share one target row and their equipment is gathered
        // there.
        const QVariant ja = Sql::value(c,
            QStringLiteral("SELECT FIRST 1 ID_CODIGO FROM ESCOPO_TABELA24_AGE_NOC WHERE "
                           "ID_ESCOPO = :N AND COD_ESOCIALTABELA24 IS NOT DISTINCT FROM :K "
                           "AND ID_FATOR_RISCO_TAB_25 IS NOT DISTINCT FROM :R ORDER BY "
                           "ID_CODIGO"),
            { { QStringLiteral("N"), destino }, { QStringLiteral("K"), n.value(1) },
                { QStringLiteral("R"), n.value(2) } });
        int novo = 0;
        if (ja.isValid() && !ja.isNull()) {
            novo = ja.toInt();
        } else {
            novo = int(Sql::nextId(c, QStringLiteral("CODIGO_ESCOPO_TABELA24_AGE_NOC")));
            Sql::exec(c,
                QStringLiteral("INSERT INTO ESCOPO_TABELA24_AGE_NOC (ID_CODIGO, ID_ESCOPO, %1) SELECT :NC, :N, "
                               "%1 FROM ESCOPO_TABELA24_AGE_NOC WHERE ID_CODIGO = :FC")
                    .arg(cols),
                { { QStringLiteral("NC"), novo }, { QStringLiteral("N"), destino },
                    { QStringLiteral("FC"), n.value(0) } });
        }
        // Runs for a reused agent row too, so equipment missing from it is still added; EPI_ID_EPI
        // decides what is already there.
        Sql::exec(c,
            QStringLiteral("INSERT INTO ESCOPO_TABELA24_AGE_NOC_EPI (ID_ESCOPO, ID_CODIGO, EPI_ID_EPI, "
                           "EPI_DOCAVAL, EPI_EFIC) SELECT :N, :NC, e.EPI_ID_EPI, e.EPI_DOCAVAL, e.EPI_EFIC FROM "
                           "ESCOPO_TABELA24_AGE_NOC_EPI e WHERE e.ID_CODIGO = :FC AND NOT EXISTS (SELECT 1 FROM "
                           "ESCOPO_TABELA24_AGE_NOC_EPI d WHERE d.ID_CODIGO = :NC AND d.EPI_ID_EPI = "
                           "e.EPI_ID_EPI)"),
            { { QStringLiteral("NC"), novo }, { QStringLiteral("N"), destino }, { QStringLiteral("FC"), n.value(0) } });
    }
}

} // namespace

// The new year follows the client's last one, while the groups come from `anoFonte`, so repeated
// calls with the same source move forward. With 2022 as source and last year, three calls make
// 2023, 2024 and 2025, each with the groups of 2022.
int criaProximoAnoBase(zk::data::Connection& c, int idCliente, int anoFonte, const std::function<void(int)>& progresso)
{
    zk::data::Transaction t(c);
    // Two desks starting the next year at once: the client's row serialises
    // them, and the second one reads the year the first one made.
    Sql::value(c, QStringLiteral("SELECT ID_CLIENTE FROM CLIENTE WHERE ID_CLIENTE = :C WITH LOCK"),
        { { QStringLiteral("C"), idCliente } });
    const QVector<AnoBase> anos = anosBase(c, idCliente);
    // verificaNovoAnoBase cannot be called unconditionally here: from the second repetition on,
    // `anoFonte` is older than the last year and would be refused. Under this condition it always
    // throws, so last() below has an element with a valid end.
    if (anos.isEmpty() || !anos.last().fim.isValid())
        verificaNovoAnoBase(c, idCliente, anoFonte); // throws its refusal
    const AnoBase ultimo = anos.last();
    const int ano = ultimo.anoBase + 1;
    // Periods join without gap or overlap: a last year ending on 28/02/2025 is followed by one
    // running from 01/03/2025 to 28/02/2026.
    const QDate inicio = ultimo.fim.addDays(1);
    const QDate fim = Geral::SomaAno(inicio, 1).addDays(-1);
    const QVariant razao = Sql::value(c, QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    // The description is the client's company name cut to 100 characters, not the previous year's
    // text, and the type is "A" where incluiPrimeiro writes "E". The id is drawn inside the
    // statement because nothing later needs it.
    Sql::exec(c,
        QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, DESCRICAO, ANO_BASE, DATA_INICIO, DATA_FIM, "
                       "TIPO_ELABORACAO_ATUALIZACAO) VALUES (NEXT VALUE FOR CODIGO_PCMSO, :C, :D, :A, :I, :F, 'A')"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("D"), txt(razao).left(100) },
            { QStringLiteral("A"), ano }, { QStringLiteral("I"), momento(inicio) },
            { QStringLiteral("F"), momento(fim) } });
    const auto fontes = Sql::rows(c,
        QStringLiteral("SELECT ID_ESCOPO FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND ANO_BASE = "
                       ":A ORDER BY ID_ESCOPO"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), anoFonte } });
    int feitos = 0;
    for (const QSqlRecord& f : fontes) {
        // Reported before each group is copied: four groups give 0, 25, 50 and 75, so 100 is not
        // sent from here. A year without groups makes no call, and so no division by zero.
        if (progresso)
            progresso(int(feitos * 100 / qsizetype(fontes.size())));
        const int fonte = num(f.value(0));
        // The target is found or created while the arguments are evaluated, so it exists before
        // any dependant is inserted.
        copiaDependentes(c, fonte, grupoDestino(c, fonte, ano, inicio, fim));
        ++feitos;
    }
    t.commit();
    return ano;
}

const QString kErroNovoAnoBase = QStringLiteral("Ocorreram erros na geração de novo Ano Base para o PCMSO\nTente "
                                                "novamente. Persistindo o erro consulte o administrador do sistema");

QVector<int> iniciaNovoAnoBase(zk::data::Connection& c, int idCliente, int anoFonte, int anoAtual,
    const std::function<void(const QString&)>& falhou, const std::function<void(int)>& progresso)
{
    // Called once, ahead of the loop, while `anoFonte` can still be the last year; this is where
    // an older source is refused.
    verificaNovoAnoBase(c, idCliente, anoFonte);
    QVector<int> criados;
    const int n = repeticoes(anoFonte, anoAtual);
    for (int i = 0; i < n; ++i) {
        try {
            criados.append(criaProximoAnoBase(c, idCliente, anoFonte, progresso));
        } catch (const zk::ValidationError&) {
            // A refusal ends the run and goes to the caller instead of to `falhou`. Years
            // committed by earlier repetitions remain.
            throw;
        } catch (const zk::Error& e) {
            // The failed year is not skipped, since the next repetition reads the last year again.
            // If the second of three rounds from 2022 fails, the third creates 2024 and the result
            // is 2023 and 2024; a list shorter than `n` shows that a round failed.
            if (falhou)
                falhou(e.message());
        }
    }
    return criados;
}

QString SenhaLiberacaoAnoBase()
{
    return Instalacao::valor(QStringLiteral("SenhaLiberacaoAnoBase"), QString());
}

bool senhaLiberacaoConfere(const QString& digitada)
{
    const QString hash = SenhaLiberacaoAnoBase();
    // Both empties are refused before any comparison, so an installation without the setting
    // cannot be unlocked, whatever is typed.
    if (hash.isEmpty() || digitada.isEmpty())
        return false;
    return Geral::VerificaSenha(digitada, hash);
}

// Zero stands for a company that is not configured and stops everything before the database is
// read.
Impressao preparaImpressao(zk::data::Connection& c, int idEmpresa, const QString& razaoEmpresa)
{
    if (idEmpresa == 0)
        throw zk::ValidationError(QStringLiteral("Empresa não configurada. Acesse os parâmetros do sistema"));
    const Params e { { QStringLiteral("E"), idEmpresa } };
    // The company's own row sorts first and any other company's row serves as fallback, lowest id
    // first. For company 3, with row 1 of company 1 and row 7 of company 3, the result is 7;
    // without row 7 it is 1.
    const QVariant inf = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_INFORMACOES FROM INFORMACOES_ADICIONAIS ORDER BY "
                       "CASE WHEN ID_EMPRESA = :E THEN 0 ELSE 1 END, ID_INFORMACOES"),
        e);
    if (!inf.isValid() || inf.isNull())
        throw zk::ValidationError(QStringLiteral("Informação Adicional não cadastrada.\nAcesse o menu Cadastro -> "
                                                 "Informações Adicionais."));
    Impressao r;
    r.idInformacoes = inf.toInt();
    // Chosen by the same rule, but a schedule is optional: with none on file the id stays 0, and
    // garanteConfiguracaoPlano stores it as NULL.
    r.idCronograma = num(Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_CRONOGRAMA FROM CRONOGRAMA_DE_ATIVIDADES ORDER BY "
                       "CASE WHEN ID_EMPRESA = :E THEN 0 ELSE 1 END, ID_CRONOGRAMA"),
        e));
    // Only a database failure is swallowed; any other exception still reaches the caller. The ids
    // in `r` are set before this step, so they are returned either way.
    try {
        garanteConfiguracaoPlano(c, idEmpresa, r.idInformacoes, r.idCronograma, razaoEmpresa);
    } catch (const zk::DbError&) {
        // Rolled back; the assistant prints without its own row.
    }
    return r;
}

// Any existing row of the company is enough: it is not compared with the arguments or updated, and
// the result is then false. That return leaves the transaction without a commit, and nothing has
// been written by then.
bool garanteConfiguracaoPlano(
    zk::data::Connection& c, int idEmpresa, int idInformacoes, int idCronograma, const QString& descricao)
{
    zk::data::Transaction t(c);
    if (num(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM CONFIGURACAO_PLANO_ANUAL WHERE ID_EMPRESA = :E"),
            { { QStringLiteral("E"), idEmpresa } }))
        > 0)
        return false;
    // Ids of zero or below are bound as a typed NULL so that no reference to a row 0 is stored. A
    // blank description becomes "PLANO ANUAL"; a longer one is trimmed and cut to 100 characters.
    Sql::exec(c,
        QStringLiteral("INSERT INTO CONFIGURACAO_PLANO_ANUAL (ID_EMPRESA, ID_CONFIGURACAO, INFORMACOES_ADICIONAIS, "
                       "CRONOGRAMA, DESCRICAO) VALUES (:E, NEXT VALUE FOR CODIGO_CONF_PLANO_ANUAL, :I, :K, :D)"),
        { { QStringLiteral("E"), idEmpresa },
            { QStringLiteral("I"), idInformacoes > 0 ? QVariant(idInformacoes) : QVariant(QMetaType::fromType<int>()) },
            { QStringLiteral("K"), idCronograma > 0 ? QVariant(idCronograma) : QVariant(QMetaType::fromType<int>()) },
            { QStringLiteral("D"),
                descricao.trimmed().isEmpty() ? QStringLiteral("PLANO ANUAL") : descricao.trimmed().left(100) } });
    t.commit();
    return true;
}

} // namespace AnosBase

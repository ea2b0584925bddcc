/*
 * Keeps a client's yearly PCMSO and PPRA periods in step with the start month and day held in
 * CLIENTE, and answers questions that depend on the latest base year. ContextoPCMSO is the path
 * that prepares a client: ProcessaAjustesPCMSO2017 creates the first PCMSO row if there is none,
 * AjustesGeraisPCMSO moves stray groups to that year, and Recalcula_e_Grava_AnoBase rewrites the
 * dates of the last rows. The group lookups and FormatacaoPCMSOInformativo then read by that year.
 * Functions that change several rows do so in one Transaction, and those that call Aguarde with a
 * text call it again with an empty one on return and on exception.
 */
#include "core/GeralPCMSO.h"

#include "core/Aguarde.h"
#include "core/ColunasParametrosGerais.h"
#include "core/GeralDatas.h"
#include "core/ServicosSql.h"
#include "platform/common/Error.h"
#include "platform/data/Transaction.h"

namespace Sql = zk::data::Sql;
using namespace Geral::servicos;

namespace Geral2 {

namespace {

// An unknown client gives an empty record and no error; value() by field name on it yields an
// invalid QVariant.
QSqlRecord cliente(zk::data::Connection& c, int idCliente)
{
    auto r = linha(c, QStringLiteral("SELECT * FROM CLIENTE WHERE ID_CLIENTE = :C"), {{QStringLiteral("C"), idCliente}});
    return r ? *r : QSqlRecord();
}

// The last row of the client's programme table, in base-year order. False
// when the start day does not exist in the month of that base year: the row
// keeps its dates.
bool recalculaUltimo(
    zk::data::Connection& c, const QString& tabela, const QString& chave, int idCliente, int mes, int dia)
{
    // Table and key names cannot be bound, so they go into the text; the callers pass literals.
    // Rows sharing a base year are ordered by key, so the last one is the newest row of the
    // highest year.
    const auto rs = Sql::rows(c, QStringLiteral("SELECT %1, ANO_BASE FROM %2 WHERE ID_CLIENTE = :C "
                                                "ORDER BY ANO_BASE, %1").arg(chave, tabela),
                              {{QStringLiteral("C"), idCliente}});
    // Nothing to update counts as success, so a client without PPRA rows still gets its PCMSO row
    // recalculated.
    if (rs.empty())
        return true;
    const QSqlRecord& r = rs.back();
    PeriodoPrograma p;
    try {
        p = RetornaDataIniDataFimPPRA(inteiroDe(r.value(1)), mes, dia);
    } catch (const zk::Error&) {
        return false; // "Data inválida.": a day the month does not have
    }
    // Only the row chosen above changes, matched by its key; earlier base years keep their
    // periods.
    Sql::exec(c, QStringLiteral("UPDATE %1 SET DATA_INICIO = :I, DATA_FIM = :F WHERE %2 = :K").arg(tabela, chave),
              {{QStringLiteral("I"), p.inicio}, {QStringLiteral("F"), p.fim}, {QStringLiteral("K"), r.value(0)}});
    return true;
}

} // namespace

PeriodoPrograma RetornaDataIniDataFimPPRA(int anoBase, int mes, int dia)
{
    // No start month means no period, returned as an empty result. A month above 12 goes on to the
    // validity test and throws there.
    if (mes < 1)
        return {};
    const QDate inicio(anoBase, mes, dia);
    // Day 30 of month 2 in 2023 throws with the detail "30/2/2023"; only the day is padded to two
    // digits. recalculaUltimo depends on this throw to report an impossible day.
    if (!inicio.isValid())
        throw zk::Error(QStringLiteral("Data inválida."),
                        QStringLiteral("%1/%2/%3").arg(dia, 2, 10, QLatin1Char('0')).arg(mes).arg(anoBase));
    // The last day is the one before the next period starts, so consecutive years neither overlap
    // nor leave a gap.
    return {inicio, Geral::SomaAno(inicio, 1).addDays(-1)};
}

PeriodoCronograma RetornaPeriodoCronogramaPCMSOPPRA(zk::data::Connection& c, const QString&, int idCliente,
                                                    int anoBase)
{
    const QSqlRecord cli = cliente(c, idCliente);
    const int mes = inteiroDe(cli.value(QStringLiteral("MES_PPRA")));
    const int dia = inteiroDe(cli.value(QStringLiteral("DIA_INICIO_PCMSO_PPRA")));
    // Unlike RetornaDataIniDataFimPPRA, a month above 12 gives an empty period here and no
    // exception.
    if (mes <= 0 || mes > 12)
        return {};
    QDate inicio(anoBase, mes, dia);
    // A day the month lacks falls back to the first: day 31 with month 4 starts on 1 April.
    if (!inicio.isValid())
        inicio = QDate(anoBase, mes, 1);
    const QDate fim = Geral::SomaAno(inicio, 1).addDays(-1);
    // The third value is the year in which the period ends, which need not be anoBase.
    return {inicio, fim, quint16(fim.year())};
}

bool Recalcula_e_Grava_AnoBase(zk::data::Connection& c, int idCliente, int mes, int dia)
{
    // Without a start month there is no period to compute: writing empty
    // dates would erase the one the PCMSO screen gave the base year.
    if (mes < 1) {
        Geral::Aguarde(QString());
        return true;
    }
    bool ok = false;
    try {
        zk::data::Transaction t(c);
        // Both tables change or neither does. The two last rows may have different base years:
        // with 29 February, a PPRA row of 2024 is accepted but a PCMSO row of 2025 is not, so the
        // PPRA update is left uncommitted and the result is false.
        ok = recalculaUltimo(c, QStringLiteral("PPRA"), QStringLiteral("ID_PPRA"), idCliente, mes, dia)
            && recalculaUltimo(c, QStringLiteral("PCMSO"), QStringLiteral("ID_PCMSO"), idCliente, mes, dia);
        if (ok)
            t.commit();
    } catch (...) {
        Geral::Aguarde(QString());
        throw;
    }
    Geral::Aguarde(QString());
    return ok;
}

UltimoAnoBase ContextoPCMSO(zk::data::Connection& c, int idCliente)
{
    // Must come before the read: for a client with no PCMSO row it creates the one that
    // UltimoAnoBase_PCMSO then finds.
    ProcessaAjustesPCMSO2017(c, idCliente);
    return UltimoAnoBase_PCMSO(c, idCliente);
}

UltimoAnoBase UltimoAnoBase_PCMSO(zk::data::Connection& c, int idCliente)
{
    // Picks the highest base year and, within it, the highest key, which is the order
    // recalculaUltimo uses in reverse. The join leaves out rows whose client is not in CLIENTE.
    const auto r = linha(c,
                         QStringLiteral("SELECT FIRST 1 p.ID_PCMSO, p.ANO_BASE FROM PCMSO p "
                                        "JOIN CLIENTE c ON c.ID_CLIENTE = p.ID_CLIENTE "
                                        "WHERE p.ID_CLIENTE = :C ORDER BY p.ANO_BASE DESC, p.ID_PCMSO DESC"),
                         {{QStringLiteral("C"), idCliente}});
    if (!r)
        return {};
    return {inteiroDe(r->value(0)), inteiroDe(r->value(1))};
}

std::optional<GrupoPCMSO> GrupoPCMSONoAnoBase(zk::data::Connection& c, int idCliente, int idSetor, int idFuncao,
                                              int anoBase)
{
    // A year of 0 or less stands for no base year, so no query is run.
    if (anoBase <= 0)
        return std::nullopt;
    // If several groups of the sector cover the same function, the one with the lowest ID_ESCOPO
    // is returned.
    const auto g = linha(c,
                         QStringLiteral("SELECT FIRST 1 e.ID_ESCOPO, e.DESCRICAO, e.PERIODICIDADE_EXAME_CLINICO "
                                        "FROM ESCOPO_PCMSO e JOIN ESCOPO_FUNCOES f ON f.ID_ESCOPO = e.ID_ESCOPO "
                                        "WHERE e.ID_CLIENTE = :C AND e.ANO_BASE = :A AND e.ID_SETOR = :S "
                                        "AND f.ID_FUNCAO = :F ORDER BY e.ID_ESCOPO"),
                         {{QStringLiteral("C"), idCliente},
                          {QStringLiteral("S"), idSetor},
                          {QStringLiteral("F"), idFuncao},
                          {QStringLiteral("A"), anoBase}});
    if (!g)
        return std::nullopt;
    return GrupoPCMSO{inteiroDe(g->value(0)), textoDe(g->value(1)).trimmed(), textoDe(g->value(2)).trimmed(),
                      anoBase};
}

std::optional<GrupoPCMSO> GrupoPCMSOEmpregado(zk::data::Connection& c, int idCliente, int idSetor, int idFuncao)
{
    // One statement: the year is UltimoAnoBase_PCMSO's (the highest ANO_BASE
    // of the client's PCMSO rows), read with the group, so a batch over every
    // employee pays one round trip each.
    const auto g = linha(c,
                         QStringLiteral("SELECT FIRST 1 e.ID_ESCOPO, e.DESCRICAO, e.PERIODICIDADE_EXAME_CLINICO, "
                                        "e.ANO_BASE FROM ESCOPO_PCMSO e JOIN ESCOPO_FUNCOES f ON f.ID_ESCOPO = "
                                        "e.ID_ESCOPO WHERE e.ID_CLIENTE = :C AND e.ID_SETOR = :S AND f.ID_FUNCAO = :F "
                                        "AND e.ANO_BASE = (SELECT MAX(p.ANO_BASE) FROM PCMSO p JOIN CLIENTE k "
                                        "ON k.ID_CLIENTE = p.ID_CLIENTE WHERE p.ID_CLIENTE = :C) "
                                        "ORDER BY e.ID_ESCOPO"),
                         {{QStringLiteral("C"), idCliente},
                          {QStringLiteral("S"), idSetor},
                          {QStringLiteral("F"), idFuncao}});
    if (!g)
        return std::nullopt;
    return GrupoPCMSO{inteiroDe(g->value(0)), textoDe(g->value(1)).trimmed(), textoDe(g->value(2)).trimmed(),
                      inteiroDe(g->value(3))};
}

bool ChecaMesEntregaPPRA_PCMSO_Cliente(zk::data::Connection& c, int idCliente)
{
    // The month alone decides; the start day is not looked at.
    return inteiro(c, QStringLiteral("SELECT MES_PPRA FROM CLIENTE WHERE ID_CLIENTE = :C"),
                   {{QStringLiteral("C"), idCliente}})
           > 0;
}

// Gives the base year whose period contains `hoje`. With month 6 and day 15, 10/06/2025 still
// belongs to 2024, while 15/06/2025 already opens 2025. Without a valid month the calendar year is
// used.
int PrimeiroAnoBase(int mes, int dia, const QDate& hoje)
{
    if (mes < 1 || mes > 12)
        return hoje.year();
    QDate inicio(hoje.year(), mes, dia);
    if (!inicio.isValid())
        inicio = QDate(hoje.year(), mes, 1);
    return hoje < inicio ? hoje.year() - 1 : hoje.year();
}

bool ProcessaAjustesPCMSO2017(zk::data::Connection& c, int idCliente, const QDate& hoje)
{
    // One PCMSO row is enough to stop here, so the creation and the adjustments at the end run
    // only for a client that has none.
    if (inteiro(c, QStringLiteral("SELECT COUNT(*) FROM PCMSO WHERE ID_CLIENTE = :C"), {{QStringLiteral("C"), idCliente}})
        > 0)
        return true;
    Geral::Aguarde(QStringLiteral("Ajustando PCMSO..."));
    try {
        zk::data::Transaction t(c);
        const QSqlRecord cli = cliente(c, idCliente);
        const int mes = inteiroDe(cli.value(QStringLiteral("MES_PPRA")));
        // A client met for the first time today: its programme year is the
        // current one, never a year long past that would take one
        // irreversible step per year to bring up to date.
        const int ano = PrimeiroAnoBase(mes, inteiroDe(cli.value(QStringLiteral("DIA_INICIO_PCMSO_PPRA"))), hoje);
        // A null that still carries the date-time type, bound as it is when the client has no
        // valid start month.
        QVariant inicio = QVariant(QMetaType::fromType<QDateTime>());
        QVariant fim = inicio;
        if (mes > 0 && mes <= 12) {
            // The period is first written from day 1: month 4 of 2025 gives 01/04/2025 to
            // 31/03/2026. AjustesGeraisPCMSO then replaces it using the client's own start day; if
            // that day does not exist in the month, these dates stay.
            const QDate i(ano, mes, 1);
            inicio = QDateTime(i, QTime(0, 0));
            fim = QDateTime(i.addYears(1).addDays(-1), QTime(0, 0));
        }
        // The first base year is the programme's elaboration; the start-up
        // fix-up reads an empty type as an update.
        Sql::exec(c,
                  QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, DATA_INICIO, DATA_FIM, "
                                 "TIPO_ELABORACAO_ATUALIZACAO) "
                                 "VALUES (NEXT VALUE FOR CODIGO_PCMSO, :C, :A, :I, :F, 'E')"),
                  {{QStringLiteral("C"), idCliente}, {QStringLiteral("A"), ano}, {QStringLiteral("I"), inicio},
                   {QStringLiteral("F"), fim}});
        // Groups that have no base year yet take the new one; otherwise GrupoPCMSONoAnoBase, which
        // matches ANO_BASE exactly, would not find them.
        Sql::exec(c,
                  QStringLiteral("UPDATE ESCOPO_PCMSO SET ANO_BASE = :A, DATA_INICIO = :I, DATA_FIM = :F "
                                 "WHERE ID_CLIENTE = :C AND (ANO_BASE IS NULL OR ANO_BASE <= 0)"),
                  {{QStringLiteral("C"), idCliente}, {QStringLiteral("A"), ano}, {QStringLiteral("I"), inicio},
                   {QStringLiteral("F"), fim}});
        t.commit();
    } catch (...) {
        Geral::Aguarde(QString());
        throw;
    }
    Geral::Aguarde(QString());
    // Runs after the commit because it looks up the base year just inserted. False means the
    // client's start day does not exist in the month of a base year.
    return AjustesGeraisPCMSO(c, idCliente);
}

bool AjustesGeraisPCMSO(zk::data::Connection& c, int idCliente)
{
    const zk::data::Params p { { QStringLiteral("C"), idCliente } };
    // The table name and year are put into the text, the client is bound; the calls below pass
    // literal table names.
    const auto conta = [&](const QString& tabela, int ano) {
        return inteiro(c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_CLIENTE = :C AND ANO_BASE = %2")
                              .arg(tabela)
                              .arg(ano),
                       p);
    };
    // Groups an earlier migration left in 2017 belong to the client's base
    // year when that year has none of its own.
    const int ultimo = UltimoAnoBase_PCMSO(c, idCliente).anoBase;
    // All four conditions must hold. With a last year of 2025, groups in 2017 only and no PCMSO
    // row for 2017, the groups move to 2025. A PCMSO row for 2017 means they belong to that year
    // and stay. The year is compared first, so a client at 2017 or earlier costs no counts.
    if (ultimo > 2017 && conta(QStringLiteral("ESCOPO_PCMSO"), ultimo) == 0
        && conta(QStringLiteral("ESCOPO_PCMSO"), 2017) > 0 && conta(QStringLiteral("PCMSO"), 2017) == 0) {
        zk::data::Transaction t(c);
        Sql::exec(c,
                  QStringLiteral("UPDATE ESCOPO_PCMSO SET ANO_BASE = :A WHERE ID_CLIENTE = :C AND ANO_BASE = 2017"),
                  {{QStringLiteral("C"), idCliente}, {QStringLiteral("A"), ultimo}});
        t.commit();
    }
    const QSqlRecord cli = cliente(c, idCliente);
    const int mes = inteiroDe(cli.value(QStringLiteral("MES_PPRA")));
    // Without a start month there are no dates to compute, which counts as success.
    if (mes > 0)
        return Recalcula_e_Grava_AnoBase(
            c, idCliente, mes, inteiroDe(cli.value(QStringLiteral("DIA_INICIO_PCMSO_PPRA"))));
    return true;
}

int QtdMesesOcorridos(const QDate& inicio, const QDate& fim)
{
    // Counts calendar months with both ends included and ignores the days: 15/11/2024 to
    // 03/02/2025 gives 12 - 9 + 1 = 4. An end before the start gives 1, so the result can be used
    // as a divisor.
    const int n = (fim.year() - inicio.year()) * 12 + (fim.month() - inicio.month()) + 1;
    return n < 1 ? 1 : n;
}

void AtualizaTipoInscCadSetor(zk::data::Connection& c, int idCliente)
{
    zk::data::Transaction t(c);
    const zk::data::Params p{{QStringLiteral("C"), idCliente}};
    // Only NULLs are filled, so values already chosen survive and a second run changes nothing.
    Sql::exec(c, QStringLiteral("UPDATE CLIENTE_SETOR SET TPINSC = 1 WHERE ID_CLIENTE = :C AND TPINSC IS NULL"), p);
    Sql::exec(c, QStringLiteral("UPDATE CLIENTE_SETOR SET LOCALAMB = 1 WHERE ID_CLIENTE = :C AND LOCALAMB IS NULL"), p);
    t.commit();
}

} // namespace Geral2

namespace Geral {

bool ChecaPCMSOVencido(zk::data::Connection& c, int idClienteSel, const QDateTime& agora)
{
    const auto cli = linha(c,
                           QStringLiteral("SELECT PCMSO_ELABORADO_PELO_CLIENTE, RAZAO_SOCIAL, COORDENACAO_TIPO "
                                          "FROM CLIENTE WHERE ID_CLIENTE = :C"),
                           {{QStringLiteral("C"), idClienteSel}});
    // The check goes on only for a client that exists, whose PCMSO_ELABORADO_PELO_CLIENTE is below
    // 1 and whose COORDENACAO_TIPO is exactly 1; others are never reported as expired.
    if (!cli || inteiroDe(cli->value(0)) >= 1 || inteiroDe(cli->value(2)) != 1)
        return false;
    const QString avulso = textoDe(ColunasParametrosGerais::le(c, { "NOME_CLIENTE_SEM_CONTRATO" }).value(0));
    // The client whose name equals the configured NOME_CLIENTE_SEM_CONTRATO is exempt. The
    // comparison is exact, so case and blanks count.
    if (textoDe(cli->value(1)) == avulso)
        return false;
    const auto fim = linha(c,
                           QStringLiteral("SELECT FIRST 1 DATA_FIM FROM PCMSO WHERE ID_CLIENTE = :C "
                                          "ORDER BY ANO_BASE DESC, ID_PCMSO DESC"),
                           {{QStringLiteral("C"), idClienteSel}});
    // No programme, or one without an end date, is not treated as expired.
    if (!fim || fim->value(0).isNull())
        return false;
    // The end itself already counts: a DATA_FIM of 31/03/2026 00:00 is expired from the first
    // moment of that day.
    return agora >= fim->value(0).toDateTime();
}

void AlinhaDatasPGR(zk::data::Connection& c, int idClienteSel)
{
    Geral::Aguarde(QStringLiteral("Processando PGR..."));
    try {
        // Only the client's newest PGR, the one with the highest ID_CODIGO, is aligned. Without
        // one nothing is written.
        const auto pgr = linha(c,
                               QStringLiteral("SELECT FIRST 1 ID_CODIGO, DATA_INICIO, DATA_FIM FROM PGR "
                                              "WHERE ID_CLIENTE = :C ORDER BY ID_CODIGO DESC"),
                               {{QStringLiteral("C"), idClienteSel}});
        if (pgr) {
            zk::data::Transaction t(c);
            // Both deadlines are set by the same statement, from the start and end dates of the
            // PGR read above, so a row never receives one without the other.
            Sql::exec(c,
                      QStringLiteral("UPDATE PGR_PLANO_ACAO SET PRAZO_CONCLUSAO_ANO_MES_0 = :S, "
                                     "PRAZO_CONCLUSAO_ANO_MES = :E WHERE ID_CODIGO = :K AND ID_CLIENTE = :C "
                                     "AND PRAZO_CONCLUSAO_ANO_MES_0 = ''"),
                      {{QStringLiteral("S"), Geral::DataAnoMes(pgr->value(1).toDate())},
                       {QStringLiteral("E"), Geral::DataAnoMes(pgr->value(2).toDate())},
                       {QStringLiteral("K"), pgr->value(0)},
                       {QStringLiteral("C"), idClienteSel}});
            t.commit();
        }
    } catch (...) {
        Geral::Aguarde(QString());
        throw;
    }
    Geral::Aguarde(QString());
}

std::optional<FormatacaoPCMSO> FormatacaoPCMSOInformativo(zk::data::Connection& c, int idCliente, int idSetor,
                                                          int idFuncao)
{
    // Uses the client's latest base year; callers that already know the year use the overload
    // below and save this query.
    return FormatacaoPCMSOInformativo(c, idCliente, idSetor, idFuncao,
                                      Geral2::UltimoAnoBase_PCMSO(c, idCliente).anoBase);
}

std::optional<FormatacaoPCMSO> FormatacaoPCMSOInformativo(zk::data::Connection& c, int idCliente, int idSetor,
                                                          int idFuncao, int anoBase)
{
    const auto g = Geral2::GrupoPCMSONoAnoBase(c, idCliente, idSetor, idFuncao, anoBase);
    // An empty result means that no group covers this sector and function in the year. A group
    // without risks or exams does give a result, with the fixed sentences below.
    if (!g)
        return std::nullopt;
    FormatacaoPCMSO r;
    r.descricao = g->descricao;
    // The agent's description is a memo; its sortable copy gives the order.
    for (const QSqlRecord& a : Sql::rows(c, QStringLiteral("SELECT a.DESCRICAO FROM ESCOPO_RISCOS_AGENTES r "
                                                           "JOIN AGENTE a ON a.ID_AGENTE = r.ID_AGENTE "
                                                           "WHERE r.ID_ESCOPO = :E "
                                                           "ORDER BY a.DESCRICAO_ORDENADA DESC, a.ID_AGENTE"),
                                         {{QStringLiteral("E"), g->idEscopo}}))
        r.riscos << textoDe(a.value(0));
    // DISTINCT lists a description once even when several exams of the group share it; the risks
    // above are not reduced this way.
    for (const QSqlRecord& x : Sql::rows(c, QStringLiteral("SELECT DISTINCT t.DESCRICAO FROM ESCOPO_EXAMES x "
                                                           "JOIN TIPO_EXAME t ON t.CODIGO = x.ID_EXAME "
                                                           "WHERE x.ID_ESCOPO = :E ORDER BY 1 DESC"),
                                         {{QStringLiteral("E"), g->idEscopo}}))
        r.exames << textoDe(x.value(0));
    // Tested after both loops, so each list reaches the caller with at least one line, and the
    // fixed sentence never appears beside real entries.
    if (r.riscos.isEmpty())
        r.riscos << QStringLiteral("AUSÊNCIA DE RISCOS OCUPACIONAIS ESPECÍFICOS");
    if (r.exames.isEmpty())
        r.exames << QStringLiteral("AUSÊNCIA DE EXAMES COMPLEMENTARES");
    return r;
}

} // namespace Geral

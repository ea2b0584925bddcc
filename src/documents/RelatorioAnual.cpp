/*
 * Builds the annual report of occupational exams of one client: the clinical table by sector and
 * exam type, and the complementary table by sector and exam. processa reads the client once, runs
 * the wanted parts and returns plain rows with totals and percentages. relatorio later turns those
 * rows, the footer from rodape and the period into the printed pages, without touching the
 * database. recusa and perguntaPeriodo work on the dates alone and give the refusal or the
 * question to show before a run. Both parts share one record filter and its parameters, so they
 * cover the same period and record types.
 */
#include "documents/RelatorioAnual.h"

#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/GeralTextos.h"
#include "core/TabelaParametros.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Template.h"
#include "registry/clients/CoordenadorPCMSO.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

// Kept outside the namespaces because Q_INIT_RESOURCE declares its function where it is used and
// does not link from inside one.
static void carregaModelosRelatorioAnual()
{
    Q_INIT_RESOURCE(relatorioanual);
}

namespace RelatorioAnual {

namespace Sql = zk::data::Sql;
namespace R = zk::report;

namespace {

// Compared with the text RetornaDescExame returns, not with the type code.
const QString kDemissional = QStringLiteral("DEMISSIONAL");

// Midnight at the start of the day, so that a date can bound a column that also carries a time.
QVariant dia(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

// The records shared by both parts: the client's closed records of the five
// occupational types in the period, whose sector is still registered.
const char* const kSetor = " JOIN CLIENTE_SETOR s ON s.ID_CLIENTE = f.ID_CLIENTE AND s.CODIGO = f.ID_SETOR";
// The text relies on the aliases f and s of the queries it is joined to, and each name in it must
// be supplied by parametros. The end bound is exclusive.
const char* const kFichas = " WHERE f.ID_CLIENTE = :C AND f.SITUACAO IN (:SA, :SI) "
                            "AND f.TIPO_EXAME IN (:T0, :T1, :T2, :T3, :T4) "
                            "AND f.DATA_EXAME >= :INI AND f.DATA_EXAME < :FIM";

// FIM is the day after the last one: for a period up to 31/12/2025 the test is before 01/01/2026
// 00:00, so an exam at any hour of the last day is still in.
zk::data::Params parametros(const Pedido& p)
{
    return { { QStringLiteral("C"), p.idCliente }, { QStringLiteral("SA"), QStringLiteral("A") },
        { QStringLiteral("SI"), QStringLiteral("I") }, { QStringLiteral("T0"), QStringLiteral("0") },
        { QStringLiteral("T1"), QStringLiteral("1") }, { QStringLiteral("T2"), QStringLiteral("2") },
        { QStringLiteral("T3"), QStringLiteral("3") }, { QStringLiteral("T4"), QStringLiteral("4") },
        { QStringLiteral("INI"), dia(p.inicio) }, { QStringLiteral("FIM"), dia(p.fim.addDays(1)) } };
}

struct DadosCliente {
    QString nome, endereco, bairro, cidade, cnae, cnpj, cep, telefone;
};

// An unknown client gives empty fields rather than an error, and the rows are then built with
// blank client data.
DadosCliente dadosCliente(Connection& c, int idCliente)
{
    DadosCliente d;
    const auto l = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, CIDADE, ESTADO, CNAE, CNPJ_CPF, CEP, TELEFONE "
                       "FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    if (l.empty())
        return d;
    const QSqlRecord& r = l.front();
    d.nome = r.value(0).toString();
    d.endereco = r.value(1).toString();
    d.bairro = r.value(2).toString();
    d.cidade = Geral::RetornaNomeCidade(c, r.value(3).toInt(), r.value(4).toString());
    d.cnae = r.value(5).toString();
    // A client registered by CPF gets the CPF mask, not a cut CNPJ one.
    d.cnpj = Geral::FormataCPFCNPJ(r.value(6).toString());
    d.cep = formataCEP(r.value(7).toString());
    d.telefone = r.value(8).toString();
    return d;
}

// Repeats the client's data in each row, because the report table is flat and has no separate
// client record. The caller fills in the sector, the exam and the totals.
Linha linhaBase(const DadosCliente& d, int idCliente)
{
    Linha l;
    l.idCliente = idCliente;
    l.nomeCliente = d.nome;
    l.endereco = d.endereco;
    l.bairro = d.bairro;
    l.cidade = d.cidade;
    l.cnae = d.cnae;
    l.cnpj = d.cnpj;
    l.cep = d.cep;
    l.telefone = d.telefone;
    return l;
}

// The client's PCMSO base years with their periods, for the year of an exam.
struct AnoBase {
    int ano;
    QDate inicio, fim;
};

// Both ends of a period are included, and a base year without both dates is passed over. If
// periods overlap, the first in the list wins, which is the lowest year as complementar loads
// them. An exam of 10/02/2026 belongs to 2025 when that period runs from 01/03/2025 to 28/02/2026;
// an exam outside all periods takes `ultimo`.
int anoDoExame(const QVector<AnoBase>& anos, const QDate& exame, int ultimo)
{
    for (const AnoBase& a : anos)
        if (a.inicio.isValid() && a.fim.isValid() && exame >= a.inicio && exame <= a.fim)
            return a.ano;
    return ultimo;
}

// Whole percent, rounded down: 3 of 8 gives 37. The test keeps an empty run from dividing by zero.
void progride(const zk::Progresso& p, int feitas, int total)
{
    if (total > 0)
        p.avanca(feitas * 100 / total);
}

// Adds one row to r.clinico for each sector and exam type found. The database does the counting,
// so the loop only names and completes the groups.
void clinico(Connection& c, const Pedido& p, const DadosCliente& cli, Resultado& r, const zk::Progresso& progresso)
{
    // Counted by the engine per sector and type: a return before the limit
    // (or none) counts for the next year.
    const QDate limite = Geral::SomaAno(p.fim, 1);
    zk::data::Params par = parametros(p);
    par.insert(QStringLiteral("LIM"), dia(limite));
    const Sql::RowValues grupos = Sql::rowValues(c,
        QStringLiteral("SELECT f.ID_SETOR, f.TIPO_EXAME, s.DESCRICAO, COUNT(*), SUM(IIF(f.SITUACAO = :SA, 1, 0)), "
                       "SUM(IIF(f.DATA_RETORNO IS NULL OR f.DATA_RETORNO < :LIM, 1, 0))")
            + QStringLiteral(" FROM FICHA_MEDICA f") + QLatin1String(kSetor) + QLatin1String(kFichas)
            + QStringLiteral(" GROUP BY f.ID_SETOR, f.TIPO_EXAME, s.DESCRICAO ORDER BY f.ID_SETOR, f.TIPO_EXAME"),
        par);
    // Set before the early return, so the caller can tell a part that found nothing from one that
    // has rows.
    r.existeClinico = grupos.size() > 0;
    if (grupos.size() == 0)
        return;
    progresso.mostra(QStringLiteral("Processando e Calculando Exames Clínicos..."));
    const int n = int(grupos.size());
    for (int i = 0; i < n; ++i) {
        const Sql::RowValues::Row g = grupos[i];
        Linha l = linhaBase(cli, p.idCliente);
        l.idSetor = g.value(0).toInt();
        l.idExame = g.value(1).toString();
        l.descSetor = g.value(2).toString();
        l.descTipoExame = Geral::RetornaDescExame(l.idExame);
        l.totalExames = g.value(3).toInt();
        l.totalAptos = g.value(4).toInt();
        // The filter lets in only situations A and I, so what is not A is I: 40 exams with 37 fit
        // leave 3 unfit.
        l.totalInaptos = l.totalExames - l.totalAptos;
        // A dismissal exam has no follow-up in the next year, whatever return date its record
        // holds.
        l.totalAnoSeguinte = l.descTipoExame == kDemissional ? 0 : g.value(5).toInt();
        l.percentual = percentualClinico(l.totalInaptos, l.totalExames);
        r.clinico.append(l);
        progride(progresso, i + 1, n);
    }
}

// Adds one row to r.complementar for each sector and exam. Unlike the clinical part it counts
// record by record, because the next due date depends on the planning group that applied in the
// year of each exam.
void complementar(Connection& c, const Pedido& p, const DadosCliente& cli, Resultado& r, const zk::Progresso& progresso)
{
    // Serves twice: it selects the functions the query accepts, and it is the fallback year for
    // exams outside all stored periods.
    const int ultimoAno = Geral2::UltimoAnoBase_PCMSO(c, p.idCliente).anoBase;
    const bool externos = ParametrosGerais::le(c).MOSTRAR_EXAMES_EXTERNOS_PCMSO() > 0;
    zk::data::Params par = parametros(p);
    par.insert(QStringLiteral("RN"), QStringLiteral("N"));
    par.insert(QStringLiteral("RA"), QStringLiteral("A"));
    // With external exams off, the third value repeats N, so the query text keeps the same three
    // parameters and lets no E through.
    par.insert(QStringLiteral("RE"), externos ? QStringLiteral("E") : QStringLiteral("N"));
    par.insert(QStringLiteral("ANO"), ultimoAno);
    // EXISTS is used instead of a join so that a function found in several groups does not
    // multiply the exam rows. The order by sector and exam is what the grouping loop below depends
    // on.
    const Sql::RowValues exames = Sql::rowValues(c,
        QStringLiteral("SELECT f.ID_SETOR, e.ID_EXAME, f.TIPO_EXAME, e.DATA_RESULTADO, e.RESULTADO, "
                       "e.RESULTADO_EXTERNO, f.ID_FICHA, f.ID_FUNCAO, f.DATA_EXAME, s.DESCRICAO "
                       "FROM FICHA_MEDICA_EXAMES e JOIN FICHA_MEDICA f ON f.ID_FICHA = e.ID_FICHA")
            + QLatin1String(kSetor) + QLatin1String(kFichas)
            + QStringLiteral(
                " AND e.DATA_RESULTADO IS NOT NULL AND e.RESULTADO IN (:RN, :RA, :RE) "
                "AND EXISTS (SELECT 1 FROM ESCOPO_PCMSO g JOIN ESCOPO_FUNCOES gf ON gf.ID_ESCOPO = g.ID_ESCOPO "
                "WHERE g.ID_CLIENTE = f.ID_CLIENTE AND g.ANO_BASE = :ANO AND gf.ID_FUNCAO = f.ID_FUNCAO) "
                "ORDER BY f.ID_CLIENTE, f.ID_SETOR, e.ID_EXAME, f.ID_FICHA, e.DATA_MARCACAO"),
        par);
    // A record's exam marked twice counts once.
    std::vector<Sql::RowValues::Row> linhas;
    // Keyed by record and exam. The rows arrive by DATA_MARCACAO within that pair, so the first
    // marking in that order is the one kept.
    QSet<QPair<int, QString>> vistos;
    for (qsizetype i = 0; i < exames.size(); ++i) {
        const Sql::RowValues::Row e = exames[i];
        if (!vistos.contains({ e.value(6).toInt(), e.value(1).toString() })) {
            vistos.insert({ e.value(6).toInt(), e.value(1).toString() });
            linhas.push_back(e);
        }
    }
    r.existeComplementar = !linhas.empty();
    if (linhas.empty())
        return;
    progresso.mostra(QStringLiteral("Processando e Calculando Exames Complementares..."));

    QVector<AnoBase> anos;
    for (const QSqlRecord& a :
        Sql::rows(c,
            QStringLiteral("SELECT ANO_BASE, DATA_INICIO, DATA_FIM FROM PCMSO WHERE ID_CLIENTE = :C ORDER BY ANO_BASE"),
            { { QStringLiteral("C"), p.idCliente } }))
        anos.append(AnoBase { a.value(0).toInt(), a.value(1).toDate(), a.value(2).toDate() });
    const QDate limite = Geral::SomaAno(p.fim, 1);
    // The group of a sector and function in a year, and its months for an
    // exam and kind, looked up once.
    QHash<QString, int> grupos;
    // The flag in the key is needed because admission and the other types read different columns
    // of the same exam row.
    std::map<std::tuple<int, QString, bool>, int> mesesDoGrupo;
    // Months until the exam is due again for this row, or 0 when its sector and function had no
    // group in that year.
    const auto meses = [&](const Sql::RowValues::Row& e) {
        const QString tipo = e.value(2).toString();
        const int ano = anoDoExame(anos, e.value(8).toDate(), ultimoAno);
        const QString chave = QStringLiteral("%1/%2/%3").arg(e.value(0).toInt()).arg(e.value(7).toInt()).arg(ano);
        if (!grupos.contains(chave)) {
            const auto g = Geral2::GrupoPCMSONoAnoBase(c, p.idCliente, e.value(0).toInt(), e.value(7).toInt(), ano);
            // The 0 for "no group" is stored too, so a failed lookup is not repeated for each row.
            grupos.insert(chave, g ? g->idEscopo : 0);
        }
        const int grupo = grupos.value(chave);
        if (grupo == 0)
            return 0;
        // Type 0 takes the months after admission; another type takes the regular interval. Only
        // the column name is put into the text, chosen from two fixed words, while the values stay
        // bound.
        const bool admissional = tipo == QLatin1String("0");
        const std::tuple<int, QString, bool> k { grupo, e.value(1).toString(), admissional };
        const auto it = mesesDoGrupo.find(k);
        if (it != mesesDoGrupo.end())
            return it->second;
        const int m = Sql::value(c,
            QStringLiteral("SELECT %1 FROM ESCOPO_EXAMES WHERE ID_ESCOPO = :G AND ID_EXAME = :X")
                .arg(admissional ? QStringLiteral("MESES_APOS_ADMISSAO") : QStringLiteral("MESES_PERIODICIDADE")),
            { { QStringLiteral("G"), grupo }, { QStringLiteral("X"), std::get<1>(k) } })
                          .toInt();
        mesesDoGrupo.emplace(k, m);
        return m;
    };

    const int n = int(linhas.size());
    // No step here: the inner loop moves `i` on. Its first test compares a row with itself, so
    // each turn takes at least one row and the loop ends.
    for (int i = 0; i < n;) {
        const Sql::RowValues::Row g = linhas[size_t(i)];
        Linha l = linhaBase(cli, p.idCliente);
        l.idSetor = g.value(0).toInt();
        l.idExame = g.value(1).toString();
        l.descSetor = g.value(9).toString();
        l.descTipoExame = Geral::RetornaDescExameCompl(c, p.idEmpresa, l.idExame);
        for (; i < n && linhas[size_t(i)].value(0).toInt() == l.idSetor
             && linhas[size_t(i)].value(1).toString() == l.idExame;
             ++i) {
            const Sql::RowValues::Row e = linhas[size_t(i)];
            ++l.totalExames;
            const QString tipo = e.value(2).toString();
            // Only types 0 and 1 count for the next year. With a limit of 31/12/2026, a result of
            // 10/05/2025 counts at 12 months (10/05/2026) but not at 24 (10/05/2027). A due date
            // equal to the limit counts.
            if ((tipo == QLatin1String("0") || tipo == QLatin1String("1"))
                && Geral::SomaMes(e.value(3).toDate(), meses(e)) <= limite)
                ++l.totalAnoSeguinte;
            QString resultado = e.value(4).toString();
            // An external exam is judged by its own result text, and a blank one is taken as N.
            if (resultado == QLatin1String("E")) {
                resultado = e.value(5).toString().trimmed();
                if (resultado.isEmpty())
                    resultado = QStringLiteral("N");
            }
            // Another result text adds to totalExames only, so the two totals may sum to less than
            // it.
            if (resultado == QLatin1String("N"))
                ++l.totalAptos;
            else if (resultado == QLatin1String("A"))
                ++l.totalInaptos;
            progride(progresso, i + 1, n);
        }
        l.percentual = percentualComplementar(l.totalInaptos, l.totalExames);
        r.complementar.append(l);
    }
    // All rows carry the same client here, so the sector name decides first and then the exam
    // name. Comparing through Geral keeps the order the same as in tabela.
    std::stable_sort(r.complementar.begin(), r.complementar.end(), [](const Linha& a, const Linha& b) {
        if (const int c = Geral::ComparaTexto(a.nomeCliente, b.nomeCliente); c != 0)
            return c < 0;
        if (const int c = Geral::ComparaTexto(a.descSetor, b.descSetor); c != 0)
            return c < 0;
        return Geral::MenorTexto(a.descTipoExame, b.descTipoExame);
    });
}

// n / d to two decimals, exactly; `par` rounds a half to the even neighbour,
// otherwise away from zero (the counts are never negative).
double centesimos(qint64 n, qint64 d, bool par)
{
    // No exams gives 0 percent instead of a division by zero.
    if (d <= 0)
        return 0;
    qint64 q = n / d;
    // Comparing twice the remainder with the divisor finds the half without fractions. For 10000 /
    // 32 the quotient is 312 and the remainder 16, an exact half; 312 is even, so `par` keeps
    // 3.12. For 30000 / 32 it is 937 and a half, and 937 goes up to 9.38.
    const qint64 resto2 = (n % d) * 2;
    if (resto2 > d || (resto2 == d && (!par || q % 2 != 0)))
        ++q;
    return double(q) / 100.0;
}

} // namespace

// Runs the wanted parts one after the other on the same client data. A part not asked for leaves
// its rows empty.
Resultado processa(Connection& c, const Pedido& p, const zk::Progresso& progresso)
{
    Resultado r;
    zk::FimDoProgresso fim(progresso);
    const DadosCliente cli = dadosCliente(c, p.idCliente);
    if (p.clinico) {
        progresso.mostra(QStringLiteral("Processando Relatório Anual..."));
        clinico(c, p, cli, r, progresso);
    }
    if (p.complementar) {
        progresso.mostra(QStringLiteral("Processando Relatório Complementar..."));
        complementar(c, p, cli, r, progresso);
    }
    return r;
}

// Share of unfit results in percent with two decimals: 3 of 40 gives 7.5. It goes through a double
// and BRound, whereas the complementary share is worked out in whole numbers.
double percentualClinico(int inaptos, int total)
{
    if (total <= 0)
        return 0;
    return Geral::BRound(double(inaptos) * 100.0 / double(total), 2);
}

double percentualComplementar(int alterados, int total)
{
    // The factor 10000 is 100 percent times 100 hundredths: 2 of 3 becomes 20000 / 3, rounded to
    // 6667, which is 66.67. Widening before the product keeps it from overflowing an int.
    return centesimos(qint64(alterados) * 10000, total, true);
}

// 12345678 becomes 12345-678, and characters after the eighth are dropped. A blank code stays
// empty, so no lone hyphen is printed.
QString formataCEP(const QString& cep)
{
    const QString d = cep.trimmed();
    if (d.isEmpty())
        return {};
    return d.left(5) + QLatin1Char('-') + d.mid(5, 3);
}

// Gives the first reason not to print, or nothing when the request can go on. The order of the
// tests decides which message is seen: date order, then the kind of report, then missing dates.
std::optional<Recusa> recusa(const QString& inicial, const QString& final_, bool anual, bool complementar)
{
    // An untouched input mask holds only slashes, spaces and underscores, and so counts as empty.
    const auto vazia = [](const QString& t) {
        QString d = t;
        d.remove(QLatin1Char('/')).remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
        return d.isEmpty();
    };
    const auto data = [](const QString& t) { return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy")); };
    // An invalid date skips its own order test.
    const bool iniValida = !vazia(inicial) && Geral::DataValida(inicial.trimmed());
    const bool fimValida = !vazia(final_) && Geral::DataValida(final_.trimmed());
    // When both dates are valid and reversed, such as 10/03/2025 and 01/03/2025, this test answers
    // first and points to the initial date.
    if (iniValida && !vazia(final_) && data(final_).isValid() && data(inicial) > data(final_))
        return Recusa { QStringLiteral("Data Inicial maior que Data Final"), Campo::DataInicial };
    if (fimValida && !vazia(inicial) && data(inicial).isValid() && data(final_) < data(inicial))
        return Recusa { QStringLiteral("Data Final menor que Data Inicial"), Campo::DataFinal };
    if (!anual && !complementar)
        return Recusa { QStringLiteral("Favor escolher pelo menos um tipo de impressão.") };
    if (vazia(inicial) || vazia(final_))
        return Recusa { QStringLiteral("Favor preencher Data Inicial e Data Final") };
    return std::nullopt;
}

// One year less a day, so that the next period starts on the same date: 01/03/2025 ends on
// 28/02/2026.
QDate fimPeriodoPCMSO(const QDate& inicio)
{
    return Geral::SomaAno(inicio, 1).addDays(-1);
}

// Returns the question to ask only when the filter does not end where a full period from the same
// start would. From 01/03/2025, an end of 31/12/2025 asks, while 28/02/2026 gives nothing.
std::optional<QString> perguntaPeriodo(const QDate& inicio, const QDate& fim)
{
    const QDate fimPeriodo = fimPeriodoPCMSO(inicio);
    if (fim == fimPeriodo)
        return std::nullopt;
    const auto t = [](const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    const QString traco = QStringLiteral("---------------");
    return QStringList { QStringLiteral("As datas do período do PCMSO"),
        QStringLiteral("diferem das datas inicias/finais de"),
        QStringLiteral("filtragem dos dados do Relatório Anual (QUADRO III):"), QString(), traco,
        QStringLiteral("Data Inicial do Periodo: ") + t(inicio),
        QStringLiteral("Data Final do Período: ") + t(fimPeriodo), traco,
        QStringLiteral("Data Inicial de Filtragem: ") + t(inicio), QStringLiteral("Data Final de Filtragem: ") + t(fim),
        traco, QString(), QStringLiteral("Deseja manter as datas de filtragem dos dados?") }
        .join(QLatin1Char('\n'));
}

// Collects the footer: the coordinating doctor's data and one line about the clinic. The two
// lookups are independent, so a missing doctor or clinic leaves just its own fields empty.
Rodape rodape(Connection& c, int idCliente, int medicoParametro, int idEmpresa)
{
    Rodape r;
    const int medico = CoordenadorPCMSO::doCliente(c, idCliente, medicoParametro);
    const auto m = Sql::rows(c,
        QStringLiteral(
            "SELECT NOME, ENDERECO, BAIRRO, CEP, CIDADE, ESTADO, CRM, REG_MTB FROM MEDICO WHERE ID_MEDICO = :M"),
        { { QStringLiteral("M"), medico } });
    if (!m.empty()) {
        const QSqlRecord& x = m.front();
        r.nome = x.value(0).toString();
        r.endereco = x.value(1).toString();
        r.bairro = x.value(2).toString();
        r.cep = formataCEP(x.value(3).toString());
        r.cidade = Geral::RetornaNomeCidade(c, x.value(4).toInt(), x.value(5).toString());
        r.estado = x.value(5).toString();
        r.crm = x.value(6).toString();
        r.mtb = x.value(7).toString();
    }
    const auto e = Sql::rows(c,
        QStringLiteral(
            "SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, CIDADE, ESTADO, TELEFONE FROM CLINICA WHERE ID_EMPRESA = :E"),
        { { QStringLiteral("E"), idEmpresa } });
    if (!e.empty()) {
        const QSqlRecord& x = e.front();
        // The parts are joined as they come, so an empty one still leaves its hyphen.
        r.nomeEmpresa = QStringList { x.value(0).toString(), x.value(1).toString(), x.value(2).toString(),
            Geral::RetornaNomeCidade(c, x.value(3).toInt(), x.value(4).toString()), x.value(4).toString(),
            x.value(5).toString() }
                            .join(QLatin1Char('-'));
    }
    return r;
}

namespace {

// Takes the rows by value because it sorts them; the caller's result keeps its order. The clinical
// rows arrive ordered by codes and get their order by name here.
std::shared_ptr<R::MemoryTable> tabela(QVector<Linha> linhas)
{
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
        if (const int c = Geral::ComparaTexto(a.descSetor, b.descSetor); c != 0)
            return c < 0;
        return Geral::MenorTexto(a.descTipoExame, b.descTipoExame);
    });
    auto t = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("ID_CLIENTE"), QStringLiteral("DESC_SETOR"),
        QStringLiteral("DESC_TIPO_EXAME"), QStringLiteral("TOTAL_EXAMES_REALIZADOS"), QStringLiteral("TOTAL_APTOS"),
        QStringLiteral("TOTAL_INAPTOS"), QStringLiteral("TOTAL_ANO_SEGUINTE"), QStringLiteral("NOME_CLIENTE"),
        QStringLiteral("ENDERECO"), QStringLiteral("BAIRRO"), QStringLiteral("CEP"), QStringLiteral("CIDADE"),
        QStringLiteral("ESTADO"), QStringLiteral("CNAE"), QStringLiteral("CNPJ"), QStringLiteral("TELEFONE"),
        QStringLiteral("TOTAL_100_ANUAL_EXAMES") });
    // Values go in by position, so a new or moved column must change in the header list above and
    // in this row alike.
    for (const Linha& l : linhas)
        t->appendRow({ l.idCliente, l.descSetor, l.descTipoExame, l.totalExames, l.totalAptos, l.totalInaptos,
            l.totalAnoSeguinte, l.nomeCliente, l.endereco, l.bairro, l.cep, l.cidade, l.estado, l.cnae, l.cnpj,
            l.telefone.left(30), l.percentual });
    return t;
}

} // namespace

R::PreparedReport relatorio(const Resultado& r, const QString& dataInicial, const QString& dataFinal, const Rodape& rp,
    bool anual, bool complementar)
{
    // A local static runs its initialiser once, so the resources are registered at the first
    // report and not again. This must stay ahead of the template load, which looks for the model
    // by name.
    static const bool carregados = (carregaModelosRelatorioAnual(), true);
    (void)carregados;
    R::Template t = R::Template::load(QStringLiteral("RelatorioAnual"));
    // Pages are addressed by position: the first is the clinical table and the second the
    // complementary one. A part that was asked for but found no rows is hidden as well.
    t.pages[0].visible = anual && !r.clinico.isEmpty();
    t.pages[1].visible = complementar && !r.complementar.isEmpty();
    R::ReportData d;
    // Both data sets are registered even when their page is hidden, each possibly with no rows.
    d.addDataSet(QStringLiteral("frdsAnual"), tabela(r.clinico));
    d.addDataSet(QStringLiteral("frdsComplementar"), tabela(r.complementar));
    // The dates are printed as the text the caller passes, with no parsing or formatting here.
    d.setVariable(
        QStringLiteral("PERIODO"), QStringLiteral("PERÍODO DE ") + dataInicial + QStringLiteral(" A ") + dataFinal);
    d.setVariable(QStringLiteral("Nome_Empresa"), rp.nomeEmpresa);
    d.setVariable(QStringLiteral("CEP_MEDICO"), rp.cep);
    d.setVariable(QStringLiteral("MEDICO_NOME"), rp.nome);
    d.setVariable(QStringLiteral("MEDICO_ENDERECO"), rp.endereco);
    d.setVariable(QStringLiteral("MEDICO_BAIRRO"), rp.bairro);
    d.setVariable(QStringLiteral("MEDICO_CIDADE"), rp.cidade);
    d.setVariable(QStringLiteral("MEDICO_ESTADO"), rp.estado);
    d.setVariable(QStringLiteral("MEDICO_CRM"), rp.crm);
    d.setVariable(QStringLiteral("MEDICO_MTB"), rp.mtb);
    return R::build(t, d);
}

} // namespace RelatorioAnual

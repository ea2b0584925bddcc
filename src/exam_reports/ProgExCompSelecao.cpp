/*
 * Works out which complementary exams the selected employees are due for, and shapes the result
 * for printing. empregados supplies the list to select from, recusa checks the request, and
 * programa turns the selected employees into one row per due exam with its price, plus a count per
 * exam. ordena and grade then work on those rows without touching the database: one sorts them for
 * a grouping, the other turns them into a table of employees against exams. Texts are sorted by
 * collation key but matched by their exact value.
 */
#include "exam_reports/ProgExCompSelecao.h"

#include "core/GeralDatas.h"
#include "core/GeralPCMSO.h"
#include "core/GeralPrecos.h"
#include "core/GeralTextos.h"
#include "platform/data/Sql.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace Sql = zk::data::Sql;

namespace RelatoriosExames::ProgExComp {

namespace {

int inteiro(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

QString chave(const QString& t)
{
    return Geral::ChaveColacao(t);
}

// The exam's description and lab flag in the current company's catalogue.
const QString kCatalogo = QStringLiteral(
    "(SELECT FIRST 1 t.DESCRICAO FROM TIPO_EXAME t WHERE t.ID_EMPRESA = :EMP AND t.CODIGO = x.ID_EXAME "
    "ORDER BY t.CODIGO_SERVICO), "
    "(SELECT FIRST 1 t.GENERICO_LABORATORIAL FROM TIPO_EXAME t WHERE t.ID_EMPRESA = :EMP AND t.CODIGO = x.ID_EXAME "
    "ORDER BY t.CODIGO_SERVICO)");

// The description must match exactly. A NULL lab flag arrives as 0 through inteiro, so such an
// exam counts as generic, not as laboratory.
bool passaFiltros(const Filtro& f, const QString& descricao, int genericoLaboratorial)
{
    if (!f.exame.isEmpty() && descricao != f.exame)
        return false;
    if (f.selExame == SelExame::Genericos && genericoLaboratorial == 1)
        return false;
    if (f.selExame == SelExame::Laboratoriais && genericoLaboratorial != 1)
        return false;
    return true;
}

} // namespace

// Cancelling ends the reading but still returns the employees read so far, without a sign that the
// list is partial.
QVector<Empregado> empregados(zk::data::Connection& c, int idCliente, const zk::Progresso& progresso)
{
    zk::FimDoProgresso fim(progresso);
    progresso.mostra(QStringLiteral("Processando Empregados..."));
    QVector<Empregado> r;
    const auto linhas = Sql::rowValues(c,
        QStringLiteral("SELECT e.CODIGO, e.NOME, e.ID_CLIENTE, e.CODIGO_FUNCAO, "
                       "e.CODIGO_SETOR, c.CNPJ_CPF FROM EMPREGADO e "
                       "JOIN CLIENTE c ON c.ID_CLIENTE = e.ID_CLIENTE "
                       "WHERE e.ID_CLIENTE = :C AND e.DEMITIDO IS NULL "
                       "AND e.NOME IS NOT NULL AND e.NOME <> '' "
                       "ORDER BY e.NOME, e.CODIGO"),
        { { QStringLiteral("C"), idCliente } });
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const auto l = linhas[i];
        // Filled by position: the order of the SELECT's columns and that of the struct's members
        // must change together.
        r.push_back({ inteiro(l.value(0)), texto(l.value(1)), inteiro(l.value(2)), inteiro(l.value(3)),
            inteiro(l.value(4)), texto(l.value(5)), false });
        progresso.avanca(int((i + 1) * 100 / linhas.size()));
        if (progresso.cancelou())
            break;
    }
    return r;
}

// The first failing check decides the message. The date and time matter for a convocation only;
// blanks count as not filled in.
std::optional<QString> recusa(bool anoBaseEhOUltimo, bool convocacao, const QString& dataHora, int selecionados)
{
    if (!anoBaseEhOUltimo)
        return QStringLiteral("O Ano Base selecionado é inválido. Favor selecionar o\n"
                              "Ano Base correto, ou caso não exista, criá-lo em \n"
                              "formatação do PCMSO");
    if (convocacao && dataHora.trimmed().isEmpty())
        return QStringLiteral("Data e Hora do atendimento não informado");
    if (selecionados <= 0)
        return QStringLiteral("Favor selecionar pelo menos um empregado.");
    return std::nullopt;
}

// An employee without any medical record is due today for the exams of the group; otherwise the
// latest record and the group's intervals give the due dates. A cancel returns the rows gathered
// so far, unsorted and without the summary, with cancelado set.
Resultado programa(
    zk::data::Connection& c, const Filtro& f, const QVector<Empregado>& empregados, const zk::Progresso& progresso)
{
    Resultado r;
    zk::FimDoProgresso fim(progresso);
    progresso.mostra(QStringLiteral("Processando... "));
    Geral::CalculoPreco precos(c, Geral::CalculoPreco::Estado { f.idEmpresa, {}, {} });
    // Employees without a record: one row per employee, group, function and
    // exam (two employees of one group each get theirs).
    std::set<std::tuple<int, int, int, QString>> semFicha;
    int feitos = 0;
    int total = 0;
    // Counts the selected employees alone, so that the progress reaches 100 at the last of them.
    for (const Empregado& e : empregados)
        total += e.selecionado ? 1 : 0;

    for (const Empregado& e : empregados) {
        if (!e.selecionado)
            continue;
        const auto cli = Sql::rows(c,
            QStringLiteral("SELECT c.RAZAO_SOCIAL, c.CNPJ_CPF, "
                           "(SELECT s.DESCRICAO FROM CLIENTE_SETOR s WHERE s.ID_CLIENTE = "
                           "c.ID_CLIENTE AND s.CODIGO = :S), "
                           "(SELECT fu.DESCRICAO FROM CLIENTE_FUNCAO fu WHERE fu.ID_CLIENTE = "
                           "c.ID_CLIENTE AND fu.CODIGO = :F) "
                           "FROM CLIENTE c WHERE c.ID_CLIENTE = :C"),
            { { QStringLiteral("C"), e.idCliente }, { QStringLiteral("S"), e.idSetor },
                { QStringLiteral("F"), e.idFuncao } });
        Linha base;
        base.nome = e.nome;
        base.codigoEmpregado = e.idEmpregado;
        base.idFuncao = e.idFuncao;
        // Without a client row the company, sector and function texts stay empty, but the employee
        // is still processed.
        if (!cli.empty()) {
            base.razaoSocial = texto(cli.front().value(0));
            base.cnpj = texto(cli.front().value(1));
            base.descSetor = texto(cli.front().value(2));
            base.descFuncao = texto(cli.front().value(3));
        }
        // Called after an exam has passed its filters, so refused exams cost no price calculation.
        const auto acrescenta = [&](const QString& exame, const QString& descricao, int idEscopo, const QDate& data) {
            Linha l = base;
            l.idExame = exame;
            l.descExame = descricao;
            l.idEscopo = idEscopo;
            l.dataVencimento = data;
            l.valor = precos.complementar(e.idEmpregado, e.idCliente, 0, exame, Geral::CalculoPreco::DadosFicha {});
            r.linhas.push_back(l);
        };

        // Any record counts here, whatever its situation. An employee whose records are all
        // outside 'A' and 'I' therefore takes the second path and gets no rows unless f.pendentes
        // is set.
        const bool temFicha = !Sql::value(c,
            QStringLiteral("SELECT FIRST 1 1 FROM FICHA_MEDICA WHERE ID_EMPREGADO = :E"),
            { { QStringLiteral("E"),
                e.idEmpregado } }).isNull();
        if (!temFicha) {
            // Due for every exam of the group, today.
            if (const auto g = Geral2::GrupoPCMSONoAnoBase(c, e.idCliente, e.idSetor, e.idFuncao, f.anoBase)) {
                const auto exames = Sql::rowValues(c,
                    QStringLiteral("SELECT x.ID_EXAME, %1 FROM ESCOPO_EXAMES x "
                                   "WHERE x.ID_ESCOPO = :G ORDER BY x.ID_EXAME")
                        .arg(kCatalogo),
                    { { QStringLiteral("G"), g->idEscopo }, { QStringLiteral("EMP"), f.idEmpresa } });
                for (qsizetype i = 0; i < exames.size(); ++i) {
                    const QString exame = texto(exames[i].value(0));
                    const QString descricao = texto(exames[i].value(1));
                    if (!passaFiltros(f, descricao, inteiro(exames[i].value(2))))
                        continue;
                    // An exam listed twice in the group, or an employee passed twice, still gives
                    // one row.
                    const auto k = std::make_tuple(e.idEmpregado, g->idEscopo, e.idFuncao, exame);
                    if (semFicha.count(k) > 0)
                        continue;
                    semFicha.insert(k);
                    acrescenta(exame, descricao, g->idEscopo, f.hoje);
                }
            }
        } else {
            // The last record by exam date, then record id.
            QString sql = QStringLiteral("SELECT FIRST 1 f.ID_FICHA, f.TIPO_EXAME, f.DATA_EXAME FROM FICHA_MEDICA f "
                                         "JOIN EMPREGADO e ON e.CODIGO = f.ID_EMPREGADO WHERE f.ID_EMPREGADO = :E "
                                         "AND (e.DEMITIDO IS NULL OR e.DEMITIDO = '')");
            // f.pendentes drops the condition on the situation, so the latest record is taken
            // whatever its state.
            if (!f.pendentes)
                sql += QStringLiteral(" AND f.SITUACAO IN ('A', 'I')");
            sql += QStringLiteral(" ORDER BY f.DATA_EXAME DESC, f.ID_FICHA DESC");
            const auto ficha = Sql::rows(c, sql, { { QStringLiteral("E"), e.idEmpregado } });
            if (!ficha.empty()) {
                const QString tipo = texto(ficha.front().value(1));
                const QDate dataExame = ficha.front().value(2).toDate();
                const bool periodico
                    = tipo == QLatin1String("1") || tipo == QLatin1String("2") || tipo == QLatin1String("3");
                // The record's exams that the employee's group of the base year
                // holds; of several groups, the oldest.
                const auto exames = Sql::rowValues(c,
                    QStringLiteral("SELECT x.ID_EXAME, %1, x.MESES_APOS_ADMISSAO, x.MESES_PERIODICIDADE, "
                                   "g.ID_ESCOPO FROM FICHA_MEDICA_EXAMES fe "
                                   "JOIN ESCOPO_EXAMES x ON x.ID_EXAME = fe.ID_EXAME "
                                   "JOIN ESCOPO_PCMSO g ON g.ID_ESCOPO = x.ID_ESCOPO "
                                   "JOIN ESCOPO_FUNCOES gf ON gf.ID_ESCOPO = g.ID_ESCOPO "
                                   "WHERE fe.ID_FICHA = :FICHA AND g.ID_CLIENTE = :C AND g.ANO_BASE = :A "
                                   "AND g.ID_SETOR = :S AND gf.ID_FUNCAO = :F ORDER BY fe.ID_EXAME, g.ID_ESCOPO")
                        .arg(kCatalogo),
                    { { QStringLiteral("FICHA"), ficha.front().value(0) }, { QStringLiteral("C"), e.idCliente },
                        { QStringLiteral("A"), f.anoBase }, { QStringLiteral("S"), e.idSetor },
                        { QStringLiteral("F"), e.idFuncao }, { QStringLiteral("EMP"), f.idEmpresa } });
                QString anterior;
                for (qsizetype i = 0; i < exames.size(); ++i) {
                    const auto l = exames[i];
                    const QString exame = texto(l.value(0));
                    // The query sorts by exam and then by group, so repeats of an exam are
                    // adjacent and the lowest ID_ESCOPO comes first. anterior is set before the
                    // checks below: if the first group's interval rules the exam out, the other
                    // groups are not tried. The test on i keeps an empty code in the first row
                    // from matching the still empty anterior.
                    if (i > 0 && exame == anterior)
                        continue;
                    anterior = exame;
                    // Column 4 is MESES_PERIODICIDADE, used for types 1, 2 and 3; the other types
                    // use column 3, MESES_APOS_ADMISSAO.
                    const int meses = periodico ? inteiro(l.value(4)) : inteiro(l.value(3));
                    // A NULL interval reads as 0 and gives no due date. Without a valid limit date
                    // this path yields no rows, whereas employees without a record do not depend
                    // on the limit.
                    if (meses < 1 || !f.dataLimite.isValid())
                        continue;
                    const QDate vence = Geral::SomaMes(dataExame, meses);
                    // The limit day itself is included. An exam of 10/03/2024 with 12 months falls
                    // due on 10/03/2025: a limit of that day keeps it, one of 09/03/2025 drops it.
                    if (vence > f.dataLimite)
                        continue;
                    const QString descricao = texto(l.value(1));
                    if (!passaFiltros(f, descricao, inteiro(l.value(2))))
                        continue;
                    acrescenta(exame, descricao, inteiro(l.value(5)), vence);
                    if (progresso.cancelou()) {
                        r.cancelado = true;
                        return r;
                    }
                }
            }
        }
        // Integer division: after the second of three employees this gives 200 / 3 = 66.
        progresso.avanca(++feitos * 100 / std::max(total, 1));
        if (progresso.cancelou()) {
            r.cancelado = true;
            return r;
        }
    }

    // Sorting first lets the summary count in one pass, comparing each row with the last entry
    // only. Rows A, A, B give A 2 and B 1.
    std::stable_sort(r.linhas.begin(), r.linhas.end(),
        [](const Linha& a, const Linha& b) { return chave(a.descExame) < chave(b.descExame); });
    for (const Linha& l : r.linhas) {
        if (!r.sumario.isEmpty() && r.sumario.back().descExame == l.descExame)
            ++r.sumario.back().total;
        else
            r.sumario.push_back({ l.descExame, 1 });
    }
    return r;
}

// Sorts by company first, then by the chosen grouping. The sort is stable, so rows with equal keys
// keep the order they came in.
void ordena(QVector<Linha>& linhas, Agrupar agrupar)
{
    using K = std::tuple<QString, QString, QString, int>;
    auto k = [agrupar](const Linha& l) -> K {
        switch (agrupar) {
        case Agrupar::Exame:
            return { chave(l.razaoSocial), chave(l.descExame), chave(l.nome), l.codigoEmpregado };
        case Agrupar::Setor:
            return { chave(l.razaoSocial), chave(l.descSetor), chave(l.nome), l.codigoEmpregado };
        default:
            // The code is joined to the name so that the exams of two employees with the same name
            // do not mix. The separator, character 1, sorts before printable characters. The code
            // is compared as text here, so 10 comes before 9.
            return { chave(l.razaoSocial), chave(l.nome) + QChar(1) + QString::number(l.codigoEmpregado),
                chave(l.descExame), 0 };
        }
    };
    std::stable_sort(linhas.begin(), linhas.end(), [&](const Linha& a, const Linha& b) { return k(a) < k(b); });
}

// Builds the table from a sorted copy, leaving the caller's rows as they are. Rows with an empty
// exam description are left out.
Grade grade(const QVector<Linha>& linhas)
{
    Grade g;
    QVector<Linha> ordem = linhas;
    std::stable_sort(ordem.begin(), ordem.end(),
        [](const Linha& a, const Linha& b) { return chave(a.descExame) < chave(b.descExame); });
    // The table holds at most 18 exam columns, given out in collation order of the description.
    for (const Linha& l : ordem)
        if (!l.descExame.isEmpty() && !g.colunas.contains(l.descExame) && g.colunas.size() < 18)
            g.colunas << l.descExame;
    std::sort(
        g.colunas.begin(), g.colunas.end(), [](const QString& a, const QString& b) { return chave(a) < chave(b); });

    // One row per client and employee (by code: names repeat).
    std::map<std::pair<QString, int>, qsizetype> linhaDe;
    std::set<std::tuple<QString, int, QString>> vistos;
    for (const Linha& l : ordem) {
        if (l.descExame.isEmpty())
            continue;
        const auto k = std::make_tuple(l.razaoSocial, l.codigoEmpregado, l.descExame);
        // A second row for the same company, employee and exam adds nothing to the table.
        if (vistos.count(k) > 0)
            continue;
        vistos.insert(k);
        const auto chaveLinha = std::make_pair(l.razaoSocial, l.codigoEmpregado);
        auto it = linhaDe.find(chaveLinha);
        if (it == linhaDe.end()) {
            // The map keeps an index rather than a pointer, since adding a row may move the others
            // in memory.
            it = linhaDe.emplace(chaveLinha, g.linhas.size()).first;
            g.linhas.push_back({});
        }
        LinhaGrade& x = g.linhas[it->second];
        // Each exam of the employee writes these fields again, so the row ends with the
        // description and due date of the last one in order; the marks in incide add up.
        x.razaoSocial = l.razaoSocial;
        x.cnpj = l.cnpj;
        x.nome = l.nome;
        x.descFuncao = l.descFuncao;
        x.descSetor = l.descSetor;
        x.codigoEmpregado = l.codigoEmpregado;
        x.descExame = l.descExame;
        x.dataVencimento = l.dataVencimento;
        const qsizetype col = g.colunas.indexOf(l.descExame);
        // An exam that got no column leaves its employee's row in the table, just without a mark
        // for it.
        if (col >= 0)
            x.incide[col] = true;
    }
    // This has to come last, because it moves the rows that the indexes in linhaDe point to.
    std::stable_sort(g.linhas.begin(), g.linhas.end(), [](const LinhaGrade& a, const LinhaGrade& b) {
        return std::make_tuple(chave(a.razaoSocial), chave(a.nome), chave(a.descExame))
            < std::make_tuple(chave(b.razaoSocial), chave(b.nome), chave(b.descExame));
    });
    return g;
}

} // namespace RelatoriosExames::ProgExComp

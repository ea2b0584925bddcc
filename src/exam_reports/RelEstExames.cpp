/*
 * Turns two grouped queries into one row per exam and lays those rows out as a report. recusa
 * checks the year first, and conta relies on that because it does not test the year again. conta
 * runs both queries with one shared set of bound conditions, merges the groups through a hash of
 * row positions, sorts the rows and stores the filter text beside them. relatorio reads only that
 * result, the filter's base year and the company name, so it needs no connection.
 */
#include "exam_reports/RelEstExames.h"

#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "exam_reports/LayoutColunas.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <QHash>

#include <algorithm>

namespace R = zk::report;
namespace Sql = zk::data::Sql;

namespace RelEstExames {

std::optional<QString> recusa(int anoBase)
{
    // A year of 0, the default in Filtro, is refused here too; nullopt means the count may go
    // ahead.
    if (anoBase < 2000)
        return QStringLiteral("Ano Base inexistente ou inválido. O Ano Base deve ser superior a 2000");
    return std::nullopt;
}

// Builds two parts split by a carriage return: what was left out, then the selection. With both
// flags set the two exclusions are joined by " e "; with neither, the first part is empty and the
// text starts with the carriage return, so the result is never empty.
QString textoFiltro(const Filtro& f)
{
    QString t;
    if (f.excluirAvulso)
        t = QStringLiteral("NÃO INCLUÍDOS os exames tipo \"") + f.nomeAvulso + u'"';
    if (f.naoPendentes)
        t += (t.isEmpty() ? QString() : QStringLiteral(" e "))
            + QStringLiteral("NÃO INCLUIDOS os exames complementares pendentes.");
    t += u'\r';
    switch (f.selecao) {
    case Selecao::Todos:
        return t + QStringLiteral("SELEÇÃO: (TODOS)");
    case Selecao::Cliente:
        return t + QStringLiteral("SELEÇÃO: (CLIENTE ESPECÍFICO) - ") + f.nomeCliente;
    case Selecao::Holding:
        break;
    }
    return t + QStringLiteral("SELEÇÃO: (HOLDING) - ") + f.descHolding;
}

QList<Opcao> holdings(zk::data::Connection& c)
{
    QList<Opcao> r;
    const Sql::RowValues rs
        = Sql::rowValues(c, QStringLiteral("SELECT ID_HOLDING, DESCRICAO FROM HOLDINGS ORDER BY DESCRICAO"));
    for (qsizetype i = 0; i < rs.size(); ++i)
        r.append({ rs[i].value(0).toInt(), rs[i].value(1).toString().trimmed() });
    return r;
}

namespace {

// The client conditions both selections share, on CLIENTE C.
QString condicoes(const Filtro& f, zk::data::Params& p)
{
    QString s;
    if (f.selecao == Selecao::Cliente) {
        s += QStringLiteral(" AND C.ID_CLIENTE = :CLIENTE");
        p.insert(QStringLiteral("CLIENTE"), f.idCliente);
    } else if (f.selecao == Selecao::Holding) {
        s += QStringLiteral(" AND C.ID_HOLDING = :HOLDING");
        p.insert(QStringLiteral("HOLDING"), f.idHolding);
    }
    if (f.excluirAvulso) {
        // In SQL a comparison with NULL is not true, so a client without a RAZAO_SOCIAL is left
        // out along with the walk-in client.
        s += QStringLiteral(" AND C.RAZAO_SOCIAL <> :AVULSO");
        p.insert(QStringLiteral("AVULSO"), f.nomeAvulso);
    }
    return s;
}

} // namespace

Dados conta(zk::data::Connection& c, int idEmpresa, const Filtro& f, const zk::Progresso& progresso)
{
    zk::FimDoProgresso fim(progresso);
    // The range is half open: for base year 2024 it runs from 1 January 2023 up to, but not
    // including, 1 January 2025. An exam at any hour of 31 December 2024 therefore still counts.
    const QDateTime inicio = QDate(f.anoBase - 1, 1, 1).startOfDay();
    const QDateTime depois = QDate(f.anoBase + 1, 1, 1).startOfDay();
    // A row per kind and code: a clinical and a complementary exam of the
    // same code are two rows.
    QHash<QString, int> indice;
    Dados d;
    // Adds one database group to its row, creating the row on first sight. The hash holds
    // positions, not pointers, because appending to the list may move its elements; the reference
    // `l` is taken only after the append for the same reason.
    auto soma = [&](const QString& tipo, const QString& codigo, int ano, int mes, int n) {
        const QString chave = tipo + u'|' + codigo;
        auto it = indice.constFind(chave);
        if (it == indice.constEnd()) {
            Linha l;
            l.tipo = tipo;
            l.codigo = codigo;
            // The description is looked up once per new row, not once per month and year group.
            l.exame
                = tipo == u"A" ? Geral::RetornaDescExame(codigo) : Geral::RetornaDescExameCompl(c, idEmpresa, codigo);
            d.linhas.append(l);
            it = indice.insert(chave, d.linhas.size() - 1);
        }
        Linha& l = d.linhas[*it];
        // A missing date reads as month 0, which would index outside the twelve counters. Its
        // count is dropped, but the row made above stays in the list.
        if (mes < 1 || mes > 12)
            return;
        // Whatever is not the base year goes to the second set. For clinical exams that is just
        // the year before; for complementary ones the range tests DATA_MARCACAO while the year
        // comes from DATA_EXAME, so other years can land there.
        if (ano == f.anoBase) {
            l.mes1[mes - 1] += n;
            l.tot1 += n;
        } else {
            l.mes2[mes - 1] += n;
            l.tot2 += n;
        }
    };

    progresso.mostra(QStringLiteral("Processando Clínicos..."));
    zk::data::Params p { { QStringLiteral("INICIO"), inicio }, { QStringLiteral("DEPOIS"), depois } };
    // Called once, because the same conditions and the same `p` serve both queries; each must
    // therefore use INICIO, DEPOIS and the alias C for CLIENTE.
    const QString clientes = condicoes(f, p);
    // GROUP BY 1, 2, 3 refers to the selected columns by position, so reordering them changes the
    // grouping and the r.value() indexes read further down.
    const Sql::RowValues clinicos = Sql::rowValues(c,
        QStringLiteral("SELECT F.TIPO_EXAME, EXTRACT(YEAR FROM F.DATA_EXAME), EXTRACT(MONTH FROM F.DATA_EXAME), "
                       "COUNT(*) FROM FICHA_MEDICA F JOIN CLIENTE C ON C.ID_CLIENTE = F.ID_CLIENTE "
                       "WHERE F.DATA_EXAME >= :INICIO AND F.DATA_EXAME < :DEPOIS")
            + clientes + QStringLiteral(" GROUP BY 1, 2, 3"),
        p);
    // The one point where a cancel is honoured. The result then has no rows and an empty filter
    // text, unlike a finished count that found no exams, whose filter text is filled.
    if (progresso.cancelou())
        return d;
    progresso.mostra(QStringLiteral("Processando exames complementares..."));
    // Normal and altered results count, and those without one unless left
    // out; not performed, external and any other result never do. The
    // month and year are the record's.
    const QString resultados = f.naoPendentes
        ? QStringLiteral(" AND X.RESULTADO IN ('A', 'N')")
        : QStringLiteral(" AND (X.RESULTADO IN ('A', 'N') OR X.RESULTADO IS NULL OR X.RESULTADO = '')");
    // Unlike the clinical query, this one takes active clients only.
    const Sql::RowValues complementares = Sql::rowValues(c,
        QStringLiteral("SELECT X.ID_EXAME, EXTRACT(YEAR FROM F.DATA_EXAME), EXTRACT(MONTH FROM F.DATA_EXAME), "
                       "COUNT(*) FROM FICHA_MEDICA_EXAMES X JOIN FICHA_MEDICA F ON F.ID_FICHA = X.ID_FICHA "
                       "JOIN CLIENTE C ON C.ID_CLIENTE = F.ID_CLIENTE AND C.ATIVO = 'S' "
                       "WHERE X.DATA_MARCACAO >= :INICIO AND X.DATA_MARCACAO < :DEPOIS")
            + resultados + clientes + QStringLiteral(" GROUP BY 1, 2, 3"),
        p);
    progresso.mostra(QStringLiteral("Lançando Dados - Exames Clínicos..."));
    for (qsizetype i = 0; i < clinicos.size(); ++i) {
        const auto r = clinicos[i];
        soma(QStringLiteral("A"), r.value(0).toString().trimmed(), r.value(1).toInt(), r.value(2).toInt(),
            r.value(3).toInt());
    }
    progresso.mostra(QStringLiteral("Lançando Dados - Exames Complementares..."));
    for (qsizetype i = 0; i < complementares.size(); ++i) {
        const auto r = complementares[i];
        soma(QStringLiteral("B"), r.value(0).toString().trimmed(), r.value(1).toInt(), r.value(2).toInt(),
            r.value(3).toInt());
    }
    // "A" sorts before "B", so the clinical exams come first; rows with equal exam texts keep the
    // order in which they were added.
    std::stable_sort(d.linhas.begin(), d.linhas.end(), [](const Linha& a, const Linha& b) {
        if (a.tipo != b.tipo)
            return a.tipo < b.tipo;
        return Geral::MenorTexto(a.exame, b.exame);
    });
    d.filtro = textoFiltro(f);
    return d;
}

zk::report::PreparedReport relatorio(
    const Dados& d, const Filtro& f, const QString& nomeEmpresa, const QDateTime& agora)
{
    LayoutColunas::carregaModelos();
    const R::Template t = R::Template::load(QStringLiteral("RelEstExames"));
    static const char* const meses[]
        = { "jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez" };
    // The column order here must match the values appended for each row below: 4 texts, jan1 to
    // dez1, jan2 to dez2, then 4 totals, 32 in all.
    QStringList campos { QStringLiteral("codigo"), QStringLiteral("tipo"), QStringLiteral("exame"),
        QStringLiteral("TipoExame") };
    for (const char* m : meses)
        campos << QLatin1String(m) + u'1';
    for (const char* m : meses)
        campos << QLatin1String(m) + u'2';
    campos << QStringLiteral("tot1") << QStringLiteral("tot2") << QStringLiteral("Diferenca")
           << QStringLiteral("Porcento");
    auto tabela = std::make_shared<R::MemoryTable>(campos);
    for (const Linha& l : d.linhas) {
        QVariantList v { l.codigo, l.tipo, l.exame,
            l.tipo == u"A" ? QStringLiteral("EXAMES CLÍNICOS") : QStringLiteral("EXAMES COMPLEMENTARES") };
        for (int n : l.mes1)
            v << n;
        for (int n : l.mes2)
            v << n;
        // With 50 exams in the base year and 40 in the other set, the row ends with 50, 40, 10 and
        // 80.
        v << l.tot1 << l.tot2 << l.diferenca() << l.porcento();
        tabela->appendRow(v);
    }
    R::ReportData rd;
    rd.now = agora;
    rd.addDataSet(QStringLiteral("mdEstExames"), tabela);
    rd.setVariable(QStringLiteral("AnoBase"), f.anoBase);
    rd.setVariable(QStringLiteral("AnoAnterior"), f.anoBase - 1);
    rd.setVariable(QStringLiteral("Filtro"), d.filtro);
    rd.setVariable(QStringLiteral("Nome_Empresa"), nomeEmpresa);
    // The callback keeps a pointer to the local `rd`, which is valid because the report is built
    // before this function returns.
    R::ReportData* self = &rd;
    rd.beforeObject = [self](R::ObjectEvent& ev) {
        if (ev.band.name != u"MasterData1")
            return;
        // Alternate lines, the first white; a negative difference in red.
        const int linha = self->currentRow(QStringLiteral("mdEstExames"));
        ev.object.fill = linha % 2 == 0 ? QColor(Qt::white) : QColor(226, 226, 226);
        if (ev.object.name == u"mDiferenca")
            ev.object.color = self->value(QStringLiteral("mdEstExames"), QStringLiteral("Diferenca")).toInt() < 0
                ? QColor(Qt::red)
                : QColor(Qt::black);
    };
    return R::build(t, rd);
}

} // namespace RelEstExames

/*
 * Turns schedule rows into in-memory tables and binds them to report templates compiled in as
 * resources. linhas reads the actions of one schedule, which listaAcoes and grafico then sort
 * their own way; listagem takes rows already read by its caller. Dates are turned into text before
 * they reach the table. Event handlers adjust bands and objects while build runs, so they rely on
 * locals of the function that called it.
 */
#include "documents/ImpressaoCronogramas.h"

#include "core/GeralDatas.h"
#include "core/GeralTextos.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <QSqlRecord>

#include <algorithm>
#include <memory>

// Kept outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void carregaModelosCronogramas()
{
    Q_INIT_RESOURCE(cronogramas);
}

namespace ImpressaoCronogramas {

namespace R = zk::report;
using Cronogramas::Tipo;
namespace Sql = zk::data::Sql;

namespace {

R::Template modelo(const QString& nome)
{
    // A function-local static registers the resources once, on first use and before the first
    // load, however many reports are built.
    static const bool carregados = (carregaModelosCronogramas(), true);
    (void)carregados;
    return R::Template::load(nome);
}

// An invalid date prints as an empty cell.
QString data(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString dataHora(const QDateTime& d, const QString& formato)
{
    return d.isValid() ? d.toString(formato) : QString();
}

// The values of appendRow go by position, so a column added or moved in the name list needs the
// same change in the row. The action type is stored twice, as its code and as its printed label.
std::shared_ptr<R::MemoryTable> tabela(const QList<Linha>& linhas)
{
    auto t = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("Codigo"), QStringLiteral("IdItem"),
        QStringLiteral("Descricao"), QStringLiteral("AnoIni"), QStringLiteral("AnoFim"), QStringLiteral("DataIni"),
        QStringLiteral("DataFim"), QStringLiteral("DataRealizacao"), QStringLiteral("DescAtiv"),
        QStringLiteral("CodAtiv"), QStringLiteral("Responsavel"), QStringLiteral("TipoAtiv"), QStringLiteral("Tipo") });
    for (const Linha& l : linhas)
        t->appendRow({ l.codigo, l.codItem, l.descricao, l.anoIni, l.anoFim, data(l.dataIni), data(l.dataFim),
            dataHora(l.dataRealizacao, QStringLiteral("dd/MM/yyyy hh:mm:ss")), l.descAtiv, l.codAtiv, l.responsavel,
            l.tipoAtiv, Cronogramas::rotuloImpresso(l.tipoAtiv) });
    return t;
}

// An invalid time means now. Hour and date are taken from the same instant, so they cannot
// disagree when a print crosses midnight.
void relogio(R::ReportData& d, const QDateTime& agora)
{
    const QDateTime t = agora.isValid() ? agora : QDateTime::currentDateTime();
    d.setVariable(QStringLiteral("Hora"), t.toString(QStringLiteral("hh:mm:ss")));
    d.setVariable(QStringLiteral("Data"), t.toString(QStringLiteral("dd/MM/yyyy")));
}

} // namespace

// The WHERE clause is appended to a shared selection and depends on its aliases H and I. Changing
// them in selecaoAcoes breaks this query.
QList<Linha> linhas(zk::data::Connection& c, Tipo tipo, int idEmpresa, int idCronograma)
{
    const QString sql = Cronogramas::selecaoAcoes(tipo)
        + QStringLiteral(" WHERE H.ID_EMPRESA = :E AND H.ID_CRONOGRAMA = :K ORDER BY I.ID_ITEM");
    QList<Linha> l;
    for (const QSqlRecord& r :
        Sql::rows(c, sql, { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("K"), idCronograma } })) {
        Linha x = ListagemCronogramas::linhaDe(r, tipo);
        // Set before the row is stored, so tabela finds a type code to label.
        if (x.tipoAtiv.isEmpty())
            x.tipoAtiv = QStringLiteral("O");
        l << x;
    }
    return l;
}

// The month comes from the date but the year from its own argument, so the years still print when
// a date is missing; month 0 is then asked for in place of the missing one.
QString tituloCronograma(const QDate& inicio, const QDate& fim, int anoIni, int anoFim)
{
    return QStringLiteral("Período de Referência: ") + Geral::MesExtenso(inicio.isValid() ? inicio.month() : 0) + u'/'
        + QString::number(anoIni) + QStringLiteral(" a ") + Geral::MesExtenso(fim.isValid() ? fim.month() : 0) + u'/'
        + QString::number(anoFim);
}

QString tituloVisualizador()
{
    return QStringLiteral("Listagem de Cronogramas de Ações do PCMSO");
}

// The list is taken by value, so sorting leaves the caller's order untouched.
R::PreparedReport listaAcoes(QList<Linha> linhas, const QDateTime& agora)
{
    // All rows share the description; the code keeps the order stable.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
        if (const int c = Geral::ComparaTexto(a.descricao, b.descricao); c != 0)
            return c < 0;
        return a.codItem < b.codItem;
    });
    R::ReportData d;
    d.addDataSet(QStringLiteral("frdsCronograma"), tabela(linhas));
    relogio(d, agora);
    return R::build(modelo(QStringLiteral("CronogramaAcoes")), d);
}

R::PreparedReport grafico(QList<Linha> linhas, const QDate& inicio, const QDate& fim, int anoIni, int anoFim)
{
    // The sort must come before the table is built: the band handler below finds the dates of a
    // row by its position in this same list.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
        return a.dataIni != b.dataIni ? a.dataIni < b.dataIni : a.codItem < b.codItem;
    });
    R::ReportData d;
    d.addDataSet(QStringLiteral("frdsCronograma"), tabela(linhas));
    const QStringList meses = Cronogramas::titulosDosMeses(inicio);
    const bool treze = Cronogramas::temDecimaTerceiraColuna(inicio, fim);
    // Variables are numbered from 1, so the first title, that of the start month, becomes Mes1.
    for (int i = 0; i < meses.size(); ++i)
        d.setVariable(QStringLiteral("Mes%1").arg(i + 1), meses[i]);
    d.setVariable(QStringLiteral("TituloCronograma"), tituloCronograma(inicio, fim, anoIni, anoFim));
    // Shared by the two handlers: the row now being printed and its month marks. Starting at -1
    // makes the first data band row 0.
    int linha = -1;
    QVector<bool> marcas;
    d.beforeBand = [&](R::BandEvent& e) {
        // The counter advances only on MasterData1, since the name test comes first and cuts the
        // condition short. Other bands leave both counter and marks alone.
        if (e.band.name != QLatin1String("MasterData1") || ++linha >= linhas.size())
            return;
        marcas = Cronogramas::marcasDosMeses(inicio, linhas[linha].dataIni, linhas[linha].dataFim);
    };
    d.beforeObject = [&](R::ObjectEvent& e) {
        const QString& n = e.object.name;
        // The heading, cell and bar of the thirteenth month go together. Returning here keeps the
        // bar test below from showing mBarra13 again.
        if (!treze && (n == u"mCabMes13" || n == u"mCelula13" || n == u"mBarra13")) {
            e.object.visible = false;
            return;
        }
        if (n.startsWith(u"mBarra")) {
            // mBarra3 gives 3, less one, so it reads marcas[2]. A suffix that is not a number
            // converts to 0 and gives -1, which hides the object, as does a month beyond the
            // marks.
            const int i = n.mid(6).toInt() - 1;
            e.object.visible = i >= 0 && i < marcas.size() && marcas[i];
        }
    };
    return R::build(modelo(QStringLiteral("CronogramaGrafico")), d);
}

R::PreparedReport listagem(
    const QList<ListagemCronogramas::Linha>& linhas, const ListagemCronogramas::Filtro& filtro, const QDateTime& agora)
{
    // Both layouts read this same table, so its column names serve the analytic and the by-client
    // template alike.
    auto t = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("TipoServico"), QStringLiteral("IdCliente"),
        QStringLiteral("DescricaoCliente"), QStringLiteral("Codigo"), QStringLiteral("Periodo"),
        QStringLiteral("CodItem"), QStringLiteral("DescAtiv"), QStringLiteral("Responsavel"),
        QStringLiteral("Palestrante"), QStringLiteral("QtdParticipantes"), QStringLiteral("Tipo"),
        QStringLiteral("DataIni"), QStringLiteral("DataFim"), QStringLiteral("DataRealizacao") });
    for (const auto& l : linhas)
        t->appendRow({ l.tipoServico, l.idCliente, l.descricaoCliente, l.codigo,
            QStringLiteral("%1 a %2").arg(l.anoIni).arg(l.anoFim), l.codItem, l.descAtiv, l.responsavel, l.palestrante,
            l.qtdParticipantes, Cronogramas::rotuloImpresso(l.tipoAtiv), data(l.dataIni), data(l.dataFim),
            dataHora(l.dataRealizacao, QStringLiteral("dd/MM/yyyy hh:mm")) });
    R::ReportData d;
    d.addDataSet(QStringLiteral("frdsListagem"), t);
    relogio(d, agora);
    d.setVariable(QStringLiteral("Titulo"), ListagemCronogramas::titulo(filtro));
    // Carriage returns become line feeds for the report text, and the trim drops blank lines left
    // at either end.
    d.setVariable(QStringLiteral("Filtro"),
        ListagemCronogramas::filtroImpresso(ListagemCronogramas::textoFiltro(filtro))
            .replace(QChar(13), QChar(10))
            .trimmed());
    // The considered date's column is shaded.
    const QString sombreada = filtro.analitico
        ? (filtro.considerarFinal ? QStringLiteral("mCol13") : QStringLiteral("mCol12"))
        : (filtro.considerarFinal ? QStringLiteral("mCol11") : QStringLiteral("mCol10"));
    // An analytic listing that considers the final date shades mCol13, and the by-client one
    // mCol11. The object names belong to the template picked below by the same analitico flag, so
    // the two choices must change together.
    d.beforeObject = [&](R::ObjectEvent& e) {
        if (e.object.name == sombreada)
            e.object.fill = QColor(0xE6, 0xE6, 0xE6);
    };
    return R::build(modelo(filtro.analitico ? QStringLiteral("ListagemCronogramasAnalitico")
                                            : QStringLiteral("ListagemCronogramasCliente")),
        d);
}

} // namespace ImpressaoCronogramas

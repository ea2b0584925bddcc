/*
 * Builds the texts of the schedule picker, the printed description of a filter and the sorted rows
 * of the schedule listing, all read through the connection handed in. An entry's text is both
 * shown and read back: textoFiltro cuts the description out of it by position, so its layout is a
 * contract between the two. linhas turns the same Filtro into SQL conditions, reads each kind of
 * service with its own query through linhaDe, drops repeated items and sorts in memory. A new
 * filter field therefore needs a change in textoFiltro as well as in linhas, or the report would
 * describe another selection than it prints.
 */
#include "documents/ListagemCronogramas.h"

#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "platform/data/Sql.h"

#include <QLocale>
#include <QSqlRecord>

#include <algorithm>
#include <set>
#include <tuple>

namespace ListagemCronogramas {

using Cronogramas::Tipo;
namespace Sql = zk::data::Sql;

namespace {

// Pads with zeros to at least four digits: 12 gives "0012", while a longer number keeps its
// digits.
QString quatroDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

// Exactly 30 characters, cut or padded with spaces, so that what follows in an entry starts at a
// fixed place.
QString trinta(const QString& s)
{
    return s.left(30).leftJustified(30, u' ');
}

QString dataCurta(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// A NULL column becomes an invalid QDate, and a stored time of day is dropped.
QDate dataDe(const QVariant& v)
{
    return v.isNull() ? QDate() : v.toDateTime().date();
}

} // namespace

QString textoEntrada(
    int codigo, const QString& descricao, int anoIni, int anoFim, int idCliente, const QString& razaoSocial, Tipo tipo)
{
    return quatroDigitos(codigo) + u'-' + trinta(descricao) + u'-' + QString::number(anoIni) + u'-'
        + QString::number(anoFim) + QStringLiteral("<<<>>>") + quatroDigitos(idCliente) + u'-' + trinta(razaoSocial)
        + QStringLiteral("<<<>>>") + Cronogramas::textoDoTipo(tipo);
}

// Clients come in the database's order of legal name; within one client the PCMSO headers precede
// the PPRA ones, each by code.
QList<Entrada> entradas(zk::data::Connection& c, int idCliente)
{
    QList<int> clientes;
    if (idCliente > 0) {
        clientes << idCliente;
    } else {
        // Only this branch looks at ATIVO: a client asked for by its id is listed even when
        // inactive.
        for (const QSqlRecord& r :
            Sql::rows(c, QStringLiteral("SELECT ID_CLIENTE FROM CLIENTE WHERE ATIVO = 'S' ORDER BY RAZAO_SOCIAL")))
            clientes << r.value(0).toInt();
    }
    QList<Entrada> l;
    for (const int cli : clientes) {
        const QString razao = Geral::RazaoSocialCliente(c, cli);
        for (const Tipo tipo : { Tipo::PCMSO, Tipo::PPRA }) {
            // A table name cannot be a bound parameter, so it is put into the text from these two
            // constants; the client id is bound.
            const QString tabela = tipo == Tipo::PCMSO ? QStringLiteral("CRONOGRAMA_DE_ATIVIDADES")
                                                       : QStringLiteral("PPRA_CRONOGRAMA_DE_ATIV");
            for (const QSqlRecord& r : Sql::rows(c,
                     QStringLiteral("SELECT ID_CRONOGRAMA, DESCRICAO, ANO_INI, ANO_FIM FROM %1 WHERE ID_CLIENTE = :C "
                                    "ORDER BY ID_CRONOGRAMA")
                         .arg(tabela),
                     { { QStringLiteral("C"), cli } }))
                l << Entrada { r.value(0).toInt(), tipo,
                    textoEntrada(r.value(0).toInt(), r.value(1).toString(), r.value(2).toInt(), r.value(3).toInt(), cli,
                        razao, tipo) };
        }
    }
    return l;
}

// Client, schedule, service, situation, dates and professional give a line even when they restrict
// nothing; the kind of activity gives one only when chosen.
QString textoFiltro(const Filtro& f)
{
    QStringList l;
    // A chosen client takes precedence over the active/inactive choice, the same order of tests
    // that linhas uses.
    if (f.idCliente > 0)
        l << QStringLiteral("Cliente: ") + f.nomeCliente;
    else if (f.clientes == ConsiderarClientes::Ativos)
        l << QStringLiteral("Cliente: TODOS ATIVOS");
    else if (f.clientes == ConsiderarClientes::Inativos)
        l << QStringLiteral("Cliente: TODOS INATIVOS");
    else
        l << QStringLiteral("Cliente: TODOS (ATIVOS E INATIVOS)");
    // Position 5 skips the code and its hyphen ("0012-") and 30 is the width trinta gives the
    // description. A change to the start of textoEntrada has to be matched here.
    if (!f.cronograma)
        l << QStringLiteral("Cronograma: TODOS");
    else
        l << QStringLiteral("Cronograma: ") + QString::number(f.cronograma->codigo) + u'-'
                + f.cronograma->texto.mid(5, 30);
    switch (f.servico) {
    case Servico::PPRA:
        l << QStringLiteral("Tipo de Serviço: PPRA");
        break;
    case Servico::PCMSO:
        l << QStringLiteral("Tipo de Serviço: PCMSO");
        break;
    case Servico::Todos:
        l << QStringLiteral("Tipo de Serviço: PPRA e PCMSO");
        break;
    }
    switch (f.situacao) {
    case Situacao::Realizadas:
        l << QStringLiteral("Situação: REALIZADAS");
        break;
    case Situacao::NaoRealizadas:
        l << QStringLiteral("Situação: NÃO REALIZADAS");
        break;
    case Situacao::Todas:
        l << QStringLiteral("Situação: TODAS (Realizadas e Não Realizadas)");
        break;
    }
    // The wording follows the date column that linhas filters on: "Final" for DATA_FINAL,
    // "Inicial" for DATA_INICIAL.
    const QString qual = f.considerarFinal ? QStringLiteral("Final") : QStringLiteral("Inicial");
    const QString maior = QStringLiteral("Data %1 da Atividade maior ou igual a  ").arg(qual);
    const QString menor = QStringLiteral("Data %1 da Atividade menor ou igual a ").arg(qual);
    // Either limit may be missing, and an invalid date means no limit on that side. With both set,
    // the two phrases are joined by " e " on one line.
    if (f.dataInicial.isValid() && f.dataFinal.isValid())
        l << maior + dataCurta(f.dataInicial) + QStringLiteral(" e ") + menor + dataCurta(f.dataFinal);
    else if (f.dataInicial.isValid())
        l << maior + dataCurta(f.dataInicial);
    else if (f.dataFinal.isValid())
        l << menor + dataCurta(f.dataFinal);
    else
        l << QStringLiteral("Datas Inicias e Finais: IGNORADAS");
    l << (f.profissional.isEmpty() ? QStringLiteral("Profissional Responsável: TODOS")
                                   : QStringLiteral("Profissional Responsável: ") + f.profissional);
    static const QList<std::pair<QString, QString>> tipos { { QStringLiteral("N"), QStringLiteral("NORMAL") },
        { QStringLiteral("C"), QStringLiteral("CIPA") }, { QStringLiteral("T"), QStringLiteral("TREINAMENTO") },
        { QStringLiteral("P"), QStringLiteral("PALESTRA") } };
    // An empty or unknown code matches no pair and adds no line.
    for (const auto& [codigo, texto] : tipos)
        if (f.tipoAtividade == codigo)
            l << QStringLiteral("Tipo de Atividade: ") + texto;
    QString s;
    for (const QString& linha : l)
        s += linha + QChar(13);
    return s;
}

QString filtroImpresso(const QString& texto)
{
    return texto.isEmpty() ? QStringLiteral("S E M   F I L T R O") : texto;
}

QString titulo(const Filtro& f)
{
    return (f.analitico ? QStringLiteral("ANALÍTICO - ORDEM: ") : QStringLiteral("AGRUPAMENTO POR CLIENTE - ORDEM: "))
        + (f.considerarFinal ? QStringLiteral("DATA FINAL") : QStringLiteral("DATA INICIAL"));
}

QString tituloVisualizador(const Filtro& f)
{
    return f.analitico ? QStringLiteral("Relatório dos Cronogramas - Analítico")
                       : QStringLiteral("Relatório dos Cronogramas - Agrupamento por Cliente");
}

// Values are read by position, so the column order of Cronogramas::selecaoAcoes must stay in step
// with the indexes 0 to 15. The header's description is cut to 40 characters here, whereas the
// action's text stays whole for callers that need it; linhas shortens its own copy.
Linha linhaDe(const QSqlRecord& r, Tipo tipo)
{
    Linha x;
    x.tipoServico = Cronogramas::textoDoTipo(tipo);
    x.idCliente = r.value(0).toInt();
    x.descricaoCliente = r.value(1).toString();
    x.codigo = r.value(2).toInt();
    x.codItem = r.value(3).toInt();
    x.descricao = r.value(4).toString().left(40);
    x.anoIni = r.value(5).toInt();
    x.anoFim = r.value(6).toInt();
    x.descAtiv = r.value(7).toString();
    x.codAtiv = r.value(8).toInt();
    x.dataIni = dataDe(r.value(9));
    x.dataFim = dataDe(r.value(10));
    x.tipoAtiv = r.value(11).toString().trimmed();
    // An invalid QDateTime marks an action not yet carried out, matching the IS NULL test of the
    // situation filter.
    x.dataRealizacao = r.value(12).isNull() ? QDateTime() : r.value(12).toDateTime();
    x.responsavel = r.value(13).toString();
    x.palestrante = r.value(14).toString();
    x.qtdParticipantes = r.value(15).toInt();
    return x;
}

QList<Linha> linhas(zk::data::Connection& c, int idEmpresa, const Filtro& f)
{
    QList<Linha> l;
    // Keys of the rows already taken: kind, client, schedule and item. The kind belongs to the key
    // because PPRA and PCMSO codes come from different tables and may coincide.
    std::set<std::tuple<int, int, int, int>> vistas;
    // An id chosen along with the name wins; the lookup by name runs only when there is none. The
    // 0 for an empty name never reaches the query, since the condition below is added only for a
    // name.
    const int idProfissional = f.profissional.isEmpty() ? 0
        : f.idProfissional > 0                          ? f.idProfissional
                                                        : Cronogramas::idProfissionalAtivo(c, f.profissional);
    // One of two constants, so it can be put into the SQL text directly; the limits themselves are
    // bound. The sort further down follows the same choice.
    const QString coluna = f.considerarFinal ? QStringLiteral("I.DATA_FINAL") : QStringLiteral("I.DATA_INICIAL");
    for (const Tipo tipo : { Tipo::PPRA, Tipo::PCMSO }) {
        // A kind the service filter excludes is skipped before its query is built.
        if ((tipo == Tipo::PPRA && f.servico == Servico::PCMSO) || (tipo == Tipo::PCMSO && f.servico == Servico::PPRA))
            continue;
        // A chosen schedule is of one kind: its code means nothing in the other's tables.
        if (f.cronograma && f.cronograma->tipo != tipo)
            continue;
        // The company condition always opens the WHERE, which lets each later filter simply append
        // an " AND ...".
        QString sql = Cronogramas::selecaoAcoes(tipo) + QStringLiteral(" WHERE H.ID_EMPRESA = :E");
        zk::data::Params p { { QStringLiteral("E"), idEmpresa } };
        if (f.idCliente > 0) {
            sql += QStringLiteral(" AND H.ID_CLIENTE = :C");
            p.insert(QStringLiteral("C"), f.idCliente);
        } else if (f.clientes == ConsiderarClientes::Ativos) {
            sql += QStringLiteral(" AND C.ATIVO = 'S'");
        } else if (f.clientes == ConsiderarClientes::Inativos) {
            sql += QStringLiteral(" AND C.ATIVO = 'N'");
        }
        if (f.cronograma) {
            sql += QStringLiteral(" AND H.ID_CRONOGRAMA = :K");
            p.insert(QStringLiteral("K"), f.cronograma->codigo);
        }
        if (f.situacao == Situacao::Realizadas)
            sql += QStringLiteral(" AND I.DATA_REALIZACAO IS NOT NULL");
        else if (f.situacao == Situacao::NaoRealizadas)
            sql += QStringLiteral(" AND I.DATA_REALIZACAO IS NULL");
        // The lower limit starts at midnight of the first day. Once a limit is set, actions whose
        // date is NULL drop out, because an SQL comparison with NULL is not true.
        if (f.dataInicial.isValid()) {
            sql += QStringLiteral(" AND %1 >= :DI").arg(coluna);
            p.insert(QStringLiteral("DI"), QDateTime(f.dataInicial, QTime(0, 0)));
        }
        // The last day counts in full, whatever time is stored: a final date of 10/03/2024 becomes
        // "before 11/03/2024 00:00", so a row at 15:30 on the 10th is kept.
        if (f.dataFinal.isValid()) {
            sql += QStringLiteral(" AND %1 < :DF").arg(coluna);
            p.insert(QStringLiteral("DF"), QDateTime(f.dataFinal.addDays(1), QTime(0, 0)));
        }
        if (!f.profissional.isEmpty()) {
            sql += QStringLiteral(" AND I.ID_PROFISSIONAL = :P");
            p.insert(QStringLiteral("P"), idProfissional);
        }
        if (!f.tipoAtividade.isEmpty()) {
            sql += QStringLiteral(" AND I.TIPO = :T");
            p.insert(QStringLiteral("T"), f.tipoAtividade);
        }
        for (const QSqlRecord& r : Sql::rows(c, sql, p)) {
            Linha x = linhaDe(r, tipo);
            // The first row of a key wins and repeats are dropped, so an item that the query
            // returns twice prints once.
            if (!vistas.insert({ int(tipo), x.idCliente, x.codigo, x.codItem }).second)
                continue;
            x.descAtiv = x.descAtiv.left(50);
            l << x;
        }
    }
    // Sorts by the date the filter considers. A missing date is an invalid QDate, which compares
    // lower than a valid one, so those rows come first among the rows being compared by date.
    const auto data = [&f](const Linha& x) { return f.considerarFinal ? x.dataFim : x.dataIni; };
    // Client names as a Portuguese reader sorts them ("ÁGUA" among the A's).
    std::stable_sort(l.begin(), l.end(), [&](const Linha& a, const Linha& b) {
        // Names differing only in case or accents are one name: the date decides.
        const int nomes = Geral::ChaveColacao(a.descricaoCliente).compare(Geral::ChaveColacao(b.descricaoCliente));
        // The analytic layout orders by date and then client. The grouped one needs the client
        // first, to keep a client's rows together, and then the date. Rows equal in both keep the
        // order they were read in, PPRA before PCMSO, thanks to the stable sort.
        if (f.analitico) {
            if (data(a) != data(b))
                return data(a) < data(b);
            return nomes < 0;
        }
        if (nomes != 0)
            return nomes < 0;
        return data(a) < data(b);
    });
    return l;
}

} // namespace ListagemCronogramas

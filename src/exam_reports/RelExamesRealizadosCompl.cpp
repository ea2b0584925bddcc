/*
 * Selects the complementary exams requested in a period, classifies and counts them, and lays them
 * out as a report. seleciona builds one bound query from the filter, turns its rows into Linha
 * values and, unless cancelled, fills the summary per exam. relatorio passes those rows through
 * contadas, which sorts them for the layout and attaches the counters of their group and client,
 * then hands table, summary and overall totals to the template. Sorting, grouping and template
 * fields all follow agrupar and naoAgruparCliente, so the same Filtro must serve every step.
 */
#include "exam_reports/RelExamesRealizadosCompl.h"

#include "catalogues/RelVacinacao.h"
#include "core/GeralTextos.h"
#include "exam_reports/FiltroRelatorio.h"
#include "exam_reports/LayoutColunas.h"
#include "exam_reports/LeituraRelatorio.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <algorithm>
#include <functional>

namespace R = zk::report;
namespace Sql = zk::data::Sql;

namespace RelExamesRealizadosCompl {

// Counts the row as requested and in exactly one class, so solicitados stays equal to realizados +
// pendentes + dispensados.
void Contagem::soma(Classe c)
{
    ++solicitados;
    switch (c) {
    case Classe::Realizado:
        ++realizados;
        break;
    case Classe::Pendente:
        ++pendentes;
        break;
    case Classe::Dispensado:
        ++dispensados;
        break;
    }
}

// Codes must match exactly, in upper case and already trimmed. An empty or unlisted code ends as
// "PENDENTE".
QString textoResultado(const QString& resultado)
{
    if (resultado == u"N")
        return QStringLiteral("NORMAL");
    if (resultado == u"A")
        return QStringLiteral("ALTERADO");
    if (resultado == u"D")
        return QStringLiteral("NÃO REALIZADO");
    if (resultado == u"E")
        return QStringLiteral("EXTERNO");
    return QStringLiteral("PENDENTE");
}

// Works on the text that textoResultado returns, not on the stored code, so the two must change
// together: a text not tested here counts as pending. "EXTERNO" is such a text, although seleciona
// reads a date for it.
Classe classe(const QString& texto)
{
    if (texto == u"NORMAL" || texto == u"ALTERADO")
        return Classe::Realizado;
    if (texto == u"NÃO REALIZADO")
        return Classe::Dispensado;
    return Classe::Pendente;
}

// seleciona does not call this itself; ask it before starting the query.
std::optional<QString> recusa(const Filtro& f)
{
    return RelatoriosExames::recusaPeriodo(f.inicial, f.final_);
}

QList<std::pair<QString, QString>> exames(zk::data::Connection& c, int idEmpresa)
{
    QList<std::pair<QString, QString>> r;
    // A null CODIGO_SERVICO needs its own test: in SQL, NULL <> 'PCMSO' is not true, and such
    // exams would drop out of the list.
    const Sql::RowValues rs = Sql::rowValues(c,
        QStringLiteral("SELECT CODIGO, DESCRICAO FROM TIPO_EXAME WHERE ID_EMPRESA = :E "
                       "AND (CODIGO_SERVICO IS NULL OR CODIGO_SERVICO <> 'PCMSO') ORDER BY DESCRICAO"),
        { { QStringLiteral("E"), idEmpresa } });
    for (qsizetype i = 0; i < rs.size(); ++i)
        r.append({ rs[i].value(0).toString().trimmed(), rs[i].value(1).toString().trimmed() });
    return r;
}

namespace {

// The stored code of each result choice; Pendente is the empty result.
QString codigo(Resultado r)
{
    switch (r) {
    case Resultado::Normal:
        return QStringLiteral("N");
    case Resultado::Alterado:
        return QStringLiteral("A");
    case Resultado::NaoRealizado:
        return QStringLiteral("D");
    case Resultado::Externo:
        return QStringLiteral("E");
    // Neither choice has a code to compare with; seleciona handles both before it binds a result.
    case Resultado::Pendente:
    case Resultado::Todos:
        break;
    }
    return {};
}

QString texto(const QVariant& v)
{
    return v.toString().trimmed();
}

} // namespace

// Query text and parameters grow together, the rows are read in query order, and the summary comes
// from a sorted copy. A cancelled run returns the rows read so far, no summary, and cancelado set.
Dados seleciona(zk::data::Connection& c, int idEmpresa, const Filtro& f, const zk::Progresso& progresso)
{
    zk::FimDoProgresso fim(progresso);
    progresso.mostra(QStringLiteral("Processando Relatório..."));
    // The rows are read by column position below, so a change in the SELECT order must be carried
    // over to the r.value calls. The left joins keep a request whose sector or function is not
    // found, with an empty text. WHERE 1 = 1 lets the conditions be appended with a leading AND.
    QString sql
        = QStringLiteral("SELECT C.RAZAO_SOCIAL, C.CNPJ_CPF, S.DESCRICAO, FU.DESCRICAO, E.CODIGO, E.NOME, T.DESCRICAO, "
                         "X.DATA_MARCACAO, X.DATA_RESULTADO, X.RESULTADO "
                         "FROM FICHA_MEDICA_EXAMES X JOIN FICHA_MEDICA F ON F.ID_FICHA = X.ID_FICHA "
                         "JOIN EMPREGADO E ON E.CODIGO = F.ID_EMPREGADO "
                         "JOIN TIPO_EXAME T ON T.CODIGO = X.ID_EXAME AND T.ID_EMPRESA = :EMPRESA "
                         "JOIN CLIENTE C ON C.ID_CLIENTE = F.ID_CLIENTE "
                         "LEFT JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = F.ID_CLIENTE AND S.CODIGO = F.ID_SETOR "
                         "LEFT JOIN CLIENTE_FUNCAO FU ON FU.ID_CLIENTE = F.ID_CLIENTE AND FU.CODIGO = F.ID_FUNCAO "
                         "WHERE 1 = 1");
    zk::data::Params p { { QStringLiteral("EMPRESA"), idEmpresa } };
    sql += LeituraRelatorio::condicoesPedidos(p, f.inicial, f.final_, f.idCliente, f.codigoExame);
    if (f.resultado == Resultado::Pendente) {
        // A missing result may be stored as NULL or as an empty text, so both are asked for and
        // nothing is bound.
        sql += QStringLiteral(" AND (X.RESULTADO IS NULL OR X.RESULTADO = '')");
    } else if (f.resultado != Resultado::Todos) {
        sql += QStringLiteral(" AND X.RESULTADO = :RESULTADO");
        p.insert(QStringLiteral("RESULTADO"), codigo(f.resultado));
    } else {
        // Each ticked exclusion leaves out exactly its result; a row
        // without a result only by "Pendente".
        int i = 0;
        for (Resultado r : { Resultado::Normal, Resultado::Alterado, Resultado::NaoRealizado, Resultado::Externo }) {
            if (!f.excluir.contains(r))
                continue;
            // Each ticked result gets its own parameter: with Alterado and Externo ticked, EXC0 is
            // bound to "A" and EXC1 to "E".
            const QString n = QStringLiteral("EXC%1").arg(i++);
            // Without the NULL test, <> would also drop the rows that have no result.
            sql += QStringLiteral(" AND (X.RESULTADO IS NULL OR X.RESULTADO <> :%1)").arg(n);
            p.insert(n, codigo(r));
        }
        if (f.excluir.contains(Resultado::Pendente))
            sql += QStringLiteral(" AND X.RESULTADO IS NOT NULL AND X.RESULTADO <> ''");
    }

    const Sql::RowValues rs = Sql::rowValues(c, sql, p);
    Dados d;
    d.linhas.reserve(rs.size());
    d.cancelado = !LeituraRelatorio::percorre(rs, progresso, [&](const Sql::RowValues::Row& r) {
        Linha l;
        l.nomeCliente = texto(r.value(0));
        l.cnpj = RelVacinacao::formataCNPJ(texto(r.value(1)));
        l.descSetor = texto(r.value(2));
        l.descFuncao = texto(r.value(3));
        l.codigoEmp = r.value(4).toInt();
        l.nomeEmp = texto(r.value(5));
        l.descExame = texto(r.value(6));
        l.dataMarcacao = r.value(7).toDate();
        const QString res = texto(r.value(9));
        l.resultado = textoResultado(res);
        // For an empty result and for "D" dataRealizacao stays invalid, even if DATA_RESULTADO
        // holds a value.
        if (!res.isEmpty() && res != u"D")
            l.dataRealizacao = r.value(8).toDate();
        d.linhas.append(l);
    });
    if (d.cancelado)
        return d;
    // Equal exam texts must be neighbours for the loop below, while d.linhas has to keep the order
    // read; hence the copy.
    QList<Linha> porExame = d.linhas;
    std::stable_sort(porExame.begin(), porExame.end(),
        [](const Linha& a, const Linha& b) { return Geral::MenorTexto(a.descExame, b.descExame); });
    for (const Linha& l : porExame) {
        // A new summary line opens when the text changes: texts A, A, B give two lines with 2 and
        // 1 requested. Exams are told apart by text, so two codes with the same description share
        // a line.
        if (d.sumario.isEmpty() || d.sumario.back().descExame != l.descExame)
            d.sumario.append({ l.descExame, {} });
        d.sumario.back().contagem.soma(classe(l.resultado));
    }
    return d;
}

QString periodo(const Filtro& f)
{
    return RelatoriosExames::textoPeriodo(f.inicial, f.final_);
}

namespace {

// Indexed by the value of Resultado, as kAgrupar is by Agrupar, so texts and enumerators must keep
// the same order. Pendente is 4 and finds its text at position 4.
const QStringList kResultados { QStringLiteral("Todos"), QStringLiteral("Normal"), QStringLiteral("Alterado"),
    QStringLiteral("Não Realizado"), QStringLiteral("Pendente"), QStringLiteral("Externo") };
const QStringList kAgrupar { QStringLiteral("Empregado"), QStringLiteral("Exame"), QStringLiteral("Setor") };

} // namespace

QString nomeFiltro(const Filtro& f)
{
    const QString sep = QStringLiteral("\r") + QString(10, u' ');
    return QStringLiteral("Filtro: Empresa: ") + (f.idCliente > 0 ? f.nomeCliente : QStringLiteral("Todos")) + sep
        + QStringLiteral("Exame: ") + (f.codigoExame.isEmpty() ? QStringLiteral("Todos") : f.textoExame) + sep
        + QStringLiteral("Resultado: ") + kResultados.at(int(f.resultado)) + sep + QStringLiteral("Agrupado por ")
        + kAgrupar.at(int(f.agrupar));
}

QString tituloPreview(const Filtro& f)
{
    return QStringLiteral("Complementares Solicitados por ") + kAgrupar.at(int(f.agrupar));
}

namespace {

using Chave = std::function<QString(const Linha&)>;

// The field whose change opens a new inner group. It serves both the sort in ordem and the run
// detection in contadas, and relatorio sets the matching template field; if one of them differs,
// counters and printed groups no longer agree.
Chave interna(const Filtro& f)
{
    switch (f.agrupar) {
    case Agrupar::Empregado:
        return [](const Linha& l) { return l.nomeEmp; };
    case Agrupar::Exame:
        return [](const Linha& l) { return l.descExame; };
    case Agrupar::Setor:
        break;
    }
    return [](const Linha& l) { return l.descSetor; };
}

// The sort of the layout, outermost first.
QList<Chave> ordem(const Filtro& f)
{
    const Chave cli = [](const Linha& l) { return l.nomeCliente; };
    const Chave emp = [](const Linha& l) { return l.nomeEmp; };
    const Chave exa = [](const Linha& l) { return l.descExame; };
    QList<Chave> r;
    if (!f.naoAgruparCliente)
        r << cli;
    // Inside a group the rows go by exam when the group is an employee, and by employee in the
    // other layouts.
    r << interna(f) << (f.agrupar == Agrupar::Empregado ? exa : emp);
    return r;
}

} // namespace

// Finds the ends of the group and client runs by comparing each row with the one before. Every row
// of a run carries the run's full count, so a footer can read it from whichever row is current.
QList<LinhaContada> contadas(const QList<Linha>& linhas, const Filtro& f)
{
    QList<Linha> l = linhas;
    // Without this sort one group could be split into several runs, each with a partial count.
    LayoutColunas::ordena(l, ordem(f));
    const Chave grupo = interna(f);
    const bool porCliente = !f.naoAgruparCliente;
    QList<LinhaContada> r;
    r.reserve(l.size());
    // Each run of rows of one group gets the run's counters.
    auto fecha = [&r](qsizetype de, auto campo) {
        // Counts from de to the end of r first and writes afterwards, since all rows of the run
        // need the final figures. campo selects the counter to fill, grupo or cliente.
        Contagem c;
        for (qsizetype i = de; i < r.size(); ++i)
            c.soma(classe(r.at(i).linha.resultado));
        for (qsizetype i = de; i < r.size(); ++i)
            r[i].*campo = c;
    };
    qsizetype inicioGrupo = 0, inicioCliente = 0;
    for (const Linha& x : l) {
        if (!r.isEmpty()) {
            const Linha& a = r.back().linha;
            // A change of client ends the inner group too. If one client's last row and the next
            // client's first row are both in a sector of the same name, they still get separate
            // counts.
            const bool outroCliente = porCliente && a.nomeCliente != x.nomeCliente;
            if (outroCliente || grupo(a) != grupo(x)) {
                // Runs before x is appended, because fecha goes to the end of r and x already
                // belongs to the next run.
                fecha(inicioGrupo, &LinhaContada::grupo);
                inicioGrupo = r.size();
            }
            if (outroCliente) {
                fecha(inicioCliente, &LinhaContada::cliente);
                inicioCliente = r.size();
            }
        }
        r.append({ x, {}, {} });
    }
    // No later row closes the last runs, so it is done here. With no rows the range is empty and
    // nothing is written. Without client grouping the cliente counters stay at zero.
    fecha(inicioGrupo, &LinhaContada::grupo);
    if (porCliente)
        fecha(inicioCliente, &LinhaContada::cliente);
    return r;
}

Contagem total(const QList<Linha>& linhas)
{
    Contagem c;
    for (const Linha& l : linhas)
        c.soma(classe(l.resultado));
    return c;
}

namespace {

QString campo(const char* nome)
{
    return QStringLiteral("[mdTemp.\"") + QLatin1String(nome) + QStringLiteral("\"]");
}

// The employee layout has no employee columns, because its group heading prints the name. In the
// other two layouts, when clients are not grouped, a client column takes the place of two others.
QList<LayoutColunas::Coluna> colunas(const Filtro& f)
{
    using C = LayoutColunas::Coluna;
    const C codigo { QStringLiteral("Cód."), campo("CODIGO_EMP"), 60, Qt::AlignRight };
    const C empregado { QStringLiteral("Empregado"), campo("NOME_EMP"), 230 };
    const C funcao { QStringLiteral("Função"), campo("DESC_FUNCAO"), 150 };
    const C setor { QStringLiteral("Setor"), campo("DESC_SETOR"), 150 };
    const C exame { QStringLiteral("Exame"), campo("DESC_EXAME"), 230 };
    const C cliente { QStringLiteral("Cliente"), campo("NOME_CLIENTE"), 230 };
    const QString dma = QStringLiteral("dd/mm/yyyy");
    const C apresentacao { QStringLiteral("Apresentação"), campo("DATA_REALIZACAO"), 95, Qt::AlignLeft, dma };
    const C resultado { QStringLiteral("Resultado"), campo("RESULTADO"), 110 };
    const C solicitacao { QStringLiteral("Solicitação"), campo("DATA_MARCACAO"), 85, Qt::AlignLeft, dma };
    const bool porCliente = !f.naoAgruparCliente;
    switch (f.agrupar) {
    case Agrupar::Empregado:
        return { exame, apresentacao, resultado, solicitacao };
    case Agrupar::Exame:
        return porCliente ? QList<C> { codigo, empregado, funcao, setor, apresentacao, resultado, solicitacao }
                          : QList<C> { codigo, empregado, apresentacao, resultado, solicitacao, cliente };
    case Agrupar::Setor:
        break;
    }
    return porCliente ? QList<C> { codigo, empregado, funcao, exame, apresentacao, resultado, solicitacao }
                      : QList<C> { codigo, empregado, apresentacao, resultado, solicitacao, cliente };
}

// Column order of mdTemp: ten row fields, four group counters, four client counters. relatorio
// appends its values by position and takes the counter names with mid(10), so a field inserted
// before "Solicitados" affects both.
const QStringList kCampos { QStringLiteral("NOME_CLIENTE"), QStringLiteral("CNPJ"), QStringLiteral("DESC_SETOR"),
    QStringLiteral("DESC_FUNCAO"), QStringLiteral("CODIGO_EMP"), QStringLiteral("NOME_EMP"),
    QStringLiteral("DESC_EXAME"), QStringLiteral("DATA_MARCACAO"), QStringLiteral("DATA_REALIZACAO"),
    QStringLiteral("RESULTADO"), QStringLiteral("Solicitados"), QStringLiteral("Realizados"),
    QStringLiteral("Pendentes"), QStringLiteral("Dispensados"), QStringLiteral("SolicitadosCli"),
    QStringLiteral("RealizadosCli"), QStringLiteral("PendentesCli"), QStringLiteral("DispensadosCli") };

// The order must match the counter columns of kCampos and of mdSumario, which are filled by
// position.
QVariantList valores(const Contagem& c)
{
    return { c.solicitados, c.realizados, c.pendentes, c.dispensados };
}

} // namespace

zk::report::PreparedReport relatorio(
    const Dados& d, const Filtro& f, const QString& nomeEmpresa, const QDateTime& agora)
{
    LayoutColunas::carregaModelos();
    R::Template t = R::Template::load(QStringLiteral("RelExamesCompl"));
    LayoutColunas::dispoe(t, colunas(f));
    R::BandDef* dados = t.band(QStringLiteral("MasterData1"));
    const bool porCliente = !f.naoAgruparCliente;
    // groups[0] is the client level, groups[1] the inner one. The reference is good only while the
    // list is unchanged, so the client level is removed after the switch, not before.
    R::GroupDef& g = dados->groups[1];
    switch (f.agrupar) {
    case Agrupar::Empregado:
        g.field = QStringLiteral("NOME_EMP");
        // Without a client level the heading has to name the client itself, and does so in place
        // of the sector.
        g.header.object(QStringLiteral("mGrupo"))->text = porCliente
            ? QStringLiteral("Nome: ") + campo("NOME_EMP") + QStringLiteral("     Setor: ") + campo("DESC_SETOR")
                + QStringLiteral("     Função: ") + campo("DESC_FUNCAO")
            : QStringLiteral("Nome: ") + campo("NOME_EMP") + QStringLiteral("     Função: ") + campo("DESC_FUNCAO")
                + QStringLiteral("     ") + campo("NOME_CLIENTE");
        break;
    case Agrupar::Exame:
        g.field = QStringLiteral("DESC_EXAME");
        g.header.object(QStringLiteral("mGrupo"))->text = QStringLiteral("Exame: ") + campo("DESC_EXAME");
        break;
    case Agrupar::Setor: {
        g.field = QStringLiteral("DESC_SETOR");
        g.header.object(QStringLiteral("mGrupo"))->text = QStringLiteral("Setor: ") + campo("DESC_SETOR");
        const QStringList rotulos = porCliente
            ? QStringList { QStringLiteral("Solicitados p/ Setor: "), QStringLiteral("Realizados p/ Setor: "),
                  QStringLiteral("Pendentes p/ Setor: "), QStringLiteral("Não Realiz. p/ Setor: ") }
            : QStringList { QStringLiteral("Solicitados por Setor:   "), QStringLiteral("Realizados por Setor:   "),
                  QStringLiteral("Pendentes por Setor:   "), QStringLiteral("Não Realiz. por Setor: ") };
        const QStringList variaveis { QStringLiteral("Solicitados"), QStringLiteral("Realizados"),
            QStringLiteral("Pendentes"), QStringLiteral("Dispensados") };
        // Pairs label and counter: with clients grouped, i = 0 gives mInt1 the text "Solicitados
        // p/ Setor: [Solicitados]".
        for (int i = 0; i < 4; ++i)
            g.footer->object(QStringLiteral("mInt%1").arg(i + 1))->text = rotulos.at(i) + u'[' + variaveis.at(i) + u']';
        if (porCliente)
            dados->groups[0].footer->object(QStringLiteral("mCli1"))->text
                = QStringLiteral("Solicitados p/ Cliente:   [SolicitadosCli]");
        break;
    }
    }
    if (!porCliente)
        dados->groups.removeFirst();

    auto tabela = std::make_shared<R::MemoryTable>(kCampos);
    for (const LinhaContada& lc : contadas(d.linhas, f)) {
        const Linha& l = lc.linha;
        tabela->appendRow(QVariantList { l.nomeCliente, l.cnpj, l.descSetor, l.descFuncao, l.codigoEmp, l.nomeEmp,
                              l.descExame, l.dataMarcacao, l.dataRealizacao, l.resultado }
            + valores(lc.grupo) + valores(lc.cliente));
    }
    auto sumario = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("DESC_EXAME"), QStringLiteral("TOTAL"),
        QStringLiteral("TOTAL_REALIZADO"), QStringLiteral("TOTAL_PENDENTE"), QStringLiteral("TOTAL_DISPENSADO") });
    for (const Sumario& s : d.sumario)
        sumario->appendRow(QVariantList { s.descExame } + valores(s.contagem));

    R::ReportData rd;
    rd.now = agora;
    rd.addDataSet(QStringLiteral("mdTemp"), tabela);
    rd.addDataSet(QStringLiteral("mdSumario"), sumario);
    rd.setVariable(QStringLiteral("PERIODO"), periodo(f));
    rd.setVariable(QStringLiteral("NomeFiltro"), nomeFiltro(f));
    rd.setVariable(QStringLiteral("Nome_Empresa"), nomeEmpresa);
    // Counted from the rows and not summed from the group counters, which repeat on every row of a
    // group.
    const Contagem ger = total(d.linhas);
    rd.setVariable(QStringLiteral("SolicitadosGer"), ger.solicitados);
    rd.setVariable(QStringLiteral("RealizadosGer"), ger.realizados);
    rd.setVariable(QStringLiteral("PendentesGer"), ger.pendentes);
    rd.setVariable(QStringLiteral("DispensadosGer"), ger.dispensados);
    // The group and client counters are the printing row's.
    R::ReportData* self = &rd;
    // Answers only for the eight counter names and reads them from the current mdTemp row. self
    // points to the local rd, so the callback must not be used after this function returns.
    rd.resolver = [self, campos = kCampos.mid(10)](const QString& nome) -> std::optional<QVariant> {
        if (!campos.contains(nome))
            return std::nullopt;
        return self->value(QStringLiteral("mdTemp"), nome);
    };
    return R::build(t, rd);
}

} // namespace RelExamesRealizadosCompl

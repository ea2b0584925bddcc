/*
 * Reports the clinical exams carried out in a period, in four layouts with an optional grouping by
 * client. Control goes from the option lists that feed the filter, through recusa, to seleciona,
 * which builds one query from the chosen filters and counts totals by exam and by sector, and then
 * to relatorio. The rows in Dados are not in print order: relatorio sorts a copy for the layout
 * asked for, so one reading can serve several layouts. Sort keys, columns, group headings and
 * summary are each chosen from the same Filtro and have to agree with one another.
 */
#include "exam_reports/RelExamesRealizados.h"

#include "catalogues/RelVacinacao.h"
#include "core/GeralLookups.h"
#include "exam_reports/FiltroRelatorio.h"
#include "exam_reports/LayoutColunas.h"
#include "exam_reports/LeituraRelatorio.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <QMap>

#include <algorithm>
#include <functional>

namespace R = zk::report;
namespace Sql = zk::data::Sql;

namespace RelExamesRealizados {

// Expects the code already trimmed; whatever is neither "A" nor "I", an empty text included, reads
// as awaiting a result.
QString textoSituacao(const QString& situacao)
{
    if (situacao == u"A")
        return QStringLiteral("APTO");
    if (situacao == u"I")
        return QStringLiteral("INAPTO");
    return QStringLiteral("AGUARDANDO RESULTADO");
}

namespace {

// Shared by the three lists below: the query must give the id first and the text second, and its
// ORDER BY fixes the order of the options. No rows give an empty list.
QList<Opcao> opcoes(zk::data::Connection& c, const QString& sql, const zk::data::Params& p = {})
{
    QList<Opcao> r;
    const Sql::RowValues rs = Sql::rowValues(c, sql, p);
    for (qsizetype i = 0; i < rs.size(); ++i)
        r.append({ rs[i].value(0).toInt(), rs[i].value(1).toString().trimmed() });
    return r;
}

} // namespace

QList<Opcao> setores(zk::data::Connection& c, int idCliente)
{
    return opcoes(c,
        QStringLiteral("SELECT CODIGO, DESCRICAO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C ORDER BY DESCRICAO"),
        { { QStringLiteral("C"), idCliente } });
}

// The explicit IS NULL matters: in SQL, NULL <> 1 is not true, so without it the professionals
// with no value in INATIVO would vanish from the list.
QList<Opcao> profissionais(zk::data::Connection& c)
{
    return opcoes(
        c, QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO WHERE INATIVO IS NULL OR INATIVO <> 1 ORDER BY NOME"));
}

// Grouping by id makes one option per operator; MIN settles on one name when the rows differ, and
// ORDER BY 2 sorts by that name.
QList<Opcao> atendentes(zk::data::Connection& c)
{
    // An operator has a row in each company he works for.
    return opcoes(c, QStringLiteral("SELECT ID_USUARIO, MIN(NOME) FROM OPERADORES GROUP BY ID_USUARIO ORDER BY 2"));
}

// To be asked before seleciona, which uses both dates as they come.
std::optional<QString> recusa(const Filtro& f)
{
    return RelatoriosExames::recusaPeriodo(f.inicial, f.final_);
}

namespace {

// Totals of consecutive rows with the same client and key, over the rows
// sorted by client and key.
QList<Total> totais(QList<Linha> linhas, const std::function<QString(const Linha&)>& chave)
{
    // Sorting first brings equal pairs together, so one pass is enough to count them. The list is
    // a by-value parameter, which leaves the caller's rows in their order. For one client with
    // exams X, Y, X the sorted run is X, X, Y and the totals are X 2 and Y 1.
    LayoutColunas::ordena<Linha>(linhas, { [](const Linha& l) { return l.nomeCliente; }, chave });
    QList<Total> r;
    for (const Linha& l : linhas) {
        // The empty test must come first, since back() on an empty list is invalid. A new total
        // starts at 0 because the increment below counts the row that opened it.
        if (r.isEmpty() || r.back().cliente != l.nomeCliente || r.back().chave != chave(l))
            r.append({ l.nomeCliente, chave(l), 0 });
        ++r.back().total;
    }
    return r;
}

QString texto(const QVariant& v)
{
    return v.toString().trimmed();
}

} // namespace

// Rows come back in whatever order the database gives them, as the query has no ORDER BY; ordena
// arranges them later for the chosen layout.
Dados seleciona(zk::data::Connection& c, const Filtro& f, const zk::Progresso& progresso)
{
    zk::FimDoProgresso fim(progresso);
    progresso.mostra(QStringLiteral("Processando Relatório..."));
    // The attendant's name from any of his companies' rows: one per record.
    QString sql = QStringLiteral(
        "SELECT C.RAZAO_SOCIAL, C.CNPJ_CPF, S.DESCRICAO, FU.DESCRICAO, F.ID_EMPREGADO, E.NOME, F.TIPO_EXAME, "
        "F.DATA_EXAME, F.SITUACAO, (SELECT FIRST 1 O.NOME FROM OPERADORES O WHERE O.ID_USUARIO = F.ID_ATENDENTE), "
        "F.HORA_EXAME "
        "FROM FICHA_MEDICA F JOIN CLIENTE C ON C.ID_CLIENTE = F.ID_CLIENTE "
        "LEFT JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = F.ID_CLIENTE AND S.CODIGO = F.ID_SETOR "
        "LEFT JOIN CLIENTE_FUNCAO FU ON FU.ID_CLIENTE = F.ID_CLIENTE AND FU.CODIGO = F.ID_FUNCAO "
        "LEFT JOIN EMPREGADO E ON E.ID_CLIENTE = F.ID_CLIENTE AND E.CODIGO = F.ID_EMPREGADO "
        "WHERE F.DATA_EXAME >= :INICIO AND F.DATA_EXAME < :FIM");
    // The period is half-open so that the whole last day counts whatever time is stored: with a
    // final date of 31 March the limit is 1 April 00:00, and an exam at 15:20 on the 31st is still
    // in.
    zk::data::Params p { { QStringLiteral("INICIO"), f.inicial.startOfDay() },
        { QStringLiteral("FIM"), f.final_.addDays(1).startOfDay() } };
    // An id of 0 means no restriction. Here and below, each condition is added together with its
    // parameter, so the text and the bound values stay in step.
    if (f.idCliente > 0) {
        sql += QStringLiteral(" AND F.ID_CLIENTE = :CLIENTE");
        p.insert(QStringLiteral("CLIENTE"), f.idCliente);
    }
    if (f.idSetor > 0) {
        sql += QStringLiteral(" AND F.ID_SETOR = :SETOR");
        p.insert(QStringLiteral("SETOR"), f.idSetor);
    }
    if (f.idMedico > 0) {
        sql += QStringLiteral(" AND F.ID_MEDICO_EXAMINADOR = :MEDICO");
        p.insert(QStringLiteral("MEDICO"), f.idMedico);
    }
    if (f.idAtendente > 0) {
        sql += QStringLiteral(" AND F.ID_ATENDENTE = :ATENDENTE");
        p.insert(QStringLiteral("ATENDENTE"), f.idAtendente);
    }
    if (!f.tipoExame.isEmpty()) {
        sql += QStringLiteral(" AND F.TIPO_EXAME = :TIPO");
        p.insert(QStringLiteral("TIPO"), f.tipoExame);
    }
    switch (f.situacao) {
    case Situacao::Aptos:
        sql += QStringLiteral(" AND F.SITUACAO = 'A'");
        break;
    case Situacao::Inaptos:
        sql += QStringLiteral(" AND F.SITUACAO = 'I'");
        break;
    case Situacao::Aguardando:
        sql += QStringLiteral(" AND F.SITUACAO <> 'A' AND F.SITUACAO <> 'I'");
        break;
    case Situacao::Todos:
        break;
    }
    // A record without a type is never one of an ignore box's.
    QStringList ignorados(f.ignorados.cbegin(), f.ignorados.cend());
    // Sorting gives the same choice the same SQL text, whatever order the container yields its
    // items in.
    ignorados.sort();
    for (int i = 0; i < ignorados.size(); ++i) {
        // Each ignored type gets a parameter of its own: two of them produce :IGN0 and :IGN1,
        // joined by AND, so a record must differ from both. The NULL test is needed because a
        // comparison with NULL is not true and would discard the record.
        const QString n = QStringLiteral("IGN%1").arg(i);
        sql += QStringLiteral(" AND (F.TIPO_EXAME IS NULL OR F.TIPO_EXAME <> :%1)").arg(n);
        p.insert(n, ignorados.at(i));
    }
    // Either eSocial box limits the report to active clients; with both ticked, a client must also
    // have both of the settings tested below above 0.
    if (f.geraeSocial || f.enviaeSocial)
        sql += QStringLiteral(" AND C.ATIVO = 'S'");
    if (f.geraeSocial)
        sql += QStringLiteral(" AND C.GERAR_EVENTOS_DO_ESOCIAL > 0");
    if (f.enviaeSocial)
        sql += QStringLiteral(" AND C.ESOCIAL_ENVIAR_AO_GOVERNO > 0");

    const Sql::RowValues rs = Sql::rowValues(c, sql, p);
    Dados d;
    d.linhas.reserve(rs.size());
    // The indexes follow the SELECT list, where DESCRICAO and NOME each occur more than once, so
    // the two have to change together.
    d.cancelado = !LeituraRelatorio::percorre(rs, progresso, [&](const Sql::RowValues::Row& r) {
        Linha l;
        l.nomeCliente = texto(r.value(0));
        l.cnpj = RelVacinacao::formataCNPJ(texto(r.value(1)));
        l.descSetor = texto(r.value(2));
        l.descFuncao = texto(r.value(3));
        l.codigoEmp = r.value(4).toInt();
        l.nomeEmp = texto(r.value(5));
        l.descExame = Geral::RetornaDescExame(texto(r.value(6)));
        l.dataRealizacao = r.value(7).toDate();
        // Stored as the printed wording, so code working on a Linha compares with "APTO", not with
        // "A".
        l.situacao = textoSituacao(texto(r.value(8)));
        l.atendente = texto(r.value(9));
        l.horaExame = texto(r.value(10));
        d.linhas.append(l);
    });
    // After a cancel the rows read so far are returned, but both lists of totals stay empty.
    if (d.cancelado)
        return d;
    // Both totals are counted now, while the layout is not considered; relatorio picks the one it
    // needs.
    d.porExame = totais(d.linhas, [](const Linha& l) { return l.descExame; });
    d.porSetor = totais(d.linhas, [](const Linha& l) { return l.descSetor; });
    return d;
}

QString periodo(const Filtro& f)
{
    return RelatoriosExames::textoPeriodo(f.inicial, f.final_);
}

namespace {

QString parte(const QString& rotulo, const QString& valor)
{
    return u'<' + rotulo + QStringLiteral(": ") + (valor.isEmpty() ? QStringLiteral("Todos") : valor) + u'>';
}

// Indexed by the numeric value of the Situacao filter, so the order has to follow the enumerators;
// a new one needs its text here or at() goes out of range.
const QStringList& textosSituacao()
{
    static const QStringList t { QStringLiteral("Todos"), QStringLiteral("Aptos"), QStringLiteral("Inaptos"),
        QStringLiteral("Aguardando Resultado") };
    return t;
}

// Indexed by the value of Agrupar, under the same rule.
const QStringList& textosAgrupar()
{
    static const QStringList t { QStringLiteral("Empregado"), QStringLiteral("Exame"), QStringLiteral("Setor"),
        QStringLiteral("Analítico") };
    return t;
}

} // namespace

QString nomeFiltro(const Filtro& f)
{
    // Puts each part after the first on its own line, indented by ten spaces.
    const QString sep = QStringLiteral("\r") + QString(10, u' ');
    // A name is used only when its id is above 0, so text left over from an earlier choice does
    // not show. The last two parts are written out because they always have a text, and the
    // grouping one takes no colon.
    const QStringList partes { parte(QStringLiteral("Empresa"), f.idCliente > 0 ? f.nomeCliente : QString()),
        parte(QStringLiteral("Setor"), f.idSetor > 0 ? f.nomeSetor : QString()),
        parte(QStringLiteral("Profissional"), f.idMedico > 0 ? f.nomeProfissional : QString()),
        parte(QStringLiteral("Atendente"), f.idAtendente > 0 ? f.nomeAtendente : QString()),
        parte(QStringLiteral("Exame"), f.tipoExame.isEmpty() ? QString() : f.textoExame),
        QStringLiteral("<Situação: ") + textosSituacao().at(int(f.situacao)) + u'>',
        QStringLiteral("<Agrupado por ") + textosAgrupar().at(int(f.agrupar)) + u'>' };
    return QStringLiteral("Filtro: ") + partes.join(sep);
}

QString tituloPreview(const Filtro& f)
{
    // Analitico leaves the switch and gets the title after it, so the function returns a text on
    // every path.
    switch (f.agrupar) {
    case Agrupar::Empregado:
        return QStringLiteral("Exames Clínicos Realizados por Empregado");
    case Agrupar::Exame:
        return QStringLiteral("Exames Clínicos Realizados por Exame");
    case Agrupar::Setor:
        return QStringLiteral("Exames Clínicos Realizados por Setor");
    case Agrupar::Analitico:
        break;
    }
    return QStringLiteral("Exames Clínicos Realizados - Analítico");
}

namespace {

using Chave = std::function<QString(const Linha&)>;

// This and the four functions after it each read one field, in a form that can be put in a list of
// Chave; chavesOrdem combines them into the sort of each layout.
QString emp(const Linha& l)
{
    return l.nomeEmp;
}
QString cli(const Linha& l)
{
    return l.nomeCliente;
}
QString exa(const Linha& l)
{
    return l.descExame;
}
QString set(const Linha& l)
{
    return l.descSetor;
}
QString fun(const Linha& l)
{
    return l.descFuncao;
}

// The sort keys of each layout, outermost first.
QList<Chave> chavesOrdem(const Filtro& f)
{
    // For the layouts with groups, the leading keys must follow the nesting of the groups in
    // relatorio, otherwise a heading would repeat each time its value came back.
    const bool porCliente = !f.naoAgruparCliente;
    switch (f.agrupar) {
    case Agrupar::Empregado:
        // The client leads here even when the client grouping is off.
        return { cli, emp, exa };
    case Agrupar::Exame:
        // Without the client group the exam is the outermost heading, so it must be the first key:
        // the rows of one exam from several clients then stand together under a single heading.
        return porCliente ? QList<Chave> { cli, exa, emp } : QList<Chave> { exa, emp };
    case Agrupar::Setor:
        return porCliente ? QList<Chave> { cli, set, emp } : QList<Chave> { set, emp };
    case Agrupar::Analitico:
        break;
    }
    // The analytic list prints no groups, so these keys affect only the reading order.
    return porCliente ? QList<Chave> { emp, cli, fun, set } : QList<Chave> { cli, fun, set };
}

} // namespace

// Works on its own copy and returns it, so the rows held in Dados keep their order.
QList<Linha> ordena(QList<Linha> linhas, const Filtro& f)
{
    LayoutColunas::ordena(linhas, chavesOrdem(f));
    return linhas;
}

namespace {

// The field names of the "mdTemp" data set. tabela() appends its values in exactly this order; a
// field added here needs its value at the same position there.
const QStringList kCampos { QStringLiteral("NOME_CLIENTE"), QStringLiteral("CNPJ"), QStringLiteral("DESC_SETOR"),
    QStringLiteral("DESC_FUNCAO"), QStringLiteral("CODIGO_EMP"), QStringLiteral("NOME_EMP"),
    QStringLiteral("DESC_EXAME"), QStringLiteral("DATA_REALIZACAO"), QStringLiteral("SITUACAO"),
    QStringLiteral("ATENDENTE"), QStringLiteral("HORA_EXAME") };

// Builds the expression that prints a field: "NOME_EMP" becomes [mdTemp."NOME_EMP"]. The name must
// be one of kCampos, and the data set must be registered as "mdTemp".
QString campo(const char* nome)
{
    return QStringLiteral("[mdTemp.\"") + QLatin1String(nome) + QStringLiteral("\"]");
}

// The detail columns of the layout, with the attendant's unless hidden.
QList<LayoutColunas::Coluna> colunas(const Filtro& f)
{
    using C = LayoutColunas::Coluna;
    // Each column is defined once and the layouts below only choose and order them, so a change of
    // width or heading reaches every layout that uses it.
    const C codigo { QStringLiteral("Código"), campo("CODIGO_EMP"), 60, Qt::AlignRight };
    const C empregado { QStringLiteral("Empregado"), campo("NOME_EMP"), 220 };
    const C funcao { QStringLiteral("Função"), campo("DESC_FUNCAO"), 150 };
    const C setor { QStringLiteral("Setor"), campo("DESC_SETOR"), 150 };
    const C exame { QStringLiteral("Exame"), campo("DESC_EXAME"), 170 };
    const C cliente { QStringLiteral("Cliente"), campo("NOME_CLIENTE"), 200 };
    const C data { QStringLiteral("Data"), campo("DATA_REALIZACAO"), 80, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy") };
    const C situacao { QStringLiteral("Situação"), campo("SITUACAO"), 150 };
    const C hora { QStringLiteral("Hora"), campo("HORA_EXAME"), 40 };
    const C atendente { QStringLiteral("Atendente"), campo("ATENDENTE"), 120 };
    QList<C> r;
    const bool porCliente = !f.naoAgruparCliente;
    switch (f.agrupar) {
    case Agrupar::Empregado:
        // The employee has no column because the group heading already names him.
        r = { exame, data, situacao, hora, atendente };
        break;
    case Agrupar::Exame:
        // With the client group off there is no client heading, so a client column takes the place
        // of função and setor.
        r = porCliente ? QList<C> { codigo, empregado, funcao, setor, data, situacao, atendente, hora }
                       : QList<C> { codigo, empregado, data, situacao, cliente, hora, atendente };
        break;
    case Agrupar::Setor:
        // The same exchange as for exams: função gives way to the client. The sector itself is in
        // the group heading in both forms.
        r = porCliente ? QList<C> { codigo, empregado, funcao, exame, data, situacao, hora, atendente }
                       : QList<C> { codigo, empregado, exame, data, situacao, cliente, atendente, hora };
        break;
    case Agrupar::Analitico:
        r = { codigo, setor, empregado, funcao, exame, cliente, data, situacao, hora, atendente };
        break;
    }
    // Found by its heading text, so renaming the "Atendente" column above without changing this
    // test would leave it visible.
    if (f.ocultarAtendente)
        r.removeIf([](const C& c) { return c.titulo == u"Atendente"; });
    return r;
}

std::shared_ptr<R::MemoryTable> tabela(const QList<Linha>& linhas)
{
    auto t = std::make_shared<R::MemoryTable>(kCampos);
    for (const Linha& l : linhas)
        t->appendRow({ l.nomeCliente, l.cnpj, l.descSetor, l.descFuncao, l.codigoEmp, l.nomeEmp, l.descExame,
            l.dataRealizacao, l.situacao, l.atendente, l.horaExame });
    return t;
}

// CHAVE holds an exam or a sector, depending on which list is passed; the summary's heading is
// switched to match in relatorio.
std::shared_ptr<R::MemoryTable> tabelaTotais(const QList<Total>& totais)
{
    auto t = std::make_shared<R::MemoryTable>(
        QStringList { QStringLiteral("CLIENTE"), QStringLiteral("CHAVE"), QStringLiteral("TOTAL") });
    for (const Total& x : totais)
        t->appendRow({ x.cliente, x.chave, x.total });
    return t;
}

} // namespace

zk::report::PreparedReport relatorio(
    const Dados& d, const Filtro& f, const QString& nomeEmpresa, const QDateTime& agora)
{
    LayoutColunas::carregaModelos();
    R::Template t = R::Template::load(QStringLiteral("RelExamesRealizados"));
    // The detail columns are placed first; the groups and the summary are then adapted on this
    // loaded copy of the template.
    LayoutColunas::dispoe(t, colunas(f));
    R::BandDef* dados = t.band(QStringLiteral("MasterData1"));
    const bool porCliente = !f.naoAgruparCliente;
    // The inner group: its field and heading; the analytic list has none.
    QString campoGrupo, cabecalho;
    // Sets only the texts; an empty campoGrupo afterwards is the sign of the analytic layout.
    switch (f.agrupar) {
    case Agrupar::Empregado:
        campoGrupo = QStringLiteral("NOME_EMP");
        // Without the client group the heading carries the client's name in place of função and
        // setor, as no other heading would show it.
        cabecalho = porCliente
            ? QStringLiteral("Nome: ") + campo("NOME_EMP") + QStringLiteral("     Função: ") + campo("DESC_FUNCAO")
                + QStringLiteral("     Setor: ") + campo("DESC_SETOR")
            : QStringLiteral("Nome: ") + campo("NOME_EMP") + QStringLiteral("     ") + campo("NOME_CLIENTE");
        break;
    case Agrupar::Exame:
        campoGrupo = QStringLiteral("DESC_EXAME");
        cabecalho = QStringLiteral("Exame: ") + campo("DESC_EXAME");
        break;
    case Agrupar::Setor:
        campoGrupo = QStringLiteral("DESC_SETOR");
        cabecalho = QStringLiteral("Setor: ") + campo("DESC_SETOR");
        break;
    case Agrupar::Analitico:
        break;
    }
    // No inner group means no client group either: the whole list is flat, and the grand total is
    // given as a count of the detail rows.
    if (campoGrupo.isEmpty()) {
        dados->groups.clear();
        t.object(QStringLiteral("mTotalGeral"))->text = QStringLiteral("Total de Registros:   [Count(MasterData1)]");
    } else {
        // Index 1 is the inner group only while the client group is still at index 0, so it is
        // filled in before that one is removed. The template has to bring both groups, and an
        // mGrupo object in the second.
        dados->groups[1].field = campoGrupo;
        dados->groups[1].header.object(QStringLiteral("mGrupo"))->text = cabecalho;
        if (!porCliente)
            dados->groups.removeFirst();
    }

    // The summary page: per client and sector for the sector layouts, per
    // client and exam otherwise; the two client layouts by exam and by sector
    // print it only when asked.
    const bool porSetor = f.agrupar == Agrupar::Setor;
    // With the client group on, the exam and sector layouts follow f.sumario; the employee and
    // analytic layouts, and any layout with the group off, show the page regardless. For example,
    // Setor with naoAgruparCliente set and sumario false still prints it.
    const bool opcional = porCliente && (f.agrupar == Agrupar::Exame || f.agrupar == Agrupar::Setor);
    t.page(QStringLiteral("Sumario"))->visible = !opcional || f.sumario;
    // The template's own wording stays for the employee and exam layouts. The analytic one changes
    // just the title, as its totals are also by exam.
    if (porSetor) {
        t.object(QStringLiteral("mSumarioTitulo"))->text = QStringLiteral("S U M Á R I O (Agrupamento por Setor)");
        t.object(QStringLiteral("mSumTitChave"))->text = QStringLiteral("SETOR");
    } else if (f.agrupar == Agrupar::Analitico) {
        t.object(QStringLiteral("mSumarioTitulo"))->text = QStringLiteral("S U M Á R I O  (Analitico)");
    }

    R::ReportData rd;
    rd.now = agora;
    // Sorted with the same filter that shaped the groups above, which is what keeps equal group
    // values next to each other.
    rd.addDataSet(QStringLiteral("mdTemp"), tabela(ordena(d.linhas, f)));
    // The choice must match the summary heading set above: sector totals under "SETOR", exam
    // totals otherwise. These counts were made in seleciona, not from the sorted copy.
    rd.addDataSet(QStringLiteral("mdTotais"), tabelaTotais(porSetor ? d.porSetor : d.porExame));
    rd.setVariable(QStringLiteral("PERIODO"), periodo(f));
    rd.setVariable(QStringLiteral("NomeFiltro"), nomeFiltro(f));
    rd.setVariable(QStringLiteral("Nome_Empresa"), nomeEmpresa);
    return R::build(t, rd);
}

} // namespace RelExamesRealizados

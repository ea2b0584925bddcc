/*
 * Collects the billed exam lines of a period and prints them as a sheet with totals per procedure.
 * The screen fills its choices from listas and passes them to reune, which checks the period,
 * turns the chosen names into ids, runs one query and then resolves the names, totals and order in
 * memory. An empty result comes back with zero totals, for which semRegistros holds the message.
 * relatorio takes the finished result, adds the agreements' addresses, the letterhead and the
 * invoice notes, and renders the template; it neither filters nor sums again.
 */
#include "contracts/FaturamentoConvenios.h"

#include "core/GeralDatas.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "core/OrdemTexto.h"
#include "core/TabelaParametros.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <QSqlRecord>

#include <algorithm>
#include <map>

static void carregaModelosFaturamentoConvenios()
{
    // Registers the compiled-in resources named convenios, which a static link may leave
    // unregistered; relatorio calls it ahead of Template::load.
    Q_INIT_RESOURCE(convenios);
}

namespace Sql = zk::data::Sql;
namespace R = zk::report;
using zk::data::Params;

namespace FaturamentoConvenios {

namespace {

QStringList lista(zk::data::Connection& c, const QString& sql)
{
    // The heading entry is the same constant reune compares with, so choosing it means no filter.
    // The statement runs without parameters and its first column is the one listed.
    QStringList l { kTodos };
    for (const QSqlRecord& r : Sql::rows(c, sql, {}))
        l << r.value(0).toString().trimmed();
    return l;
}

QString texto(const QVariant& v)
{
    // Null and blank both end up as an empty text, so the callers need no null test.
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace

Listas listas(zk::data::Connection& c)
{
    Listas l;
    l.convenios = lista(c, QStringLiteral("SELECT RAZAO_SOCIAL FROM CONVENIOS ORDER BY RAZAO_SOCIAL"));
    // Patients without a name are left out, since the filter works by name and couldn't pick them.
    l.pacientes = lista(c,
        QStringLiteral("SELECT NOME_PACIENTE FROM CONVENIOS_PACIENTE WHERE TRIM(COALESCE(NOME_PACIENTE, '')) <> '' "
                       "ORDER BY NOME_PACIENTE"));
    l.atendentes = lista(c, QStringLiteral("SELECT NOME FROM OPERADORES ORDER BY NOME"));
    // Id 0 is what reune takes as every physician, because it filters only on ids above 0.
    l.medicos << Medico { 0, kTodos };
    // Type M enters unless marked inactive, with a null INATIVO counting as active; type P enters
    // only when MEDICO_CONVENIO is 1. The id in the order gives physicians with the same name a
    // fixed sequence.
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO WHERE (TIPO = 'M' AND COALESCE(INATIVO, 0) <> 1) OR "
                            "(TIPO = 'P' AND MEDICO_CONVENIO = 1) ORDER BY NOME, ID_MEDICO"),
             {}))
        l.medicos << Medico { r.value(0).toInt(), r.value(1).toString().trimmed() };
    l.descricoes = lista(c, QStringLiteral("SELECT PROCEDIMENTO FROM AMB92 ORDER BY PROCEDIMENTO"));
    l.codigos = lista(c, QStringLiteral("SELECT CODIGO FROM AMB92 ORDER BY CODIGO"));
    return l;
}

void validaPeriodo(const QDate& inicio, const QDate& fim)
{
    // The error names the first date that needs filling: the final one only if the initial one is
    // valid, so with both missing the focus goes to the initial date.
    if (!inicio.isValid() || !fim.isValid())
        throw zk::ValidationError(QStringLiteral("Data Inválidas ou Inexistentes. Favor preencher todas as datas."),
            inicio.isValid() ? QStringLiteral("edtDataFinal") : QStringLiteral("edtDataInicial"));
    // Equal dates pass and mean a period of one day.
    if (fim < inicio)
        throw zk::ValidationError(
            QStringLiteral("Data Inicial maior que Data Final"), QStringLiteral("edtDataInicial"));
}

QString semRegistros()
{
    return QStringLiteral("Nenhum registro encontrado nesses parâmetros");
}

Resultado reune(zk::data::Connection& c, int idEmpresa, const Escolhas& e)
{
    // Checked here too, so a bad period throws before any query runs, whether or not the caller
    // has checked it.
    validaPeriodo(e.inicio, e.fim);
    // Conditions from this fixed list only; every value a parameter.
    QString sql = QStringLiteral(
        "SELECT X.ID_CONVENIO, X.ID_MOVIMENTO, X.ID_PACIENTE, P.NOME_PACIENTE, M.NR_GUIA, M.QTD_EXAMES, "
        "M.DATA_MOVIMENTO, X.ID_EXAME, X.ID_CODIGO, X.ID_MEDICO, M.ID_ATENDENTE, M.FATURAR, X.VALOR_REAL "
        "FROM CONVENIOS_MOV_EXAMES X JOIN CONVENIOS_MOVIMENTACAO M ON M.ID_CONVENIO = X.ID_CONVENIO AND "
        "M.ID_PACIENTE = X.ID_PACIENTE AND M.ID_MOVIMENTACAO = X.ID_MOVIMENTO JOIN CONVENIOS_PACIENTE P ON "
        "P.ID_PACIENTE = M.ID_PACIENTE WHERE M.DATA_MOVIMENTO >= :INI AND M.DATA_MOVIMENTO < :FIM");
    // The upper bound is the midnight after the last day and is excluded, so attendances with a
    // time on that day still count: 01/03 to 31/03 becomes from 01/03 00:00 up to, but not
    // including, 01/04 00:00. A null QTime makes QDateTime start at midnight.
    Params p { { QStringLiteral("INI"), QDateTime(e.inicio, QTime()) },
        { QStringLiteral("FIM"), QDateTime(e.fim.addDays(1), QTime()) } };
    // Adds one clause and binds its value together, so text and parameters can't drift apart. The
    // name must match the placeholder inside the clause.
    const auto condicao = [&](const char* clausula, const char* nome, int valor) {
        sql += QStringLiteral(" AND ") + QString::fromLatin1(clausula);
        p.insert(QString::fromLatin1(nome), valor);
    };
    if (e.convenio != kTodos)
        condicao("X.ID_CONVENIO = :CONV", "CONV", Geral::RetornaCodConvenio(c, idEmpresa, e.convenio).inteiro());
    // Filtered by id and not through a name lookup, since two physicians may share a name.
    if (e.idMedico > 0)
        condicao("X.ID_MEDICO = :MED", "MED", e.idMedico);
    // Description and code both lead to the same exam id and the same parameter, so at most one of
    // them may apply. A choice left in the list that the filter doesn't select is ignored.
    if (e.filtroExame == FiltroExame::Descricao && e.descricao != kTodos)
        condicao("X.ID_EXAME = :EX", "EX", Geral::RetornaCodExameAMB92(c, e.descricao));
    else if (e.filtroExame == FiltroExame::Codigo && e.codigo != kTodos)
        condicao("X.ID_EXAME = :EX", "EX", Geral::RetornaCodExameProcedimentoAMB92(c, e.codigo));
    if (e.paciente != kTodos)
        condicao("M.ID_PACIENTE = :PAC", "PAC", Geral::RetornaCodPaciente(c, e.paciente));
    if (e.atendente != kTodos)
        condicao("M.ID_ATENDENTE = :AT", "AT", Geral::RetornaCodUsuario(c, idEmpresa, e.atendente));
    if (e.faturar == Faturar::AFaturar)
        condicao("M.FATURAR = :FAT", "FAT", 1);
    else if (e.faturar == Faturar::NaoFaturar)
        condicao("M.FATURAR = :FAT", "FAT", 2);

    Resultado r;
    // Names already looked up, by agreement id: a period with hundreds of lines for one agreement
    // asks for its name once.
    QHash<int, QString> convenios;
    // The columns are read by position, so the indexes below must follow the SELECT list.
    for (const QSqlRecord& x : Sql::rows(c, sql, p)) {
        Linha l;
        l.idConvenio = x.value(0).toInt();
        auto it = convenios.find(l.idConvenio);
        if (it == convenios.end()) {
            it = convenios.insert(
                l.idConvenio, Geral::RetornaRazaoConvenio(c, idEmpresa, l.idConvenio).texto().trimmed());
        }
        l.nomeConvenio = *it;
        l.idMovimento = x.value(1).toInt();
        l.idPaciente = x.value(2).toInt();
        l.nomePaciente = texto(x.value(3));
        // Kept as a QVariant, so a guide without a number stays null down to the report.
        l.nrGuia = x.value(4);
        l.qtdExames = x.value(5).toInt();
        l.data = x.value(6).toDateTime().date();
        l.idExame = x.value(7).toInt();
        l.idCodigo = x.value(8).toInt();
        l.codProcedimento = Geral::RetornaCodProcedimentoAMB92(c, l.idExame).trimmed();
        l.descExame = Geral::RetornaDescExameAMB92(c, l.idExame).trimmed();
        l.nomeMedico = Geral::RetornaNomeMedico(c, x.value(9).toInt()).trimmed();
        l.idAtendente = x.value(10).toInt();
        l.atendente = Geral::RetornaDescUsuario(c, idEmpresa, l.idAtendente).trimmed();
        l.faturar = x.value(11).toInt();
        // The stored amounts are reais under either currency.
        l.tituloValor = QStringLiteral("Valor (R$)");
        l.valor = Moeda::fromDouble(x.value(12).toDouble());
        r.linhas.append(l);
    }
    // With no lines the totals keep their zero defaults.
    if (r.linhas.isEmpty())
        return r;

    // Keyed by exam id and not by description, so two procedures with the same text keep separate
    // totals. Three lines of exam 7 at 50.00 and one of exam 9 at 20.00 give 3 and 150.00, 1 and
    // 20.00, and overall 4 and 170.00.
    std::map<int, Total> porExame;
    for (const Linha& l : r.linhas) {
        Total& t = porExame[l.idExame];
        t.idExame = l.idExame;
        t.descExame = l.descExame;
        ++t.qtd;
        t.valor += l.valor;
        ++r.totalQtd;
        r.totalValor += l.valor;
    }
    for (const auto& [id, t] : porExame)
        r.totais.append(t);
    // The map hands the totals over by ascending id and the sort is stable, so equal descriptions
    // stay in id order.
    std::stable_sort(r.totais.begin(), r.totais.end(),
        [](const Total& a, const Total& b) { return Geral::MenorTexto(a.descExame, b.descExame); });
    // Sorted here because most of the names are resolved only after the query. Each agreement and
    // exam name is followed by its id, so groups with equal names don't interleave, which would
    // break the subtotals into pieces.
    std::stable_sort(r.linhas.begin(), r.linhas.end(), [](const Linha& a, const Linha& b) {
        using Geral::Pt;
        return std::tuple(Pt(a.nomeConvenio), a.idConvenio, Pt(a.descExame), a.idExame, Pt(a.nomePaciente), a.data)
            < std::tuple(Pt(b.nomeConvenio), b.idConvenio, Pt(b.descExame), b.idExame, Pt(b.nomePaciente), b.data);
    });
    return r;
}

R::PreparedReport relatorio(zk::data::Connection& c, const Resultado& r, const QDate& inicio, const QDate& fim,
    const ImpressaoConvenios::Timbre& t, const QDateTime& agora)
{
    // The order of these names must match the values appended below, which go in by position.
    const QStringList campos { QStringLiteral("ID_CONVENIO"), QStringLiteral("NOME_CONVENIO"), QStringLiteral("CNPJ"),
        QStringLiteral("CLIENTE_ENDERECO_BAIRRO"), QStringLiteral("CLIENTE_CEP_CIDADE_ESTADO"),
        QStringLiteral("GRUPO_EXAME"), QStringLiteral("DESC_EXAME"), QStringLiteral("COD_PROCEDIMENTO"),
        QStringLiteral("TITULO_VALOR"), QStringLiteral("NOME_PACIENTE"), QStringLiteral("NOME_MEDICO_SOLICITANTE"),
        QStringLiteral("ATENDENTE"), QStringLiteral("NR_GUIA"), QStringLiteral("DATA_MOVIMENTO"),
        QStringLiteral("VALOR") };
    auto linhas = std::make_shared<R::MemoryTable>(campos);
    // One address lookup per agreement, reused for all of its lines.
    QHash<int, ImpressaoConvenios::EnderecoConvenio> enderecos;
    for (const Linha& l : r.linhas) {
        if (!enderecos.contains(l.idConvenio))
            enderecos.insert(l.idConvenio, ImpressaoConvenios::enderecoConvenio(c, l.idConvenio));
        const auto& en = enderecos[l.idConvenio];
        // The group value joins agreement and exam ids, as in 3|7, so the same exam under two
        // agreements makes two groups.
        linhas->appendRow({ l.idConvenio, l.nomeConvenio, en.cnpj, en.enderecoBairro, en.cepCidadeEstado,
            QString::number(l.idConvenio) + u'|' + QString::number(l.idExame), l.descExame, l.codProcedimento,
            l.tituloValor, l.nomePaciente, l.nomeMedico, l.atendente, l.nrGuia, l.data, l.valor.toDouble() });
    }
    auto resumo = std::make_shared<R::MemoryTable>(
        QStringList { QStringLiteral("DESC_EXAME"), QStringLiteral("TOTAL_QTD"), QStringLiteral("TOTAL_VLR") });
    // The summary prints the totals reune worked out, already in order of description.
    for (const Total& x : r.totais)
        resumo->appendRow({ x.descExame, x.qtd, x.valor.toDouble() });

    carregaModelosFaturamentoConvenios();
    R::ReportData d;
    d.addDataSet(QStringLiteral("frdsLinhas"), linhas);
    d.addDataSet(QStringLiteral("frdsResumo"), resumo);
    ImpressaoConvenios::poeTimbre(d, t);
    // The sheet's dates in words keep two blanks before the year, as the
    // agreements have always received it.
    const auto extenso = [](const QDate& x) {
        // Day without a leading zero, month in words, year padded to four digits, all in capitals:
        // 5 March 2024 gives 5 DE MARÇO DE  2024. An invalid date gives an empty text.
        return x.isValid() ? (QString::number(x.day()) + QStringLiteral(" de ") + Geral::MesExtenso(x.month())
                   + QStringLiteral(" de  ") + Geral::StrZero(x.year(), 4))
                                 .toUpper()
                           : QString();
    };
    d.setVariable(QStringLiteral("PERIODO"),
        QStringLiteral("PERÍODO DE ") + extenso(inicio) + QStringLiteral(" A ") + extenso(fim));
    d.setVariable(QStringLiteral("Obs_Fatura"), ParametrosGerais::le(c).INSTRUCOES_FATURA());
    // Quantity and value go in as numbers, not as formatted texts, so their format is left to the
    // template.
    d.setVariable(QStringLiteral("TotalQtd"), r.totalQtd);
    d.setVariable(QStringLiteral("TotalVlr"), r.totalValor.toDouble());
    // Date and hour come from one reading of the clock, or from agora when the caller gives a
    // valid one.
    const QDateTime quando = agora.isValid() ? agora : QDateTime::currentDateTime();
    d.setVariable(QStringLiteral("Data"), quando.date().toString(QStringLiteral("dd/MM/yyyy")));
    d.setVariable(QStringLiteral("Hora"), quando.time().toString(QStringLiteral("hh:mm:ss")));
    return R::build(R::Template::load(QStringLiteral("FaturamentoConvenios")), d);
}

} // namespace FaturamentoConvenios

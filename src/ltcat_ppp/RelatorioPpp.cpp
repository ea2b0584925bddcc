/*
 * Builds the printed PPP by filling in-memory tables from the database and letting the report
 * engine walk them. `relatorio` first fills the employee table through `processaPPP`, registers
 * the seven tables, then runs the engine. The other six tables start out empty: a hook fired
 * during the build calls `preencheEmpregado`, which refills them for the employee whose group is
 * opening. The engine and the filling code share the same table objects, so the sections under a
 * name read what the hook has just written. `empregados` stands apart and feeds a selection list.
 */
#include "ltcat_ppp/RelatorioPpp.h"

#include "core/TabelaParametros.h"
#include "ltcat_ppp/Ppp.h"
#include "platform/data/Sql.h"
#include "platform/report/Engine.h"

#include <QImage>
#include <QSqlRecord>

#include <algorithm>

// Outside any namespace, as Q_INIT_RESOURCE needs.
static void carregaModeloPpp()
{
    Q_INIT_RESOURCE(relatorioppp);
}

namespace R = zk::report;

namespace RelatorioPpp {

namespace {

// Names are decoded as UTF-8 because some carry accents, such as "DataAdmissão". The order given
// is the column order that positional `appendRow` calls must follow.
std::shared_ptr<R::MemoryTable> tabela(std::initializer_list<const char*> campos)
{
    QStringList l;
    for (const char* c : campos)
        l << QString::fromUtf8(c);
    return std::make_shared<R::MemoryTable>(l);
}

// The rows of `t` in the order of `menor`.
template <typename Menor> void ordena(R::MemoryTable& t, Menor menor)
{
    // Rows are copied out in `fieldNames()` order, so `menor` can address a column by its
    // position; only then is the table emptied and refilled.
    QList<QVariantList> linhas;
    const QStringList campos = t.fieldNames();
    for (int r = 0; r < t.rowCount(); ++r) {
        QVariantList l;
        for (const QString& f : campos)
            l << t.value(r, f);
        linhas << l;
    }
    // Stable, so rows that compare equal keep the order in which they were appended.
    std::stable_sort(linhas.begin(), linhas.end(), menor);
    t.clear();
    for (const QVariantList& l : std::as_const(linhas))
        t.appendRow(l);
}

} // namespace

// The column order is a contract with `preencheEmpregado`: its rows are positional, and its
// exposure sort reads columns 0, 1 and 3 (Item, Periodo, DescAgente). Rows of `ppp` are built by
// field name, so there the names must match the keys returned by `Ppp::empregado`.
Tabelas::Tabelas()
    : ppp(tabela({ "NomeEmpregado", "IdEmpregado", "IdCliente", "IdClientePPP", "IdSetor", "IdFuncao",
        "NomeEmpresarial", "CNPJDomicilio", "CNAE", "BR/PDH", "NIT", "DataNascimento", "Sexo", "CTPS", "DataAdmissão",
        "DataDemissao", "Periodo", "CNPJ_CEI", "Setor", "Cargo", "Funcao", "CBO", "GFIP", "DescricaoAtividades",
        "ProfissiografiaPeriodo", "ProfissiografiaDescFuncoes", "Revesamento", "PPP_DataEmissao",
        "PPP_NomeRepresentante", "PPP_NitRepresentante", "CAT_dataregistro", "CAT_numero" }))
    , lotacao(tabela({ "Item", "Periodo", "CNPJDomicilio", "Setor", "Cargo", "Funcao", "CBO", "GFIP" }))
    , atividades(tabela({ "Item", "Periodo", "DescricaoAtividades" }))
    , exposicao(tabela({ "Item", "Periodo", "TipoRisco", "DescAgente", "Intensidade", "TecnicaUtilizada", "EPCEficaz",
          "EPIEficaz", "CA_Epi" }))
    , cat(tabela({ "IdEmpregado", "Data", "Numero" }))
    , responsavelRegAmb(tabela({ "Periodo", "NIT", "Registro CC", "Nome" }))
    , responsavelMonBiol(tabela({ "Periodo", "NIT", "Registro CC", "Nome" }))
{
}

void processaPPP(zk::data::Connection& c, const Entrada& e, Tabelas& t)
{
    t.ppp->clear();
    const QDate emissao = e.emissao.isValid() ? e.emissao : QDate::currentDate();
    for (const Par& p : e.empregados) {
        const QVariantMap m = Ppp::empregado(c, p.idCliente, p.idEmpregado, emissao);
        if (m.isEmpty())
            continue;
        // A field missing from `m` gives an invalid QVariant that still takes its place, keeping
        // the later columns aligned.
        QVariantList l;
        for (const QString& f : t.ppp->fieldNames())
            l << m.value(f);
        t.ppp->appendRow(l);
    }
    const int nome = int(t.ppp->fieldNames().indexOf(QStringLiteral("NomeEmpregado")));
    // After skipping and sorting, a row number no longer matches a position in `e.empregados`:
    // listing B then A puts A in row 0. That is why `preencheEmpregado` takes both ids from the
    // row itself.
    ordena(*t.ppp, [nome](const QVariantList& a, const QVariantList& b) {
        return a.at(nome).toString().localeAwareCompare(b.at(nome).toString()) < 0;
    });
}

void preencheEmpregado(zk::data::Connection& c, const Entrada& e, int linha, Tabelas& t)
{
    // One set of tables serves every employee; without this, the previous employee's rows would be
    // printed again under the next one.
    for (auto* x : { t.lotacao.get(), t.atividades.get(), t.exposicao.get(), t.cat.get(), t.responsavelRegAmb.get(),
             t.responsavelMonBiol.get() })
        x->clear();
    const auto v = [&](const char* f) { return t.ppp->value(linha, QString::fromUtf8(f)); };
    const int idCliente = v("IdCliente").toInt();
    const int idEmpregado = v("IdEmpregado").toInt();
    for (const Ppp::ItemPpp& i : Ppp::itensDoEmpregado(c, e.idEmpresa, idCliente, idEmpregado)) {
        const int n = i.item.numero;
        t.lotacao->appendRow({ n, i.periodo, v("CNPJDomicilio"), i.setor, i.funcao, i.funcao, i.cbo, v("GFIP") });
        t.atividades->appendRow({ n, i.periodo, i.atividades });
        for (const Ppp::Exposicao& x : i.exposicoes)
            t.exposicao->appendRow(
                { n, i.periodo, x.tipoRisco, x.descAgente, x.intensidade, x.tecnica, x.epcEficaz, x.epiEficaz, x.ca });
    }
    // Items are built in order; the exposures by item, period and agent.
    ordena(*t.exposicao, [](const QVariantList& a, const QVariantList& b) {
        // Items compare as numbers, so 9 comes before 10, where text order would reverse them. The
        // period, compared as text, and the agent's name only break ties.
        if (a.at(0).toInt() != b.at(0).toInt())
            return a.at(0).toInt() < b.at(0).toInt();
        if (a.at(1).toString() != b.at(1).toString())
            return a.at(1).toString() < b.at(1).toString();
        return a.at(3).toString().localeAwareCompare(b.at(3).toString()) < 0;
    });
    for (const Ppp::Cat& x : Ppp::cats(c, idCliente, idEmpregado))
        t.cat->appendRow({ idEmpregado, x.data, x.numero });

    const ParametrosUsuario p = ParametrosUsuario::daEmpresa(c, e.idEmpresa, e.idUsuario);
    const Ppp::Responsaveis r = Ppp::responsaveis(
        c, e.idEmpresa, idCliente, idEmpregado, p.MEDICO_COORDENADOR(), p.ENGENHEIRO_DE_SEGURANCA());
    for (const Ppp::Responsavel& x : r.ambiental)
        t.responsavelRegAmb->appendRow({ x.periodo, x.nit, x.registro, x.nome });
    for (const Ppp::Responsavel& x : r.biologico)
        t.responsavelMonBiol->appendRow({ x.periodo, x.nit, x.registro, x.nome });
}

QList<Empregado> empregados(zk::data::Connection& c, int idCliente, bool soDemitidos)
{
    QList<Empregado> r;
    const QString sql = soDemitidos
        ? QStringLiteral("SELECT NOME, CODIGO, ID_CLIENTE, ID_CLIENTE_PPP FROM EMPREGADO WHERE ID_CLIENTE = :C AND "
                         "DEMITIDO = 'S' ORDER BY NOME, CODIGO")
        : QStringLiteral("SELECT NOME, CODIGO, ID_CLIENTE, ID_CLIENTE_PPP FROM EMPREGADO WHERE ID_CLIENTE = :C ORDER "
                         "BY NOME, CODIGO");
    for (const QSqlRecord& l : zk::data::Sql::rows(c, sql, { { QStringLiteral("C"), idCliente } })) {
        const int ppp = l.value(3).toInt();
        // An ID_CLIENTE_PPP that is NULL, zero or negative falls back to the employee's client:
        // client 12 with NULL gives 12, with 30 gives 30.
        r.append({ l.value(0).toString(), l.value(1).toInt(), l.value(2).toInt(), ppp > 0 ? ppp : l.value(2).toInt() });
    }
    return r;
}

R::Template modelo()
{
    // The static initializer registers the resources once, on the first call, and must come before
    // the template is loaded.
    static const bool carregado = (carregaModeloPpp(), true);
    (void)carregado;
    return R::Template::load(QStringLiteral("frPPP"));
}

R::PreparedReport relatorio(zk::data::Connection& c, const Entrada& e)
{
    const R::Template tp = modelo();
    Tabelas t;
    processaPPP(c, e, t);
    R::ReportData d;
    d.addDataSet(QStringLiteral("frdsPPP"), t.ppp);
    d.addDataSet(QStringLiteral("frdsPPPLotacao"), t.lotacao);
    d.addDataSet(QStringLiteral("frdsPPPAtividades"), t.atividades);
    d.addDataSet(QStringLiteral("frdsPPPExposicao"), t.exposicao);
    d.addDataSet(QStringLiteral("frdsCat"), t.cat);
    d.addDataSet(QStringLiteral("frdsPPPResponsavelRegAmb"), t.responsavelRegAmb);
    d.addDataSet(QStringLiteral("frdsPPPResponsavelMonBiol"), t.responsavelMonBiol);
    // frPPPBeforePrint: the header picture; the employee's name opens its group, and the
    // sections under it read that employee's tables.
    d.beforeObject = [&c, &e, &t, &d](R::ObjectEvent& ev) {
        if (ev.object.name == u"mNomeEmpregado") {
            preencheEmpregado(c, e, d.currentRow(QStringLiteral("frdsPPP")), t);
        } else if (ev.object.name == u"pFiguraCabecalho") {
            // Loaded at the first header and kept for later ones; copies of a QImage share their
            // pixels.
            static const QImage figura(QStringLiteral(":/ppp/cabecalho.png"));
            ev.object.picture = figura;
        }
    };
    return R::build(tp, d);
}

} // namespace RelatorioPpp

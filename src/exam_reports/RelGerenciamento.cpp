/*
 * Audits whether each employee's last medical record holds the exams required by the PCMSO group
 * of the employee's sector and function. audita loads employees, scope exams and record exams for
 * the whole client, then compares them employee by employee and produces a status text and two
 * lists of exam lines. The status text links the rest: the filter searches it, the colours depend
 * on it and the report prints it. relatorio needs the Opcoes that audita ran with, since title and
 * colours follow the filter.
 */
#include "exam_reports/RelGerenciamento.h"

#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/GeralTextos.h"
#include "exam_reports/LayoutColunas.h"
#include "medical_record/TiposFicha.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace R = zk::report;
namespace Sql = zk::data::Sql;

namespace RelGerenciamento {

namespace {

// The texts of a finding filter, as the finding holds them.
QString textoDe(Filtro f)
{
    switch (f) {
    case Filtro::SemFormatacao:
        return SemFormatacao;
    case Filtro::SemFicha:
        return SemFicha;
    case Filtro::FormatacaoSemExames:
        return FormatacaoSemExames;
    case Filtro::NaoEncontrado:
        return NaoEncontrado;
    case Filtro::AMais:
        return AMais;
    case Filtro::Correto:
        return Correto;
    case Filtro::Todos:
        break;
    }
    return {};
}

QString textoResultado(const QString& r)
{
    // A pending exam may be stored as "P".
    return TiposFicha::textoResultado(r == u"P" ? QString() : r).toUpper();
}

} // namespace

// Covers the employees not marked as dismissed, a null mark included. The status is settled before
// the filter looks at it, and the sort comes last, so a cancelled run returns the employees kept
// so far in the order read.
Dados audita(zk::data::Connection& c, int idEmpresa, const Opcoes& o, const zk::Progresso& progresso)
{
    zk::FimDoProgresso fim(progresso);
    progresso.mostra(QStringLiteral("Processando..."));
    Dados d;
    // The audited client's own latest base year, whoever was selected before.
    d.anoBase = Geral2::UltimoAnoBase_PCMSO(c, o.idCliente).anoBase;
    const QString nomeCliente = Sql::value(c, QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), o.idCliente } })
                                    .toString()
                                    .trimmed();
    const zk::data::Params pc { { QStringLiteral("C"), o.idCliente } };
    // The last record: the latest exam date, then the highest id.
    const Sql::RowValues empregados = Sql::rowValues(c,
        QStringLiteral("SELECT E.CODIGO, E.NOME, E.CODIGO_FUNCAO, E.CODIGO_SETOR, FU.DESCRICAO, S.DESCRICAO, "
                       "(SELECT FIRST 1 F.ID_FICHA FROM FICHA_MEDICA F WHERE F.ID_EMPREGADO = E.CODIGO "
                       "ORDER BY F.DATA_EXAME DESC NULLS LAST, F.ID_FICHA DESC) "
                       "FROM EMPREGADO E "
                       "LEFT JOIN CLIENTE_FUNCAO FU ON FU.ID_CLIENTE = E.ID_CLIENTE AND FU.CODIGO = E.CODIGO_FUNCAO "
                       "LEFT JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = E.ID_CLIENTE AND S.CODIGO = E.CODIGO_SETOR "
                       "WHERE E.ID_CLIENTE = :C AND (E.DEMITIDO IS NULL OR E.DEMITIDO <> 'S')"),
        pc);
    // The scope exams of the client's groups of the year, in code order.
    QHash<int, QStringList> escopo;
    {
        // Uses the same base year as the group lookup in the loop, so that the idEscopo found
        // there has its exams here.
        const Sql::RowValues rs = Sql::rowValues(c,
            QStringLiteral("SELECT X.ID_ESCOPO, X.ID_EXAME FROM ESCOPO_EXAMES X "
                           "JOIN ESCOPO_PCMSO P ON P.ID_ESCOPO = X.ID_ESCOPO "
                           "JOIN TIPO_EXAME T ON T.CODIGO = X.ID_EXAME AND T.ID_EMPRESA = :E "
                           "WHERE P.ID_CLIENTE = :C AND P.ANO_BASE = :A ORDER BY X.ID_ESCOPO, X.ID_EXAME"),
            { { QStringLiteral("C"), o.idCliente }, { QStringLiteral("A"), d.anoBase },
                { QStringLiteral("E"), idEmpresa } });
        for (qsizetype i = 0; i < rs.size(); ++i)
            escopo[rs[i].value(0).toInt()] << rs[i].value(1).toString().trimmed();
    }
    // The exams of the client's records, with their results.
    QHash<int, QList<std::pair<QString, QString>>> daFicha;
    {
        // Goes by the employee's client and not the record's, because the last record above is
        // chosen without regard to the record's client. Older records are loaded too, but only the
        // last one is looked up.
        const Sql::RowValues rs = Sql::rowValues(c,
            QStringLiteral("SELECT X.ID_FICHA, X.ID_EXAME, X.RESULTADO FROM FICHA_MEDICA_EXAMES X "
                           "JOIN FICHA_MEDICA F ON F.ID_FICHA = X.ID_FICHA "
                           "JOIN EMPREGADO E ON E.CODIGO = F.ID_EMPREGADO "
                           "WHERE E.ID_CLIENTE = :C ORDER BY X.ID_FICHA, X.ID_EXAME"),
            pc);
        for (qsizetype i = 0; i < rs.size(); ++i)
            daFicha[rs[i].value(0).toInt()].append(
                { rs[i].value(1).toString().trimmed(), rs[i].value(2).toString().trimmed() });
    }
    QHash<QString, QString> rotulos;
    // Looks up each description once per code and then answers from rotulos. Code X described as Y
    // becomes "X => Y".
    auto rotulo = [&](const QString& codigo) {
        auto it = rotulos.find(codigo);
        if (it == rotulos.end())
            it = rotulos.insert(
                codigo, codigo + QStringLiteral(" => ") + Geral::RetornaDescExameCompl(c, idEmpresa, codigo));
        return *it;
    };

    const qsizetype n = empregados.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (progresso.cancelou()) {
            d.cancelado = true;
            return d;
        }
        // With 8 employees, the fourth (i = 3) reports 37 percent. An empty list never enters the
        // loop, so n is not zero here.
        progresso.avanca(int(i * 100 / n));
        const auto r = empregados[i];
        Empregado e;
        e.nomeCliente = nomeCliente;
        e.idEmpregado = r.value(0).toInt();
        e.nome = r.value(1).toString().trimmed();
        e.idFuncao = r.value(2).toInt();
        e.idSetor = r.value(3).toInt();
        e.descFuncao = r.value(4).toString().trimmed();
        e.descSetor = r.value(5).toString().trimmed();
        // An employee without records has a null here, which becomes 0 and leads to SemFicha
        // below.
        const int ficha = r.value(6).toInt();
        const auto grupo = Geral2::GrupoPCMSONoAnoBase(c, o.idCliente, e.idSetor, e.idFuncao, d.anoBase);
        // Without a group there is nothing to compare with, so SemFormatacao wins even when the
        // record is missing too.
        if (!grupo) {
            e.status = SemFormatacao;
        } else if (ficha <= 0) {
            e.status = SemFicha;
        } else {
            const QStringList exames = escopo.value(grupo->idEscopo);
            const QList<std::pair<QString, QString>> lancados = daFicha.value(ficha);
            // An exam entered more than once in the record keeps the last result read.
            QHash<QString, QString> resultado;
            for (const auto& [codigo, res] : lancados)
                resultado.insert(codigo, res);
            // Shared by both loops, so a repeated exam is listed once.
            QSet<QString> vistos;
            // The comparison still goes on: whatever the record holds is then extra, and AMais is
            // joined to this status.
            if (exames.isEmpty())
                e.status = FormatacaoSemExames;
            for (const QString& x : exames) {
                const QString l = rotulo(x);
                const bool falta = !resultado.contains(x);
                // Set ahead of the skips below, so the display option does not change the finding.
                if (falta)
                    e.status = NaoEncontrado;
                if (vistos.contains(l))
                    continue;
                vistos.insert(l);
                // Only shortens the lists: an employee with nothing missing keeps the status but
                // gets no lines.
                if (o.somenteFaltando && !falta)
                    continue;
                const QString texto = falta ? QStringLiteral("F A L T A N D O") : textoResultado(resultado.value(x));
                // Both lists grow together here, so equal positions mean the same exam. Extra
                // exams go only to examesFicha, after these lines.
                e.examesFicha << l + QStringLiteral("  (") + texto + QStringLiteral(") ");
                e.examesEscopo << (falta ? QStringLiteral("*   ") + l + QStringLiteral(" ( F A L T A N D O )") : l);
            }
            const QSet<QString> doGrupo(exames.cbegin(), exames.cend());
            for (const auto& [codigo, res] : lancados) {
                if (doGrupo.contains(codigo))
                    continue;
                // With one exam missing and two extra, the first extra turns NaoEncontrado into
                // NaoEncontrado / AMais, and the second leaves it so.
                if (e.status.isEmpty())
                    e.status = AMais;
                else if (!e.status.contains(AMais))
                    e.status += QStringLiteral(" / ") + AMais;
                const QString l = rotulo(codigo);
                if (vistos.contains(l) || o.somenteFaltando)
                    continue;
                vistos.insert(l);
                e.examesFicha << QStringLiteral("*   ") + l + QStringLiteral("  (LANÇADO A MAIS) => (")
                        + textoResultado(res) + u')';
            }
            // Still empty only when the group has exams, none is missing and none is extra.
            if (e.status.isEmpty())
                e.status = Correto;
        }
        // Searching inside the status lets a joined one appear under both of its filters.
        if (o.filtro == Filtro::Todos || e.status.contains(textoDe(o.filtro)))
            d.empregados.append(e);
    }
    std::stable_sort(d.empregados.begin(), d.empregados.end(),
        [](const Empregado& a, const Empregado& b) { return Geral::MenorTexto(a.nome, b.nome); });
    return d;
}

QString titulo(Filtro f)
{
    if (f == Filtro::Todos)
        return QStringLiteral("Filtro: TODOS");
    if (f == Filtro::NaoEncontrado)
        return QStringLiteral("Filtro: LANÇAMENTO NÃO ENCONTRADO NA FICHA MÉDICA");
    return QStringLiteral("Filtro: ") + textoDe(f);
}

Cores coresSituacao(const QString& status, Filtro f)
{
    if (status.contains(NaoEncontrado) && (f == Filtro::Todos || f == Filtro::NaoEncontrado))
        return { Qt::red, Qt::white };
    if (status.contains(SemFormatacao))
        return { Qt::white, Qt::red };
    return { Qt::white, status == Correto ? QColor(Qt::darkGreen) : QColor(Qt::black) };
}

zk::report::PreparedReport relatorio(
    const Dados& d, const Opcoes& o, const QString& nomeEmpresa, const QDateTime& agora)
{
    LayoutColunas::carregaModelos();
    const R::Template t = R::Template::load(QStringLiteral("RelGerenciamento"));
    auto tabela = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("NomeCliente"),
        QStringLiteral("IdEmpregado"), QStringLiteral("Nome"), QStringLiteral("IdFuncao"), QStringLiteral("DescFuncao"),
        QStringLiteral("IdSetor"), QStringLiteral("DescSetor"), QStringLiteral("Status"),
        QStringLiteral("ExamesEscopo"), QStringLiteral("ExamesFicha") });
    for (const Empregado& e : d.empregados)
        tabela->appendRow({ e.nomeCliente, e.idEmpregado, e.nome, e.idFuncao, e.descFuncao, e.idSetor, e.descSetor,
            e.status, e.examesEscopo.join(u'\n'), e.examesFicha.join(u'\n') });
    R::ReportData rd;
    rd.now = agora;
    rd.addDataSet(QStringLiteral("mdEmpregados"), tabela);
    rd.setVariable(QStringLiteral("titulo"), titulo(o.filtro));
    // Every employee carries the audited client's name, so the first one serves. If the filter
    // leaves nobody, the name is empty.
    rd.setVariable(
        QStringLiteral("NomeCliente"), d.empregados.isEmpty() ? QString() : d.empregados.front().nomeCliente);
    rd.setVariable(QStringLiteral("Nome_Empresa"), nomeEmpresa);
    const Filtro filtro = o.filtro;
    // The colours depend on the status of the current row, so they are set object by object during
    // the build. The callback holds its own copy of the filter.
    rd.beforeObject = [filtro](R::ObjectEvent& ev) {
        if (ev.object.name != u"mStatus")
            return;
        const Cores k
            = coresSituacao(ev.data.value(QStringLiteral("mdEmpregados"), QStringLiteral("Status")).toString(), filtro);
        ev.object.fill = k.fundo;
        ev.object.color = k.texto;
    };
    return R::build(t, rd);
}

} // namespace RelGerenciamento

/*
 * Decides whether a PGR can print, which revision it uses and which template pages it shows.
 * verifica resolves the revision and gathers the chosen sectors, stopping with a refusal when
 * something is missing; parametros then turns its result into the input of the data tables. Page
 * choice runs in two steps: ProcessaPagesPGR maps the ticked parts to sections, and
 * ProcessaPaginasPGR combines these with options and content into page names.
 */
#include "documents/ImpressaoPGR.h"

#include "core/GeralDatas.h"
#include "core/GeralTextos.h"
#include "pgr/DMPGR.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDateTime>
#include <QSqlRecord>

namespace ImpressaoPGR {

namespace Sql = zk::data::Sql;

namespace {

// A request without an option set counts as having nothing ticked.
bool marcada(const Pedido& p, const char* chave)
{
    return p.opcoes && p.opcoes->marcada(QLatin1String(chave));
}

QDate dataDigitada(const QString& texto)
{
    const QString t = texto.trimmed();
    // What remains of an empty date mask after trimming is its two slashes, treated as no date.
    if (t == QLatin1String("/  /") || !Geral::DataValida(t))
        return {};
    // The four-digit form is tried first. For 15/03/24 it fails, the short form reads 1924, and
    // the added century gives 15/03/2024.
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) {
        d = QDate::fromString(t, QStringLiteral("dd/MM/yy"));
        // Two-digit years are of this century.
        if (d.isValid() && d.year() < 2000)
            d = d.addYears(100);
    }
    return d;
}

QString mesAnoExtenso(const QDate& d)
{
    return (Geral::MesExtenso(d.month()) + QLatin1Char('/') + QString::number(d.year())).toUpper();
}

} // namespace

// REVISAO starts with the year, so base year 2023 finds the newest revision beginning with 2023.
// If the client's latest revision is 202402, the result is marked Anterior; base year 2024 would
// be Atual.
RevisaoAnoBase revisaoDoAnoBase(Connection& c, int idCliente, int anoBase)
{
    RevisaoAnoBase r;
    if (anoBase <= 0)
        return r;
    const auto rows = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 ID_CODIGO, DATA_INICIO, DATA_FIM FROM PGR WHERE ID_CLIENTE = :C "
                       "AND REVISAO STARTING WITH :A ORDER BY ID_CODIGO DESC"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), QString::number(anoBase) } });
    if (rows.empty())
        return r;
    const int ultimoAno
        = Sql::value(c, QStringLiteral("SELECT FIRST 1 REVISAO FROM PGR WHERE ID_CLIENTE = :C ORDER BY ID_CODIGO DESC"),
            { { QStringLiteral("C"), idCliente } })
              .toString()
              .left(4)
              .toInt();
    // A base year after the latest revision's year returns the untouched default result, the same
    // as a year with no revision.
    if (anoBase > ultimoAno)
        return r;
    const QSqlRecord& l = rows.front();
    r.estado = anoBase == ultimoAno ? RevisaoAnoBase::Estado::Atual : RevisaoAnoBase::Estado::Anterior;
    r.idPGR = l.value(0).toInt();
    r.inicio = l.value(1).toDate();
    r.fim = l.value(2).toDate();
    // The period text needs both dates; the id and state are returned without it.
    if (r.inicio.isValid() && r.fim.isValid())
        r.periodo = mesAnoExtenso(r.inicio) + QStringLiteral(" A ") + mesAnoExtenso(r.fim);
    return r;
}

// Expects six characters, year then month: 202403 with description Inicial gives the caption
// "REVISÃO: MARÇO/2024 (Inicial)". A month outside 1 to 12 or any other length gives an empty
// caption, and QDate is never built from such values.
QString legendaRevisao(const QString& revisao, const QString& descricao)
{
    const QString t = revisao.trimmed();
    bool ok = false;
    const int ano = t.left(4).toInt(&ok);
    const int mes = t.mid(4, 2).toInt();
    if (t.size() != 6 || !ok || mes < 1 || mes > 12)
        return {};
    return QStringLiteral("REVISÃO: ") + mesAnoExtenso(QDate(ano, mes, 1)) + QStringLiteral(" (") + descricao.trimmed()
        + QLatin1Char(')');
}

Verificacao verifica(Connection& c, const Pedido& p)
{
    Verificacao v;
    // A base year takes precedence over an explicit id, and the latest revision is used only when
    // neither is given.
    if (p.anoBase > 0)
        v.idPGR = revisaoDoAnoBase(c, p.idCliente, p.anoBase).idPGR;
    else
        v.idPGR = p.idPGR > 0 ? p.idPGR : PGR::ultimoPGR(c, p.idCliente);
    if (marcada(p, "cgMostrarDataVisita")) {
        // A missing or unreadable visit date refuses the print and names the field for the
        // assistant to go back to. Nothing has been written at this point.
        const QDate d = dataDigitada(p.dataVisita);
        if (!d.isValid()) {
            v.recusa = kDataVisita;
            v.campo = QStringLiteral("edtDataUltimaVisita");
            return v;
        }
        // The visit date is stored on the client's latest revision, whose id replaces the one
        // resolved above. The update is committed here, ahead of the remaining checks, so a later
        // refusal does not undo it.
        v.idPGR = PGR::ultimoPGR(c, p.idCliente);
        if (v.idPGR > 0) {
            zk::data::Transaction tr(c);
            Sql::exec(c,
                QStringLiteral("UPDATE PGR SET DATA_ULTIMA_VISITA = :D WHERE ID_CLIENTE = :C AND ID_CODIGO = :R"),
                { { QStringLiteral("D"), QDateTime(d, QTime(0, 0)) }, { QStringLiteral("C"), p.idCliente },
                    { QStringLiteral("R"), v.idPGR } });
            tr.commit();
        }
    }
    // Every ticked part that cannot print, named in one refusal.
    const bool semIntroducao = p.partes.itemPGR(Assistente::PgrIntroducao) && !p.preIntroducaoSelecionada;
    // Applies when the standard text is ticked and is to come from the registered ones. A null or
    // zero selection converts to 0 and is refused.
    if (p.partes.itemPGR(Assistente::PgrTextoPadrao) && marcada(p, "cgImprimirCadastradoPGR")
        && Sql::value(c, QStringLiteral("SELECT FIRST 1 TEXTO_PADRAO_PGR_SEL FROM CLIENTE WHERE ID_CLIENTE = :C"),
               { { QStringLiteral("C"), p.idCliente } })
                .toInt()
            < 1) {
        QList<Assistente::ParteRecusada> partes { { QStringLiteral("Texto Padrão (Introdução)"),
            kTextoPadraoCadastrado } };
        // Put in front so that the refusal names the parts in the order they have in the document.
        // A missing introduction on its own is handled further down, with its plain message.
        if (semIntroducao)
            partes.prepend({ QStringLiteral("Pré-Introdução"), kSemPreIntroducao });
        v.recusa = Assistente::RecusaDasPartes(partes);
        return v;
    }
    if (p.selecaoSetores) {
        if (const auto r = SetoresSel::recusa(p.setores)) {
            v.recusa = *r;
            return v;
        }
        // The chosen sectors are kept in two forms: a set of codes, which parametros hands to the
        // data tables, and a text in which each code is followed by an underscore, the last one
        // included.
        for (const SetoresSel::Setor& s : p.setores)
            if (s.sel) {
                v.setores.insert(s.codigo);
                v.listaSetores += Geral::StrZero(s.codigo, 6) + QLatin1Char('_');
            }
    }
    if (semIntroducao) {
        v.recusa = kSemPreIntroducao;
        return v;
    }
    // The id must exist for this very client, so an id given for another client's revision is
    // refused too. The query is skipped when there is no positive id.
    if (v.idPGR <= 0
        || !Sql::value(c, QStringLiteral("SELECT 1 FROM PGR WHERE ID_CLIENTE = :C AND ID_CODIGO = :R"),
            { { QStringLiteral("C"), p.idCliente }, { QStringLiteral("R"), v.idPGR } })
                .isValid()) {
        v.recusa = kSemPGR;
        return v;
    }
    // Asks for confirmation when the revision to print is not the latest one.
    v.perguntaRevisao = v.idPGR != PGR::ultimoPGR(c, p.idCliente);
    return v;
}

DadosPGR::Parametros parametros(Connection& c, const Pedido& p, const Verificacao& v)
{
    DadosPGR::Parametros r;
    // Uses the revision settled by verifica, not the id in the request, which may be unset or
    // overruled by the base year.
    r.revisao = DadosPGR::revisao(c, v.idPGR);
    r.setores = v.setores;
    r.aet = marcada(p, "cgPGRAET");
    r.qtdLancada = p.qtdLancada;
    return r;
}

Secoes ProcessaPagesPGR(const Assistente::Partes& partes, const QString& tipoPGR)
{
    using namespace Assistente;
    Secoes s;
    s.capa = partes.itemPGR(PgrCapa);
    s.sumario = partes.itemPGR(PgrSumario);
    s.introducao = partes.itemPGR(PgrIntroducao);
    s.textoPadrao = partes.itemPGR(PgrTextoPadrao);
    s.inventario = partes.itemPGR(PgrInventario);
    // The plan type selects one layout by exact match; a type that is neither PDCA nor 5W2H turns
    // on no plan page even with the part ticked.
    if (partes.itemPGR(PgrPlanoAcao)) {
        s.planoPDCA = tipoPGR == QLatin1String("PDCA");
        s.plano5W2H = tipoPGR == QLatin1String("5W2H");
    }
    s.mapaRisco = partes.itemPGR(PgrMapaRisco);
    s.conclusao = partes.itemPGR(PgrConclusao);
    s.anexos = partes.itemPGR(PgrAnexos);
    return s;
}

const QStringList& paginas()
{
    // The position is the key shared with mostra in ProcessaPaginasPGR, and the empty entry at 0
    // makes the pages count from 1. The names are matched exactly against the template in
    // DocumentoPGR::monta, so their unusual spellings must stay as they are.
    static const QStringList l { QString(), QStringLiteral("Capa"), QStringLiteral("ControleRevisoes"),
        QStringLiteral("Sumario"), QStringLiteral("ContraCapa"), QStringLiteral("Dimensionamento"),
        QStringLiteral("introducao"), QStringLiteral("TextoPadrao"), QStringLiteral("CapaInventario"),
        QStringLiteral("Inventario"), QStringLiteral("Page18"), QStringLiteral("pgAEP"),
        QStringLiteral("CapaPlanoDeAcao"), QStringLiteral("PlanodeAcaoPDCA"), QStringLiteral("PlanoAcompPDCA"),
        QStringLiteral("PlanoAcoesGenericas"), QStringLiteral("PlanodeAcao5W2H"),
        QStringLiteral("PlanoAcoesGenereicas5W2H"), QStringLiteral("MapaRisco1"), QStringLiteral("MapaRisco2"),
        QStringLiteral("CapaConclusao"), QStringLiteral("Conclusao"), QStringLiteral("CapaAnexos"),
        QStringLiteral("PreAnexos"), QStringLiteral("Anexos") };
    return l;
}

QStringList ProcessaPaginasPGR(const Secoes& s, const Assistente::Opcoes& o, const Conteudo& k)
{
    const auto m = [&](const char* chave) { return o.marcada(QLatin1String(chave)); };
    // One flag for each entry of paginas(), in the same order. With the PDCA plan ticked, its
    // follow-up not hidden and no generic actions, positions 12, 13 and 14 are on and 15 is off.
    // The AEP page, at 11, depends on its option alone, with no section behind it.
    const bool mostra[] = {
        false,
        s.capa,
        s.capa && m("cgControleRevisoes"),
        s.sumario,
        s.capa,
        s.capa && !m("cgOcultarDimensionamentoCIPAPGR"),
        s.introducao,
        s.textoPadrao,
        s.inventario,
        s.inventario,
        s.inventario && !m("cgOcultarDefinicoesMatriz"),
        m("cgAEP"),
        s.planoPDCA || s.plano5W2H,
        s.planoPDCA,
        s.planoPDCA && !m("cgOcultarAcompPDCA"),
        s.planoPDCA && k.acoesGenericas,
        s.plano5W2H,
        s.plano5W2H && k.acoesGenericas,
        s.mapaRisco,
        false,
        s.conclusao,
        s.conclusao,
        s.anexos,
        s.anexos && k.preAnexoSelecionado,
        s.anexos && k.anexoSelecionado,
    };
    // Checks this array only. A new page needs a name and a flag at the same position in both
    // lists, along with this count and the loop's limit.
    static_assert(std::size(mostra) == 25);
    QStringList r;
    for (int i = 1; i < 25; ++i)
        if (mostra[i])
            r << paginas().at(i);
    return r;
}

} // namespace ImpressaoPGR

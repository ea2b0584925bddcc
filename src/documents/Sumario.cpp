/*
 * Keeps the table of contents of the PGR and PCMSO documents: it collects lines while a report
 * prints, stores them per client and type, and feeds them back to the summary's own report. During
 * printing, `GravacaoPGR` turns report object names into lines through `Gravacao`, which corrects
 * provisional page numbers once the band is printed. `Grava_sumario` then makes the stored rows
 * match the list, and `Le_Sumario` loads them again. An item and sub-item pair identifies a line
 * within a client and type, and it also sets the order.
 */
#include "documents/Sumario.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"

#include <QSet>
#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace Sumario {

QVector<Linha>* Tabelas::de(const QString& tipo)
{
    if (tipo == kTipoPGR)
        return &pgr;
    if (tipo == kTipoPCMSO)
        return &pcmso;
    return nullptr;
}

const QVector<Linha>* Tabelas::de(const QString& tipo) const
{
    // The cast is harmless because the other overload only picks an address and modifies nothing;
    // the result is const again on return.
    return const_cast<Tabelas*>(this)->de(tipo);
}

// Stability matters for lines with the same item and sub-item: they keep their order of insertion,
// which decides which one survives in `Grava_sumario`.
void ordena(QVector<Linha>& linhas)
{
    std::stable_sort(linhas.begin(), linhas.end(),
        [](const Linha& a, const Linha& b) { return a.item != b.item ? a.item < b.item : a.subItem < b.subItem; });
}

bool Le_Sumario(Connection& c, int idCliente, const QString& tipo, Tabelas& tabelas)
{
    QVector<Linha>* t = tabelas.de(tipo);
    // An unknown type counts as success and leaves the tables untouched.
    if (!t)
        return true;
    t->clear();
    bool ok = true;
    try {
        QSqlQuery q = Sql::exec(c,
            QStringLiteral("SELECT PAGINA, TITULO_ITEM, TITULO_SUBITEM, ITEM, SUBITEM FROM SUMARIO "
                           "WHERE ID_CLIENTE = :C AND TIPO = :T"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("T"), tipo } });
        while (Sql::next(c, q))
            t->push_back({ q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt(),
                q.value(4).toInt() });
    } catch (const zk::Error&) {
        ok = false; // the lines read so far stay
    }
    ordena(*t);
    return ok;
}

void Grava_sumario(
    Connection& c, int idCliente, const QString& tipo, const Tabelas& tabelas, const zk::Progresso& progresso)
{
    const QVector<Linha>* t = tabelas.de(tipo);
    if (!t)
        return;
    // Declared before the work starts, so its destructor runs on a normal return and on a throw
    // alike.
    zk::FimDoProgresso fim(progresso);
    progresso.mostra(kGravando);
    // Sorting a copy leaves the caller's list in its own order.
    QVector<Linha> linhas = *t;
    ordena(linhas);
    const zk::data::Params chave { { QStringLiteral("C"), idCliente }, { QStringLiteral("T"), tipo } };
    try {
        zk::data::Transaction tr(c);
        QSet<QPair<int, int>> novas;
        for (const Linha& l : linhas)
            novas.insert({ l.item, l.subItem });
        const auto guardadas = Sql::rows(
            c, QStringLiteral("SELECT ITEM, SUBITEM FROM SUMARIO WHERE ID_CLIENTE = :C AND TIPO = :T"), chave);
        // Only rows whose key is gone from the new list are deleted. With (1,0), (2,0), (2,1)
        // stored and (1,0), (2,1) new, just (2,0) goes; the others are updated below.
        for (const QSqlRecord& r : guardadas) {
            const int item = r.value(0).toInt(), sub = r.value(1).toInt();
            if (novas.contains({ item, sub }))
                continue;
            zk::data::Params p = chave;
            p.insert(QStringLiteral("I"), item);
            p.insert(QStringLiteral("S"), sub);
            Sql::exec(c,
                QStringLiteral(
                    "DELETE FROM SUMARIO WHERE ID_CLIENTE = :C AND TIPO = :T AND ITEM = :I AND SUBITEM = :S"),
                p);
        }
        for (const Linha& l : linhas) {
            zk::data::Params p = chave;
            p.insert(QStringLiteral("I"), l.item);
            p.insert(QStringLiteral("S"), l.subItem);
            p.insert(QStringLiteral("TI"), l.tituloItem);
            p.insert(QStringLiteral("TS"), l.tituloSubItem);
            p.insert(QStringLiteral("P"), l.pagina);
            // MATCHING names the key, so an existing line gets its titles and page replaced. If
            // the list holds a key twice, the later line overwrites the earlier one.
            Sql::exec(c,
                QStringLiteral("UPDATE OR INSERT INTO SUMARIO (ID_CLIENTE, TIPO, ITEM, SUBITEM, TITULO_ITEM, "
                               "TITULO_SUBITEM, PAGINA) VALUES (:C, :T, :I, :S, :TI, :TS, :P) "
                               "MATCHING (ID_CLIENTE, TIPO, ITEM, SUBITEM)"),
                p);
        }
        tr.commit();
    } catch (const zk::Error& e) {
        // Leaving the try block has already destroyed the uncommitted transaction, so deletions
        // and updates stand or fall together.
        throw zk::Error(kErroGravacao, e.fullText());
    }
}

std::shared_ptr<zk::report::MemoryTable> dataSet(const QVector<Linha>& linhas)
{
    // `appendRow` below gives its values in this column order, and `Exibicao` finds
    // "TituloSubItem" by name; renaming or reordering needs both sides changed.
    auto t = std::make_shared<zk::report::MemoryTable>(
        QStringList { QStringLiteral("Pagina"), QStringLiteral("TituloItem"), QStringLiteral("TituloSubItem"),
            QStringLiteral("Item"), QStringLiteral("SubItem") });
    for (const Linha& l : linhas)
        t->appendRow({ l.pagina, l.tituloItem, l.tituloSubItem, l.item, l.subItem });
    return t;
}

// "Identificação" shows a sub-item line; an empty or blank title, or one ending in a full stop
// such as "1.", does not.
bool mostraSubItens(const QString& tituloSubItem)
{
    const QString t = tituloSubItem.trimmed();
    return !t.isEmpty() && !t.endsWith(u'.');
}

// The group band must come before its data bands: it decides from the current row whether the
// child band prints, and the data bands reuse that answer until the next group. The row test
// covers an empty table.
void Exibicao::antesDaBanda(zk::report::BandEvent& ev)
{
    if (ev.band.name == grupo) {
        auto* ds = ev.data.dataSet(dataSet);
        const int row = ev.data.currentRow(dataSet);
        comFilha
            = ds && row < ds->rowCount() && mostraSubItens(ds->value(row, QStringLiteral("TituloSubItem")).toString());
    } else if (ev.band.name == dados) {
        // The child is set on every data band, to an empty name when not wanted, so an earlier
        // choice cannot linger.
        ev.child = comFilha ? filha : QString();
    }
}

// A line that is not `fixo` has a provisional page and waits for `bandaImpressa`. Its index is
// stored rather than a pointer, since a growing vector may move its elements.
void Gravacao::anota(Linha l, bool fixo)
{
    m_destino.push_back(std::move(l));
    if (!fixo)
        m_pendentes.push_back(int(m_destino.size()) - 1);
}

void Gravacao::novoItem(const QString& titulo, int pagina, bool fixo, int subItem)
{
    anota({ pagina, titulo, QString(), ++m_item, subItem }, fixo);
}

void Gravacao::subItem(const QString& tituloItem, const QString& tituloSubItem, int pagina, bool fixo, bool primeiro)
{
    // A first sub-item opens a new item, and so does any sub-item when none is open yet. From
    // counters at 0, the three "Dados da Empresa" lines become (1,1), (1,2) and (1,3).
    if (primeiro || m_item == 0)
        ++m_item;
    anota({ pagina, tituloItem, tituloSubItem, m_item, ++m_subItem }, fixo);
}

// Call this once the band's page is known: a line noted on page 4 whose band moves to page 5 ends
// with 5. Clearing the list keeps later bands from changing it again. The destination must not be
// sorted or shortened while indexes are pending, or the page would land on another line.
void Gravacao::bandaImpressa(int pagina)
{
    for (int i : std::as_const(m_pendentes))
        m_destino[i].pagina = pagina;
    m_pendentes.clear();
}

namespace {

const QString kDadosEmpresa = QStringLiteral("Dados da Empresa");

} // namespace

// These are the same names `antesDoObjeto` tests for; a new section needs an entry in both places.
const QStringList& objetosPGR()
{
    static const QStringList n { QStringLiteral("Sumario_PGR_IdentificacaoEmpresa"),
        QStringLiteral("Sumario_PGR_ResponsavelLegalEmpresa"), QStringLiteral("Sumario_PGR_ResponsaveisElaboracao"),
        QStringLiteral("Sumario_Introducao_PGR"), QStringLiteral("SumarioRTFTextoPadraoPGR"),
        QStringLiteral("Sumario_PGR_inventario"), QStringLiteral("Sumario_AEP"),
        QStringLiteral("Sumario_PGR_PlanoDeAcao"), QStringLiteral("ghMapaRisco"), QStringLiteral("ghMapaRiscoPGR2"),
        QStringLiteral("Sumario_PGR_Conclusao"), QStringLiteral("Sumario_PGR_Anexos") };
    return n;
}

// Returns true only when a line was noted. Unknown names and repeats of the one-time sections
// return false and use up no item number.
bool GravacaoPGR::antesDoObjeto(const QString& o, int pagina, bool fixo, const QString& tituloIntroducao)
{
    if (o == u"Sumario_PGR_IdentificacaoEmpresa")
        m_g.subItem(kDadosEmpresa, QStringLiteral("Identificação"), pagina, fixo, true);
    else if (o == u"Sumario_PGR_ResponsavelLegalEmpresa")
        m_g.subItem(kDadosEmpresa, QStringLiteral("Responsável Legal"), pagina, fixo, false);
    else if (o == u"Sumario_PGR_ResponsaveisElaboracao")
        m_g.subItem(kDadosEmpresa, QStringLiteral("Responsáveis pela elaboração do PGR"), pagina, fixo, false);
    else if (o == u"Sumario_Introducao_PGR")
        m_g.novoItem(tituloIntroducao, pagina, fixo);
    else if (o == u"SumarioRTFTextoPadraoPGR") {
        // The object may come up more than once in a print, but only the first occurrence gets a
        // line, so the summary points to where the text begins.
        if (m_textoPadraoMostrado)
            return false;
        m_textoPadraoMostrado = true;
        m_g.novoItem(QStringLiteral("Introdução"), pagina, fixo);
    } else if (o == u"Sumario_PGR_inventario")
        m_g.novoItem(QStringLiteral("Inventário de Riscos"), pagina, fixo);
    else if (o == u"Sumario_AEP") {
        if (m_aepMostrado)
            return false;
        m_aepMostrado = true;
        m_g.novoItem(QStringLiteral("Análise Ergonômica Preliminar"), pagina, fixo);
    } else if (o == u"Sumario_PGR_PlanoDeAcao")
        m_g.novoItem(QStringLiteral("Plano de Ação"), pagina, fixo);
    else if (o == u"ghMapaRisco" || o == u"ghMapaRiscoPGR2") {
        // This flag works the other way round from the two above: it must be true beforehand and
        // is cleared on use. Both map objects share it, so whichever comes first takes the single
        // "Mapa de Risco" line.
        if (!m_mapaRisco)
            return false;
        m_mapaRisco = false;
        m_g.novoItem(QStringLiteral("Mapa de Risco"), pagina, fixo);
    } else if (o == u"Sumario_PGR_Conclusao")
        m_g.novoItem(QStringLiteral("Conclusão"), pagina, fixo);
    else if (o == u"Sumario_PGR_Anexos")
        m_g.novoItem(QStringLiteral("Anexos"), pagina, fixo);
    else
        return false;
    return true;
}

} // namespace Sumario

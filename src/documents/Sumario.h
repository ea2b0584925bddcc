#pragma once
// The table of contents of the PGR and PCMSO documents. A generating print
// records one line per section it meets, with the page it landed on; after
// the preview the lines replace the client's stored ones (SUMARIO), and every
// later print reads them back and shows them on its table-of-contents page.
// The print that records is not the one that shows: its page holds what was
// read before it began.
//
// Rules only: the recording steps are called from the report handlers
// (beforeObject notes the line, afterBand gives it the page its band landed
// on), the display rule from beforeBand.

#include "core/Progresso.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace zk::data {
class Connection;
}
namespace zk::report {
class MemoryTable;
struct BandEvent;
struct ObjectEvent;
struct PrintedBand;
} // namespace zk::report

namespace Sumario {

using zk::data::Connection;

inline const QString kTipoPGR = QStringLiteral("PGRNR1");
inline const QString kTipoPCMSO = QStringLiteral("PCMSO");
inline const QString kGravando = QStringLiteral("Gravando sumario...");
inline const QString kErroGravacao = QStringLiteral("Ocorreram erros na gravação do sumário.\rTente novamente, "
                                                    "persistindo o erro consulte o administrador do sistema.");

struct Linha {
    int pagina = 0; // counted from 1 over the whole document
    QString tituloItem;
    QString tituloSubItem; // empty for an item line
    int item = 0;
    int subItem = 0; // 0: an item line
    bool operator==(const Linha&) const = default;
};

// The two memory tables, one per document type, kept ordered on item and
// sub-item.
struct Tabelas {
    QVector<Linha> pgr;
    QVector<Linha> pcmso;
    // The table of the type; null for any other type.
    QVector<Linha>* de(const QString& tipo);
    const QVector<Linha>* de(const QString& tipo) const;
};

// Orders on item, then sub-item (stable).
void ordena(QVector<Linha>& linhas);

// Replaces the table of the type with the client's stored lines. An
// unknown type changes nothing and yields true; a read error keeps the lines
// read so far and yields false. The table is ordered either way.
bool Le_Sumario(Connection& c, int idCliente, const QString& tipo, Tabelas& tabelas);

// Stores the table of the type as the client's table of contents of that
// type in one transaction: stored lines the table no longer holds are
// removed, the others updated or inserted. Throws zk::Error with
// kErroGravacao (nothing stored changes) on any failure. An unknown type
// stores nothing.
void Grava_sumario(
    Connection& c, int idCliente, const QString& tipo, const Tabelas& tabelas, const zk::Progresso& progresso = {});

// The lines as the report's data set: fields Pagina, TituloItem,
// TituloSubItem, Item, SubItem, in the table's order.
std::shared_ptr<zk::report::MemoryTable> dataSet(const QVector<Linha>& linhas);

// Display rule of the table-of-contents page: the sub-item lines of an
// item print when its first line's sub-title, trimmed, is not empty and
// does not end with ".".
bool mostraSubItens(const QString& tituloSubItem);

// The rule as beforeBand handlers: at the item's group header `grupo`
// decides from the current line of `dataSet`, and at the data band
// `dados` attaches `filha` or none. Call for every band; others are left.
struct Exibicao {
    QString dataSet, grupo, dados, filha;
    bool comFilha = false;
    void antesDaBanda(zk::report::BandEvent& ev);
};

// Recording during a generating print. Each line is noted when its object
// is about to print and takes the page its band lands on; objects of page
// headers and footers keep the page they print on.
class Gravacao {
public:
    explicit Gravacao(QVector<Linha>& destino)
        : m_destino(destino)
    {
    }
    // A new item: the item counter goes up; the sub-item is `subItem`.
    void novoItem(const QString& titulo, int pagina, bool fixo, int subItem = 0);
    // A sub-item of the current item: the first one opens a new item, the
    // next ones keep it; the sub-item counter goes up.
    void subItem(const QString& tituloItem, const QString& tituloSubItem, int pagina, bool fixo, bool primeiro);
    // The page of the lines noted since the last band, once it is known.
    void bandaImpressa(int pagina);
    int contadorItens() const { return m_item; }
    int contadorSubItens() const { return m_subItem; }

private:
    void anota(Linha l, bool fixo);
    QVector<Linha>& m_destino;
    QVector<int> m_pendentes; // rows waiting for their band's page
    int m_item = 0;
    int m_subItem = 0;
};

// The PGR document's lines, by the name of the object that prints (its
// template's names). Once-only sections are kept by the flags, which a PGR
// print resets at its start.
class GravacaoPGR {
public:
    explicit GravacaoPGR(QVector<Linha>& destino)
        : m_g(destino)
    {
    }
    // Records the line of `objeto` (nothing for other names); `tituloIntroducao`
    // is the summary title of the introduction being printed. True when a line
    // was noted.
    bool antesDoObjeto(const QString& objeto, int pagina, bool fixo, const QString& tituloIntroducao = {});
    void bandaImpressa(int pagina) { m_g.bandaImpressa(pagina); }

private:
    Gravacao m_g;
    bool m_textoPadraoMostrado = false;
    bool m_aepMostrado = false;
    bool m_mapaRisco = true;
};

// Every object name that records a PGR line.
const QStringList& objetosPGR();

} // namespace Sumario

/*
 * Builds and fills the read-only tables of the PGR screens, and the button bar of their dialogs. A
 * table starts as a plain one from lista() and gets its rows from preenche(). Calling faixas()
 * then swaps its header for a CabecalhoFaixas, which paints band titles in its upper half. The
 * bands live only in that header, so faixa() asks the header for them and finds none on a plain
 * table.
 */
#include "pgr/screens/ListasPGR.h"

#include "core/screens/BotaoBarra.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace ListasPGR {

namespace {

// The header of faixas(): the upper half of a banded column paints its
// share of the band's title (the band drawn across all its columns and
// clipped to this one), the lower half the column's own title.
class CabecalhoFaixas : public QHeaderView {
public:
    CabecalhoFaixas(const QList<Faixa>& faixas, QWidget* pai)
        : QHeaderView(Qt::Horizontal, pai)
        , m_faixas(faixas)
    {
    }

    // Both ends of a band count as inside it, and the first match wins if bands overlap. The
    // pointer leads into m_faixas, so it lasts no longer than the header.
    const Faixa* faixaDe(int coluna) const
    {
        for (const Faixa& f : m_faixas)
            if (coluna >= f.primeira && coluna <= f.ultima)
                return &f;
        return nullptr;
    }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        s.setHeight(2 * s.height());
        return s;
    }

protected:
    void paintSection(QPainter* p, const QRect& rect, int coluna) const override
    {
        const Faixa* f = faixaDe(coluna);
        if (!f) {
            QHeaderView::paintSection(p, rect, coluna);
            return;
        }
        const int meio = rect.height() / 2;
        p->save();
        QHeaderView::paintSection(p, rect.adjusted(0, meio, 0, 0), coluna);
        p->restore();
        const int esquerda = sectionViewportPosition(f->primeira);
        const int direita = sectionViewportPosition(f->ultima) + sectionSize(f->ultima);
        QStyleOptionHeader o;
        initStyleOption(&o);
        // The rectangle spans the whole band, not this section. With columns 2 to 4 each 80 wide,
        // all three sections draw the same 240-wide title, and the clip below lets each show its
        // own 80, so the pieces join up.
        o.rect = QRect(esquerda, rect.top(), direita - esquerda, meio);
        o.section = coluna;
        o.position = QStyleOptionHeader::OnlyOneSection;
        o.textAlignment = Qt::AlignCenter;
        o.text = o.fontMetrics.elidedText(f->titulo, Qt::ElideRight, o.rect.width() - 8);
        p->save();
        p->setClipRect(QRect(rect.left(), rect.top(), rect.width(), meio));
        style()->drawControl(QStyle::CE_Header, &o, p, this);
        p->restore();
    }

private:
    QList<Faixa> m_faixas;
};

} // namespace

QTableWidget* lista(QWidget* pai, const char* nome, const QStringList& titulos, int coluna)
{
    auto* t = new QTableWidget(0, int(titulos.size()), pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setHorizontalHeaderLabels(titulos);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all the sections, which would otherwise set this column back to
    // ResizeToContents.
    t->horizontalHeader()->setSectionResizeMode(coluna, QHeaderView::Stretch);
    t->horizontalHeader()->setMinimumSectionSize(60);
    return t;
}

void preenche(QTableWidget* t, const QList<QStringList>& linhas, int atual)
{
    // The table emits no signals while it is refilled, so a caller that follows the current row
    // has to refresh its own details afterwards.
    const QSignalBlocker b(t);
    t->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i)
        for (int j = 0; j < linhas.at(i).size() && j < t->columnCount(); ++j)
            t->setItem(i, j, new QTableWidgetItem(linhas.at(i).at(j)));
    // With 3 rows, 7 becomes row 2 and -1 becomes row 0. An empty list gets no current cell.
    if (!linhas.isEmpty())
        t->setCurrentCell(qBound(0, atual, int(linhas.size()) - 1), 0);
}

void faixas(QTableWidget* t, const QList<Faixa>& faixas)
{
    QHeaderView* antigo = t->horizontalHeader();
    auto* h = new CabecalhoFaixas(faixas, t);
    h->setMinimumSectionSize(antigo->minimumSectionSize());
    h->setSectionsClickable(antigo->sectionsClickable());
    h->setHighlightSections(antigo->highlightSections());
    // Modes and widths are read first because setHorizontalHeader() deletes the old header. They
    // are applied after it because the new header has no sections until the table adopts it.
    QList<QHeaderView::ResizeMode> modos;
    QList<int> larguras;
    for (int j = 0; j < t->columnCount(); ++j) {
        modos << antigo->sectionResizeMode(j);
        larguras << antigo->sectionSize(j);
    }
    t->setHorizontalHeader(h);
    for (int j = 0; j < t->columnCount(); ++j) {
        h->setSectionResizeMode(j, modos.at(j));
        if (modos.at(j) == QHeaderView::Interactive)
            h->resizeSection(j, larguras.at(j));
    }
}

QString faixa(const QTableWidget* t, int coluna)
{
    // CabecalhoFaixas has no Q_OBJECT, so qobject_cast can't single it out.
    const auto* h = dynamic_cast<const CabecalhoFaixas*>(t->horizontalHeader());
    const Faixa* f = h ? h->faixaDe(coluna) : nullptr;
    return f ? f->titulo : QString();
}

std::pair<QPushButton*, QPushButton*> barraConfirmaFecha(QWidget* dialogo, QBoxLayout* layout)
{
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    auto* confirma = botaoBarra(dialogo, barra, "bConfirma", QStringLiteral("&Confirma"));
    auto* fecha = botaoBarra(dialogo, barra, "bFecha", QStringLiteral("&Fecha"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    layout->addLayout(barra);
    return { confirma, fecha };
}

} // namespace ListasPGR

/*
 * Holds database records in memory and serves them to Qt table views, mapping each column to a
 * field by name. A new list enters through define, which resets the model, and views then read it
 * back through data, which derives text, ticks, tooltips and colours from the record on each call.
 * Colours are given only when the model was built for events. The tab order is stated twice, in
 * indiceDe and in kEventos, and the two must agree.
 */
#pragma once
// The rows of the event panel's lists (the client list and the four event
// lists) with their columns and colours, and the order of the event tabs.

#include "esocial/EventosESocial.h"
#include "esocial/PainelESocial.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QSqlRecord>
#include <QString>

#include <array>
#include <vector>

namespace painel {

// The field name also selects the special handling in data. A column may name something that is
// not read directly: TIPO_EXAME gets its text from EXMEDOCUP_TPEXAMEOCUP.
struct Coluna {
    QString titulo;
    QString campo;
};

// The rows of one list with its columns, drawn with the panel's colours.
class ModeloLinhas : public QAbstractTableModel {
public:
    // The eventos flag governs only the colour roles; text, ticks and tooltips work the same
    // without it.
    ModeloLinhas(QList<Coluna> colunas, bool eventos, QObject* pai = nullptr)
        : QAbstractTableModel(pai)
        , m_colunas(std::move(colunas))
        , m_eventos(eventos)
    {
    }
    // Shows another field under column `coluna` (the client list's name
    // column becomes the trade name while searching by it).
    void trocaColuna(int coluna, const Coluna& nova)
    {
        // Columns are compared by field alone, so a call with the same field changes nothing, not
        // even the title.
        if (coluna < 0 || coluna >= m_colunas.size() || m_colunas[coluna].campo == nova.campo)
            return;
        m_colunas[coluna] = nova;
        emit headerDataChanged(Qt::Horizontal, coluna, coluna);
    }
    void define(std::vector<QSqlRecord> linhas)
    {
        // The reset makes the views drop their current row and selection, so a caller that wants
        // to keep the position must note it first and restore it afterwards.
        beginResetModel();
        m_linhas = std::move(linhas);
        endResetModel();
    }
    // This refers to the model's own rows. References and pointers taken from it end with the next
    // define.
    const std::vector<QSqlRecord>& linhas() const { return m_linhas; }
    // QList::value returns a default Coluna for an index out of range, so the result is then an
    // empty text.
    QString campo(int coluna) const { return m_colunas.value(coluna).campo; }
    int colunaDe(const QString& campo) const
    {
        for (int i = 0; i < m_colunas.size(); ++i)
            if (m_colunas[i].campo == campo)
                return i;
        return -1;
    }
    QString texto(int linha, const QString& campo) const
    {
        if (linha < 0 || linha >= int(m_linhas.size()))
            return {};
        return m_linhas[std::size_t(linha)].value(campo).toString().trimmed();
    }

    // A valid parent has no children, as Qt expects of a flat table.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(m_linhas.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(m_colunas.size()); }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && s < m_colunas.size())
            return m_colunas[s].titulo;
        return QAbstractTableModel::headerData(s, o, role);
    }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid())
            return {};
        const QSqlRecord& r = m_linhas[std::size_t(i.row())];
        const QString c = m_colunas[i.column()].campo;
        static const QStringList flags = { QStringLiteral("VALIDADO"), QStringLiteral("GERADO"),
            QStringLiteral("ASSINADO"), QStringLiteral("ENVIADO"), QStringLiteral("PROCESSADO") };
        // A null or non-numeric SELECAO converts to 0 and shows unticked. The display role returns
        // nothing for this column, so that the number does not appear beside the box.
        if (role == Qt::CheckStateRole && c == u"SELECAO")
            return r.value(c).toInt() > 0 ? Qt::Checked : Qt::Unchecked;
        // A situation longer than its column reads whole in its tooltip.
        if (role == Qt::ToolTipRole && (c == u"SITUACAO" || c == u"MENSAGERIA_STATUS_EVENTO"))
            return r.value(c).toString().trimmed();
        if (role == Qt::DisplayRole) {
            if (c == u"SELECAO")
                return {};
            if (c == u"TIPO_EXAME")
                return eSocial::tipoExameAbreviado(r.value(QStringLiteral("EXMEDOCUP_TPEXAMEOCUP")).toString());
            const QVariant v = r.value(c);
            if (flags.contains(c))
                return v.toString().trimmed() == u"S" ? QStringLiteral("✓") : QString();
            // The time part is dropped. Invalid dates and 30/12/1899, the zero day of Delphi
            // dates, show blank; 5 March 2024 reads 05/03/2024.
            if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate) {
                const QDate d = v.toDate();
                return (!d.isValid() || d == QDate(1899, 12, 30)) ? QString()
                                                                  : d.toString(QStringLiteral("dd/MM/yyyy"));
            }
            return v.toString().trimmed();
        }
        if (!m_eventos || (role != Qt::BackgroundRole && role != Qt::ForegroundRole))
            return {};
        QColor fonte(Qt::black);
        QColor fundo(Qt::white);
        // The tick colour is set first and the column rules below may replace it. On a ticked row
        // an authorised status stays green, a SITUACAO cell stays red or grey, and a RET exam
        // stays white.
        if (r.value(QStringLiteral("SELECAO")).toInt() > 0)
            fundo = QColor(248, 220, 135);
        const QString valor = r.value(c).toString().trimmed();
        if (c == u"MENSAGERIA_STATUS_EVENTO") {
            if (valor == eSocial::kAutorizado) {
                fonte = Qt::white;
                fundo = QColor(0, 128, 0);
            } else if (valor == eSocial::kRejeitado) {
                fonte = Qt::white;
                fundo = QColor(255, 0, 0);
            }
        } else if (c == u"SITUACAO") {
            if (valor == u"DADOS INVÁLIDOS") {
                fonte = Qt::white;
                fundo = QColor(255, 0, 0);
            } else {
                // This covers every text other than DADOS INVÁLIDOS, the empty one included.
                fundo = QColor(215, 215, 215);
            }
        } else if (c == u"TIPO_EXAME") {
            const QString t = eSocial::tipoExameAbreviado(r.value(QStringLiteral("EXMEDOCUP_TPEXAMEOCUP")).toString());
            if (t == u"ADM")
                fundo = QColor(49, 197, 223);
            else if (t == u"PER")
                fundo = QColor(125, 255, 125);
            else if (t == u"DEM")
                fundo = QColor(255, 170, 170);
            else if (t == u"MUD")
                fundo = QColor(244, 207, 138);
            else if (t == u"RET") {
                fonte = QColor(255, 0, 0);
                fundo = Qt::white;
            }
        }
        return role == Qt::BackgroundRole ? QVariant(fundo) : QVariant(fonte);
    }

private:
    QList<Coluna> m_colunas;
    bool m_eventos;
    std::vector<QSqlRecord> m_linhas;
};

// The tab of event `e` (0 to 3) and the events in tab order.
inline int indiceDe(eSocial::Evento e)
{
    switch (e) {
    case eSocial::Evento::S2220:
        return 0;
    case eSocial::Evento::S2240:
        return 1;
    case eSocial::Evento::S2210:
        return 2;
    case eSocial::Evento::S2221:
        return 3;
    }
    return 0;
}
// Must keep the order of indiceDe, so that kEventos[indiceDe(e)] is e again: S2210 gives 2, and
// entry 2 is S2210.
inline constexpr std::array<eSocial::Evento, 4> kEventos
    = { eSocial::Evento::S2220, eSocial::Evento::S2240, eSocial::Evento::S2210, eSocial::Evento::S2221 };

} // namespace painel

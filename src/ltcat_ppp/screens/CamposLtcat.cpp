/*
 * Ties each input widget to a database column and moves whole rows in and out of them. The builder
 * methods create a widget through the form builder and pass it to liga, which files it by column
 * and wires its change signal. After that, poe fills the widgets from a row and valores reads them
 * back under the same keys. Both pick the conversion from the widget's class, so a new kind of
 * widget needs a branch in liga, poe and valores.
 */
#include "ltcat_ppp/screens/CamposLtcat.h"

#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

namespace G = zk::grid;

namespace {

G::Field campoDe(const char* nome, const char* rotulo, int tamanho = 0)
{
    // The labels carry accents and are read as UTF-8, while object names are plain Latin-1.
    return { .name = QString::fromLatin1(nome), .label = QString::fromUtf8(rotulo), .length = tamanho };
}

QVariant textoDe(const QVariant& v)
{
    // Rich or plain texts are stored as bytes by some paths.
    return v.typeId() == QMetaType::QByteArray ? QVariant(QString::fromUtf8(v.toByteArray())) : v;
}

} // namespace

void CamposLtcat::liga(const QString& coluna, QWidget* w)
{
    // One widget per column: a second one bound to the same column would replace the first in the
    // hash, and poe and valores would no longer reach the first.
    m_campos.insert(coluna, w);
    const auto avisa = [this, coluna] {
        if (!m_pondo)
            emit mudou(coluna);
    };
    // The first cast that succeeds decides the signal, so a derived widget class has to be tested
    // before its base. A line edit reports once editing finishes, but a memo reports at each
    // change of its text.
    if (auto* e = qobject_cast<G::DateEdit*>(w))
        connect(e, &G::DateEdit::dateChanged, this, avisa);
    else if (auto* l = qobject_cast<QLineEdit*>(w))
        connect(l, &QLineEdit::editingFinished, this, avisa);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        connect(m, &QPlainTextEdit::textChanged, this, avisa);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        connect(c, &QComboBox::currentIndexChanged, this, avisa);
}

QWidget* CamposLtcat::texto(G::FormBuilder& f, const char* nome, const char* coluna, const char* rotulo, int tamanho)
{
    QLineEdit* w = f.text(campoDe(nome, rotulo, tamanho));
    liga(QString::fromLatin1(coluna), w);
    return w;
}

QWidget* CamposLtcat::memo(G::FormBuilder& f, const char* nome, const char* coluna, const char* rotulo, int linhas)
{
    QPlainTextEdit* w = f.memo(campoDe(nome, rotulo), linhas);
    liga(QString::fromLatin1(coluna), w);
    return w;
}

QWidget* CamposLtcat::data(G::FormBuilder& f, const char* nome, const char* coluna, const char* rotulo)
{
    G::DateEdit* w = f.date(campoDe(nome, rotulo));
    liga(QString::fromLatin1(coluna), w);
    return w;
}

QWidget* CamposLtcat::simNao(G::FormBuilder& f, const char* nome, const char* coluna, const char* rotulo)
{
    QComboBox* w = f.options(campoDe(nome, rotulo), { { QStringLiteral("Sim"), 1 }, { QStringLiteral("Não"), 2 } });
    // Starts with no answer chosen, and valores gives null for that state. This runs before liga,
    // so it raises no mudou.
    w->setCurrentIndex(-1);
    liga(QString::fromLatin1(coluna), w);
    return w;
}

QWidget* CamposLtcat::grau(G::FormBuilder& f, const char* nome, const char* coluna, const char* rotulo)
{
    QComboBox* w = f.options(campoDe(nome, rotulo),
        { { QStringLiteral("Não há"), 1 }, { QStringLiteral("Mínimo"), 2 }, { QStringLiteral("Médio"), 3 },
            { QStringLiteral("Máximo"), 4 } });
    liga(QString::fromLatin1(coluna), w);
    return w;
}

QWidget* CamposLtcat::numero(G::FormBuilder& f, const char* nome, const char* coluna, const char* rotulo)
{
    // poe and valores treat a box as a number by the column name ACORDO_PORCENTAGEM, not by this
    // builder. A number box on another column would be read back as text until its name is added
    // in both.
    G::Field c = campoDe(nome, rotulo, 8);
    c.decimals = 2;
    QLineEdit* w = f.number(c);
    liga(QString::fromLatin1(coluna), w);
    return w;
}

// A set holds one pair of ticks, as the two pointers and the column are single members. The ticks
// stay out of m_campos because two widgets share one column, so poe, valores and habilita handle
// them apart.
void CamposLtcat::metodologia(G::FormBuilder& f, const char* coluna, const char* rotulo)
{
    m_colunaMetodologia = QString::fromLatin1(coluna);
    f.beginCell(QString::fromUtf8(rotulo), 2);
    auto* q1 = f.check({ .name = QStringLiteral("cbQualitativa"), .label = QStringLiteral("Qualitativa") });
    auto* q2 = f.check({ .name = QStringLiteral("cbQuantitativa"), .label = QStringLiteral("Quantitativa") });
    f.endCell();
    m_qualitativa = q1;
    m_quantitativa = q2;
    for (QCheckBox* q : { q1, q2 })
        connect(q, &QCheckBox::toggled, this, [this] {
            if (!m_pondo)
                emit mudou(m_colunaMetodologia);
        });
}

void CamposLtcat::poe(const QVariantMap& linha)
{
    // Raised while the widgets are filled, so the signals this causes do not come out as mudou. A
    // column absent from the row gives a null value and blanks its box, so an empty map clears the
    // whole set.
    m_pondo = true;
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        const QVariant v = textoDe(linha.value(it.key()));
        QWidget* w = it.value();
        if (auto* e = qobject_cast<G::DateEdit*>(w))
            e->setDate(v.toDate());
        else if (auto* l = qobject_cast<QLineEdit*>(w))
            l->setText(v.isNull()                                     ? QString()
                    : it.key() == QLatin1String("ACORDO_PORCENTAGEM") ? QLocale().toString(v.toDouble(), 'f', 2)
                                                                      : v.toString());
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setPlainText(v.toString());
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->setCurrentIndex(v.isNull() ? -1 : c->findData(v.toInt()));
    }
    if (m_qualitativa) {
        // A null mask counts as 0 and clears both ticks; 3 has both bits and sets both.
        const int mascara = linha.value(m_colunaMetodologia).toInt();
        static_cast<QCheckBox*>(m_qualitativa)->setChecked(mascara & 1);
        static_cast<QCheckBox*>(m_quantitativa)->setChecked(mascara & 2);
    }
    m_pondo = false;
}

QVariantMap CamposLtcat::valores() const
{
    // Only bound columns appear in the result. An invalid date, an unchosen option and an
    // unreadable percentage come back as null, while an empty line or memo comes back as an empty
    // string.
    QVariantMap r;
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        QWidget* w = it.value();
        if (auto* e = qobject_cast<G::DateEdit*>(w))
            r.insert(it.key(), e->date().isValid() ? QVariant(e->date()) : QVariant());
        else if (auto* l = qobject_cast<QLineEdit*>(w)) {
            // Parsed with the same locale poe formats with: where the decimal sign is a comma,
            // 12.5 is shown as "12,50" and read back as 12.5.
            if (it.key() == QLatin1String("ACORDO_PORCENTAGEM")) {
                bool ok = false;
                const double d = QLocale().toDouble(l->text().trimmed(), &ok);
                r.insert(it.key(), ok ? QVariant(d) : QVariant());
            } else {
                r.insert(it.key(), l->text());
            }
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            r.insert(it.key(), m->toPlainText());
        else if (auto* c = qobject_cast<QComboBox*>(w))
            r.insert(it.key(), c->currentIndex() < 0 ? QVariant() : c->currentData());
    }
    if (m_qualitativa)
        r.insert(m_colunaMetodologia,
            (static_cast<QCheckBox*>(m_qualitativa)->isChecked() ? 1 : 0)
                | (static_cast<QCheckBox*>(m_quantitativa)->isChecked() ? 2 : 0));
    return r;
}

void CamposLtcat::habilita(bool sim)
{
    for (QWidget* w : std::as_const(m_campos))
        w->setEnabled(sim);
    if (m_qualitativa) {
        m_qualitativa->setEnabled(sim);
        m_quantitativa->setEnabled(sim);
    }
}

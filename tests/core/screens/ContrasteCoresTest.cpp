// Readable colours: WCAG's contrast ratio, and every text colour of the style
// sheet against its background in every colour model (the built-in scheme and
// the eleven model files), read from the sheet itself.

#include "core/screens/Estilo.h"
#include "support/TestDatabase.h"

#include <QColor>
#include <QDir>
#include <QPalette>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Contraste, SegueARazaoDeLuminanciaDoWcag)
{
    const struct {
        QColor a, b;
        double razao;
    } casos[] = {
        { Qt::black, Qt::white, 21.0 },
        { Qt::white, Qt::black, 21.0 }, // the order does not matter
        { Qt::white, Qt::white, 1.0 },
        { QColor(0x77, 0x77, 0x77), Qt::white, 4.48 }, // the grey just below 4.5:1
        { QColor(0x76, 0x76, 0x76), Qt::white, 4.54 }, // and the one just above
        { QColor(0x00, 0x00, 0x80), Qt::black, 1.31 }, // black on navy
        { Qt::red, Qt::white, 4.0 },
    };
    for (const auto& c : casos)
        EXPECT_NEAR(Geral::Contraste(c.a, c.b), c.razao, 0.01)
            << c.a.name().toStdString() << " " << c.b.name().toStdString();
    // A pair that reads badly is replaced by black or white, whichever reads better.
    EXPECT_EQ(Geral::TextoLegivel(Qt::black, { QColor(0x00, 0x00, 0x80) }), QColor(Qt::white));
    EXPECT_EQ(Geral::TextoLegivel(Qt::yellow, { QColor(0x00, 0x00, 0x80) }), QColor(Qt::yellow));
    EXPECT_EQ(Geral::TextoLegivel(Qt::white, { Qt::white, QColor(0x99, 0xbb, 0xdd) }), QColor(Qt::black));
    // A status colour is shaded until its text reads, and keeps its hue.
    for (const QColor& fundo : { QColor(Qt::red), QColor(Qt::green), QColor(0x00, 0x80, 0x00), QColor(Qt::yellow) })
        for (const QColor& texto : { QColor(Qt::white), QColor(Qt::black) }) {
            const QColor f = Geral::FundoLegivel(fundo, texto);
            EXPECT_GE(Geral::Contraste(texto, f), Geral::kContrasteMinimo) << fundo.name().toStdString();
            EXPECT_EQ(f.hue(), fundo.hue()) << fundo.name().toStdString();
        }
}

struct Regra {
    QString seletor;
    QMap<QString, QString> declaracoes;
};

QList<Regra> regras(const QString& folha)
{
    QList<Regra> r;
    static const QRegularExpression bloco(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    for (auto it = bloco.globalMatch(folha); it.hasNext();) {
        const auto m = it.next();
        Regra x;
        x.seletor = m.captured(1).trimmed();
        for (const QString& d : m.captured(2).split(u';', Qt::SkipEmptyParts)) {
            const int p = d.indexOf(u':');
            if (p > 0)
                x.declaracoes.insert(d.left(p).trimmed(), d.mid(p + 1).trimmed());
        }
        r << x;
    }
    return r;
}

// A colour of the sheet; Qt's palette text is black; invalid for none.
QColor corDaFolha(const QString& v)
{
    if (v.startsWith(u"palette("))
        return QColor(Qt::black);
    if (v == u"transparent" || v.isEmpty())
        return {};
    return QColor::fromString(v);
}

QColor fundoDe(const Regra& r)
{
    const QString f
        = r.declaracoes.value(QStringLiteral("background-color"), r.declaracoes.value(QStringLiteral("background")));
    return corDaFolha(f);
}

Geral::EsquemaCores esquemaDoArquivo(const QString& arquivo)
{
    Geral::EsquemaCores e;
    const QSettings ini(arquivo, QSettings::IniFormat);
    for (const QString& k : Geral::ChavesCores())
        e.valores.insert(k, ini.value(QStringLiteral("Cores/") + k, Geral::PadraoCor(k)).toString());
    return e;
}

TEST(ModelosDeCores, CadaTextoDaFolhaDeEstiloTemContrasteComSeuFundo)
{
    QList<QPair<QString, Geral::EsquemaCores>> modelos;
    Geral::EsquemaCores interno;
    for (const QString& k : Geral::ChavesCores())
        interno.valores.insert(k, Geral::PadraoCor(k));
    modelos.append({ QStringLiteral("esquema interno"), interno });
    const QDir padroes(zktest::sourceDir() + QStringLiteral("/Padroes"));
    const QStringList arquivos = padroes.entryList({ QStringLiteral("Modelo*.zvk") }, QDir::Files, QDir::Name);
    ASSERT_EQ(arquivos.size(), 11);
    for (const QString& a : arquivos)
        modelos.append({ a, esquemaDoArquivo(padroes.filePath(a)) });

    for (const auto& [nome, esquema] : modelos)
        for (const bool principal : { false, true }) {
            const QList<Regra> rs = regras(Geral::FolhaEstilo(esquema, principal));
            // The surfaces a text without a background of its own may sit on:
            // the window, the panels, the page of a tab, the scroll pages.
            QList<QColor> superficies;
            for (const Regra& r : rs)
                if (r.seletor.startsWith(u"QDialog") || r.seletor.contains(u"\"painel\"")
                    || r.seletor == u"QTabWidget::pane" || r.seletor.contains(u"\"rolagem\""))
                    if (const QColor f = fundoDe(r); f.isValid())
                        superficies << f;
            ASSERT_FALSE(superficies.isEmpty());
            for (const Regra& r : rs) {
                const auto confere = [&](const QString& chaveTexto, const QColor& fundo) {
                    const QColor texto = corDaFolha(r.declaracoes.value(chaveTexto));
                    if (!texto.isValid())
                        return;
                    const QList<QColor> fundos = fundo.isValid() ? QList<QColor> { fundo } : superficies;
                    for (const QColor& f : fundos)
                        EXPECT_GE(Geral::Contraste(texto, f), Geral::kContrasteMinimo)
                            << nome.toStdString() << (principal ? " (janela principal)" : "") << ": "
                            << r.seletor.toStdString() << " " << chaveTexto.toStdString() << " "
                            << texto.name().toStdString() << " sobre " << f.name().toStdString();
                };
                if (r.declaracoes.contains(QStringLiteral("color"))) {
                    // A tab's states take the tab's own background when they set none.
                    QColor fundo = fundoDe(r);
                    if (!fundo.isValid() && r.seletor.startsWith(u"QTabBar::tab:"))
                        for (const Regra& t : rs)
                            if (t.seletor == u"QTabBar::tab")
                                fundo = fundoDe(t);
                    confere(QStringLiteral("color"), fundo);
                }
                if (r.declaracoes.contains(QStringLiteral("selection-color")))
                    confere(QStringLiteral("selection-color"),
                        corDaFolha(r.declaracoes.value(QStringLiteral("selection-background-color"))));
            }
        }
}

// The palette of the screens without a style sheet: the text of a selected
// row and every value shown disabled read at 4.5:1, from Qt's own palette or
// from a light one whose selection and greys read badly.
TEST(PaletaLegivel, SelecaoEValoresDesativadosSeLeem)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    QPalette clara(QColor(0xf0, 0xf0, 0xf0));
    clara.setColor(QPalette::Highlight, QColor(0x66, 0xaa, 0xee));
    clara.setColor(QPalette::HighlightedText, Qt::white);
    clara.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xc0, 0xc0, 0xc0));
    clara.setColor(QPalette::Disabled, QPalette::Text, QColor(0xd0, 0xd0, 0xd0));
    clara.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xc8, 0xc8, 0xc8));
    const struct {
        const char* nome;
        QPalette base;
    } casos[] = { { "Fusion", fusion->standardPalette() }, { "clara", clara } };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both palettes read badly as they come: the case is worth its name.
        ASSERT_LT(Geral::Contraste(c.base.color(QPalette::Disabled, QPalette::WindowText),
                      c.base.color(QPalette::Disabled, QPalette::Window)),
            Geral::kContrasteMinimo);
        const QPalette p = Geral::PaletaLegivel(c.base);
        const QPalette combo = Geral::PaletaLegivel(c.base, true);
        using G = QPalette;
        for (const G::ColorGroup g : { G::Active, G::Inactive, G::Disabled })
            EXPECT_GE(
                Geral::Contraste(p.color(g, G::HighlightedText), p.color(g, G::Highlight)), Geral::kContrasteMinimo)
                << "grupo " << int(g);
        EXPECT_GE(Geral::Contraste(p.color(G::Disabled, G::WindowText), p.color(G::Disabled, G::Window)),
            Geral::kContrasteMinimo);
        for (const G::ColorRole fundo : { G::Base, G::Window, G::Button })
            EXPECT_GE(
                Geral::Contraste(p.color(G::Disabled, G::Text), p.color(G::Disabled, fundo)), Geral::kContrasteMinimo)
                << "fundo " << int(fundo);
        EXPECT_GE(Geral::Contraste(combo.color(G::Disabled, G::ButtonText), combo.color(G::Disabled, G::Button)),
            Geral::kContrasteMinimo);
        // Still told apart from an enabled value, and a disabled push button stays greyed.
        EXPECT_NE(p.color(G::Disabled, G::Text), p.color(G::Active, G::Text));
        EXPECT_EQ(p.color(G::Disabled, G::ButtonText), c.base.color(G::Disabled, G::ButtonText));
        // Once readable it stays as it is.
        EXPECT_EQ(Geral::PaletaLegivel(p), p);
    }
}

} // namespace

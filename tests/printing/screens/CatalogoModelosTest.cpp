// The template catalogue against the shipped templates: every template of
// the record listed once, the seven unused ones as such; every shipped
// template loads, has the catalogue's paper, and every variable, data set,
// field, page and object name the host uses is found in it.
#include "printing/CatalogoModelos.h"
#include "printing/AutorizacaoClinico.h"
#include "printing/VariaveisAudiometria.h"
#include "printing/VariaveisFicha.h"
#include "printing/screens/HostFicha.h"
#include "printing/screens/ImpressaoFichaMedica.h"

#include "platform/report/DataSource.h"
#include "platform/report/Template.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ImpressaoFicha;

namespace {

// The standard ASO models, named one by one because the tests that walk the shipped templates
// would simply not visit one that had gone missing.
const QStringList kPadrao = { QStringLiteral("frxAsoA4Padrao"), QStringLiteral("frxAsoA4Padrao_1_Coluna"),
    QStringLiteral("frxAsoA4Padrao_2_Colunas"), QStringLiteral("frRelatorioAso"), QStringLiteral("frRelatorioAso4Vias"),
    QStringLiteral("frRelatorioAsoEspecifico"), QStringLiteral("frRelatorioAsoEspecifico1"),
    QStringLiteral("frRelatorioAsoEspecifico4") };

// The names that are both shipped and in the catalogue, aliases included. A shipped template that
// the catalogue doesn't know is passed over, so the tests below say nothing about it.
QStringList modelosEntregues()
{
    Host::instancia(); // loads the templates' resources
    QStringList s;
    for (const QString& n : zk::report::Template::shippedNames())
        if (modeloCatalogo(n))
            s << n;
    return s;
}

// A template's content without its name, in one spelling (keys sorted).
QByteArray semNome(const QString& arquivo)
{
    QFile f(arquivo);
    // An unreadable file gives empty content, which has no "pages" and is therefore skipped by the
    // comparison of the source tree.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    // Only the template's own name at the top level goes; the names of pages, bands and objects
    // remain part of the comparison.
    o.remove(QStringLiteral("name"));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// True only when every byte was written. The file is closed on return, so a template load right
// after it reads the full content.
bool grava(const QString& arquivo, const QByteArray& conteudo)
{
    QFile f(arquivo);
    return f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size();
}

// The smallest template that loads, with one object whose name tells which file was served. Its
// own name is "Instalacao" whatever file it is written to, which lets a test see that the loaded
// template takes the requested name instead.
QByteArray modeloComObjeto(const char* objeto)
{
    return QByteArray(R"({"name": "Instalacao", "pages": [{"name": "Page1", "bands": [{"type": "pageHeader",
        "height": 20, "objects": [{"name": ")")
        + objeto + R"(", "width": 50, "height": 10, "text": "x"}]}]}]})";
}

} // namespace

// Pins the size of the catalogue: 117 rows, 7 of them unused, which leaves 110 in use. Adding a
// template to the catalogue means changing these numbers too.
TEST(CatalogoModelos, EveryTemplateOnceAndTheUnusedOnesMarked)
{
    const auto& c = catalogoModelos();
    EXPECT_EQ(c.size(), 117);
    QSet<QString> nomes;
    int semUso = 0;
    for (const auto& m : c) {
        // Looked up before the insertion, as the set would swallow a repeated name silently.
        EXPECT_FALSE(nomes.contains(m.nome)) << m.nome.toStdString();
        nomes.insert(m.nome);
        semUso += m.semUso ? 1 : 0;
        // A row has to say what prints it, unless it is marked as unused.
        EXPECT_TRUE(m.semUso || !m.impressoPor.isEmpty()) << m.nome.toStdString();
    }
    EXPECT_EQ(semUso, 7);
    EXPECT_TRUE(modeloCatalogo(QStringLiteral("frxReport1"))->semUso);
    const auto a4 = modeloCatalogo(QStringLiteral("frxAsoA4Padrao_2_Colunas"));
    // The optional is dereferenced from here on, so an absent row ends the test.
    ASSERT_TRUE(a4);
    EXPECT_EQ(a4->resolvedor, Resolvedor::Aso);
    EXPECT_EQ(a4->manipulador, Manipulador::Aso);
    EXPECT_TRUE(a4->dados.contains(QStringLiteral("frdsRiscosAsoA4_Colunado_2")));
    EXPECT_EQ(modeloCatalogo(QStringLiteral("frRelatorioAtestHomo"))->manipulador, Manipulador::Homologacao);
    EXPECT_EQ(modeloCatalogo(QStringLiteral("frRelatorioAtestadoAptidaoVariante30"))->resolvedor, Resolvedor::Ficha);
    EXPECT_EQ(modeloCatalogo(QStringLiteral("frrelProtocoloRealizacao"))->manipulador, Manipulador::Nenhum);
    EXPECT_EQ(modeloCatalogo(QStringLiteral("frProtocolo"))->manipulador, Manipulador::Ficha);
    // A name outside the catalogue gives an empty result, which modelosEntregues relies on to
    // filter.
    EXPECT_FALSE(modeloCatalogo(QStringLiteral("frNaoExiste")));
}

TEST(CatalogoModelos, TheStandardAsoTemplatesAreShipped)
{
    const QStringList entregues = modelosEntregues();
    for (const QString& n : kPadrao)
        EXPECT_TRUE(entregues.contains(n)) << n.toStdString();
}

// Compares names only, so it needs neither a database nor a record: an empty context already gives
// every data set with its fields, just without rows. A variable, field or data set renamed in the
// code but not in a template, or the reverse, fails here with the template and the object in the
// message.
TEST(CatalogoModelos, ShippedTemplatesMatchTheCatalogueAndTheCode)
{
    const Contexto vazio;
    const ListasImpressao listas = montaListas(vazio);
    // The ASO's templates read the ASO's variables and data, the record's
    // templates the record's.
    zk::report::ReportData dadosAso = dadosRelatorio(vazio, listas);
    zk::report::ReportData dadosDaFicha = dadosFicha(vazio, listas);
    const QSet<QString> variaveisAso(nomesVariaveisAso().cbegin(), nomesVariaveisAso().cend());
    // The record's resolver answers the audiometry forms' names too.
    QSet<QString> variaveisFicha(nomesVariaveisFicha().cbegin(), nomesVariaveisFicha().cend());
    variaveisFicha.unite(QSet<QString>(nomesVariaveisAudiometria().cbegin(), nomesVariaveisAudiometria().cend()));
    // Names answered by the report engine itself, which neither resolver lists.
    const QSet<QString> doMotor = { QStringLiteral("Page"), QStringLiteral("TotalPages"), QStringLiteral("Date"),
        QStringLiteral("Time"), QStringLiteral("Line") };
    // Finds the innermost bracketed items: in "Nome: [frdsFicha.\"APTO\"]" the capture is what
    // stands between the brackets, quotes included.
    static const QRegularExpression item(QStringLiteral(R"(\[([^\[\]]+)\])"));
    // Splits a data set from its field, with or without quotes: frdsFicha."APTO" gives frdsFicha
    // and APTO. An item without a dot doesn't match and is looked up as a variable.
    static const QRegularExpression campo(QStringLiteral(R"re(^(\w+)\."?(\w+)"?$)re"));

    const QStringList entregues = modelosEntregues();
    // With an empty list the loop would check nothing and the test would pass.
    ASSERT_FALSE(entregues.isEmpty());
    for (const QString& nome : entregues) {
        SCOPED_TRACE(nome.toStdString());
        const auto m = modeloCatalogo(nome);
        ASSERT_TRUE(m);
        // The unused rows are in the catalogue only; none of them may be shipped.
        EXPECT_FALSE(m->semUso);
        const bool daFicha = m->resolvedor == Resolvedor::Ficha;
        // The host's own rule and the catalogue's resolver have to agree, otherwise a template
        // would be given the wrong variables and data.
        EXPECT_EQ(modeloDaFicha(nome), daFicha);
        const zk::report::ReportData& dados = daFicha ? dadosDaFicha : dadosAso;
        const QSet<QString>& variaveis = daFicha ? variaveisFicha : variaveisAso;
        const zk::report::Template t = zk::report::Template::load(nome);
        ASSERT_FALSE(t.pages.isEmpty());
        for (const auto& p : t.pages) {
            // Each page is checked, not just the first. Any paper in the catalogue other than "A5"
            // counts as A4.
            EXPECT_EQ(p.paper.id(), m->papel == QLatin1String("A5") ? QPageSize::A5 : QPageSize::A4);
            EXPECT_EQ(p.orientation == QPageLayout::Landscape, m->paisagem);
        }
        for (const QString& objeto : t.objectNames()) {
            const auto* o = t.object(objeto);
            QString texto = o->text;
            // A doubled bracket is literal text. Without this step "[[x]" would yield an item x,
            // as the pattern can start at the second bracket.
            texto.replace(QStringLiteral("[["), QString());
            for (auto it = item.globalMatch(texto); it.hasNext();) {
                const QString nomeItem = it.next().captured(1);
                const auto c = campo.match(nomeItem);
                if (c.hasMatch()) {
                    const auto* ds = dados.dataSet(c.captured(1));
                    // An unknown data set ends the test because the next line uses the pointer; an
                    // unknown field is only reported and the loop goes on.
                    ASSERT_TRUE(ds) << objeto.toStdString() << ": " << nomeItem.toStdString();
                    EXPECT_TRUE(ds->hasField(c.captured(2))) << objeto.toStdString() << ": " << nomeItem.toStdString();
                } else {
                    // The clinical authorisation's screen answers its own names first.
                    const bool daAutorizacao = nome.startsWith(QLatin1String("frAutoAso4Vias"))
                        && nomesVariaveisAutorizacaoClinico().contains(nomeItem);
                    // The name may come from the resolver of the template's kind, from the engine
                    // or, for the authorisation's templates, from their own list.
                    EXPECT_TRUE(variaveis.contains(nomeItem) || doMotor.contains(nomeItem) || daAutorizacao)
                        << objeto.toStdString() << ": " << nomeItem.toStdString();
                }
            }
        }
        for (const auto& p : t.pages)
            for (const auto& b : p.bands)
                if (b.kind == zk::report::BandKind::Data) {
                    ASSERT_TRUE(dados.dataSet(b.dataSet)) << b.dataSet.toStdString();
                    // A row that lists no data sets isn't held to its list, and frdsEmpregado is
                    // accepted on any template without being listed.
                    EXPECT_TRUE(m->dados.isEmpty() || m->dados.contains(b.dataSet)
                        || b.dataSet == QLatin1String("frdsEmpregado"))
                        << b.dataSet.toStdString();
                }
        // The pictures the print-time handler fills; the templates for
        // pre-printed paper print their fields only.
        EXPECT_TRUE(t.object(QStringLiteral("Logotipo1")) || nome.startsWith(QLatin1String("frRelatorioAsoEspecifico"))
            || nome == QLatin1String("frRelatorioCabecalhoPadrao") || nome == QLatin1String("frAcuidade2"));
    }
    // The copy pages and the QR codes of the A4 models.
    for (const char* a4 : { "frxAsoA4Padrao", "frxAsoA4Padrao_1_Coluna", "frxAsoA4Padrao_2_Colunas" }) {
        zk::report::Template t = zk::report::Template::load(QString::fromLatin1(a4));
        // Looked up by name because the code asks for these pages and objects by name, and a
        // missing one would only be noticed on paper.
        for (const char* n : { "Page2", "Page3" })
            EXPECT_TRUE(t.page(QString::fromLatin1(n))) << a4 << n;
        for (const char* n : { "QRCode1", "QRCode2", "QRCode3", "AssinaturaExaminador1", "Logotipo3" })
            EXPECT_TRUE(t.object(QString::fromLatin1(n))) << a4 << n;
    }
    for (const char* classico : { "frRelatorioAso", "frRelatorioAso4Vias" })
        EXPECT_TRUE(zk::report::Template::load(QString::fromLatin1(classico)).page(QStringLiteral("Page2")))
            << classico;
}

TEST(CatalogoModelos, CopiesAreAliasesAndTheInstallationsFileWins)
{
    Host::instancia();
    // No two template files of the source tree alike but for their name.
    QHash<QByteArray, QString> vistos;
    // Reads the source tree, so ZK_SOURCE_DIR has to be set. Without it the search starts at
    // "/src", and the minimum of 100 templates further down keeps an empty search from passing.
    QDirIterator it(qEnvironmentVariable("ZK_SOURCE_DIR") + QStringLiteral("/src"), { QStringLiteral("*.json") },
        QDir::Files, QDirIterator::Subdirectories);
    int modelos = 0;
    while (it.hasNext()) {
        const QString arquivo = it.next();
        if (!arquivo.contains(QLatin1String("/templates/")))
            continue;
        const QByteArray c = semNome(arquivo);
        if (!c.contains("\"pages\""))
            continue; // included fragments
        ++modelos;
        // On a duplicate the message gives both files. The remedy is an alias in the list checked
        // below, not a second copy.
        EXPECT_FALSE(vistos.contains(c)) << arquivo.toStdString() << " = " << vistos.value(c).toStdString();
        vistos.insert(c, arquivo);
    }
    // A lower bound, so new templates don't break it, while a wrong folder does.
    EXPECT_GT(modelos, 100);

    // Each alias is a catalogue row served by a shipped file of its own target.
    const QStringList entregues = zk::report::Template::shippedNames();
    ASSERT_EQ(aliasesModelos().size(), 18);
    for (const AliasModelo& a : aliasesModelos()) {
        SCOPED_TRACE(a.nome.toStdString());
        EXPECT_TRUE(modeloCatalogo(a.nome));
        EXPECT_TRUE(modeloCatalogo(a.alvo));
        // The target may not be an alias itself, so a single step always leads to a file.
        EXPECT_TRUE(zk::report::templateAliasTarget(a.alvo).isEmpty());
        // The alias must have no file of its own among the resources, or that file and the
        // target's could drift apart.
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral(":/report/templates/%1.json").arg(a.nome)));
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(":/report/templates/%1.json").arg(a.alvo)));
        EXPECT_TRUE(entregues.contains(a.nome));
        EXPECT_TRUE(Host::disponivel(a.nome));
        const zk::report::Template t = zk::report::Template::load(a.nome);
        // The alias loads under its own name but with the target's objects, so code that goes by
        // the template's name still tells the variants apart.
        EXPECT_EQ(t.name, a.nome);
        EXPECT_EQ(t.objectNames(), zk::report::Template::load(a.alvo).objectNames());
    }
    // Every catalogue name that was shipped as a file of its own still is,
    // and loads under its own name.
    const QStringList doCatalogo = modelosEntregues();
    // Aliases count here as well, since they are shipped names with a catalogue row.
    EXPECT_EQ(doCatalogo.size(), 102);
    // A template that throws is reported by its name, and the remaining ones are still tried.
    for (const QString& n : doCatalogo)
        EXPECT_NO_THROW(EXPECT_EQ(zk::report::Template::load(n).name, n)) << n.toStdString();

    // The installation's folder: the variant's own file, then its target's,
    // then the shipped one.
    const QString antes = zk::report::templateFolder();
    // The template folder is global state: it was saved above and is put back on the last line,
    // before this temporary folder is deleted.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    zk::report::setTemplateFolder(pasta.path());
    // Loads afresh on each call, so a file written between two calls has its effect on the second.
    const auto tem = [](const char* modelo, const char* objeto) {
        return zk::report::Template::load(QString::fromLatin1(modelo)).object(QString::fromLatin1(objeto)) != nullptr;
    };
    // Only Variante07 has a file in the folder so far. Variante32 and the base model still show
    // QRCode1, which the small test file lacks, so they come from the shipped template.
    ASSERT_TRUE(grava(pasta.filePath(QStringLiteral("frxAsoA4PadraoVariante07.json")), modeloComObjeto("mPropria")));
    EXPECT_TRUE(tem("frxAsoA4PadraoVariante07", "mPropria"));
    EXPECT_TRUE(tem("frxAsoA4PadraoVariante32", "QRCode1"));
    EXPECT_TRUE(tem("frxAsoA4Padrao", "QRCode1"));
    // Now the base model has a file too. Variante32, without one of its own, follows its target to
    // mDaClinica, while Variante07 keeps mPropria because its own file goes first.
    ASSERT_TRUE(grava(pasta.filePath(QStringLiteral("frxAsoA4Padrao.json")), modeloComObjeto("mDaClinica")));
    EXPECT_TRUE(tem("frxAsoA4PadraoVariante07", "mPropria"));
    EXPECT_TRUE(tem("frxAsoA4PadraoVariante32", "mDaClinica"));
    // The file says "Instalacao" and is stored under the target's name, yet the template carries
    // the name that was asked for.
    EXPECT_EQ(zk::report::Template::load(QStringLiteral("frxAsoA4PadraoVariante32")).name,
        QStringLiteral("frxAsoA4PadraoVariante32"));
    EXPECT_TRUE(tem("frxAsoA4Padrao", "mDaClinica"));
    // A model without a file in the folder isn't touched by the others' files.
    EXPECT_TRUE(tem("frRelatorioAso4Vias", "Logotipo1"));
    zk::report::setTemplateFolder(antes);
}

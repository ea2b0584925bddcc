// The engine over small templates: golden dumps of the prepared pages for
// the layout (groups, columns, child bands, stretching, page numbers,
// pictures, QR codes) plus direct checks of the values that matter.
#include "ReportTestSupport.h"

#include "platform/common/Error.h"
#include "platform/report/Engine.h"
#include "platform/report/ListaRegistros.h"
#include "platform/report/Template.h"
#include "support/TestDatabase.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace zk::report;

namespace {

// A small paper so that a few rows already break pages.
QByteArray page(const char* bands, int heightMm = 80)
{
    // Wraps a comma-separated list of band objects, without the outer brackets, into a template
    // with a single page named "P". The text is spliced in unescaped, so it must be valid JSON by
    // itself. The paper is 100 mm wide with margins of 5 mm, and the height decides how soon the
    // rows break to a new page.
    return QByteArray(R"({"name":"T","font":{"family":"DejaVu Sans","size":8},"pages":[{"name":"P","paper":"custom",
        "width":100,"height":)")
           + QByteArray::number(heightMm) + R"(,"margins":{"left":5,"top":5,"right":5,"bottom":5},"bands":[)" + bands
           + "]}]}";
}

// Ten rows with the values 10.25, 20.50 and so on up to 102.50. The first six belong to one client
// and the last four to another; they stand together, so CLIENTE changes once and gives two groups.
std::shared_ptr<MemoryTable> clientes()
{
    auto t = std::make_shared<MemoryTable>(QStringList{"CLIENTE", "NOME", "VALOR"});
    const char* nomes[] = {"ANA", "BRUNO", "CARLA", "DAVI", "EVA", "FABIO", "GIL", "HELENA", "IVO", "JOANA"};
    for (int i = 0; i < 10; ++i)
        t->appendRow({i < 6 ? "ALFA LTDA" : "BETA SA", nomes[i], 10.25 * (i + 1)});
    return t;
}

// The texts of one page in the order the engine placed them, which the tests index by position.
// Pictures, check boxes and QR codes are left out. The page index must exist, as at() does not
// accept one out of range.
QStringList texts(const PreparedReport& r, int pageIndex)
{
    QStringList out;
    for (const PreparedItem& it : r.pages.at(pageIndex).items)
        if (it.kind == ObjectKind::Text)
            out << it.text;
    return out;
}

// A fixed clock, so that printed dates and the golden dumps are the same on every run. The
// one-digit day, month, minute and second also show the zero padding.
QDateTime fixedNow()
{
    return QDateTime(QDate(2026, 3, 9), QTime(14, 5, 7));
}

} // namespace

TEST(ReportEngine, GroupsReprintTheirHeadersAndTotalPerGroup)
{
    // The same Count and Sum appear in the group footer and in the summary: in the footer they
    // must cover the group alone, in the summary the whole band. The field is written both plainly
    // and as <ds."VALOR"> inside Sum, and both forms have to work. At 60 mm the ten rows do not
    // fit on one page.
    const Template t = Template::fromJson(page(R"(
        {"type":"pageFooter","name":"PageFooter1","height":14,"objects":[
            {"name":"mPagina","left":0,"top":0,"width":340,"height":14,"align":"right",
             "text":"Página [Page] de [TotalPages]"}]},
        {"type":"data","name":"MasterData1","dataSet":"ds","height":14,
         "header":{"name":"Cabecalho","height":14,"reprint":true,"objects":[
            {"name":"mTitNome","left":0,"top":0,"width":200,"height":14,"text":"Nome","font":{"bold":true}}]},
         "groups":[{"name":"GroupHeader1","field":"CLIENTE","height":14,"reprint":true,"objects":[
                {"name":"mCliente","left":0,"top":0,"width":340,"height":14,"text":"Cliente: [ds.\"CLIENTE\"]"}],
             "footer":{"name":"GroupFooter1","height":14,"objects":[
                {"name":"mQtdGrupo","left":0,"top":0,"width":80,"height":14,"text":"Qtd: [Count(MasterData1)]"},
                {"name":"mTotGrupo","left":80,"top":0,"width":260,"height":14,"format":"%2.2n",
                 "text":"Total: [Sum(ds.\"VALOR\", MasterData1)]"}]}}],
         "objects":[
            {"name":"mNome","left":10,"top":0,"width":200,"height":14,"text":"[Line] [ds.\"NOME\"]"},
            {"name":"mValor","left":220,"top":0,"width":100,"height":14,"align":"right","format":"%2.2n",
             "text":"[ds.\"VALOR\"]"}]},
        {"type":"summary","name":"Summary1","height":14,"objects":[
            {"name":"mTotal","left":0,"top":0,"width":240,"height":14,"format":"%2.2n",
             "text":"Total geral: [Sum(<ds.\"VALOR\">,MasterData1)]"},
            {"name":"mQtd","left":240,"top":0,"width":100,"height":14,"text":"em [Count(MasterData1)]"}]}
    )", 60));
    ReportData d;
    d.addDataSet(QStringLiteral("ds"), clientes());
    const PreparedReport r = build(t, d);
    // With a single page the checks below on reprinted headers would have nothing to look at.
    ASSERT_GE(r.pageCount(), 2);

    // The page texts joined by line breaks, so a count and its total that follow each other in a
    // band can be matched as one string.
    const QString all = r.plainText();
    // 10.25 * (1+...+6) and 10.25 * (7+...+10)
    EXPECT_TRUE(all.contains(QStringLiteral("Qtd: 6\nTotal: 215,25"))) << all.toStdString();
    // 10.25 * (7+8+9+10) = 10.25 * 34 = 348.50, printed with a decimal comma. A sum not reset
    // after the first group would give 563,75 here.
    EXPECT_TRUE(all.contains(QStringLiteral("Qtd: 4\nTotal: 348,50"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Total geral: 563,75\nem 10")));
    for (int p = 0; p < r.pageCount(); ++p) {
        const QStringList tx = texts(r, p);
        // The footer of the first page already shows the final number of pages, which is known
        // only after the last page is laid out.
        EXPECT_TRUE(tx.contains(QStringLiteral("Página %1 de %2").arg(p + 1).arg(r.pageCount()))) << p;
        // Every page that continues a group starts with the header and the group line again.
        if (p > 0 && tx.size() > 2 && !tx.first().startsWith(QStringLiteral("Total geral"))) {
            // The condition above leaves out the first page, pages with two texts or fewer, and a
            // page that opens with the summary, since none of these has to continue a group.
            EXPECT_EQ(tx.at(0), QStringLiteral("Nome")) << p;
            EXPECT_TRUE(tx.at(1).startsWith(QStringLiteral("Cliente: "))) << p;
        }
    }
    // The dump fixes positions as well as texts, so a change to the layout shows up here even when
    // the checks above still hold.
    zkreport::expectGolden(QStringLiteral("groups"), r.dump());
}

// A chain of children is put together from three sources: the template's "child" key,
// attachChild() before the build, and the beforeBand event during it. Their printed order is the
// order in which they are linked.
TEST(ReportEngine, TwoColumnsAndChildBandsAttachedAtRunTime)
{
    Template t = Template::fromJson(page(R"(
        {"type":"data","name":"MasterData1","dataSet":"ex","height":14,"columns":2,"columnGap":10,"objects":[
            {"name":"mExame","left":0,"top":0,"width":160,"height":14,"text":"[ex.EXAME]"}]},
        {"type":"summary","name":"Summary1","height":14,"child":"ChildFixo","objects":[
            {"name":"mFim","left":0,"top":0,"width":200,"height":14,"text":"Fim"}]},
        {"type":"child","name":"ChildFixo","height":14,"objects":[
            {"name":"mFixo","left":0,"top":0,"width":200,"height":14,"text":"Filha do modelo"}]},
        {"type":"child","name":"ChildOculta","height":14,"objects":[
            {"name":"mOculta","left":0,"top":0,"width":200,"height":14,"text":"Filha ligada ao imprimir"}]}
    )"));
    // A band made in code instead of JSON. It needs a name, because the event below recognizes it
    // by that name.
    BandDef extra;
    extra.name = QStringLiteral("ChildCodigo");
    extra.height = 14;
    ObjectDef o;
    o.name = QStringLiteral("mCodigo");
    o.rect = QRectF(0, 0, 200, 14);
    o.text = QStringLiteral("Filha do código");
    extra.objects << o;
    // Summary1 already has ChildFixo as its child. The new band goes after it in the chain and
    // does not take its place, as the order checked further down shows.
    t.attachChild(QStringLiteral("Summary1"), extra);
    // Attaching to a band name the template does not have is an error and is not silently ignored.
    EXPECT_THROW(t.attachChild(QStringLiteral("NaoExiste"), extra), zk::Error);

    auto ex = std::make_shared<MemoryTable>(QStringList{"EXAME"});
    for (const char* e : {"AUDIOMETRIA", "ESPIROMETRIA", "HEMOGRAMA", "GLICEMIA", "RAIO X TORAX"})
        ex->appendRow({e});
    ReportData d;
    d.addDataSet(QStringLiteral("ex"), ex);
    // The code's child gets one more child while printing.
    d.beforeBand = [](BandEvent& e) {
        // No band of the template refers to ChildOculta, so without this link it would not print.
        // The change is made while the parent band is being printed.
        if (e.band.name == QLatin1String("ChildCodigo"))
            e.child = QStringLiteral("ChildOculta");
    };
    const PreparedReport r = build(t, d);
    const QStringList tx = texts(r, 0);
    // Five exam rows plus the summary and its three children make nine texts; the indexes used
    // below rely on that.
    ASSERT_GE(tx.size(), 9);
    // mid(5) skips the five exam rows, which come first because the page has no header band.
    EXPECT_EQ(tx.mid(5), (QStringList{"Fim", "Filha do modelo", "Filha do código", "Filha ligada ao imprimir"}));
    const auto& items = r.pages.at(0).items;
    // Rows go left to right: 1 and 2 on one line, 3 under 1.
    EXPECT_DOUBLE_EQ(items.at(0).rect.top(), items.at(1).rect.top());
    EXPECT_GT(items.at(1).rect.left(), items.at(0).rect.left());
    EXPECT_DOUBLE_EQ(items.at(2).rect.left(), items.at(0).rect.left());
    EXPECT_GT(items.at(2).rect.top(), items.at(0).rect.top());
    zkreport::expectGolden(QStringLiteral("columns_child"), r.dump());
}

// One data row whose memo is longer than a page. The band has to be broken in the middle of the
// memo, with the lines kept whole and in order, and the object placed under the memo has to follow
// its end.
TEST(ReportEngine, StretchingMemoBreaksAcrossPagesWithoutLosingLines)
{
    const Template t = Template::fromJson(page(R"(
        {"type":"pageHeader","name":"PageHeader1","height":14,"objects":[
            {"name":"mCab","left":0,"top":0,"width":340,"height":14,"text":"Página [Page]/[TotalPages]"}]},
        {"type":"data","name":"MasterData1","dataSet":"ds","height":40,"stretch":true,"objects":[
            {"name":"mTitulo","left":0,"top":0,"width":340,"height":14,"text":"Observações:"},
            {"name":"mMemo","left":0,"top":14,"width":340,"height":14,"stretch":true,"text":"[ds.\"OBS\"]"},
            {"name":"mDepois","left":0,"top":30,"width":340,"height":14,"text":"Fim das observações"}]}
    )"));
    // Numbered lines, so that a lost, repeated or swapped one makes the printed list differ from
    // this one.
    QStringList linhas;
    for (int i = 1; i <= 40; ++i)
        linhas << QStringLiteral("Linha %1 da observação do exame").arg(i);
    auto ds = std::make_shared<MemoryTable>(QStringList{"OBS"});
    // The forty lines go into a single field of a single row, so the page breaks come from inside
    // the memo and not from between rows.
    ds->appendRow({linhas.join(QLatin1Char('\n'))});
    ReportData d;
    d.addDataSet(QStringLiteral("ds"), ds);
    const PreparedReport r = build(t, d);
    // At least three pages means that some page lies strictly inside the memo's run and not just
    // at its start or end.
    ASSERT_GE(r.pageCount(), 3);
    QStringList printed;
    for (const PreparedPage& p : r.pages)
        for (const PreparedItem& it : p.items)
            if (it.name == QLatin1String("mMemo")) {
                // Each piece of a broken memo keeps the object's name and carries the lines
                // printed on its own page. Joined in page order, the pieces must give the full
                // text back.
                printed << it.lines;
                // The lower limit is the page height less the 5 mm bottom margin, with half a unit
                // allowed for rounding.
                EXPECT_LE(it.rect.bottom(), p.sizeUnits().height() - 5 * kUnitsPerMm + 0.5);
            }
    EXPECT_EQ(printed, linhas);
    // The text under the memo moved down with it, to the last page, below its end.
    const PreparedPage& last = r.pages.last();
    // The rectangle of the first item with this name on the last page, or a null one when the name
    // is not there.
    const auto at = [&](const char* name) {
        for (const PreparedItem& it : last.items)
            if (it.name == QLatin1String(name))
                return it.rect;
        return QRectF();
    };
    // A null rectangle would mean that the closing text stayed on an earlier page or was lost.
    ASSERT_FALSE(at("mDepois").isNull());
    // In the template the memo ends at 14 + 14 = 28 and this object starts at 30. Stretching must
    // push it down, so it starts no higher than the end of the memo's last piece.
    EXPECT_GE(at("mDepois").top(), at("mMemo").bottom() - 0.01);
    // The page header of the first page is laid out before the later pages exist, and still has to
    // show their number.
    EXPECT_EQ(texts(r, 0).first(), QStringLiteral("Página 1/%1").arg(r.pageCount()));
    zkreport::expectGolden(QStringLiteral("stretch"), r.dump());
}

TEST(ReportEngine, VariablesPrintLiterallyAndPicturesAndQrCodesArePlaced)
{
    // The mNome text covers three cases at once: a name found by the resolver, "[[" as the way to
    // print a bracket, and an unknown name. The picture Logotipo1 has no field and gets its image
    // from an event.
    const Template t = Template::fromJson(page(R"(
        {"type":"reportTitle","name":"Title","height":200,"objects":[
            {"name":"mObs","left":0,"top":0,"width":340,"height":14,"text":"Obs: [Obs]"},
            {"name":"mNome","left":0,"top":14,"width":340,"height":14,"text":"[Nome] [[sic] [Desconhecida]fim"},
            {"name":"mData","left":0,"top":28,"width":340,"height":14,"text":"[Date] [Time]"},
            {"name":"mOculto","left":0,"top":42,"width":340,"height":14,"text":"não aparece"},
            {"type":"picture","name":"Foto","left":0,"top":60,"width":80,"height":40,"field":"ds.FOTO"},
            {"type":"picture","name":"Logotipo1","left":100,"top":60,"width":80,"height":40},
            {"type":"checkBox","name":"cApto","left":200,"top":60,"width":12,"height":12,"text":"[ds.APTO]"},
            {"type":"qrCode","name":"QRCode1","left":240,"top":60,"width":100,"height":100,"text":"[QrTexto]"}]}
    )"));
    QImage foto(40, 20, QImage::Format_RGB32);
    foto.fill(Qt::darkBlue);
    // A real JPEG made in memory, given to the table as bytes the way a picture column would hold
    // it.
    QByteArray jpeg;
    {
        // The buffer writes into the array it points to, and the inner block ends it before the
        // bytes are used.
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        foto.save(&b, "JPEG");
    }
    auto ds = std::make_shared<MemoryTable>(QStringList{"FOTO", "APTO"});
    ds->appendRow({jpeg, "S"});
    ReportData d;
    d.addDataSet(QStringLiteral("ds"), ds);
    d.now = fixedNow();
    // The value itself looks like template text. It must print as it is: expanding it again would
    // let stored data pull in other fields or page numbers.
    d.setVariable(QStringLiteral("Obs"), QStringLiteral("valor [Nome] e [ds.\"FOTO\"] [Page]"));
    // The resolver below also knows "Nome". This value must not appear, which shows that the
    // resolver is asked before the variables.
    d.setVariable(QStringLiteral("Nome"), QStringLiteral("do mapa"));
    // Returning nullopt means "not known here", and the engine goes on looking. That is how "Obs"
    // reaches the variable set above.
    d.resolver = [](const QString& name) -> std::optional<QVariant> {
        if (name == QLatin1String("Nome"))
            return QVariant(QStringLiteral("JOSÉ [x]"));
        if (name == QLatin1String("QrTexto"))
            return QVariant(QStringLiteral("ASO 123 [teste]"));
        return std::nullopt;
    };
    // Runs for the objects before they are placed, and what it changes in e.object is what gets
    // printed: one object is hidden and another receives its picture.
    d.beforeObject = [](ObjectEvent& e) {
        if (e.object.name == QLatin1String("mOculto"))
            e.object.visible = false;
        if (e.object.name == QLatin1String("Logotipo1")) {
            QImage logo(30, 30, QImage::Format_RGB32);
            logo.fill(Qt::red);
            e.object.picture = logo;
        }
    };
    const PreparedReport r = build(t, d);
    const QStringList tx = texts(r, 0);
    EXPECT_EQ(tx.value(0), QStringLiteral("Obs: valor [Nome] e [ds.\"FOTO\"] [Page]"));
    // [Nome] gives "JOSÉ [x]" and the brackets in it stay, "[[sic]" gives "[sic]", and the unknown
    // [Desconhecida] gives nothing, so "fim" follows the space directly.
    EXPECT_EQ(tx.value(1), QStringLiteral("JOSÉ [x] [sic] fim"));
    // Both parts come from d.now and not from the system clock.
    EXPECT_EQ(tx.value(2), QStringLiteral("09/03/2026 14:05:07"));
    EXPECT_FALSE(tx.contains(QStringLiteral("não aparece")));
    int pictures = 0;
    for (const PreparedItem& it : r.pages.at(0).items) {
        if (it.kind == ObjectKind::Picture) {
            EXPECT_FALSE(it.image.isNull()) << it.name.toStdString();
            ++pictures;
        }
        if (it.kind == ObjectKind::QrCode) {
            // A QR code item keeps the text it encodes, brackets included, beside the drawn image.
            EXPECT_EQ(it.text, QStringLiteral("ASO 123 [teste]"));
            EXPECT_GT(it.image.width(), 20);
        }
        if (it.kind == ObjectKind::CheckBox) {
            // The "S" in the APTO field counts as checked.
            EXPECT_TRUE(it.checked);
        }
    }
    // One picture comes from the JPEG bytes of the data field, the other from the image set in
    // beforeObject.
    EXPECT_EQ(pictures, 2);
    zkreport::expectGolden(QStringLiteral("variables_pictures"), r.dump());
}

// References to names that do not exist must stop the report, since a blank in their place would
// look like missing data. The exception to this is an unbound data set, which counts as an empty
// one.
TEST(ReportEngine, BrokenReferencesAreErrors)
{
    ReportData d;
    auto ds = std::make_shared<MemoryTable>(QStringList{"A"});
    ds->appendRow({1});
    d.addDataSet(QStringLiteral("ds"), ds);
    // In order: a field the data set does not have, a Count over a band that does not exist, and a
    // child that names no band.
    const struct {
        const char* bands;
    } cases[] = {
        {R"({"type":"data","name":"M","dataSet":"ds","height":14,"objects":[{"text":"[ds.\"NAO_EXISTE\"]"}]})"},
        {R"({"type":"summary","name":"S","height":14,"objects":[{"text":"[Count(MasterData9)]"}]})"},
        {R"({"type":"summary","name":"S","height":14,"child":"Nenhuma","objects":[]})"},
    };
    // Loading and building are both inside the check, so the error may come from either step.
    for (const auto& c : cases)
        EXPECT_THROW(build(Template::fromJson(page(c.bands)), d), zk::Error) << c.bands;
    // Errors found at load time: a band type that is not known, text that is not JSON, and a
    // shipped template that does not exist.
    EXPECT_THROW(Template::fromJson("{\"pages\":[{\"bands\":[{\"type\":\"banda\"}]}]}"), zk::Error);
    EXPECT_THROW(Template::fromJson("não é json"), zk::Error);
    EXPECT_THROW(Template::load(QStringLiteral("ModeloQueNaoExiste")), zk::Error);
    // A data set that is not bound prints no rows instead of failing.
    EXPECT_NO_THROW(build(Template::fromJson(page(
                              R"({"type":"data","name":"M","dataSet":"outro","height":14,"objects":[{"text":"x"}]})")),
                          d));
}

TEST(ReportEngine, DisplayFormats)
{
    // Two styles of number format meet here. In the "%2.2n" style the digits after the point give
    // the decimals, "n" groups thousands and "f" does not: 1234.5 gives 1.234,50 and 1234,50. In
    // the mask style "0" forces a digit and "#" drops an empty one: 0.5 gives 0,50 with "#,##0.00"
    // and ,5 with "#.##". Output uses a decimal comma whatever the mask.
    const struct {
        QVariant value;
        // In date masks "mm" is the month and "nn" the minutes. Other text in a number mask is
        // copied, so "%" does not multiply by 100: 95.25 becomes 95,3 %. A negative number that
        // rounds to zero loses its sign, as -0.04 does. Text values pass through a number format
        // unchanged and a null value gives an empty string.
        const char* format;
        const char* expected;
    } cases[] = {
        { 1234.5, "%2.2n", "1.234,50" },
        { 1234.5, "%2.2f", "1234,50" },
        { 1234567, "%2.0n", "1.234.567" },
        { -0.5, "%2.2n", "-0,50" },
        { QDate(2026, 1, 5), "", "05/01/2026" },
        { QDate(2026, 1, 5), "dd/mm/yyyy", "05/01/2026" },
        { QTime(8, 4, 3), "hh:nn:ss", "08:04:03" },
        { QDateTime(QDate(2026, 1, 5), QTime(8, 4)), "dd/mm/yyyy hh:nn", "05/01/2026 08:04" },
        { QStringLiteral("texto"), "%2.2n", "texto" },
        { QVariant(), "%2.2n", "" },
        { 2.5, "", "2,5" },
        { 1234.56, "#,##0.0", "1.234,6" },
        { 1234.56, "0.000", "1234,560" },
        { 0.5, "#,##0.00", "0,50" },
        { 0.5, "#.##", ",5" },
        { -1234.5, "R$ #,##0.00", "R$ -1.234,50" },
        { 12.0, "#,##0.##", "12" },
        { 7, "000", "007" },
        { -0.04, "0.0", "0,0" },
        { 95.25, "0.0 %", "95,3 %" },
        { QStringLiteral("sem número"), "#,##0.0", "sem número" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatValue(c.value, QString::fromLatin1(c.format)), QString::fromUtf8(c.expected))
            << c.format << " " << c.value.toString().toStdString();
}

TEST(ReportEngine, DataSources)
{
    // The column names mix upper and lower case, because the lookups below must find them either
    // way.
    MemoryTable t({"Nome", "IDADE"});
    // A row shorter than the list of columns is accepted.
    t.appendRow({"ANA"});
    EXPECT_TRUE(t.hasField(QStringLiteral("nome")));
    EXPECT_EQ(t.value(0, QStringLiteral("NOME")).toString(), QStringLiteral("ANA"));
    // The cell the short row left out reads as null, while a row index past the end, checked next,
    // gives an invalid value and no exception.
    EXPECT_TRUE(t.value(0, QStringLiteral("IDADE")).isNull());
    EXPECT_FALSE(t.value(5, QStringLiteral("NOME")).isValid());
    // Reading tolerates a bad position, but writing to a column the table does not have throws.
    EXPECT_THROW(t.setValue(0, QStringLiteral("X"), 1), zk::Error);

    QSqlRecord rec;
    rec.append(QSqlField(QStringLiteral("ID_CLIENTE"), QMetaType(QMetaType::Int)));
    rec.append(QSqlField(QStringLiteral("RAZAO"), QMetaType(QMetaType::QString)));
    std::vector<QSqlRecord> rows;
    for (int i = 1; i <= 3; ++i) {
        rec.setValue(0, i);
        rec.setValue(1, QStringLiteral("CLIENTE %1").arg(i));
        // push_back stores a copy, so the same record can be filled again for the next row.
        rows.push_back(rec);
    }
    // A result made from ready records needs no open query or connection, and it answers to field
    // names in any case, like the table above.
    QueryResult q(rows);
    EXPECT_EQ(q.rowCount(), 3);
    EXPECT_EQ(q.value(2, QStringLiteral("razao")).toString(), QStringLiteral("CLIENTE 3"));
}

TEST(ReportTemplates, ShippedTemplatesLoadAndCarryTheNamesTheCodeUses)
{
    // Loading every shipped template finds a broken JSON file here and not when a user first
    // prints that report.
    const QStringList names = Template::shippedNames();
    ASSERT_TRUE(names.contains(QStringLiteral("ListaRegistros")));
    for (const QString& n : names)
        EXPECT_NO_THROW(Template::load(n)) << n.toStdString();
    // Code refers to bands and objects of a template by strings, so the compiler cannot notice a
    // rename in the JSON. These checks do.
    const Template t = Template::load(QStringLiteral("ListaRegistros"));
    for (const char* band : {"ReportTitle1", "PageHeader1", "MasterData1", "ReportSummary1"})
        EXPECT_TRUE(t.bandNames().contains(QString::fromLatin1(band))) << band;
    for (const char* obj : {"mTitulo", "mHora", "mData", "mSubtitulo", "mTitColuna", "mColuna", "mTotal",
                            "lTitColunas", "lTotal"})
        EXPECT_TRUE(t.objectNames().contains(QString::fromLatin1(obj))) << obj;
}

// The title block stands on the first page, the column titles repeat on the others, and the total
// closes the last one. Brackets in titles and values must come out as written.
TEST(ReportLista, RegistryListHasTitlesOnEveryPageAndTheRowCount)
{
    // 130 rows are enough for three pages, so there is a middle page that is neither first nor
    // last.
    auto ds = std::make_shared<MemoryTable>(QStringList{"ID_SETOR", "DESCRICAO"});
    for (int i = 1; i <= 130; ++i)
        ds->appendRow({i, QStringLiteral("SETOR [%1] DE TESTE").arg(i)});
    OpcoesLista o;
    // The list prints the time and date in its title block, so the clock is fixed here too.
    o.agora = fixedNow();
    o.subtitulo = QStringLiteral("CLÍNICA MODELO LTDA");
    // The first column sets a width and an alignment, while the second leaves both to their
    // defaults. The "[*]" in its title would be taken as an expression if the text were not
    // treated as literal.
    const PreparedReport r = listaRegistros(QStringLiteral("LISTAGEM DE SETORES ECONOMICOS"), ds,
                                            {{QStringLiteral("Código"), QStringLiteral("ID_SETOR"), 60, Qt::AlignRight},
                                             {QStringLiteral("Descrição [*]"), QStringLiteral("DESCRICAO")}},
                                            o);
    ASSERT_GE(r.pageCount(), 3);
    const QStringList first = texts(r, 0);
    // The order is title, time, date, subtitle and then the column titles, ahead of any data row.
    EXPECT_EQ(first.mid(0, 6), (QStringList{"LISTAGEM DE SETORES ECONOMICOS", "14:05:07", "09/03/2026",
                                            "CLÍNICA MODELO LTDA", "Código", "Descrição [*]"}));
    for (int p = 1; p < r.pageCount(); ++p)
        EXPECT_EQ(texts(r, p).mid(0, 2), (QStringList{"Código", "Descrição [*]"})) << p;
    // The default label followed by the number of rows in the data set, here 130, as the last text
    // of the report.
    EXPECT_EQ(texts(r, r.pageCount() - 1).last(), QStringLiteral("Total de Registros: 130"));
    // A value from the data with brackets in it is printed and not evaluated.
    EXPECT_TRUE(r.plainText().contains(QStringLiteral("SETOR [77] DE TESTE")));

    // A column whose field is not in the data set is refused, and not printed empty.
    EXPECT_THROW(listaRegistros(QStringLiteral("X"), ds, {{QStringLiteral("X"), QStringLiteral("NAO_HA")}}),
                 zk::Error);
    // A small table keeps the golden dump short; the page breaks are covered by the long list
    // above.
    auto pequeno = std::make_shared<MemoryTable>(QStringList{"ID_SETOR", "DESCRICAO"});
    pequeno->appendRow({1, "ADMINISTRATIVO"});
    pequeno->appendRow({2, "PRODUÇÃO"});
    OpcoesLista o2;
    o2.agora = fixedNow();
    // Replaces the default label "Total de Registros: ". No subtitle is set either, so the dump
    // also covers a list without one.
    o2.textoTotal = QStringLiteral("Total: ");
    zkreport::expectGolden(QStringLiteral("lista_registros"),
                           listaRegistros(QStringLiteral("LISTAGEM DE ATIVIDADES"), pequeno,
                                          {{QStringLiteral("Código"), QStringLiteral("ID_SETOR"), 60},
                                           {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO")}},
                                          o2)
                               .dump());
}

namespace {
// The class shares its name with zk::report::ReportData. Inside this unnamed namespace the fixture
// is found first; after it, a bare ReportData would be ambiguous because of the using directive at
// the top, so the tests below write the name in full.
class ReportData : public zktest::DbTest {};

// A failure while the report's rows are read (a division by zero at the
// tenth city) is an error, never a shorter report that looks complete.
TEST_F(ReportData, AFailedFetchIsAnErrorNotAShorterReport)
{
    QSqlQuery q(db().db());
    // Rows are taken from the server one way and not cached by the query, so the failure comes in
    // the middle of the reading.
    q.setForwardOnly(true);
    // exec() itself must succeed: the division by zero, at ID_CIDADE 10, happens when that row is
    // fetched.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT ID_CIDADE, 1 / (ID_CIDADE - 10) AS X FROM CIDADES ORDER BY ID_CIDADE")));
    // QSqlQuery::next() returns false both at the end of the rows and on an error. The constructor
    // reads the rows, so it has to tell the two apart and throw.
    EXPECT_THROW(zk::report::QueryResult r(q), zk::DbError);
}
} // namespace

// Two lists of different length share one band, each in its own column. The longer one crosses the
// page break, and what stands below the lists has to wait for it.
TEST(ReportEngine, PositionedSubReportsStandSideBySideAndTheBandSplits)
{
    // Both sub-reports start at top 16, under the title, with lefts 0 and 175. mDepois is declared
    // at top 40, where the lists run over it as soon as they have more than a row, so it has to be
    // pushed down.
    const Template t = Template::fromJson(page(R"(
        {"type":"data","name":"Ficha","dataSet":"fi","height":60,"stretch":true,"allowSplit":true,"objects":[
            {"name":"mTitulo","left":0,"top":0,"width":340,"height":14,"text":"Riscos de [fi.NOME]"},
            {"name":"mDepois","left":0,"top":40,"width":340,"height":14,"text":"Depois dos riscos"}],
         "subReports":[
            {"name":"Fisicos","left":0,"top":16,"width":165,"bands":[
                {"type":"data","name":"DadosFis","dataSet":"fis","height":14,"objects":[
                    {"name":"mFis","left":0,"top":0,"width":165,"height":14,"text":"[fis.RISCO]"}]}]},
            {"name":"Quimicos","left":175,"top":16,"width":165,"bands":[
                {"type":"data","name":"DadosQui","dataSet":"qui","height":14,"objects":[
                    {"name":"mQui","left":0,"top":0,"width":165,"height":14,"text":"[qui.RISCO]"}]}]}]}
    )", 100));
    auto fi = std::make_shared<MemoryTable>(QStringList{"NOME"});
    fi->appendRow({"ANA"});
    auto fis = std::make_shared<MemoryTable>(QStringList{"RISCO"});
    // Thirty rows of 14 units need 420 units and go past the page. The other list needs 42 and
    // ends on the first page.
    for (int i = 1; i <= 30; ++i)
        fis->appendRow({QStringLiteral("RUÍDO %1").arg(i)});
    auto qui = std::make_shared<MemoryTable>(QStringList{"RISCO"});
    for (int i = 1; i <= 3; ++i)
        qui->appendRow({QStringLiteral("POEIRA %1").arg(i)});
    zk::report::ReportData d;
    d.addDataSet(QStringLiteral("fi"), fi);
    d.addDataSet(QStringLiteral("fis"), fis);
    d.addDataSet(QStringLiteral("qui"), qui);
    const PreparedReport r = build(t, d);
    ASSERT_GE(r.pageCount(), 2);
    // The first item on the page whose whole text matches, or a null rectangle when there is none.
    // The page number counts from zero.
    const auto find = [&](int page, const QString& text) {
        for (const PreparedItem& it : r.pages.at(page).items)
            if (it.text == text)
                return it.rect;
        return QRectF();
    };
    // The lists start side by side under the title, each in its own column.
    const QRectF f1 = find(0, QStringLiteral("RUÍDO 1")), q1 = find(0, QStringLiteral("POEIRA 1"));
    ASSERT_FALSE(f1.isNull());
    ASSERT_FALSE(q1.isNull());
    EXPECT_DOUBLE_EQ(f1.top(), q1.top());
    // The distance between the "left" values of the two sub-reports, 175 - 0.
    EXPECT_DOUBLE_EQ(q1.left() - f1.left(), 175);
    // The sub-report's "top" is measured from the top of its band, where the title sits.
    EXPECT_DOUBLE_EQ(f1.top(), find(0, QStringLiteral("Riscos de ANA")).top() + 16);
    // The longer list goes on over the page break with nothing lost, and
    // the object under the lists comes after its end.
    QStringList fisicos;
    // Positions are relative to the page, so the limit for overlapping rows starts again at zero
    // on each page.
    for (const PreparedPage& p : r.pages) {
        double below = 0; // rows that moved to a new page keep their spacing
        for (const PreparedItem& it : p.items)
            if (it.name == QLatin1String("mFis")) {
                fisicos << it.text;
                EXPECT_GE(it.rect.top(), below - 0.01) << it.text.toStdString();
                below = it.rect.bottom();
            }
    }
    // With the last text checked next, this shows that the break neither dropped nor repeated
    // rows.
    EXPECT_EQ(fisicos.size(), 30);
    EXPECT_EQ(fisicos.last(), QStringLiteral("RUÍDO 30"));
    const int last = r.pageCount() - 1;
    // The short list would end at 16 + 42 = 58 in the band. The object must follow the longer list
    // instead, to the last page and below its last row.
    EXPECT_GE(find(last, QStringLiteral("Depois dos riscos")).top(), find(last, QStringLiteral("RUÍDO 30")).bottom() - 0.01);
    zkreport::expectGolden(QStringLiteral("subreports_side_by_side"), r.dump());
}

// Covers a header left off the first page, a footer left off the last, a band printed although its
// data set is missing, and a child that opens a page. The afterBand event has to report the page
// each band really landed on.
TEST(ReportEngine, BandOptionsForFirstAndLastPagesNewPagesAndBandsWithoutData)
{
    // No data set named "nenhum" is bound. With printWithoutData the band still prints once, and
    // [Line] in it is 1.
    const Template t = Template::fromJson(page(R"(
        {"type":"pageHeader","name":"Cab","height":14,"notOnFirstPage":true,"objects":[
            {"name":"mCab","left":0,"top":0,"width":340,"height":14,"text":"Continuação"}]},
        {"type":"pageFooter","name":"Rod","height":14,"notOnLastPage":true,"objects":[
            {"name":"mRod","left":0,"top":0,"width":340,"height":14,"text":"Continua"}]},
        {"type":"data","name":"Unica","dataSet":"nenhum","height":14,"printWithoutData":true,"objects":[
            {"name":"mUnica","left":0,"top":0,"width":340,"height":14,"text":"Sem dados [Line]"}]},
        {"type":"data","name":"Linhas","dataSet":"ds","height":14,"objects":[
            {"name":"mLinha","left":0,"top":0,"width":340,"height":14,"text":"[ds.NOME]"}]},
        {"type":"summary","name":"Resumo","height":14,"child":"Via3","objects":[
            {"name":"mResumo","left":0,"top":0,"width":340,"height":14,"text":"Resumo"}]},
        {"type":"child","name":"Via3","height":14,"startNewPage":true,"objects":[
            {"name":"mVia3","left":0,"top":0,"width":340,"height":14,"text":"Terceira via"}]}
    )",
        60));
    zk::report::ReportData d;
    auto ds = std::make_shared<MemoryTable>(QStringList { "NOME" });
    for (int i = 1; i <= 25; ++i)
        ds->appendRow({ i == 1 ? QStringLiteral("ANA") : QStringLiteral("NOME %1").arg(i) });
    d.addDataSet(QStringLiteral("ds"), ds);
    QStringList events;
    // Called after a band is placed. e.page counts from 1, and templatePage is the page definition
    // the band comes from, named "P" by page().
    d.afterBand = [&](const PrintedBand& e) {
        if (e.band.name == QLatin1String("Via3") || e.band.name == QLatin1String("Resumo"))
            events << QStringLiteral("%1@%2/%3").arg(e.band.name).arg(e.page).arg(e.templatePage.name);
    };
    const PreparedReport r = build(t, d);
    ASSERT_GE(r.pageCount(), 3);
    const int last = r.pageCount() - 1;
    for (int p = 0; p < r.pageCount(); ++p) {
        const QStringList tx = texts(r, p);
        // contains() on a list compares whole strings, so the header "Continuação" is not mistaken
        // for the footer "Continua".
        EXPECT_EQ(tx.contains(QStringLiteral("Continuação")), p > 0) << p;
        // Whether a page is the last is known only when nothing more follows it, so the footer
        // depends on the layout that comes after.
        EXPECT_EQ(tx.contains(QStringLiteral("Continua")), p < last) << p;
    }
    // The band without data comes first and does not hold back the rows of the next band.
    EXPECT_EQ(texts(r, 0).value(0), QStringLiteral("Sem dados 1"));
    EXPECT_EQ(texts(r, 0).value(1), QStringLiteral("ANA"));
    // The child that starts a page stands alone on the last one.
    EXPECT_EQ(texts(r, last), (QStringList { "Continuação", "Terceira via" }));
    EXPECT_TRUE(texts(r, last - 1).contains(QStringLiteral("Resumo")));
    // "last" is a zero-based index, so as a page number it means the page before the last. With
    // four pages last is 3, and the events are Resumo@3/P and Via3@4/P.
    EXPECT_EQ(
        events, (QStringList { QStringLiteral("Resumo@%1/P").arg(last), QStringLiteral("Via3@%1/P").arg(last + 1) }));
}

// A contents page comes before the chapters it lists, so its page numbers are not known while it
// is printed. The report is built twice: the first build collects the numbers from the events, the
// second prints them.
TEST(ReportEngine, TableOfContentsFilledFromTheBandEvents)
{
    // Chapters of different lengths, each starting a page, after a contents page.
    const QByteArray json = R"({"name":"Programa","font":{"family":"DejaVu Sans","size":8},"pages":[
        {"name":"Sumario","paper":"custom","width":100,"height":80,"margins":{"left":5,"top":5,"right":5,"bottom":5},
         "bands":[{"type":"data","name":"Itens","dataSet":"toc","height":14,"objects":[
            {"name":"mItem","left":0,"top":0,"width":340,"height":14,"text":"[toc.TITULO] ..... [toc.PAGINA]"}]}]},
        {"name":"Corpo","paper":"custom","width":100,"height":80,"margins":{"left":5,"top":5,"right":5,"bottom":5},
         "bands":[{"type":"data","name":"Capitulo","dataSet":"cap","height":14,"startNewPage":true,"stretch":true,
            "allowSplit":true,"objects":[
            {"name":"mTitulo","left":0,"top":0,"width":340,"height":14,"text":"[cap.TITULO]"},
            {"name":"mCorpo","left":0,"top":14,"width":340,"height":14,"stretch":true,"text":"[cap.CORPO]"}]}]}]})";
    const Template t = Template::fromJson(json);
    auto cap = std::make_shared<MemoryTable>(QStringList { "TITULO", "CORPO" });
    // Lines per chapter. The 40 do not fit on one page of 80 mm, so the page of a chapter cannot
    // be had by counting chapters.
    const int linhas[] = { 3, 40, 1, 25 };
    for (int i = 0; i < 4; ++i) {
        QStringList corpo;
        for (int l = 1; l <= linhas[i]; ++l)
            corpo << QStringLiteral("linha %1").arg(l);
        cap->appendRow({ QStringLiteral("CAPÍTULO %1").arg(i + 1), corpo.join(QLatin1Char('\n')) });
    }
    // Empty during the first build. The same table is filled before the second, and the run below
    // picks it up again.
    auto toc = std::make_shared<MemoryTable>(QStringList { "TITULO", "PAGINA" });
    // The data object is made anew for each build because its event writes to the local list of
    // pages, which is moved out or copied when the run returns.
    const auto run = [&] {
        zk::report::ReportData d;
        d.addDataSet(QStringLiteral("cap"), cap);
        d.addDataSet(QStringLiteral("toc"), toc);
        QVector<QPair<QString, int>> pages;
        // e.data still stands on the row just printed, so the title can be read from it together
        // with the page.
        d.afterBand = [&](const PrintedBand& e) {
            if (e.band.name == QLatin1String("Capitulo"))
                pages.append({ e.data.value(QStringLiteral("cap"), QStringLiteral("TITULO")).toString(), e.page });
        };
        const PreparedReport r = build(t, d);
        return std::pair { r, pages };
    };
    // First pass: where the chapters land; second: the contents printed.
    const auto [first, pages] = run();
    // One event per chapter, even for the chapters whose band is split over several pages.
    ASSERT_EQ(pages.size(), 4);
    for (const auto& [titulo, pagina] : pages)
        toc->appendRow({ titulo, pagina });
    const auto [r, again] = run();
    // Filling the contents must not move the chapters. The four lines fit on the one contents
    // page, so the numbers of the first build stay right; a list that grew to a second page would
    // shift them.
    EXPECT_EQ(again, pages);
    const QStringList contents = texts(r, 0);
    ASSERT_EQ(contents.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QString titulo = QStringLiteral("CAPÍTULO %1").arg(i + 1);
        int found = 0;
        // Looks for the first page where the title stands as a text of its own. The contents page
        // does not match, since its texts also hold the dots and the number. A title not found
        // leaves 0, which no contents line shows.
        for (int p = 0; p < r.pageCount() && !found; ++p)
            if (texts(r, p).contains(titulo))
                found = p + 1;
        EXPECT_EQ(contents.at(i), QStringLiteral("%1 ..... %2").arg(titulo).arg(found));
    }
    EXPECT_NE(pages.at(1).second + 1, pages.at(2).second); // the long chapter took more than a page
}

// One template holds the same form three times through copies and an include. After loading, the
// copies are ordinary objects with names of their own, which code can look up and change one by
// one.
TEST(ReportTemplates, CopiesAndIncludesAreExpandedWhenTheTemplateLoads)
{
    const Template t = Template::fromFile(zkreport::templatePath(QStringLiteral("AsoTresVias")));
    const QStringList names = t.objectNames();
    for (const char* n :
        { "mNomeEmpresa", "lTimbre", "QRCode1", "QRCode2", "QRCode3", "mNome", "mNome_1", "mNome_2", "mVia", "mVia_2" })
        EXPECT_TRUE(names.contains(QString::fromLatin1(n))) << n;
    // The copies get a suffix, so the plain name still stands for a single object.
    EXPECT_EQ(names.count(QStringLiteral("mNome")), 1);
    EXPECT_EQ(t.bandNames(), (QStringList { "Timbre", "Via1", "Via2", "Via3" }));
    // The include's offset moved its objects; the copies keep their own keys.
    EXPECT_DOUBLE_EQ(t.object(QStringLiteral("mNome_1"))->rect.top(), 124);
    EXPECT_FALSE(t.band(QStringLiteral("Via2"))->startNewPage);
    // Via3 starts a page and Via2 does not, so the first two copies share a page and the report
    // has two pages.
    EXPECT_TRUE(t.band(QStringLiteral("Via3"))->startNewPage);

    auto ficha = std::make_shared<MemoryTable>(QStringList { "NOME", "FUNCAO", "SETOR", "APTO" });
    ficha->appendRow({ "MARIA DA SILVA", "SOLDADORA", "MANUTENÇÃO", true });
    zk::report::ReportData d;
    d.addDataSet(QStringLiteral("frdsFicha"), ficha);
    d.setVariable(QStringLiteral("Nome_Empresa"), QStringLiteral("CLÍNICA VELMORA"));
    d.setVariable(QStringLiteral("Endereco"), QStringLiteral("RUA DAS FLORES, 100"));
    d.setVariable(QStringLiteral("MedicoExaminador"), QStringLiteral("DR. JOÃO PEREIRA"));
    d.setVariable(QStringLiteral("QrTexto"), QStringLiteral("ASO 123"));
    const QStringList vias = { "1ª VIA - EMPRESA", "2ª VIA - EMPREGADO", "3ª VIA - PRONTUÁRIO" };
    // One handler serves the three copies. The last character of the band name picks the text:
    // "Via2" gives 2, so index 1. value() returns an empty string if the name does not end in a
    // digit.
    d.beforeObject = [&](ObjectEvent& e) {
        if (e.object.name.startsWith(QLatin1String("mVia")))
            e.object.text = vias.value(e.band.name.right(1).toInt() - 1);
    };
    const PreparedReport r = build(t, d);
    ASSERT_EQ(r.pageCount(), 2);
    EXPECT_TRUE(texts(r, 0).contains(vias.at(0)));
    EXPECT_TRUE(texts(r, 0).contains(vias.at(1)));
    // The second page carries the third copy alone, so the name appears there once.
    EXPECT_EQ(texts(r, 1).count(QStringLiteral("Nome: MARIA DA SILVA")), 1);
    EXPECT_TRUE(texts(r, 1).contains(vias.at(2)));
    zkreport::expectGolden(QStringLiteral("aso_tres_vias"), r.dump());
}

TEST(ReportTemplates, BrokenCopiesAndIncludesAreErrors)
{
    const QString dir = zkreport::outputDir() + QStringLiteral("/includes");
    QDir().mkpath(dir);
    // The ASSERT inside leaves just this lambda and not the test, so a file that could not be
    // written is reported and the test goes on.
    const auto write = [&](const QString& name, const QByteArray& json) {
        QFile f(dir + QLatin1Char('/') + name + QStringLiteral(".json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(json);
    };
    // A fragment that includes itself. Without a check for the cycle, the expansion would not end.
    write(QStringLiteral("Ciclo"), R"([{"include":"Ciclo"}])");
    // A fragment has to be a JSON array of objects, and this one is an object.
    write(QStringLiteral("NaoLista"), R"({"objects":[]})");
    // Besides the broken fragments, the cases cover a name with a path in it and copy counts that
    // are too small and too large. "copies" may be a plain number or an object with "count", and
    // the limits hold for both.
    const struct {
        const char* objects;
    } cases[] = {
        { R"({"include":"NaoExiste"})" },
        { R"({"include":"Ciclo"})" },
        { R"({"include":"NaoLista"})" },
        { R"({"include":"../templates/AsoExemplo"})" },
        { R"({"name":"m","text":"x","copies":0})" },
        { R"({"name":"m","text":"x","copies":{"count":1000}})" },
    };
    for (const auto& c : cases) {
        const QByteArray bands
            = QByteArray(R"({"type":"reportTitle","name":"T","height":14,"objects":[)") + c.objects + "]}";
        const QByteArray json = page(bands.constData());
        // The last argument is the folder where includes are looked up, here the one the fragments
        // were written to.
        EXPECT_THROW(Template::fromJson(json, QStringLiteral("T"), dir), zk::Error) << c.objects;
    }
}

// A copied page adds a number to the digits found in its names, "names" replaces single results,
// and "set" changes keys of single objects. The rest is inherited from the first page.
TEST(ReportTemplates, PageCopiesRenumberTheirNamesAndKeepTheirOwnKeys)
{
    // The copies go into the "pages" array right after Page1, so the text passed in begins with a
    // comma. The names have digits at the end, in the middle, with a leading zero, and none at
    // all.
    const auto tmpl = [](const char* copies) {
        return QByteArray(R"({"name":"T","pages":[{"name":"Page1","paper":"A5","bands":[{"type":"reportTitle",
            "name":"Cabecalho1","height":40,"objects":[
            {"name":"mVia1","text":"[mVia1]","width":80,"height":12},
            {"name":"Riscos1Grupo","text":"Riscos","top":14,"width":80,"height":12},
            {"name":"mDado01","text":"Dado","top":28,"width":80,"height":12},
            {"name":"mMensagem","text":"Mensagem","left":90,"width":80,"height":12},
            {"name":"Memo131","text":"Memo","left":90,"top":14,"width":80,"height":12}]}]})")
            + copies + "]}";
    };
    // With "add" 2, Memo131 becomes Memo133, because the whole number is raised and not its last
    // digit. "names" is keyed by the original name, while "set" uses the name the object has in
    // the copy.
    const Template t = Template::fromJson(tmpl(R"(,
        {"copyOf":"Page1","add":1,"names":{"Memo131":"Memo131_2"},"set":{"mVia2":{"text":"[mVia2]"}}},
        {"copyOf":"Page1","add":2,"names":{"Page1":"Pagina3","mMensagem":"mMensagem2"}})"));
    ASSERT_EQ(t.pages.size(), 3);
    EXPECT_EQ(t.pages.at(1).name, QStringLiteral("Page2"));
    EXPECT_EQ(t.pages.at(2).name, QStringLiteral("Pagina3"));
    // The paper is declared on the first page alone, and the copies take it over.
    EXPECT_EQ(t.pages.at(2).paper.id(), QPageSize::A5);
    EXPECT_EQ(t.bandNames(), (QStringList { "Cabecalho1", "Cabecalho2", "Cabecalho3" }));
    // mDado01 becomes mDado02 and keeps its zero. mMensagem has no digits, so it stays the same on
    // the second page: a name repeated on another page is accepted.
    EXPECT_EQ(t.objectNames(),
        (QStringList { "mVia1", "Riscos1Grupo", "mDado01", "mMensagem", "Memo131", "mVia2", "Riscos2Grupo", "mDado02",
            "mMensagem", "Memo131_2", "mVia3", "Riscos3Grupo", "mDado03", "mMensagem2", "Memo133" }));
    // Only the keys set for a copy differ; the rest is the page as declared.
    EXPECT_EQ(t.object(QStringLiteral("mVia2"))->text, QStringLiteral("[mVia2]"));
    // Renumbering touches names and not texts, so without a "set" entry the third page still
    // prints the expression of the first.
    EXPECT_EQ(t.object(QStringLiteral("mVia3"))->text, QStringLiteral("[mVia1]"));
    EXPECT_EQ(t.object(QStringLiteral("Memo133"))->rect, t.object(QStringLiteral("Memo131"))->rect);

    const struct {
        const char* copies;
    } broken[] = {
        { R"(,{"copyOf":"Page9","add":1})" }, // no such page
        { R"(,{"copyOf":"Page1","add":1,"set":{"mVia1":{"text":"x"}}})" }, // the copy has no mVia1
    };
    for (const auto& c : broken)
        EXPECT_THROW(Template::fromJson(tmpl(c.copies)), zk::Error) << c.copies;
    // A copy repeats a page declared before it.
    EXPECT_THROW(
        Template::fromJson(R"({"name":"T","pages":[{"copyOf":"Page1"},{"name":"Page1","bands":[]}]})"), zk::Error);
}

// Runs the built tool on the real templates, so a template that loads but cannot be drawn, or
// draws a blank page, is found here.
TEST(ReportTemplates, RenderToolDrawsEveryTemplateOfTheSourceTree)
{
    const QString source = qEnvironmentVariable("ZK_SOURCE_DIR");
    const QString tool = qEnvironmentVariable("ZK_BINARY_DIR") + QStringLiteral("/bin/zk_render_templates");
    ASSERT_TRUE(QFileInfo::exists(tool)) << tool.toStdString();
    // Every "templates" folder of the product and of the tests.
    QStringList folders;
    // Walks both trees for folders named "templates", so a new one is covered without being listed
    // here.
    for (const char* root : { "src", "tests" }) {
        QDirIterator it(source + QLatin1Char('/') + QLatin1String(root), { QStringLiteral("templates") }, QDir::Dirs,
            QDirIterator::Subdirectories);
        while (it.hasNext())
            folders << it.next();
    }
    // Shows that the search works; an empty list of folders would give the tool nothing to draw.
    ASSERT_TRUE(folders.contains(source + QStringLiteral("/src/platform/report/templates")));
    const QString out = zkreport::outputDir() + QStringLiteral("/rendered");
    // Pictures of an earlier run would hide a page that the tool no longer writes.
    QDir(out).removeRecursively();
    QProcess p;
    p.start(tool, QStringList { QStringLiteral("--out"), out } + folders);
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString log = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // One line per template and a picture per page; fragments are left out.
    QStringList rendered;
    for (const QString& line : log.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString name = line.section(QStringLiteral(": "), 0, 0);
        // A line has the form "name: count ...". From "AsoTresVias: 2 ..." this takes 2; text that
        // is not a number gives 0 and fails the check below.
        const int pages = line.section(QStringLiteral(": "), 1).section(QLatin1Char(' '), 0, 0).toInt();
        rendered << name;
        EXPECT_GE(pages, 1) << line.toStdString();
        for (int i = 1; i <= pages; ++i) {
            // Pictures are numbered from 1, as in AsoTresVias-1.png.
            const QImage img(QStringLiteral("%1/%2-%3.png").arg(out, name).arg(i));
            ASSERT_FALSE(img.isNull()) << name.toStdString() << " " << i;
            // Scaling the page down to one pixel averages it. Plain white stays at 255, and ink on
            // the page brings the value below that.
            EXPECT_LT(img.convertToFormat(QImage::Format_Grayscale8)
                          .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .pixelColor(0, 0)
                          .lightness(),
                255)
                << name.toStdString() << " page " << i << " is blank";
        }
    }
    for (const char* n : { "ListaRegistros", "AsoExemplo", "AsoTresVias" })
        EXPECT_TRUE(rendered.contains(QString::fromLatin1(n))) << n;
    // CorpoAso is a fragment and not a template, so the tool must pass over it without an error or
    // a picture.
    EXPECT_FALSE(rendered.contains(QStringLiteral("CorpoAso")));
}

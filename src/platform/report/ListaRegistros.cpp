/*
 * Builds a tabular report from a list of columns by filling in the ListaRegistros template. The
 * template supplies one prototype heading and one prototype cell, which are copied once per
 * column, placed side by side and bound to the data set "ds". An optional group level is then
 * attached to the data band by agrupa, and the engine runs over the finished template. Bad column
 * or group fields throw before the engine starts.
 */
#include "platform/report/ListaRegistros.h"

#include "platform/common/Error.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

namespace zk::report {

namespace {

// Titles are fixed texts: a "[" in them must not start an item.
QString literal(const QString& s)
{
    // "Valor [R$]" becomes "Valor [[R$]", which prints as the original text.
    QString out = s;
    return out.replace(QLatin1Char('['), QStringLiteral("[["));
}

// Stops with a named error when the template lacks an object that the code below dereferences.
void requireObject(const void* p, const QString& name)
{
    if (!p)
        throw zk::Error(QStringLiteral("Modelo de relatório inválido: ListaRegistros"),
                        QStringLiteral("objeto ausente: %1").arg(name));
}

// One level of groups on the data band: heading "<titulo> <value>" and
// footer "<texto><count of the group>", in the font of the columns, bold.
void agrupa(BandDef& data, const ObjectDef& colProto, double width, const OpcoesLista& opcoes,
            const DataSource* dados)
{
    // The name is placed between quotes in a text item, so a quote inside it would end the name
    // early. A name made only of spaces passes the caller's isEmpty test and is refused here.
    if (opcoes.campoGrupo.contains(QLatin1Char('"')) || opcoes.campoGrupo.trimmed().isEmpty())
        throw zk::Error(QStringLiteral("Grupo inválido no relatório: %1").arg(opcoes.tituloGrupo), opcoes.campoGrupo);
    if (dados && !dados->hasField(opcoes.campoGrupo))
        throw zk::Error(QStringLiteral("Campo inexistente no relatório ListaRegistros: %1").arg(opcoes.campoGrupo));
    // Leaves one unit above and below the text: a column height of 20 gives a band of 22, while 14
    // gives the minimum band of 18 with text 16 high.
    const double altura = qMax(18.0, colProto.rect.height() + 2);
    ObjectDef base = colProto;
    base.font.bold = true;
    base.visible = true;
    base.stretch = false;
    base.wordWrap = false;
    // The heading and the count must not inherit a number or date format from the column
    // prototype.
    base.format.clear();
    base.align = Qt::AlignLeft | (colProto.align & Qt::AlignVertical_Mask);
    base.rect = QRectF(0, 1, width, altura - 2);

    GroupDef g;
    g.field = opcoes.campoGrupo;
    g.header.kind = BandKind::GroupHeader;
    g.header.name = QStringLiteral("GroupHeader1");
    g.header.height = altura;
    ObjectDef cab = base;
    cab.name = QStringLiteral("mGrupo");
    cab.text = literal(opcoes.tituloGrupo) + QStringLiteral(" [ds.\"%1\"]").arg(opcoes.campoGrupo);
    g.header.objects << cab;

    auto rodape = std::make_shared<BandDef>();
    rodape->kind = BandKind::GroupFooter;
    rodape->name = QStringLiteral("GroupFooter1");
    rodape->height = altura;
    ObjectDef tot = base;
    tot.name = QStringLiteral("mTotalGrupo");
    // Count takes a band name, so it uses the data band's own name; inside a group footer it
    // counts that group's rows only. The text before it is a variable that listaRegistros sets.
    tot.text = QStringLiteral("[TextoTotalGrupo][Count(%1)]").arg(data.name);
    rodape->objects << tot;
    g.footer = std::move(rodape);
    data.groups << g;
}

} // namespace

PreparedReport listaRegistros(const QString& titulo, std::shared_ptr<DataSource> dados,
                              const QVector<ColunaLista>& colunas, const OpcoesLista& opcoes)
{
    Template t = Template::load(QStringLiteral("ListaRegistros"));
    PageDef& page = t.pages.first();
    if (opcoes.paisagem)
        page.orientation = QPageLayout::Landscape;
    // Must be read after the orientation is set, because all positions and widths below derive
    // from it.
    const double width = page.contentUnits().width();

    BandDef* title = t.band(QStringLiteral("ReportTitle1"));
    BandDef* header = t.band(QStringLiteral("PageHeader1"));
    BandDef* data = t.band(QStringLiteral("MasterData1"));
    requireObject(title, QStringLiteral("ReportTitle1"));
    requireObject(header, QStringLiteral("PageHeader1"));
    requireObject(data, QStringLiteral("MasterData1"));
    const ObjectDef* titProto = header->object(QStringLiteral("mTitColuna"));
    const ObjectDef* colProto = data->object(QStringLiteral("mColuna"));
    requireObject(titProto, QStringLiteral("mTitColuna"));
    requireObject(colProto, QStringLiteral("mColuna"));

    // The template is drawn for portrait A4: follow the real width.
    for (const QString& n : {QStringLiteral("mHora"), QStringLiteral("mData")})
        if (ObjectDef* o = t.object(n))
            o->rect.moveLeft(width - o->rect.width());
    // Keeps the right margin equal to the left: with a width of 700 and a left of 100, the object
    // becomes 500 wide. Objects absent from the template are skipped here, unlike the required
    // ones above.
    for (const QString& n : {QStringLiteral("mTitulo"), QStringLiteral("mSubtitulo")})
        if (ObjectDef* o = t.object(n))
            o->rect.setWidth(width - 2 * o->rect.left());
    for (const QString& n : {QStringLiteral("lTitColunas"), QStringLiteral("lTotal")})
        if (ObjectDef* o = t.object(n))
            o->rect.setWidth(width);
    if (opcoes.subtitulo.isEmpty())
        if (ObjectDef* o = title->object(QStringLiteral("mSubtitulo"))) {
            o->visible = false;
            // Ends the title band where the hidden subtitle would have started, so no blank space
            // remains.
            title->height = o->rect.top();
        }

    double fixed = 0;
    int shared = 0;
    for (const ColunaLista& c : colunas) {
        fixed += c.largura;
        // A width of zero or less marks a column that shares the space left over.
        shared += c.largura <= 0 ? 1 : 0;
        if (c.campo.contains(QLatin1Char('"')) || c.campo.trimmed().isEmpty())
            throw zk::Error(QStringLiteral("Coluna inválida no relatório: %1").arg(c.titulo), c.campo);
        // Without a data source the field names cannot be checked, and no data set is registered
        // further down.
        if (dados && !dados->hasField(c.campo))
            throw zk::Error(QStringLiteral("Campo inexistente no relatório ListaRegistros: %1").arg(c.campo));
    }
    // With a width of 700 and columns of 200, 0 and 0, the last two get (700 - 200) / 2 = 250
    // each. The minimum of 20 keeps them visible when fixed columns use up the width, though the
    // row may then pass the right edge.
    const double each = shared ? qMax(20.0, (width - fixed) / shared) : 0;
    // Copies, not pointers: the loop appends to the same object lists the prototypes live in,
    // which can move the elements and leave titProto and colProto dangling.
    const ObjectDef tp = *titProto;
    const ObjectDef cp = *colProto;
    double x = 0;
    for (int i = 0; i < colunas.size(); ++i) {
        const ColunaLista& c = colunas.at(i);
        const double w = c.largura > 0 ? c.largura : each;
        ObjectDef th = tp;
        th.name = QStringLiteral("mTitColuna%1").arg(i + 1);
        th.text = literal(c.titulo);
        th.rect = QRectF(x, tp.rect.top(), w, tp.rect.height());
        // Horizontal alignment comes from the column, vertical from the template.
        th.align = (c.alinhamento & Qt::AlignHorizontal_Mask) | (tp.align & Qt::AlignVertical_Mask);
        th.visible = true;
        header->objects << th;
        ObjectDef col = cp;
        col.name = QStringLiteral("mColuna%1").arg(i + 1);
        col.text = QStringLiteral("[ds.\"%1\"]").arg(c.campo);
        col.rect = QRectF(x, cp.rect.top(), w, cp.rect.height());
        col.align = (c.alinhamento & Qt::AlignHorizontal_Mask) | (cp.align & Qt::AlignVertical_Mask);
        col.format = c.formato;
        col.visible = true;
        data->objects << col;
        x += w;
    }

    // Uses the copy cp for the reason above, and must come before dados is moved into the report
    // data, since the group field is checked against it.
    if (!opcoes.campoGrupo.isEmpty())
        agrupa(*data, cp, width, opcoes, dados.get());

    ReportData rd;
    if (dados)
        rd.addDataSet(QStringLiteral("ds"), std::move(dados));
    // Variable values are inserted as literal text, so a "[" in these needs no doubling, unlike
    // the column titles written into the template.
    rd.setVariable(QStringLiteral("Titulo"), titulo);
    rd.setVariable(QStringLiteral("Subtitulo"), opcoes.subtitulo);
    rd.setVariable(QStringLiteral("TextoTotal"), opcoes.textoTotal);
    rd.setVariable(QStringLiteral("TextoTotalGrupo"), opcoes.textoTotalGrupo);
    // An invalid time makes the engine use the clock at build.
    rd.now = opcoes.agora;
    return build(t, rd);
}

PreparedReport listaRegistros(const QString& titulo, zk::data::DataSet& dados, const QVector<ColunaLista>& colunas,
                              const OpcoesLista& opcoes)
{
    return listaRegistros(titulo, std::make_shared<DataSetSource>(dados), colunas, opcoes);
}

} // namespace zk::report

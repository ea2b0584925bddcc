/*
 * Builds a one-page preview of two print layouts from a map of edited positions, without reading a
 * database. The entry point picks a page builder by layout; the builder walks a fixed item table,
 * reads two numbers per item from the map, makes a text or a box at the origin and moves it there.
 * The objects then go into a single band covering the page, and the report engine prepares that
 * template with an empty data set, since the texts are fixed placeholders.
 */
#include "admin/LayoutsPreviewRegras.h"

#include "core/Variantes.h"
#include "platform/common/Error.h"
#include "platform/report/Engine.h"

using ParametrosRegras::Layout;
using namespace zk::report;

namespace LayoutsPreview {

namespace {

// The literals hold accented text, so they are decoded as UTF-8.
QString S(const char* s)
{
    return QString::fromUtf8(s);
}

// A position that is absent or null reads as 0, which puts the item at the paper's edge instead of
// failing.
int inteiro(const QVariantMap& m, const QString& col)
{
    return m.value(col).toInt();
}

// Leaves the object at the origin with its final size; posiciona moves it later. Word wrap is off,
// so a long placeholder stays on one line.
ObjectDef texto(const QString& nome, const QString& conteudo, double largura)
{
    ObjectDef o;
    o.kind = ObjectKind::Text;
    o.name = nome;
    o.text = conteudo;
    o.rect = QRectF(0, 0, largura, 18);
    o.wordWrap = false;
    o.font.size = 9;
    return o;
}

ObjectDef caixa(const QString& nome)
{
    ObjectDef o;
    o.kind = ObjectKind::CheckBox;
    o.name = nome;
    o.rect = QRectF(0, 0, 14, 14);
    o.checked = true;
    return o;
}

// One A4 page without margins: the positions are counted from the paper's
// top-left corner.
Template pagina(const QString& nome, QVector<ObjectDef> objetos)
{
    Template t;
    t.name = nome;
    PageDef p;
    p.name = QStringLiteral("Page1");
    p.margins = QMarginsF(0, 0, 0, 0);
    BandDef b;
    b.kind = BandKind::ReportTitle;
    b.name = QStringLiteral("Pagina");
    // The margins are zeroed before contentUnits() is read, so the height is that of the page as
    // finally set; one unit less keeps the band inside it.
    b.height = p.contentUnits().height() - 1;
    b.objects = std::move(objetos);
    p.bands.append(b);
    t.pages.append(p);
    return t;
}

// moveTo takes x first, so the column is x and the line is y; the size set earlier stays.
void posiciona(ObjectDef& o, int linha, int coluna)
{
    o.rect.moveTo(coluna, linha);
}

Template cabecalho(const QVariantMap& pos)
{
    struct Item {
        const char* coluna; // prefix of _L/_C
        const char* texto; // placeholder; null: a box
        double largura;
    };
    // The prefix does double duty: NOME names the object and finds NOME_L and NOME_C in the map.
    // The widths of boxes are unused, as caixa has its own size.
    static const Item itens[] = { { "NOME", "NOME NOME NOME NOME NOME", 300 }, { "MAE", "MAE MAE MAE MAE MAE", 300 },
        { "DATA_NASC_D", "DD", 24 }, { "DATA_NASC_M", "MM", 24 }, { "DATA_NASC_A", "AAAA", 40 },
        { "IDADE", "IDADE", 50 }, { "RG_CTPS", "RG/CTPS RG/CTPS", 150 }, { "NATURAL", "NATURAL NATURAL", 150 },
        { "SEXO_M", nullptr, 0 }, { "SEXO_F", nullptr, 0 }, { "FUNCAO", "FUNCAO FUNCAO FUNCAO", 250 },
        { "SETOR", "SETOR SETOR SETOR", 250 }, { "EMPRESA", "EMPRESA EMPRESA EMPRESA", 300 },
        { "DATA_EXAME_D", "DD", 24 }, { "DATA_EXAME_M", "MM", 24 }, { "DATA_EXAME_A", "AAAA", 40 },
        { "ADMISSIONAL", nullptr, 0 }, { "PERIODICO", nullptr, 0 }, { "MUDANCA", nullptr, 0 },
        { "RETORNO", nullptr, 0 }, { "DEMISSIONAL", nullptr, 0 } };
    QVector<ObjectDef> objetos;
    for (const Item& i : itens) {
        const QString col = S(i.coluna);
        ObjectDef o = i.texto ? texto(col, S(i.texto), i.largura) : caixa(col);
        posiciona(o, inteiro(pos, col + QStringLiteral("_L")), inteiro(pos, col + QStringLiteral("_C")));
        if (col == u"SETOR" && Variantes::instalacao().ativa(V::CabecalhoSemSetor))
            o.visible = false;
        objetos.append(o);
    }
    const bool admissao = Variantes::instalacao().ativa(V::CabecalhoComAdmissao);
    // The three entries come back as day, month, year, the order of the two arrays below. They are
    // placed even when the variant is off, and only visibility changes.
    const QList<ParametrosRegras::Posicao> adm = ParametrosRegras::posicoesAdmissao(pos);
    const char* nomes[] = { "DATA_ADM_D", "DATA_ADM_M", "DATA_ADM_A" };
    const char* textos[] = { "DD", "MM", "AAAA" };
    for (int k = 0; k < 3; ++k) {
        ObjectDef o = texto(S(nomes[k]), S(textos[k]), k == 2 ? 40 : 24);
        posiciona(o, adm.value(k).linha, adm.value(k).coluna);
        o.visible = admissao;
        objetos.append(o);
    }
    return pagina(QStringLiteral("CabecalhoFichaMedica"), objetos);
}

Template asoEspecifico4(const QVariantMap& pos)
{
    struct Item {
        const char* objeto;
        const char* coluna;
        const char* texto;
        double largura;
    };
    // Here the object name and the column prefix can differ: DATANASC is placed by DATA_NASC_L and
    // DATA_NASC_C.
    static const Item itens[] = { { "NOME", "NOME", "NOME NOME NOME NOME", 300 }, { "SEXO", "SEXO", "SEXO", 60 },
        { "DATANASC", "DATA_NASC", "DD/MM/AAAA", 80 }, { "DOCUMENTO", "DOCUMENTO", "DOCUMENTO", 150 },
        { "ESTADOCIVIL", "ESTADO_CIVIL", "ESTADO CIVIL", 100 }, { "SETOR", "SETOR", "SETOR SETOR", 250 },
        { "FUNCAO", "FUNCAO", "FUNCAO FUNCAO", 250 }, { "TIPOEXAME", "DESC_EXAME", "TIPO DO EXAME", 200 },
        { "DATAEXAME", "DATA_EXAME", "DD/MM/AAAA", 80 }, { "DATAVALIDADE", "DATA_VALIDADE", "DD/MM/AAAA", 80 },
        { "RISCOS", "RISCO", "RISCOS RISCOS RISCOS", 250 },
        { "EXAMESCOMPL", "EXAME_COMPL", "EXAMES COMPLEMENTARES", 250 },
        { "MEDICOEXAMINADOR", "MEDICO_EXAMINA", "MEDICO EXAMINADOR", 250 },
        { "EMPRESA", "EMPRESA", "EMPRESA EMPRESA", 300 }, { "OBS", "OBS", "OBSERVACOES", 300 },
        { "DATAEXTENSO", "DATA_EXTENSO", "DATA POR EXTENSO", 250 } };
    const int espaco = inteiro(pos, QStringLiteral("ESPACO_2_VIAS"));
    QVector<ObjectDef> objetos;
    for (const Item& i : itens) {
        const QString col = S(i.coluna);
        const int linha = inteiro(pos, col + QStringLiteral("_L"));
        const int coluna = inteiro(pos, col + QStringLiteral("_C"));
        ObjectDef o = texto(S(i.objeto), S(i.texto), i.largura);
        posiciona(o, linha, coluna);
        objetos.append(o);
        // The second copy keeps text, size and column; only its name and line change. With NOME_L
        // 91 and a spacing of 142, NOME is at 91 and NOME_1 at 91 + 142 + 397 = 630.
        ObjectDef segunda = o;
        segunda.name = S(i.objeto) + QStringLiteral("_1");
        posiciona(segunda, ParametrosRegras::linhaSegundaVia(linha, espaco), coluna);
        objetos.append(segunda);
    }
    return pagina(QStringLiteral("AsoEspecifico4"), objetos);
}

} // namespace

PreparedReport relatorio(Layout l, const QVariantMap& posicoes)
{
    // This guard lets the choice below treat whatever is not the header as model 4.
    if (l != Layout::Cabecalho && l != Layout::AsoEspecifico4)
        throw zk::Error(S("Este layout não tem visualização."));
    ReportData dados;
    return build(l == Layout::Cabecalho ? cabecalho(posicoes) : asoEspecifico4(posicoes), dados);
}

} // namespace LayoutsPreview

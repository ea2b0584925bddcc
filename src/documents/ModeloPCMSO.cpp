/*
 * Builds the printed PCMSO from its template and from data sets prepared by the caller. Pages and
 * bands are first switched on or off, then the report engine runs with callbacks into one rules
 * object, which adjusts each band and object just before it prints. Header bands leave values
 * behind, such as the sector's information, that later bands and the text resolver read, so the
 * rules depend on the print order. If the caller wants a summary recorded, the same callbacks note
 * the page of each known title. The short protocol reports use the same resolver but nearly none
 * of the rules.
 */
#include "documents/ModeloPCMSO.h"

#include "core/GeralDatas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/report/Engine.h"
#include "platform/richtext/RichTextDocument.h"

#include <QPainter>
#include <QTextDocument>

// Stays outside any namespace because Q_INIT_RESOURCE can't be used inside one. Both functions
// that load a template call it first; calling it again does no harm.
static void initResources()
{
    Q_INIT_RESOURCE(modelopcmso);
}

namespace Sql = zk::data::Sql;
namespace R = zk::report;

namespace ModeloPCMSO {

namespace {

const QString kEscopo = QStringLiteral("frxdsEscopo");
const QString kDadosEmpresa = QStringLiteral("Dados da Empresa");

bool marcada(const Contexto& x, const char* chave)
{
    return x.pedido.marcada(chave);
}

// A null or non-numeric value gives 0, which the tests below treat as an option that is off.
int num(const Linha& l, const char* c)
{
    return l.value(QString::fromLatin1(c)).toInt();
}

QByteArray blob(const Linha& l, const char* c)
{
    return l.value(QString::fromLatin1(c)).toByteArray();
}

// A stored picture; an empty or unreadable one stays empty.
QImage imagem(const QByteArray& b)
{
    return b.isEmpty() ? QImage() : QImage::fromData(b);
}

// Sets the visibility both ways, so an object without a picture disappears instead of printing an
// empty frame.
void mostraImagem(R::ObjectDef& o, const QImage& img)
{
    o.picture = img;
    o.visible = !img.isNull();
}

QVariant atual(const R::ReportData& d, const QString& ds, const char* campo)
{
    return valorAtual(&d, ds, QString::fromLatin1(campo));
}

// The plain text of a stored rich text, trimmed; an unreadable one is blank.
QString textoPlano(const QByteArray& b)
{
    QTextDocument doc;
    return carregaTexto(doc, b) ? doc.toPlainText().trimmed() : QString();
}

// True when the name is the prefix followed by exactly `digitos` digits and nothing else.
// "Picture12" matches with 2 digits but not with 1, and "d1" doesn't match "d" with 2.
bool comNumero(const QString& nome, const char* prefixo, int digitos)
{
    const QString p = QString::fromLatin1(prefixo);
    if (!nome.startsWith(p) || nome.size() != p.size() + digitos)
        return false;
    for (int i = p.size(); i < nome.size(); ++i)
        if (!nome.at(i).isDigit())
            return false;
    return true;
}

// The month bar of a schedule cell.
QImage barraMes()
{
    QImage img(38, 12, QImage::Format_RGB32);
    img.fill(QColor(0x1F, 0x4E, 0x79));
    return img;
}

// The schedule position k (0 .. 12): the month k after the programme
// start's month lies inside the item's months, both ends included.
bool mesNoItem(const Contexto& x, const R::ReportData& d, int k)
{
    // Without a valid start date no position has a month, so the schedule shows no marks.
    const QDate ini = x.pedido.dataIni;
    if (!ini.isValid())
        return false;
    // With a start on 15/03/2024, k = 2 stands for May 2024. The months are compared as texts, so
    // the order of what DataAnoMes returns must follow the calendar.
    const QString mes = Geral::DataAnoMes(QDate(ini.year(), ini.month(), 1).addMonths(k));
    const QString de = Geral::DataAnoMes(atual(d, QStringLiteral("frxdsCronograma"), "DATA_INICIAL").toDate());
    const QString ate = Geral::DataAnoMes(atual(d, QStringLiteral("frxdsCronograma"), "DATA_FINAL").toDate());
    return mes >= de && mes <= ate;
}

// The print-time rules and the state they share during one run. It keeps references to the context
// and the input, so both must outlive it. Pictures are decoded once in the constructor because
// many pages repeat them.
struct Regras {
    const Contexto& x;
    Entrada& e;
    // Values of the current group, sector and attachment. The rules fill them as bands and objects
    // come up, and the resolver in `relatorio` hands them to frxGeralPCMSOGetValue.
    Correntes cor;
    // Null when the caller asked for no recording; every use is guarded by that test.
    std::unique_ptr<GravacaoPCMSO> gravacao;
    Sumario::Exibicao sumario { QStringLiteral("frxdsSumario"), QStringLiteral("grSumarioPCMSO"),
        QStringLiteral("MasterDataSumarioPCMSO"), QStringLiteral("filhaSumarioPCMSO") };
    bool obsFormatacao = false; // the group's additional information prints
    // Set by the sector header and read by GroupHeader2, which therefore has to come after it.
    bool infSetor = false;
    QImage logo, logoCliente, assinaturaCoordenador, assinaturaParametro, assinaturaResp, barra = barraMes();

    Regras(const Contexto& ctx, Entrada& en)
        : x(ctx)
        , e(en)
    {
        logo = imagem(blob(x.parametros, "LOGOTIPO_EMPRESA"));
        logoCliente = imagem(blob(x.cliente, "LOGO_CLIENTE"));
        assinaturaCoordenador = imagem(blob(x.coordenador, "IMG_ASSINATURA"));
        assinaturaResp = imagem(blob(x.cliente, "IMG_ASSINATURA_RESP_LEGAL"));
        // This signature belongs to the physician named in the parameters and needs its own query;
        // without a connection it stays empty and the object that would show it is hidden.
        if (x.conexao)
            assinaturaParametro = imagem(
                Sql::value(*x.conexao, QStringLiteral("SELECT FIRST 1 IMG_ASSINATURA FROM MEDICO WHERE ID_MEDICO = :M"),
                    { { QStringLiteral("M"), num(x.parametros, "MEDICO_COORDENADOR") } })
                    .toByteArray());
        if (e.gravacao) {
            // Starts from an empty recording, so a second run with the same input doesn't add its
            // titles to those of the first.
            e.gravacao->clear();
            gravacao = std::make_unique<GravacaoPCMSO>(*e.gravacao);
        }
    }

    void antesDaBanda(R::BandEvent& ev)
    {
        const QString& n = ev.band.name;
        sumario.antesDaBanda(ev);
        if (n == u"ghFormatacao") {
            const int linha = ev.data.currentRow(kEscopo);
            // The caller's function is optional. It receives the scope row the group starts on and
            // returns the periodicity the resolver will use until the next group header.
            if (e.posicionaGrupo)
                cor.periodicidade = e.posicionaGrupo(linha);
            // Looks at the plain text because a stored rich text can hold formatting codes and
            // still print nothing.
            obsFormatacao = !textoPlano(atual(ev.data, kEscopo, "OBS_FORMATACAO_PCMSO").toByteArray()).isEmpty();
        } else if (n == u"MasterDataFuncoes") {
            // The child band is set on every pass, to a name or to nothing, so a group without
            // additional information doesn't inherit the child of the one before.
            ev.child = obsFormatacao ? QStringLiteral("FilhaSumarioFuncoes") : QString();
        } else if (n == u"ghSetor") {
            // Replaces the text on each sector header, with an empty one if there is no connection
            // or no row, so the previous sector's information can't show under this one.
            cor.informacoesSetor = x.conexao ? Sql::value(*x.conexao,
                                       QStringLiteral("SELECT FIRST 1 INFORMACOES FROM ESCOPO_INF_SETORES "
                                                      "WHERE ID_CLIENTE = :C AND ID_SETOR = :S"),
                                       { { QStringLiteral("C"), atual(ev.data, kEscopo, "ID_CLIENTE") },
                                           { QStringLiteral("S"), atual(ev.data, kEscopo, "ID_SETOR") } })
                                                   .toByteArray()
                                             : QByteArray();
            infSetor = !textoPlano(cor.informacoesSetor).isEmpty();
        } else if (n == u"GroupHeader2") {
            // Combining with the present value means this rule can hide a band but can't bring
            // back one that was already hidden. The visibility rules below work the same way.
            ev.visible = ev.visible && infSetor;
        } else if (n == u"grPossiveisDanos") {
            ev.visible = ev.visible && !marcada(x, "cgOcultar_Danos");
        } else if (n == u"Band000" || n == u"Band002") {
            ev.visible = ev.visible && num(x.parametros, "MOSTRAR_LOGOTIPO_CLIENTE_PCMSO") >= 1;
        } else if (n == u"mdSubContratada" || n == u"mdContratada" || n == u"mdContratante" || n == u"mdContrato") {
            // Maps each company band to the field that switches it on, read from the band's
            // current row. If the data set or the field doesn't exist, the band keeps the
            // visibility it had.
            static const QHash<QString, QString> flag { { QStringLiteral("mdSubContratada"),
                                                            QStringLiteral("MostraSubcontratada") },
                { QStringLiteral("mdContratada"), QStringLiteral("MostraContratada") },
                { QStringLiteral("mdContratante"), QStringLiteral("MostraContratante") },
                { QStringLiteral("mdContrato"), QStringLiteral("MostraContrato") } };
            auto* s = ev.data.dataSet(QStringLiteral("frxSubContratada"));
            const QString f = flag.value(n);
            if (s && s->hasField(f))
                ev.visible = ev.visible && s->value(ev.data.currentRow(QStringLiteral("frxSubContratada")), f).toBool();
        }
        // Some summary titles are tied to group headers rather than to objects, so the band's name
        // is offered to the recorder as if it were an object's.
        if (gravacao && ev.band.kind == R::BandKind::GroupHeader)
            grava(n, ev.page, ev.data, true);
    }

    // Call only with `gravacao` set. The introduction's title is passed each time, though a single
    // marker uses it, because it comes from data and not from the recorder's fixed titles.
    void grava(const QString& nome, int pagina, const R::ReportData& d, bool fixo)
    {
        gravacao->antesDoObjeto(
            nome, pagina, fixo, atual(d, QStringLiteral("frxdsIntroducao"), "TITULO_SUMARIO").toString());
    }

    void antesDoObjeto(R::ObjectEvent& ev)
    {
        R::ObjectDef& o = ev.object;
        const QString& n = o.name;
        if (gravacao) {
            const auto k = ev.band.kind;
            // Objects in titles, page and column headers and footers are marked as fixed, as group
            // headers are above; those in all other bands are not.
            const bool fixo = k == R::BandKind::ReportTitle || k == R::BandKind::PageHeader
                || k == R::BandKind::ColumnHeader || k == R::BandKind::PageFooter;
            grava(n, ev.page, ev.data, fixo);
        }
        const int logoCli = num(x.parametros, "MOSTRAR_LOGOTIPO_CLIENTE_PCMSO");
        if (comNumero(n, "pagina", 4)) {
            // Page numbers can be hidden altogether or lose just the total: "[Page] de
            // [TotalPages]" becomes "[Page]". The removed part has to match the template's text
            // exactly, leading space included.
            o.visible = !marcada(x, "cgOcultarPaginas");
            if (marcada(x, "cgNaoTotalizarPaginas"))
                o.text.replace(QStringLiteral(" de [TotalPages]"), QString());
        } else if (comNumero(n, "pTopoEmp", 3)) {
            // Hidden first and shown again only by mostraImagem, so every path that sets no
            // picture leaves the object hidden. The client logo and the signatures below follow
            // the same pattern.
            o.visible = false;
            if (logoCli >= 1)
                mostraImagem(o, logo);
        } else if (comNumero(n, "pTopoCli", 3)) {
            o.visible = false;
            // With this parameter on, the client's place in the page header shows the signature
            // from the parameters instead of the logo. Either way the client logo option must be
            // on too.
            if (num(x.parametrosGerais, "MOSTRAR_LOGO_ASSINATURA") > 0) {
                if (logoCli > 0)
                    mostraImagem(o, assinaturaParametro);
            } else if (logoCli > 0) {
                mostraImagem(o, logoCliente);
            }
        } else if (n == u"pAssinatura1") {
            o.visible = false;
            // The option has to be visible as well as marked, so a mark left on an option the user
            // can't see has no effect. The pointer is tested first because a request may come
            // without options.
            if (x.pedido.opcoes && x.pedido.opcoes->visivel(QStringLiteral("cgImgAssinaturaCapaPCMSO"))
                && marcada(x, "cgImgAssinaturaCapaPCMSO"))
                mostraImagem(o, assinaturaCoordenador);
        } else if (n == u"pAssinaturaResp") {
            o.visible = false;
            if (!marcada(x, "cgOcultarResponsavelLegal"))
                mostraImagem(o, assinaturaResp);
        } else if (n == u"pLogotipo") {
            mostraImagem(o, logo);
        } else if (n == u"pLogotipoCliente") {
            mostraImagem(o, logoCliente);
        } else if (n == u"PCMSO_ResponsavelLegal" || n == u"Memo534" || n == u"Shape172") {
            o.visible = !marcada(x, "cgOcultarResponsavelLegal");
        } else if (n == u"mTitQualificacao" || n == u"mQualificacao") {
            o.visible = !marcada(x, "cgOcultarQualificacao");
        } else if (n == u"mMenorAprendiz" || n == u"mMenorAprendizDados") {
            o.visible = num(x.parametrosGerais, "MENOR_APRENDIZ") <= 0;
        } else if (n == u"CodeSocialCaption" || n == u"CodeSocial") {
            o.visible = !marcada(x, "cgOcultarCodeSocial");
        } else if (n == u"Memo275") {
            // The widths differ by 80, the room given back when the CodeSocial column is hidden.
            o.rect.setWidth(marcada(x, "cgOcultarCodeSocial") ? 315.77 : 235.77);
        } else if (n == u"mNomeRisco" || n == u"mOcorrencia") {
            // Trimmed before the comparison, so a code padded with spaces still matches and hides
            // both objects on that row.
            o.visible
                = atual(ev.data, QStringLiteral("frxdsRiscos"), "CodeSocial").toString().trimmed() != u"09.01.001";
        } else if (n == u"mQtdEmp" || n == u"mQtdEmpSetor") {
            o.visible = !marcada(x, "cgOcultarEmpregados");
        } else if (n == u"mDescricaoFuncao") {
            o.visible = marcada(x, "cgMostrarDescricaoAtivPCMSO");
        } else if (n == u"mRotEmp5" || n == u"mEmp5") {
            o.visible = marcada(x, "cgCBO");
        } else if (n == u"mRotEmp4" || n == u"mEmp4") {
            // Without the CBO column the function takes its width.
            o.rect.setWidth(marcada(x, "cgCBO") ? 208 : 278);
        } else if (comNumero(n, "Picture", 1) || comNumero(n, "Picture", 2)) {
            // The number starts after the 7 letters of "Picture". One and two digits need separate
            // tests because comNumero wants an exact length.
            figura(o, n.mid(7).toInt(), ev.data);
        } else if (n == u"mCorRiscosDanos") {
            o.fill = corRisco(atual(ev.data, QStringLiteral("frxdsPossiveisDanosSetor"), "IdRisco").toString(),
                atual(ev.data, QStringLiteral("frxdsPossiveisDanosSetor"), "NomeRisco").toString());
        } else if (n == u"mNomeRiscoDano") {
            // The pair is font colour first, then background; swapping them would still compile.
            const auto [fonte, fundo]
                = coresGrupoRisco(atual(ev.data, QStringLiteral("frxDanos"), "NomeRisco").toString());
            o.color = fonte;
            o.fill = fundo;
        } else if (comNumero(n, "d", 2)) {
            // The names count from 01 and the positions from 0: "d01" is position 0 and "d13"
            // position 12.
            celulaData(o, n.mid(1).toInt() - 1, ev.data);
        } else if (n == u"memo508") {
            // Shown together with the thirteenth schedule position, which d13 and Picture29 also
            // leave out when `mostraMes13` is off.
            o.visible = e.mostraMes13;
        } else if (n == u"ImgPDF") {
            const QVariant v = atual(ev.data, QStringLiteral("frdsPDFs"), "Imagem");
            // A value that holds no image converts to a null picture.
            o.picture = v.value<QImage>();
        } else if (n == u"rxrichInfAdicionais") {
            // Loaded right before the object prints, since the text depends on the attachment row
            // being printed at that moment.
            cor.anexo = x.conexao ? Sql::value(*x.conexao,
                            QStringLiteral("SELECT FIRST 1 INFORMACOES FROM INFORMACOES_ADICIONAIS "
                                           "WHERE ID_EMPRESA = :E AND ID_INFORMACOES = :I"),
                            { { QStringLiteral("E"), x.pedido.idEmpresa },
                                { QStringLiteral("I"), atual(ev.data, QStringLiteral("frxdsInfAdic"), "IdAnexo") } })
                                        .toByteArray()
                                  : QByteArray();
        }
    }

    // Picture1 .. Picture5: the exam's kinds; Picture7 .. Picture18 and
    // Picture29: the schedule's months.
    void figura(R::ObjectDef& o, int p, const R::ReportData& d)
    {
        // The order has to follow Picture1 to Picture5, because the picture's number less one is
        // the index here.
        static const char* const kTipos[] = { "ADMISSIONAL", "PERIODICO", "MUDANCA", "RETORNO", "DEMISSIONAL" };
        if (p >= 1 && p <= 5) {
            o.visible = atual(d, QStringLiteral("frxdsExames"), kTipos[p - 1]).toString() == u"S";
            // A picture already in the template is kept; the drawn tick only fills an empty one.
            if (o.visible && o.picture.isNull())
                o.picture = marca();
        } else if ((p >= 7 && p <= 18) || p == 29) {
            // Picture7 gives position 0 and Picture18 position 11; Picture29 stands for the
            // thirteenth, position 12.
            celulaGrafico(o, p == 29 ? 12 : p - 7, d);
        }
    }

    // "X" wins over the dates, at font 8; the dates at font 4.
    void celulaData(R::ObjectDef& o, int k, const R::ReportData& d)
    {
        // Position 12 exists only when the schedule runs over a thirteenth month.
        if (k == 12 && !e.mostraMes13) {
            o.visible = false;
            return;
        }
        const bool datas = marcada(x, "cgMostrarDataCronograma"), xis = marcada(x, "cgMostrarXCronograma");
        if (xis)
            o.font.size = 8;
        else if (datas)
            o.font.size = 4;
        // Keeps the horizontal alignment and replaces the vertical one with centring.
        o.align = (o.align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
        o.visible = true;
        // A month outside the item leaves here with its text untouched.
        if (!mesNoItem(x, d, k))
            return;
        // With neither option marked the text stays empty, and celulaGrafico draws the bar for
        // that month instead.
        o.text.clear();
        if (datas) {
            const QDate a = atual(d, QStringLiteral("frxdsCronograma"), "DATA_INICIAL").toDate();
            const QDate b = atual(d, QStringLiteral("frxdsCronograma"), "DATA_FINAL").toDate();
            o.text = a.toString(QStringLiteral("dd/MM/yy"));
            // The end date goes on a second line, and only if it differs: an item of a single day
            // shows its date once.
            if (b != a)
                o.text += u'\r' + b.toString(QStringLiteral("dd/MM/yy"));
        }
        // Replaces any dates written above, which is how "X" wins when both options are marked.
        if (xis)
            o.text = QStringLiteral("X");
    }

    // The bar is the counterpart of celulaData: it appears when neither dates nor "X" were asked
    // for, so a cell never shows both a bar and a text.
    void celulaGrafico(R::ObjectDef& o, int k, const R::ReportData& d)
    {
        o.visible = false;
        if (k == 12 && !e.mostraMes13)
            return;
        if (mesNoItem(x, d, k) && !marcada(x, "cgMostrarDataCronograma") && !marcada(x, "cgMostrarXCronograma"))
            mostraImagem(o, barra);
    }

    // Draws the tick on a transparent background, so the cell's own fill stays visible around it.
    static QImage marca()
    {
        QImage img(12, 12, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(2, 6, 5, 10);
        p.drawLine(5, 10, 10, 2);
        return img;
    }
};

} // namespace

// Turns the name of a band or object about to print into a summary entry for the given page. The
// result is true when an entry was recorded; it is false for a name that marks no title and for a
// once-only title that is already in.
bool GravacaoPCMSO::antesDoObjeto(const QString& o, int pagina, bool fixo, const QString& tituloIntroducao)
{
    // These titles become entries below the company data item, in the order in which their objects
    // print.
    static const QHash<QString, QString> subItens { { QStringLiteral("PCMSO_ResponsavelLegal"),
                                                        QStringLiteral("Responsável Legal") },
        { QStringLiteral("PCMSO_ResponsavelElaboracao"), QStringLiteral("Responsáveis pela elaboração do PCMSO") },
        { QStringLiteral("PCMSO_ResponsavelImplementacao"),
            QStringLiteral("Responsáveis pela implementação do PCMSO") },
        { QStringLiteral("PCMSO_JornadadeTrabalho"), QStringLiteral("Jornada de Trabalho") },
        { QStringLiteral("PCMSO_DimensionamentoSesmt"), QStringLiteral("Dimensionamento do SESMT") },
        { QStringLiteral("PCMSO_TermodeNomeacao"), QStringLiteral("Termo de Nomeação") },
        { QStringLiteral("PCMSO_MedicosExaminadores"), QStringLiteral("Médicos Examinadores") } };
    // These become items of their own each time their object prints, so each name should print
    // once per report; titles whose object repeats belong with `umaVez` instead.
    static const QHash<QString, QString> itens { { QStringLiteral("Sumario_Revisoes_PCMSO"),
                                                     QStringLiteral("Controle de Revisões") },
        { QStringLiteral("Sumario_CalendarioVacinacao"), QStringLiteral("Calendário de Vacinação") },
        { QStringLiteral("Sumario_PlanejamentoPCMSO"), QStringLiteral("Planejamento do PCMSO") },
        { QStringLiteral("rvRelatorioAnual"), QStringLiteral("Relatório Anual do PCMSO (QUADRO III)") },
        { QStringLiteral("Rich9"), QStringLiteral("Bibliografia") } };
    // Records a title the first time and ignores it afterwards. The flag lives in the recorder,
    // not in the lambda, so it lasts for the whole run.
    auto umaVez = [&](bool& feito, const QString& titulo) {
        if (feito)
            return false;
        feito = true;
        m_g.novoItem(titulo, pagina, fixo);
        return true;
    };
    if (o == u"PCMSO_IdentificacaoEmpresa") {
        m_g.subItem(kDadosEmpresa, QStringLiteral("Identificação"), pagina, fixo, true);
    } else if (const auto s = subItens.constFind(o); s != subItens.constEnd()) {
        m_g.subItem(kDadosEmpresa, s.value(), pagina, fixo, false);
    } else if (o == u"Sumario_Introducao") {
        m_g.novoItem(tituloIntroducao, pagina, fixo);
    } else if (o == u"rvPlanoAnual") {
        return umaVez(m_textoPadrao, QStringLiteral("Introdução"));
    } else if (o == u"Sumario_ListagemEmpregados") {
        return umaVez(m_listagem, QStringLiteral("Listagem de Empregados"));
    } else if (o == u"Sumario_CronogramaPCMSO") {
        return umaVez(m_cronograma, QStringLiteral("Cronograma"));
    } else if (o == u"Sumario_Anexos") {
        m_anexos = 0;
        m_g.novoItem(QStringLiteral("Anexos"), pagina, fixo);
    } else if (const auto i = itens.constFind(o); i != itens.constEnd()) {
        m_g.novoItem(i.value(), pagina, fixo);
    } else {
        return false;
    }
    return true;
}

// The id decides first and the name is looked at only if the id is unknown. "Q " is trimmed and
// gives red; an unknown id with the name "MECÂNICO/ACIDENTE" gives the same navy as "X"; anything
// else is white.
QColor corRisco(const QString& idRisco, const QString& nomeRisco)
{
    static const QHash<QString, QColor> cores { { QStringLiteral("Q"), QColor(0xFF, 0, 0) },
        { QStringLiteral("F"), QColor(0, 0x80, 0) }, { QStringLiteral("B"), QColor(0x80, 0, 0) },
        { QStringLiteral("E"), QColor(0xFF, 0xFF, 0) }, { QStringLiteral("X"), QColor(0, 0, 0x80) } };
    if (const auto it = cores.constFind(idRisco.trimmed()); it != cores.constEnd())
        return it.value();
    return nomeRisco == u"MECÂNICO/ACIDENTE" ? QColor(0, 0, 0x80) : QColor(Qt::white);
}

// Returns font and background. Names must match exactly, accents and capitals included; an unknown
// group prints black on white. Yellow is the one strong background with a black font, as white
// would be hard to read on it.
std::pair<QColor, QColor> coresGrupoRisco(const QString& n)
{
    const QColor branco(Qt::white), preto(Qt::black);
    if (n == u"QUÍMICO")
        return { branco, QColor(0xFF, 0, 0) };
    if (n == u"FÍSICO")
        return { branco, QColor(0, 0x80, 0) };
    if (n == u"BIOLÓGICO")
        return { branco, QColor(0x80, 0, 0) };
    if (n == u"ERGONÔMICO")
        return { preto, QColor(0xFF, 0xFF, 0) };
    if (n == u"ACIDENTE" || n == u"MECÂNICO/ACIDENTE")
        return { branco, QColor(0, 0, 0x80) };
    return { preto, branco };
}

// Loads a fresh template and applies the caller's choice of pages, so nothing from an earlier
// report carries over.
R::Template modelo(const PaginasPCMSO::Paginas& p)
{
    initResources();
    R::Template t = R::Template::load(QStringLiteral("frxGeralPCMSO"));
    // Some choices cover two pages: `nr7` switches Page1 and NR7, `formatacao` switches pg08 and
    // formatacao, and `anexos` switches pg23 and pg24.
    const std::pair<const char*, bool> paginas[] = { { "pg01", p.capa }, { "sumario", p.sumario },
        { "pg03", p.identificacao }, { "pg04", p.sesmt }, { "SubContratada", p.subContratada },
        { "RevisaoPCMSO", p.revisoes }, { "Introducao", p.introducao }, { "texto_padrao", p.textoPadrao },
        { "Page1", p.nr7 }, { "NR7", p.nr7 }, { "Listagem_Emp", p.listagemEmpregados },
        { "calendario_vacina", p.calendarioVacinacao }, { "pg08", p.formatacao }, { "formatacao", p.formatacao },
        { "pgPossiveisDanos", p.possiveisDanos }, { "pg18", p.relatorioAnual }, { "Quadro3Clinicos", p.quadroClinicos },
        { "Quadro3Complement", p.quadroComplementares }, { "Cronograma", p.cronograma }, { "pg23", p.anexos },
        { "PreAnexos", p.preAnexos }, { "pg24", p.anexos }, { "pg22", p.bibliografia } };
    for (const auto& [nome, visivel] : paginas) {
        // A name that isn't in the template stops the report with an error, so a renamed page is
        // noticed rather than printed by mistake.
        R::PageDef* pg = t.page(QString::fromLatin1(nome));
        if (!pg)
            throw zk::Error(QStringLiteral("Página inexistente no modelo do PCMSO: %1").arg(QString::fromLatin1(nome)));
        pg->visible = visivel;
    }
    // These bands have their own switches, so a page can print without one of its parts.
    const std::pair<const char*, bool> bandas[] = { { "mdJornada", p.jornada },
        { "mdDimensionamento", p.dimensionamento }, { "mdMedicos", p.medicos }, { "mdMedicosTermo", p.medicosTermo } };
    for (const auto& [nome, visivel] : bandas)
        t.band(QString::fromLatin1(nome))->visible = visivel;
    return t;
}

// Gathers the template names that the rules and the recorder look for one by one, so it has to
// grow along with them. The numbered names starting with "pagina", "pTopoEmp" and "pTopoCli" are
// matched by their shape and are not listed.
QStringList nomesUsados()
{
    QStringList n { QStringLiteral("ghFormatacao"), QStringLiteral("MasterDataFuncoes"),
        QStringLiteral("FilhaSumarioFuncoes"), QStringLiteral("ghSetor"), QStringLiteral("GroupHeader2"),
        QStringLiteral("grPossiveisDanos"), QStringLiteral("Band000"), QStringLiteral("Band002"),
        QStringLiteral("mdSubContratada"), QStringLiteral("mdContratada"), QStringLiteral("mdContratante"),
        QStringLiteral("mdContrato"), QStringLiteral("grSumarioPCMSO"), QStringLiteral("MasterDataSumarioPCMSO"),
        QStringLiteral("filhaSumarioPCMSO"), QStringLiteral("mdJornada"), QStringLiteral("mdDimensionamento"),
        QStringLiteral("mdMedicos"), QStringLiteral("mdMedicosTermo"), QStringLiteral("pAssinatura1"),
        QStringLiteral("pAssinaturaResp"), QStringLiteral("pLogotipo"), QStringLiteral("pLogotipoCliente"),
        QStringLiteral("PCMSO_ResponsavelLegal"), QStringLiteral("Memo534"), QStringLiteral("Shape172"),
        QStringLiteral("mTitQualificacao"), QStringLiteral("mQualificacao"), QStringLiteral("mMenorAprendiz"),
        QStringLiteral("mMenorAprendizDados"), QStringLiteral("CodeSocialCaption"), QStringLiteral("CodeSocial"),
        QStringLiteral("Memo275"), QStringLiteral("mNomeRisco"), QStringLiteral("mOcorrencia"),
        QStringLiteral("mQtdEmp"), QStringLiteral("mQtdEmpSetor"), QStringLiteral("mDescricaoFuncao"),
        QStringLiteral("mRotEmp4"), QStringLiteral("mEmp4"), QStringLiteral("mRotEmp5"), QStringLiteral("mEmp5"),
        QStringLiteral("mCorRiscosDanos"), QStringLiteral("mNomeRiscoDano"), QStringLiteral("memo508"),
        QStringLiteral("ImgPDF"), QStringLiteral("rxrichInfAdicionais"), QStringLiteral("PCMSO_IdentificacaoEmpresa"),
        QStringLiteral("PCMSO_ResponsavelElaboracao"), QStringLiteral("PCMSO_ResponsavelImplementacao"),
        QStringLiteral("PCMSO_JornadadeTrabalho"), QStringLiteral("PCMSO_DimensionamentoSesmt"),
        QStringLiteral("PCMSO_TermodeNomeacao"), QStringLiteral("PCMSO_MedicosExaminadores"),
        QStringLiteral("Sumario_Introducao"), QStringLiteral("Sumario_Revisoes_PCMSO"), QStringLiteral("rvPlanoAnual"),
        QStringLiteral("Sumario_ListagemEmpregados"), QStringLiteral("Sumario_CalendarioVacinacao"),
        QStringLiteral("Sumario_PlanejamentoPCMSO"), QStringLiteral("rvRelatorioAnual"),
        QStringLiteral("Sumario_CronogramaPCMSO"), QStringLiteral("Sumario_Anexos"), QStringLiteral("Rich9") };
    // Pads the number to two digits, giving d01 to d13 as the rules expect.
    for (int i = 1; i <= 13; ++i)
        n << QStringLiteral("d%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 5; ++i)
        n << QStringLiteral("Picture%1").arg(i);
    // The gap between 5 and 7 is intended by the rules: figura does nothing for Picture6.
    for (int i = 7; i <= 18; ++i)
        n << QStringLiteral("Picture%1").arg(i);
    n << QStringLiteral("Picture29");
    return n;
}

// Changes the input as it goes: the summary is sorted in place and a recording, if given, is
// emptied and filled again. The callbacks refer to locals of this function, so the engine has to
// finish before it returns, as it does in the last statement.
R::PreparedReport relatorio(const Contexto& ctx, Entrada& e)
{
    R::Template t = modelo(e.paginas);
    // Each sector (or each function of a sector) of the formatting part on
    // its own page.
    const bool porFuncao = marcada(ctx, "cgSaltarFuncaoPCMSO");
    for (R::PageDef& pg : t.pages)
        for (R::BandDef& b : pg.bands)
            for (R::GroupDef& g : b.groups)
                if (g.header.name == u"ghSetor") {
                    // Either option starts a new page at the group. For functions, the group also
                    // has to break on sector and function together; otherwise two functions of one
                    // sector would share a group and the page break would come only with the next
                    // sector.
                    g.header.startNewPage = porFuncao || marcada(ctx, "cgSaltarSetorPCMSO");
                    if (porFuncao)
                        g.field = QStringLiteral("DESC_SETOR_DESC_FUNCAO");
                }
    R::ReportData d;
    for (const auto& [nome, tabela] : e.conjuntos)
        d.addDataSet(nome, tabela);
    // Has to come before the data set is made, since that is built from the entries in their
    // present order.
    Sumario::ordena(e.sumario);
    d.addDataSet(QStringLiteral("frxdsSumario"), Sumario::dataSet(e.sumario));
    // A data set with a single row, so that a band tied to it has exactly one record to print.
    auto um = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("virtual") });
    um->appendRow({ 1 });
    d.addDataSet(QStringLiteral("frxdsConfiguracao"), um);
    Regras regras(ctx, e);
    // The resolver gets the data itself too, because the value of a name can depend on the rows
    // current at that moment.
    d.resolver = [&](const QString& nome) { return frxGeralPCMSOGetValue(ctx, regras.cor, &d, nome); };
    d.beforeBand = [&](R::BandEvent& ev) { regras.antesDaBanda(ev); };
    d.beforeObject = [&](R::ObjectEvent& ev) { regras.antesDoObjeto(ev); };
    // Runs once a band has its place, so the recorder learns the page it really printed on.
    d.afterBand = [&](const R::PrintedBand& b) {
        if (regras.gravacao)
            regras.gravacao->bandaImpressa(b.page);
    };
    // A date in the request replaces the clock, set to midnight, so the same request prints the
    // same date on any day. Without one, the report's own time is left alone.
    if (!ctx.pedido.hoje.isNull())
        d.now = QDateTime(ctx.pedido.hoje, QTime(0, 0));
    return R::build(t, d);
}

// Prints the protocol from its short or full template. No data sets are added: every value comes
// through the resolver.
R::PreparedReport protocolo(const Contexto& ctx, bool resumido)
{
    initResources();
    const R::Template t
        = R::Template::load(resumido ? QStringLiteral("frxProtocoloPCMSO2") : QStringLiteral("frxProtocoloPCMSO"));
    R::ReportData d;
    // Only the value 1 brings in the logo; with any other the image is empty and pLogotipo is
    // hidden.
    const QImage logo = num(ctx.parametros, "MOSTRAR_LOGOTIPO_OUTROS_REL") == 1
        ? imagem(blob(ctx.parametros, "LOGOTIPO_EMPRESA"))
        : QImage();
    // The protocol has no groups, sectors or attachments to follow, so the resolver always gets
    // empty current values.
    d.resolver = [&](const QString& nome) { return frxGeralPCMSOGetValue(ctx, Correntes(), &d, nome); };
    d.beforeObject = [&](R::ObjectEvent& ev) {
        if (ev.object.name == u"pLogotipo")
            mostraImagem(ev.object, logo);
    };
    if (!ctx.pedido.hoje.isNull())
        d.now = QDateTime(ctx.pedido.hoje, QTime(0, 0));
    return R::build(t, d);
}

} // namespace ModeloPCMSO

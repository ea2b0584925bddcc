/*
 * Builds the LTCAT report and its delivery protocol as prepared reports. Both load a template,
 * take the common variables from `variaveisGerais` and the images from `logos`, attach hooks and
 * hand everything to `R::build`. `geral` also fills in-memory tables, one main row per function
 * and detail rows carrying the same "Chave". The hooks then decide colours, pictures, visibility
 * and band order from the current row. Table, column, page and object names written here are a
 * contract with the templates, so a rename has to be made on both sides.
 */
#include "ltcat_ppp/RelatorioLtcat.h"

#include "core/GeralDatas.h"
#include "core/GeralDominio.h"
#include "core/GeralLookups.h"
#include "core/TabelaParametros.h"
#include "ltcat_ppp/ConclusaoLtcat.h"
#include "ltcat_ppp/ListasLtcat.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Imagens.h"
#include "platform/report/Template.h"
#include "platform/richtext/RtfReader.h"
#include "registry/clients/CadastrosClientes.h"

#include <QTextDocument>

#include <memory>

// Outside any namespace, as Q_INIT_RESOURCE needs.
static void carregaModelosLtcat()
{
    // Resources compiled into a static library can be dropped by the linker unless this macro
    // refers to them; its argument is the base name of the resource file.
    Q_INIT_RESOURCE(relatorioltcat);
}

namespace R = zk::report;
namespace Sql = zk::data::Sql;
namespace C = ConclusaoLtcat;

namespace RelatorioLtcat {

namespace {

QString t(const QVariant& v)
{
    return v.toString().trimmed();
}

void carregaModelos()
{
    // A function-local static is initialised once, even with several threads, so the registration
    // runs on the first call alone. The comma expression just supplies a value to initialise it
    // with.
    static const bool carregados = (carregaModelosLtcat(), true);
    (void)carregados;
}

// A stored rich text with the client's placeholders replaced, as HTML for
// the engine; "." keeps an empty one from collapsing its band.
QString richText(zk::data::Connection& c, int idCliente, const QByteArray& rtf)
{
    // Blank and "." inputs take the short way out, without a document or a placeholder lookup.
    if (rtf.trimmed().isEmpty() || rtf.trimmed() == ".")
        return QStringLiteral(".");
    QTextDocument d;
    // The column can hold RTF or plain text; whatever lacks the RTF header is read as UTF-8 text.
    if (rtf.trimmed().startsWith("{\\rtf"))
        zk::richtext::readRtf(rtf, &d);
    else
        d.setPlainText(QString::fromUtf8(rtf));
    // Runs after parsing, so the replacement deals with the document's text and not with RTF
    // control words.
    Geral::SubstituiVariaveisVelmora(c, idCliente, d);
    return d.toHtml();
}

// The order of the names given here is the order of the values in each `appendRow`, which goes by
// position.
std::shared_ptr<R::MemoryTable> tabela(std::initializer_list<const char*> campos)
{
    QStringList l;
    for (const char* c : campos)
        l << QString::fromLatin1(c);
    return std::make_shared<R::MemoryTable>(l);
}

} // namespace

R::Template modelo(const QString& nome)
{
    // Has to come before the load, since the template is looked up among the registered resources.
    carregaModelos();
    return R::Template::load(nome);
}

// Shared by `geral` and `protocolo`. If the client or the clinic is not found, the variables of
// that block are not set at all, while those outside the two blocks are set in every case.
QVariantMap variaveisGerais(zk::data::Connection& c, const Entrada& e)
{
    QVariantMap v;
    // The left join keeps the client when its CNAE has no match in the table; activity, risk and
    // group are then empty.
    const auto cli = Sql::rows(c,
        QStringLiteral("SELECT C.RAZAO_SOCIAL, C.CNPJ_CPF, C.ENDERECO, C.BAIRRO, C.CIDADE, C.ESTADO, C.CEP, "
                       "C.TELEFONE, C.GRAU_DE_RISCO_OBS, C.CNAE, N.DESCRICAO, N.RISCO, N.GRUPO "
                       "FROM CLIENTE C LEFT JOIN CNAE N ON N.CODIGO = C.CNAE WHERE C.ID_CLIENTE = :C"),
        { { QStringLiteral("C"), e.idCliente } });
    if (!cli.empty()) {
        const auto& l = cli.front();
        const QString estado = t(l.value(5));
        // The client row stores the city as a code, so its name has to be looked up together with
        // the state.
        const QString cidade = Geral::RetornaNomeCidade(c, l.value(4).toInt(), estado).trimmed();
        const QString cep = t(l.value(6));
        v[QStringLiteral("Nome_Cliente")] = l.value(0).toString();
        v[QStringLiteral("CNPJ")] = CadastrosClientes::formataCPFCNPJ(l.value(1));
        v[QStringLiteral("Endereco")] = l.value(2).toString();
        v[QStringLiteral("Bairro")] = l.value(3).toString();
        v[QStringLiteral("Cidade")] = cidade + u'-' + estado;
        v[QStringLiteral("CodigoCNAE")] = CadastrosClientes::formataCNAE(l.value(9)) + QStringLiteral("  ");
        v[QStringLiteral("AtividadeCNAE")] = l.value(10).toString();
        v[QStringLiteral("GrauDeRisco")] = l.value(11).isNull() ? QString() : l.value(11).toString();
        v[QStringLiteral("GrupoCIPA")] = l.value(12).toString();
        v[QStringLiteral("grau_risco_obs")] = l.value(8).toString();
        v[QStringLiteral("TelefoneCliente")] = l.value(7).toString();
        v[QStringLiteral("Cliente_Endereco")] = t(l.value(2)) + QStringLiteral(" - ") + t(l.value(3));
        // The postal code is cut by position and must be stored as bare digits: "12345678" gives
        // "12345-678", followed by city and state.
        v[QStringLiteral("Cliente_CEPCIDADEESTADO")]
            = cep.left(5) + u'-' + cep.mid(5, 3) + u'-' + cidade + u'-' + estado;
        v[QStringLiteral("Cliente_Fone")] = QStringLiteral("Telefone(s): ") + l.value(7).toString();
    }
    v[QStringLiteral("Cliente_protocolo")] = e.nomeCliente;
    const auto cl = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL, ENDERECO, BAIRRO, CIDADE, ESTADO, TELEFONE FROM CLINICA "
                       "WHERE ID_EMPRESA = :E"),
        { { QStringLiteral("E"), e.idEmpresa } });
    if (!cl.empty()) {
        const auto& l = cl.front();
        const QString estado = t(l.value(4));
        const QString cidade = Geral::RetornaNomeCidade(c, l.value(3).toInt(), estado).trimmed();
        // Built once and used twice, on its own and inside "Nome_Empresa".
        const QString endereco = t(l.value(1)) + u'-' + t(l.value(2)) + u'-' + cidade + u'-' + estado;
        v[QStringLiteral("Nome_Empresa")] = t(l.value(0)) + u'-' + endereco + u'-' + t(l.value(5));
        v[QStringLiteral("Nome_Empresa_Protocolo")] = t(l.value(0));
        v[QStringLiteral("Endereco_Empresa")] = endereco;
    }
    v[QStringLiteral("DataExtenso")] = Geral::DataExtenso(e.dataRealizacao);
    v[QStringLiteral("EngenheiroSeguranca")] = e.responsavel.nome;
    // An id of 0 means nobody was chosen: title and registration are then blank, whereas the name
    // is passed on as it came.
    v[QStringLiteral("EngenheiroMedico")] = e.responsavel.id ? e.responsavel.titulo() : QString();
    v[QStringLiteral("CREA")] = e.responsavel.id ? e.responsavel.registro() : QString();
    v[QStringLiteral("riscos_conclusao")]
        = QStringLiteral(" fisicos, químicos, biológicos, ergonômicos ou de acidentes ");
    v[QStringLiteral("TituloLaudo")] = QStringLiteral("LAUDO TÉCNICO DAS CONDIÇÕES AMBIENTAIS DE TRABALHO");
    v[QStringLiteral("Referencia")] = QString();
    v[QStringLiteral("Slogan")] = ParametrosGerais::le(c).SLOGAN_PPRA_PCMSO();
    return v;
}

namespace {

// Image and flag are separate because the two reports use them differently: `geral` obeys
// `mostraEmpresa`, `protocolo` looks only at whether the image exists.
struct Logos {
    QImage empresa, cliente;
    bool mostraEmpresa = false, mostraCliente = false;
};

Logos logos(zk::data::Connection& c, const Entrada& e)
{
    Logos r;
    const ParametrosUsuario p = ParametrosUsuario::daEmpresa(c, e.idEmpresa, e.idUsuario);
    const QByteArray empresa = p.LOGOTIPO_EMPRESA();
    if (!empresa.isEmpty()) {
        // Loaded whatever the display parameter says, as `protocolo` needs the picture even when
        // the parameter hides it in `geral`.
        r.empresa = R::imageFromJpeg(empresa);
        r.mostraEmpresa = p.MOSTRAR_LOGOTIPO_OUTROS_REL() == 1;
    }
    // The client's logo is queried only when the parameter asks for it, so otherwise its image
    // stays null and its flag false.
    if (p.MOSTRAR_LOGOTIPO_CLIENTE_PPRA() == 1) {
        const QByteArray cli = Sql::value(c, QStringLiteral("SELECT LOGO_CLIENTE FROM CLIENTE WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"),
                e.idCliente } }).toByteArray();
        if (!cli.isEmpty()) {
            r.cliente = R::imageFromJpeg(cli);
            r.mostraCliente = true;
        }
    }
    return r;
}

// The cell colours of a risk: background, text.
std::pair<QColor, QColor> corRisco(const QString& risco)
{
    // Matches the full upper-case names with their accents. Any other text, an empty one included,
    // falls through to the last pair, navy with white. Yellow is the one light background and so
    // takes black text.
    if (risco == u"FÍSICO")
        return { QColor(0, 128, 0), Qt::white };
    if (risco == u"QUÍMICO")
        return { QColor(255, 0, 0), Qt::white };
    if (risco == u"BIOLÓGICO")
        return { QColor(113, 0, 0), Qt::white };
    if (risco == u"ERGONÔMICO")
        return { QColor(255, 255, 0), Qt::black };
    return { QColor(0, 0, 128), Qt::white };
}

} // namespace

// The order matters: pages first, then the tables, then the variables that depend on totals over
// all functions, then the hooks, and `R::build` last.
R::PreparedReport geral(zk::data::Connection& c, const Entrada& e)
{
    R::Template tp = modelo(QStringLiteral("frxGeral"));
    namespace A = AssistenteLtcat;
    // Each option is one bit of `opcoes`, so a page shows when its bit is set. The page pointers
    // are used directly, so each of these names must exist in the template.
    tp.page(QStringLiteral("Page9"))->visible = e.opcoes & A::Capa;
    // Page1 and Page7 exclude each other: the standard text replaces the normal page.
    tp.page(QStringLiteral("Page1"))->visible = !e.mostrarTextoPadrao;
    tp.page(QStringLiteral("Page7"))->visible = e.mostrarTextoPadrao;
    tp.page(QStringLiteral("Page14"))->visible = e.opcoes & A::Formatacao;
    for (const char* p : { "Page2", "Page20", "Page25" })
        tp.page(QString::fromLatin1(p))->visible = e.opcoes & A::Resumo;

    // These 21 names pair by position with the 21 values appended in the loop below; a column
    // added here needs its value at the same place there. The hooks also read some of them by
    // name.
    auto funcoes = tabela({ "Chave", "DESCRICAO", "DESC_SETOR", "Funcao", "JORNADA_TRABALHO", "DT_VISITA",
        "Descricao_Ambiente_Trabalho", "Descricao_Atividades_Trabalhador", "METODOLOGIA_QUALITATIVA", "TituloEpi",
        "TituloEpc", "Metodologia", "RTFAvaliacoesLTCAT", "texto_conclusao", "InfAposEspcompl", "ObsFuncoes",
        "Insalubridade", "Periculosidade", "Aposentadoria", "Grau", "AcordoPorcentagem" });
    auto riscos = tabela({ "Chave", "Risco", "Agente", "Continuo", "Intermitente", "Eventual" });
    auto conclusao
        = tabela({ "Chave", "DescricaoConclusao", "DescRisco", "DescAgente", "Continuo", "Intermitente", "Eventual" });
    auto epi = tabela({ "Chave", "DescEpi", "CA" });
    auto epc = tabela({ "Chave", "DescEpc" });
    auto instrumentos = tabela({ "Chave", "DescInstrumento", "DATA_CALIBRACAO" });
    auto instTrabalho = tabela({ "Chave", "IdCodigo", "Descricao" });
    auto laudos = tabela({ "DESCRICAO", "DESC_SETOR", "RTFObsResumoLaudo" });
    auto configuracao = tabela({ "RTFTextoPadraoLTCAT" });

    // Both gather over the whole loop and become report variables afterwards, so they are complete
    // only once the last function has been read.
    C::Resumo resumo;
    QString acordo;
    for (const QVariantMap& f : e.funcoes) {
        const QString chave = f.value(QStringLiteral("Chave")).toString();
        const Ltcat::ChaveFuncao k { e.idCliente, e.idLtcat, f.value(QStringLiteral("ID_SETOR")).toInt(),
            f.value(QStringLiteral("ID_FUNCAO")).toInt() };
        const int grau = f.value(QStringLiteral("GRAU_INSALUBRIDADE")).toInt();
        const int peri = f.value(QStringLiteral("GRAU_PERICULOSIDADE")).toInt();
        const int apo = f.value(QStringLiteral("GRAU_APOSENTADORIA_ESPECIAL")).toInt();
        // Zero, negative and missing percentages become a null value, which leaves the cell blank
        // and lets the "mAcordoPorcento" test below keep it white. A value of 40 is printed on
        // grey.
        const QVariant acordoPorc = f.value(QStringLiteral("ACORDO_PORCENTAGEM")).toDouble() > 0
            ? f.value(QStringLiteral("ACORDO_PORCENTAGEM"))
            : QVariant();
        // Fetched before the main row because its titles depend on whether the lists are empty;
        // the same lists fill the detail tables further down.
        const QList<ListasLtcat::Item> epis = ListasLtcat::epis(c, k, {}, false);
        const QList<ListasLtcat::Item> epcs = ListasLtcat::epcs(c, k);
        const QString setor = Sql::value(c,
            QStringLiteral("SELECT DESCRICAO_DETALHADA FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND CODIGO = :S"),
            { { QStringLiteral("C"), e.idCliente },
                { QStringLiteral("S"),
                    k.idSetor } }).toString();
        const QString obs = f.value(QStringLiteral("OBS")).toString();
        const QByteArray inform = f.value(QStringLiteral("INFORM_COMPL_APOSENT")).toByteArray();
        // The empty case bypasses `richText`, which would return "." and make `beforeBand` see the
        // text as filled.
        const QString complemento = inform.trimmed().isEmpty() ? QString() : richText(c, e.idCliente, inform);
        // Blank observations are stored as ".", the very value `beforeBand` compares with to leave
        // the observations band out.
        funcoes->appendRow({ chave, f.value(QStringLiteral("DESCRICAO")), f.value(QStringLiteral("DESC_SETOR")),
            Geral::RetornaDescFuncao(c, e.idCliente, k.idFuncao), f.value(QStringLiteral("JORNADA_TRABALHO")),
            f.value(QStringLiteral("DT_VISITA")), setor,
            // Text blobs come as bytes, which a report box prints as nothing.
            f.value(QStringLiteral("ATIVIDADES_DESENVOLVIDAS")).toString(),
            f.value(QStringLiteral("METODOLOGIA_QUALITATIVA")).toString(), C::tituloEpi(!epis.isEmpty()),
            C::tituloEpc(!epcs.isEmpty()),
            C::metodologia(f.value(QStringLiteral("METODOLOGIA_OPCAO")).toInt(),
                f.value(QStringLiteral("METODOLOGIA_DESCRICAO")).toString()),
            richText(c, e.idCliente, f.value(QStringLiteral("AVALIACOES")).toByteArray()),
            C::texto(C::Respostas::daLinha(f)), complemento, obs.trimmed().isEmpty() ? QStringLiteral(".") : obs,
            C::insalubridade(grau), C::periculosidade(peri),
            C::aposentadoria(apo, f.value(QStringLiteral("GRAU_APOSENTADORIA_ESP_ANOS")).toInt()), C::grau(grau),
            acordoPorc });
        resumo.soma(f);
        // The first function with the agreement flag and a non-empty name supplies the text for
        // the whole report; later names are ignored.
        if (acordo.isEmpty() && f.value(QStringLiteral("ACORDO_ESPECIAL")).toInt() == 1)
            acordo = f.value(QStringLiteral("ACORDO_NOME_FUNDAMENTO")).toString();

        // One call yields both lists: the risks of the function and the rows for its conclusion.
        const C::RiscosFuncao rf = C::riscos(c, e.idEmpresa, k);
        for (const C::LinhaRisco& r : rf.riscos)
            riscos->appendRow({ chave, r.risco, r.agente, r.continuo, r.intermitente, r.eventual });
        for (const C::LinhaConclusao& r : rf.conclusao)
            conclusao->appendRow(
                { chave, r.descricaoConclusao, r.descRisco, r.descAgente, r.continuo, r.intermitente, r.eventual });
        for (const ListasLtcat::Item& i : epis)
            epi->appendRow({ chave, i.descricao, i.ca });
        for (const ListasLtcat::Item& i : epcs)
            epc->appendRow({ chave, i.descricao });
        for (const ListasLtcat::Item& i : ListasLtcat::instrumentos(c, k))
            instrumentos->appendRow({ chave, i.descricao, i.calibracao });
        for (const ListasLtcat::Item& i : ListasLtcat::instrumentosTrabalhoPGR(c, e.idCliente, k.idSetor, k.idFuncao))
            instTrabalho->appendRow({ chave, i.id, i.descricao });
    }
    // These rows carry no "Chave", as they belong to the report and not to one function.
    for (const A::Laudo& l : e.laudos)
        laudos->appendRow({ l.descricao, l.descSetor, richText(c, e.idCliente, l.foto1) });
    // Without the standard text the table stays empty, matching the hidden Page7. With it there is
    // always one row, holding "." when nothing is stored.
    if (e.mostrarTextoPadrao) {
        const QByteArray texto = Sql::value(c,
            QStringLiteral("SELECT FIRST 1 TEXTO_PADRAO_LTCAT FROM CONFIGURACAO_ANA_GLOBAL_PPRA WHERE ID_EMPRESA = :E"),
            { { QStringLiteral("E"),
                e.idEmpresa } }).toByteArray();
        configuracao->appendRow({ richText(c, e.idCliente, texto) });
    }

    R::ReportData d;
    // This assigns the whole map, so it must precede the `setVariable` calls or it would erase
    // what they set.
    d.variables = variaveisGerais(c, e);
    d.setVariable(QStringLiteral("ObsResumo"), C::observacoesResumo(resumo));
    d.setVariable(QStringLiteral("FundamentoLegal"), C::fundamentoLegal(resumo));
    // With no agreement the variable is not defined; the object hook hides "mAcordo" in that case.
    if (!acordo.isEmpty())
        d.setVariable(QStringLiteral("AcordoEspecial"), QStringLiteral("(*)<ACORDO ESPECIAL>\r") + acordo);
    // The hooks look up "frxdsLTCAT", "mdRiscos" and "mdConclusao" by these names, and a different
    // spelling here would break their lookups.
    d.addDataSet(QStringLiteral("frxdsLTCAT"), funcoes);
    d.addDataSet(QStringLiteral("mdRiscos"), riscos);
    d.addDataSet(QStringLiteral("mdConclusao"), conclusao);
    d.addDataSet(QStringLiteral("frxdsLTCAT_EPI"), epi);
    d.addDataSet(QStringLiteral("frxdsLTCAT_EPC"), epc);
    d.addDataSet(QStringLiteral("frxdsLTCAT_INSTRUMENTOS"), instrumentos);
    d.addDataSet(QStringLiteral("frxdsInstTrabalho"), instTrabalho);
    d.addDataSet(QStringLiteral("frxdsLaudos"), laudos);
    d.addDataSet(QStringLiteral("frxdsConfiguracao"), configuracao);

    const Logos lg = logos(c, e);
    const bool temAcordo = !acordo.isEmpty();
    // The logos are copied into the hook but `d` is held by reference, so the hook is valid only
    // while this function runs, that is, during `R::build`.
    d.beforeObject = [&d, lg, temAcordo, funcoes](R::ObjectEvent& ev) {
        const QString& n = ev.object.name;
        // Must be tested before the shorter prefix: "pLogotipoCliente" also starts with
        // "pLogotipo" and would otherwise receive the company's logo.
        if (n.startsWith(u"pLogotipoCliente") || n.startsWith(u"pLogoDir")) {
            ev.object.visible = lg.mostraCliente;
            ev.object.picture = lg.cliente;
        } else if (n.startsWith(u"pLogotipo")) {
            ev.object.visible = lg.mostraEmpresa;
            ev.object.picture = lg.empresa;
        } else if (n == u"mRisco" || n == u"mAgente" || n == u"mRiscoConcl" || n == u"mAgenteConcl") {
            // The suffix "Concl" tells which table the object prints from; the risk column has a
            // different name in each. The agent's cell takes the colour of its risk too.
            const bool concl = n.endsWith(u"Concl");
            const auto [fundo, texto]
                = corRisco(d.value(concl ? QStringLiteral("mdConclusao") : QStringLiteral("mdRiscos"),
                                concl ? QStringLiteral("DescRisco") : QStringLiteral("Risco"))
                               .toString());
            ev.object.fill = fundo;
            ev.object.color = texto;
        } else if (n.startsWith(u"pContinuo") || n.startsWith(u"pIntermitente") || n.startsWith(u"pEventual")) {
            const bool concl = n.endsWith(u"Concl");
            // The column name is the object name without the leading "p" and the optional suffix:
            // "pContinuoConcl" has 14 characters, so 14 - 1 - 5 = 8 are kept, "Continuo". Extra
            // characters in an object name would end up in the column name.
            const QString campo = n.mid(1, n.size() - 1 - (concl ? 5 : 0));
            ev.object.visible
                = d.value(concl ? QStringLiteral("mdConclusao") : QStringLiteral("mdRiscos"), campo).toBool();
            // Static, so the image is read once and shared by all the marks; the visibility set
            // above decides which of them appear.
            static const QImage marca(QStringLiteral(":/ltcat/check.png"));
            ev.object.picture = marca;
        } else if (n == u"mAcordo") {
            ev.object.visible = temAcordo;
        } else if (n == u"mAcordoPorcento") {
            // The cell goes with its header: without it, an empty box.
            ev.object.visible = temAcordo;
            ev.object.fill = d.value(QStringLiteral("frxdsLTCAT"), QStringLiteral("AcordoPorcentagem")).toDouble() > 0
                ? QColor(230, 230, 230)
                : QColor(Qt::white);
        } else if (n == u"mObsResumo") {
            // Read when the object is printed, so it sees the summary text set after the loop.
            ev.object.visible = !d.variables.value(QStringLiteral("ObsResumo")).toString().trimmed().isEmpty();
        }
    };
    // The optional bands of a function: the complementary retirement text
    // and section 12 only when filled, chained as the function asks.
    d.beforeBand = [&d](R::BandEvent& ev) {
        const QString& n = ev.band.name;
        const auto campo
            = [&d](const char* f) { return d.value(QStringLiteral("frxdsLTCAT"), QString::fromLatin1(f)).toString(); };
        // A function with neither text goes from FilhaConclusao to FilhaRiscosConclusao and on to
        // FilhaDataRealizacao. With a complement, the first step leads to
        // FilhaInfComplAposEspecial, whose own successor is not changed here.
        if (n == u"FilhaConclusao")
            ev.child = campo("InfAposEspcompl").trimmed().isEmpty() ? QStringLiteral("FilhaRiscosConclusao")
                                                                    : QStringLiteral("FilhaInfComplAposEspecial");
        else if (n == u"FilhaRiscosConclusao")
            ev.child = campo("ObsFuncoes") == u"." ? QStringLiteral("FilhaDataRealizacao") : QStringLiteral("FilhaObs");
    };
    // `d` and the tables must still be alive here, as both hooks read from them.
    return R::build(tp, d);
}

// Needs no tables: the page is made of the common variables and two pictures. Only `lg` is
// captured, by value, so this hook does not depend on `d`.
R::PreparedReport protocolo(zk::data::Connection& c, const Entrada& e)
{
    R::Template tp = modelo(QStringLiteral("frxProtocoloLTCAT"));
    R::ReportData d;
    d.variables = variaveisGerais(c, e);
    const Logos lg = logos(c, e);
    // The protocol shows the company's logo whenever there is one.
    d.beforeObject = [lg](R::ObjectEvent& ev) {
        if (ev.object.name == u"pLogotipo") {
            ev.object.visible = !lg.empresa.isNull();
            ev.object.picture = lg.empresa;
        } else if (ev.object.name == u"pMarcaDagua") {
            // Loaded on first use and kept for later protocols, since the watermark is the same
            // for every client.
            static const QImage marca(QStringLiteral(":/ltcat/marcadagua.png"));
            ev.object.picture = marca;
        }
    };
    return R::build(tp, d);
}

} // namespace RelatorioLtcat

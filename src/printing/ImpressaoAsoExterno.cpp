/*
 * Builds the ASO printouts of a run of selected employees, either as one prepared report or
 * straight into a PDF. A template is built in one of two ways: once over the whole selection, or
 * once per employee with tables of that employee's own. In both, data reaches the template through
 * data sets, through a resolver that answers variables by name, and through a hook that sets
 * pictures and visibility just before an object is drawn. The finished pieces go one by one to a
 * receiver, and a memory shared by the run spares repeated reads for employees of the same group.
 */
#include "printing/ImpressaoAsoExterno.h"

#include "core/TabelaParametros.h"
#include "core/Variantes.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Geral2Imagens.h"
#include "platform/report/QrCode.h"
#include "platform/report/Render.h"
#include "platform/report/Template.h"
#include "printing/AsoExternoLeitura.h"
#include "printing/AsoExternoListas.h"
#include "printing/ConfiguraLayoutAso.h"
#include "printing/LayoutAso.h"
#include "printing/MontagemImpressao.h"
#include "registry/clients/CoordenadorPCMSO.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>

// Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function stands outside the
// one below.
static void carregaModelosAsoExterno()
{
    Q_INIT_RESOURCE(aso_externo);
    Q_INIT_RESOURCE(impressao_telas); // the acuity layouts of the referral forms
    Q_INIT_RESOURCE(impressao_ficha); // the record's ASO layouts
    Q_INIT_RESOURCE(impressao_ficha_medica); // the record header
}

namespace ImpressaoAsoExterno {

namespace {

using zk::report::MemoryTable;
namespace A = AsoExterno;
using Lotacao = QPair<int, QPair<int, int>>; // (client, sector, function)
namespace Sql = zk::data::Sql;
using AsoExternoLeitura::memo;

void garanteModelos()
{
    // The initialiser of a function's static runs once, so later calls cost nothing. Every path
    // that loads a template or asks whether one exists has to pass here first, or the resources
    // may not be registered yet.
    static const bool carregados = (carregaModelosAsoExterno(), true);
    (void)carregados;
}

// The selection's fields, and what the record's shared layouts read of a row
// that carries no conclusion yet.
QStringList camposLinha()
{
    QStringList c = A::camposSelecao();
    c << QStringLiteral("NOME") << QStringLiteral("APTO") << QStringLiteral("INAPTO")
      << QStringLiteral("AptoComRestricoes") << QStringLiteral("InaptoTemporariamente")
      << QStringLiteral("TipoExameAdm") << QStringLiteral("TipoExamePer") << QStringLiteral("TipoExameMud")
      << QStringLiteral("TipoExameRet") << QStringLiteral("TipoExameDem") << QStringLiteral("SexoMasculino")
      << QStringLiteral("SexoFeminino");
    // A field named both by the selection and by the additions would otherwise give the table two
    // columns of the same name.
    c.removeDuplicates();
    return c;
}

std::shared_ptr<MemoryTable> tabela(const QVector<QVariantMap>& linhas)
{
    auto t = std::make_shared<MemoryTable>(camposLinha());
    for (const QVariantMap& m : linhas) {
        const int r = t->appendRow();
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            t->setValue(r, it.key(), it.value());
    }
    return t;
}

std::shared_ptr<MemoryTable> tabelaListagem(const A::Grade& g)
{
    QStringList campos = { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CNPJ"), QStringLiteral("NOME"),
        QStringLiteral("DESC_FUNCAO"), QStringLiteral("DESC_SETOR"), QStringLiteral("CODIGO_EMPREGADO") };
    // The mark columns are numbered from 1 with two digits, INCI01, INCI02 and so on; the drawing
    // hook builds the same names to read them back.
    for (int i = 1; i <= A::kColunasGrade; ++i)
        campos << QStringLiteral("INCI%1").arg(i, 2, 10, QLatin1Char('0'));
    auto t = std::make_shared<MemoryTable>(campos);
    for (const A::LinhaListagem& l : g.listagem) {
        // Cells are appended by position, so this order must follow the field list above. A set
        // mark is the text "1" and a clear one is empty, which is what marcaColuna() receives
        // later.
        QVariantList v = { l.razaoSocial, AsoExternoVariaveis::mascaraCnpj(l.cnpj), l.nome, l.descFuncao, l.descSetor,
            l.idEmpregado };
        for (bool m : l.marcas)
            v << (m ? QStringLiteral("1") : QString());
        t->appendRow(v);
    }
    return t;
}

// The row being printed: the data set the band is on.
int linhaAtual(const zk::report::ReportData& d)
{
    // The same table is registered under these three names, and a template may run its band on any
    // of them. A set on its first row gives 0, which is also the fallback, so searching on loses
    // nothing: with frdsAso at 0 and frdsFicha at 2 the row is 2.
    for (const char* ds : { "frdsAso", "frdsFicha", "frdbAso4Vias" })
        if (const int r = d.currentRow(QString::fromLatin1(ds)); r > 0)
            return r;
    return 0;
}

// The run's employees (code, client), whose records the due test reads at once.
QVector<QPair<int, int>> empregadosDa(const Execucao& e)
{
    QVector<QPair<int, int>> r;
    for (const QVariantMap& l : e.selecao)
        r.push_back({ l.value(QStringLiteral("IdEmpregado")).toInt(), l.value(QStringLiteral("IdCliente")).toInt() });
    return r;
}

// Gives the report data its clock, its variables and its drawing hook. With `fixa` the variables
// come from the first row, for builds holding one employee; without it they follow the row the
// band is on. The screen values, the rows and the images are copied into the closures, so the
// caller's own may go away before the build.
void instalaResolvedor(zk::data::Connection& c, zk::report::ReportData& d, const Execucao& e,
    const QVector<QVariantMap>& linhas, bool fixa, std::shared_ptr<AsoExternoVariaveis::Memoria> memoria)
{
    auto tela = std::make_shared<AsoExternoVariaveis::Tela>(e.tela);
    tela->colunas = e.grade.colunas;
    auto rows = std::make_shared<QVector<QVariantMap>>(linhas);
    // The report's clock is set to the screen's day at eight o'clock, so a date printed by the
    // template follows the screen and not the computer. Without a valid day the clock is left
    // alone.
    if (e.tela.hoje.isValid())
        d.now = QDateTime(e.tela.hoje, QTime(8, 0));
    // The connection is held by address because variables are looked up during the build, so it
    // has to outlive the report data.
    zk::data::Connection* conexao = &c;
    zk::report::ReportData* dados = &d;
    d.resolver = [conexao, dados, tela, rows, fixa, memoria](const QString& nome) -> std::optional<QVariant> {
        const int r = fixa ? 0 : linhaAtual(*dados);
        // An empty selection has no row 0; the variables are then answered from an empty map
        // instead of reading past the end.
        const QVariantMap linha = r < rows->size() ? rows->at(r) : QVariantMap();
        if (nome == QLatin1String("Nome_Empregado"))
            return linha.value(QStringLiteral("Nome"));
        // The record's graphic layout lists the exams in its first column: here the due exams.
        if (nome == QLatin1String("Nome_Exame_Col1"))
            return AsoExternoVariaveis::valor(*conexao, *tela, linha, QStringLiteral("Nome_Exame"), *memoria);
        // The date beside the due exams is answered with an empty text, so the ordinary lookup is
        // not asked for it.
        if (nome == QLatin1String("Nome_Exame_Data_Col1"))
            return QVariant(QString());
        return AsoExternoVariaveis::valor(*conexao, *tela, linha, nome, *memoria);
    };
    const QStringList colunas = e.grade.colunas;
    const Imagens img = e.imagens;
    d.beforeObject = [colunas, img](zk::report::ObjectEvent& ev) {
        const QString& n = ev.object.name;
        // The two exact names must be tested before the general prefix, or Logotipo1 and Logotipo2
        // would receive the ASO logo. Logotipo3, for one, falls to the next branch. A null image
        // leaves the picture that the template already has.
        if (n == QLatin1String("Logotipo1") || n == QLatin1String("Logotipo2")) {
            if (!img.logotipo.isNull())
                ev.object.picture = img.logotipo;
        } else if (n.startsWith(QLatin1String("Logotipo")) || n == QLatin1String("pLogotipo1")) {
            if (!img.logotipoAso.isNull())
                ev.object.picture = img.logotipoAso;
        } else if (n.startsWith(QLatin1String("LogoCliente"))) {
            if (!img.logoCliente.isNull())
                ev.object.picture = img.logoCliente;
        } else if (n.startsWith(QLatin1String("AsoImgAssMedCoord"))) {
            // Unlike the logos, a missing signature hides the object, so no placeholder from the
            // template can print as a signature.
            ev.object.visible = !img.assinaturaCoordenador.isNull();
            ev.object.picture = img.assinaturaCoordenador;
        }
        // Columns count from 1 and 0 means the object belongs to none, hence the `col - 1` for the
        // list. The mark is read from the listing's current row: objects named Picture... show
        // when the column is marked, the others of that column when it is struck out.
        if (const int col = A::colunaDoObjeto(n)) {
            const auto m = A::marcaColuna(colunas.value(col - 1),
                ev.data
                    .value(QStringLiteral("frdsListagem"), QStringLiteral("INCI%1").arg(col, 2, 10, QLatin1Char('0')))
                    .toString());
            ev.object.visible = n.startsWith(QLatin1String("Picture")) ? m.marca : m.traco;
        } else if (n.startsWith(QLatin1String("QRCode"))) {
            // The QR text of the row; a code that cannot be built leaves the picture empty.
            const auto texto = ev.data.resolver ? ev.data.resolver(QStringLiteral("DadosQRCode")) : std::nullopt;
            const QString t = texto ? texto->toString() : QString();
            if (ev.object.kind == zk::report::ObjectKind::Picture)
                ev.object.picture = t.isEmpty() ? QImage() : zk::report::qrCode(t);
            else
                ev.object.visible = ev.object.visible && !t.isEmpty();
        }
    };
}

} // namespace

// Reads the pictures of a run once, before any page is built. The company logo serves the record
// when either switch is on and the ASO when its own is on; the client's logo goes with the ASO
// switch too. A picture that is off or absent stays null, and the drawing hook decides what that
// means for each object.
Imagens imagens(zk::data::Connection& c, const DadosImagens& d)
{
    Imagens r;
    const QImage logo = d.logotipoEmpresa.isEmpty() ? QImage() : Geral2::ShowJPG(d.logotipoEmpresa);
    if (d.mostrarLogoFicha || d.mostrarLogoAso)
        r.logotipo = logo;
    if (d.mostrarLogoAso) {
        r.logotipoAso = logo;
        const QVariant cli = Sql::value(c, QStringLiteral("SELECT LOGO_CLIENTE FROM CLIENTE WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), d.idClienteSel } });
        if (!cli.isNull() && Geral2::ExisteImagemNoBlob(cli.toByteArray()))
            r.logoCliente = Geral2::ShowJPG(cli.toByteArray());
    }
    // The signature prints as a picture only when this general parameter is above 0; otherwise the
    // doctor is not even looked up.
    if (ParametrosGerais::le(c).TROCAR_ASS_MEDCOOD_P_IMAGEM() <= 0)
        return r;
    int medico = d.idMedicoCoordenador;
    // The doctor chosen on the screen comes first; without one, the client's coordinator is looked
    // up, with the parameter's doctor passed along.
    if (medico <= 0)
        medico = CoordenadorPCMSO::doCliente(c, d.idClienteSel, d.medicoCoordenadorParametro);
    const QVariant assinatura = Sql::value(c, QStringLiteral("SELECT IMG_ASSINATURA FROM MEDICO WHERE ID_MEDICO = :M"),
        { { QStringLiteral("M"), medico } });
    if (!assinatura.isNull())
        r.assinaturaCoordenador = Geral2::ShowJPG(assinatura.toByteArray());
    return r;
}

// Moves the objects of the two templates whose positions are stored in the database; other
// templates keep their own design. The header's positions also depend on two variants, tested for
// the selected client.
void posiciona(zk::data::Connection& c, zk::report::Template& t, const Execucao& e)
{
    // A missing layout row leaves the objects at line and column 0; none is created here.
    if (t.name == QLatin1String("frRelatorioAsoEspecifico4"))
        ImpressaoFicha::aplicaPosicoes(
            t, ImpressaoFicha::posicoesAsoEspecifico4(ImpressaoFicha::linhaAsoEspecifico4Gravada(c)));
    else if (t.name == QLatin1String("frRelatorioCabecalhoPadrao"))
        ImpressaoFicha::aplicaPosicoes(t,
            ImpressaoFicha::posicoesCabecalho(ImpressaoFicha::linhaCabecalhoGravada(c),
                Variantes::instalacao().ativa(V::V30, e.tela.idClienteSel),
                Variantes::instalacao().ativa(V::V31, e.tela.idClienteSel)));
}

bool disponivel(const QString& modelo)
{
    garanteModelos();
    return ImpressaoFicha::MontagemImpressao::disponivel(modelo);
}

// Decides which way percorre() takes. A template that reads frdsEmpregado has to be listed here,
// because dados() does not register that data set.
bool porEmpregado(const QString& modelo)
{
    // The record's layouts read one employee (frdsEmpregado) per build.
    static const QStringList m = { QStringLiteral("frRelatorioAso"), QStringLiteral("frxAsoA4Padrao"),
        QStringLiteral("frRelatorioAsoEspecifico4"), QStringLiteral("frRelatorioCabecalhoPadrao"),
        QStringLiteral("frAcuidade"), QStringLiteral("frAcuidade1"), QStringLiteral("frAcuidade2"),
        QStringLiteral("frAvaliacaoAudiologica"), QStringLiteral("frAvaliacaoAudiologica2"),
        QStringLiteral("frAvaliacaoAudiologicaVariante08"), QStringLiteral("frxAsoVariante10"),
        QStringLiteral("frRelatorioVariante30") };
    return m.contains(modelo);
}

zk::report::ReportData dados(zk::data::Connection& c, const Execucao& e)
{
    zk::report::ReportData d;
    const auto t = tabela(e.selecao);
    // One table under three names, so the template may use whichever its band was designed for.
    d.addDataSet(QStringLiteral("frdsAso"), t);
    d.addDataSet(QStringLiteral("frdsFicha"), t);
    d.addDataSet(QStringLiteral("frdbAso4Vias"), t);
    d.addDataSet(QStringLiteral("frdsListagem"), tabelaListagem(e.grade));
    // Here the variables follow the current row, since one build covers the whole selection.
    instalaResolvedor(c, d, e, e.selecao, false, std::make_shared<AsoExternoVariaveis::Memoria>(empregadosDa(e)));
    return d;
}

namespace {

// What a run's copies share, read once for the run: the listing, the
// variables' memory and the lists of each group (and client), so the copies
// of the employees of one group read them once.
struct MemoriaExecucao {
    // The key of each table holds just what differs between employees. Company and exam choice are
    // equal for the whole run and are left out, so an instance must not be reused for another
    // Execucao.
    explicit MemoriaExecucao(const Execucao& e)
        : listagem(tabelaListagem(e.grade))
        , variaveis(std::make_shared<AsoExternoVariaveis::Memoria>(empregadosDa(e)))
    {
    }
    std::shared_ptr<MemoryTable> listagem;
    std::shared_ptr<AsoExternoVariaveis::Memoria> variaveis;
    // The client is part of this key because examesAsoA4() takes it besides the group; the three
    // lists below depend on the group alone.
    QHash<QPair<int, int>, ImpressaoFicha::ListasExames> examesA4; // (group, client)
    QHash<int, QVector<ImpressaoFicha::LinhaRisco>> riscosA4;
    QHash<int, QVector<ImpressaoFicha::ResumoRisco>> resumos;
    QHash<int, ImpressaoFicha::ExamesVariante> variantes;
    // The group found for a client, sector and function, for rows that bring no group of their
    // own.
    QHash<Lotacao, int> grupos;
};

// One employee's copies over the run's listing, built once by the caller: the
// listing holds every employee of the run and the engine keeps its cursor in
// the report data, so every copy reads the same table.
zk::report::ReportData dadosEmpregado(zk::data::Connection& c, const Execucao& e, int linha, MemoriaExecucao& m)
{
    zk::report::ReportData d;
    // `linha` must be a valid position of the selection, as at() does not accept another.
    const QVariantMap& l = e.selecao.at(linha);
    QVariantMap comNome = l;
    // The selection calls the field Nome while the shared layouts read NOME, so the copy carries
    // both.
    comNome.insert(QStringLiteral("NOME"), l.value(QStringLiteral("Nome")));
    // The exam-type and sex boxes of the copy: the screen's kind, "M" or any other sex.
    const char* tipos[] = { "TipoExameAdm", "TipoExamePer", "TipoExameMud", "TipoExameRet", "TipoExameDem" };
    // The kind is a position in this list: 1 ticks TipoExamePer and clears the other four. A kind
    // outside 0 to 4 ticks none.
    for (int i = 0; i < 5; ++i)
        comNome.insert(QString::fromLatin1(tipos[i]), e.tela.exames.tipo == i);
    const bool masculino = l.value(QStringLiteral("SEXO")).toString().trimmed() == QLatin1String("M");
    comNome.insert(QStringLiteral("SexoMasculino"), masculino);
    comNome.insert(QStringLiteral("SexoFeminino"), !masculino);
    const auto t = tabela({ comNome });
    for (const char* ds : { "frdsAso", "frdsFicha", "frdsEmpregado", "frdbAso4Vias" })
        d.addDataSet(QString::fromLatin1(ds), t);
    const int idCliente = l.value(QStringLiteral("IdCliente")).toInt();
    // A group already in the row is taken as it is. Otherwise it is worked out from client, sector
    // and function, once for each such combination: ten employees with the same post cost one
    // lookup.
    const int grupo = l.value(QStringLiteral("IdEscopo")).toInt() > 0
        ? l.value(QStringLiteral("IdEscopo")).toInt()
        : memo(m.grupos,
            Lotacao { idCliente,
                { l.value(QStringLiteral("IdSetor")).toInt(), l.value(QStringLiteral("IdFuncao")).toInt() } },
            [&] { return AsoExternoListas::grupoDaLinha(c, l); });
    const auto exames = memo(m.examesA4, QPair<int, int>(grupo, idCliente),
        [&] { return AsoExternoListas::examesAsoA4(c, grupo, e.tela.exames, e.tela.idEmpresa, idCliente); });
    auto a4 = std::make_shared<MemoryTable>(QStringList { QStringLiteral("IdExame"), QStringLiteral("Descricao"),
        QStringLiteral("Cod_eSocial_tab27"), QStringLiteral("Desc_eSocial"), QStringLiteral("DataExame") });
    // The cells follow the column list by position, here and in the two risk tables below.
    for (const auto& x : exames.examesAsoA4)
        a4->appendRow({ x.idExame, x.descricao, x.codESocialTab27, x.descESocial, x.dataExame });
    d.addDataSet(QStringLiteral("frdsExamesAsoA4"), a4);
    auto riscos = std::make_shared<MemoryTable>(QStringList { QStringLiteral("IdRisco"), QStringLiteral("DescRisco"),
        QStringLiteral("CodAgente"), QStringLiteral("CodeSocial"), QStringLiteral("Ordem"),
        QStringLiteral("DescAgente"), QStringLiteral("Ocorrencia") });
    for (const auto& x :
        memo(m.riscosA4, grupo, [&] { return AsoExternoListas::riscosAsoA4(c, grupo, e.tela.idEmpresa); }))
        riscos->appendRow({ x.idRisco, x.descRisco, x.codAgente, x.codeSocial,
            x.ordem ? QVariant(*x.ordem) : QVariant(), x.descAgente, x.ocorrencia });
    d.addDataSet(QStringLiteral("frdsRiscosAsoA4"), riscos);
    // Registered with its columns but no rows, so the template finds the data set by name and
    // prints nothing from it.
    d.addDataSet(QStringLiteral("frdsExamesEmDia"),
        std::make_shared<MemoryTable>(QStringList { QStringLiteral("IdEmpregado"), QStringLiteral("Codigo"),
            QStringLiteral("Descricao"), QStringLiteral("DataSolicitacao") }));
    // Variante10: the risks summarised per group and the exams in two columns, of the employee's own group.
    auto resumo = std::make_shared<MemoryTable>(
        QStringList { QStringLiteral("Ordem"), QStringLiteral("DescricaoRisco"), QStringLiteral("DescricaoAgente") });
    for (const auto& x :
        memo(m.resumos, grupo, [&] { return AsoExternoListas::riscosVariante(c, grupo, e.tela.idEmpresa); }))
        resumo->appendRow({ x.ordem, x.descricaoRisco, x.descricaoAgente });
    d.addDataSet(QStringLiteral("frdsRiscosVarianteResumo"), resumo);
    const auto variante = memo(m.variantes, grupo,
        [&] { return AsoExternoListas::examesVariante(c, grupo, e.tela.exames, e.tela.idEmpresa); });
    d.addDataSet(QStringLiteral("frdsListagem"), m.listagem);
    // The variables read the selection's own row, not the enriched copy, and always row 0, since
    // this build has one employee.
    instalaResolvedor(c, d, e, { l }, true, m.variaveis);
    // The resolver just installed is kept and wrapped: four names are answered from the group's
    // two-column exams and the rest go on to it. This has to come after instalaResolvedor(), which
    // assigns the resolver and would overwrite the wrapper.
    const auto resolvedor = d.resolver;
    d.resolver = [resolvedor, variante](const QString& nome) -> std::optional<QVariant> {
        if (nome == QLatin1String("Exame1_Desc"))
            return QVariant(variante.desc1);
        if (nome == QLatin1String("Exame1_Data"))
            return QVariant(variante.data1);
        if (nome == QLatin1String("Exame2_Desc"))
            return QVariant(variante.desc2);
        if (nome == QLatin1String("Exame2_Data"))
            return QVariant(variante.data2);
        return resolvedor(nome);
    };
    return d;
}

} // namespace

// For a single employee: the memory lives for this call alone, so a loop over many employees
// should go through percorre(), which shares one.
zk::report::ReportData dadosEmpregado(zk::data::Connection& c, const Execucao& e, int linha)
{
    MemoriaExecucao m(e);
    return dadosEmpregado(c, e, linha, m);
}

namespace {

// The authorisation's template, with the letterhead's questionnaire under Variante30.
zk::report::Template modeloAutorizacao(const Execucao& e)
{
    garanteModelos();
    zk::report::Template t = zk::report::Template::load(QStringLiteral("frAutorizacaoAsoExterno"));
    // The child band is copied from the letterhead template and hung under the footer band
    // mRodape. If the letterhead has no band Filha1, the authorisation stays as loaded.
    if (e.variante30) {
        const zk::report::Template timbrado = zk::report::Template::load(QStringLiteral("frRelTimbrado"));
        if (const zk::report::BandDef* filha = timbrado.band(QStringLiteral("Filha1")))
            t.attachChild(QStringLiteral("mRodape"), *filha);
    }
    return t;
}

// Builds one employee's authorisation pages from a template and a memory that the caller keeps for
// the whole run. The result has no pages when the employee has no destination, so appending it
// then changes nothing.
zk::report::PreparedReport autorizacao(zk::data::Connection& c, const Execucao& e, int linha,
    const zk::report::Template& t, AsoExternoListas::MemoriaAutorizacoes& m)
{
    const QStringList campos = AsoExternoListas::camposAutorizacao();
    auto rows = std::make_shared<MemoryTable>(campos);
    // The order of the cells is that of camposAutorizacao(). An invalid birth date goes in as a
    // null value, so the table never holds an invalid date.
    for (const auto& a : AsoExternoListas::autorizacoes(c, e.selecao.at(linha), e.autorizacao, m))
        rows->appendRow({ a.exameClinico, a.localData, a.empresa, a.colaborador, a.sexo, a.idade,
            a.dataNascimento.isValid() ? QVariant(a.dataNascimento) : QVariant(), a.documento, a.cpf, a.funcao, a.setor,
            a.obs, a.nomeCliente, a.idConvenio, a.encaminhamento, a.encaminhaEndereco, a.telefone, a.horarioAtendimento,
            a.tipoExame });
    if (rows->rowCount() == 0)
        return {}; // no destination: no page
    zk::report::ReportData d;
    d.addDataSet(QStringLiteral("frdsRelAutorizacao"), rows);
    if (e.tela.hoje.isValid())
        d.now = QDateTime(e.tela.hoje, QTime(8, 0));
    return zk::report::build(t, d);
}

// The printout built, handed to `recebe` in pieces as they are made: the
// whole printout at once, or each employee's pages in turn for the templates
// of one employee per build (the A4 ASO with that employee's authorisation
// pages after the certificate).
void percorre(zk::data::Connection& c, const QString& modelo, const Execucao& e,
    const std::function<void(zk::report::PreparedReport&&)>& recebe)
{
    // Has to come before load(), which finds the templates among the registered resources.
    garanteModelos();
    zk::report::Template t = zk::report::Template::load(modelo);
    if (!porEmpregado(modelo)) {
        zk::report::ReportData d = dados(c, e);
        recebe(zk::report::build(t, d));
        return;
    }
    // Positions and page visibility are set once on the template, before the loop, because every
    // employee is built from this same one.
    posiciona(c, t, e);
    // No exam is still valid on a certificate printed ahead of the exam.
    if (modelo == QLatin1String("frxAsoA4Padrao"))
        if (auto* p = t.page(QStringLiteral("Page4")))
            p->visible = false;
    // The third copy by the parameters: the classic sheet's second page, the
    // A4 model's third.
    const bool tresVias = ParametrosGerais::le(c).EMITIR_ASO_3_VIAS() != 0;
    if (modelo == QLatin1String("frRelatorioAso"))
        if (auto* p = t.page(QStringLiteral("Page2")))
            p->visible = tresVias;
    if (modelo == QLatin1String("frxAsoA4Padrao"))
        if (auto* p = t.page(QStringLiteral("Page3")))
            p->visible = tresVias;
    // With nobody selected one report is still built, over empty tables. The receiver is thus
    // called at least once on every path, which exportaPdf() relies on.
    if (e.selecao.isEmpty()) {
        zk::report::ReportData d = dados(c, e);
        recebe(zk::report::build(t, d));
        return;
    }
    const bool comAutorizacao = modelo == QLatin1String("frxAsoA4Padrao");
    const zk::report::Template tAutorizacao = comAutorizacao ? modeloAutorizacao(e) : zk::report::Template();
    // Both memories are created outside the loop so that later employees find what earlier ones
    // read.
    MemoriaExecucao m(e);
    AsoExternoListas::MemoriaAutorizacoes ma;
    for (int i = 0; i < e.selecao.size(); ++i) {
        zk::report::ReportData d = dadosEmpregado(c, e, i, m);
        zk::report::PreparedReport um = zk::report::build(t, d);
        // Appended before the piece is handed over, so each certificate is followed by its own
        // authorisations and the stack needs no sorting by hand.
        if (comAutorizacao)
            um.pages += autorizacao(c, e, i, tAutorizacao, ma).pages;
        recebe(std::move(um));
    }
}

} // namespace

zk::report::PreparedReport autorizacao(zk::data::Connection& c, const Execucao& e, int linha)
{
    // A memory and a template for this one call, for printing a single employee's authorisations.
    AsoExternoListas::MemoriaAutorizacoes m;
    return autorizacao(c, e, linha, modeloAutorizacao(e), m);
}

zk::report::PreparedReport monta(zk::data::Connection& c, const QString& modelo, const Execucao& e)
{
    zk::report::PreparedReport r;
    bool primeiro = true;
    percorre(c, modelo, e, [&](zk::report::PreparedReport&& um) {
        // The first piece is moved whole and brings the report's name and other settings; from the
        // later ones just the pages are taken. Three employees with 2 certificate pages and 1
        // authorisation page each give 9 pages, in the order of the selection.
        if (primeiro)
            r = std::move(um);
        else
            r.pages += um.pages;
        primeiro = false;
    });
    return r;
}

int exportaPdf(zk::data::Connection& c, const QString& modelo, const Execucao& e, const QString& arquivo)
{
    // Pages are written as they arrive instead of being gathered as monta() does, so with a
    // template of one employee per build a long run holds one employee's pages at a time. The
    // stream is created at the first piece because the document's name comes with it.
    std::optional<zk::report::PdfStream> pdf;
    percorre(c, modelo, e, [&](zk::report::PreparedReport&& um) {
        if (!pdf)
            pdf.emplace(arquivo, um.name);
        for (const zk::report::PreparedPage& p : um.pages)
            pdf->add(p);
    });
    // The count is taken before the stream is finished, and is the number of pages handed to it.
    const int paginas = pdf->pageCount();
    pdf->finish();
    return paginas;
}

// Prints a certificate for a person typed on the screen, who has no row in the selection. The
// caller supplies the values and the field list, and a single build is made, without stored
// positions and without authorisation pages.
zk::report::PreparedReport montaNaoCadastrado(zk::data::Connection& c, const QString& modelo, const QVariantMap& linha,
    const QStringList& campos, const AsoExternoVariaveis::Tela& tela)
{
    garanteModelos();
    zk::report::Template t = zk::report::Template::load(modelo);
    auto tab = std::make_shared<MemoryTable>(campos);
    const int r = tab->appendRow();
    for (auto it = linha.cbegin(); it != linha.cend(); ++it)
        tab->setValue(r, it.key(), it.value());
    zk::report::ReportData d;
    d.addDataSet(QStringLiteral("frdsAso"), tab);
    d.addDataSet(QStringLiteral("frdbAso4Vias"), tab);
    // Only the screen is filled in. The images stay null, so logos keep the template's picture and
    // the signature objects are hidden.
    Execucao e;
    e.tela = tela;
    // The one row is fixed, and the memory starts without employees because there is no registered
    // one whose records could be read ahead.
    instalaResolvedor(c, d, e, { linha }, true, std::make_shared<AsoExternoVariaveis::Memoria>());
    return zk::report::build(t, d);
}

} // namespace ImpressaoAsoExterno

/*
 * Adds the XML viewers, the printed lists and the employee screen to the event panel, and builds
 * the reports from rows already read. liga connects menu entries and buttons to static handlers
 * that receive the panel as an argument, so no state is kept between clicks. A report click checks
 * the selection, reads the data inside Dialogos::protege under a wait message, fills in-memory
 * tables for a template, and opens the preview once the wait message is cleared. The viewers start
 * from the current row, fetch one XML column by event id and hand the text to the reader dialog.
 */
#include "esocial/screens/eSocialPainelRelatorios.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "esocial/LeitorXML.h"
#include "esocial/screens/LeitorXML.h"
#include "esocial/screens/eSocialPainel.h"

#include "core/Aguarde.h"
#include "core/Sessao.h"
#include "core/screens/Telas.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"
#include "platform/report/view/PreviewView.h"

#include <QAction>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

// Q_INIT_RESOURCE declares a function and therefore cannot be used inside a namespace, which is
// why this small function stands at global scope. It must run before a template is loaded.
static void carregaModelosPainel()
{
    Q_INIT_RESOURCE(painel_relatorios);
}

namespace painelRelatorios {

namespace {

// The order is a contract with appendRow in monta, which passes thirteen values by position. A
// field added or moved here needs the same change there.
const QStringList kCampos { QStringLiteral("IdEvento"), QStringLiteral("NomeCliente"), QStringLiteral("NomeEmpregado"),
    QStringLiteral("MENSAGERIA_DATA_HORA_RECIBO"), QStringLiteral("MENSAGERIA_NR_EVENTO"),
    QStringLiteral("MENSAGERIA_NR_RECIBO"), QStringLiteral("MENSAGERIA_COD_STATUS"),
    QStringLiteral("MENSAGERIA_MENSAGEM"), QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QStringLiteral("TipoEvento"),
    QStringLiteral("TipoServico"), QStringLiteral("VlrGerarXML"), QStringLiteral("VlrEnviarXML") };

// The hook set here keeps a reference to logo, not a copy. The image must therefore outlive the
// report build, and both callers hold it in a local variable until build has returned.
void cabecalho(zk::report::ReportData& d, const Cabecalho& cab, const QDateTime& agora, const QImage& logo)
{
    d.setVariable(QStringLiteral("Nome_Empresa"), cab.clinica.nomeEmpresa);
    d.setVariable(QStringLiteral("Endereco"), cab.clinica.endereco);
    d.setVariable(QStringLiteral("CEP_Cidade_Estado"), cab.clinica.cepCidadeEstado);
    d.setVariable(QStringLiteral("Telefone"), cab.clinica.telefone);
    d.now = agora;
    // The logo from memory; no file.
    d.beforeObject = [&logo](zk::report::ObjectEvent& e) {
        if (e.object.name == u"pLogo")
            e.object.picture = logo;
    };
}

// The answers list and the invoice share this data and differ only in the template, so both
// templates can use all the fields, prices included.
zk::report::PreparedReport monta(const QString& modelo, const std::vector<eSocial::LinhaHistorico>& linhas,
    const Cabecalho& cab, const QDateTime& agora)
{
    carregaModelosPainel();
    auto tabela = std::make_shared<zk::report::MemoryTable>(kCampos);
    for (const auto& l : linhas)
        tabela->appendRow({ l.IdEvento, l.NomeCliente, l.NomeEmpregado,
            l.MENSAGERIA_DATA_HORA_RECIBO.isValid() ? QVariant(l.MENSAGERIA_DATA_HORA_RECIBO) : QVariant(),
            l.MENSAGERIA_NR_EVENTO, l.MENSAGERIA_NR_RECIBO, l.MENSAGERIA_COD_STATUS, l.MENSAGERIA_MENSAGEM,
            l.MENSAGERIA_STATUS_EVENTO, l.TipoEvento, l.TipoServico, l.VlrGerarXML, l.VlrEnviarXML });
    zk::report::ReportData d;
    d.addDataSet(QStringLiteral("frdsHistorico"), tabela);
    // The heading takes the client from the first row, which assumes that all the rows belong to
    // one client. An empty list gives an empty name.
    d.setVariable(QStringLiteral("NomeCliente"), linhas.empty() ? QString() : linhas.front().NomeCliente);
    // Bytes that are empty or not a readable image give a null QImage, not an error.
    const QImage logo = QImage::fromData(cab.logotipo);
    cabecalho(d, cab, agora, logo);
    return zk::report::build(zk::report::Template::load(modelo), d);
}

} // namespace

zk::report::PreparedReport relatorioProtocolos(
    const std::vector<eSocial::LinhaHistorico>& linhas, const Cabecalho& cab, const QDateTime& agora)
{
    return monta(QStringLiteral("ListagemProtocolos"), linhas, cab, agora);
}

zk::report::PreparedReport relatorioFatura(
    const std::vector<eSocial::LinhaHistorico>& linhas, const Cabecalho& cab, const QDateTime& agora)
{
    return monta(QStringLiteral("FaturaESocial"), linhas, cab, agora);
}

zk::report::PreparedReport relatorioDadosAso(const std::vector<eSocial::DadosAso>& linhas,
    const std::map<int, std::vector<eSocial::ExameAso>>& exames, const QString& periodo, const Cabecalho& cab,
    const QDateTime& agora)
{
    carregaModelosPainel();
    // The values are appended by position below, so this list and the row built from each DadosAso
    // must keep the same order.
    auto aso = std::make_shared<zk::report::MemoryTable>(
        QStringList { QStringLiteral("ID_CLIENTE"), QStringLiteral("ID_EMPREGADO"), QStringLiteral("ID_FICHA"),
            QStringLiteral("ID_MED_EXAMINADOR"), QStringLiteral("ID_MED_COORD"), QStringLiteral("NOME_EMPREGADO"),
            QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("MATRICULA"), QStringLiteral("COD_CATEG"),
            QStringLiteral("RES_ASO_APTO_INAPTO"), QStringLiteral("NOME_MED_EXAMINADOR"),
            QStringLiteral("NR_CRM_EXAMINADOR"), QStringLiteral("UF_CRM_EXAMINADOR"), QStringLiteral("NOME_MED_COORD"),
            QStringLiteral("NR_CRM_MED_COORD"), QStringLiteral("UF_CRM_MED_COORD"), QStringLiteral("CPF"),
            QStringLiteral("CPF_CNPJ"), QStringLiteral("TIPO_EXAME_CLINICO"), QStringLiteral("DATA_ASO") });
    // The exams form a second table, tied to the first by ID_FICHA.
    auto tabExames = std::make_shared<zk::report::MemoryTable>(
        QStringList { QStringLiteral("ID_FICHA"), QStringLiteral("DATA_EXAME_COMPL"), QStringLiteral("DESC_EXAME"),
            QStringLiteral("ID_EXAME"), QStringLiteral("COD_TAB_27"), QStringLiteral("DESC_TAB_27") });
    for (const auto& l : linhas) {
        aso->appendRow({ l.ID_CLIENTE, l.ID_EMPREGADO, l.ID_FICHA, l.ID_MED_EXAMINADOR, l.ID_MED_COORD,
            l.NOME_EMPREGADO, l.RAZAO_SOCIAL, l.MATRICULA, l.COD_CATEG, l.RES_ASO_APTO_INAPTO, l.NOME_MED_EXAMINADOR,
            l.NR_CRM_EXAMINADOR, l.UF_CRM_EXAMINADOR, l.NOME_MED_COORD, l.NR_CRM_MED_COORD, l.UF_CRM_MED_COORD, l.CPF,
            l.CPF_CNPJ, l.TIPO_EXAME_CLINICO, l.DATA_ASO });
        // A record without exams keeps its main row and adds no detail rows. For example, ficha 10
        // with three exams gives one row in aso and three in tabExames, all carrying 10.
        const auto it = exames.find(l.ID_FICHA);
        if (it != exames.end())
            for (const auto& x : it->second)
                tabExames->appendRow(
                    { l.ID_FICHA, x.DATA_EXAME_COMPL, x.DESC_EXAME, x.ID_EXAME, x.COD_TAB_27, x.DESC_TAB_27 });
    }
    zk::report::ReportData d;
    d.addDataSet(QStringLiteral("frdsDadosAso"), aso);
    d.addDataSet(QStringLiteral("frdsDadosAsoExames"), tabExames);
    d.setVariable(QStringLiteral("PeriodoDadosAso"), periodo);
    d.setVariable(QStringLiteral("RAZAO_SOCIAL"), linhas.empty() ? QString() : linhas.front().RAZAO_SOCIAL);
    d.setVariable(QStringLiteral("CPF_CNPJ"), linhas.empty() ? QString() : linhas.front().CPF_CNPJ);
    const QImage logo = QImage::fromData(cab.logotipo);
    cabecalho(d, cab, agora, logo);
    return zk::report::build(zk::report::Template::load(QStringLiteral("DadosAso")), d);
}

} // namespace painelRelatorios

namespace {

QAction* item(QMenu* menu, const QString& texto)
{
    for (QAction* a : menu->actions())
        if (a->text() == texto)
            return a;
    return nullptr;
}

} // namespace

// The menu entries and named buttons must exist before this is called, since missing ones are
// skipped without a message. As elsewhere with connect, a second call would double the handlers
// and also add a second export button.
void PainelRelatorios::liga(TfrmeSocial& p)
{
    const auto liga = [&p](const char* texto, void (*f)(TfrmeSocial&)) {
        if (QAction* a = item(p.pmEventos, QString::fromUtf8(texto))) {
            a->setEnabled(true);
            // Passing the panel as context object ends the connection when the panel is destroyed,
            // so the captured reference is not used after that. f is copied because the parameter
            // is gone by the time of the click.
            QObject::connect(a, &QAction::triggered, &p, [&p, f] { f(p); });
        }
    };
    liga("Visualizar XML", &PainelRelatorios::visualizaXML);
    liga("Visualiza XML de ENVIO", &PainelRelatorios::visualizaXMLEnvio);
    liga("Visualiza XML de RETORNO e possíveis SOLUÇÕES", &PainelRelatorios::visualizaXMLRetorno);

    const auto botao = [&p](const char* nome, void (*f)(TfrmeSocial&)) {
        if (auto* b = p.findChild<QPushButton*>(QString::fromLatin1(nome))) {
            b->setEnabled(true);
            QObject::connect(b, &QPushButton::clicked, &p, [&p, f] { f(p); });
        }
    };
    botao("bbListarHistorico", &PainelRelatorios::bbHistoricoClick);
    botao("bbFaturar", &PainelRelatorios::bbFaturarClick);

    // The ASO-data export joins the column of commands, at its foot, as wide
    // as the other commands.
    auto* faturar = p.findChild<QPushButton*>(QStringLiteral("bbFaturar"));
    // The new button needs the grid that holds bbFaturar. Without that button, or with another
    // kind of layout around it, the export button is not created.
    auto* grade
        = faturar && faturar->parentWidget() ? qobject_cast<QGridLayout*>(faturar->parentWidget()->layout()) : nullptr;
    if (grade) {
        auto* b = new QPushButton(
            QStringLiteral("Exporta dados do ASO para\ngeração externa do eSocial\n(somente eventos NÃO\nAUTORIZADOS)"),
            faturar->parentWidget());
        b->setObjectName(QStringLiteral("bbListaDadosASO"));
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        grade->getItemPosition(grade->indexOf(faturar), &linha, &coluna, &linhas, &colunas);
        // rowCount is one past the last row, so the button goes below everything else. With
        // bbFaturar in column 1 spanning 2 columns of an 8-row grid, it lands in row 8, column 1,
        // and also spans 2.
        grade->addWidget(b, grade->rowCount(), coluna, 1, colunas);
        QObject::connect(b, &QPushButton::clicked, &p, [&p] { bbListaDadosASOClick(p); });
    }
}

void PainelRelatorios::bbListaDadosASOClick(TfrmeSocial& p)
{
    // Only the first tab, S2220, has ASO data; on the others the click does nothing.
    if (p.pcEventos->currentIndex() != 0)
        return;
    const auto& lista = p.linhas(eSocial::Evento::S2220);
    const QString problema = eSocial::checaSelecaoDadosAso(lista);
    if (!problema.isEmpty()) {
        Dialogos::erro(problema);
        return;
    }
    if (Dialogos::pergunta(QStringLiteral("Confirmação"),
            eSocial::perguntaDadosAso(eSocial::contaNaoAutorizados(lista)), Dialogos::Icone::Pergunta,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Sim)
        != Dialogos::Botao::Sim)
        return;
    // The report is declared outside the lambda so that the preview can open after protege has
    // ended and the wait message is gone.
    zk::report::PreparedReport r;
    Geral::Aguarde(QStringLiteral("Selecionando eventos..."));
    const bool ok = Dialogos::protege([&] {
        auto& c = p.m_dm.dbTolvane();
        const auto dados = eSocial::dadosAso(c, p.m_dm.cliente().id(), lista);
        std::map<int, std::vector<eSocial::ExameAso>> exames;
        // The exams are read with one call per record. If an ID_FICHA came twice, emplace would
        // keep the first list.
        for (const auto& d : dados)
            exames.emplace(d.ID_FICHA, eSocial::examesAso(c, d.ID_FICHA));
        const eSocial::FiltroPainel f = p.filtro();
        r = painelRelatorios::relatorioDadosAso(
            dados, exames, eSocial::periodoDadosAso(f.dataInicial, f.dataFinal), cabecalho(p));
    });
    // Runs after success and failure alike, so a failed read does not leave the wait message up.
    Geral::Aguarde(QString());
    if (ok)
        zk::report::showPreview(r, QStringLiteral("LISTAGEM DE DADOS DO ASO PARA GERAÇÃO EXTERNA DO ESOCIAL"));
}

// Reads the clinic and its logo over the connection, so it is called from inside the protected
// lambdas of the three reports.
painelRelatorios::Cabecalho PainelRelatorios::cabecalho(TfrmeSocial& p)
{
    const Sessao& s = p.m_dm.sessao();
    return { CATEmpregado::clinica(p.m_dm.dbTolvane(), s.IdEmpresaSel, s.RazaoSocialEmpresa),
        CATEmpregado::logotipo(p.m_dm.dbTolvane(), s.IdEmpresaSel, s.IdUsuarioSel) };
}

// The selection check, the wait window and the preview the answers list and
// the invoice share; `monta` builds the report of the ticked keys.
void PainelRelatorios::imprimeMarcados(TfrmeSocial& p, const QString& titulo,
    const std::function<zk::report::PreparedReport(eSocial::Evento, const std::vector<int>&)>& monta)
{
    const eSocial::Evento e = p.eventoAtual();
    // The check comes before the wait message, so a refused selection returns with nothing to
    // clear.
    const QString problema = eSocial::checaSelecaoListagem(e, p.linhas(e));
    if (!problema.isEmpty()) {
        Dialogos::erro(problema);
        return;
    }
    zk::report::PreparedReport r;
    Geral::Aguarde(QStringLiteral("Processando eventos..."));
    // The ticked keys are collected at this point, and monta receives them with the same event
    // that was checked above.
    const bool ok = Dialogos::protege([&] { r = monta(e, eSocial::marcados(e, p.linhas(e))); });
    Geral::Aguarde(QString());
    if (ok)
        zk::report::showPreview(r, titulo);
}

void PainelRelatorios::bbHistoricoClick(TfrmeSocial& p)
{
    if (p.pcEventos->currentIndex() < 0 || p.pcEventos->currentIndex() > 3)
        return;
    imprimeMarcados(
        p, QStringLiteral("Listagem de Protocolos de Envio"), [&p](eSocial::Evento e, const std::vector<int>& ids) {
            return painelRelatorios::relatorioProtocolos(
                eSocial::historicoProtocolos(p.m_dm.dbTolvane(), e, ids), cabecalho(p));
        });
}

void PainelRelatorios::bbFaturarClick(TfrmeSocial& p)
{
    if (p.pcEventos->currentIndex() < 0 || p.pcEventos->currentIndex() > 3)
        return;
    const eSocial::Evento e = p.eventoAtual();
    eSocial::PrecosESocial precos;
    // The contract prices are read first, and a failure here ends the invoice before the selection
    // is looked at.
    if (!Dialogos::protege([&] {
            precos
                = eSocial::precosContrato(p.m_dm.dbTolvane(), p.m_dm.sessao().IdEmpresaSel, p.m_dm.cliente().id(), e);
        }))
        return;
    // Capturing precos by reference works because imprimeMarcados calls the lambda before it
    // returns; it must not be stored for later.
    imprimeMarcados(
        p, QStringLiteral("Fatura do eSocial"), [&p, &precos](eSocial::Evento e, const std::vector<int>& ids) {
            return painelRelatorios::relatorioFatura(
                eSocial::faturaESocial(p.m_dm.dbTolvane(), e, ids, precos), cabecalho(p));
        });
}

// Returns -1 when no event page is open, no row is current, or the grid's row lies beyond the
// list. The three viewers go on only with 0 or more, which abreDoEvento relies on.
int PainelRelatorios::linhaAtual(TfrmeSocial& p)
{
    if (p.pcEventos->currentIndex() < 0 || p.pcEventos->currentIndex() > 3)
        return -1;
    const eSocial::Evento e = p.eventoAtual();
    const int l = p.grade(e)->currentIndex().row();
    return l >= 0 && l < int(p.linhas(e).size()) ? l : -1;
}

void PainelRelatorios::abreLeitor(TfrmeSocial& p, const QString& xml, bool ajuda)
{
    TfrmLeitorXML leitor(p.m_dm.dbTolvane(), &p);
    // These fields are filled before prepara, whose false result keeps the dialog from opening.
    leitor.ArqXML = xml;
    leitor.MostrarPAjuda = ajuda;
    leitor.EventoErros = eSocial::eventoErrosComuns(p.eventoAtual());
    if (leitor.prepara())
        leitor.exec();
}

void PainelRelatorios::visualizaXML(TfrmeSocial& p)
{
    const int l = linhaAtual(p);
    if (l >= 0)
        abreDoEvento(p, l, QStringLiteral("ARQUIVO_XML_GERADO"), QStringLiteral("Arquivo XML não gerado."), false);
}

// The sent or returned XML as the row holds it now; an empty one has
// nothing to read.
void PainelRelatorios::abreDoEvento(TfrmeSocial& p, int l, const QString& coluna, const QString& vazio, bool ajuda)
{
    const eSocial::Evento e = p.eventoAtual();
    // The index is not checked again here, so l must come from linhaAtual with no reload in
    // between.
    const int id = p.linhas(e)[std::size_t(l)].value(eSocial::chaveEvento(e)).toInt();
    QString xml;
    // Trimming first makes an XML of nothing but blanks count as empty, which gives the message in
    // vazio instead of an empty reader.
    if (!Dialogos::protege([&] { xml = eSocial::xmlDoEvento(p.m_dm.dbTolvane(), e, id, coluna).trimmed(); }))
        return;
    if (xml.isEmpty()) {
        Dialogos::erro(vazio);
        return;
    }
    abreLeitor(p, xml, ajuda);
}

void PainelRelatorios::visualizaXMLEnvio(TfrmeSocial& p)
{
    const int l = linhaAtual(p);
    if (l >= 0)
        abreDoEvento(
            p, l, QStringLiteral("MENSAGERIA_XML_ENVIO"), QStringLiteral("Arquivo XML de envio não gravado."), false);
}

void PainelRelatorios::visualizaXMLRetorno(TfrmeSocial& p)
{
    const int l = linhaAtual(p);
    // This is the only one of the three viewers that asks for the reader's help panel, through the
    // last argument.
    if (l >= 0)
        abreDoEvento(p, l, QStringLiteral("MENSAGERIA_XML_RETORNO"),
            QStringLiteral("Arquivo XML de retorno não gravado."), true);
}

// Opens the employee screen through the shared screen registry in a fixed order: client check,
// guard, opening, then the follow-up step. Each optional hook of the registry entry is tested
// before it is used.
void PainelRelatorios::bbCadEmpClick(TfrmeSocial& p)
{
    const QString tela = QStringLiteral("TfrmEmpregadoCad");
    const Telas::Abridor a = Telas::abridor(tela);
    Telas::Pedido pedido { p.m_dm, {}, &p, {}, {}, {}, {} };
    pedido.abre = [&p](const QString& outra) { return Telas::abre(outra, &p) >= 0; };
    // The main window's panels refresh when the panel closes.
    pedido.atualiza = [](unsigned) {};
    if (a.cliente && !pedido.exigeCliente())
        return;
    // Starting from true lets a screen without a guard go on. A guard that fails and one that
    // answers false both end the action.
    bool seguiu = true;
    if (a.guarda && !Dialogos::protege([&] { seguiu = a.guarda(pedido); }))
        return;
    if (!seguiu)
        return;
    Telas::Abertura ab;
    // Both lambdas refer to the local a and pedido, so they may only be called while this method
    // is running. The selection button is hidden first, and the screen's own prepara then runs on
    // the changed window.
    ab.prepara = [&a, &pedido](QWidget* w) {
        if (auto* b = w->findChild<QWidget*>(QStringLiteral("bbSeleciona")))
            b->setVisible(false);
        if (a.prepara)
            a.prepara(pedido, w);
    };
    if (a.lido)
        ab.lido = [&a, &pedido](QWidget* w) { a.lido(pedido, w); };
    // A negative result means the screen did not open, and the follow-up step is then skipped.
    if (Telas::abre(tela, &p, ab) >= 0 && a.depois)
        a.depois(pedido);
}

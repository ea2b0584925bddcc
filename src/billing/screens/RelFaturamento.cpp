/*
 * Builds the billing screen, keeps its options consistent with each other, and turns them into one
 * options value for the billing run and the two listings. A change of an option goes through
 * mudou, which reads the boxes into a state, applies a rule and writes the state back. fatura,
 * listaEmpresas and listaExames each start from a fresh opcoes() snapshot. Widgets are mostly
 * reached by object name, so a name given in the constructor has to match its lookups further
 * down. While a run is under way, m_faturando holds back a second run and the closing of the
 * dialog.
 */
#include "billing/screens/RelFaturamento.h"
#include "billing/screens/FaturaeSocial.h"

#include "billing/RelatoriosListagens.h"
#include "billing/SelecaoClientes.h"
#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDatas.h"
#include "core/RegistroServicos.h"
#include "core/screens/CaixaMoeda.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesFaturamento.h"
#include "platform/common/Error.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <tuple>

using namespace Faturamento;

namespace {

const QString kSeparador = QString(45, u'-');

// The label the form set beside `box`.
QLabel* rotuloDe(QWidget* box)
{
    // The search goes by the buddy link and covers direct children of the box's parent, so a label
    // nested in another widget is not found. The box must have a parent. Without a match the
    // answer is null.
    for (QLabel* l : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->buddy() == box)
            return l;
    return nullptr;
}

// The exam box's lines: the text and what it chooses.
struct LinhaExame {
    QString texto;
    CaixaExame caixa;
    // Filled where `caixa` is Tipo and empty elsewhere: "PERIÓDICO" carries "1", while
    // "ESPORÁDICOS" carries nothing and is known by `caixa` alone.
    QString tipo;
};
// The constructor adds these lines to the exam box in this order, so the box's index is also the
// index here: index 6 is "MUDANÇA DE FUNÇÃO" with kind "2". The separators count as lines too. An
// item put into the box from anywhere else would shift each lookup after it.
const QList<LinhaExame>& linhasExame()
{
    static const QList<LinhaExame> l = {
        { QStringLiteral("Todos"), CaixaExame::Todos, {} },
        { kSeparador, CaixaExame::Separador, {} },
        { QStringLiteral("CLÍNICOS (OCUPACIONAIS)"), CaixaExame::Clinicos, {} },
        { kSeparador, CaixaExame::Separador, {} },
        { QStringLiteral("ADMISSIONAL"), CaixaExame::Tipo, QStringLiteral("0") },
        { QStringLiteral("PERIÓDICO"), CaixaExame::Tipo, QStringLiteral("1") },
        { QStringLiteral("MUDANÇA DE FUNÇÃO"), CaixaExame::Tipo, QStringLiteral("2") },
        { QStringLiteral("RETORNO AO TRABALHO"), CaixaExame::Tipo, QStringLiteral("3") },
        { QStringLiteral("DEMISSIONAL"), CaixaExame::Tipo, QStringLiteral("4") },
        { kSeparador, CaixaExame::Separador, {} },
        { QStringLiteral("COMPLEMENTARES"), CaixaExame::Complementares, {} },
        { kSeparador, CaixaExame::Separador, {} },
        { QStringLiteral("AVALIAÇÃO CLÍNICA"), CaixaExame::Tipo, QStringLiteral("5") },
        { QStringLiteral("ESPORÁDICOS"), CaixaExame::Esporadicos, {} },
        { QStringLiteral("ATESTADO APTIDÃO FÍSICA"), CaixaExame::Tipo, QStringLiteral("7") },
        { QStringLiteral("HOMOLOGAÇÃO"), CaixaExame::Tipo, QStringLiteral("8") },
        { QStringLiteral("PNE"), CaixaExame::Tipo, QStringLiteral("9") },
        { QStringLiteral("ASSESSORIA"), CaixaExame::Tipo, QStringLiteral("A") },
        { QStringLiteral("EXAME REPETIDO"), CaixaExame::Repetido, {} },
        { QStringLiteral("ANÁLISE PRELIMINAR DE RISCOS"), CaixaExame::Tipo, QStringLiteral("P") },
    };
    return l;
}

// The clinical ignore list: its entries and the kinds they stand for.
const QList<std::pair<QString, QString>>& ignoraveisClinicos()
{
    // The kind is stored as the list item's user data and comes back in opcoes() as an excluded
    // kind. Unlike the exam box, the sporadic and the repeated exams have kinds of their own here,
    // "6" and "R".
    static const QList<std::pair<QString, QString>> l = {
        { QStringLiteral("ADMISSIONAL"), QStringLiteral("0") },
        { QStringLiteral("PERIÓDICO"), QStringLiteral("1") },
        { QStringLiteral("MUDANÇA DE RISCO OCUPACIONAL"), QStringLiteral("2") },
        { QStringLiteral("RETORNO AO TRABALHO"), QStringLiteral("3") },
        { QStringLiteral("DEMISSIONAL"), QStringLiteral("4") },
        { QStringLiteral("AVALIAÇÃO CLÍNICA"), QStringLiteral("5") },
        { QStringLiteral("ESPORÁDICOS"), QStringLiteral("6") },
        { QStringLiteral("ATESTADO APTIDÃO FÍSICA"), QStringLiteral("7") },
        { QStringLiteral("HOMOLOGAÇÃO"), QStringLiteral("8") },
        { QStringLiteral("PNE"), QStringLiteral("9") },
        { QStringLiteral("ASSESSORIA"), QStringLiteral("A") },
        { QStringLiteral("EXAME REPETIDO"), QStringLiteral("R") },
        { QStringLiteral("ANÁLISE PRELIMINAR DE RISCOS"), QStringLiteral("P") },
    };
    return l;
}

// Which rule an option's change runs.
const QHash<QString, Mudanca>& mudancas()
{
    // Keyed by the option's object name. An option that is missing here still has an effect:
    // opcao() falls back to Mudanca::Cliente, so the state is read, ruled and written back all the
    // same.
    static const QHash<QString, Mudanca> m = {
        { QStringLiteral("cgFaturamento"), Mudanca::ImprimirFaturamento },
        { QStringLiteral("cgPlanilhaFaturamento"), Mudanca::PlanilhaGeral },
        { QStringLiteral("cgResumoFaturamento"), Mudanca::Resumo },
        { QStringLiteral("cgSelecionarTodosServ"), Mudanca::SelecionarTodos },
        { QStringLiteral("cgFaturarServicos"), Mudanca::FaturarServicos },
        { QStringLiteral("cgFaturarParte"), Mudanca::FaturarParte },
        { QStringLiteral("cgFaturarEntrada"), Mudanca::FaturarEntradas },
        { QStringLiteral("cgExcluirTipo"), Mudanca::ExcluirAvulsos },
        { QStringLiteral("cgRelatorioResponsavel"), Mudanca::Responsaveis },
        { QStringLiteral("cgFatLaboratorial"), Mudanca::Laboratorial },
        { QStringLiteral("cgCortesia"), Mudanca::SomenteCortesia },
        { QStringLiteral("cgIgnorarCortesia"), Mudanca::NaoMostrarCortesia },
    };
    return m;
}

int idDe(const QComboBox* cb)
{
    return cb->currentData().toInt();
}

// Day and month need two digits and the year four. A half-typed mask or the 31st of February gives
// nullopt, which opcoes() passes on as a null QDate.
std::optional<QDate> dataDe(const QLineEdit* e)
{
    const QDate d = QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

} // namespace

// Creates an option and registers it in m_opcoes, from which the rest of the screen reads it by
// name. A name that was not registered yields a null pointer there, so a renamed option needs its
// readers renamed with it.
QCheckBox* TfrmRelFaturamento::opcao(Formulario& f, const char* nome, const QString& texto, bool marcada)
{
    const QString n = QString::fromLatin1(nome);
    QCheckBox* c = f.check({ .name = n, .label = texto });
    // Set before the signal is connected, so that the initial mark does not run the rules while
    // other boxes do not exist yet.
    c->setChecked(marcada);
    m_opcoes.insert(n, c);
    // `n` is captured by value because the lambda lives as long as the box, well after this call
    // has returned.
    connect(c, &QCheckBox::toggled, this, [this, n] { mudou(mudancas().value(n, Mudanca::Cliente)); });
    return c;
}

// A button's id is its position in `itens`, and opcoes() casts that id straight to the enum of the
// choice. The texts must therefore follow the enum's order. `inicial` is a position too: 1 for
// rgTipoRel starts the group on "Empregado".
void TfrmRelFaturamento::grupo(
    Formulario& f, const char* nome, const QString& titulo, const QStringList& itens, int inicial)
{
    auto* box = new QGroupBox(titulo, f.area());
    const QString n = QString::fromLatin1(nome);
    box->setObjectName(n);
    auto* l = new QVBoxLayout(box);
    auto* g = new QButtonGroup(box);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], box);
        // Group name plus position: "Faturar" in rgFaturar becomes rgFaturar1.
        r->setObjectName(n + QString::number(i));
        r->setChecked(i == inicial);
        g->addButton(r, i);
        l->addWidget(r);
    }
    m_grupos.insert(n, g);
    f.add(box, QString());
}

QPushButton* TfrmRelFaturamento::botao(Formulario& f, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, f.area());
    b->setObjectName(QString::fromLatin1(nome));
    // Push buttons in a dialog are auto-default, so Enter could press one of them. Turned off
    // here, it leaves Enter in a field to the one button made default, "Faturar".
    b->setAutoDefault(false);
    f.add(b, QString());
    return b;
}

// The order of the steps matters. The tabs and their boxes come first, then the signals, then the
// contents from the database, and the rules run once at the end. The rules look widgets up by name
// and read their current items, so running them earlier would meet boxes that are missing or
// empty.
TfrmRelFaturamento::TfrmRelFaturamento(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelFaturamento"));
    setWindowTitle(QStringLiteral("Faturamento do ASO"));
    auto& c = dm.dbTolvane();
    const QString todos = QStringLiteral("Todos");
    auto* v = new QVBoxLayout(this);
    // The top: what the run covers, and at the right the screen's own close
    // and a minimise of the program (it opens maximised, without a frame).
    auto* topo = new QHBoxLayout;
    v->addLayout(topo);
    m_pCliente = new QLabel(this);
    m_pCliente->setObjectName(QStringLiteral("pCliente"));
    topo->addWidget(m_pCliente, 1);
    // The flag in each tuple picks the action: true minimises, false closes through reject(). The
    // caption goes through fromUtf8 because it has accents, the name is plain ASCII.
    for (const auto& [nome, texto, minimiza] :
        { std::tuple { "LMDButton1", "Fecha", false }, std::tuple { "LMDButton2", "Minimiza a Aplicação", true } }) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        topo->addWidget(b);
        if (minimiza)
            connect(b, &QPushButton::clicked, this, [] {
                // The whole program goes down, since minimising this dialog alone would leave the
                // window behind it on the screen. Hidden windows are skipped because
                // showMinimized() would also make them visible.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible())
                        w->showMinimized();
            });
        else
            connect(b, &QPushButton::clicked, this, &QDialog::reject);
    }
    auto* abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("pcFaturamento"));
    v->addWidget(abas);
    // Each tab scrolls; its page keeps the name the rules and the eSocial
    // box look it up by.
    const auto pagina = [abas](const char* nome, const QString& titulo) {
        // The scroll area's name drops the first two letters of the page's: "tsBasicas" gives
        // "rolagemBasicas".
        QWidget* w = zk::grid::FormBuilder::scrollPage(
            abas, titulo, QStringLiteral("rolagem") + QString::fromLatin1(nome).mid(2));
        w->setObjectName(QString::fromLatin1(nome));
        return w;
    };
    // Without `itens` the box starts empty and is filled later, by the caller or from the
    // database.
    const auto caixa = [](Formulario& f, const char* nome, const QString& rotulo, const QStringList& itens = {}) {
        return f.options({ .name = QString::fromLatin1(nome), .label = rotulo }, zk::grid::Option::texts(itens));
    };

    // "Dados Fundamentais".
    Formulario b(pagina("tsBasicas", QStringLiteral("Dados Fundamentais")), c, 2);
    b.beginCell(QStringLiteral("Data Inicial"));
    m_dataInicial = b.text({ .name = "edtDataInicial", .mask = "99/99/9999" });
    QPushButton* hoje = botao(b, "bbDataHoje", QStringLiteral("Hoje"));
    b.beginCell(QStringLiteral("Data Final"));
    m_dataFinal = b.text({ .name = "edtDataFinal", .mask = "99/99/9999" });
    QPushButton* mes = botao(b, "bbPeriodoMes", QStringLiteral("Mês"));
    b.endCell();
    grupo(b, "rgImprimir", QString(),
        { QStringLiteral("Cliente"), QStringLiteral("Holding"), QStringLiteral("Seleção") }, 0);
    m_selecao = botao(b, "bbSeleciona", QStringLiteral("&Seleção"));
    m_selecao->setToolTip(QStringLiteral("Seleciona o registro atual"));
    b.grid()->setAlignment(m_selecao, Qt::AlignLeft | Qt::AlignTop);
    m_clientes = caixa(b, "dblcbClientes", QStringLiteral("Cliente"));
    b.beginCell(QString());
    m_codCli = new QLabel(this);
    m_codCli->setObjectName(QStringLiteral("LabelCodCli"));
    b.add(m_codCli, QString());
    QPushButton* recria = botao(b, "bbRecriaCli", QStringLiteral("Recriar listagem\nde clientes"));
    b.endCell();
    m_holding = caixa(b, "cbHolding", QStringLiteral("Holding"));
    // opcoes() sends this box's index, not a text or a code, so the order of the lines is their
    // meaning: "ADMISSIONAL" is 0, "PERIÓDICO" is 1. A new line in the middle would change what
    // the later ones stand for.
    caixa(b, "cbCategoriaEsporadico", QStringLiteral("Categoria do Esporádico"),
        { QStringLiteral("ADMISSIONAL"), QStringLiteral("PERIÓDICO"), QStringLiteral("MUDANÇA DE FUNÇÃO"),
            QStringLiteral("RETORNO AO TRABALHO"), QStringLiteral("DEMISSIONAL"), QStringLiteral("AVALIAÇÃO CLÍNICA"),
            QStringLiteral("ESPORÁDICOS (SEM ASO)"), QStringLiteral("ATESTADO APTIDÃO FÍSICA"),
            QStringLiteral("HOMOLOGAÇÃO"), QStringLiteral("PNE"), QStringLiteral("ASSESSORIA") });
    m_exame = caixa(b, "cbExame", QStringLiteral("Tipo de Exame Clínico"));
    // Nothing is added before or between these lines, which is what lets currentIndex() index
    // linhasExame(). The box's signal is connected further down, so filling it here runs no rule.
    for (const LinhaExame& x : linhasExame())
        m_exame->addItem(x.texto);
    caixa(b, "cbComplementar", QStringLiteral("Exame Complementar"));
    caixa(b, "cbCategoriaExame", QStringLiteral("Categoria do Exame"));
    caixa(b, "cbConvenioExame", QStringLiteral("Convênio do Exame"));
    caixa(b, "cbProfissional", QStringLiteral("Profissional"));
    caixa(b, "cbAtendente", QStringLiteral("Usuário/Atendente"));
    caixa(b, "cbRepresentante", QStringLiteral("Repres./Vend. do Cliente"));
    caixa(b, "cbConvenio", QStringLiteral("Nome do Convênio"));
    caixa(b, "cbClinicaResponsavel", QStringLiteral("Clínica/Responsável"));
    caixa(b, "cbCentroCusto", QStringLiteral("Centro de Custos do Cliente"));
    caixa(b, "cbRepresentanteAvulso",
        QStringLiteral("Representante/Vendedor do Cliente tipo: (") + dm.Cliente_Avulso_Particular + u')');
    b.newRow();
    m_ignoraClinicos = new QListWidget(this);
    m_ignoraClinicos->setObjectName(QStringLiteral("cbListIgnorarExameClinico"));
    for (const auto& [texto, tipo] : ignoraveisClinicos()) {
        auto* i = new QListWidgetItem(texto, m_ignoraClinicos);
        // The kind, not the caption, is what opcoes() collects from a checked line, so the
        // captions can be reworded freely.
        i->setData(Qt::UserRole, tipo);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        // The state has to be given even for an unchecked line: an item without one is drawn
        // without a check box, whatever its flags say.
        i->setCheckState(Qt::Unchecked);
    }
    m_ignoraComplementares = new QListWidget(this);
    m_ignoraComplementares->setObjectName(QStringLiteral("cbListIgnorarExameComplementar"));
    // Room for five lines of text plus the frame above and below: with a line spacing of 16 and a
    // frame of 1, the height is 5 × 16 + 2 = 82 pixels. Longer lists scroll inside it.
    for (QListWidget* lista : { m_ignoraClinicos, m_ignoraComplementares })
        lista->setFixedHeight(lista->fontMetrics().lineSpacing() * 5 + 2 * lista->frameWidth());
    b.add(m_ignoraClinicos, QStringLiteral("Ignorar Exame Clínico"));
    b.add(m_ignoraComplementares, QStringLiteral("Ignorar Exame Complementar"));
    opcao(b, "cgMostrarComplementares", QStringLiteral("Mostrar Complementares"), true);
    m_valorVida = new QLabel(this);
    m_valorVida->setObjectName(QStringLiteral("LabelValorVida"));
    b.add(m_valorVida, QString());
    grupo(b, "rgFaturar", QStringLiteral("Tipo de Fatura"),
        { QStringLiteral("Todos"), QStringLiteral("Faturar"), QStringLiteral("Não Faturar") }, 0);
    grupo(b, "rgTipoRel", QStringLiteral("Agrupado por"),
        { QStringLiteral("Exame"), QStringLiteral("Empregado"), QStringLiteral("p/ Setor") }, 1);
    grupo(b, "cgFatPorPeriodo", QString(),
        { QStringLiteral("Integral"), QStringLiteral("6:00 às 12:00"), QStringLiteral("12:01 às 18:00") }, 0);
    grupo(b, "rgOrdemListaExames", QStringLiteral("Ordem da Lista de Exames Compl."),
        { QStringLiteral("Exame"), QStringLiteral("Empegado"), QStringLiteral("Empresa") }, 0);

    // "Opções Básicas".
    Formulario o(pagina("tsOpcoesSecundarias", QStringLiteral("Opções Básicas")), c);
    opcao(o, "cgRelatorioResponsavel",
        QStringLiteral("Imprimir Relatório de Exames por Clínica/Responsável (Exames Clínicos e Complementares)"));
    opcao(o, "cgFatLaboratorial", QStringLiteral("Imprimir como Faturamento Laboratorial"));
    grupo(o, "cgTipoValorMostrar", QStringLiteral("Tipos de Valor a mostrar"),
        { QStringLiteral("Custo"), QStringLiteral("Venda"), QStringLiteral("Todos"), QStringLiteral("Não mostrar") },
        1);
    grupo(o, "cgLabOrdenar", QStringLiteral("Ordenar por:"),
        { QStringLiteral("Data"), QStringLiteral("Empresa (Cliente)") }, 0);
    grupo(o, "rgAgruparRelClinResp", QStringLiteral("Agrupar"),
        { QStringLiteral("Por Setor"), QStringLiteral("Por Função"), QStringLiteral("Não agrupar") }, 2);
    opcao(o, "cgPlanilhaFaturamento", QStringLiteral("Imprimir Planilha Geral do Faturamento."));
    opcao(o, "cgOcultarRazaoSocialPlanilha", QStringLiteral("Ocultar Razão Social na Planilha Geral do Faturamento."));
    opcao(o, "cgFaturamento", QStringLiteral("Imprimir Faturamento:"), true);
    opcao(o, "cgFaturarServicos", QStringLiteral("Faturar Serviços (Contratos)"), true);
    opcao(o, "cgFaturarParte", QStringLiteral("Incluir Faturamento à Parte (Eventuais)"), true);
    opcao(o, "cgFaturarEntrada", QStringLiteral("Faturar entradas lançadas nos contratos"), true);
    opcao(o, "cgSelecionarTodosServ", QStringLiteral("Selecionar todos"), true);
    opcao(o, "cgExcluirTipo", QStringLiteral("Excluir os clientes tipo: (") + dm.Cliente_Avulso_Particular + u')');
    opcao(o, "cgResumoFaturamento", QStringLiteral("Imprimir o Resumo do Faturamento."));
    opcao(o, "cgResumoHolding", QStringLiteral("Agrupar o resumo do faturamento por Holdings."));
    opcao(o, "cgOrdenarMaiorFaturamento", QStringLiteral("Ordenar faturamento maior"));
    opcao(o, "cgResumoAvulsos",
        QStringLiteral("Imprimir resumo dos clientes tipo: (") + dm.Cliente_Avulso_Particular + u')');
    // This caption is a starting text; escreveEstado() replaces it with the one that suits the
    // current state.
    m_marcar = botao(o, "bbMarcarTodosImpressao", QStringLiteral("Marcar principais para impressão"));
    opcao(o, "cbFaturamentoEspecifico", QStringLiteral("Faturamento Específico (Esporádico)"));
    opcao(o, "cgFaturamentoPorListaAtendieimento",
        QStringLiteral("Faturamento por Lista de Atendimento (Exame Ocupacional)"));
    m_vlrAtendimento = o.moeda({ .name = "edtVlrAtendimento", .label = "Valor por Atendimento:" });
    // Starts from a default Moeda, the same value opcoes() falls back to when the box holds no
    // amount.
    m_vlrAtendimento->defineValor(Moeda());
    opcao(o, "cgFaturamentoPorListaAtendieimentoSintetica", QStringLiteral("Imprimir modo sintética"));
    opcao(o, "cgListaAtendData", QStringLiteral("Ordenar por Data"));
    opcao(o, "cgFaturareSocial", QStringLiteral("Incluir Faturamento do eSocial"));
    opcao(o, "cgNaoMostrarZerado", QStringLiteral("Não mostrar exames com valor zerado"));
    grupo(o, "rgFiltrareSocial", QStringLiteral("Filtrar empresas do eSocial"),
        { QStringLiteral("Sem Filtro"), QStringLiteral("Somente as que geram o XML"),
            QStringLiteral("As que geram o XML e enviam ao eSocial"),
            QStringLiteral("Somente as empresas enviam o TOXICOLÓGICO") },
        0);

    // "Opções Secundárias".
    Formulario s(pagina("tsOpcoes", QStringLiteral("Opções Secundárias")), c);
    opcao(s, "cgControleNumerico", QStringLiteral("Imprimir a Listagem da Numeração do Aso (Matricial)"));
    opcao(s, "cgExamesPendentes", QStringLiteral("Não faturar exames complementares pendentes"));
    opcao(s, "cgCortesia", QStringLiteral("Considerar somente com CORTESIA"));
    opcao(s, "cgImprimirRelDiario", QStringLiteral("Imprimir relatório de exames diário. (Exames Clínicos)"));
    grupo(s, "rgRelAvulso", QStringLiteral("Tipo de Impressão"),
        { QStringLiteral("Data + Empregado"), QStringLiteral("Data + Empresa + Epregado"),
            QStringLiteral("Empresa + Empregado + Data"), QStringLiteral("Empregado + Data + Empresa") },
        0);
    opcao(s, "cgSumario", QStringLiteral("Imprimir somente o Sumário do Faturamento."));
    opcao(s, "cgOcultarSumario", QStringLiteral("Ocultar Sumário"));
    opcao(s, "cgOcultarPaginas", QStringLiteral("Ocultar o número de páginas do faturamento"));
    opcao(s, "cgRelInformativo", QStringLiteral("Imprimir Relatório Informativo das guias de convênios"));
    opcao(s, "cgMostrarValor",
        QStringLiteral("Mostrar valor exames ") + dm.Cliente_Avulso_Particular + QStringLiteral(" no rel. diário."));
    opcao(s, "cgComissaoRepresentante", QStringLiteral("Imprimir Relatório de Comissão de Representantes"));
    opcao(s, "cgMostrarCPF", QStringLiteral("Mostrar CPF (parte) na fatura"));
    opcao(s, "cgIgnorarCortesia", QStringLiteral("Não mostrar com CORTESIA"));
    opcao(s, "cgExcluirExamesExternos", QStringLiteral("Excluir Exames Externos"));
    opcao(s, "cgMostrarProfFinanceiro", QStringLiteral("Mostrar o nome do profissional responsável pelo financeiro."));
    QComboBox* financeiro = caixa(s, "cbRespFinanceiro", QStringLiteral("Responsável pelo Financeiro"));
    // The form made this label itself, so the buddy link is the way to reach it and give it a
    // name.
    rotuloDe(financeiro)->setObjectName(QStringLiteral("LabelCargoFinanceiro"));
    m_cargoFinanceiro = new QLabel(this);
    m_cargoFinanceiro->setObjectName(QStringLiteral("LabelNomeCargoFinanceiro"));
    s.add(m_cargoFinanceiro, QString());
    m_vlrDesconto = s.moeda({ .name = "edtValorDescFatura", .label = "Valor (R$):" });
    m_vlrDesconto->defineValor(Moeda());
    // Its messages name the discount, not only "Valor (R$)".
    m_vlrDesconto->defineRotulo(QStringLiteral("Desconto Geral na Fatura"));
    m_descDesconto = s.text({ .name = "edtDescDescontoFatura", .label = "Descrição" });

    // "Serviços e Eventuais (A Parte)".
    Formulario p(pagina("tsLancamentosAParte", QStringLiteral("Serviços e Eventuais (A Parte)")), c);
    QPushButton* fatParte = botao(p, "bbFatParte", QStringLiteral("&Lançamento à Parte (Eventuais)"));
    opcao(p, "cgParteAvulso", QStringLiteral("Imprimir somente o(s) lançamento(s) eventuais"));
    // The two columns show a date text and a name. The entry's id has no column: it sits in the
    // user data of the first cell, where opcoes() looks for it.
    m_partes = new QTableWidget(0, 2, this);
    m_partes->setObjectName(QStringLiteral("dbgFatParte"));
    m_partes->setHorizontalHeaderLabels({ QStringLiteral("Lançamento"), QStringLiteral("Nome") });
    m_partes->horizontalHeader()->setStretchLastSection(true);
    m_partes->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_partes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    p.add(m_partes, QString());
    opcao(p, "cgContasReceber", QStringLiteral("Imprimir o Contas a Receber"));

    // "Obs.  e Outras Informações".
    Formulario x(pagina("tsObseOutros", QStringLiteral("Obs.  e Outras Informações")), c);
    m_observacoes = x.memo({ .name = "mFatura", .label = "Observações da Fatura" }, 6);
    QComboBox* banco = caixa(x, "cbBanco", QStringLiteral("Banco"));
    m_logotipo = new QLabel(this);
    m_logotipo->setObjectName(QStringLiteral("FotoLogotipo"));
    x.add(m_logotipo, QString());

    // The bar: "Faturar", the registers it reaches and the listings.
    auto* barra = new QWidget(this);
    Formulario r(barra, c);
    r.grid()->setContentsMargins(0, 0, 0, 0);
    r.beginCell(QString());
    QPushButton* faturar = botao(r, "bbConfirma", QStringLiteral("Faturar"));
    faturar->setDefault(true);
    // Makes a button of the bar that opens a screen by its class name, after the checks that two
    // of the screens need. The outer lambda may capture by reference because it is used inside the
    // constructor alone; the click handler outlives it and so holds its own copy of the name.
    const auto abreTela = [&](const char* nome, const char* texto, const char* tela) {
        const QString t = QString::fromLatin1(tela);
        connect(botao(r, nome, QString::fromUtf8(texto)), &QPushButton::clicked, this, [this, t] {
            // An id of 0 or below means that the program has no current client, and the employee
            // register is not opened without one.
            if (t == u"TfrmEmpregadoCad" && m_dm.cliente().id() <= 0) {
                Dialogos::erro(QStringLiteral(
                    "Cliente não configurado. Vá na tela principal do sistema e tecle F2 para configurá-lo."));
                return;
            }
            // The right is read at the click, not when the button is built, so the session's value
            // of that moment decides.
            if (t == u"TfrmContratoCad" && !m_dm.sessao().Direitos.VerifContratos) {
                Dialogos::erro(QStringLiteral("Vocë não tem acesso a esta rotina."), QStringLiteral("Acesso Negado"));
                return;
            }
            Telas::abre(t, this);
        });
    };
    abreTela("bbClientes", "&Clientes", "TfrmClienteCad");
    abreTela("bbContratos", "C&ontratos", "TfrmContratoCad");
    abreTela("bbEmpregados", "&Empregados", "TfrmEmpregadoCad");
    connect(botao(r, "bbListaempresas", QStringLiteral("Lista Empresas")), &QPushButton::clicked, this,
        &TfrmRelFaturamento::listaEmpresas);
    abreTela("bbESocial", "&ESocial", "TfrmeSocial");
    connect(botao(r, "bbListaExames", QStringLiteral("Lista Exames\nComplementares")), &QPushButton::clicked, this,
        &TfrmRelFaturamento::listaExames);
    r.endCell();
    v->addWidget(barra);

    // Events.
    connect(faturar, &QPushButton::clicked, this, &TfrmRelFaturamento::fatura);
    // Both ends get the same day, which makes a period of one day.
    connect(hoje, &QPushButton::clicked, this, [this] {
        const QString t = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        m_dataInicial->setText(t);
        m_dataFinal->setText(t);
    });
    // From day 1 to the last day of the current month; in a month of 30 days that is 01 to 30.
    // Inside the lambda `hoje` is a date and hides the button of the same name.
    connect(mes, &QPushButton::clicked, this, [this] {
        const QDate hoje = QDate::currentDate();
        const QDate inicio(hoje.year(), hoje.month(), 1);
        m_dataInicial->setText(inicio.toString(QStringLiteral("dd/MM/yyyy")));
        m_dataFinal->setText(
            QDate(hoje.year(), hoje.month(), Geral::UltDiaDoMes(hoje)).toString(QStringLiteral("dd/MM/yyyy")));
    });
    // One click toggles two buttons, the one that loses the mark and the one that gains it. The
    // first is dropped here, so the client list and the rules run once per choice.
    connect(m_grupos.value(QStringLiteral("rgImprimir")), &QButtonGroup::idToggled, this, [this](int, bool marcado) {
        if (!marcado)
            return;
        // The client list is refilled before the rules run, because leEstado() reads the text of
        // the client box.
        Dialogos::protege([this] { clientesDoEscopo(); });
        mudou(Mudanca::Escopo);
    });
    connect(m_exame, &QComboBox::currentIndexChanged, this, [this] {
        mudou(Mudanca::Exame);
        // escreveEstado() does not handle the sporadic category box, so its visibility is settled
        // here after each change of exam.
        processaCategoriaEsporadico();
    });
    // The selection first, then what the client's choice fills.
    Geral::LigaAoClienteSelecionado(m_clientes, m_dm);
    // Qt calls the slots of a signal in the order in which they were connected, so this one runs
    // after any that the call above connects to the same signal. Swapping the two statements would
    // reverse that.
    connect(m_clientes, &QComboBox::currentIndexChanged, this, [this] {
        const int id = idDe(m_clientes);
        m_codCli->setText(QString::number(id));
        // If the query throws, the assignment does not take place and m_vida keeps the values it
        // had.
        Dialogos::protege([&] { m_vida = vidaDoCliente(m_dm.dbTolvane(), id); });
        m_valorVida->setVisible(m_vida.porVida);
        m_valorVida->setText(QStringLiteral("Valor por Vida (R$): ") + Moeda::fromDouble(m_vida.valor).toTexto());
        if (auto* cc = findChild<QComboBox*>(QStringLiteral("cbCentroCusto"))) {
            cc->clear();
            cc->addItem(QStringLiteral("Todos"), 0);
            Dialogos::protege([&] {
                for (const ItemLista& i : centrosDeCusto(m_dm.dbTolvane(), id))
                    cc->addItem(i.nome, i.id);
            });
        }
        mudou(Mudanca::Cliente);
    });
    // Nothing is returned here: the picked clients are read later, when opcoes() asks
    // SelecaoClientes::doPrograma() for its ids.
    connect(m_selecao, &QPushButton::clicked, this, [this] { Telas::abre(Chaves::SelecaoClientesFaturamento, this); });
    connect(recria, &QPushButton::clicked, this, [this] { Dialogos::protege([this] { clientesDoEscopo(); }); });
    connect(m_holding, &QComboBox::currentIndexChanged, this, [this] {
        Dialogos::protege([this] { clientesDoEscopo(); });
        mudou(Mudanca::Cliente);
    });
    // Entries may have been added, changed or removed in the screen just closed, so a table that
    // is in use is loaded again.
    connect(fatParte, &QPushButton::clicked, this, [this] {
        Telas::abre(Chaves::FaturamentoParte, this);
        if (m_opcoes.value(QStringLiteral("cgParteAvulso"))->isChecked())
            mostraPartes();
    });
    connect(banco, &QComboBox::currentIndexChanged, this, &TfrmRelFaturamento::logotipoBanco);
    connect(financeiro, &QComboBox::currentIndexChanged, this, &TfrmRelFaturamento::processaFinanceiro);
    connect(m_opcoes.value(QStringLiteral("cgMostrarProfFinanceiro")), &QCheckBox::toggled, this,
        &TfrmRelFaturamento::processaFinanceiro);
    connect(m_marcar, &QPushButton::clicked, this, [this] { mudou(Mudanca::MarcarPrincipais); });
    // Unmarking leaves the rows where they are; mostraPartes() empties the table itself on the
    // next mark.
    connect(m_opcoes.value(QStringLiteral("cgParteAvulso")), &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado)
            mostraPartes();
    });

    // The contents come first because each later call reads them: the rules and the sporadic
    // category look at the exam and at m_listas, the financial line and the logo at the current
    // item of their boxes.
    preencheCaixas();
    mudou(Mudanca::Abertura);
    processaFinanceiro();
    processaCategoriaEsporadico();
    logotipoBanco();
    // The eSocial box goes right under the basic options.
    o.grid()->setRowStretch(o.grid()->rowCount() - 1, 0);
    TfrmFaturaeSocial::instala(dm, *this); // hidden until "&Visualizar"
    // It opens maximised; restored, this is its size within a 1366×768 screen.
    resize(1180, 700);
    // The size is set before the maximised state, so that it is kept as the one to restore to. The
    // flag is added to the present state, leaving the other bits alone.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmRelFaturamento::preencheCaixas()
{
    // One protege spans the whole fill, so the first query that throws ends it and the boxes after
    // it stay as they were built. The constructor still goes on, which is why the code that reads
    // these boxes has to cope with one that has no current item.
    Dialogos::protege([&] {
        Geral::Aguarde(QStringLiteral("Processando ASO.. "));
        m_listas = listasDaTela(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel);
        // Empties a box and fills it from a list; `primeiro`, when given, becomes a first line
        // with the value 0.
        const auto enche = [this](const char* nome, const QList<ItemLista>& itens, const QString& primeiro) {
            auto* cb = findChild<QComboBox*>(QString::fromLatin1(nome));
            cb->clear();
            if (!primeiro.isEmpty())
                cb->addItem(primeiro, 0);
            // A code wins over the id as the item's value: an item with id 12 and no code carries
            // the number 12, one with the code "AB" carries that text. Readers must ask for the
            // matching type, idDe() for numbers and toString() for codes.
            for (const ItemLista& i : itens)
                cb->addItem(i.nome, i.codigo.isEmpty() ? QVariant(i.id) : QVariant(i.codigo));
        };
        const QString todos = QStringLiteral("Todos");
        enche("cbProfissional", m_listas.profissionais, todos);
        enche("cbAtendente", m_listas.atendentes, todos);
        enche("cbRepresentante", m_listas.representantes, todos);
        // The same list feeds two boxes, but opcoes() reads them separately: the general
        // representative and the one for the client type named in this box's label.
        enche("cbRepresentanteAvulso", m_listas.representantes, todos);
        enche("cbClinicaResponsavel", m_listas.clinicas, todos);
        enche("cbConvenio", m_listas.convenios, todos);
        enche("cbConvenioExame", m_listas.convenios, todos);
        enche("cbCategoriaExame", m_listas.categorias, QStringLiteral("Todas"));
        enche("cbComplementar", m_listas.complementares, todos);
        enche("cbHolding", m_listas.holdings, QString());
        {
            // The financial responsible's title rides as the item's text data.
            auto* cb = findChild<QComboBox*>(QStringLiteral("cbRespFinanceiro"));
            cb->clear();
            // The items keep the list's order with nothing in front of them, so the box's index is
            // also the index in m_listas.financeiros. opcoes() depends on that to find the id,
            // since the item's value is already taken by the title.
            for (const ItemLista& i : m_listas.financeiros)
                cb->addItem(i.nome, i.codigo);
        }
        enche("cbBanco", m_listas.bancos, QString());
        if (auto* cb = findChild<QComboBox*>(QStringLiteral("cbBanco"))) {
            // An empty first choice: without a default bank (none stored, or
            // 0) the invoice prints no bank rather than the first of the list.
            cb->insertItem(0, QString(), 0);
            // The blank line holds index 0, so a bank that is found has at least index 1, and
            // findData() gives -1 for one that is not in the list. The test for > 0 thus sends
            // both no default and an unknown default to the blank line. With banks 7 and 9 and 9
            // as the default, the index is 2.
            const int padrao = m_listas.idBancoPadrao > 0 ? cb->findData(m_listas.idBancoPadrao) : -1;
            cb->setCurrentIndex(padrao > 0 ? padrao : 0);
        }
        // The list is not emptied first, which holds as long as this method runs once per dialog,
        // as it does from the constructor. A second call would append the exams again.
        for (const ItemLista& i : m_listas.complementares) {
            auto* it = new QListWidgetItem(i.nome, m_ignoraComplementares);
            it->setData(Qt::UserRole, i.codigo);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
        m_cortesiaAplica = m_listas.cortesiaAplica;
        m_observacoes->setPlainText(m_listas.instrucoesFatura);
        if (m_listas.faturarExceto)
            m_grupos.value(QStringLiteral("rgFaturar"))->button(1)->setChecked(true);
        Geral::Aguarde(QString());
        preencheClientes();
    });
    // The finance e-mail, copied from the client's e-mail when blank: a
    // failure is reported, the screen goes on.
    try {
        // Kept outside the block above, so it is tried even when the lists could not be read, and
        // its failure gets a message of its own.
        copiaEmailFinanceiro(m_dm.dbTolvane(), m_dm.cliente().id());
    } catch (const zk::Error& e) {
        Dialogos::erro(
            QStringLiteral("Não foi possível copiar o e-mail do cliente para o e-mail do financeiro.\n") + e.message());
    }
}

// Fills the client box with the general list. The queries may throw, and the callers run it under
// protege for that reason.
void TfrmRelFaturamento::preencheClientes()
{
    // With the signals blocked, the fill does not run the slot of the client box, with its queries
    // and rules, for each change of the current item. The blocker lasts to the end of the method.
    const QSignalBlocker bloqueio(m_clientes);
    Geral::ProcessaComboBoxClientes(m_clientes, true, m_dm);
    // The silenced slot would have set the id label and m_vida, so both are brought up to date
    // here.
    m_codCli->setText(QString::number(idDe(m_clientes)));
    m_vida = vidaDoCliente(m_dm.dbTolvane(), idDe(m_clientes));
}

// The client box for the choice "Cliente" ("Todos" and the active
// clients) or "Holding" (the holding's active clients, the first one
// selected).
void TfrmRelFaturamento::clientesDoEscopo()
{
    // The button's id is the scope itself. "Seleção" is not treated apart: it takes the general
    // list, as "Cliente" does.
    const auto escopo = Escopo(m_grupos.value(QStringLiteral("rgImprimir"))->checkedId());
    if (escopo == Escopo::Holding) {
        const QSignalBlocker bloqueio(m_clientes);
        m_clientes->clear();
        for (const ItemLista& i : clientesDaHolding(m_dm.dbTolvane(), m_holding->currentData().toInt()))
            m_clientes->addItem(i.nome, i.id);
        // Because the signals are blocked, the program's current client does not follow the box by
        // itself and is selected explicitly. An empty holding gives 0 here and leaves the current
        // client as it is, and so does a first client that is already the current one.
        const int primeiro = idDe(m_clientes);
        if (primeiro > 0 && primeiro != m_dm.cliente().id())
            m_dm.cliente().seleciona(primeiro);
        m_codCli->setText(QString::number(primeiro));
        // opcoes() takes the value per life from m_vida, so it has to follow the box here too; for
        // an empty holding the id passed is 0.
        m_vida = vidaDoCliente(m_dm.dbTolvane(), primeiro);
        return;
    }
    preencheClientes();
}

// The financial responsible's line shows with its option; the label
// carries the professional's title.
void TfrmRelFaturamento::processaFinanceiro()
{
    const bool mostra = m_opcoes.value(QStringLiteral("cgMostrarProfFinanceiro"))->isChecked();
    auto* cb = findChild<QComboBox*>(QStringLiteral("cbRespFinanceiro"));
    Formulario::setFieldVisible(cb, mostra);
    m_cargoFinanceiro->setVisible(mostra);
    // The text is set even while the label is hidden, so it is right when the option brings it
    // back. With no current item the value is invalid and the text becomes empty.
    m_cargoFinanceiro->setText(cb->currentData().toString());
}

// "Faturamento Específico (Esporádico)" only with its installation
// setting; the sporadic category box for "ESPORÁDICOS".
void TfrmRelFaturamento::processaCategoriaEsporadico()
{
    auto* especifico = m_opcoes.value(QStringLiteral("cbFaturamentoEspecifico"));
    // Hiding the option is not enough: opcoes() reads options whether they are visible or not, so
    // a mark left behind would still reach the run.
    if (!m_listas.fatEspecifico)
        especifico->setChecked(false);
    especifico->setVisible(m_listas.fatEspecifico);
    // The index is -1 when the box has no current line; the test for x >= 0 comes first so that
    // the table is not indexed with it.
    const int x = m_exame->currentIndex();
    const bool esporadico = x >= 0 && linhasExame()[x].caixa == CaixaExame::Esporadicos;
    Formulario::setFieldVisible(
        findChild<QWidget*>(QStringLiteral("cbCategoriaEsporadico")), m_listas.fatEspecifico && esporadico);
}

// The chosen bank's logo, from its stored image in memory.
void TfrmRelFaturamento::logotipoBanco()
{
    // Cleared first, so that each early return below leaves no logo of the bank chosen before.
    m_logotipo->clear();
    const int banco = findChild<QComboBox*>(QStringLiteral("cbBanco"))->currentData().toInt();
    // The blank line carries 0, and so does an empty box: neither has a logo to look for.
    if (banco <= 0)
        return;
    QByteArray imagem;
    // The qualified name reaches the free function; unqualified, the call would find this method,
    // which has the same name.
    if (!Dialogos::protege(
            [&] { imagem = Faturamento::logotipoBanco(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, banco); }))
        return;
    if (imagem.isEmpty())
        return;
    Geral::Aguarde(QStringLiteral("Abrindo imagem do logotipo..."));
    QPixmap logo;
    logo.loadFromData(imagem);
    // Tall images shrink to 80 pixels and small ones are not enlarged: a height of 200 becomes 80,
    // one of 50 stays 50, and the width follows in proportion.
    m_logotipo->setPixmap(logo.scaledToHeight(std::min(logo.height(), 80)));
    Geral::Aguarde(QString());
}

void TfrmRelFaturamento::mostraPartes()
{
    // Emptied before the query, so that a failure leaves an empty table instead of the rows of an
    // earlier load.
    m_partes->setRowCount(0);
    Dialogos::protege([&] {
        for (const ItemLista& i : lancamentosParte(m_dm.dbTolvane(), Geral::progressoDaEspera())) {
            const int r = m_partes->rowCount();
            m_partes->insertRow(r);
            // The item's `codigo` is shown as the date, and fatura() parses this very text as
            // dd/MM/yyyy when it asks for confirmation. A different format in this cell would give
            // that question an invalid date.
            auto* data = new QTableWidgetItem(i.codigo);
            data->setData(Qt::UserRole, i.id);
            m_partes->setItem(r, 0, data);
            m_partes->setItem(r, 1, new QTableWidgetItem(i.nome));
        }
    });
    // The first entry is made current at once, so that opcoes() finds a chosen entry without a
    // click from the user. Whole rows are selected, so the column does not matter.
    if (m_partes->rowCount() > 0)
        m_partes->setCurrentCell(0, 1);
}

// Reads the whole group of options that the rules deal with, whichever of them changed, so that a
// rule can weigh one against another. It changes nothing on the screen; what a rule decides comes
// back through escreveEstado().
EstadoTela TfrmRelFaturamento::leEstado() const
{
    EstadoTela e;
    const auto marcada = [this](const char* n) { return m_opcoes.value(QString::fromLatin1(n))->isChecked(); };
    e.escopo = Escopo(m_grupos.value(QStringLiteral("rgImprimir"))->checkedId());
    e.clienteTodos = m_clientes->currentText().trimmed() == u"Todos";
    e.cortesiaAplica = m_cortesiaAplica;
    const int x = m_exame->currentIndex();
    e.exame = x >= 0 ? linhasExame()[x].caixa : CaixaExame::Todos;
    e.mostrarComplementares = marcada("cgMostrarComplementares");
    e.imprimirFaturamento = marcada("cgFaturamento");
    e.somenteSumario = marcada("cgSumario");
    e.planilhaGeral = marcada("cgPlanilhaFaturamento");
    e.ocultarRazao = marcada("cgOcultarRazaoSocialPlanilha");
    e.responsaveis = marcada("cgRelatorioResponsavel");
    e.laboratorial = marcada("cgFatLaboratorial");
    e.resumo = marcada("cgResumoFaturamento");
    e.agruparHoldings = marcada("cgResumoHolding");
    e.ordenarMaior = marcada("cgOrdenarMaiorFaturamento");
    e.resumoAvulsos = marcada("cgResumoAvulsos");
    e.faturarServicos = marcada("cgFaturarServicos");
    e.faturarParte = marcada("cgFaturarParte");
    e.faturarEntradas = marcada("cgFaturarEntrada");
    e.selecionarTodos = marcada("cgSelecionarTodosServ");
    e.excluirAvulsos = marcada("cgExcluirTipo");
    e.diario = marcada("cgImprimirRelDiario");
    e.listaAtendimento = marcada("cgFaturamentoPorListaAtendieimento");
    e.sintetica = marcada("cgFaturamentoPorListaAtendieimentoSintetica");
    e.somenteCortesia = marcada("cgCortesia");
    e.naoMostrarCortesia = marcada("cgIgnorarCortesia");
    e.somenteParte = marcada("cgParteAvulso");
    // The next values have no widget: whether the main options are marked, and what they were
    // before that. They live in members between one change and the next, so that the earlier marks
    // can be put back.
    e.principaisMarcados = m_principaisMarcados;
    // Copied element by element because both are arrays; the destination must be at least as long
    // as the source, here and in the copy back.
    std::copy(std::begin(m_antesDeMarcar), std::end(m_antesDeMarcar), std::begin(e.antesDeMarcar));
    return e;
}

// Writes back fewer options than leEstado() reads. Some, such as cgSumario and cgFatLaboratorial,
// serve the rules as input alone, so a rule that changed such a field would not be seen on the
// screen. The marks go first, then the visibility and the caption, which follow from the ruled
// state.
void TfrmRelFaturamento::escreveEstado(const EstadoTela& e)
{
    const auto marca = [this](const char* n, bool v) { m_opcoes.value(QString::fromLatin1(n))->setChecked(v); };
    marca("cgMostrarComplementares", e.mostrarComplementares);
    marca("cgFaturamento", e.imprimirFaturamento);
    marca("cgPlanilhaFaturamento", e.planilhaGeral);
    marca("cgRelatorioResponsavel", e.responsaveis);
    marca("cgResumoFaturamento", e.resumo);
    marca("cgResumoHolding", e.agruparHoldings);
    marca("cgOrdenarMaiorFaturamento", e.ordenarMaior);
    marca("cgResumoAvulsos", e.resumoAvulsos);
    marca("cgFaturarServicos", e.faturarServicos);
    marca("cgFaturarParte", e.faturarParte);
    marca("cgFaturarEntrada", e.faturarEntradas);
    marca("cgSelecionarTodosServ", e.selecionarTodos);
    marca("cgCortesia", e.somenteCortesia);
    marca("cgIgnorarCortesia", e.naoMostrarCortesia);
    // A change of this mark can still load the table of entries: the slot that calls
    // mostraPartes() is separate from mudou() and is not held back by m_sincronizando.
    marca("cgParteAvulso", e.somenteParte);
    m_principaisMarcados = e.principaisMarcados;
    std::copy(std::begin(e.antesDeMarcar), std::end(e.antesDeMarcar), std::begin(m_antesDeMarcar));
    m_marcar->setText(textoMarcarPrincipais(e));

    // Visibility is worked out anew from the ruled state on each pass, so it cannot drift away
    // from the marks.
    const Visiveis v = visiveis(e);
    // A name that is not found is passed over, unlike in `marca` above, which needs its option to
    // exist.
    const auto mostra = [this](const char* n, bool s) {
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(n)))
            Formulario::setFieldVisible(w, s);
    };
    mostra("dblcbClientes", v.cliente);
    mostra("LabelCodCli", v.cliente);
    mostra("cbHolding", v.holding);
    mostra("bbSeleciona", v.botaoSelecao);
    mostra("cgSumario", v.somenteSumario);
    mostra("cgPlanilhaFaturamento", v.planilhaGeral);
    mostra("cgOcultarRazaoSocialPlanilha", v.ocultarRazao);
    mostra("cgResumoFaturamento", v.resumo);
    mostra("cgResumoHolding", v.agruparHoldings);
    mostra("cgOrdenarMaiorFaturamento", v.ordenarMaior);
    mostra("cgResumoAvulsos", v.resumoAvulsos);
    mostra("cbRepresentanteAvulso", v.representanteAvulso);
    mostra("cgFatLaboratorial", v.laboratorial);
    // One answer drives three groups here: the kinds of value, the order and the grouping appear
    // and disappear together.
    mostra("cgTipoValorMostrar", v.tiposValor);
    mostra("cgLabOrdenar", v.tiposValor);
    mostra("rgAgruparRelClinResp", v.tiposValor);
    // This option shares the answer of the two courtesy options further down.
    mostra("cgRelInformativo", v.cortesia);
    mostra("rgRelAvulso", v.tipoImpressao);
    mostra("edtVlrAtendimento", v.grupoAtendimento);
    mostra("cgFaturamentoPorListaAtendieimentoSintetica", v.grupoAtendimento);
    mostra("cgListaAtendData", v.ordenarPorData);
    mostra("cgParteAvulso", v.somenteParte);
    mostra("dbgFatParte", v.listaPartes);
    mostra("cbComplementar", v.complementar);
    mostra("cbListIgnorarExameClinico", v.ignoraClinicos);
    mostra("cgCortesia", v.cortesia);
    mostra("cgIgnorarCortesia", v.cortesia);
    if (!v.representanteAvulso)
        if (auto* cb = findChild<QComboBox*>(QStringLiteral("cbRepresentanteAvulso")))
            cb->setCurrentIndex(0);

    // The caption is rebuilt on each pass, which is why a change of holding or of client calls
    // mudou() even when no mark changes.
    switch (e.escopo) {
    case Escopo::Cliente:
        m_pCliente->setText(e.clienteTodos ? QStringLiteral("Todos selecionados") : m_clientes->currentText());
        break;
    case Escopo::Holding:
        m_pCliente->setText(QStringLiteral("Impressão por Holding ") + m_holding->currentText());
        break;
    case Escopo::Selecao:
        m_pCliente->setText(QStringLiteral("Impressão por seleção"));
        break;
    }
}

// One pass from the screen to the rules and back. Marking cgCortesia, for instance, reads the
// state with the mark already set, applies Mudanca::SomenteCortesia and writes the result.
void TfrmRelFaturamento::mudou(Mudanca m)
{
    // Writing the state toggles boxes, and each toggle calls this method again. Those inner calls
    // return here; without that, a rule would start on a screen that is half written.
    if (m_sincronizando)
        return;
    m_sincronizando = true;
    EstadoTela e = leEstado();
    aplica(e, m);
    escreveEstado(e);
    m_sincronizando = false;
}

// Collects the screen's choices into one value, from hidden boxes as well as visible ones. It
// judges nothing: a missing date or an odd combination goes out as it stands, and the operation
// that receives it decides on a refusal.
OpcoesFaturamento TfrmRelFaturamento::opcoes() const
{
    const auto marcada = [this](const char* n) { return m_opcoes.value(QString::fromLatin1(n))->isChecked(); };
    const auto id = [this](const char* n) { return idDe(findChild<QComboBox*>(QString::fromLatin1(n))); };
    const auto escolha = [this](const char* n) { return m_grupos.value(QString::fromLatin1(n))->checkedId(); };
    OpcoesFaturamento o;
    // A date that is missing or invalid goes out as a null QDate.
    o.dataInicial = dataDe(m_dataInicial).value_or(QDate());
    o.dataFinal = dataDe(m_dataFinal).value_or(QDate());
    o.escopo = Escopo(escolha("rgImprimir"));
    o.idCliente = idDe(m_clientes);
    o.nomeCliente = m_clientes->currentText();
    o.idHolding = m_holding->currentData().toInt();
    o.descricaoHolding = m_holding->currentText();
    // This list belongs to the program and not to the dialog. It is sent in each scope, so
    // `escopo` has to be looked at before it is used.
    o.selecao = SelecaoClientes::doPrograma().ids();
    const int x = m_exame->currentIndex();
    // With no current line the options keep the defaults of OpcoesFaturamento.
    if (x >= 0) {
        o.exame = linhasExame()[x].caixa;
        o.tipoExame = linhasExame()[x].tipo;
    }
    if (o.exame == CaixaExame::Todos)
        for (int i = 0; i < m_ignoraClinicos->count(); ++i)
            if (m_ignoraClinicos->item(i)->checkState() == Qt::Checked)
                o.tiposExcluidos.insert(m_ignoraClinicos->item(i)->data(Qt::UserRole).toString());
    o.mostrarComplementares = marcada("cgMostrarComplementares");
    o.exameComplementar = findChild<QComboBox*>(QStringLiteral("cbComplementar"))->currentIndex() > 0
        ? findChild<QComboBox*>(QStringLiteral("cbComplementar"))->currentData().toString()
        : QString();
    for (int i = 0; i < m_ignoraComplementares->count(); ++i)
        if (m_ignoraComplementares->item(i)->checkState() == Qt::Checked)
            o.complementaresExcluidos.insert(m_ignoraComplementares->item(i)->data(Qt::UserRole).toString());
    o.idCategoriaExame = id("cbCategoriaExame");
    o.idConvenioExame = id("cbConvenioExame");
    o.filtroESocial = FiltroESocial(escolha("rgFiltrareSocial"));
    o.somenteCortesia = marcada("cgCortesia");
    o.naoMostrarCortesia = marcada("cgIgnorarCortesia");
    o.idRepresentante = id("cbRepresentante");
    o.idRepresentanteAvulso = id("cbRepresentanteAvulso");
    o.tipoFatura = TipoFatura(escolha("rgFaturar"));
    o.idConvenio = id("cbConvenio");
    o.idAtendente = id("cbAtendente");
    o.idMedico = id("cbProfissional");
    o.idResponsavel = id("cbClinicaResponsavel");
    o.idCentroCusto = id("cbCentroCusto");
    o.excluirAvulsos = marcada("cgExcluirTipo");
    o.turno = Turno(escolha("cgFatPorPeriodo"));
    o.naoFaturarPendentes = marcada("cgExamesPendentes");
    o.excluirExternos = marcada("cgExcluirExamesExternos");
    o.naoMostrarZerados = marcada("cgNaoMostrarZerado");
    o.mostrarCpf = marcada("cgMostrarCPF");
    o.valorPorAtendimento = m_vlrAtendimento->valor().value_or(Moeda());
    o.faturarServicos = marcada("cgFaturarServicos");
    o.incluirParte = marcada("cgFaturarParte");
    o.faturarEntradas = marcada("cgFaturarEntrada");
    o.somenteParte = marcada("cgParteAvulso");
    // currentRow() is -1 when no entry is picked, and idParteEscolhida then keeps its default.
    if (m_partes->currentRow() >= 0)
        o.idParteEscolhida = m_partes->item(m_partes->currentRow(), 0)->data(Qt::UserRole).toInt();
    o.contasReceber = marcada("cgContasReceber");
    o.imprimirFaturamento = marcada("cgFaturamento");
    o.agrupamento = Agrupamento(escolha("rgTipoRel"));
    o.imprimirResponsaveis = marcada("cgRelatorioResponsavel");
    o.imprimirResumo = marcada("cgResumoFaturamento");
    o.agruparHoldings = marcada("cgResumoHolding");
    o.imprimirComissao = marcada("cgComissaoRepresentante");
    o.resumoAvulsos = marcada("cgResumoAvulsos");
    o.imprimirDiario = marcada("cgImprimirRelDiario");
    o.ordemDiario = OrdemDiario(escolha("rgRelAvulso"));
    o.numeracaoAso = marcada("cgControleNumerico");
    o.tipoValorMostrar = OpcoesFaturamento::TipoValor(escolha("cgTipoValorMostrar"));
    o.ordemLaboratorial = OpcoesFaturamento::OrdemLab(escolha("cgLabOrdenar"));
    o.agruparClinica = OpcoesFaturamento::AgruparClinica(escolha("rgAgruparRelClinResp"));
    o.laboratorial = marcada("cgFatLaboratorial");
    o.planilhaGeral = marcada("cgPlanilhaFaturamento");
    o.ocultarRazaoPlanilha = marcada("cgOcultarRazaoSocialPlanilha");
    o.somenteSumario = marcada("cgSumario");
    o.ocultarSumario = marcada("cgOcultarSumario");
    o.ocultarPaginas = marcada("cgOcultarPaginas");
    o.ordenarMaior = marcada("cgOrdenarMaiorFaturamento");
    o.relInformativoGuias = marcada("cgRelInformativo");
    o.mostrarValorDiario = marcada("cgMostrarValor");
    o.faturamentoEspecifico = marcada("cbFaturamentoEspecifico");
    o.categoriaEsporadico = findChild<QComboBox*>(QStringLiteral("cbCategoriaEsporadico"))->currentIndex();
    o.listaAtendimento = marcada("cgFaturamentoPorListaAtendieimento");
    o.listaAtendimentoSintetica = marcada("cgFaturamentoPorListaAtendieimentoSintetica");
    o.listaAtendimentoPorData = marcada("cgListaAtendData");
    o.faturareSocial = marcada("cgFaturareSocial");
    o.mostrarProfFinanceiro = marcada("cgMostrarProfFinanceiro");
    o.idRespFinanceiro = 0;
    // The title is the item's value, so the id comes from the list at the same position. An empty
    // box keeps the 0 set above, and value() returns a default item for an index outside the list.
    if (auto* f = findChild<QComboBox*>(QStringLiteral("cbRespFinanceiro")); f->currentIndex() >= 0)
        o.idRespFinanceiro = m_listas.financeiros.value(f->currentIndex()).id;
    o.idBanco = id("cbBanco");
    o.valorDesconto = m_vlrDesconto->valor().value_or(Moeda());
    o.descricaoDesconto = m_descDesconto->text();
    // Taken from what was read at the last change of client, with no new query, so m_vida has to
    // be refreshed wherever the client box is filled or changed.
    o.fatPorQtdVida = m_vida.porVida;
    o.labelValorVida = Moeda::fromDouble(m_vida.valor).toTexto();
    o.observacoesFatura = m_observacoes->toPlainText();
    return o;
}

// Runs the billing in steps, each of which can stop it: the amounts, the refusal rules, the
// question about a separate entry, and the run itself. The amount per attendance is checked while
// its box is shown; a hidden one cannot stop the run.
void TfrmRelFaturamento::fatura()
{
    // The flag is up just while the run below is working, so finding it set means that this click
    // was handled from inside that run.
    if (m_faturando) {
        Dialogos::aviso(kFaturando);
        return;
    }
    // An amount refused stops the run with the focus in its box.
    if (!m_vlrDesconto->confere() || (!m_vlrAtendimento->isHidden() && !m_vlrAtendimento->confere()))
        return;
    // Taken once, so that the refusal rules, the question and the run all see the same values even
    // if a box changes in between.
    const OpcoesFaturamento o = opcoes();
    // Two different stops: a false from protege means that the check itself failed, while a value
    // in `recusado` means that it worked and turned the options down.
    std::optional<Resultado> recusado;
    if (!Dialogos::protege([&] { recusado = recusa(m_dm.dbTolvane(), o); }))
        return;
    if (recusado) {
        Dialogos::erro(recusado->mensagem);
        // The focus goes to the box that the refusal names; a refusal that names none of these
        // four leaves it where it was.
        if (recusado->campo == CampoRecusa::DataInicial)
            m_dataInicial->setFocus();
        else if (recusado->campo == CampoRecusa::DataFinal)
            m_dataFinal->setFocus();
        else if (recusado->campo == CampoRecusa::Desconto)
            Formulario::focaCampo(m_vlrDesconto);
        else if (recusado->campo == CampoRecusa::ValorAtendimento)
            Formulario::focaCampo(m_vlrAtendimento);
        return;
    }
    // With this option the run covers a single entry, so the user confirms which one. The question
    // is built from the table's current row, with no new query, and so needs a row to be current.
    if (o.somenteParte) {
        LancamentoParte l;
        l.IdCodigo = o.idParteEscolhida;
        l.DataLancamento
            = QDate::fromString(m_partes->item(m_partes->currentRow(), 0)->text(), QStringLiteral("dd/MM/yyyy"));
        l.Nome = m_partes->item(m_partes->currentRow(), 1)->text();
        if (!Dialogos::confirma(perguntaParte(l), QStringLiteral("Atenção")))
            return;
    }
    const Contexto ctx { m_dm.sessao().IdEmpresaSel, m_dm.Id_Cliente_Avulso_Particular,
        m_dm.Cliente_Avulso_Particular };
    std::optional<Resultado> r;
    // Raised for the length of this one call. protege answers a failure with false instead of
    // passing it on, so the flag comes down on that path as well and the dialog can be closed
    // again.
    m_faturando = true;
    const bool ok
        = Dialogos::protege([&] { r = Faturamento::fatura(m_dm.dbTolvane(), ctx, o, Geral::progressoDaEspera()); });
    m_faturando = false;
    // `r` is still empty when the run failed before it returned, and it must hold a value for the
    // tests below.
    if (!ok || !r)
        return;
    // A cancelled or refused run leaves before the reset at the end, so the discount and its
    // description stay in their boxes for another try.
    if (r->estado == Resultado::Estado::Cancelado) {
        Dialogos::aviso(r->mensagem, QStringLiteral("Atenção"));
        return;
    }
    if (r->estado == Resultado::Estado::Recusado) {
        Dialogos::erro(r->mensagem);
        return;
    }
    // Neither this message nor the one for an empty result ends the method: the result is still
    // kept and handed on to be printed.
    if (!r->observacoesGravadas)
        Dialogos::erro(QStringLiteral("Não foi possível gravar as Observações da Fatura."));
    if (r->nenhumRegistro)
        Dialogos::erro(r->mensagem);
    // From here on the result is read through m_resultado, as the contents of `r` have been moved
    // out.
    m_resultado = std::move(r);
    // The printing is looked up by name when it is needed, so this screen does not depend on the
    // code that prints. With nothing registered under the name the step is passed over and the
    // result stays in m_resultado.
    if (auto imprime = Servicos::servico<void(const Resultado&, QWidget*)>(QStringLiteral("Faturamento.Imprime")))
        imprime(*m_resultado, this);
    // The discount was meant for this run; left in the boxes, it would be taken off the next one
    // too. An empty result also comes through here.
    m_vlrDesconto->defineValor(Moeda());
    m_descDesconto->clear();
}

CabecalhoListagem TfrmRelFaturamento::cabecalho(const OpcoesFaturamento& o) const
{
    auto* atendente = findChild<QComboBox*>(QStringLiteral("cbAtendente"));
    const QString nome = idDe(atendente) > 0 ? atendente->currentText() : QString();
    CabecalhoListagem c;
    // A failed query leaves `c` as it was built, so the listing still appears, with the default
    // heading.
    Dialogos::protege([&] { c = cabecalhoListagem(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, o, nome); });
    return c;
}

void TfrmRelFaturamento::mostraListagem(const zk::report::PreparedReport& r, const QString& titulo)
{
    // The text form is kept before the viewer is looked up, so it is there even when no viewer is
    // registered.
    m_ultimaListagem = r.dump();
    if (auto mostra = Servicos::servico<void(const zk::report::PreparedReport&, const QString&)>(
            QStringLiteral("Faturamento.MostraRelatorio")))
        mostra(r, titulo);
}

// Works from the same options as the billing but asks for no confirmation and does not check the
// amount boxes. The list goes into a member, so it remains available after the report has been
// shown.
void TfrmRelFaturamento::listaEmpresas()
{
    const Contexto ctx { m_dm.sessao().IdEmpresaSel, m_dm.Id_Cliente_Avulso_Particular,
        m_dm.Cliente_Avulso_Particular };
    const OpcoesFaturamento o = opcoes();
    if (!Dialogos::protege([&] {
            m_listaEmpresas = Faturamento::listaEmpresas(m_dm.dbTolvane(), ctx, o, Geral::progressoDaEspera());
        }))
        return;
    if (m_listaEmpresas.recusa) {
        Dialogos::erro(*m_listaEmpresas.recusa);
        // Here a refusal is a bare text with no field attached, unlike in fatura(), so the one
        // that concerns the initial date is recognised by comparing it with its constant.
        if (*m_listaEmpresas.recusa == Texto::DataInicialMaior)
            m_dataInicial->setFocus();
        return;
    }
    // The heading is read at this point, after the refusal test, so a refused listing costs no
    // query for it.
    mostraListagem(RelatoriosListagens::listaEmpresas(m_listaEmpresas, cabecalho(o)),
        QStringLiteral("Listagem de Empresas que tiveram faturamento"));
}

// Follows the path of listaEmpresas(), with the order of the lines as one more input.
void TfrmRelFaturamento::listaExames()
{
    const Contexto ctx { m_dm.sessao().IdEmpresaSel, m_dm.Id_Cliente_Avulso_Particular,
        m_dm.Cliente_Avulso_Particular };
    const OpcoesFaturamento o = opcoes();
    // The order has its own group of buttons and is not part of OpcoesFaturamento, so it is passed
    // beside the options.
    const auto ordem = OrdemListaExames(m_grupos.value(QStringLiteral("rgOrdemListaExames"))->checkedId());
    if (!Dialogos::protege([&] {
            m_listaExames = Faturamento::listaExames(m_dm.dbTolvane(), ctx, o, ordem, Geral::progressoDaEspera());
        }))
        return;
    if (m_listaExames.recusa) {
        Dialogos::erro(*m_listaExames.recusa);
        if (*m_listaExames.recusa == Texto::DataInicialMaior)
            m_dataInicial->setFocus();
        return;
    }
    mostraListagem(RelatoriosListagens::listaExames(m_listaExames, cabecalho(o)), QStringLiteral("Listagem de Exames"));
}

// accept() and reject() both end here, and with them Escape and the "Fecha" button. Holding back
// the call to QDialog::done() keeps the dialog open while the run it started is still working with
// it.
void TfrmRelFaturamento::done(int resultado)
{
    if (m_faturando) {
        Dialogos::aviso(kFaturando);
        return;
    }
    QDialog::done(resultado);
}

void TfrmRelFaturamento::closeEvent(QCloseEvent* e)
{
    if (m_faturando) {
        Dialogos::aviso(kFaturando);
        // A close event counts as accepted unless told otherwise, so returning without this line
        // would let the window close in the middle of the run.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

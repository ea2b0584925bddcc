/*
 * Collects the filter for a listing of the selected client's employees, runs it and shows the
 * report in a preview. The controls hold the state: filtro() reads them into one FiltroCliente,
 * and confirma() has it checked, fetches the rows and builds the report from that same value.
 * Choices that do not fit in a control are kept in members: the codes of several sectors or
 * functions in m_setores and m_funcoes, and the medical-record condition in FiltroFicha.
 * atualizaVisibilidade() hides the controls that do not apply, but their values remain, so
 * filtro() passes the deciding flags along.
 */
#include "registry/employees/screens/EmpregadosCadImp.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"
#include "registry/clients/SetoresFuncoesRegras.h"
#include "registry/clients/screens/FuncaoSel.h"
#include "registry/clients/screens/SetorSel.h"
#include "registry/employees/RelatoriosListagem.h"
#include "registry/employees/screens/FiltroEmpregados.h"
#include "core/screens/chaves/ChavesFicha.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace L = ListagemEmpregados;
namespace SF = SetoresFuncoesRegras;

namespace {
// Both markers are stored as item data beside the sector and function codes, so neither may equal
// a code in use.
constexpr int kTodos = -1;
constexpr int kVarios = -2;

// "All" must stay the first item: the pickers return the box to index 0 when everything was
// chosen. Entries with a blank description are left out, so such a sector or function cannot be
// picked singly in the box.
void preencheLista(QComboBox* cb, const QString& todos, const QString& varios, const QList<SF::ItemSelecionado>& itens)
{
    cb->clear();
    cb->addItem(todos, kTodos);
    cb->addItem(varios, kVarios);
    for (const SF::ItemSelecionado& i : itens)
        if (!i.descricao.trimmed().isEmpty())
            cb->addItem(i.descricao, i.codigo);
}

// Turns the box into the rule's form: "several" gives the flag with the picker's codes, "all" a
// default Escolha, and a single item its own code, so code 7 gives { false, { 7 } }. With
// "several" and no codes picked the flag is still set, which keeps that case apart from "all".
L::Escolha escolha(const QComboBox* cb, const QVector<int>& varios)
{
    const int v = cb->currentData().toInt();
    if (v == kVarios)
        return { true, varios };
    if (v == kTodos)
        return {};
    return { false, { v } };
}
} // namespace

TfrmEmpregadosCadImp::TfrmEmpregadosCadImp(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmEmpregadosCadImp"));
    setWindowTitle(QStringLiteral("Listagem de Empregados"));
    auto* l = new QVBoxLayout(this);

    auto* area = new QWidget(this);
    l->addWidget(area);
    Formulario f(area, dm.dbTolvane(), 2);
    cbSetor = new QComboBox(area);
    cbSetor->setObjectName(QStringLiteral("cbSetor"));
    cbSetor->setMinimumContentsLength(30);
    f.add(cbSetor, QStringLiteral("Setor"));
    bbSelSetor = new QPushButton(QStringLiteral("Seleção de setores"), area);
    bbSelSetor->setObjectName(QStringLiteral("bbSelSetor"));
    f.add(bbSelSetor, QString());
    cbFuncao = new QComboBox(area);
    cbFuncao->setObjectName(QStringLiteral("cbFuncao"));
    cbFuncao->setMinimumContentsLength(30);
    f.add(cbFuncao, QStringLiteral("Função"));
    bbSelFuncao = new QPushButton(QStringLiteral("Seleção de funções"), area);
    bbSelFuncao->setObjectName(QStringLiteral("bbSelFuncao"));
    f.add(bbSelFuncao, QString());

    auto* meio = new QHBoxLayout;
    l->addLayout(meio);
    // The filter object builds the status, sex, admission and folder controls; this form places
    // them in its own layouts and reads them back together through m_filtro->filtro().
    m_filtro = new FiltroEmpregados(this, QStringLiteral("Imprimir"));
    meio->addWidget(m_filtro->status());
    meio->addWidget(m_filtro->sexo());
    auto* gbTipo = new QGroupBox(QStringLiteral("Tipo de Relatório"), this);
    // The checked id is cast straight to L::Tipo in filtro(), so the order of these buttons is
    // tied to that enum; the order buttons below are tied to L::Ordem in the same way.
    rgTipo = FiltroEmpregados::radios(gbTipo, "rgTipo",
        { QStringLiteral("Por Setor"), QStringLiteral("Por Função"), QStringLiteral("Sintético"),
            QStringLiteral("Analítico") },
        0);
    meio->addWidget(gbTipo);
    gbOrdem = new QGroupBox(QStringLiteral("Ordem do Analítico"), this);
    rgOrdemAnalitico = FiltroEmpregados::radios(
        gbOrdem, "rgOrdemAnalitico", { QStringLiteral("Nome"), QStringLiteral("Código"), QStringLiteral("Pasta") }, 0);
    meio->addWidget(gbOrdem);

    auto* opcoes = new QWidget(this);
    auto* go = new QGridLayout(opcoes);
    go->setContentsMargins(0, 0, 0, 0);
    cgMostrarComCPF = marca("cgMostrarComCPF", QStringLiteral("Mostrar somente empregados com CPF"), opcoes);
    cgMostrarSemCPF = marca("cgMostrarSemCPF", QStringLiteral("Mostrar somente empregados sem CPF"), opcoes);
    cgMostrarComMatricula
        = marca("cgMostrarComMatricula", QStringLiteral("Mostrar somente empregados com matrícula"), opcoes);
    cgMostrarSemMatricula
        = marca("cgMostrarSemMatricula", QStringLiteral("Mostrar somente empregados sem matrícula"), opcoes);
    cgMostrarUltimoExame
        = marca("cgMostrarUltimoExame", QStringLiteral("Mostrar último exame clínico realizado"), opcoes);
    go->addWidget(m_filtro->admissaoNula(), 0, 0);
    go->addWidget(cgMostrarUltimoExame, 0, 1);
    go->addWidget(cgMostrarComCPF, 1, 0);
    go->addWidget(cgMostrarSemCPF, 1, 1);
    go->addWidget(cgMostrarComMatricula, 2, 0);
    go->addWidget(cgMostrarSemMatricula, 2, 1);
    l->addWidget(opcoes);

    cgPeriodoAtivo = marca("cgPeriodoAtivo",
        QStringLiteral("Período Ativo na empresa. (Com base na data de Admissão e na data de demissão)."), this);
    l->addWidget(cgPeriodoAtivo);
    pPeriodo = new QWidget(this);
    pPeriodo->setObjectName(QStringLiteral("pPeriodo"));
    Formulario fp(pPeriodo, dm.dbTolvane(), 2);
    edtDataInicial = fp.date({ .name = "edtDataInicial", .label = "Data Inicial" });
    edtDataFinal = fp.date({ .name = "edtDataFinal", .label = "Data Final" });
    l->addWidget(pPeriodo);

    l->addWidget(m_filtro->filtrarPastas());
    l->addWidget(m_filtro->pastas());

    rgFiltrarDadosFichaMedica
        = marca("rgFiltrarDadosFichaMedica", QStringLiteral("Filtrar dados da ficha médica"), this);
    l->addWidget(rgFiltrarDadosFichaMedica);
    auto* ficha = new QHBoxLayout;
    bbConfFicha = new QPushButton(QStringLiteral("&Configurar filtro das fichas médicas"), this);
    bbConfFicha->setObjectName(QStringLiteral("bbConfFicha"));
    mFiltro = new QPlainTextEdit(this);
    mFiltro->setObjectName(QStringLiteral("mFiltro"));
    // Read-only because this text is a summary for the user; the condition that filters is
    // FiltroFicha, and typing here could not change it.
    mFiltro->setReadOnly(true);
    mFiltro->setAccessibleName(QStringLiteral("Filtro"));
    mFiltro->setMaximumHeight(70);
    ficha->addWidget(bbConfFicha);
    ficha->addWidget(mFiltro, 1);
    l->addLayout(ficha);

    auto* botoes = new QHBoxLayout;
    auto* bbConfirma = new QPushButton(QStringLiteral("&Confirma filtro"), this);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    auto* bbFecha = new QPushButton(QStringLiteral("&Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("LMDButton1"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    botoes->addStretch();
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbFecha);
    l->addLayout(botoes);

    // Ticking one presence box unticks its opposite.
    const auto oposto = [this](QCheckBox* a, QCheckBox* b) {
        // Acting on ticks alone ends the exchange after one step: the box being cleared reports
        // false and does nothing back. Both boxes may be clear, which means no restriction.
        connect(a, &QCheckBox::toggled, this, [b](bool on) {
            if (on)
                b->setChecked(false);
        });
        connect(b, &QCheckBox::toggled, this, [a](bool on) {
            if (on)
                a->setChecked(false);
        });
    };
    oposto(cgMostrarComCPF, cgMostrarSemCPF);
    oposto(cgMostrarComMatricula, cgMostrarSemMatricula);
    // These signals carry arguments the slot does not take; it reads the present state of the
    // controls instead, so one slot serves them all and may run more than once per change.
    for (QCheckBox* c : { cgPeriodoAtivo, rgFiltrarDadosFichaMedica })
        connect(c, &QCheckBox::toggled, this, &TfrmEmpregadosCadImp::atualizaVisibilidade);
    connect(rgTipo, &QButtonGroup::idToggled, this, &TfrmEmpregadosCadImp::atualizaVisibilidade);
    connect(cbSetor, &QComboBox::currentIndexChanged, this, &TfrmEmpregadosCadImp::atualizaVisibilidade);
    connect(cbFuncao, &QComboBox::currentIndexChanged, this, &TfrmEmpregadosCadImp::atualizaVisibilidade);
    connect(bbSelSetor, &QPushButton::clicked, this, &TfrmEmpregadosCadImp::selecionaSetores);
    connect(bbSelFuncao, &QPushButton::clicked, this, &TfrmEmpregadosCadImp::selecionaFuncoes);
    connect(bbConfFicha, &QPushButton::clicked, this, &TfrmEmpregadosCadImp::configuraFicha);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmEmpregadosCadImp::confirma);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);

    // Runs after the widgets and connections exist: the first item added to an empty box becomes
    // current, and the signal already calls atualizaVisibilidade(), which touches the selection
    // buttons, the period panel and the record filter.
    carregaListas();
    atualizaVisibilidade();
    Geral::CriaFundo(this);
}

TfrmEmpregadosCadImp::~TfrmEmpregadosCadImp() = default;

// The object name matters beyond styling: confirma() finds the control to focus by it when a check
// refuses the filter.
QCheckBox* TfrmEmpregadosCadImp::marca(const char* nome, const QString& texto, QWidget* pai)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

void TfrmEmpregadosCadImp::carregaListas()
{
    // The lists are read once, when the form is built, for the client selected at that moment.
    auto& c = m_dm.dbTolvane();
    preencheLista(cbSetor, QStringLiteral("Todos"), QStringLiteral("Mais de um..."),
        SF::ativos(c, SF::Tipo::Setor, m_dm.cliente().id()));
    preencheLista(cbFuncao, QStringLiteral("Todas"), QStringLiteral("Mais de uma..."),
        SF::ativos(c, SF::Tipo::Funcao, m_dm.cliente().id()));
}

// Sets every dependent control from the present state rather than from what changed, so it can be
// called at any time after construction. Hiding clears nothing: a tick or date comes back as it
// was when its control is shown again.
void TfrmEmpregadosCadImp::atualizaVisibilidade()
{
    bbSelSetor->setVisible(cbSetor->currentData().toInt() == kVarios);
    bbSelFuncao->setVisible(cbFuncao->currentData().toInt() == kVarios);
    pPeriodo->setVisible(cgPeriodoAtivo->isChecked());
    bbConfFicha->setVisible(rgFiltrarDadosFichaMedica->isChecked());
    mFiltro->setVisible(rgFiltrarDadosFichaMedica->isChecked());
    const bool sintetico = rgTipo->checkedId() == L::Sintetico;
    gbOrdem->setVisible(sintetico);
    cgMostrarUltimoExame->setVisible(sintetico);
}

void TfrmEmpregadosCadImp::selecionaSetores()
{
    const SF::Selecao s = TfrmSetoresClienteSel::selecionaVarios(m_dm, m_dm.cliente().id(), this);
    // The picker's answer replaces the earlier codes instead of adding to them, so sectors 3 and 5
    // followed by a choice of 8 leave 8 alone.
    m_setores.clear();
    for (const SF::ItemSelecionado& i : s.itens)
        m_setores << i.codigo;
    if (s.todos)
        cbSetor->setCurrentIndex(0);
}

// Works as selecionaSetores() does, for functions: the codes go to m_funcoes, and a choice of
// everything returns the box to "Todas".
void TfrmEmpregadosCadImp::selecionaFuncoes()
{
    const SF::Selecao s = TfrmFuncoesClienteSel::selecionaVarias(m_dm, m_dm.cliente().id(), this);
    m_funcoes.clear();
    for (const SF::ItemSelecionado& i : s.itens)
        m_funcoes << i.codigo;
    if (s.todos)
        cbFuncao->setCurrentIndex(0);
}

void TfrmEmpregadosCadImp::configuraFicha()
{
    // A dialog that hands nothing back leaves the former condition and its summary as they were.
    // The two are set together, so the text shown matches the condition applied.
    if (const auto f = Telas::abre(Chaves::FiltroFicha, this)) {
        FiltroFicha = f->condicoes;
        mFiltro->setPlainText(f->resumo);
    }
}

// Reads the controls without checking them; the refusals come from L::valida() in confirma().
L::FiltroCliente TfrmEmpregadosCadImp::filtro() const
{
    L::FiltroCliente f;
    f.idCliente = m_dm.cliente().id();
    f.setores = escolha(cbSetor, m_setores);
    f.funcoes = escolha(cbFuncao, m_funcoes);
    f.comum = m_filtro->filtro();
    // The constructor's pairing of opposite boxes keeps both from being ticked, so the order of
    // the tests does not matter; with neither ticked the CPF is not looked at.
    f.cpf = cgMostrarComCPF->isChecked() ? L::ComValor : cgMostrarSemCPF->isChecked() ? L::SemValor : L::Indiferente;
    f.matricula = cgMostrarComMatricula->isChecked() ? L::ComValor
        : cgMostrarSemMatricula->isChecked()         ? L::SemValor
                                                     : L::Indiferente;
    // The dates and the record condition are copied even when their boxes are unticked;
    // periodoAtivo and filtrarFicha say whether they were asked for.
    f.periodoAtivo = cgPeriodoAtivo->isChecked();
    f.dataInicial = edtDataInicial->date();
    f.dataFinal = edtDataFinal->date();
    f.filtrarFicha = rgFiltrarDadosFichaMedica->isChecked();
    f.ficha = FiltroFicha;
    f.tipo = L::Tipo(rgTipo->checkedId());
    f.ordem = L::Ordem(rgOrdemAnalitico->checkedId());
    // The tick outlives the hiding of its box, so the type is tested again here; otherwise a tick
    // made under one report type would leak into another.
    f.mostrarUltimoExame = f.tipo == L::Sintetico && cgMostrarUltimoExame->isChecked();
    return f;
}

void TfrmEmpregadosCadImp::confirma()
{
    // Read once, so the check, the rows and the report's client and type come from the same
    // values.
    const L::FiltroCliente f = filtro();
    std::vector<L::Linha> linhas;
    try {
        // Checked before the waiting notice opens, so a refused filter shows its message without
        // the notice and without running the query.
        L::valida(f);
        Geral::Aguarde(QStringLiteral("Processando Listagem de Empregados..."));
        // The destructor closes the notice however the block is left. As the guard lives inside
        // the try, it has run before the catch shows its message, so the notice does not cover the
        // dialog.
        struct Fecha {
            ~Fecha() { Geral::Aguarde(QString()); }
        } fecha;
        linhas = L::linhas(m_dm.dbTolvane(), f);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message(), e.title());
        // The error names its field by the control's object name; renaming a control in the
        // constructor would lose the focus. A name that matches no control leaves the focus where
        // it is.
        if (auto* w = findChild<QWidget*>(e.field()))
            w->setFocus();
        return;
    }
    if (linhas.empty()) {
        Dialogos::erro(QStringLiteral("Não existem registros nestes parâmetros"));
        return;
    }
    auto& c = m_dm.dbTolvane();
    RelatoriosListagem::Cabecalho cab;
    cab.nomeCliente = L::razaoSocial(c, f.idCliente);
    cab.nomeEmpresa = L::nomeEmpresa(c, m_dm.sessao().IdEmpresaSel);
    cab.hoje = m_dm.Data_Atual.date();
    zk::report::showPreview(
        RelatoriosListagem::cliente(linhas, f.tipo, cab), RelatoriosListagem::tituloCliente(f.tipo));
}

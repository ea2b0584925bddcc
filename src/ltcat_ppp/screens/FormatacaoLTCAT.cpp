/*
 * Lists the client's LTCATs, then the sectors and functions of the chosen one, and edits one
 * function at a time. Opening the details tab sets m_chave and reads the row into m_carregado,
 * which serves both for refilling the boxes and as the earlier state handed to each save.
 * m_editando locks navigation until the function is saved or cancelled. Some columns are written
 * as they change and the rest by grava, while equipment and agent changes go to the database at
 * once. Grid rows match their lists by index, so each list and its grid are refilled together.
 */
#include "ltcat_ppp/screens/FormatacaoLTCAT.h"

#include "catalogues/screens/Escolha.h"
#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/EditorDeTextos.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesLtcat.h"
#include "ltcat_ppp/Importacao.h"
#include "ltcat_ppp/screens/AnexoIVDec3048.h"
#include "ltcat_ppp/screens/CamposLtcat.h"
#include "ltcat_ppp/screens/ClonaCamposLTCAT.h"
#include "ltcat_ppp/screens/FormatacaoLTCATManut.h"
#include "ltcat_ppp/screens/GradesLtcat.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using GradesLtcat::lista;
using GradesLtcat::preenche;

// Columns saved at once while a function is altered (the others go with
// the next such change or with "&Grava").
const QStringList& colunasAutomaticas()
{
    // campoMudou looks the changed column up here. A hit writes the current value of the other
    // boxes too, not only the column that fired.
    static const QStringList c { QStringLiteral("IDENTIFICACAO_LOCAL_TRABALHO"),
        QStringLiteral("METODOLOGIA_DESCRICAO"), QStringLiteral("OBS"), QStringLiteral("DT_VISITA"),
        QStringLiteral("METODOLOGIA_OPCAO"), QStringLiteral("CONCLUSAO_EXPOSTO"),
        QStringLiteral("LTCAT_PERTENCE_ANEXOIV"), QStringLiteral("ACORDO_NOME_FUNDAMENTO") };
    return c;
}

// Both wordings leave out the question mark, which detalheMudou adds when it picks one for the
// open function.
const QString kExpostoMoto
    = QStringLiteral("Exposição, de forma contínua, aos riscos físicos, químicos, biológicos e acidentes");
const QString kExposto = QStringLiteral("Exposição, de forma contínua, aos riscos físicos, químicos e biológicos");

// Letter shown beside a risk flag; riscosDaGrade reads the tick of the cell, not this text.
QString sn(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

QPushButton* botao(QWidget* pai, QLayout* barra, const char* nome, const char* texto)
{
    return botaoBarra(pai, barra, nome, QString::fromUtf8(texto));
}

// Hands back the page, and its layout through v, so callers can declare the pointer first and fill
// it here.
QWidget* caixa(QWidget* pai, QBoxLayout*& v)
{
    auto* w = new QWidget(pai);
    v = new QVBoxLayout(w);
    return w;
}

// The risk grid's flag columns, from column 5 on.
constexpr int kPrimeiraMarca = 5;

} // namespace

// The client is taken once here, and the queries by client use that id for the life of the dialog.
// The order below matters: m_campos must exist before monta binds boxes to it, and the grids
// before carregaLtcats fills them. The closing calls put the screen in its resting state, with no
// function open and nothing editable.
TfrmFormatacaoLTCAT::TfrmFormatacaoLTCAT(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_cliente(dm.cliente().id())
{
    setObjectName(QStringLiteral("TfrmFormatacaoLTCAT"));
    setWindowTitle(QStringLiteral("Formatação do LTCAT"));
    m_campos = new CamposLtcat(this);
    // Each chooser answers with an id. A result that does not convert to a number becomes 0, which
    // incluiEquipamento takes as no choice.
    escolheEpi = [this] { return Catalogos::escolhe(Chaves::Epis, this).toInt(); };
    escolheEpc = [this] { return Catalogos::escolhe(Chaves::Epcs, this).toInt(); };
    escolheInstrumento = [this] { return Catalogos::escolhe(Chaves::InstrumentosMedicao, this).toInt(); };
    // Asks for the calibration date in a small modal dialog. Closing it without "&Avançar" leaves
    // r null, and incluiEquipamento adds nothing when the date is not valid.
    pedeCalibracao = [this] {
        QDialog d(this);
        d.setObjectName(QStringLiteral("TfrmDataCalibracao"));
        d.setWindowTitle(QStringLiteral("Instrumento usada na medição"));
        auto* v = new QVBoxLayout(&d);
        auto* area = new QWidget(&d);
        v->addWidget(area);
        zk::grid::FormBuilder f(area, 1);
        zk::grid::DateEdit* data
            = f.date({ .name = QStringLiteral("edtCalibracao"), .label = QStringLiteral("Data de Calibração") });
        auto* barra = new QHBoxLayout;
        barra->addStretch();
        auto* avanca = botao(&d, barra, "bbAvanca", "&Avançar");
        v->addLayout(barra);
        QDate r;
        connect(avanca, &QPushButton::clicked, &d, [&] {
            r = data->date();
            if (!r.isValid())
                Dialogos::erro(QStringLiteral("Data inexistente ou inválida"));
            d.accept();
        });
        d.exec();
        return r;
    };
    monta();
    // Kept for the life of the dialog, so grava can still ask it for the checked items after it
    // has closed.
    m_anexo = new TfrmANEXO_IV_DEC3048(dm, this);
    carregaLtcats(true);
    editaFuncao(false);
    mostraConclusao();
}

TfrmFormatacaoLTCAT::~TfrmFormatacaoLTCAT() = default;

// Gives 0 when no row is current, so callers that need a real LTCAT must allow for that value.
int TfrmFormatacaoLTCAT::IdLTCATSel() const
{
    const int i = dbgLTCAT->currentRow();
    return i >= 0 && i < m_ltcats.size() ? m_ltcats.at(i).idLtcat : 0;
}

void TfrmFormatacaoLTCAT::monta()
{
    auto* v = new QVBoxLayout(this);
    // Created before the list page, because the grid's current cell signal ends in ltcatMudou,
    // which writes this label.
    lLegenda = new QLabel(this);
    lLegenda->setObjectName(QStringLiteral("lLegenda"));
    lLegenda->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    v->addWidget(lLegenda);
    pcPrincipal = new QTabWidget(this);
    pcPrincipal->setObjectName(QStringLiteral("pcPrincipal"));
    pcPrincipal->addTab(montaLista(), QStringLiteral("LTCAT"));
    pcPrincipal->addTab(montaManutencao(), QStringLiteral("Manutenção"));
    v->addWidget(pcPrincipal, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    auto* fecha = botao(this, rodape, "bbFecha", "&Fecha");
    connect(fecha, &QPushButton::clicked, this, &QDialog::accept);
    v->addLayout(rodape);
    // Entering "Manutenção" starts again at the functions tab. If the details tab was showing,
    // setCurrentIndex(0) runs manutencaoMudou, which drops the open function before the sectors
    // are read again.
    connect(pcPrincipal, &QTabWidget::currentChanged, this, [this](int p) {
        if (p == 1) {
            pcManutencao->setCurrentIndex(0);
            carregaSetores();
        }
    });
    resize(1300, 700);
}

QWidget* TfrmFormatacaoLTCAT::montaLista()
{
    QBoxLayout* v = nullptr;
    QWidget* w = caixa(this, v);
    w->setObjectName(QStringLiteral("tsLTCAT"));
    dbgLTCAT = lista(
        w, "dbgLTCAT", { QStringLiteral("Código do LTCAT"), QStringLiteral("Cliente"), QStringLiteral("Ano Base") }, 1);
    v->addWidget(dbgLTCAT, 1);
    // Moves between the columns of a row fire this as well, which does no harm as the legend is
    // just rewritten.
    connect(dbgLTCAT, &QTableWidget::currentCellChanged, this, &TfrmFormatacaoLTCAT::ltcatMudou);
    auto* barra = new QHBoxLayout;
    auto* inclui = botao(w, barra, "bbInclui", "&Inclui");
    auto* altera = botao(w, barra, "bbAltera", "&Altera");
    altera->setToolTip(QStringLiteral("Altera o registro atual"));
    auto* elimina = botao(w, barra, "bbElimina", "&Elimina");
    barra->addStretch();
    v->addLayout(barra);
    connect(inclui, &QPushButton::clicked, this, &TfrmFormatacaoLTCAT::incluiLtcat);
    connect(altera, &QPushButton::clicked, this, &TfrmFormatacaoLTCAT::alteraLtcat);
    connect(elimina, &QPushButton::clicked, this, &TfrmFormatacaoLTCAT::eliminaLtcat);
    return w;
}

QWidget* TfrmFormatacaoLTCAT::montaManutencao()
{
    QBoxLayout* v = nullptr;
    QWidget* w = caixa(this, v);
    w->setObjectName(QStringLiteral("tsManutencao"));
    pcManutencao = new QTabWidget(w);
    pcManutencao->setObjectName(QStringLiteral("pcManutencao"));
    v->addWidget(pcManutencao);

    QBoxLayout* vf = nullptr;
    QWidget* tsFuncoes = caixa(pcManutencao, vf);
    tsFuncoes->setObjectName(QStringLiteral("tsFuncoes"));
    auto* divisao = new QSplitter(Qt::Horizontal, tsFuncoes);
    dbgSetores = lista(
        divisao, "dbgSetores", { QStringLiteral("Código"), QStringLiteral("Setor"), QStringLiteral("Formatação") }, 1);
    dbgFuncoes = lista(divisao, "dbgFuncoes", { QStringLiteral("Código"), QStringLiteral("Função") }, 1);
    divisao->addWidget(dbgSetores);
    divisao->addWidget(dbgFuncoes);
    vf->addWidget(divisao, 1);
    // A change of the current cell reads the functions of the sector it is on, so the second grid
    // follows the first.
    connect(dbgSetores, &QTableWidget::currentCellChanged, this, &TfrmFormatacaoLTCAT::carregaFuncoes);
    auto* barra = new QHBoxLayout;
    auto* imprime = botao(tsFuncoes, barra, "bbImprime", "Im&prime (Visualiza) LTCAT");
    auto* importa = botao(tsFuncoes, barra, "bbImporta", "Importa Funções, Riscos e EPIs do PCMSO / PGR");
    auto* ausentes = botao(tsFuncoes, barra, "bbEliminaAusentes", "Elimina funçõs inexistentes no último PCMSO");
    barra->addStretch();
    vf->addLayout(barra);
    connect(imprime, &QPushButton::clicked, this, &TfrmFormatacaoLTCAT::imprime);
    connect(importa, &QPushButton::clicked, this, &TfrmFormatacaoLTCAT::importa);
    connect(ausentes, &QPushButton::clicked, this, &TfrmFormatacaoLTCAT::eliminaAusentes);
    pcManutencao->addTab(tsFuncoes, QStringLiteral("Funções"));
    pcManutencao->addTab(montaDetalhes(), QStringLiteral("EPIs e outras informações"));
    // Connected after both tabs are in place: adding the first tab already changes the current
    // index, and manutencaoMudou should not run on a half-built page.
    connect(pcManutencao, &QTabWidget::currentChanged, this, &TfrmFormatacaoLTCAT::manutencaoMudou);
    return w;
}

QWidget* TfrmFormatacaoLTCAT::montaDetalhes()
{
    QBoxLayout* v = nullptr;
    QWidget* w = caixa(pcManutencao, v);
    w->setObjectName(QStringLiteral("tsDetalhes"));
    auto* cabecalho = new QHBoxLayout;
    lSetor = new QLabel(w);
    lSetor->setObjectName(QStringLiteral("lSetor"));
    lFuncao = new QLabel(w);
    lFuncao->setObjectName(QStringLiteral("lFuncao"));
    for (QLabel* l : { lSetor, lFuncao })
        l->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    cabecalho->addWidget(lSetor, 1);
    cabecalho->addWidget(lFuncao, 1);
    v->addLayout(cabecalho);

    pcDetalhes = new QTabWidget(w);
    pcDetalhes->setObjectName(QStringLiteral("pcDetalhes"));
    pcDetalhes->addTab(montaBasicos(), QStringLiteral("Dados Básicos"));
    pcDetalhes->addTab(montaEquipamentos(), QStringLiteral("EPIs e EPCs"));
    pcDetalhes->addTab(montaComplemento(), QStringLiteral("Complemento"));
    {
        auto* ts = new QWidget(pcDetalhes);
        ts->setObjectName(QStringLiteral("tsObservacoes"));
        zk::grid::FormBuilder f(ts, 1);
        m_campos->memo(f, "mObs", "OBS", "Observações", 16);
        pcDetalhes->addTab(ts, QStringLiteral("Observações"));
    }
    {
        QBoxLayout* vl = nullptr;
        QWidget* ts = caixa(pcDetalhes, vl);
        ts->setObjectName(QStringLiteral("tsLaudos"));
        auto* barra = new QHBoxLayout;
        auto* edita = botao(ts, barra, "bbEditaLaudo", "&Edita");
        barra->addStretch();
        vl->addLayout(barra);
        vl->addStretch();
        // First the editor's document key, then the LTCAT_FUNCOES column that takes the text. This
        // button has no box in m_campos, so habilita leaves it enabled, and editaTexto puts the
        // function in edit by itself.
        connect(edita, &QPushButton::clicked, this,
            [this] { editaTexto(QStringLiteral("LAUDO_LTCAT"), QStringLiteral("FOTO1")); });
        pcDetalhes->addTab(ts, QStringLiteral("Laudos"));
    }
    {
        QBoxLayout* vi = nullptr;
        QWidget* ts = caixa(pcDetalhes, vi);
        ts->setObjectName(QStringLiteral("tsInstTrabalho"));
        dbgInstTrabalho = lista(ts, "dbgInstTrabalho", { QStringLiteral("Código"), QStringLiteral("Descrição") }, 1);
        vi->addWidget(dbgInstTrabalho);
        pcDetalhes->addTab(ts, QStringLiteral("Inst. Trabalho (PGR)"));
    }
    v->addWidget(pcDetalhes, 1);
    connect(pcDetalhes, &QTabWidget::currentChanged, this, &TfrmFormatacaoLTCAT::detalheMudou);

    // Grouped in one widget so that detalheMudou can hide the three buttons together.
    pBotoes = new QWidget(w);
    pBotoes->setObjectName(QStringLiteral("pBotoes"));
    auto* barra = new QHBoxLayout(pBotoes);
    barra->setContentsMargins(0, 0, 0, 0);
    bbAlteraFuncao = botao(pBotoes, barra, "bbAlteraFuncao", "&Altera");
    bbGrava = botao(pBotoes, barra, "bbGrava", "&Grava");
    bbGrava->setToolTip(QStringLiteral("Grava o registro atual"));
    bbCancela = botao(pBotoes, barra, "bbCancela", "&Cancela");
    bbCancela->setToolTip(QStringLiteral("Cancela a edição atual"));
    barra->addStretch();
    v->addWidget(pBotoes);
    connect(bbAlteraFuncao, &QPushButton::clicked, this, &TfrmFormatacaoLTCAT::alteraFuncao);
    connect(bbGrava, &QPushButton::clicked, this, [this] { grava(); });
    connect(bbCancela, &QPushButton::clicked, this, &TfrmFormatacaoLTCAT::cancela);
    // Connected once the tabs have bound their boxes. From here a change by the operator on any of
    // those tabs reaches campoMudou with its column.
    connect(m_campos, &CamposLtcat::mudou, this, &TfrmFormatacaoLTCAT::campoMudou);
    return w;
}

QWidget* TfrmFormatacaoLTCAT::montaBasicos()
{
    auto* ts = new QWidget(pcDetalhes);
    ts->setObjectName(QStringLiteral("tsBasicos"));
    zk::grid::FormBuilder f(ts, 2);
    m_campos->texto(f, "edtJornada", "JORNADA_TRABALHO", "JORNADA DE TRABALHO", 250);
    f.newRow();
    m_campos->memo(f, "mLocal", "IDENTIFICACAO_LOCAL_TRABALHO", "IDENTIFICAÇÃO DO LOCAL PERICIADO");
    f.newRow();
    m_campos->data(f, "edtDataVisita", "DT_VISITA", "Data Visita:");
    // A member, unlike the button for the evaluations below, because editaFuncao turns it off
    // while the function is altered.
    bbRepete = new QPushButton(QStringLiteral("Repetir campos de avaliações"), ts);
    bbRepete->setObjectName(QStringLiteral("bbRepete"));
    f.add(bbRepete, QString());
    connect(bbRepete, &QPushButton::clicked, this, &TfrmFormatacaoLTCAT::repeteCampos);
    f.newRow();
    m_campos->metodologia(f, "METODOLOGIA_OPCAO", "METODOLOGIA DE AVALIAÇÃO AMBIENTAL");
    f.newRow();
    auto* avaliacoes = new QPushButton(QStringLiteral("&Edita"), ts);
    avaliacoes->setObjectName(QStringLiteral("bbEditaAvaliacoes"));
    f.add(avaliacoes, QStringLiteral("Avaliações"));
    connect(avaliacoes, &QPushButton::clicked, this,
        [this] { editaTexto(QStringLiteral("AVALIACOES_LTCAT"), QStringLiteral("AVALIACOES")); });
    f.newRow();
    m_campos->memo(f, "mMetodologia", "METODOLOGIA_DESCRICAO", "Descrição da Metodologia", 5);
    return ts;
}

// Builds a grid with its two buttons for one kind of equipment. The object names come from nome:
// "Epi" gives dbgEpis, bbIncluiEpi and bbEliminaEpi. The kind is captured by value in the
// handlers, so the three uses share the same add and remove methods.
QTableWidget* TfrmFormatacaoLTCAT::listaEquipamento(
    QWidget* pai, QBoxLayout* v, Ltcat::Equipamento tipo, const char* nome, const QStringList& titulos)
{
    const QByteArray n(nome);
    QTableWidget* t = lista(pai, QByteArray("dbg" + n + 's').constData(), titulos, 1);
    v->addWidget(t, 1);
    auto* barra = new QHBoxLayout;
    auto* inclui = botao(pai, barra, QByteArray("bbInclui" + n).constData(), "&Inclui");
    auto* elimina = botao(pai, barra, QByteArray("bbElimina" + n).constData(), "&Elimina");
    barra->addStretch();
    v->addLayout(barra);
    connect(inclui, &QPushButton::clicked, this, [this, tipo] { incluiEquipamento(tipo); });
    connect(elimina, &QPushButton::clicked, this, [this, tipo] { eliminaEquipamento(tipo); });
    // A double click removes the row as "&Elimina" does.
    connect(t, &QTableWidget::cellDoubleClicked, this, [this, tipo] { eliminaEquipamento(tipo); });
    return t;
}

QWidget* TfrmFormatacaoLTCAT::montaEquipamentos()
{
    QBoxLayout* v = nullptr;
    QWidget* ts = caixa(pcDetalhes, v);
    ts->setObjectName(QStringLiteral("tsEquipamentos"));
    auto* divisao = new QSplitter(Qt::Horizontal, ts);
    v->addWidget(divisao, 1);

    QBoxLayout* ve = nullptr;
    auto* epi = new QGroupBox(QStringLiteral("EPI(s)"), divisao);
    ve = new QVBoxLayout(epi);
    auto* busca = new QHBoxLayout;
    auto* lBusca = new QLabel(QStringLiteral("Busca"), epi);
    edtBuscaEpi = new QLineEdit(epi);
    edtBuscaEpi->setObjectName(QStringLiteral("edtBuscaEpi"));
    lBusca->setBuddy(edtBuscaEpi);
    cbBuscaEpi = new QComboBox(epi);
    cbBuscaEpi->setObjectName(QStringLiteral("cbBuscaEpi"));
    cbBuscaEpi->addItems({ QStringLiteral("Por Descrição"), QStringLiteral("Por CA") });
    busca->addWidget(lBusca);
    busca->addWidget(edtBuscaEpi, 1);
    auto* lPor = new QLabel(QStringLiteral("Buscar"), epi);
    lPor->setBuddy(cbBuscaEpi);
    busca->addWidget(lPor);
    busca->addWidget(cbBuscaEpi);
    ve->addLayout(busca);
    dbgEpis = listaEquipamento(epi, ve, Ltcat::Equipamento::Epi, "Epi",
        { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("CA") });
    // Text with small letters is replaced by its capitals, and setText fires this handler again
    // with the new text. Typing "luva" therefore ends as one search for "LUVA"; without the return
    // the lists would be read twice.
    connect(edtBuscaEpi, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            edtBuscaEpi->setText(t.toUpper());
            return;
        }
        carregaEquipamentos();
    });
    // Switching between description and CA repeats the search with the text already typed.
    connect(cbBuscaEpi, &QComboBox::currentIndexChanged, this, &TfrmFormatacaoLTCAT::carregaEquipamentos);

    auto* epc = new QGroupBox(QStringLiteral("EPC(s)"), divisao);
    auto* vc = new QVBoxLayout(epc);
    dbgEpcs = listaEquipamento(
        epc, vc, Ltcat::Equipamento::Epc, "Epc", { QStringLiteral("Código"), QStringLiteral("Descrição") });
    divisao->addWidget(epi);
    divisao->addWidget(epc);
    return ts;
}

QWidget* TfrmFormatacaoLTCAT::montaComplemento()
{
    QBoxLayout* v = nullptr;
    QWidget* ts = caixa(pcDetalhes, v);
    ts->setObjectName(QStringLiteral("tsComplemento"));
    auto* divisao = new QSplitter(Qt::Horizontal, ts);
    v->addWidget(divisao, 1);

    auto* esquerda = new QWidget(divisao);
    auto* ve = new QVBoxLayout(esquerda);
    ve->setContentsMargins(0, 0, 0, 0);
    auto* lInst = new QLabel(QStringLiteral("ANALISE QUANTITATIVA (Métodos, Técnicas, Instrumentos, etc)."), esquerda);
    ve->addWidget(lInst);
    dbgInstrumentos = listaEquipamento(esquerda, ve, Ltcat::Equipamento::Instrumento, "Instrumento",
        { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Dt.Calibração") });
    lInst->setBuddy(dbgInstrumentos);

    auto* lRiscos = new QLabel(QStringLiteral("ANÁLISE QUALITATIVA (métodos e possíveis riscos. (PCMSO))."), esquerda);
    ve->addWidget(lRiscos);
    dbgRiscos = lista(esquerda, "dbgRiscos",
        { QStringLiteral("R"), QStringLiteral("Cód."), QStringLiteral("eSocial"), QStringLiteral("Vs.eSocial"),
            QStringLiteral("Agente"), QStringLiteral("C"), QStringLiteral("I"), QStringLiteral("E"),
            QStringLiteral("Per."), QStringLiteral("Ins."), QStringLiteral("Apos.") },
        4);
    lRiscos->setBuddy(dbgRiscos);
    ve->addWidget(dbgRiscos, 2);
    auto* br = new QHBoxLayout;
    bbEliminaAgente = botao(esquerda, br, "bbEliminaAgente", "&Elimina Agente");
    br->addStretch();
    ve->addLayout(br);
    connect(bbEliminaAgente, &QPushButton::clicked, this, &TfrmFormatacaoLTCAT::eliminaAgente);

    pConclusao = new QGroupBox(QStringLiteral("CONCLUSÃO"), divisao);
    pConclusao->setObjectName(QStringLiteral("pConclusao"));
    // The boxes built on this form belong to the same set as those of the other tabs, so one poe
    // or valores covers the whole function.
    zk::grid::FormBuilder f(pConclusao, 1);
    m_campos->simNao(f, "cbAcordo", "ACORDO_ESPECIAL", "Acordo Especial");
    // The cell carries the label and the number box gets an empty one, so the box and the percent
    // sign stand together under a single caption.
    f.beginCell(QStringLiteral("Porcentagem:"));
    m_campos->numero(f, "edtPorcentagem", "ACORDO_PORCENTAGEM", "");
    lPorcento = new QLabel(QStringLiteral("%"), pConclusao);
    f.add(lPorcento, QString());
    f.endCell();
    f.newRow();
    m_campos->memo(f, "mFundamento", "ACORDO_NOME_FUNDAMENTO", "Fundamento Legal", 2);
    f.newRow();
    m_campos->simNao(f, "cbNR16", "LTCAT_PERTENCE_ANEXOIV", "Esses riscos constam nas atividades perigosas da NR-16 ?");
    f.newRow();
    m_campos->grau(f, "cbGrauInsalubridade", "GRAU_INSALUBRIDADE", "Grau de Insalubridade");
    f.newRow();
    m_campos->simNao(f, "cbDireito", "CONCLUSAO_DIREITO", "Direito de receber o Adicional de Insalubridade");
    f.newRow();
    m_campos->simNao(f, "cbPericulosidade", "GRAU_PERICULOSIDADE", "Periculosidade");
    f.newRow();
    m_campos->simNao(f, "cbAposentadoria", "GRAU_APOSENTADORIA_ESPECIAL", "Aposentadoria Especial");
    f.newRow();
    f.beginCell(QString());
    bbAnexoIV = new QPushButton(QStringLiteral("Anexo IV do Decreto lei 3048/99"), pConclusao);
    bbAnexoIV->setObjectName(QStringLiteral("bbAnexoIV"));
    f.add(bbAnexoIV, QString());
    bbInformacoes = new QPushButton(QStringLiteral("Informações Complementares"), pConclusao);
    bbInformacoes->setObjectName(QStringLiteral("bbInformacoes"));
    f.add(bbInformacoes, QString());
    f.endCell();
    f.newRow();
    // The returned combo box is kept only to find its label: the loop below looks for the label
    // whose buddy is this box. That depends on the form builder making the box the buddy of its
    // label.
    QWidget* exposto = m_campos->simNao(
        f, "cbExposto", "CONCLUSAO_EXPOSTO", "Exposição de forma contínua aos riscos físicos, químicos e biológicos ?");
    // The question's wording follows the function (motorcycle riders).
    for (QLabel* l : pConclusao->findChildren<QLabel*>())
        if (l->buddy() == exposto)
            lExposto = l;
    lExposto->setObjectName(QStringLiteral("lExposto"));
    lExposto->setWordWrap(true);
    connect(bbAnexoIV, &QPushButton::clicked, this, &TfrmFormatacaoLTCAT::abreAnexoIV);
    connect(bbInformacoes, &QPushButton::clicked, this, [this] {
        editaTexto(QStringLiteral("INFORMACOES_COMPL_APOSENTADORIA_ESPECIAL"), QStringLiteral("INFORM_COMPLEM"));
    });
    divisao->addWidget(esquerda);
    divisao->addWidget(pConclusao);
    divisao->setSizes({ 700, 500 });
    return ts;
}

// ---- the LTCAT list ----------------------------------------------------

void TfrmFormatacaoLTCAT::carregaLtcats(bool naUltima)
{
    // A failed read leaves the list empty, so the grid is emptied with it and no row can point at
    // an old LTCAT.
    try {
        m_ltcats = ListasLtcat::ltcats(m_dm.dbTolvane(), m_cliente);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        m_ltcats.clear();
    }
    QList<QStringList> linhas;
    for (const auto& l : std::as_const(m_ltcats))
        linhas << QStringList { QString::number(l.idLtcat), l.razaoSocial, QString::number(l.anoBase) };
    // The third argument is the row to make current. With three LTCATs and naUltima set it is 2;
    // with none it is -1, meaning no row.
    preenche(dbgLTCAT, linhas, naUltima ? int(linhas.size()) - 1 : 0);
    // Called directly so that the legend is right whether or not the grid reported a new current
    // cell.
    ltcatMudou();
}

void TfrmFormatacaoLTCAT::ltcatMudou()
{
    // The range check covers an empty grid, where the current row is -1 and the legend is blanked.
    const int i = dbgLTCAT->currentRow();
    lLegenda->setText(i >= 0 && i < m_ltcats.size() ? ListasLtcat::legenda(m_ltcats.at(i)) : QString());
}

void TfrmFormatacaoLTCAT::incluiLtcat()
{
    // The two zeros stand where alteraLtcat passes the id and base year of an existing LTCAT.
    // After an inclusion the list is read again with its first row current.
    TfrmFormatacaoLTCATManut d(m_dm, 0, 0, this);
    if (d.exec() == QDialog::Accepted && d.gravado() > 0)
        carregaLtcats(false);
}

void TfrmFormatacaoLTCAT::alteraLtcat()
{
    const int i = dbgLTCAT->currentRow();
    if (i < 0 || i >= m_ltcats.size())
        return;
    TfrmFormatacaoLTCATManut d(m_dm, m_ltcats.at(i).idLtcat, m_ltcats.at(i).anoBase, this);
    // Both conditions are needed: the dialog was accepted and it reports the id of a written
    // LTCAT. That id is then used to read the year back from the database.
    if (d.exec() == QDialog::Accepted && d.gravado() > 0) {
        // The row shows its new year; the list keeps its order until read again.
        m_ltcats[i].anoBase = int(zk::data::Sql::value(m_dm.dbTolvane(),
            QStringLiteral("SELECT ANO_BASE FROM LTCAT WHERE ID_LTCAT = :L"),
            { { QStringLiteral("L"),
                d.gravado() } }).toInt());
        dbgLTCAT->item(i, 2)->setText(QString::number(m_ltcats.at(i).anoBase));
        ltcatMudou();
    }
}

void TfrmFormatacaoLTCAT::eliminaLtcat()
{
    auto& c = m_dm.dbTolvane();
    const int id = IdLTCATSel();
    // The rules are raised as validation errors so that both end in the same message and return.
    // The empty list is tested first, because the id is 0 then and the comparison with the last
    // LTCAT would give a misleading message.
    try {
        if (m_ltcats.isEmpty())
            throw zk::ValidationError(QStringLiteral("Arquivo vazio.  Eliminação impossível."));
        if (id != Ltcat::ultimoLtcat(c, m_cliente))
            throw zk::ValidationError(
                QStringLiteral("O LTCAT selecionado não pode ser eliminado pois não é o último cadastrado."));
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        return;
    }
    // "Não" is the default answer, so a stray Enter does not delete.
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), QStringLiteral("Confirma eliminação deste registro?"),
            Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    try {
        Ltcat::eliminaLtcat(c, m_cliente, id);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    // Runs after a failure as well, so the list shows what the database really holds.
    carregaLtcats(true);
}

// ---- sectors and functions ---------------------------------------------

void TfrmFormatacaoLTCAT::carregaSetores()
{
    // Reads the sectors of the LTCAT current in the first tab. On an error the list is cleared,
    // which empties both grids.
    try {
        m_setores = ListasLtcat::setores(m_dm.dbTolvane(), m_cliente, IdLTCATSel());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        m_setores.clear();
    }
    QList<QStringList> linhas;
    for (const auto& s : std::as_const(m_setores))
        linhas << QStringList { s.codigo, s.descricao, s.formatacao };
    preenche(dbgSetores, linhas);
    // Called even with no sector, since it also clears the functions of the sector shown before.
    carregaFuncoes();
}

void TfrmFormatacaoLTCAT::carregaFuncoes()
{
    // Cleared before the row check, so that without a current sector, or after a failed read, the
    // grid ends empty instead of showing functions of another sector.
    m_funcoes.clear();
    const int i = dbgSetores->currentRow();
    if (i >= 0 && i < m_setores.size()) {
        try {
            m_funcoes = ListasLtcat::funcoes(m_dm.dbTolvane(), m_cliente, IdLTCATSel(), m_setores.at(i));
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
        }
    }
    QList<QStringList> linhas;
    for (const auto& f : std::as_const(m_funcoes))
        linhas << QStringList { f.codigo, f.descricao };
    preenche(dbgFuncoes, linhas);
}

// Brings functions, risks and EPIs in from the PCMSO and PGR, then reads the sectors again. A
// validation error stops it before the reload. Any other zk::Error is turned into a failed result,
// shown as an error, and the reload still runs.
void TfrmFormatacaoLTCAT::importa()
{
    pcManutencao->setCurrentIndex(0);
    Geral::Aguarde(QStringLiteral("Processando funções..."));
    ImportacaoLtcat::Resultado r;
    try {
        r = ImportacaoLtcat::importa(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, m_cliente, IdLTCATSel());
    } catch (const zk::ValidationError& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error& e) {
        r.falhou = true;
        r.mensagem = e.message();
    }
    // An empty text ends the waiting notice. It has to come before the message box, and the
    // validation path above does the same.
    Geral::Aguarde(QString());
    if (r.falhou)
        Dialogos::erro(r.mensagem);
    else
        Dialogos::informacao(r.mensagem, QStringLiteral("Atenção"));
    carregaSetores();
}

void TfrmFormatacaoLTCAT::eliminaAusentes()
{
    const QString texto = QStringLiteral(
        "Será feita uma varredura no ultimo pcmso  lançado e caso tenha alguma função lançada no LTCAT que não exista "
        "neste PCMSO será removida deste LTCAT.\n\nTem certeza do procedimento ?");
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), texto, Dialogos::Icone::Aviso,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    Geral::Aguarde(QStringLiteral("Processando funções..."));
    try {
        ImportacaoLtcat::eliminaFuncoesAusentes(m_dm.dbTolvane(), m_cliente, IdLTCATSel());
        // Ended here on success and in the handler on failure, so the notice never outlasts the
        // work.
        Geral::Aguarde(QString());
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }
    // The grids are read again after an error too, since they must match what is stored.
    carregaSetores();
}

void TfrmFormatacaoLTCAT::imprime()
{
    // The user's right is checked before the assistant is opened, and the LTCAT handed to it is
    // the one current in the list.
    if (!m_dm.sessao().Direitos.VerifMed_RelatorioLTCAT) {
        Dialogos::erro(QStringLiteral("Acesso negado"));
        return;
    }
    Telas::abre(Chaves::AssistenteLTCAT, IdLTCATSel(), this);
}

// ---- the open function -------------------------------------------------

void TfrmFormatacaoLTCAT::manutencaoMudou(int pagina)
{
    // Tab 1 holds the details: entering it opens the function current in the grid. The early
    // return keeps that path away from the rules for leaving.
    if (pagina == 1) {
        abreFuncao();
        return;
    }
    if (m_editando) {
        // Leaving the function is refused while it is altered.
        const QSignalBlocker b(pcManutencao);
        pcManutencao->setCurrentIndex(1);
        Dialogos::erro(QStringLiteral("Registro em edição"));
        return;
    }
    // Back on the functions tab no function is open. The methods that write test m_chave.idFuncao
    // or the lists loaded from it, so the zeroed key stops them.
    m_chave = {};
}

// Loads the function current in the grids and leaves it in read mode. All state of the function
// shown before is dropped first, so a missing row or a failed read leaves an empty screen, not a
// mix of two functions.
void TfrmFormatacaoLTCAT::abreFuncao()
{
    const int s = dbgSetores->currentRow();
    const int f = dbgFuncoes->currentRow();
    m_chave = {};
    m_carregado.clear();
    m_textos.clear();
    // Until the annex is opened for this function, grava passes no selection.
    m_anexoAberto = false;
    m_riscos.clear();
    if (s >= 0 && s < m_setores.size() && f >= 0 && f < m_funcoes.size()) {
        m_chave = { m_cliente, IdLTCATSel(), m_setores.at(s).idSetor, m_funcoes.at(f).idFuncao };
        lSetor->setText(QStringLiteral("Setor: ") + m_setores.at(s).descricao);
        lFuncao->setText(QStringLiteral("Função: ") + m_funcoes.at(f).descricao);
    } else {
        lSetor->clear();
        lFuncao->clear();
    }
    pcDetalhes->setCurrentIndex(0);
    try {
        // After an error m_carregado stays empty; editaFuncao takes that as no open function and
        // keeps "&Altera" off.
        if (m_chave.idFuncao > 0)
            m_carregado = ListasLtcat::linhaFuncao(m_dm.dbTolvane(), m_chave);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    // Keeps campoMudou from treating the filling as an edit, a second guard beside the one
    // CamposLtcat has of its own.
    m_carregando = true;
    m_campos->poe(m_carregado);
    m_carregando = false;
    m_textoAnexo = m_carregado.value(QStringLiteral("ANEXO_IV")).toString();
    carregaRiscos();
    carregaEquipamentos();
    // Called by hand, because setCurrentIndex(0) above emits nothing when the first tab was
    // already current and the labels would keep the previous function's wording.
    detalheMudou(pcDetalhes->currentIndex());
    mostraConclusao();
    editaFuncao(false);
}

void TfrmFormatacaoLTCAT::detalheMudou(int pagina)
{
    // Runs at each change of detail tab, so the PGR instruments and the wording of the exposure
    // question are read anew each time.
    dbgInstTrabalho->setRowCount(0);
    if (m_chave.idFuncao > 0) {
        try {
            auto& c = m_dm.dbTolvane();
            QList<QStringList> linhas;
            for (const auto& i : ListasLtcat::instrumentosTrabalhoPGR(c, m_cliente, m_chave.idSetor, m_chave.idFuncao))
                linhas << QStringList { QString::number(i.id), i.descricao };
            preenche(dbgInstTrabalho, linhas);
            lExposto->setText((ListasLtcat::motociclista(c, m_cliente, m_chave.idFuncao) ? kExpostoMoto : kExposto)
                + QStringLiteral(" ?"));
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
        }
    }
    // The tab is known by its object name, so its place among the tabs can change without touching
    // this test.
    pBotoes->setVisible(pcDetalhes->widget(pagina)->objectName() != QLatin1String("tsLaudos"));
}

void TfrmFormatacaoLTCAT::carregaRiscos()
{
    // Both the shown list and the stored snapshot are reset first, so a failed read cannot leave
    // the snapshot of another function to be compared at the next save.
    m_riscos.clear();
    m_gravadas.riscos = {};
    if (m_chave.idFuncao > 0) {
        try {
            // What the save checks is read first: a change in between is refused.
            m_gravadas.riscos = Ltcat::riscosGravados(m_dm.dbTolvane(), m_chave);
            m_riscos = Ltcat::riscosDaFuncao(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, m_chave,
                m_dm.parametros().gerais.MOSTRAR_SOMENTE_COD_S1_ESOCIAL() > 0);
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
        }
    }
    mostraRiscos();
}

void TfrmFormatacaoLTCAT::mostraRiscos()
{
    // Filling the cells would otherwise raise the grid's change signals for each item set.
    const QSignalBlocker b(dbgRiscos);
    const bool somenteS1 = m_dm.parametros().gerais.MOSTRAR_SOMENTE_COD_S1_ESOCIAL() > 0;
    dbgRiscos->setRowCount(int(m_riscos.size()));
    for (int i = 0; i < m_riscos.size(); ++i) {
        const Ltcat::Risco& r = m_riscos.at(i);
        const QStringList textos { r.risco, QString::number(r.idAgente), r.codeSocial, r.versaoeSocial, r.descAgente };
        for (int j = 0; j < textos.size(); ++j)
            dbgRiscos->setItem(i, j, new QTableWidgetItem(textos.at(j)));
        // The colour is used only when the parameter limits the codes to that table; otherwise an
        // empty code is left plain.
        if (somenteS1 && r.codeSocial.isEmpty()) {
            // An agent outside the current eSocial table stands out.
            dbgRiscos->item(i, 2)->setBackground(QColor(250, 219, 184));
            dbgRiscos->item(i, 2)->setForeground(Qt::black);
        }
        // The order here must match both the column headings from "C" to "Apos." and the indexes
        // in riscosDaGrade. For instance, index 3 is periculosidade and lands in column 5 + 3 = 8,
        // "Per.".
        const bool marcas[]
            = { r.continuo, r.intermitente, r.eventual, r.periculosidade, r.insalubridade, r.aposentadoria };
        for (int j = 0; j < 6; ++j) {
            auto* item = new QTableWidgetItem(sn(marcas[j]));
            // A cell drawn outside edit gets no user-checkable flag, so it shows its tick but a
            // click does not change it.
            item->setFlags(
                Qt::ItemIsEnabled | Qt::ItemIsSelectable | (m_editando ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
            item->setCheckState(marcas[j] ? Qt::Checked : Qt::Unchecked);
            dbgRiscos->setItem(i, kPrimeiraMarca + j, item);
        }
    }
}

QList<Ltcat::Risco> TfrmFormatacaoLTCAT::riscosDaGrade() const
{
    // Starts from the loaded list and replaces just the six flags, so codes and descriptions are
    // kept as read. Ticks not yet saved are included, which is what grava and eliminaAgente rely
    // on.
    QList<Ltcat::Risco> r = m_riscos;
    for (int i = 0; i < r.size() && i < dbgRiscos->rowCount(); ++i) {
        const auto marca = [&](int j) { return dbgRiscos->item(i, kPrimeiraMarca + j)->checkState() == Qt::Checked; };
        r[i].continuo = marca(0);
        r[i].intermitente = marca(1);
        r[i].eventual = marca(2);
        r[i].periculosidade = marca(3);
        r[i].insalubridade = marca(4);
        r[i].aposentadoria = marca(5);
    }
    return r;
}

// Refills the three equipment grids together. The search text and its mode narrow the EPIs alone.
// With no open function the lists stay empty and the grids are cleared.
void TfrmFormatacaoLTCAT::carregaEquipamentos()
{
    m_epis.clear();
    m_epcs.clear();
    m_instrumentos.clear();
    if (m_chave.idFuncao > 0) {
        try {
            auto& c = m_dm.dbTolvane();
            // Index 1 of the combo is "Por CA"; the flag tells the query to search by that instead
            // of the description.
            m_epis = ListasLtcat::epis(c, m_chave, edtBuscaEpi->text(), cbBuscaEpi->currentIndex() == 1);
            m_epcs = ListasLtcat::epcs(c, m_chave);
            m_instrumentos = ListasLtcat::instrumentos(c, m_chave);
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
        }
    }
    QList<QStringList> l;
    for (const auto& i : std::as_const(m_epis))
        l << QStringList { QString::number(i.id), i.descricao, i.ca };
    preenche(dbgEpis, l);
    l.clear();
    for (const auto& i : std::as_const(m_epcs))
        l << QStringList { QString::number(i.id), i.descricao };
    preenche(dbgEpcs, l);
    l.clear();
    for (const auto& i : std::as_const(m_instrumentos))
        l << QStringList { QString::number(i.id), i.descricao, i.calibracao.toString(QStringLiteral("dd/MM/yyyy")) };
    preenche(dbgInstrumentos, l);
}

// Single place that switches between reading and altering. It must be called after m_chave and
// m_carregado are set, since they decide whether there is a function to alter at all.
void TfrmFormatacaoLTCAT::editaFuncao(bool sim)
{
    m_editando = sim;
    const bool aberta = m_chave.idFuncao > 0 && !m_carregado.isEmpty();
    bbAlteraFuncao->setEnabled(aberta && !sim);
    bbRepete->setEnabled(aberta && !sim);
    bbGrava->setEnabled(sim);
    bbCancela->setEnabled(sim);
    m_campos->habilita(sim);
    bbAnexoIV->setEnabled(sim);
    bbInformacoes->setEnabled(sim);
    // The grid stays readable; its ticks change only while altering.
    for (int i = 0; i < dbgRiscos->rowCount(); ++i)
        for (int j = kPrimeiraMarca; j < dbgRiscos->columnCount(); ++j)
            if (QTableWidgetItem* item = dbgRiscos->item(i, j))
                item->setFlags(
                    sim ? item->flags() | Qt::ItemIsUserCheckable : item->flags() & ~Qt::ItemIsUserCheckable);
    // Does not depend on the edit state: eliminaAgente writes at once and works in read mode too.
    bbEliminaAgente->setEnabled(aberta);
    // With the main tabs locked, the operator cannot go back to the list and choose another LTCAT
    // under a function being altered.
    pcPrincipal->tabBar()->setEnabled(!sim);
}

void TfrmFormatacaoLTCAT::mostraConclusao()
{
    // Reads the boxes, not the loaded row, so the fields appear and vanish as the operator
    // answers. Only 1 ("Sim") shows them; 2 and no answer both hide them.
    const QVariantMap v = m_campos->valores();
    const bool acordo = v.value(QStringLiteral("ACORDO_ESPECIAL")).toInt() == 1;
    for (const char* nome : { "edtPorcentagem", "mFundamento" })
        zk::grid::FormBuilder::setFieldVisible(findChild<QWidget*>(QString::fromLatin1(nome)), acordo);
    lPorcento->setVisible(acordo);
    const bool aposentadoria = v.value(QStringLiteral("GRAU_APOSENTADORIA_ESPECIAL")).toInt() == 1;
    bbAnexoIV->setVisible(aposentadoria);
    bbInformacoes->setVisible(aposentadoria);
}

void TfrmFormatacaoLTCAT::alteraFuncao()
{
    // A function whose row could not be read has an empty m_carregado and cannot enter edit.
    if (m_chave.idFuncao <= 0 || m_carregado.isEmpty())
        return;
    editaFuncao(true);
}

QVariantMap TfrmFormatacaoLTCAT::valoresAtuais() const
{
    // The long texts have no box in m_campos. Laying them on top of the box values makes a save
    // carry both.
    QVariantMap v = m_campos->valores();
    for (auto it = m_textos.cbegin(); it != m_textos.cend(); ++it)
        v.insert(it.key(), it.value());
    return v;
}

// Reacts to a box changed by the operator: first the effects on screen, then the immediate save
// for the columns listed in colunasAutomaticas.
void TfrmFormatacaoLTCAT::campoMudou(const QString& coluna)
{
    if (m_carregando)
        return;
    if (coluna == QLatin1String("ACORDO_ESPECIAL")) {
        // Answer 2 ("Não") clears what depends on the agreement: the percentage becomes 0 and the
        // legal ground an empty text. The whole set is put back through poe, so the other boxes
        // get the values they already show.
        if (m_campos->valores().value(coluna).toInt() == 2) {
            QVariantMap zera = m_campos->valores();
            zera.insert(QStringLiteral("ACORDO_PORCENTAGEM"), 0);
            zera.insert(QStringLiteral("ACORDO_NOME_FUNDAMENTO"), QString());
            m_carregando = true;
            m_campos->poe(zera);
            m_carregando = false;
        }
        mostraConclusao();
    }
    if (coluna == QLatin1String("GRAU_APOSENTADORIA_ESPECIAL"))
        mostraConclusao();
    // Changes to other columns wait in the boxes until an automatic save or grava takes them.
    if (!m_editando || !colunasAutomaticas().contains(coluna))
        return;
    auto& c = m_dm.dbTolvane();
    try {
        // m_carregado goes along as the earlier state of the row, so it is read again right after
        // the write and the next save starts from what is now stored. The boxes are not refilled,
        // which leaves the operator's typing undisturbed.
        Ltcat::gravaCampos(c, m_chave, valoresAtuais(), m_carregado);
        m_carregado = ListasLtcat::linhaFuncao(c, m_chave);
        // The pending texts went with valoresAtuais and are now part of the row just read.
        m_textos.clear();
    } catch (const zk::Error& e) {
        // The row stays in edit: the operator sees that nothing was saved.
        Dialogos::erro(e.message());
    }
}

// Saves the whole function: row, risk flags and, where it applies, the annex selection. Gives true
// once the write has succeeded, even if the reading after it fails, and false when nothing was
// being altered or the write was refused.
bool TfrmFormatacaoLTCAT::grava()
{
    if (!m_editando)
        return false;
    QVariantMap v = valoresAtuais();
    v.insert(QStringLiteral("ANEXO_IV"), m_textoAnexo);
    // No value means the annex was not opened and its selection is not part of this save. An empty
    // list is different: the annex was opened and no item is checked.
    const std::optional<QList<int>> selecao
        = m_anexoAberto ? std::optional<QList<int>>(m_anexo->itens()) : std::nullopt;
    auto& c = m_dm.dbTolvane();
    try {
        Ltcat::gravaFuncao(c, m_chave, v, m_carregado, riscosDaGrade(), selecao, m_gravadas);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        // Returns with the function still in edit, so the values and pending texts are kept for
        // another try.
        return false;
    }
    try {
        m_carregado = ListasLtcat::linhaFuncao(c, m_chave);
        // The saved selection becomes the new reference, because abreAnexoIV reads it only at the
        // first opening for a function.
        if (selecao)
            m_gravadas.anexo = Ltcat::anexoGravado(c, m_chave);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    m_textos.clear();
    editaFuncao(false);
    // Reads the risks again along with their stored snapshot, which the save has made out of date.
    carregaRiscos();
    return true;
}

// Puts back the boxes and the annex text from m_carregado and the risk ticks from m_riscos. Since
// an automatic save renews m_carregado, this returns to the last such save, not to the moment
// "&Altera" was pressed.
void TfrmFormatacaoLTCAT::cancela()
{
    m_textos.clear();
    m_carregando = true;
    m_campos->poe(m_carregado);
    m_carregando = false;
    m_textoAnexo = m_carregado.value(QStringLiteral("ANEXO_IV")).toString();
    mostraRiscos();
    mostraConclusao();
    // Comes last, as the risk cells were just redrawn while m_editando was still set; this takes
    // their user-checkable flag away.
    editaFuncao(false);
}

// Opens the text editor for one long-text column, chave being the editor's document and coluna the
// field. An accepted text is kept in m_textos and saved with the whole function.
void TfrmFormatacaoLTCAT::editaTexto(const QString& chave, const QString& coluna)
{
    if (m_chave.idFuncao <= 0 || m_carregado.isEmpty())
        return;
    // Entered before the editor opens because grava refuses to work outside edit. If the operator
    // gives up in the editor, the function stays in edit.
    if (!m_editando)
        editaFuncao(true);
    // The editor hands the text to a row of ours; it is saved with the function.
    zk::data::DataSet linha(m_dm.dbTolvane());
    linha.setSql(QStringLiteral("SELECT ID_CLIENTE, ID_LTCAT, ID_SETOR, ID_FUNCAO, AVALIACOES, FOTO1, INFORM_COMPLEM "
                                "FROM LTCAT_FUNCOES WHERE ID_CLIENTE = :C AND ID_LTCAT = :L AND ID_SETOR = :S AND "
                                "ID_FUNCAO = :F"));
    linha.setParams({ { QStringLiteral("C"), m_chave.idCliente }, { QStringLiteral("L"), m_chave.idLtcat },
        { QStringLiteral("S"), m_chave.idSetor }, { QStringLiteral("F"), m_chave.idFuncao } });
    try {
        linha.open();
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    // A text is still pending here when its last save failed. It replaces the stored one in the
    // row, so the operator goes on from what was written and not from the old text.
    if (m_textos.contains(coluna)) {
        linha.edit();
        linha.setValue(coluna, m_textos.value(coluna));
    }
    DocumentosTexto::Contexto ctx;
    // The context points at the local row, so the row has to outlive the editor call. The answer
    // is read right after it returns.
    ctx.dataSet = &linha;
    ctx.descricao = lFuncao->text();
    Geral::EditorDeTextos(m_dm.dbTolvane(), chave, QStringLiteral("0"), m_cliente, 0, ctx);
    if (Geral::RespostaEditorDeTextos() != QLatin1String("SIM"))
        return;
    // The value is copied before cancel(), which gives up the row's own edit. The text then
    // reaches the table only through grava, together with the other columns.
    m_textos.insert(coluna, linha.value(coluna));
    linha.cancel();
    grava();
}

void TfrmFormatacaoLTCAT::eliminaAgente()
{
    // Row i of the grid is item i of m_riscos, and the same index tells eliminaRisco which agent
    // to remove. An index out of range means no agent is selected.
    const int i = dbgRiscos->currentRow();
    if (i < 0 || i >= m_riscos.size()) {
        Dialogos::erro(QStringLiteral("Arquivo vazio"));
        return;
    }
    if (Dialogos::pergunta(QStringLiteral("Cuidado"),
            QStringLiteral("Confirma eliminação deste agente (fator de risco)?"), Dialogos::Icone::Aviso,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    try {
        // The grid's ticks are passed, so flags changed but not yet saved are not lost when the
        // list comes back. The snapshot is read again because the stored set is now different, and
        // the next save would be refused against the old one.
        m_riscos = Ltcat::eliminaRisco(m_dm.dbTolvane(), m_chave, riscosDaGrade(), i, m_gravadas.riscos);
        m_gravadas.riscos = Ltcat::riscosGravados(m_dm.dbTolvane(), m_chave);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    mostraRiscos();
    // Keeps the selection near the removed row: taking row 4 of five leaves rows 0 to 3, so row 3
    // becomes current.
    if (!m_riscos.isEmpty())
        dbgRiscos->setCurrentCell(qMin(i, int(m_riscos.size()) - 1), 0);
}

// Adds an item to the open function at once, without waiting for "&Grava", so "&Cancela" does not
// take it back.
void TfrmFormatacaoLTCAT::incluiEquipamento(Ltcat::Equipamento tipo)
{
    if (m_chave.idFuncao <= 0)
        return;
    const int id = tipo == Ltcat::Equipamento::Epi ? escolheEpi()
        : tipo == Ltcat::Equipamento::Epc          ? escolheEpc()
                                                   : escolheInstrumento();
    if (id <= 0)
        return;
    QDate calibracao;
    // Only instruments carry a calibration date. For an EPI or EPC the date passed on stays null.
    if (tipo == Ltcat::Equipamento::Instrumento) {
        calibracao = pedeCalibracao();
        if (!calibracao.isValid())
            return;
    }
    try {
        Ltcat::incluiEquipamento(m_dm.dbTolvane(), m_chave, tipo, id, calibracao);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    carregaEquipamentos();
}

void TfrmFormatacaoLTCAT::eliminaEquipamento(Ltcat::Equipamento tipo)
{
    // List and grid are chosen by the same tests, since the row index of one is used in the other.
    // A kind that is neither Epi nor Epc is taken as an instrument.
    const QList<ListasLtcat::Item>& itens = tipo == Ltcat::Equipamento::Epi ? m_epis
        : tipo == Ltcat::Equipamento::Epc                                   ? m_epcs
                                                                            : m_instrumentos;
    QTableWidget* grade = tipo == Ltcat::Equipamento::Epi ? dbgEpis
        : tipo == Ltcat::Equipamento::Epc                 ? dbgEpcs
                                                          : dbgInstrumentos;
    const int i = grade->currentRow();
    if (i < 0 || i >= itens.size()) {
        Dialogos::erro(QStringLiteral("Arquivo vazio"));
        return;
    }
    // Removes the row at once and without a question, for the button and for a double click alike.
    try {
        Ltcat::eliminaEquipamento(m_dm.dbTolvane(), m_chave, tipo, itens.at(i).id);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    carregaEquipamentos();
}

// Lets the operator check the items of Anexo IV and takes back the text they compose. Text and
// items stay in memory until grava writes them.
void TfrmFormatacaoLTCAT::abreAnexoIV()
{
    if (m_chave.idFuncao <= 0)
        return;
    // The selection the dialog shows at its first opening is the one the
    // save replaces.
    if (!m_anexoAberto) {
        try {
            m_gravadas.anexo = Ltcat::anexoGravado(m_dm.dbTolvane(), m_chave);
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
            return;
        }
    }
    // The dialog is given the text as it now stands, so a second opening before the save continues
    // from the first.
    m_anexo->prepara(m_chave, m_textoAnexo);
    m_anexo->exec();
    m_textoAnexo = m_anexo->texto();
    // Set after each showing, whatever way the dialog was closed. From then on grava includes the
    // selection.
    m_anexoAberto = true;
}

void TfrmFormatacaoLTCAT::repeteCampos()
{
    // Refused while altering, because the dialog starts from m_carregado, which would lack changes
    // still waiting in the boxes.
    if (m_chave.idFuncao <= 0 || m_editando)
        return;
    TfrmClonaCamposLTCAT d(m_dm, m_chave, m_carregado, riscosDaGrade(), this);
    d.exec();
    // Read again only if something was written; this also goes back to the first detail tab.
    if (d.repetiu())
        abreFuncao();
}

// The single way out of a QDialog: "&Fecha", Esc and the window's close button end here, so one
// test covers them. While a function is altered the dialog stays open and shows its details tab.
void TfrmFormatacaoLTCAT::done(int r)
{
    if (m_editando) {
        pcPrincipal->setCurrentIndex(1);
        pcManutencao->setCurrentIndex(1);
        Dialogos::erro(QStringLiteral("Registro em edição"));
        return;
    }
    QDialog::done(r);
}

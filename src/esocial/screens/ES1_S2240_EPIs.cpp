/*
 * Edits one harmful agent's assessment and its list of protective equipment, with a small dialog
 * that asks for the CA of each item added. The opener passes its input as dynamic properties,
 * which carrega reads on the first show. The two tabs save differently: the assessment is
 * collected by avaliacao() and written only by grava, while incluiEpi and eliminaEpi write to the
 * database at once, so "&Cancela" does not undo them. m_carregado keeps the combo handlers quiet
 * until the stored values are in place. m_catalogo and m_configurados run parallel to the rows of
 * their grids.
 */
#include "esocial/screens/ES1_S2240_EPIs.h"

#include "catalogues/EquipamentosProtecao.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Dicas.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "platform/common/Error.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// "Sim" must stay at index 0 and "Não" at index 1, because poeSimNao selects by position while
// valor reads the stored letter from the item data. A new combo starts on "Sim", the first item
// added.
QComboBox* simNao(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItem(QStringLiteral("Sim"), QStringLiteral("S"));
    c->addItem(QStringLiteral("Não"), QStringLiteral("N"));
    return c;
}

// "Sim" for a stored "S", "Não" for anything else.
void poeSimNao(QComboBox* c, const QString& v)
{
    c->setCurrentIndex(v == u"S" ? 0 : 1);
}

// No selection reads as an empty string, which is different from any of the listed codes.
QString valor(const QComboBox* c)
{
    return c->currentIndex() < 0 ? QString() : c->currentData().toString();
}

// findData returns -1 for a code that is not in the list, so the combo is left without a selection
// and valor then gives an empty string. An unlisted code is not replaced by the first item.
void poeValor(QComboBox* c, const QString& v)
{
    c->setCurrentIndex(c->findData(v));
}

QDoubleSpinBox* decimal(QWidget* pai, const char* nome)
{
    auto* d = new QDoubleSpinBox(pai);
    d->setObjectName(QString::fromLatin1(nome));
    // Decimals are set before the range because the spin box rounds its limits and values to that
    // precision. A value of 1.23456 is held as 1.2346, and one outside the range is pulled to the
    // nearest limit.
    d->setDecimals(4);
    d->setRange(0, 999999999.0);
    d->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return d;
}

// The number of columns comes from the titles. carregaCatalogo and carregaConfigurados fill cells
// by column number, so reordering the titles means reordering those calls too.
QTableWidget* grade(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

} // namespace

// --- TfrmEPILancamentoESOCIAL ---------------------------------------------

TfrmEPILancamentoESOCIAL::TfrmEPILancamentoESOCIAL(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEPILancamentoESOCIAL"));
    setWindowTitle(QStringLiteral("Lançamento de EPI"));
    auto* raiz = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    edCA = new QLineEdit(this);
    edCA->setObjectName(QStringLiteral("edCA"));
    edCA->setMaxLength(255);
    f->addRow(QStringLiteral("CA"), edCA);
    raiz->addLayout(f);
    auto* botoes = new QHBoxLayout;
    bConsultaCA = new QPushButton(QStringLiteral("Consulta CA"), this);
    bConsultaCA->setObjectName(QStringLiteral("bConsultaCA"));
    bbGrava = new QPushButton(QStringLiteral("&Grava"), this);
    bbGrava->setObjectName(QStringLiteral("bbGrava"));
    bFecha = new QPushButton(QStringLiteral("Fecha"), this);
    bFecha->setObjectName(QStringLiteral("bFecha"));
    for (QPushButton* b : { bConsultaCA, bbGrava, bFecha }) {
        // Buttons in a QDialog are auto-default unless told otherwise, so Enter in the CA field
        // would press one of them and could open the browser or save by accident.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    // textEdited fires only for the operator's typing, so the setText inside does not call the
    // handler again, and a CA set by code is not changed to capitals. setText moves the cursor to
    // the end, hence the saved position: typing "a" between "12" and "4" gives "12A4" with the
    // cursor still at 3.
    connect(edCA, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edCA->cursorPosition();
        edCA->setText(t.toUpper());
        edCA->setCursorPosition(pos);
    });
    connect(bConsultaCA, &QPushButton::clicked, this, [] {
        const QUrl url = EquipamentosProtecao::enderecoConsultaCA();
        if (url.isValid())
            QDesktopServices::openUrl(url);
    });
    connect(bbGrava, &QPushButton::clicked, this, &TfrmEPILancamentoESOCIAL::grava);
    connect(bFecha, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}

void TfrmEPILancamentoESOCIAL::showEvent(QShowEvent* e)
{
    // Reset at each show, so a dialog closed without saving reads 0 even if the same object saved
    // earlier.
    m_tag = 0;
    QDialog::showEvent(e);
}

QString TfrmEPILancamentoESOCIAL::ca() const
{
    return edCA->text().trimmed();
}

// Only a CA that is not empty after trimming closes the dialog; a field holding just spaces counts
// as empty. After the message the dialog stays open with what was typed.
void TfrmEPILancamentoESOCIAL::grava()
{
    if (ca().isEmpty()) {
        Dialogos::erro(
            QStringLiteral("O CA é obrigatório.\rFavor informar o CA e na dúvida, clique no botão abaixo para "
                           "consulta or CA no MTE !!!"));
        return;
    }
    // incluiEpi tests this mark and not the result of exec(), so it has to be set before accept().
    m_tag = 1;
    accept();
}

// --- TfrmES1_S2240_EPIs ----------------------------------------------------

TfrmES1_S2240_EPIs::TfrmES1_S2240_EPIs(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmES1_S2240_EPIs"));
    setWindowTitle(QStringLiteral("Edição do Agente Nocivo"));
    auto* raiz = new QVBoxLayout(this);
    pcPrincipal = new QTabWidget(this);
    pcPrincipal->setObjectName(QStringLiteral("pcPrincipal"));

    // This page holds every control that campo() can return, which is why grava goes back to tab 0
    // before giving focus to a faulty one.
    auto* basicas = new QWidget(pcPrincipal);
    basicas->setObjectName(QStringLiteral("tsInformacoesBasicas"));
    auto* lb = new QVBoxLayout(basicas);
    auto* rInfo = new QLabel(QStringLiteral("Agente:"), basicas);
    mmInformacoes = new QPlainTextEdit(basicas);
    mmInformacoes->setObjectName(QStringLiteral("mmInformacoes"));
    mmInformacoes->setReadOnly(true);
    // Its four lines, and no more: the dialog fits a small screen's height.
    mmInformacoes->setFixedHeight(mmInformacoes->fontMetrics().lineSpacing() * 4 + 12);
    rInfo->setBuddy(mmInformacoes);
    lb->addWidget(rInfo);
    lb->addWidget(mmInformacoes);
    // Lists and numbers keep the width of what they hold; only texts take the row.
    auto* fTipo = new QFormLayout;
    fTipo->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    // The code lives in the item data and the text is only for display. tipoMudou and carrega
    // compare against "1" and "2", so texts may change but these codes may not.
    cbTipoAvaliacao = new QComboBox(basicas);
    cbTipoAvaliacao->setObjectName(QStringLiteral("cbTipoAvaliacao"));
    cbTipoAvaliacao->addItem(QStringLiteral("1 - Quantitativa"), QStringLiteral("1"));
    cbTipoAvaliacao->addItem(QStringLiteral("2 - Qualitativa"), QStringLiteral("2"));
    fTipo->addRow(QStringLiteral("Tipo de Avaliação"), cbTipoAvaliacao);
    lb->addLayout(fTipo);
    gbDadosQuantitativos = new QGroupBox(QStringLiteral("Dados Quantitativos"), basicas);
    gbDadosQuantitativos->setObjectName(QStringLiteral("gbDadosQuantitativos"));
    auto* fq = new QFormLayout(gbDadosQuantitativos);
    fq->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    edTecnica = new QLineEdit(gbDadosQuantitativos);
    edTecnica->setObjectName(QStringLiteral("edTecnica"));
    edTecnica->setMaxLength(40);
    edIntensidade = decimal(gbDadosQuantitativos, "edIntensidade");
    edLimite = decimal(gbDadosQuantitativos, "edLimite");
    cbUnidade = new QComboBox(gbDadosQuantitativos);
    cbUnidade->setObjectName(QStringLiteral("cbUnidade"));
    // The unit has no item data: avaliacao() passes on its position in this list, so the order of
    // unidadesMedida() is part of the value.
    cbUnidade->addItems(eSocial::unidadesMedida());
    fq->addRow(QStringLiteral("Técnica Utilizada"), edTecnica);
    fq->addRow(QStringLiteral("Intensidade de Concentração"), edIntensidade);
    fq->addRow(QStringLiteral("Limite de Tolerância"), edLimite);
    fq->addRow(QStringLiteral("Dose ou Unidade de Medida"), cbUnidade);
    lb->addWidget(gbDadosQuantitativos);

    auto* fp = new QFormLayout;
    fp->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    cbEPC = new QComboBox(basicas);
    cbEPC->setObjectName(QStringLiteral("cbEPC"));
    // Codes run 2, 1, 0 from the top, so the index is not the code: index 0 means "2". Use valor
    // and poeValor here and on cbEPIUtiliza, not the index.
    cbEPC->addItem(QStringLiteral("Implementa"), QStringLiteral("2"));
    cbEPC->addItem(QStringLiteral("Não implementa"), QStringLiteral("1"));
    cbEPC->addItem(QStringLiteral("Não se aplica"), QStringLiteral("0"));
    fp->addRow(QStringLiteral("O empregador implementa medidas de proteção coletiva (EPC)\r\nparaeliminar ou reduzir a "
                              "exposição dos trabalhadores ao fator de risco?"),
        cbEPC);
    cbEPCEficaz = simNao(basicas, "cbEPCEficaz");
    fp->addRow(QStringLiteral("Os EPCs são eficazes na neutralização dos riscos ao trabalhador?"), cbEPCEficaz);
    cbEPIUtiliza = new QComboBox(basicas);
    cbEPIUtiliza->setObjectName(QStringLiteral("cbEPIUtiliza"));
    cbEPIUtiliza->addItem(QStringLiteral("Utilizado"), QStringLiteral("2"));
    cbEPIUtiliza->addItem(QStringLiteral("Não utilizado"), QStringLiteral("1"));
    cbEPIUtiliza->addItem(QStringLiteral("Não se aplica"), QStringLiteral("0"));
    fp->addRow(QStringLiteral("Utilização de EPI"), cbEPIUtiliza);
    cbEPIEficaz = simNao(basicas, "cbEPIEficaz");
    fp->addRow(QStringLiteral("Os EPIs são eficazes na neutralização do risco ao trabalhador ?"), cbEPIEficaz);
    cbMedProtecao = simNao(basicas, "cbMedProtecao");
    fp->addRow(QStringLiteral("Foi tentada a implementação de medidas de proteção coletiva."), cbMedProtecao);
    cbCondFuncto = simNao(basicas, "cbCondFuncto");
    fp->addRow(QStringLiteral("Foram observadas as condições de funcionamento."), cbCondFuncto);
    cbUsoInint = simNao(basicas, "cbUsoInint");
    fp->addRow(QStringLiteral("Foi observado o uso ininterrupto"), cbUsoInint);
    cbPrzValid = simNao(basicas, "cbPrzValid");
    fp->addRow(QStringLiteral("Foi observado o prazo de validade do CA."), cbPrzValid);
    cbPeriodicTroca = simNao(basicas, "cbPeriodicTroca");
    fp->addRow(QStringLiteral("É observada a periodicidade de troca."), cbPeriodicTroca);
    cbHigienizacao = simNao(basicas, "cbHigienizacao");
    fp->addRow(QStringLiteral("É observada a higienização."), cbHigienizacao);
    auto* linhaProc = new QHBoxLayout;
    edNrProcJud = new QLineEdit(basicas);
    edNrProcJud->setObjectName(QStringLiteral("edNrProcJud"));
    edNrProcJud->setMaxLength(21);
    bAjudaProcesso = new QPushButton(QStringLiteral("?"), basicas);
    bAjudaProcesso->setObjectName(QStringLiteral("bAjudaProcesso"));
    bAjudaProcesso->setToolTip(QStringLiteral("Ajuda"));
    bAjudaProcesso->setAutoDefault(false);
    linhaProc->addWidget(edNrProcJud);
    linhaProc->addWidget(bAjudaProcesso);
    fp->addRow(QStringLiteral("Nr.Processo Judicial"), linhaProc);
    lb->addLayout(fp);
    lb->addStretch(1);
    pcPrincipal->addTab(basicas, QStringLiteral("Informações Básicas"));

    auto* epis = new QWidget(pcPrincipal);
    epis->setObjectName(QStringLiteral("tsEPIs"));
    // Three columns: the catalogue on the left, the buttons in the middle and the agent's own
    // items on the right. Equal stretch gives both grids the same share of the width.
    auto* le = new QHBoxLayout(epis);
    auto* esq = new QVBoxLayout;
    auto* rCat = new QLabel(QStringLiteral("EPIs Cadastrados"), epis);
    edPesquisaEpi = new QLineEdit(epis);
    edPesquisaEpi->setObjectName(QStringLiteral("edPesquisaEpi"));
    rCat->setBuddy(edPesquisaEpi);
    dbgCatalogo
        = grade(epis, "dbgCatalogo", { QStringLiteral("Código"), QStringLiteral("CA"), QStringLiteral("Descrição") });
    esq->addWidget(rCat);
    esq->addWidget(edPesquisaEpi);
    esq->addWidget(dbgCatalogo, 1);
    auto* meio = new QVBoxLayout;
    bbInclui = new QPushButton(QStringLiteral("Inclui"), epis);
    bbInclui->setObjectName(QStringLiteral("bbInclui"));
    bbElimina = new QPushButton(QStringLiteral("Elimina"), epis);
    bbElimina->setObjectName(QStringLiteral("bbElimina"));
    bbCadastroEpis = new QPushButton(QStringLiteral("Cadastro de EPIs"), epis);
    bbCadastroEpis->setObjectName(QStringLiteral("bbCadastroEpis"));
    meio->addStretch(1);
    for (QPushButton* b : { bbInclui, bbElimina, bbCadastroEpis }) {
        b->setAutoDefault(false);
        meio->addWidget(b);
    }
    meio->addStretch(1);
    auto* dir = new QVBoxLayout;
    dir->addWidget(new QLabel(QStringLiteral("EPIs do agente"), epis));
    dbgConfigurados = grade(epis, "dbgConfigurados",
        { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("CA"), QStringLiteral("Eficaz") });
    dir->addWidget(dbgConfigurados, 1);
    le->addLayout(esq, 1);
    le->addLayout(meio);
    le->addLayout(dir, 1);
    pcPrincipal->addTab(epis, QStringLiteral("EPIs"));
    raiz->addWidget(pcPrincipal, 1);

    auto* botoes = new QHBoxLayout;
    bbGrava = new QPushButton(QStringLiteral("&Grava"), this);
    bbGrava->setObjectName(QStringLiteral("bbGrava"));
    bbCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    bbCancela->setObjectName(QStringLiteral("bbCancela"));
    botoes->addStretch(1);
    for (QPushButton* b : { bbGrava, bbCancela }) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    // With the strip the styling adds, the 700 px a 1366×768 desktop leaves.
    resize(1000, 670);

    // This handler and the two after it react only once m_carregado is set. While carrega fills
    // the controls, a change of index is not a choice of the operator and must not trigger
    // defaults.
    connect(cbTipoAvaliacao, &QComboBox::currentIndexChanged, this, [this] {
        if (m_carregado)
            tipoMudou();
    });
    // Choosing "2" sets the effectiveness answer to "Sim"; "1" and "0" set it to "Não". It is only
    // a starting value, and the operator may change it afterwards.
    connect(cbEPC, &QComboBox::currentIndexChanged, this, [this] {
        if (m_carregado)
            poeSimNao(cbEPCEficaz, valor(cbEPC) == u"2" ? QStringLiteral("S") : QStringLiteral("N"));
    });
    connect(cbEPIUtiliza, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_carregado)
            return;
        // One answer drives seven: code "2" turns all of them to "Sim", any other code to "Não".
        // Answers given one by one before are overwritten, whereas a stored mix, such as "2" with
        // one "N", loads unchanged because of the guard above.
        const QString v = valor(cbEPIUtiliza) == u"2" ? QStringLiteral("S") : QStringLiteral("N");
        for (QComboBox* c :
            { cbEPIEficaz, cbMedProtecao, cbCondFuncto, cbUsoInint, cbPrzValid, cbPeriodicTroca, cbHigienizacao })
            poeSimNao(c, v);
    });
    connect(edPesquisaEpi, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edPesquisaEpi->cursorPosition();
        edPesquisaEpi->setText(t.toUpper());
        edPesquisaEpi->setCursorPosition(pos);
        // The catalogue is queried again at each keystroke, after the text has been put in
        // capitals, so the search uses the same text the operator sees.
        carregaCatalogo();
    });
    connect(bAjudaProcesso, &QPushButton::clicked, this,
        [] { Geral2::DicasSistema(QStringLiteral("S-2240_NR_PROCESSO_JUDICIAL")); });
    connect(bbInclui, &QPushButton::clicked, this, &TfrmES1_S2240_EPIs::incluiEpi);
    connect(bbElimina, &QPushButton::clicked, this, &TfrmES1_S2240_EPIs::eliminaEpi);
    connect(dbgCatalogo, &QTableWidget::cellDoubleClicked, this, &TfrmES1_S2240_EPIs::incluiEpi);
    connect(dbgConfigurados, &QTableWidget::cellDoubleClicked, this, &TfrmES1_S2240_EPIs::eliminaEpi);
    connect(bbCadastroEpis, &QPushButton::clicked, this, [this] {
        if (!m_dm.sessao().Direitos.VerifEPI) {
            Dialogos::erro(QStringLiteral("Acesso Negado"));
            return;
        }
        Telas::abre(Chaves::Epis, this);
        // Refilled after the registry returns, so items added or changed there can be picked
        // straight away.
        carregaCatalogo();
    });
    connect(bbGrava, &QPushButton::clicked, this, &TfrmES1_S2240_EPIs::grava);
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}

void TfrmES1_S2240_EPIs::showEvent(QShowEvent* e)
{
    // Loading comes before the base call so the dialog appears already filled, and happens once:
    // showing it again keeps unsaved input.
    if (!m_carregado)
        carrega();
    QDialog::showEvent(e);
}

void TfrmES1_S2240_EPIs::carrega()
{
    // The properties must be set before the first show, since they are not read again. One that
    // was not set converts to 0 or to an empty text, and with an idEscopo of 0 the agent is not
    // read and m_agente keeps its initial values.
    m_idEscopo = property("idEscopo").toInt();
    m_idCodigo = property("idCodigo").toInt();
    if (m_idEscopo > 0) {
        try {
            m_agente = eSocial::carregaAgente(m_dm.dbTolvane(), m_idEscopo, m_idCodigo);
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
        }
    }
    const QString descricao = property("descricaoOrdenada").toString();
    setWindowTitle(QStringLiteral("Edição do Risco (%1...)").arg(descricao));
    carregaCatalogo();
    const eSocial::AvaliacaoAgente& a = m_agente.avaliacao;
    poeValor(cbTipoAvaliacao, a.tipoAvaliacao);
    edTecnica->setText(a.tecnica);
    edIntensidade->setValue(a.intensidade);
    edLimite->setValue(a.limite);
    cbUnidade->setCurrentIndex(eSocial::indiceUnidade(a.unidade));
    // The two "utiliza" combos only select a code here; the answers that depend on them come from
    // the stored record in the lines below, not from the handlers.
    poeValor(cbEPC, a.epcUtiliza);
    poeValor(cbEPIUtiliza, a.epiUtiliza);
    poeSimNao(cbEPCEficaz, a.epcEficaz);
    poeSimNao(cbEPIEficaz, a.epiEficaz);
    poeSimNao(cbMedProtecao, a.medProtecao);
    poeSimNao(cbCondFuncto, a.condFuncto);
    poeSimNao(cbUsoInint, a.usoInint);
    poeSimNao(cbPrzValid, a.przValid);
    poeSimNao(cbPeriodicTroca, a.periodicTroca);
    poeSimNao(cbHigienizacao, a.higienizacao);
    edNrProcJud->setText(a.nrProcJud);
    // Set directly because tipoMudou does not run during loading. Only "2" hides the group, so a
    // record with no type yet still shows the quantitative fields.
    gbDadosQuantitativos->setVisible(a.tipoAvaliacao != u"2");
    carregaConfigurados();
    QString funcoes;
    // The slash goes before each name, the first included: functions A and B appear as "/A/B", and
    // an agent without functions shows nothing after the label.
    for (const QString& f : std::as_const(m_agente.funcoes))
        funcoes += u'/' + f;
    // Builds the four lines the box is sized for. The two table codes go into one arg() call,
    // which fills %2 and %3 in a single pass, so a percent sign inside the first code cannot be
    // taken for a marker.
    mmInformacoes->setPlainText(QStringLiteral("SETOR: ") + m_agente.setor + u'\n' + QStringLiteral("FUNÇÕES: ")
        + funcoes + u'\n'
        + QStringLiteral("AGENTE: (Código:%1)     (Cód.Tabela24: %2)     ( Cód.Tabela23_Antiga: %3)")
              .arg(m_agente.idAgente)
              .arg(m_agente.codigoTabela24, m_agente.codigoTabela23)
        + u'\n' + QStringLiteral("DESCRIÇÃO: ") + descricao);
    mmInformacoes->moveCursor(QTextCursor::Start);
    pcPrincipal->setCurrentIndex(0);
    const bool leitura = property("somenteLeitura").toBool();
    bbGrava->setEnabled(!leitura);
    bbInclui->setEnabled(!leitura);
    bbElimina->setEnabled(!leitura);
    // Set last: from here on the combo handlers act on changes, and a later show no longer
    // reloads.
    m_carregado = true;
}

// Runs when the operator changes the type. Going to "2" empties the quantitative fields as well as
// hiding them, because avaliacao() reads hidden controls too and old figures would otherwise be
// saved. Going back to "1" shows the group empty; the earlier figures are not restored.
void TfrmES1_S2240_EPIs::tipoMudou()
{
    if (valor(cbTipoAvaliacao) == u"2") {
        gbDadosQuantitativos->hide();
        edTecnica->clear();
        edIntensidade->setValue(0);
        edLimite->setValue(0);
        cbUnidade->setCurrentIndex(0);
    } else if (valor(cbTipoAvaliacao) == u"1")
        gbDadosQuantitativos->show();
}

// Gathers the values as they stand on screen, without checking them; the checks surface as
// exceptions from gravaAgente, which grava handles.
eSocial::AvaliacaoAgente TfrmES1_S2240_EPIs::avaliacao() const
{
    eSocial::AvaliacaoAgente a;
    a.tipoAvaliacao = valor(cbTipoAvaliacao);
    a.tecnica = edTecnica->text();
    a.intensidade = edIntensidade->value();
    a.limite = edLimite->value();
    // The unit is handed over as its list position in text form: the fourth entry becomes "3", and
    // no selection becomes an empty string. carrega turns the stored text back into an index
    // through indiceUnidade.
    a.unidade = cbUnidade->currentIndex() < 0 ? QString() : QString::number(cbUnidade->currentIndex());
    a.epcUtiliza = valor(cbEPC);
    a.epcEficaz = valor(cbEPCEficaz);
    a.epiUtiliza = valor(cbEPIUtiliza);
    a.epiEficaz = valor(cbEPIEficaz);
    a.medProtecao = valor(cbMedProtecao);
    a.condFuncto = valor(cbCondFuncto);
    a.usoInint = valor(cbUsoInint);
    a.przValid = valor(cbPrzValid);
    a.periodicTroca = valor(cbPeriodicTroca);
    a.higienizacao = valor(cbHigienizacao);
    a.nrProcJud = edNrProcJud->text().trimmed();
    return a;
}

// Translates the column named by a ValidationError into its control. A column that is not in the
// table gives a null pointer, which grava tests before setting the focus.
QWidget* TfrmES1_S2240_EPIs::campo(const QString& coluna) const
{
    const QHash<QString, QWidget*> campos { { QStringLiteral("TIPO_AVALIACAO"), cbTipoAvaliacao },
        { QStringLiteral("TECNICA_UTILIZADA"), edTecnica }, { QStringLiteral("LIMITE_TOLERANCIA"), edLimite },
        { QStringLiteral("UNIDADE_MEDIDA"), cbUnidade }, { QStringLiteral("EPC_UTILIZA"), cbEPC },
        { QStringLiteral("EPC_EFICAZ"), cbEPCEficaz }, { QStringLiteral("EPI_UTILIZA"), cbEPIUtiliza },
        { QStringLiteral("EPI_EFICAZ"), cbEPIEficaz }, { QStringLiteral("EPICOMPL_MEDPROTECAO"), cbMedProtecao },
        { QStringLiteral("EPICOMPL_CONDFUNCTO"), cbCondFuncto }, { QStringLiteral("EPICOMPL_USOININT"), cbUsoInint },
        { QStringLiteral("EPICOMPL_PRZVALID"), cbPrzValid },
        { QStringLiteral("EPICOMPL_PERIODICTROCA"), cbPeriodicTroca },
        { QStringLiteral("EPICOMPL_HIGIENIZACAO"), cbHigienizacao } };
    return campos.value(coluna);
}

// Closes the dialog only when gravaAgente returns normally; each handler returns early, so the
// input stays on screen. The specific handlers stand before zk::Error because the first one that
// matches is taken. m_agente.carregado goes along with the new values, and a change made elsewhere
// comes back as a ConflictError.
void TfrmES1_S2240_EPIs::grava()
{
    try {
        eSocial::gravaAgente(
            m_dm.dbTolvane(), m_idEscopo, m_idCodigo, avaliacao(), m_agente.codigoTabela24, m_agente.carregado);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        // The tab has to be switched first, since a control on a hidden page cannot visibly take
        // the focus.
        pcPrincipal->setCurrentIndex(0);
        if (QWidget* w = campo(e.field()))
            w->setFocus();
        return;
    } catch (const zk::ConflictError& e) {
        // Another desk changed the agent: the operator's input stays.
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error&) {
        // A failed write keeps the editor open with what was typed.
        Dialogos::erro(QStringLiteral("Ocorreram erros. Tente novamente !!!"));
        return;
    }
    accept();
}

void TfrmES1_S2240_EPIs::carregaCatalogo()
{
    // The row is remembered by number, before the refill changes it, and not by item. After a
    // narrower search the same row may hold a different item.
    const int linha = dbgCatalogo->currentRow();
    m_catalogo = eSocial::catalogoEpi(m_dm.dbTolvane(), edPesquisaEpi->text());
    dbgCatalogo->setRowCount(int(m_catalogo.size()));
    for (int i = 0; i < m_catalogo.size(); ++i) {
        dbgCatalogo->setItem(i, 0, new QTableWidgetItem(QString::number(m_catalogo[i].id)));
        dbgCatalogo->setItem(i, 1, new QTableWidgetItem(m_catalogo[i].ca));
        dbgCatalogo->setItem(i, 2, new QTableWidgetItem(m_catalogo[i].descricao));
    }
    dbgCatalogo->resizeColumnsToContents();
    // The bound keeps the row inside the new list: row 7 of a list now 5 long becomes 4, and -1,
    // when nothing was current, becomes 0. An empty result selects nothing.
    if (!m_catalogo.isEmpty())
        dbgCatalogo->setCurrentCell(qBound(0, linha, int(m_catalogo.size()) - 1), 0);
}

// Reads the agent's items again from the database, so the grid shows what is stored and not what
// the last action attempted. The first row becomes current after each reload.
void TfrmES1_S2240_EPIs::carregaConfigurados()
{
    m_configurados = eSocial::episDoAgente(m_dm.dbTolvane(), m_idEscopo, m_idCodigo);
    dbgConfigurados->setRowCount(int(m_configurados.size()));
    for (int i = 0; i < m_configurados.size(); ++i) {
        const auto& e = m_configurados[i];
        dbgConfigurados->setItem(i, 0, new QTableWidgetItem(QString::number(e.idEpi)));
        dbgConfigurados->setItem(i, 1, new QTableWidgetItem(e.descricao));
        dbgConfigurados->setItem(i, 2, new QTableWidgetItem(e.ca));
        dbgConfigurados->setItem(i, 3, new QTableWidgetItem(e.eficaz));
    }
    dbgConfigurados->resizeColumnsToContents();
    if (!m_configurados.isEmpty())
        dbgConfigurados->setCurrentCell(0, 0);
}

void TfrmES1_S2240_EPIs::incluiEpi()
{
    if (m_catalogo.isEmpty()) {
        Dialogos::erro(QStringLiteral("Arquivo vazio. Não existem EPIs cadastrados"));
        return;
    }
    // With no current row the first item is taken; the empty test above makes index 0 valid.
    const int i = qMax(0, dbgCatalogo->currentRow());
    const eSocial::EpiCatalogo item = m_catalogo[i];
    // The duplicate check comes before the CA prompt, so the operator is not asked for a CA that
    // would then be refused. The list is reloaded because the item may have been added since it
    // was last read.
    if (eSocial::epiLancado(m_dm.dbTolvane(), m_idEscopo, m_idCodigo, item.id)) {
        Dialogos::erro(QStringLiteral("EPI Já lançado."));
        carregaConfigurados();
        return;
    }
    TfrmEPILancamentoESOCIAL d(this);
    // The catalogue's CA is only a proposal: what is stored is the text left in the field, trimmed
    // by ca(), so it may differ from the catalogue.
    d.edCA->setText(item.ca);
    d.exec();
    if (d.tag() == 1) {
        try {
            eSocial::incluiEpi(m_dm.dbTolvane(), m_idEscopo, m_idCodigo, item.id, d.ca());
        } catch (const zk::ValidationError& e) {
            Dialogos::erro(e.message());
        } catch (const zk::Error&) {
            // Rolled back; the list shows what is stored.
        }
    }
    // Reached after success, cancellation and a handled failure alike, so the grid matches the
    // database in each case.
    carregaConfigurados();
}

// Removes the current item from the database at once, without waiting for "&Grava". The key comes
// from the row itself, its idCodigo and idEpi, together with the scope of the dialog.
void TfrmES1_S2240_EPIs::eliminaEpi()
{
    if (m_configurados.isEmpty()) {
        Dialogos::erro(QStringLiteral("Arquivo vazio"));
        return;
    }
    const int i = qMax(0, dbgConfigurados->currentRow());
    try {
        eSocial::eliminaEpi(m_dm.dbTolvane(), m_idEscopo, m_configurados[i].idCodigo, m_configurados[i].idEpi);
    } catch (const zk::Error&) {
        // Rolled back; the list shows what is stored.
    }
    carregaConfigurados();
}

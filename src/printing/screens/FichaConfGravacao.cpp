/*
 * Asks what to print for a record and turns the ticks into a SelecaoImpressao. The constructor
 * builds the widgets once; prepara then loads one record into them and has to run before each
 * showing, since the same window can serve many records. The toggle handlers keep the extra panels
 * in step with the ticks. ok checks and saves before it sets Tag to 1, done settles Tag on every
 * way out, and selecao is read after the window has closed.
 */
#include "printing/screens/FichaConfGravacao.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Variantes.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesFicha.h"
#include "platform/common/Error.h"
#include "printing/screens/HostFicha.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace ImpressaoFicha;

namespace {

QCheckBox* caixa(QWidget* pai, const char* nome, const QString& rotulo)
{
    auto* c = new QCheckBox(rotulo, pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QWidget* painel(QWidget* pai, const char* nome)
{
    auto* p = new QWidget(pai);
    p->setObjectName(QString::fromLatin1(nome));
    // The row layout is attached here, so callers add their fields through layout().
    auto* l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    return p;
}

QLineEdit* edicao(QWidget* pai, const char* nome, bool soLeitura = false)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(soLeitura);
    return e;
}

// A pair "Sim" / "Não" in a panel, "Não" by default.
void simNao(QWidget* p, const QString& rotulo, const char* nome, QRadioButton*& sim, QRadioButton*& nao)
{
    p->layout()->addWidget(new QLabel(rotulo, p));
    // Radio buttons with the same parent exclude one another, so each pair needs a panel of its
    // own; two pairs in one panel would act as a single group of four.
    sim = new QRadioButton(QStringLiteral("Sim"), p);
    // Both object names come from `nome`: "rgUtilizarGerador" gives "rgUtilizarGeradorSim" and
    // "rgUtilizarGeradorNao".
    sim->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Sim"));
    nao = new QRadioButton(QStringLiteral("Não"), p);
    nao->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Nao"));
    nao->setChecked(true);
    p->layout()->addWidget(sim);
    p->layout()->addWidget(nao);
}

} // namespace

TfrmFichaConfGravacao::TfrmFichaConfGravacao(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmFichaConfGravacao"));
    setWindowTitle(QStringLiteral("Confirma a Gravação ?"));
    monta();
}

// Returns the dialog that belongs to the record list around `w`, making it on first use. The owner
// is the nearest TfrmFichaMedicaTipo going up from `w` itself, or the topmost ancestor when there
// is none. Qt deletes the dialog together with that owner, so callers keep only the reference and
// must not delete it.
TfrmFichaConfGravacao& TfrmFichaConfGravacao::daLista(TDMBase& dm, QWidget& w)
{
    QWidget* dono = nullptr;
    for (QWidget* x = &w; x; x = x->parentWidget()) {
        dono = x;
        // Compared by text, so no header of that class is needed, but renaming the class would
        // send the walk on to the topmost widget without a compile error.
        if (qstrcmp(x->metaObject()->className(), "TfrmFichaMedicaTipo") == 0)
            break;
    }
    // Direct children only, so that a dialog owned by some widget deeper in the tree is not taken
    // for this owner's.
    if (auto* d = dono->findChild<TfrmFichaConfGravacao*>(QString(), Qt::FindDirectChildrenOnly))
        return *d;
    return *new TfrmFichaConfGravacao(dm, dono);
}

void TfrmFichaConfGravacao::monta()
{
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Seleção de Impressão"), this);
    titulo->setObjectName(QStringLiteral("lTitulo"));
    raiz->addWidget(titulo);
    pcPaginas = new QTabWidget(this);
    pcPaginas->setObjectName(QStringLiteral("pcPaginas"));
    raiz->addWidget(pcPaginas);

    // "ASO  e Ficha Médica".
    auto* p1 = new QWidget(pcPaginas);
    p1->setObjectName(QStringLiteral("tsAsoFicha"));
    auto* l1 = new QVBoxLayout(p1);
    cgImprimir = new QGroupBox(QStringLiteral("Imprimir:"), p1);
    cgImprimir->setObjectName(QStringLiteral("cgImprimir"));
    auto* li = new QVBoxLayout(cgImprimir);
    // The order fixes the indexes used in prepara, ok and selecao: 0 is the record, 1 the ASO, 2
    // the header.
    const char* nomes[3] = { "cgImprimirFicha", "cgImprimirAso", "cgImprimirCabecalho" };
    const QString rotulos[3] = { QStringLiteral("Ficha Médica"), QStringLiteral("ASO"), QStringLiteral("Cabeçalho") };
    for (int i = 0; i < 3; ++i) {
        cgImprimirItens[i] = caixa(cgImprimir, nomes[i], rotulos[i]);
        li->addWidget(cgImprimirItens[i]);
    }
    l1->addWidget(cgImprimir);
    cgAsoEspecifico = new QGroupBox(QStringLiteral("Aso Específico - 4 Vias"), p1);
    cgAsoEspecifico->setObjectName(QStringLiteral("cgAsoEspecifico"));
    auto* le = new QVBoxLayout(cgAsoEspecifico);
    cgImprimirGrafico = caixa(cgAsoEspecifico, "cgImprimirGrafico", QStringLiteral("Imprimir o Aso Específico"));
    cgDataExame = caixa(cgAsoEspecifico, "cgDataExame", QStringLiteral("Não mostrar Data do Exame"));
    cgDataProxPeriodico
        = caixa(cgAsoEspecifico, "cgDataProxPeriodico", QStringLiteral("Não mostrar Data do Próximo Periódico"));
    cgLocaleData = caixa(cgAsoEspecifico, "cgLocaleData", QStringLiteral("Não mostrar Local e Data de Emissão"));
    cg4Vias = caixa(cgAsoEspecifico, "cg4Vias", QStringLiteral("Imprimir o Aso Gráfico em 4 vias."));
    for (QCheckBox* c : { cgImprimirGrafico, cgDataExame, cgDataProxPeriodico, cgLocaleData, cg4Vias })
        le->addWidget(c);
    l1->addWidget(cgAsoEspecifico);
    cgVariante23Anamnese = caixa(p1, "cgVariante23Anamnese", QStringLiteral("Mostrar Codigo GEAP  e Validade"));
    cgVariante23Anamnese->setChecked(true);
    cgNaoMostrarExameClinico
        = caixa(p1, "cgNaoMostrarExameClinico", QStringLiteral("Não mostrar o exame clinico no Aso."));
    cgAsoVariante23Modelo2
        = caixa(p1, "cgAsoVariante23Modelo2", QStringLiteral("Imprimir ASO - Modelo 2 (Papel Timbrado)"));
    cgEspiroCOVID19 = caixa(p1, "cgEspiroCOVID19", QStringLiteral("Especial COVID-19"));
    for (QCheckBox* c : { cgVariante23Anamnese, cgNaoMostrarExameClinico, cgAsoVariante23Modelo2, cgEspiroCOVID19 })
        l1->addWidget(c);
    l1->addStretch();
    pcPaginas->addTab(p1, QStringLiteral("ASO  e Ficha Médica"));

    // "Formulários Diversos".
    auto* p2 = new QWidget(pcPaginas);
    p2->setObjectName(QStringLiteral("tsFormularios"));
    auto* l2 = new QVBoxLayout(p2);
    cgImprimirForms = new QGroupBox(p2);
    cgImprimirForms->setObjectName(QStringLiteral("cgImprimirForms"));
    auto* grade = new QGridLayout(cgImprimirForms);
    // A third of the forms, rounded up, filled column by column. With 41 forms, (41 + 2) / 3 gives
    // 14 rows: index 14 opens the second column and index 40 lands in row 12 of the third.
    const int porColuna = (kFormularios + 2) / 3;
    for (int i = 0; i < kFormularios; ++i) {
        cgForms[i] = new QCheckBox(formularios().at(i).rotulo, cgImprimirForms);
        // Object names count the forms from 1 while the array counts from 0: form 6 is cgForms[5].
        cgForms[i]->setObjectName(QStringLiteral("cgImprimirForms%1").arg(i + 1));
        grade->addWidget(cgForms[i], i % porColuna, i / porColuna);
        connect(cgForms[i], &QCheckBox::toggled, this, [this] { formsMudaram(); });
    }
    l2->addWidget(cgImprimirForms);

    pAudiometro = painel(p2, "pAudiometro");
    pAudiometro->layout()->addWidget(new QLabel(QStringLiteral("Audiômetro Utilizado"), pAudiometro));
    edtAudiometro = edicao(pAudiometro, "edtAudiometro", true);
    pAudiometro->layout()->addWidget(edtAudiometro);
    pAudiometro->layout()->addWidget(new QLabel(QStringLiteral("Data Calibração"), pAudiometro));
    edtDataCalibracao = edicao(pAudiometro, "edtDataCalibracao", true);
    pAudiometro->layout()->addWidget(edtDataCalibracao);
    pAudiometro->layout()->addWidget(new QLabel(QStringLiteral("Exame Ocupacional"), pAudiometro));
    edtExameOcupacional = edicao(pAudiometro, "edtExameOcupacional");
    edtExameOcupacional->setMaxLength(60);
    connect(edtExameOcupacional, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText moves the cursor to the end, so the position is put back; without this, typing
        // in the middle of the text would jump after each key. setText does not emit textEdited,
        // so the handler does not call itself.
        const int pos = edtExameOcupacional->cursorPosition();
        edtExameOcupacional->setText(t.toUpper());
        edtExameOcupacional->setCursorPosition(pos);
    });
    pAudiometro->layout()->addWidget(edtExameOcupacional);
    pGraficoAudio = painel(p2, "pGraficoAudio");
    simNao(pGraficoAudio, QStringLiteral("Gerar Gráficos ?"), "rgUtilizarGerador", rgUtilizarGeradorSim,
        rgUtilizarGeradorNao);
    pGraficoAudioPequeno = painel(p2, "pGraficoAudioPequeno");
    simNao(pGraficoAudioPequeno, QStringLiteral("Modelo Pequeno ?"), "rgAudioModeloPequeno", rgAudioModeloPequenoSim,
        rgAudioModeloPequenoNao);
    pComparecimento = painel(p2, "pComparecimento");
    pComparecimento->layout()->addWidget(new QLabel(QStringLiteral("Período de comparecimento:"), pComparecimento));
    edtPeriodo = edicao(pComparecimento, "edtPeriodo");
    connect(edtPeriodo, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edtPeriodo->cursorPosition();
        edtPeriodo->setText(t.toUpper());
        edtPeriodo->setCursorPosition(pos);
    });
    pComparecimento->layout()->addWidget(edtPeriodo);
    pPerdaAuditiva = painel(p2, "pPerdaAuditiva");
    // The declaration's result is not kept in this window; the print run fetches it through
    // PerdaAuditiva::entregue once the window has closed.
    bPerdaAuditiva = new QPushButton(QStringLiteral("Configura DECLAR.PERDA AUDITIVA"), pPerdaAuditiva);
    bPerdaAuditiva->setObjectName(QStringLiteral("bPerdaAuditiva"));
    connect(
        bPerdaAuditiva, &QPushButton::clicked, this, [this] { Telas::abre(Chaves::DeclaracaoPerdaAuditiva, this); });
    pPerdaAuditiva->layout()->addWidget(bPerdaAuditiva);
    pPsicologo = painel(p2, "pPsicologo");
    pPsicologo->layout()->addWidget(new QLabel(QStringLiteral("Psicólogo(a) Responsável"), pPsicologo));
    cbPsicologo = new QComboBox(pPsicologo);
    cbPsicologo->setObjectName(QStringLiteral("cbPsicologo"));
    pPsicologo->layout()->addWidget(cbPsicologo);
    peMailContato = painel(p2, "peMailContato");
    peMailContato->layout()->addWidget(new QLabel(QStringLiteral("eMail de Contato"), peMailContato));
    edteMailContato = edicao(peMailContato, "edteMailContato");
    connect(edteMailContato, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edteMailContato->cursorPosition();
        edteMailContato->setText(t.toLower());
        edteMailContato->setCursorPosition(pos);
    });
    peMailContato->layout()->addWidget(edteMailContato);
    for (QWidget* w : { pAudiometro, pGraficoAudio, pGraficoAudioPequeno, pComparecimento, pPerdaAuditiva, pPsicologo,
             peMailContato })
        l2->addWidget(w);
    cgReciboAutomatico = caixa(p2, "cgReciboAutomatico", QStringLiteral("Recibo automático"));
    l2->addWidget(cgReciboAutomatico);
    l2->addStretch();
    pcPaginas->addTab(p2, QStringLiteral("Formulários Diversos"));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bbOk = new QPushButton(QStringLiteral("&Ok"), this);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    bbOk->setDefault(true);
    bbCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    bbCancela->setObjectName(QStringLiteral("bbCancela"));
    botoes->addWidget(bbOk);
    botoes->addWidget(bbCancela);
    raiz->addLayout(botoes);
    // Goes to ok and not straight to accept, so that a refusal or a failed save can leave the
    // window open.
    connect(bbOk, &QPushButton::clicked, this, &TfrmFichaConfGravacao::ok);
    connect(bbCancela, &QPushButton::clicked, this, [this] {
        Tag = 0;
        reject();
    });
    for (QCheckBox* c : { cgImprimirGrafico, cgVariante23Anamnese, cgNaoMostrarExameClinico, cgAsoVariante23Modelo2 })
        connect(c, &QCheckBox::toggled, this, [this] { asoEspecificoMudou(); });

    // Hidden until prepara knows the variants of the installation.
    cgAsoEspecifico->setVisible(false);
    cgVariante23Anamnese->setVisible(false);
    cgNaoMostrarExameClinico->setVisible(false);
    cgAsoVariante23Modelo2->setVisible(false);
    // No tick has changed yet, so the two handlers are called by hand to give the dependent
    // widgets their first state.
    asoEspecificoMudou();
    formsMudaram();
}

// Loads one record into the window. The ticks of the numbered forms are not touched, so on a
// window that daLista hands out again they keep their last state.
void TfrmFichaConfGravacao::prepara(int idFicha, const QString& tipoExame, const QString& situacao, bool ficha,
    bool aso, bool cabecalho, const Variantes& variantes)
{
    (void)tipoExame; // the exam of reference comes from the record's own type
    m_idFicha = idFicha;
    m_situacao = situacao;
    m_variantes = variantes;
    // Cleared before the read below, so that an error there leaves no earlier confirmation
    // standing.
    Tag = 0;
    cgImprimirItens[0]->setChecked(ficha);
    cgImprimirItens[1]->setChecked(aso);
    cgImprimirItens[2]->setChecked(cabecalho);
    // A database error leaves from here to the caller. The fields filled further down take their
    // values from this result, so the read has to come first.
    m_dados = carregaDadosSelecao(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, idFicha);
    edteMailContato->setText(m_dados.emailClinica.toLower());
    cgAsoVariante23Modelo2->setChecked(false);
    // Visibility also counts as an answer: selecao takes this box, the model 2 box and the
    // specific ASO group as unticked while they are hidden.
    cgNaoMostrarExameClinico->setVisible(variantes.ativa(V::V22));
    cgVariante23Anamnese->setVisible(variantes.ativa(V::V23));
    cgAsoVariante23Modelo2->setVisible(variantes.ativa(V::V23));
    cgAsoEspecifico->setVisible(variantes.ativa(V::V31));
    edtExameOcupacional->setText(m_dados.exameOcupacional.toUpper());
    edtAudiometro->setText(m_dados.audiometro);
    edtDataCalibracao->setText(
        m_dados.dataCalibracao.isValid() ? m_dados.dataCalibracao.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    // Ticked anew for each record, but without effect until cgImprimirGrafico is ticked too.
    for (QCheckBox* c : { cgDataExame, cgDataProxPeriodico, cgLocaleData, cg4Vias })
        c->setChecked(true);
    cbPsicologo->clear();
    // Falls back to the first entry when the remembered psychologist is not in the list. With ids
    // 3, 7 and 9 and 7 remembered, index 1 is chosen; an empty list selects nothing.
    int escolhido = 0;
    for (int i = 0; i < m_dados.psicologos.size(); ++i) {
        cbPsicologo->addItem(m_dados.psicologos.at(i).nome, m_dados.psicologos.at(i).id);
        if (m_dados.psicologos.at(i).id == m_dados.psicologoLembrado)
            escolhido = i;
    }
    if (cbPsicologo->count() > 0)
        cbPsicologo->setCurrentIndex(escolhido);
    pcPaginas->setCurrentIndex(0);
    bbOk->setFocus();
    asoEspecificoMudou();
    // toggled fires only when a tick changes, and the small-model panel also depends on the
    // variants just set, so the panels are brought up to date by hand.
    formsMudaram();
}

void TfrmFichaConfGravacao::formsMudaram()
{
    // Takes the form's number as it is counted from 1, so the numbers below match those in the
    // object names.
    const auto marcado = [&](int n) { return cgForms[n - 1]->isChecked(); };
    pAudiometro->setVisible(marcado(6));
    pGraficoAudio->setVisible(marcado(6));
    // Needs both form 6 and the variant; selecao reads this hidden state back before it accepts
    // "Modelo Pequeno".
    pGraficoAudioPequeno->setVisible(marcado(6) && m_variantes.ativa(V::V30));
    pComparecimento->setVisible(marcado(11));
    pPerdaAuditiva->setVisible(marcado(15));
    pPsicologo->setVisible(marcado(35));
    peMailContato->setVisible(marcado(40) || marcado(41));
    cgEspiroCOVID19->setVisible(marcado(5));
    // Unticked and not merely hidden, because selecao reads this box without looking at its
    // visibility.
    if (!marcado(5))
        cgEspiroCOVID19->setChecked(false);
}

// Hides the four options without unticking them, so they come back as they were. selecao ignores
// them while cgImprimirGrafico is off.
void TfrmFichaConfGravacao::asoEspecificoMudou()
{
    const bool on = cgImprimirGrafico->isChecked();
    for (QCheckBox* c : { cgDataExame, cgDataProxPeriodico, cgLocaleData, cg4Vias })
        c->setVisible(on);
}

// Confirms in a fixed order: the ASO check, the reference exam, the psychologist, and only then
// Tag 1. A failure on the way returns with Tag 0 and the window open, and a reference exam written
// before a later failure is not undone here.
void TfrmFichaConfGravacao::ok()
{
    Tag = 0;
    // Checked before anything is written, so a refused ASO leaves the database as it was.
    if (asoRecusado(m_dados, cgImprimirItens[1]->isChecked(), m_situacao)) {
        Dialogos::erro(kMensagemAsoRecusado, QStringLiteral("Erro"));
        return;
    }
    try {
        // Runs on every confirmation that passes the check, also with form 6 unticked or the text
        // empty.
        gravaExameReferencia(m_dm.dbTolvane(), m_idFicha, edtExameOcupacional->text().trimmed());
    } catch (const zk::Error& e) {
        registraErroImpressao(QStringLiteral("TfrmFichaConfGravacao"), e.fullText());
        Dialogos::erro(QStringLiteral("Não foi possível gravar o exame ocupacional de referência: ") + e.message());
        return;
    }
    // Cleared first, so that the choice of an earlier confirmation does not carry over when form
    // 35 is no longer ticked.
    m_psicologo = {};
    if (cgForms[35 - 1]->isChecked()) {
        const QString nome = cbPsicologo->currentText();
        for (const Psicologo& p : m_dados.psicologos)
            if (p.nome == nome) {
                m_psicologo = p;
                break;
            }
        // The choice is remembered only for a positive id, so an empty list can be confirmed
        // without a write.
        if (m_psicologo.id > 0) {
            try {
                lembraPsicologo(m_dm.dbTolvane(), m_psicologo.id);
            } catch (const zk::Error& e) {
                registraErroImpressao(QStringLiteral("TfrmFichaConfGravacao"), e.fullText());
                Dialogos::erro(QStringLiteral("Não foi possível guardar o psicólogo escolhido: ") + e.message());
                return;
            }
        }
    }
    Tag = 1;
    accept();
}

// accept, reject, Esc and the window's close button all pass through here in QDialog. The GEAP
// tick is therefore recorded however the window closes, and anything but an accept ends with Tag
// 0.
void TfrmFichaConfGravacao::done(int r)
{
    m_mostrarGEAP = cgVariante23Anamnese->isChecked();
    if (r != QDialog::Accepted)
        Tag = 0;
    QDialog::done(r);
}

// Copies the state of the widgets into a plain structure, which stays valid after the dialog is
// gone.
SelecaoImpressao TfrmFichaConfGravacao::selecao() const
{
    SelecaoImpressao s;
    s.ficha = cgImprimirItens[0]->isChecked();
    s.aso = cgImprimirItens[1]->isChecked();
    s.cabecalho = cgImprimirItens[2]->isChecked();
    for (int i = 0; i < kFormularios; ++i)
        s.formularios[i] = cgForms[i]->isChecked();
    // isHidden and not isVisible: the window is already closed when this is read, and isVisible
    // would then be false for every child, while isHidden still tells what setVisible decided.
    // With the group hidden, a tick left in it gives false here and in the four options below.
    const bool especifico = !cgAsoEspecifico->isHidden() && cgImprimirGrafico->isChecked();
    s.asoEspecifico = especifico;
    s.aso4Vias = especifico && cg4Vias->isChecked();
    s.dataExameNaoMostrar = especifico && cgDataExame->isChecked();
    s.dataProxPeriodicoNaoMostrar = especifico && cgDataProxPeriodico->isChecked();
    s.localDataNaoMostrar = especifico && cgLocaleData->isChecked();
    s.gerarGraficoAudiometria = rgUtilizarGeradorSim->isChecked();
    s.audiometriaPequena = !pGraficoAudioPequeno->isHidden() && rgAudioModeloPequenoSim->isChecked();
    s.espiroCOVID19 = cgEspiroCOVID19->isChecked();
    s.reciboAutomatico = cgReciboAutomatico->isChecked();
    s.naoMostrarExameClinico = !cgNaoMostrarExameClinico->isHidden() && cgNaoMostrarExameClinico->isChecked();
    s.asoVariante23Modelo2 = !cgAsoVariante23Modelo2->isHidden() && cgAsoVariante23Modelo2->isChecked();
    // The value done recorded at closing, not a fresh reading of the box.
    s.mostrarGEAP = m_mostrarGEAP;
    s.periodoDeclaracao = edtPeriodo->text();
    // Id and name come from the psychologist fixed in ok, so they are the defaults when form 35
    // was not ticked, whatever the list shows.
    s.codigoPsicologo = m_psicologo.id;
    s.nomePsicologo = m_psicologo.nomeComConselho;
    s.emailContato = edteMailContato->text();
    return s;
}

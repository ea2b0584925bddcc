/*
 * Runs the dialogs that close medical records in bulk and the one that sets the dates for closing
 * a record's exams. The batch dialog lists a client's open records, takes the ticked ones through
 * a confirmation list and passes their ids to BaixaFichas::baixaLote. The automatic dialog works
 * by client and period, and calls Geral::BaixaAutomaticaFichas after its questions. The dates
 * dialog writes nothing: it checks the dates through BaixaEditor and leaves the choice to be read
 * with pendencia() and datas(). The first two share the explanation text, and the batch and
 * confirmation dialogs share the table built by lista.
 */
#include "medical_record/screens/BaixaFichasTelas.h"

#include "core/screens/BotaoBarra.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Shown in both bulk dialogs; the automatic one adds a sentence of its own to the end, so the text
// has to finish as a complete sentence.
const QString kExplicacao = QStringLiteral(
    "Este processo marca todos os exames complementares como ENTREGUES, coloca APTO em todas as fichas médicas, "
    "conclui cada ficha com a data de entrega mais recente dos seus exames e calcula a data do próximo periódico "
    "a partir da conclusão. Depois dele não haverá mais controle sobre os exames pendentes.");

// Builds the table of records, row i for linhas[i]. confirma goes from a ticked row back to
// m_linhas by that number, so the rows must not be sorted or moved.
QTableWidget* lista(QWidget* parent, const QVector<BaixaFichas::LinhaLote>& linhas, bool comMarca)
{
    auto* g = new QTableWidget(static_cast<int>(linhas.size()), 5, parent);
    g->setHorizontalHeaderLabels({ QStringLiteral("Baixar"), QStringLiteral("Código"), QStringLiteral("Nome"),
        QStringLiteral("Função"), QStringLiteral("Setor") });
    // Stops text editing only; the tick boxes still answer to a click, because their items are
    // user-checkable.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tick column is hidden rather than left out, so the other columns keep the same numbers
    // in both uses.
    g->setColumnHidden(0, !comMarca);
    for (int i = 0; i < linhas.size(); ++i) {
        const auto& l = linhas[i];
        auto* marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        marca->setCheckState(Qt::Unchecked);
        marca->setData(Qt::UserRole, l.idFicha);
        g->setItem(i, 0, marca);
        g->setItem(i, 1, new QTableWidgetItem(QString::number(l.codigoEmpregado)));
        g->setItem(i, 2, new QTableWidgetItem(l.nome));
        g->setItem(i, 3, new QTableWidgetItem(l.funcao));
        g->setItem(i, 4, new QTableWidgetItem(l.setor));
    }
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}
} // namespace

// Installs the key navigation once for the dialogs derived from this one. It runs before their own
// controls exist, so at this point it can take only the window.
DialogoBaixa::DialogoBaixa(QWidget* parent)
    : QDialog(parent)
{
    NavegacaoTeclas::instalaNaJanela(this);
}

// Shows the chosen records again, without tick boxes, and only reports the answer: Baixar accepts,
// Cancela rejects. The closing itself is done by the caller.
TfrmEmpregadosBaixaFichaLoteSel::TfrmEmpregadosBaixaFichaLoteSel(
    const QVector<BaixaFichas::LinhaLote>& linhas, QWidget* parent)
    : DialogoBaixa(parent)
{
    setObjectName(QStringLiteral("frmEmpregadosBaixaFichaLoteSel"));
    setWindowTitle(QStringLiteral("Baixa de Fichas Médicas em Lote - Confirmação"));
    auto* v = new QVBoxLayout(this);
    gLista = lista(this, linhas, false);
    gLista->setObjectName(QStringLiteral("gLista"));
    v->addWidget(gLista);
    auto* h = new QHBoxLayout;
    v->addLayout(h);
    h->addStretch();
    bbBaixar = botaoBarra(this, h, "bbBaixar", QStringLiteral("&Baixar"));
    bbBaixar->setDefault(true);
    bbCancela = botaoBarra(this, h, "bbCancela", QStringLiteral("&Cancela"));
    connect(bbBaixar, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
}


TfrmEmpregadosBaixaFichaLote::TfrmEmpregadosBaixaFichaLote(TDMBase& dm, QWidget* parent)
    : DialogoBaixa(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmEmpregadosBaixaFichaLote"));
    setWindowTitle(QStringLiteral("Baixas de Fichas em Lote"));
    auto* v = new QVBoxLayout(this);
    lCliente = new QLabel(this);
    lCliente->setObjectName(QStringLiteral("lCliente"));
    v->addWidget(lCliente);
    // An empty table that holds the place in the layout until carrega swaps in the filled one. If
    // loading fails it stays, and there are simply no rows to tick.
    gLista = new QTableWidget(this);
    v->addWidget(gLista);
    cbSelecionaTodos = new QCheckBox(QStringLiteral("Seleciona Todos"), this);
    cbSelecionaTodos->setObjectName(QStringLiteral("cbSelecionaTodos"));
    v->addWidget(cbSelecionaTodos);
    auto* texto = new QLabel(kExplicacao, this);
    texto->setWordWrap(true);
    v->addWidget(texto);
    auto* h = new QHBoxLayout;
    v->addLayout(h);
    h->addStretch();
    bbConfirma = botaoBarra(this, h, "bbConfirma", QStringLiteral("&Confirma"));
    bbFecha = botaoBarra(this, h, "bbFecha", QStringLiteral("&Fecha"));
    connect(bbConfirma, &QPushButton::clicked, this, [this] { confirma(); });
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    // Sets each row to the state of the box. Unticking a single row afterwards does not change the
    // box, which is a shortcut and not a summary of the rows.
    connect(cbSelecionaTodos, &QCheckBox::toggled, this, [this](bool marcado) {
        for (int i = 0; i < gLista->rowCount(); ++i)
            gLista->item(i, 0)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    });
    // Run under protege, after the controls it fills and replaces have been created, so that a
    // failed query does not escape from the constructor.
    Dialogos::protege([this] { carrega(); });
}

void TfrmEmpregadosBaixaFichaLote::carrega()
{
    auto& c = m_dm.dbTolvane();
    lCliente->setText(QStringLiteral("Cliente: ") + Geral::RetornaRazaoCliente(c, m_dm.cliente().id()).texto());
    Geral::Aguarde(QStringLiteral("Processando..."));
    // m_linhas and the table are built from the same result and must be replaced together, since
    // confirma matches them by row.
    m_linhas = BaixaFichas::fichasAbertas(c, m_dm.cliente().id());
    Geral::Aguarde(QString());
    QTableWidget* novo = lista(this, m_linhas, true);
    novo->setObjectName(QStringLiteral("gLista"));
    // The new table takes the old one's slot before the old one is deleted, so it stays between
    // the client's name and the box. gLista must then point to the new table, as the box's handler
    // and confirma both use it.
    layout()->replaceWidget(gLista, novo);
    delete gLista;
    gLista = novo;
    // The new rows are already unticked; the blocker keeps this reset from firing the handler that
    // would write every row again.
    const QSignalBlocker b(cbSelecionaTodos);
    cbSelecionaTodos->setChecked(false);
}

void TfrmEmpregadosBaixaFichaLote::confirma()
{
    // The right is checked on confirming, before anything is read from the grid; a user without it
    // can still open the dialog and see the list.
    if (!m_dm.sessao().Direitos.VerifBaixaAutoFichasLote) {
        Dialogos::erro(QStringLiteral("O usuário logado não possui autorização para efetuar baixa de fichas em lote."));
        return;
    }
    // Two lists filled side by side in the same order: whole rows for the confirmation dialog, ids
    // for baixaLote. With rows 0 and 2 ticked, both hold the entries of m_linhas[0] and
    // m_linhas[2].
    QVector<BaixaFichas::LinhaLote> marcadas;
    QVector<int> fichas;
    for (int i = 0; i < gLista->rowCount(); ++i)
        if (gLista->item(i, 0)->checkState() == Qt::Checked) {
            marcadas << m_linhas[i];
            fichas << m_linhas[i].idFicha;
        }
    if (marcadas.isEmpty()) {
        Dialogos::erro(QStringLiteral("Você deve selecionar pelo menos um empregado para a baixa."));
        return;
    }
    TfrmEmpregadosBaixaFichaLoteSel sel(marcadas, this);
    // Cancelling the confirmation closes this dialog as well, instead of going back to the
    // selection.
    if (sel.exec() != QDialog::Accepted) {
        reject();
        return;
    }
    // Starts as false so that an error caught below and an ending other than Concluido lead to the
    // same failure message.
    bool completo = false;
    try {
        completo = BaixaFichas::baixaLote(m_dm.dbTolvane(), fichas, Geral::progressoDaEspera())
            == BaixaFichas::FimLote::Concluido;
    } catch (const zk::AbortoSilencioso&) {
        // Passed on unchanged, so that a silent abort does not end in the failure message below.
        throw;
    } catch (const zk::Error&) {
        // Takes the wait message down before the error is shown; completo is still false, so the
        // code goes on to that message.
        Geral::Aguarde(QString());
    }
    if (!completo) {
        Dialogos::erro(QStringLiteral("Ocorreram erros ao efetuar baixa de registors."));
        // Returns without closing, so the list and its ticks stay on the screen.
        return;
    }
    Dialogos::mensagem(
        QStringLiteral("Atenção"), QStringLiteral("Baixa efetuada com sucesso."), Dialogos::Icone::Informacao);
    accept();
}


TfrmBaixaAutomaticaFichas::TfrmBaixaAutomaticaFichas(TDMBase& dm, QWidget* parent)
    : DialogoBaixa(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmBaixaAutomaticaFichas"));
    setWindowTitle(QStringLiteral("Baixa Automática das Fichas Médicas"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    v->addLayout(f);
    cbCliente = new QComboBox(this);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    f->addRow(QStringLiteral("Cliente:"), cbCliente);
    edDataInicial = new zk::grid::DateEdit(this);
    edDataInicial->setObjectName(QStringLiteral("edDataInicial"));
    f->addRow(QStringLiteral("Data Inicial"), edDataInicial);
    edDataFinal = new zk::grid::DateEdit(this);
    edDataFinal->setObjectName(QStringLiteral("edDataFinal"));
    f->addRow(QStringLiteral("Data Final"), edDataFinal);
    auto* texto = new QLabel(kExplicacao + QStringLiteral(" Este processo não pode ser desfeito."), this);
    texto->setWordWrap(true);
    v->addWidget(texto);
    auto* h = new QHBoxLayout;
    v->addLayout(h);
    h->addStretch();
    bbConfirma = botaoBarra(this, h, "bbConfirma", QStringLiteral("&Confirma"));
    bbFecha = botaoBarra(this, h, "bbFecha", QStringLiteral("&Fecha"));
    connect(bbConfirma, &QPushButton::clicked, this, [this] { confirma(); });
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    // Fills the combo with the clients, each entry carrying the id that confirma reads. It runs
    // under protege so that a failed query does not escape from the constructor.
    Dialogos::protege([this] { Geral::ProcessaComboBoxClientes(cbCliente, true, m_dm); });
}

// Checks the period, asks for confirmation and runs the closing. Each failed check or refused
// question returns before anything is written.
void TfrmBaixaAutomaticaFichas::confirma()
{
    const QDate inicial = edDataInicial->date();
    const QDate final = edDataFinal->date();
    if (!inicial.isValid() || !final.isValid()) {
        Dialogos::erro(QStringLiteral("Data Inválidas ou Inexistentes. Favor preencher todas as datas."));
        return;
    }
    // Equal dates pass, so a period of a single day can be processed.
    if (inicial > final) {
        Dialogos::erro(QStringLiteral("Data Inicial maior que Data Final"));
        edDataInicial->setFocus();
        return;
    }
    // 0 stands for all clients. An entry without data also converts to 0, and is therefore treated
    // the same way.
    const int idCliente = cbCliente->currentData().toInt();
    // Asked only when all clients are meant, so that run takes two confirmations and a run for one
    // client takes just the next one.
    if (idCliente == 0
        && !Dialogos::confirma(QStringLiteral("Será feita a baixa em todos os clientes.\rEste processo pode ser "
                                              "demorado. Confirma assim mesmo?"),
            QStringLiteral("Confirmação"), false))
        return;
    if (!Dialogos::confirma(QStringLiteral("Tenha certeza deste processo, visto que \rapós este processamento você "
                                           "não mais terá controle sobre os\rexames pendentes, já que todos serão "
                                           "baixados e concluída\ra ficha médica."),
            QStringLiteral("Cuidado"), false, Dialogos::Icone::Aviso))
        return;
    try {
        Geral::BaixaAutomaticaFichas(m_dm.dbTolvane(), idCliente, inicial, final, Geral::progressoDaEspera());
    } catch (const zk::AbortoSilencioso&) {
        // An abort while the application is finishing must go on up. Otherwise it counts as the
        // operator's cancelling: the wait message goes, a notice is shown and the dialog stays
        // open.
        if (Geral::FinalizarAplicacao())
            throw;
        Geral::Aguarde(QString());
        Dialogos::aviso(QStringLiteral("Processo cancelado."));
        return;
    } catch (const zk::Error&) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Baixa automática gerou erro."));
        return;
    }
    Dialogos::mensagem(QStringLiteral("Atenção"), QStringLiteral("Baixa automática efetuada com sucesso."),
        Dialogos::Icone::Informacao);
}


// Starts with the dates given by the caller. resultadoApos is kept for confirma, which calls it
// with the conclusion date typed; it may be empty.
TfrmFichaMedicaDataBaixaExCompl::TfrmFichaMedicaDataBaixaExCompl(const BaixaEditor::Datas& iniciais,
    const QDate& dataExame, std::function<bool(const QDate&)> resultadoApos, QWidget* parent)
    : DialogoBaixa(parent)
    , m_dataExame(dataExame)
    , m_resultadoApos(std::move(resultadoApos))
{
    setObjectName(QStringLiteral("frmFichaMedicaDataBaixaExCompl"));
    setWindowTitle(QStringLiteral("Configuração de Datas"));
    auto* v = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Operação"), this);
    auto* vg = new QVBoxLayout(grupo);
    rbBaixa = new QRadioButton(QStringLiteral("BAIXA AUTOMÁTICA (coloca NORMAL para todos os exames complementares "
                                              "PENDENTES e APTO para o exme clínico)."),
        grupo);
    rbBaixa->setObjectName(QStringLiteral("rbBaixa"));
    rbPendencia = new QRadioButton(QStringLiteral("PENDÊNCIA AUTOMÁTICA (coloca PENDENTE para todos os exames "
                                                  "complementares e AGUARDANDO RESULTADO para o exame clínico)."),
        grupo);
    rbPendencia->setObjectName(QStringLiteral("rbPendencia"));
    // Set before the connection to pnlDatas is made; the panel is visible by default, so the two
    // agree from the start.
    rbBaixa->setChecked(true);
    vg->addWidget(rbBaixa);
    vg->addWidget(rbPendencia);
    v->addWidget(grupo);

    pnlDatas = new QWidget(this);
    pnlDatas->setObjectName(QStringLiteral("pnlDatas"));
    auto* vd = new QVBoxLayout(pnlDatas);
    vd->setContentsMargins(0, 0, 0, 0);
    // Adds a wrapped explanation at the current end of the dates panel, so the order of the calls
    // sets the order on the screen.
    const auto explicacao = [this, vd](const QString& texto) {
        auto* l = new QLabel(texto, pnlDatas);
        l->setWordWrap(true);
        vd->addWidget(l);
    };
    auto* fs = new QFormLayout;
    edSolicitacao = new zk::grid::DateEdit(pnlDatas);
    edSolicitacao->setObjectName(QStringLiteral("edSolicitacao"));
    edSolicitacao->setDate(iniciais.solicitacao);
    fs->addRow(QStringLiteral("Data da Solicitação dos Exames Complementares:"), edSolicitacao);
    vd->addLayout(fs);
    explicacao(QStringLiteral("Se deixada em branco não altera a data da solicitação dos exames complementares. MUITA "
                              "ATENÇÃO AO ALTERÁ-LA. Certifique-se de estar fazendo a opção correta.\nExames Baixados "
                              "só sofrerão alteração se a Data da Solicitação for superior a Data da Conclusão."));
    auto* fb = new QFormLayout;
    edBaixa = new zk::grid::DateEdit(pnlDatas);
    edBaixa->setObjectName(QStringLiteral("edBaixa"));
    edBaixa->setDate(iniciais.baixa);
    fb->addRow(QStringLiteral("Data da Baixa (Resultado) dos Exames Complementares:"), edBaixa);
    edConclusao = new zk::grid::DateEdit(pnlDatas);
    edConclusao->setObjectName(QStringLiteral("edConclusao"));
    edConclusao->setDate(iniciais.conclusao);
    fb->addRow(QStringLiteral("Data da Conclusão do ASO (Exame Clínico):"), edConclusao);
    vd->addLayout(fb);
    explicacao(QStringLiteral("Se deixada em branco não altera a data do Resultado dos exames complementares. MUITA "
                              "ATENÇÃO AO ALTERÁ-LA. Certifique-se de estar fazendo a opção correta.\nExames Baixados "
                              "só sofrerão alteração se a Data do Resultado for superior a Data da Conclusão."));
    v->addWidget(pnlDatas);
    // The dates matter only for the closing, so choosing the other operation hides them. Hiding
    // does not clear them: they come back as typed, and datas() still returns them.
    connect(rbBaixa, &QRadioButton::toggled, pnlDatas, &QWidget::setVisible);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bbOk = new QPushButton(QStringLiteral("&Ok"), this);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    bbCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    bbCancela->setObjectName(QStringLiteral("bbCancela"));
    for (QPushButton* b : { bbOk, bbCancela }) {
        // Keeps Enter in a date entry from clicking Ok and confirming before the other dates are
        // filled in.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    v->addLayout(botoes);
    connect(bbOk, &QPushButton::clicked, this, &TfrmFichaMedicaDataBaixaExCompl::confirma);
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(640);
}

bool TfrmFichaMedicaDataBaixaExCompl::pendencia() const
{
    return rbPendencia->isChecked();
}

BaixaEditor::Datas TfrmFichaMedicaDataBaixaExCompl::datas() const
{
    // Filled by position, so the order must follow the members of BaixaEditor::Datas: request,
    // result, conclusion.
    return { edSolicitacao->date(), edBaixa->date(), edConclusao->date() };
}

void TfrmFichaMedicaDataBaixaExCompl::confirma()
{
    // The pending operation is accepted at once, without checking the hidden dates.
    if (pendencia()) {
        accept();
        return;
    }
    const BaixaEditor::Datas d = datas();
    // Tested from left to right: the callback is called only with a valid date and only if one was
    // given, as calling an empty std::function throws.
    const bool tardio = d.conclusao.isValid() && m_resultadoApos && m_resultadoApos(d.conclusao);
    // Turns the field name of a check into its entry, so the cursor can go there. Any name other
    // than the two tested leads to the result date.
    const auto campo = [this](const QString& nome) -> QWidget* {
        if (nome == QLatin1String("solicitacao"))
            return edSolicitacao;
        return nome == QLatin1String("conclusao") ? edConclusao : edBaixa;
    };
    // The checks are handled in the order they come, and the first one not passed stops the run.
    // With a warning followed by an error, answering Sim to the warning still ends at the error.
    // An empty list goes straight to accept.
    for (const BaixaEditor::Passo& p : BaixaEditor::verificacoes(d, edSolicitacao->isAcceptable(), m_dataExame, tardio)) {
        if (p.tipo == BaixaEditor::Passo::Tipo::Erro) {
            Dialogos::erro(p.texto);
            campo(p.campo)->setFocus();
            return;
        }
        // A warning can be overridden, but only by Sim; any other answer keeps the dialog open on
        // the field concerned.
        if (Dialogos::pergunta(QStringLiteral("Cuidado"), p.texto, Dialogos::Icone::Aviso,
                { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
            != Dialogos::Botao::Sim) {
            campo(p.campo)->setFocus();
            return;
        }
    }
    accept();
}


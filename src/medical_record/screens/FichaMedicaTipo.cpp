/*
 * Shows the records of one employee and starts the work on them: adding, changing, deleting and
 * the related screens. The client and employee are fixed in m_cliente and m_empregado at
 * construction, and carrega() reads the rows for that pair into m_linhas and the grid. Row i of
 * the grid is entry i of m_linhas, which is how the actions find the record meant. Adding,
 * changing and the header change first load the client's coordinating physician into the data
 * module and stop if that fails. Once another screen has been opened the list is read again, and
 * adding or changing then closes it.
 */
#include "medical_record/screens/FichaMedicaTipo.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Instalacao.h"
#include "core/MarcaDemissao.h"
#include "core/Variantes.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesFicha.h"
#include "core/screens/chaves/ChavesImpressao.h"
#include "medical_record/NovaFicha.h"
#include "medical_record/screens/CamposFicha.h"
#include "medical_record/screens/FichaMedicaInclui.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/GrowingColumn.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Sql = zk::data::Sql;

namespace {

// The client's coordinating physician into the data module; a failure shows
// its message.
bool configuraMedicoCoordenador(TDMBase& dm, int idCliente)
{
    // The call reports failure as a text; an empty one means the physician was set.
    const QString erro = CamposFicha::aplicaCoordenador(dm, idCliente);
    if (erro.isEmpty())
        return true;
    Dialogos::erro(erro);
    return false;
}

} // namespace

TfrmFichaMedicaTipo::TfrmFichaMedicaTipo(TDMBase& dm, int empregado, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmFichaMedicaTipo"));
    setWindowTitle(QStringLiteral("Ficha Médica (A.S.O.)"));
    // Kept for the life of the dialog, so the list stays on this client even if another screen
    // selects a different one in the data module.
    m_cliente = dm.cliente().id();
    m_empregado = empregado;
    QString nome;
    try {
        const auto e = Sql::rows(dm.dbTolvane(),
            QStringLiteral("SELECT NOME, TRANSF FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"),
            { { QStringLiteral("C"), m_cliente }, { QStringLiteral("E"), m_empregado } });
        // With no such employee the name stays empty and the transfer mark false; the dialog still
        // opens. TRANSF = "S" makes carrega() colour the rows.
        if (!e.empty()) {
            nome = e.front().value(0).toString().trimmed();
            m_transferido = e.front().value(1).toString().trimmed() == QLatin1String("S");
        }
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }

    auto* v = new QVBoxLayout(this);
    pnlColaborador = new QLabel(QStringLiteral("Colaborador: ") + nome, this);
    pnlColaborador->setObjectName(QStringLiteral("pnlColaborador"));
    v->addWidget(pnlColaborador);
    abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("pcFichas"));
    grdFichas = new QTableWidget(0, 8, this);
    grdFichas->setObjectName(QStringLiteral("grdFichas"));
    grdFichas->setHorizontalHeaderLabels({ QStringLiteral("Ficha"), QStringLiteral("Data"), QStringLiteral("Descrição"),
        QStringLiteral("Situação"), QStringLiteral("Médico Examinador"), QStringLiteral("Setor"),
        QStringLiteral("Função"), QStringLiteral("Médico Coordenador") });
    grdFichas->setToolTip(QStringLiteral("Dê duplo clique para alterar a Ficha Médica"));
    grdFichas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdFichas->setSelectionMode(QAbstractItemView::SingleSelection);
    grdFichas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFichas->verticalHeader()->hide();
    zk::grid::growColumn(grdFichas, 2);
    grdFichas->setMinimumSize(900, 320);
    abas->addTab(grdFichas, QStringLiteral("Exames Realizados"));
    v->addWidget(abas);
    // The buttons have to exist before carrega() runs below, because it enables or disables them.
    v->addLayout(botoes());
    connect(grdFichas, &QTableWidget::cellDoubleClicked, this, [this] { altera(); });
    carrega();
    Geral::CriaFundo(this);
}

QHBoxLayout* TfrmFichaMedicaTipo::botoes()
{
    auto* h = new QHBoxLayout;
    bbInclui = botaoBarra(this, h, "bbInclui", QStringLiteral("&Inclui"));
    bbAltera = botaoBarra(this, h, "bbAltera", QStringLiteral("&Altera"));
    bbCabecalho = botaoBarra(this, h, "bbCabecalho", QStringLiteral("&Cabeçalho"));
    bbElimina = botaoBarra(this, h, "bbElimina", QStringLiteral("&Elimina"));
    bbBaixaLote = botaoBarra(this, h, "bbBaixaLote", QStringLiteral("&Baixa em Lote"));
    bbVisualiza = botaoBarra(this, h, "bbVisualiza", QStringLiteral("&Visualiza"));
    h->addStretch();
    bbFecha = botaoBarra(this, h, "bbFecha", QStringLiteral("Fecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    const Rights& r = m_dm.sessao().Direitos;
    // These rights are read once, when the dialog is built, and hide the buttons the operator may
    // not use.
    bbElimina->setVisible(r.Verif_ExcluirAso);
    bbBaixaLote->setVisible(r.VerifBaixaAutoFichasLote);
    // Outside variant W the button is always there; within it the operator needs the right to
    // change headers.
    bbCabecalho->setVisible(!Variantes::instalacao().ativa(V::W) || r.Verif_PermitirAlterarCabecalhoFicha);
    connect(bbInclui, &QPushButton::clicked, this, [this] { inclui(); });
    connect(bbAltera, &QPushButton::clicked, this, [this] { altera(); });
    connect(bbElimina, &QPushButton::clicked, this, [this] { elimina(); });
    connect(bbCabecalho, &QPushButton::clicked, this, [this] {
        const int ficha = fichaSelecionada();
        // A selection of 0 means no record, and the physician is then not even looked up.
        if (ficha && configuraMedicoCoordenador(m_dm, m_cliente)) {
            Telas::abre(Chaves::CabecalhoDaFicha, ficha, this);
            carrega();
        }
    });
    connect(bbBaixaLote, &QPushButton::clicked, this, [this] {
        Telas::abre(Chaves::BaixaFichasLote, this);
        carrega();
    });
    connect(bbVisualiza, &QPushButton::clicked, this, [this] {
        // The screen opened next may leave another client selected, so the present one is
        // remembered and selected again afterwards. The reload in between is not affected, as it
        // goes by m_cliente.
        const int cliente = m_dm.cliente().id();
        Telas::abre(Chaves::AnamneseTipo, m_empregado, this);
        carrega();
        Dialogos::protege([&] { m_dm.cliente().seleciona(cliente); });
    });
    connect(bbFecha, &QPushButton::clicked, this, [this] {
        // Runs the adjustment once more before closing, after whatever was done to the records
        // meanwhile.
        ajusta();
        reject();
    });
    return h;
}

void TfrmFichaMedicaTipo::ajusta()
{
    try {
        FichasEmpregado::AjustaReadmitidos(m_dm.dbTolvane(), m_cliente, m_empregado);
    } catch (const zk::Error&) {
        // The marks stay as they were; the list is still right.
    }
}

void TfrmFichaMedicaTipo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A dialog can be shown more than once, for instance after being hidden; the flag keeps the
    // adjustment to the first time.
    if (!m_ajustado) {
        m_ajustado = true;
        Geral::Aguarde(QStringLiteral("Ajustando exames..."));
        ajusta();
        // An empty text takes the waiting message away. ajusta() swallows database errors, so this
        // line is reached after one too.
        Geral::Aguarde(QString());
    }
}

void TfrmFichaMedicaTipo::keyPressEvent(QKeyEvent* e)
{
    // Enter on the grid acts like a double click. Returning here keeps QDialog from also pressing
    // its default button with the same key.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && focusWidget() == grdFichas) {
        altera();
        return;
    }
    // Escape steps back to the previous control; passed on to QDialog it would close the dialog.
    if (e->key() == Qt::Key_Escape) {
        focusPreviousChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmFichaMedicaTipo::carrega()
{
    try {
        m_linhas = FichasEmpregado::lista(m_dm.dbTolvane(), m_cliente, m_empregado);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        // After a failed read the old rows are dropped, so no action can work on a list that may
        // be out of date.
        m_linhas.clear();
    }
    grdFichas->setRowCount(m_linhas.size());
    const QColor fonte(0, 0, 128), fundo(191, 222, 255);
    for (int i = 0; i < m_linhas.size(); ++i) {
        const auto& l = m_linhas[i];
        const QStringList textos = { QString::number(l.idFicha), l.data.toString(QStringLiteral("dd/MM/yyyy")),
            l.descricao, l.situacao, l.medicoExaminador, l.setor, l.funcao, l.medicoCoordenador };
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (m_transferido) {
                item->setForeground(fonte);
                item->setBackground(fundo);
            }
            // The grid takes ownership of the item and deletes the one it replaces, so reloading
            // does not pile up items.
            grdFichas->setItem(i, c, item);
        }
    }
    grdFichas->resizeColumnsToContents();
    // Selecting a row also makes it current, which is what fichaSelecionada() reads. With three
    // rows, index 2 is chosen.
    if (!m_linhas.isEmpty())
        grdFichas->selectRow(m_linhas.size() - 1);
    // An empty list disables the actions that need a record; "&Inclui" stays available for the
    // first one.
    const bool vazia = m_linhas.isEmpty();
    bbAltera->setEnabled(!vazia);
    bbElimina->setEnabled(!vazia);
    bbCabecalho->setEnabled(!vazia);
    bbVisualiza->setEnabled(!vazia);
}

int TfrmFichaMedicaTipo::fichaSelecionada() const
{
    const int r = grdFichas->currentRow();
    // The current row is -1 when there is none, and 0 is then returned to mean no record.
    return r >= 0 && r < m_linhas.size() ? m_linhas[r].idFicha : 0;
}

void TfrmFichaMedicaTipo::inclui()
{
    try {
        if (!configuraMedicoCoordenador(m_dm, m_cliente))
            return;
        Geral::Aguarde(QStringLiteral("Processando..."));
        const NovaFicha::Empregado e = NovaFicha::empregado(m_dm.dbTolvane(), m_empregado);
        // The waiting message goes away before the scope check, which may put questions to the
        // operator.
        Geral::Aguarde(QString());
        const bool avulso = !m_dm.Cliente_Avulso_Particular.isEmpty()
            && m_dm.cliente().razaoSocial().trimmed() == m_dm.Cliente_Avulso_Particular.trimmed();
        const bool varianteW = Variantes::instalacao().ativa(V::W);
        // The check is run again with each answer added, so its questions come one at a time until
        // it accepts or refuses.
        const auto escopo = verificaPerguntando([&](const NovaFicha::Respostas& respostas) {
            return NovaFicha::verificaEscopo(m_dm.dbTolvane(), e, avulso, varianteW, respostas);
        });
        if (!escopo.aceito()) {
            mostraMensagemFicha(escopo);
            return;
        }
    } catch (const zk::Error& e) {
        // The error may have come while the waiting message was up, so it is cleared before the
        // error is shown.
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return;
    }
    {
        // The agreement of the current row is handed over as the proposal for the new record; 0
        // means none, and the dialog then starts on its first agreement.
        const int r = grdFichas->currentRow();
        TfrmFichaMedicaInclui dialogo(
            m_dm, { m_empregado, r >= 0 && r < m_linhas.size() ? m_linhas[r].idConvenio : 0 }, this);
        dialogo.exec();
    }
    // The outcome of the dialog is not consulted: the list is reloaded and closed after "&Cancela"
    // just as after "&Ok".
    carrega();
    accept();
}

void TfrmFichaMedicaTipo::altera()
{
    if (!configuraMedicoCoordenador(m_dm, m_cliente))
        return;
    // The button is disabled on an empty list, but Enter on the grid still leads here, so the case
    // is answered with a message.
    if (m_linhas.isEmpty()) {
        Dialogos::erro(QStringLiteral("Arquivo vazio. Impossível acessar a evolução da ficha médica"));
        return;
    }
    const int r = grdFichas->currentRow();
    Chaves::AberturaFicha a;
    a.ficha = fichaSelecionada();
    // The record's own coordinator goes along with its number; 0 stands for no row.
    a.coordenador = r >= 0 && r < m_linhas.size() ? m_linhas[r].idMedicoCoordenador : 0;
    Telas::abre(Chaves::EditaFicha, a, this);
    carrega();
    accept();
}

void TfrmFichaMedicaTipo::elimina()
{
    // The right is checked here too, not only by the button's visibility.
    if (!m_dm.sessao().Direitos.Verif_ExcluirAso || m_linhas.isEmpty())
        return;
    // Taken once, so that the check, the question and the deletion all concern the same record.
    const int ficha = fichaSelecionada();
    auto& c = m_dm.dbTolvane();
    try {
        // The rules are consulted before the operator is asked, so nobody confirms a deletion that
        // would be refused.
        const auto v = FichasEmpregado::verificaExclusao(c, m_cliente, m_empregado, ficha);
        if (!v.erro.isEmpty()) {
            Dialogos::erro(v.erro);
            return;
        }
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), QStringLiteral("Elimina o registro?"), Dialogos::Icone::Aviso,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Sim)
        == Dialogos::Botao::Sim) {
        Geral::Aguarde(QStringLiteral("Eliminando Ficha Médica..."));
        try {
            FichasEmpregado::eliminaFicha(m_dm.sessao(), m_cliente, m_empregado, ficha);
            Geral::Aguarde(QString());
        } catch (const zk::Error&) {
            // Both outcomes clear the waiting message. After a failure the list is not reloaded
            // and the selection stays where it was.
            Geral::Aguarde(QString());
            Dialogos::erro(QStringLiteral("Ocorreram erros"));
            return;
        }
        carrega();
        return;
    }
    // Reached only when the operator did not confirm, since a deletion, done or failed, has
    // already returned. The employee's dismissal mark is then adjusted without any record being
    // removed.
    try {
        Geral::AjustaMarcaDemissao(c, m_cliente, m_empregado);
    } catch (const zk::Error&) {
        // Rolled back; the employee keeps the mark it had.
    }
}

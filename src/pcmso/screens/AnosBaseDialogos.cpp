/*
 * Gives three small save dialogs a common base with the Enter key handling, the button row and the
 * display of failures. Each subclass builds its fields, calls botoes() to add the row, and writes
 * through AnosBase in its own grava(), which the "&Grava" button reaches by a virtual call.
 * accept() runs only after the AnosBase call has returned normally, so an accepted result means
 * the write went through. The period and type dialogs keep a copy of the base-year row taken at
 * construction and pass it along with the new values.
 */
#include "pcmso/screens/AnosBaseDialogos.h"

#include "core/Aguarde.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/Edits.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Shown by mostraFalha() in place of the database's own text, which is not displayed.
const QString kErroGravacao
    = QStringLiteral("Erro de gravação. Tente Novamente\nPersistindo o erro consulte o administrador do sistema");
}

// Return and Enter work like Tab unless a push button has the focus, in which case QDialog
// decides. Other keys also go to QDialog, which is how Esc rejects the dialog.
void DialogoAnoBase::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (qobject_cast<QPushButton*>(focusWidget()))
            return QDialog::keyPressEvent(e);
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Subclass constructors call this after creating their fields. Qt's default tab order follows
// creation order, so the buttons come last when Enter walks through the controls.
void DialogoAnoBase::botoes(QBoxLayout* l)
{
    auto* h = new QHBoxLayout;
    bbGrava = new QPushButton(QStringLiteral("&Grava"), this);
    bbGrava->setObjectName(QStringLiteral("bbGrava"));
    bbCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    bbCancela->setObjectName(QStringLiteral("bbCancela"));
    bbFecha = new QPushButton(QStringLiteral("Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    // Push buttons inside a QDialog are auto-default unless told otherwise. Switching that off on
    // all three keeps Qt from choosing one of them as the button that Enter presses.
    bbGrava->setAutoDefault(false);
    bbCancela->setAutoDefault(false);
    bbFecha->setAutoDefault(false);
    h->addStretch();
    h->addWidget(bbGrava);
    h->addWidget(bbCancela);
    h->addWidget(bbFecha);
    l->addLayout(h);
    // grava() is pure virtual in this class. The lambda calls it at click time, when the subclass
    // is fully built, so the override runs.
    connect(bbGrava, &QPushButton::clicked, this, [this] { grava(); });
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
}

// Rethrows the captured exception so that one place can sort failures by type for every subclass.
// The narrower types are listed before zk::Error, because the first matching handler wins. `campo`
// may be null when the caller has no single field to point at.
void DialogoAnoBase::mostraFalha(const std::exception_ptr& e, QWidget* campo)
{
    try {
        std::rethrow_exception(e);
    } catch (const zk::ValidationError& v) {
        Dialogos::erro(v.message(), v.title());
        if (campo)
            campo->setFocus();
    } catch (const zk::ConflictError& c) {
        Dialogos::erro(c.message());
    } catch (const zk::Error&) {
        Dialogos::erro(kErroGravacao);
    }
}

// First base year -------------------------------------------------------------

TfrmFormatacaoPCMSOManut::TfrmFormatacaoPCMSOManut(
    zk::data::Connection& c, int idCliente, const QString& razaoSocial, QWidget* parent)
    : DialogoAnoBase(parent)
    , m_c(c)
    , m_cliente(idCliente)
{
    setObjectName(QStringLiteral("TfrmFormatacaoPCMSOManut"));
    setWindowTitle(QStringLiteral("Formatação do PCMSO - Inclusão"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    dbeDescricao = new QLineEdit(this);
    dbeDescricao->setObjectName(QStringLiteral("dbeDescricao"));
    // The limit also cuts text set by code: a company name of 120 characters would show its first
    // 100.
    dbeDescricao->setMaxLength(100);
    zk::grid::upperCaseEntry(dbeDescricao);
    dbeDescricao->setText(razaoSocial.toUpper());
    // Room for 40 capital Ms, although 100 characters may be entered; a longer text scrolls inside
    // the field.
    dbeDescricao->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 40);
    f->addRow(QStringLiteral("Descrição"), dbeDescricao);
    v->addLayout(f);
    botoes(v);
    Geral::CriaFundo(this);
}

void TfrmFormatacaoPCMSOManut::grava()
{
    try {
        // m_id stays 0 until the insert succeeds, so idCriado() is meaningful only after the
        // dialog was accepted.
        m_id = AnosBase::incluiPrimeiro(m_c, m_cliente, dbeDescricao->text());
        accept();
    } catch (...) {
        mostraFalha(std::current_exception(), dbeDescricao);
    }
}

// Period --------------------------------------------------------------------

TfrmEscopoPcmsoDataFinal::TfrmEscopoPcmsoDataFinal(
    zk::data::Connection& c, const AnosBase::AnoBase& ano, QWidget* parent)
    : DialogoAnoBase(parent)
    , m_c(c)
    , m_ano(ano)
{
    setObjectName(QStringLiteral("TfrmEscopoPcmsoDataFinal"));
    setWindowTitle(QStringLiteral("Formatacao - Alteração do Período"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    DataInicioPCMSO = new zk::grid::DateEdit(this);
    DataInicioPCMSO->setObjectName(QStringLiteral("DataInicioPCMSO"));
    DataFinalPCMSO = new zk::grid::DateEdit(this);
    DataFinalPCMSO->setObjectName(QStringLiteral("DataFinalPCMSO"));
    DataInicioPCMSO->setDate(ano.inicio);
    DataFinalPCMSO->setDate(ano.fim);
    f->addRow(QStringLiteral("DataInicial:"), DataInicioPCMSO);
    f->addRow(QStringLiteral("Data Final:"), DataFinalPCMSO);
    v->addLayout(f);
    botoes(v);
    Geral::CriaFundo(this);
}

// Without this the focus would start on the start date, the first field created. It is set after
// the base class has handled the event, and again each time the dialog is shown.
void TfrmEscopoPcmsoDataFinal::showEvent(QShowEvent* e)
{
    DialogoAnoBase::showEvent(e);
    DataFinalPCMSO->setFocus();
}

void TfrmEscopoPcmsoDataFinal::grava()
{
    // A half-typed date is no date.
    if (!DataInicioPCMSO->isBlank() && !DataInicioPCMSO->date().isValid()) {
        Dialogos::erro(QStringLiteral("Data Inicial inválida."));
        DataInicioPCMSO->setFocus();
        return;
    }
    // Each date is checked on its own, and a blank one passes. Whether a blank is allowed and
    // whether the two dates fit together is not decided here but left to alteraPeriodo().
    if (!DataFinalPCMSO->isBlank() && !DataFinalPCMSO->date().isValid()) {
        Dialogos::erro(QStringLiteral("Data Final inválida."));
        DataFinalPCMSO->setFocus();
        return;
    }
    try {
        AnosBase::alteraPeriodo(m_c, m_ano, DataInicioPCMSO->date(), DataFinalPCMSO->date());
        accept();
    } catch (const zk::ValidationError& v) {
        // Refusals are handled here rather than in mostraFalha() because two fields are possible:
        // "INICIO" puts the focus on the start date, and any other field name on the end date.
        Dialogos::erro(v.message(), v.title());
        (v.field() == QLatin1String("INICIO") ? static_cast<QWidget*>(DataInicioPCMSO) : DataFinalPCMSO)->setFocus();
    } catch (...) {
        mostraFalha(std::current_exception());
    }
}

// Type of revision -------------------------------------------------------------

TfrmEscopoPcmsoTipo::TfrmEscopoPcmsoTipo(zk::data::Connection& c, const AnosBase::AnoBase& ano, QWidget* parent)
    : DialogoAnoBase(parent)
    , m_c(c)
    , m_ano(ano)
{
    setObjectName(QStringLiteral("TfrmEscopoPcmsoTipo"));
    setWindowTitle(QStringLiteral("Formatacao - Alteração do Tipo de PCMSO"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Tipo de Revisão:"), this);
    g->setObjectName(QStringLiteral("rgTipo"));
    auto* h = new QHBoxLayout(g);
    // The stored type "A" checks "Atualização"; any other value, an empty one included, checks
    // "Elaboração", so one button is checked from the start.
    rbElaboracao = new QRadioButton(QStringLiteral("Elaboração"), g);
    rbElaboracao->setObjectName(QStringLiteral("rbElaboracao"));
    rbAtualizacao = new QRadioButton(QStringLiteral("Atualização"), g);
    rbAtualizacao->setObjectName(QStringLiteral("rbAtualizacao"));
    h->addWidget(rbElaboracao);
    h->addWidget(rbAtualizacao);
    (ano.tipo == QLatin1String("A") ? rbAtualizacao : rbElaboracao)->setChecked(true);
    v->addWidget(g);
    botoes(v);
    Geral::CriaFundo(this);
}

void TfrmEscopoPcmsoTipo::grava()
{
    // Guards the mapping below, which would otherwise write "E" when neither button is checked.
    if (!rbElaboracao->isChecked() && !rbAtualizacao->isChecked()) {
        Dialogos::erro(QStringLiteral("Favor informar o tipo de revisão. "));
        return;
    }
    Geral::Aguarde(QStringLiteral("Alterado tipo de revisão..."));
    try {
        AnosBase::alteraTipo(m_c, m_ano, rbAtualizacao->isChecked() ? QStringLiteral("A") : QStringLiteral("E"));
        // The wait notice is cleared on both paths: here before the dialog closes, and in the
        // handler before the error message is shown.
        Geral::Aguarde(QString());
        accept();
    } catch (...) {
        Geral::Aguarde(QString());
        mostraFalha(std::current_exception());
    }
}

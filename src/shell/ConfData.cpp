/*
 * Edits the date of one parameter row through a data set bound to a date box. The constructor
 * builds the window without reading anything; the first show loads the row and puts it in edit.
 * Confirma posts the row and then updates the date in memory, while reject cancels the edit. The
 * data set's Edit state tells both whether there is anything to store or discard.
 */
#include "shell/ConfData.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FieldBinder.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using zk::data::DataSet;

namespace {
// Must name the column chosen in the SELECT and bound to edtData.
const QString kColuna = QStringLiteral("DATA_ATUAL");
}

TfrmConfData::TfrmConfData(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmConfData"));
    setWindowTitle(QStringLiteral("Configura a Data do Sistema"));
    // The operator's parameter row, of which the prompt edits the date.
    m_ds = new DataSet(dm.dbTolvane(), this);
    // :E and :U get their values in carrega, just before the data set opens.
    m_ds->setSql(
        QStringLiteral("SELECT ID_PARAMETRO, DATA_ATUAL FROM PARAMETROS WHERE ID_EMPRESA = :E AND ID_USUARIO = :U"));
    // The key column has to be in the SELECT as well, to identify the row being saved.
    m_ds->setTable(QStringLiteral("PARAMETROS"), { QStringLiteral("ID_PARAMETRO") });
    m_binder = new zk::grid::FieldBinder(m_ds, this);

    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("pnData"));
    v->addWidget(area);
    Formulario f(*m_binder, area, dm.dbTolvane());
    edtData = f.date({ .name = "edtData", .column = "DATA_ATUAL", .label = "Data Atual:" });

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bbConfirma = new QPushButton(QStringLiteral("&Confirma"), this);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    auto* fecha = new QPushButton(QStringLiteral("Fechar"), this);
    fecha->setObjectName(QStringLiteral("bbFecha"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    for (QPushButton* b : { bbConfirma, fecha }) {
        // Enter in the date box confirms; no button takes it as the default.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    v->addLayout(botoes);

    connect(bbConfirma, &QPushButton::clicked, this, &TfrmConfData::Confirma);
    connect(edtData, &QLineEdit::returnPressed, this, &TfrmConfData::Confirma);
    connect(fecha, &QPushButton::clicked, this, &TfrmConfData::reject);
    Geral::CriaFundo(this);
}

void TfrmConfData::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Geral::Retira3D(this);
    // Show events can come more than once for the same window; loading again would overwrite a
    // date being typed.
    if (!m_carregada) {
        // Set before loading, because carrega may open an error dialog, and a show event arriving
        // meanwhile must not start a second load.
        m_carregada = true;
        carrega();
    }
    edtData->setFocus();
}

// Puts the program's date, not the stored one, into the row. A date up to 30/12/1899 counts as
// none and gives today; 31/12/1899 would be kept.
void TfrmConfData::carrega()
{
    // The date the program works with, unless it holds none.
    const QDate data = m_dm.Data_Atual.date() > QDate(1899, 12, 30) ? m_dm.Data_Atual.date() : QDate::currentDate();
    try {
        m_ds->setParams({ { QStringLiteral("E"), m_dm.sessao().IdEmpresaSel },
            { QStringLiteral("U"), m_dm.sessao().IdUsuarioSel } });
        m_ds->open();
        // Thrown to reach the catch below, so a missing row is handled like a failed read.
        if (m_ds->isEmpty())
            throw zk::Error(QStringLiteral("Parâmetros do usuário não encontrados nesta empresa."));
        m_ds->edit();
        m_ds->setValue(kColuna, QDateTime(data, QTime(0, 0)));
    } catch (const zk::Error& e) {
        // Nothing can be stored: the box shows the date, read-only.
        edtData->setDate(data);
        Dialogos::erro(e.message());
    }
}

void TfrmConfData::Confirma()
{
    const QDate data = edtData->date();
    if (!data.isValid()) {
        Dialogos::erro(QStringLiteral("Data Inválida"));
        edtData->setFocus();
        return;
    }
    // The row never entered edit, because loading failed. Confirming then just closes the window:
    // nothing is stored and Data_Atual keeps its value.
    if (m_ds->state() != DataSet::State::Edit) {
        reject();
        return;
    }
    try {
        // Writes the very date checked above, so the row and Data_Atual receive the same day, both
        // at midnight.
        m_ds->setValue(kColuna, QDateTime(data, QTime(0, 0)));
        m_ds->post();
    } catch (const zk::Error& e) {
        // Not stored: the program keeps its date, the prompt stays open.
        Dialogos::erro(e.message());
        edtData->setFocus();
        return;
    }
    // Set only after post has succeeded, so memory never runs ahead of the database.
    m_dm.Data_Atual = QDateTime(data, QTime(0, 0));
    Dialogos::aviso(
        QStringLiteral("A data do velmorawork foi alterada e será mantida até a reinicialização do sistema !!!"));
    accept();
}

// Escape, the title bar's close button and "Fechar" all arrive here. The edit is cancelled before
// the dialog closes; when Confirma calls this without an edit, the cancel is skipped.
void TfrmConfData::reject()
{
    if (m_ds->state() == DataSet::State::Edit)
        m_ds->cancel();
    QDialog::reject();
}

/*
 * Builds the filter dialog of the appointment report and runs the report from it. The constructor
 * fills the three lists from the database and starts both dates on today; after that the widgets
 * themselves hold the filter state. Confirming goes through filtro(), which turns the widgets into
 * a query filter or refuses it, then through ConsultaAgendamentos for the rows and
 * RelatorioAgendamento for the report handed to the preview. The chosen professional is shared
 * with the rest of the program through TDMBase::IdMedicoSel, read when the list is filled and
 * written when the user picks another.
 */
#include "scheduling/screens/AgendamentoImp.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"
#include "scheduling/Agenda.h"
#include "scheduling/RelatorioAgendamento.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace Sql = zk::data::Sql;

// The lists are filled before the signals are connected and the dates are set last. A database
// error while filling is shown and the dialog is still completed, with whatever entries had been
// added by then.
TfrmAgendamentoImp::TfrmAgendamentoImp(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    NavegacaoTeclas::instalaNaJanela(this, NavegacaoTeclas::Botoes::Movem);
    setObjectName(QStringLiteral("TfrmAgendamentoImp"));
    setWindowTitle(QStringLiteral("Agendamento"));
    auto* v = new QVBoxLayout(this);
    auto* forma = new QGroupBox(QStringLiteral("Forma de Impressão"), this);
    auto* fh = new QHBoxLayout(forma);
    rbPorProfissional = new QRadioButton(QStringLiteral("Por Profissional"), forma);
    rbPorProfissional->setObjectName(QStringLiteral("rbPorProfissional"));
    rbPorData = new QRadioButton(QStringLiteral("Por Data"), forma);
    rbPorData->setObjectName(QStringLiteral("rbPorData"));
    // Both buttons share the group box as parent, so Qt keeps them exclusive; filtro() therefore
    // needs to read only rbPorData.
    rbPorProfissional->setChecked(true);
    fh->addWidget(rbPorProfissional);
    fh->addWidget(rbPorData);
    v->addWidget(forma);

    auto* area = new QWidget(this);
    v->addWidget(area);
    Formulario f(area, dm.dbTolvane());
    f.beginCell(QStringLiteral("Faixa de Período"));
    edtDataInicial = f.date({ .name = QStringLiteral("edtDataInicial"), .label = QStringLiteral("Data Inicial") });
    edtDataFinal = f.date({ .name = QStringLiteral("edtDataFinal"), .label = QStringLiteral("Data Final") });
    f.endCell();
    f.newRow();
    cbProfissional
        = f.options({ .name = QStringLiteral("cbProfissional"), .label = QStringLiteral("Profissional") }, {});
    f.newRow();
    cbExame = f.options({ .name = QStringLiteral("cbExame"), .label = QStringLiteral("Exame") }, {});
    f.newRow();
    cbAtendente = f.options({ .name = QStringLiteral("cbAtendente"), .label = QStringLiteral("Atendente") }, {});

    auto* h = new QHBoxLayout;
    h->addStretch();
    bbConfirma = new QPushButton(QStringLiteral("&Confirma"), this);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    bbFecha = new QPushButton(QStringLiteral("Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    for (QPushButton* b : { bbConfirma, bbFecha }) {
        // Without autoDefault, Enter in a field does not press one of these buttons by way of
        // QDialog.
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    v->addLayout(h);
    connect(bbConfirma, &QPushButton::clicked, this, [this] { confirma(); });
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);

    Geral::Aguarde(QStringLiteral("Processando..."));
    try {
        auto& c = dm.dbTolvane();
        for (const Agenda::Nome& n : Agenda::profissionaisAtivos(c))
            cbProfissional->addItem(n.nome, n.id);
        // findData() gives -1 when the current professional is not among the active ones; the
        // first entry is then selected.
        const int i = cbProfissional->findData(dm.IdMedicoSel);
        cbProfissional->setCurrentIndex(i < 0 ? 0 : i);
        cbExame->addItem(QStringLiteral("Todos"), QString());
        for (const QSqlRecord& r : Sql::rows(c,
                 QStringLiteral("SELECT CODIGO, DESCRICAO FROM TIPO_EXAME WHERE ID_EMPRESA = :E ORDER BY DESCRICAO"),
                 { { QStringLiteral("E"), dm.sessao().IdEmpresaSel } }))
            cbExame->addItem(r.value(1).toString().trimmed(), r.value(0).toString().trimmed());
        cbAtendente->addItem(QStringLiteral("Todos"), 0);
        for (const QSqlRecord& r :
            Sql::rows(c, QStringLiteral("SELECT ID_USUARIO, NOME FROM OPERADORES WHERE ID_EMPRESA = :E ORDER BY NOME"),
                { { QStringLiteral("E"), dm.sessao().IdEmpresaSel } }))
            cbAtendente->addItem(r.value(1).toString().trimmed(), r.value(0).toInt());
    } catch (const zk::Error& e) {
        // The wait text is cleared before the error dialog opens, so the two are not on screen
        // together.
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }
    Geral::Aguarde(QString());
    // activated is emitted for a choice by the user only, not for setCurrentIndex(), so
    // preselecting an entry from code does not change the program's current professional.
    connect(cbProfissional, &QComboBox::activated, this, [this] {
        if (const int id = cbProfissional->currentData().toInt(); id > 0)
            m_dm.IdMedicoSel = id;
    });
    // Leaving a date checks the order; an unreadable final date means no upper bound.
    connect(edtDataInicial, &QLineEdit::editingFinished, this, [this] {
        const QDate i = edtDataInicial->date(), f = edtDataFinal->date();
        // Both dates must be valid to be compared, so a blank or half-typed field raises no
        // message. Equal dates pass and give a period of one day.
        if (i.isValid() && f.isValid() && i > f) {
            Dialogos::erro(QStringLiteral("Data Inicial maior que Data Final"));
            edtDataInicial->setFocus();
        }
    });
    connect(edtDataFinal, &QLineEdit::editingFinished, this, [this] {
        // Unreadable text is replaced by a null date, and the return skips the order check, which
        // has nothing to compare then.
        if (!edtDataFinal->isAcceptable()) {
            edtDataFinal->setDate(QDate());
            return;
        }
        const QDate i = edtDataInicial->date(), f = edtDataFinal->date();
        if (i.isValid() && f.isValid() && f < i) {
            Dialogos::erro(QStringLiteral("Data Final menor que Data Inicial"));
            edtDataFinal->setFocus();
        }
    });
    defineData(QDate::currentDate());
    Geral::CriaFundo(this);
}

// Setting both ends to the same date makes the initial period a single day.
void TfrmAgendamentoImp::defineData(const QDate& data)
{
    edtDataInicial->setDate(data);
    edtDataFinal->setDate(data);
}

// Reads the widgets at the moment of the call. It shows the message and moves the focus itself, so
// a caller that gets nullopt only has to stop.
std::optional<ConsultaAgendamentos::Filtro> TfrmAgendamentoImp::filtro()
{
    ConsultaAgendamentos::Filtro f;
    // With an empty list currentData() is an invalid QVariant, which toInt() turns into 0.
    f.idMedico = cbProfissional->currentData().toInt();
    f.exame = cbExame->currentData().toString();
    f.idUsuario = cbAtendente->currentData().toInt();
    f.inicial = edtDataInicial->date();
    f.final = edtDataFinal->date();
    f.porData = rbPorData->isChecked();
    // The checks made on leaving a field only warn and let the user go on, so the order is tested
    // again here before any query. An invalid date is passed on in the filter as it is.
    if (f.inicial.isValid() && f.final.isValid() && f.inicial > f.final) {
        Dialogos::erro(QStringLiteral("Data Inicial maior que Data Final"));
        edtDataInicial->setFocus();
        return std::nullopt;
    }
    return f;
}

// Each early exit has already shown its reason. The dialog stays open after the preview as well,
// since the button's handler ignores the result, so another report can be run with changed
// filters.
bool TfrmAgendamentoImp::confirma()
{
    const auto f = filtro();
    if (!f)
        return false;
    // Declared outside the try block because the rows are needed after the query, once the wait
    // text is gone.
    QVector<ConsultaAgendamentos::LinhaRelatorio> linhas;
    try {
        Geral::Aguarde(QStringLiteral("Processando Relatório"));
        linhas = ConsultaAgendamentos::relatorio(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, *f);
        Geral::Aguarde(QString());
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return false;
    }
    if (linhas.isEmpty()) {
        Dialogos::erro(QStringLiteral("Não há registros nestes parâmetros."));
        return false;
    }
    const QString exame = f->exame.isEmpty() ? QString() : cbExame->currentText();
    zk::report::showPreview(
        RelatorioAgendamento::relatorio(linhas, f->porData, exame), RelatorioAgendamento::titulo(f->porData));
    return true;
}

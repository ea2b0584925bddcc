/*
 * Asks for a month, a year and a description, and keeps the dialog open until they pass
 * CopiasPGR::validaNovaRevisao or the user gives up. The caller sets UltimoAnoMesRevisao before
 * exec, then reads Tag and the three getters.
 */
#include "pgr/screens/InputVelmora.h"

#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Estilo.h"
#include "pgr/CopiasPGR.h"
#include "pgr/screens/ListasPGR.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmInputVelmora::TfrmInputVelmora(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmInputVelmora"));
    setWindowTitle(QStringLiteral("Revisão do PGR"));
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    v->addWidget(area);
    zk::grid::FormBuilder f(area, 2, [](const QString& m) { Dialogos::erro(m); });
    edtMes = f.text({ .name = "edtMes", .label = "Mês", .length = 2, .digits = true });
    edtAno = f.text({ .name = "edtAno", .label = "Ano", .length = 4, .digits = true });
    f.newRow();
    edtDescricao = f.text(
        { .name = "edtDescricao", .label = "Descrição", .length = 100, .letters = zk::grid::Case::Upper, .span = 2 });
    const auto [confirma, fecha] = ListasPGR::barraConfirmaFecha(this, v);
    connect(confirma, &QPushButton::clicked, this, &TfrmInputVelmora::bConfirmaClick);
    // Tag is cleared as well as rejecting, since the caller decides by Tag and not by the result
    // of exec.
    connect(fecha, &QPushButton::clicked, this, [this] {
        Tag = 0;
        reject();
    });
    Geral::CriaFundo(this);
}

// An empty field converts to 0, which goes to the check like any other number.
int TfrmInputVelmora::mes() const
{
    return edtMes->text().toInt();
}

int TfrmInputVelmora::ano() const
{
    return edtAno->text().toInt();
}

QString TfrmInputVelmora::descricao() const
{
    return edtDescricao->text().trimmed().toUpper();
}

// Clears the outcome of an earlier run when the program shows the dialog again; a restore by the
// window system leaves it alone.
void TfrmInputVelmora::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    Tag = 0;
    edtMes->setFocus();
}

void TfrmInputVelmora::bConfirmaClick()
{
    try {
        CopiasPGR::validaNovaRevisao(mes(), ano(), edtDescricao->text(), UltimoAnoMesRevisao);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        // The focus goes to the refused field; a name other than these two falls back to the
        // month.
        if (e.field() == QLatin1String("ANO"))
            edtAno->setFocus();
        else if (e.field() == QLatin1String("DESCRICAO"))
            edtDescricao->setFocus();
        else
            edtMes->setFocus();
        return;
    }
    Tag = 1;
    accept();
}

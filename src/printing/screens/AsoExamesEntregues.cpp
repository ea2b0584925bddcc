/*
 * Lets the user choose a date range and previews the client's delivered exams in it. The
 * constructor builds the window on the weekly preset, and aoDefinirContexto names the client and
 * goes back to that preset when a context is set. The presets do no more than fill the two date
 * fields; confirma reads those fields as they stand, validates them, fetches the records and has
 * monta build the report.
 */
#include "printing/screens/AsoExamesEntregues.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/report/view/PreviewView.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ImpressaoFicha;

TfrmAsoExamesEntregues::TfrmAsoExamesEntregues(TDMBase& dm, QWidget* parent)
    : TelaImpressaoFicha(dm, parent)
{
    setObjectName(QStringLiteral("frmAsoExamesEntregues"));
    setWindowTitle(QStringLiteral("ASO - Exames Entregues"));
    auto* v = new QVBoxLayout(this);
    lCliente = new QLabel(QStringLiteral("Cliente: "), this);
    lCliente->setObjectName(QStringLiteral("lCliente"));
    lCliente->setMinimumWidth(420);
    v->addWidget(lCliente);
    auto* f = new QFormLayout;
    const auto data = [this](const char* nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        // With this mask the slashes are part of text(), so a blank field reads "//" and not an
        // empty string.
        e->setInputMask(QStringLiteral("99/99/9999"));
        e->setMinimumWidth(110);
        e->setMaximumWidth(130);
        return e;
    };
    edtDataIni = data("edtDataIni");
    edtDataFim = data("edtDataFim");
    f->addRow(QStringLiteral("Data Inicial"), edtDataIni);
    f->addRow(QStringLiteral("Data Final"), edtDataFim);
    v->addLayout(f);
    rgMostrar = new QGroupBox(QStringLiteral("Mostrar período:"), this);
    rgMostrar->setObjectName(QStringLiteral("rgMostrar"));
    auto* g = new QHBoxLayout(rgMostrar);
    grupoMostrar
        = opcoes(rgMostrar, g, { QStringLiteral("Semanal"), QStringLiteral("Quinzenal"), QStringLiteral("Mensal") },
            QStringLiteral("rbMostrar"));
    v->addWidget(rgMostrar);
    bbConfirma = botao("bbConfirma", QStringLiteral("Confirma"));
    bbFechar = botao("bbFechar", QStringLiteral("&Fechar"));
    linhaBotoes(v, { bbConfirma }, bbFechar);
    // The button id is cast straight to PeriodoEntregues, so the ids and the enum's values have to
    // keep the same order.
    connect(grupoMostrar, &QButtonGroup::idClicked, this,
        [this](int id) { aplicaPeriodo(static_cast<PeriodoEntregues>(id)); });
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmAsoExamesEntregues::confirma);
    connect(bbFechar, &QPushButton::clicked, this, &QDialog::reject);
    aplicaPeriodo(PeriodoEntregues::Semanal);
    Geral::CriaFundo(this);
}

void TfrmAsoExamesEntregues::aoDefinirContexto()
{
    const Contexto* ctx = contexto();
    const int id = inteiro(ctx->ficha, QStringLiteral("ID_CLIENTE"));
    // The number is filled in first, so a percent sign in the company name is not taken for a
    // placeholder.
    lCliente->setText(
        QStringLiteral("Cliente: %1 - %2").arg(id).arg(texto(ctx->cliente, QStringLiteral("RAZAO_SOCIAL"))));
    grupoMostrar->button(0)->setChecked(true);
    // Checking a button from code does not emit idClicked, so the dates have to be written here as
    // well.
    aplicaPeriodo(PeriodoEntregues::Semanal);
}

void TfrmAsoExamesEntregues::aplicaPeriodo(PeriodoEntregues p)
{
    const auto [inicio, fim] = periodoEntregues(p, hoje());
    edtDataIni->setText(inicio.toString(QStringLiteral("dd/MM/yyyy")));
    edtDataFim->setText(fim.toString(QStringLiteral("dd/MM/yyyy")));
}

zk::report::PreparedReport TfrmAsoExamesEntregues::monta(
    const QDate& inicio, const QDate& fim, const QVector<FichaEntregue>& fichas) const
{
    return relatorioEntregues(contexto(), inicio, fim, fichas);
}

bool TfrmAsoExamesEntregues::confirma()
{
    if (semFicha())
        return false;
    // Answers false so that a refusal can be shown and returned in one statement.
    const auto recusa = [this](const QString& msg) {
        Dialogos::erro(msg, QStringLiteral("Erro"));
        edtDataIni->setFocus();
        return false;
    };
    QPair<QDate, QDate> periodo;
    // A bad period arrives as a ValidationError and becomes a refusal; any other exception passes
    // on to the caller.
    try {
        periodo = validaPeriodoEntregues(edtDataIni->text(), edtDataFim->text());
    } catch (const zk::ValidationError& e) {
        return recusa(e.message());
    }
    // Stays false when the read fails or finds no records; only the preview's own answer replaces
    // it.
    bool ok = false;
    Dialogos::protege([&] {
        const QVector<FichaEntregue> fichas = fichasEntregues(
            m_dm.dbTolvane(), inteiro(contexto()->ficha, QStringLiteral("ID_CLIENTE")), periodo.first, periodo.second);
        if (fichas.isEmpty()) {
            recusa(kMensagemSemRegistro);
            return;
        }
        ok = zk::report::showPreview(monta(periodo.first, periodo.second, fichas), kTituloEntregues);
    });
    // Nothing here closes the window, so another period can be tried after a preview or a refusal.
    return ok;
}

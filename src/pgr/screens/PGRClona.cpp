/*
 * Shows the source period and client of a PGR to clone and lets the user pick the destination
 * client. The combo is filled each time the dialog is shown, and each change of row copies the
 * client's code to IdClienteSelecionado and to the read-only code box. Confirming asks a question
 * first, and only a Sim sets Tag to 1 and accepts. The caller reads both public fields after the
 * dialog closes.
 */
#include "pgr/screens/PGRClona.h"

#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/Estilo.h"
#include "pgr/CopiasPGR.h"
#include "pgr/screens/ListasPGR.h"
#include "platform/grid/FormBuilder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// A value shown, not edited.
QLineEdit* valor(
    zk::grid::FormBuilder& f, const char* nome, const char* rotulo, int tamanho, const QString& texto, int pares = 1)
{
    QLineEdit* e = f.text(
        { .name = QString::fromLatin1(nome), .label = QString::fromUtf8(rotulo), .length = tamanho, .span = pares });
    e->setReadOnly(true);
    e->setMinimumWidth(zk::grid::FormBuilder::widthFor(e, tamanho, false));
    e->setText(texto);
    return e;
}

} // namespace

TfrmPGRClona::TfrmPGRClona(
    TDMBase& dm, const QDateTime& inicio, const QDateTime& fim, int idClienteOrigem, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmPGRClona"));
    setWindowTitle(QStringLiteral("PGR - Clonagem"));
    auto* v = new QVBoxLayout(this);
    // The client names are long: the dialog grows to show them whole.
    v->setSizeConstraint(QLayout::SetMinimumSize);
    const QString formato = QStringLiteral("dd/MM/yyyy");

    auto* gOrigem = new QGroupBox(QStringLiteral("PGR - Origem"), this);
    v->addWidget(gOrigem);
    zk::grid::FormBuilder o(gOrigem, 2, [](const QString& m) { Dialogos::erro(m); });
    valor(o, "lAnoInicio", "Ano Início", 10, inicio.date().toString(formato));
    valor(o, "lAnoFim", "Ano Fim", 10, fim.date().toString(formato));
    o.newRow();
    valor(o, "lIdOrigem", "Código", 8, QString::number(idClienteOrigem));
    o.newRow();
    valor(o, "lClienteOrigem", "Cliente Origem", 70, Geral::RazaoSocialCliente(dm.dbTolvane(), idClienteOrigem), 2);

    auto* gDestino = new QGroupBox(QStringLiteral("PGR - Destino"), this);
    v->addWidget(gDestino);
    zk::grid::FormBuilder d(gDestino, 2, [](const QString& m) { Dialogos::erro(m); });
    cbClienteDestino = new QComboBox(gDestino);
    cbClienteDestino->setObjectName(QStringLiteral("cbClienteDestino"));
    cbClienteDestino->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Created before the combo is connected, since clienteMudou() writes to it.
    lIdDestino = valor(d, "lIdDestino", "Código", 8, QString());
    d.newRow();
    d.add(cbClienteDestino, QStringLiteral("Cliente Destino"), 2);
    connect(cbClienteDestino, &QComboBox::currentIndexChanged, this, &TfrmPGRClona::clienteMudou);

    const auto [confirma, fecha] = ListasPGR::barraConfirmaFecha(this, v);
    connect(confirma, &QPushButton::clicked, this, &TfrmPGRClona::bConfirmaClick);
    // Escape does not pass through here: Tag is then still 0, but IdClienteSelecionado keeps the
    // last client shown. Tag or the dialog's result tells whether the user confirmed.
    connect(fecha, &QPushButton::clicked, this, [this] {
        Tag = 0;
        IdClienteSelecionado = 0;
        reject();
    });
    Geral::CriaFundo(this);
}

void TfrmPGRClona::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, such as a restore after minimising.
    // Refilling the combo then would lose the user's choice.
    if (e->spontaneous())
        return;
    Tag = 0;
    Dialogos::protege([this] { Geral::ProcessaComboBoxClientes(cbClienteDestino, false, m_dm); });
    cbClienteDestino->setFocus();
    // Called by hand because the combo emits nothing when its index stays the same.
    clienteMudou();
}

void TfrmPGRClona::clienteMudou()
{
    // An emptied combo also signals a change, to index -1; the code already shown is kept then.
    if (cbClienteDestino->count() == 0)
        return;
    IdClienteSelecionado = cbClienteDestino->currentData().toInt();
    lIdDestino->setText(QString::number(IdClienteSelecionado));
}

void TfrmPGRClona::bConfirmaClick()
{
    // The choice is read back from the code box before the field is zeroed, so answering Nao
    // closes the dialog with 0 in IdClienteSelecionado and Tag still 0.
    const int escolhido = lIdDestino->text().toInt();
    IdClienteSelecionado = 0;
    if (Dialogos::pergunta(QStringLiteral("atenção"), CopiasPGR::kPerguntaClonagem, Dialogos::Icone::Pergunta,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        == Dialogos::Botao::Sim) {
        Tag = 1;
        IdClienteSelecionado = escolhido;
        accept();
        return;
    }
    reject();
}

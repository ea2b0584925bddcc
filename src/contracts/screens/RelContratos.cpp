/*
 * Collects the print choices for one contract and shows the resulting report. The constructor
 * builds the controls and restores the model and period used last; confirma takes a single
 * snapshot through opcoes, stores model and period for the next opening, then gathers the data and
 * builds the report from that same snapshot. The contract's id is fixed when the dialog is
 * created, while company, default city and date are read at each confirmation.
 */
#include "contracts/screens/RelContratos.h"

#include "contracts/screens/RodapeConfirma.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/EditorDeTextos.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/report/view/PreviewView.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace I = ImpressaoContratos;

namespace {

// The widgets come in without a parent and the group's layout makes the box their owner. That also
// separates the choices: radio buttons exclude each other only under the same parent, so picking a
// model leaves the "Mostrar" choice alone.
QGroupBox* grupo(const QString& titulo, const char* nome, std::initializer_list<QWidget*> filhos)
{
    auto* g = new QGroupBox(titulo);
    g->setObjectName(QString::fromLatin1(nome));
    auto* h = new QHBoxLayout(g);
    for (QWidget* w : filhos)
        h->addWidget(w);
    h->addStretch();
    return g;
}

QRadioButton* opcao(const QString& texto, const char* nome)
{
    auto* r = new QRadioButton(texto);
    r->setObjectName(QString::fromLatin1(nome));
    return r;
}

// Boxes made here start ticked, so grouping and both "Ocultar" options are on unless the user
// clears them.
QCheckBox* marca(const QString& texto, const char* nome)
{
    auto* c = new QCheckBox(texto);
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(true);
    return c;
}

} // namespace

TfrmRelContratos::TfrmRelContratos(TDMBase& dm, int idContrato, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_contrato(idContrato)
{
    Geral::Aguarde(QStringLiteral("Configurando impressão..."));
    setObjectName(QStringLiteral("frmRelContratos"));
    setWindowTitle(QStringLiteral("Impressão de Contratos"));
    auto* v = new QVBoxLayout(this);

    rbModelo1 = opcao(QStringLiteral("Modelo 1"), "rbModelo1");
    rbModelo2 = opcao(QStringLiteral("Modelo 2"), "rbModelo2");
    auto* bbEdita = new QPushButton(QStringLiteral("&Edita"));
    bbEdita->setObjectName(QStringLiteral("bbEdita"));
    // In a dialog a push button is auto-default, so without this Enter could open the text editor.
    bbEdita->setAutoDefault(false);
    v->addWidget(grupo(QStringLiteral("Tipo de Contrato"), "rgTipoContrato", { rbModelo1, rbModelo2, bbEdita }));

    auto* periodo = new QHBoxLayout;
    auto* lPeriodo = new QLabel(QStringLiteral("Período"));
    edPeriodo = new QLineEdit;
    edPeriodo->setObjectName(QStringLiteral("edPeriodo"));
    // Room for 40 wide letters, measured in the box's own font.
    edPeriodo->setMinimumWidth(edPeriodo->fontMetrics().horizontalAdvance(QString(40, u'M')));
    lPeriodo->setBuddy(edPeriodo);
    periodo->addWidget(lPeriodo);
    periodo->addWidget(edPeriodo, 1);
    v->addLayout(periodo);

    rbServicos = opcao(QStringLiteral("Serviços"), "rbServicos");
    rbExames = opcao(QStringLiteral("Exames"), "rbExames");
    rbServicosExames = opcao(QStringLiteral("Serviços e Exames"), "rbServicosExames");
    // A fixed default: unlike the model and the period, this choice isn't restored from the last
    // printing.
    rbExames->setChecked(true);
    v->addWidget(grupo(QStringLiteral("Mostrar"), "rgMostrar", { rbServicos, rbExames, rbServicosExames }));

    cbAgrupar = marca(QStringLiteral("\"Exame Clínico Ocupacional\""), "cbAgrupar");
    v->addWidget(grupo(QStringLiteral("Agrupar exames clínicos como"), "gbAgrupar", { cbAgrupar }));
    cbOcultarTotal = marca(QStringLiteral("Ocultar Totalizador de Valores"), "cbOcultarTotal");
    cbOcultarTermos = marca(QStringLiteral("Ocultar Termos e Condições"), "cbOcultarTermos");
    v->addWidget(cbOcultarTotal);
    v->addWidget(cbOcultarTermos);

    connect(bbEdita, &QPushButton::clicked, this, &TfrmRelContratos::edita);
    connect(rodapeConfirma(this, v), &QPushButton::clicked, this, &TfrmRelContratos::confirma);
    NavegacaoTeclas::instala(this);

    // The model and period printed last.
    I::Lembrado l;
    // If the reading fails, l keeps its initial values and the dialog still opens; any model other
    // than 2 then ticks "Modelo 1".
    Dialogos::protege([&] { l = I::lembrado(m_dm.dbTolvane()); });
    (l.modelo == 2 ? rbModelo2 : rbModelo1)->setChecked(true);
    edPeriodo->setText(l.periodo);
    Geral::Aguarde(QString());
}

I::Opcoes TfrmRelContratos::opcoes() const
{
    I::Opcoes o;
    o.modelo = rbModelo2->isChecked() ? 2 : 1;
    o.periodo = edPeriodo->text();
    // Exames is the fallback, reached when neither of the other two is ticked.
    o.mostrar = rbServicos->isChecked() ? I::Mostrar::Servicos
        : rbServicosExames->isChecked() ? I::Mostrar::ServicosExames
                                        : I::Mostrar::Exames;
    o.agrupar = cbAgrupar->isChecked();
    o.ocultarTotal = cbOcultarTotal->isChecked();
    o.ocultarTermos = cbOcultarTermos->isChecked();
    return o;
}

// Follows the model ticked at this moment, printed or not: PADRAO2 for model 2, PADRAO1 otherwise.
void TfrmRelContratos::edita()
{
    Geral::EditorDeTextos(m_dm.dbTolvane(), QStringLiteral("CONTRATO"),
        rbModelo2->isChecked() ? QStringLiteral("PADRAO2") : QStringLiteral("PADRAO1"), 0, 0);
}

void TfrmRelContratos::confirma()
{
    // Read once, so the values remembered and the values printed can't differ.
    const I::Opcoes o = opcoes();
    auto& c = m_dm.dbTolvane();
    I::lembra(c, o.modelo, o.periodo);
    Dialogos::protege([&] {
        const auto& p = m_dm.parametros().usuario;
        QDate hoje = m_dm.Data_Atual.date();
        // Data_Atual may be unset: an invalid date, or one not later than 30/12/1899, the zero day
        // of OLE dates, is replaced by the computer's date.
        if (!hoje.isValid() || hoje <= QDate(1899, 12, 30))
            hoje = QDate::currentDate();
        // The options go in twice, first to choose the data and then to lay it out; both steps
        // need the same ones.
        const auto r = I::relatorio(
            I::dados(c, m_dm.sessao().IdEmpresaSel, m_contrato, o, p.CIDADE_PADRAO(), p.ESTADO_PADRAO(), hoje), o);
        zk::report::showPreview(r, QStringLiteral("Impressão de Contratos"));
    });
}

/*
 * Lets the user set up a clinical-exam authorisation and preview it, filled or blank. The
 * constructor lays out the fields and then loads the clinics and the standing observation from the
 * database. Both print buttons lead to imprime, which stores the observation, picks a template,
 * checks that it is available and shows the report built by monta. m_obsCarregada keeps the
 * observation text last read or stored, the baseline each save is given.
 */
#include "printing/screens/RelAutorizacaoClinico.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Variantes.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/report/view/PreviewView.h"
#include "printing/AutorizacaoClinico.h"
#include "printing/screens/HostFicha.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace ImpressaoFicha;

TfrmRelAutorizacaoClinico::TfrmRelAutorizacaoClinico(TDMBase& dm, QWidget* parent)
    : TelaImpressaoFicha(dm, parent)
{
    setObjectName(QStringLiteral("frmRelAutorizacaoClinico"));
    setWindowTitle(QStringLiteral("Configuração..."));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    cbCredenciado = new QComboBox(this);
    cbCredenciado->setObjectName(QStringLiteral("cbCredenciado"));
    cbCredenciado->setMinimumWidth(420);
    f->addRow(QStringLiteral("Credenciado"), cbCredenciado);
    mObs = new QPlainTextEdit(this);
    mObs->setObjectName(QStringLiteral("mObs"));
    mObs->setMinimumSize(420, 110);
    f->addRow(QStringLiteral("OBS"), mObs);
    v->addLayout(f);
    cgOcultarDataConsulta = new QCheckBox(QStringLiteral("Ocultar a data da consulta"), this);
    cgOcultarDataConsulta->setObjectName(QStringLiteral("cgOcultarDataConsulta"));
    v->addWidget(cgOcultarDataConsulta);
    cgImprimirVariante15 = new QCheckBox(QStringLiteral("Imprimir modelo Variante15"), this);
    cgImprimirVariante15->setObjectName(QStringLiteral("cgImprimirVariante15"));
    v->addWidget(cgImprimirVariante15);
    gbVariante15 = new QGroupBox(QStringLiteral("Configuração Variante15"), this);
    gbVariante15->setObjectName(QStringLiteral("gbVariante15"));
    auto* g = new QHBoxLayout(gbVariante15);
    rbServidor = new QRadioButton(QStringLiteral("Servidor"), gbVariante15);
    rbServidor->setObjectName(QStringLiteral("rbServidor"));
    rbMagistrado = new QRadioButton(QStringLiteral("Magistrado"), gbVariante15);
    rbMagistrado->setObjectName(QStringLiteral("rbMagistrado"));
    rbServidor->setChecked(true);
    g->addWidget(rbServidor);
    g->addWidget(rbMagistrado);
    v->addWidget(gbVariante15);
    // The explicit setVisible call matters beyond looks: modeloPreenchido asks isHidden on the
    // check box to tell whether the client model is on offer.
    const bool v31 = Variantes::instalacao().ativa(V::V31);
    cgImprimirVariante15->setVisible(v31);
    gbVariante15->setVisible(v31);
    bbPreenchido = botao("bbPreenchido", QStringLiteral("&Formulário preenchido"));
    bbBranco = botao("bbBranco", QStringLiteral("&Formulário em Branco"));
    bbFechar = botao("bbFechar", QStringLiteral("&Fechar"));
    linhaBotoes(v, { bbPreenchido, bbBranco }, bbFechar);
    connect(bbPreenchido, &QPushButton::clicked, this, [this] { imprime(false); });
    connect(bbBranco, &QPushButton::clicked, this, [this] { imprime(true); });
    connect(bbFechar, &QPushButton::clicked, this, [this] {
        Tag = 0;
        reject();
    });

    // If the clinic query throws, the observation lines are skipped too; the box and
    // m_obsCarregada then both stay empty and still agree with each other.
    Dialogos::protege([this] {
        for (const Credenciado& c : credenciados(m_dm.dbTolvane()))
            cbCredenciado->addItem(c.razaoSocial, c.id);
        m_obsCarregada = obsAutorizacaoClinico(m_dm.dbTolvane());
        mObs->setPlainText(m_obsCarregada);
    });
    if (cbCredenciado->count() > 0)
        cbCredenciado->setCurrentIndex(0);
    Geral::CriaFundo(this);
}

QString TfrmRelAutorizacaoClinico::modeloPreenchido() const
{
    // isHidden is used because isVisible is also false for a child of a dialog not yet shown,
    // which would lose a ticked box. With no clinic in the list, currentData is invalid and the id
    // becomes 0.
    return modeloAutorizacaoClinicoPreenchido(m_dm.dbTolvane(),
        !cgImprimirVariante15->isHidden() && cgImprimirVariante15->isChecked(), cbCredenciado->currentData().toInt());
}

zk::report::PreparedReport TfrmRelAutorizacaoClinico::monta(const QString& modelo) const
{
    Host::instancia(); // a print-time failure goes to the error log
    OpcoesAutorizacaoClinico o;
    o.idCredenciado = cbCredenciado->currentData().toInt();
    o.ocultarDataConsulta = cgOcultarDataConsulta->isChecked();
    // 1 stands for Magistrado and 0 for Servidor; Servidor is preset, so 0 is also what goes out
    // while the group is hidden.
    o.tipoEmpregado = rbMagistrado->isChecked() ? 1 : 0;
    return relatorioAutorizacaoClinico(m_dm.dbTolvane(), fichaGravada(), modelo, o);
}

bool TfrmRelAutorizacaoClinico::imprime(bool emBranco)
{
    if (semFicha())
        return false;
    try {
        // The baseline moves on after a successful store, so a second print compares with the new
        // text; after a failure it stays and the next attempt is still seen as a change.
        if (gravaObsAutorizacaoClinico(m_dm.dbTolvane(), mObs->toPlainText(), m_obsCarregada))
            m_obsCarregada = mObs->toPlainText();
    } catch (const zk::Error& e) {
        Dialogos::erro(QStringLiteral("Não foi possível gravar a observação da autorização: %1").arg(e.message()),
            QStringLiteral("Erro"));
        return false;
    }
    const QString modelo = emBranco ? kModeloAutorizacaoClinicoBranco : modeloPreenchido();
    // By this point the observation is already stored, so it survives even when the template turns
    // out to be unavailable.
    if (!Host::disponivel(modelo)) {
        Dialogos::aviso(naoDisponivel(modelo));
        return false;
    }
    QString titulo = emBranco ? kTituloAutorizacaoClinicoBranco : kTituloAutorizacaoClinico;
    // The title follows the template name, not the tick: a name with any suffix after this prefix
    // takes the Variante15 title, while plain frAutoAso4Vias does not match.
    if (modelo.startsWith(QLatin1String("frAutoAso4ViasVariante15")))
        titulo = kTituloAutorizacaoVariante15;
    bool ok = false;
    // monta runs inside the guard, so if building the report throws, ok keeps its false.
    Dialogos::protege([&] { ok = zk::report::showPreview(monta(modelo), titulo); });
    return ok;
}

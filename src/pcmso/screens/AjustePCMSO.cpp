/*
 * Gathers a client, a periodicity and an optional close-out flag and passes them to
 * AjustePCMSO::executa after one or two confirmations. The constructor builds the widgets, fills
 * and links the client combo and presets the periodicity; the toggle signals then keep the two
 * explanatory texts in step through atualizaPaineis(). confirma() reads the choices straight from
 * the widgets, so no second copy can go stale. The selected client belongs to the data module and
 * is shared with the program, which is why its id is noted at opening and put back in done().
 */
#include "pcmso/screens/AjustePCMSO.h"
#include "pcmso/screens/ElementosTela.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/Estilo.h"
#include "pcmso/AjustePCMSO.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using ElementosTela::linhaAcaoEFecha;

namespace {

// One radio button: the visible label, decoded as UTF-8 because of its accents, and the code
// handed to the run, decoded as Latin-1.
struct ItemPeriodicidade {
    const char* texto;
    const char* codigo;
};
// Positions matter here: atualizaPaineis() ties lFaixa to the first entry, and the constructor
// checks the last one. A new periodicity therefore belongs between those two.
const ItemPeriodicidade kItens[] = { { "Por faixa etária", "P" }, { "Anual", "A" }, { "Semestral", "S" },
    { "Trimestral", "T" }, { "Bianual", "B" }, { "Não processar", "" } };

// The lines are joined with line breaks, so the label keeps exactly the breaks given by the
// caller. The parent widget owns the label.
QLabel* rotulo(QWidget* pai, const char* nome, const QStringList& linhas)
{
    auto* l = new QLabel(linhas.join(QLatin1Char('\n')), pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// Frames the first confirmation question, above and below, with a row of 38 exclamation marks.
const QString kExclamacoes = QString(38, QLatin1Char('!'));

} // namespace

// The client id is read in the initialiser list, before the combo is linked to the selection, so
// it is still the one the program had when the screen opened.
TfrmAjustePCMSO::TfrmAjustePCMSO(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_clienteAoAbrir(dm.cliente().id())
{
    setObjectName(QStringLiteral("frmAjustePCMSO"));
    setWindowTitle(QStringLiteral("Ajuste da Formatação (PCMSO)"));
    auto* lay = new QVBoxLayout(this);

    lajuste = rotulo(this, "lajuste",
        { QStringLiteral("O ajuste da periodicidade do Exame Clínico consiste"),
            QStringLiteral("na configuração de todos os PCMSO(s) feitos até "),
            QStringLiteral("agora, e de acordo com a opção selecionada em "), QStringLiteral("cliente abaixo. "),
            QStringLiteral("Resulta que todas as formatações existentes nesses"),
            QStringLiteral("parâmetros terão suas periodicidades do exame clí-"),
            QStringLiteral("nico alteradas para o item selecionado em periodi-"),
            QStringLiteral("cidade. Automaticamente os próximos periódicos"),
            QStringLiteral("das fichas médicas em referência serão recalculados"),
            QStringLiteral("com base na data da conclusão, que por sua vez,"),
            QStringLiteral("será a mesma data do exame clinico.") });
    lay->addWidget(lajuste);

    auto* area = new QWidget(this);
    zk::grid::FormBuilder f(area);
    cbCliente = new QComboBox(area);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbCliente->setMinimumWidth(zk::grid::FormBuilder::widthFor(cbCliente, 50, false));
    f.add(cbCliente, QStringLiteral("Cliente"));
    lay->addWidget(area);

    rgPeriodicidade = new QGroupBox(QStringLiteral("Ajuste do PCMSO"), this);
    rgPeriodicidade->setObjectName(QStringLiteral("rgPeriodicidade"));
    auto* grade = new QGridLayout(rgPeriodicidade);
    int i = 0;
    for (const ItemPeriodicidade& it : kItens) {
        auto* rb = new QRadioButton(QString::fromUtf8(it.texto), rgPeriodicidade);
        rb->setObjectName(QStringLiteral("rgPeriodicidade%1").arg(i));
        // The code travels on the button itself, so periodicidade() needs no mapping from a
        // button's position back to kItens.
        rb->setProperty("codigo", QString::fromLatin1(it.codigo));
        // Fills two columns row by row: index 3, "Trimestral", goes to row 3 / 2 = 1, column 3 % 2
        // = 1.
        grade->addWidget(rb, i / 2, i % 2);
        itensPeriodicidade << rb;
        // The handler uses lFaixa, ckBaixar and pnBaixa, which do not exist yet at this point. No
        // button may be checked before all three are created, which is why the default is set near
        // the end of the constructor.
        connect(rb, &QRadioButton::toggled, this, [this] { atualizaPaineis(); });
        ++i;
    }
    lFaixa = rotulo(this, "lFaixa",
        { QStringLiteral("ANUAL = Menor de 18 anos"), QStringLiteral("ANUAL = Maior de 45 anos"),
            QStringLiteral("BIANUAL = Entre 18 e 45 anos") });
    auto* linhaPeriodo = new QHBoxLayout;
    linhaPeriodo->addWidget(rgPeriodicidade, 1);
    linhaPeriodo->addWidget(lFaixa);
    lay->addLayout(linhaPeriodo);

    cgBaixar = new QGroupBox(QStringLiteral("Baixa e Conclusão dos Exames"), this);
    cgBaixar->setObjectName(QStringLiteral("cgBaixar"));
    auto* lb = new QVBoxLayout(cgBaixar);
    ckBaixar = new QCheckBox(QStringLiteral("Baixar os exames complementares automaticamente e efetuar a "
                                            "conclusão de todas as fichas médicas"),
        cgBaixar);
    ckBaixar->setObjectName(QStringLiteral("ckBaixar"));
    lb->addWidget(ckBaixar);
    lay->addWidget(cgBaixar);
    connect(ckBaixar, &QCheckBox::toggled, this, [this] { atualizaPaineis(); });

    // Holds the warning about the close-out and is shown only while ckBaixar is ticked.
    pnBaixa = new QGroupBox(this);
    pnBaixa->setObjectName(QStringLiteral("pnBaixa"));
    auto* lp = new QVBoxLayout(pnBaixa);
    lbaixa = rotulo(pnBaixa, "lbaixa",
        { QStringLiteral("A baixa dos exames complementas deve ser feita"),
            QStringLiteral("por sua conta e risco, visto que, quando se efe-"),
            QStringLiteral("tua essa baixa, todos os exames complementares,"),
            QStringLiteral("que estão aguardando resultado, serão baixados"),
            QStringLiteral("com a data da solicitação. E dessa forma, também"),
            QStringLiteral("serão baixadas todas as fixas médicas que estão"),
            QStringLiteral("aguardando resultado. Elas serão configuradas "),
            QStringLiteral("como apto, e todos os seus exames complemen-"),
            QStringLiteral("tares serão lançados como normais.") });
    lp->addWidget(lbaixa);
    lay->addWidget(pnBaixa);

    // This call sets bbConfirma and bbFecha, so it has to come before the connect that uses
    // bbConfirma.
    lay->addLayout(linhaAcaoEFecha(this, "bbConfirma", QStringLiteral("&Confirma"), true, bbConfirma, bbFecha));
    connect(bbConfirma, &QPushButton::clicked, this, [this] { confirma(); });

    // A failure to load the clients is reported here and construction goes on, so the caller still
    // gets a complete dialog.
    try {
        Geral::ProcessaComboBoxClientes(cbCliente, true, m_dm);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    Geral::LigaAoClienteSelecionado(cbCliente, m_dm);
    // Radio buttons under one parent exclude each other, so from here on exactly one is checked.
    // The preset is "Não processar", which makes periodicidade() return an empty code until the
    // operator picks something else.
    itensPeriodicidade.last()->setChecked(true);
    atualizaPaineis();
    Geral::CriaFundo(this);
}

QString TfrmAjustePCMSO::periodicidade() const
{
    for (QRadioButton* rb : itensPeriodicidade)
        if (rb->isChecked())
            return rb->property("codigo").toString();
    // With no button checked the answer is the same empty code as for "Não processar".
    return {};
}

// Both visibilities are worked out afresh from the buttons, so either toggle may call this in any
// order and as often as it likes.
void TfrmAjustePCMSO::atualizaPaineis()
{
    lFaixa->setVisible(itensPeriodicidade.first()->isChecked());
    pnBaixa->setVisible(ckBaixar->isChecked());
}

// A refused question, a quiet abort and a failed run all return false. No path closes the dialog,
// so the operator can change the choices and confirm again.
bool TfrmAjustePCMSO::confirma()
{
    using Dialogos::Botao;
    const QString pergunta
        = QStringList { kExclamacoes, QString(), QStringLiteral("Confirma o processamento do AJUSTE DA FORMATAÇÃO"),
              QStringLiteral("de acordo com os parâmetros selecionados?"), QString(), kExclamacoes }
              .join(QLatin1Char('\n'));
    // "Não" is passed as the preset answer, and anything other than "Sim" ends here before a
    // parameter is read.
    if (Dialogos::pergunta(
            QStringLiteral("Cuidado"), pergunta, Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return false;
    AjustePCMSO::Parametros p;
    p.idCliente = cbCliente->currentData().toInt();
    p.periodicidade = periodicidade();
    p.baixarExames = ckBaixar->isChecked();
    // The close-out cannot be undone: a second answer naming the clients.
    if (p.baixarExames
        && Dialogos::pergunta(QStringLiteral("Cuidado"),
               QStringLiteral("Todos os exames complementares aguardando resultado serão baixados como normais, "
                              "com a data da solicitação.\n\nCliente: %1\n\nConfirma a baixa?")
                   .arg(p.idCliente == 0 ? QStringLiteral("Todos") : cbCliente->currentText()),
               Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
            != Botao::Sim)
        return false;
    // The quiet abort has its own handler ahead of the general one, so it ends without the error
    // message.
    try {
        AjustePCMSO::executa(m_dm.dbTolvane(), p, Geral::progressoDaEspera());
    } catch (const zk::AbortoSilencioso&) {
        return false;
    } catch (const std::exception&) {
        // An empty text clears the wait notice, which would otherwise still be up when the error
        // message appears.
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Ocorreram erros.\nTente novamente. Persistindo o erro,\n"
                                      "consulte o administrador do sistema."));
        return false;
    }
    Dialogos::informacao(QStringLiteral("Ajuste efetuado com sucesso."));
    return true;
}

// QDialog sends accept(), reject(), Esc and the window's close button through done(), so restoring
// here covers each way of closing. It happens before QDialog::done, so whoever reacts to the
// finished signal already finds the original client selected.
void TfrmAjustePCMSO::done(int r)
{
    Dialogos::protege([&] { m_dm.cliente().seleciona(m_clienteAoAbrir); });
    QDialog::done(r);
}

/*
 * Replaces the destination client's PCMSO with that of a client picked from a list, after a
 * warning and a question. The constructor settles the destination once, from the scope screen when
 * that is the parent and otherwise from the selected client's last base year, and confirma() works
 * on that copy. confirma() compares the ids, fetches both names, asks, and only then starts the
 * import, reporting its outcome. The dialog closes as accepted only when confirma() returns true.
 */
#include "pcmso/screens/ImportaPCMSOCliente.h"
#include "pcmso/screens/ElementosTela.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/ISO_8859.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/Estilo.h"
#include "pcmso/AnosBase.h"
#include "pcmso/ImportaPCMSOCliente.h"
#include "pcmso/screens/EscopoPCMSO.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using ElementosTela::linhaAcaoEFecha;

namespace {

const QString kAviso
    = QStringLiteral("Para Clonar o PCMSO faz-se necessário:\n"
                     "1. Selecionar através da tecla F2 na tela principal, o CLIENTE\n"
                     "    DESTINO que receberá a importação do PCMSO.\n\n"
                     "2. Entrar na tela principal da formatação e clicar no botão IMPORTAR para que\n"
                     "    possa ser selecionado o cliente ORIGEM (de onde virão os dados do PCMSO a\n"
                     "    ser importado).\n\n"
                     "3. Confirmar o processamento conferindo Cliente Origem e Cliente Destino,\n"
                     "     lembrando que:\n\n"
                     "- Todas as formatações do cliente origem serão importadas para o Cliente Destino.\n\n"
                     "- Caso não exista uma formatação pronta para importação dos riscos e exames o\n"
                     "sistema criará uma nova.\n\n"
                     "- Se na criação da formatação não existir a função específica cadastrada ou o setor,\n"
                     "o sistema cadastrará automaticamente  o SETOR e/ou FUNÇÃO necessários.\n\n"
                     "OBS.: Favor observar após a importação o cadastro de funções e setores para ver\n"
                     "se não existe alguma descrição redundante do setor/função em referencia.");

// The selected client's last base year, editable (the scope screen's rule
// for its last year).
ContextoEscopo ultimoAno(TDMBase& dm)
{
    // The last entry counts as the latest year, so this relies on the order in which anosBase()
    // returns them. With no base year, only the client id is filled and the other fields keep
    // their defaults.
    ContextoEscopo ctx;
    ctx.idCliente = dm.cliente().id();
    const auto anos = AnosBase::anosBase(dm.dbTolvane(), dm.cliente().id());
    if (!anos.isEmpty()) {
        ctx.idPCMSO = anos.last().idPCMSO;
        ctx.anoBase = anos.last().anoBase;
        ctx.dataInicio = anos.last().inicio;
        ctx.dataFim = anos.last().fim;
        ctx.editavel = true;
    }
    return ctx;
}

} // namespace

TfrmImportaPCMSOCliente::TfrmImportaPCMSOCliente(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmImportaPCMSOCliente"));
    setWindowTitle(QStringLiteral("PCMSO - Importação"));
    // A failure is shown and construction goes on with the default m_destino, so the window still
    // opens. A null parent fails the cast as well and takes the last base year.
    try {
        if (auto* escopo = qobject_cast<TfrmEscopoPCMSO*>(parent))
            m_destino = escopo->contexto();
        else
            m_destino = ultimoAno(dm);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    auto* lay = new QVBoxLayout(this);
    lAviso = new QLabel(kAviso, this);
    lAviso->setObjectName(QStringLiteral("lAviso"));
    lay->addWidget(lAviso);

    auto* area = new QWidget(this);
    zk::grid::FormBuilder f(area);
    lDestino = new QLabel(area);
    lDestino->setObjectName(QStringLiteral("lDestino"));
    f.add(lDestino, QStringLiteral("Cliente Destino"));
    f.newRow();
    cbOrigem = new QComboBox(area);
    cbOrigem->setObjectName(QStringLiteral("cbOrigem"));
    cbOrigem->setMinimumWidth(zk::grid::FormBuilder::widthFor(cbOrigem, 50, false));
    f.add(cbOrigem, QStringLiteral("Cliente Origem"));
    lay->addWidget(area);

    lay->addLayout(linhaAcaoEFecha(this, "bbConfirma", QStringLiteral("&Confirma"), false, bbConfirma, bbFecha));
    // A refused, declined or failed import returns false, which keeps the dialog open with the
    // chosen origin.
    connect(bbConfirma, &QPushButton::clicked, this, [this] {
        if (confirma())
            accept();
    });

    // The name comes first: if its lookup fails, the origin list is not filled either.
    try {
        lDestino->setText(QStringLiteral("%1 (ano base %2)")
                              .arg(Geral::RetornaRazaoCliente(dm.dbTolvane(), m_destino.idCliente).texto().trimmed())
                              .arg(m_destino.anoBase));
        Geral::ProcessaComboBoxClientes(cbOrigem, false, m_dm);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    cbOrigem->setFocus();
    Geral::CriaFundo(this);
}

bool TfrmImportaPCMSOCliente::confirma()
{
    const int origem = cbOrigem->currentData().toInt();
    // Compares ids, not names, so two clients registered under the same name remain different.
    if (origem == m_destino.idCliente) {
        Dialogos::erro(ImportaPCMSOCliente::kIguais);
        return false;
    }
    auto& c = m_dm.dbTolvane();
    QString nomeOrigem, nomeDestino;
    // Both names are read before the question because it shows them; a failure here ends the
    // attempt before any data is replaced.
    try {
        nomeOrigem = Geral::RetornaRazaoCliente(c, origem).texto().trimmed();
        nomeDestino = Geral::RetornaRazaoCliente(c, m_destino.idCliente).texto().trimmed();
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return false;
    }
    // Passing both names to one arg() call fills the markers in a single pass, so a "%2" inside
    // the origin's name stays plain text.
    const QString pergunta = QStringLiteral("A importação do PCMSO implica na exclusão de todos os registros\n"
                                            "do PCMSO (Destino), e a substituição do mesmo\npelo PCMSO (Origem).\n\n"
                                            "      PCMSO (Origem) :%1\n      PCMSO (Destino):%2\n\n"
                                            "Você tem certeza da operação atual e deseja mesmo prosseguir?")
                                 .arg(nomeOrigem, nomeDestino);
    using Dialogos::Botao;
    // "Não" is the default button, and any answer other than "Sim" leaves without importing.
    if (Dialogos::pergunta(QStringLiteral("IMPORTAÇÃO DO PCMSO"), pergunta, Dialogos::Icone::Aviso,
            { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return false;
    // The specific handlers have to come before std::exception, which would otherwise catch types
    // derived from it. A validation error shows its own text, a silent abort shows nothing, and
    // any other exception gives a general message naming the origin instead of the technical
    // detail.
    try {
        ImportaPCMSOCliente::importa(c, origem, m_destino, Geral::progressoDaEspera());
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        return false;
    } catch (const zk::AbortoSilencioso&) {
        return false;
    } catch (const std::exception&) {
        Geral::Aguarde(QString());
        Dialogos::erro(ISO_8859::ConvStr(QStringLiteral("Erro gerado ao importar PCMSO de '%1'").arg(nomeOrigem)));
        return false;
    }
    // Reached only when the import returned without an exception; the true that follows lets the
    // button's handler close the dialog.
    Dialogos::mensagem(QStringLiteral("Atenção"),
        ISO_8859::ConvStr(QStringLiteral("Importação do PCMSO de '%1' gerada com sucesso.").arg(nomeOrigem)),
        Dialogos::Icone::Informacao);
    return true;
}

/*
 * Runs the contract registry of the selected company: listing, maintenance form, a read-only page
 * of services, and the clone, adjustment and print tools. The rules live in the Contratos
 * functions, and this class feeds them the form values, the values as loaded and the id under
 * edit. A save goes through validaGravacao, then the grava callback, then aposGravar, which
 * reports what m_troca collected and opens the services screen. The client lookup works through
 * TDMBase::IdClienteBase, which the picker writes and this screen reads back.
 */
#include "contracts/screens/ContratoCad.h"

#include "contracts/ClonagemContratos.h"
#include "contracts/Contratos.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/CaixaMoeda.h"
#include "core/screens/Formulario.h"
#include "core/screens/chaves/ChavesContratos.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/FormBuilder.h"
#include "platform/grid/PagedQueryModel.h"
#include "registry/clients/screens/ClienteCad.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace P = RegistryPesquisa;
namespace C = Contratos;

namespace {

const QString kGravaServicos = QStringLiteral("Grava/Serviços");

// A service's value per medical record: none typed is nothing charged, 0,00.
QString moeda(const QVariant& v)
{
    // Brazilian format with two decimals: 1234.5 becomes 1.234,50.
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.isNull() ? 0.0 : v.toDouble(), 'f', 2);
}

} // namespace

TfrmContratoCad::TfrmContratoCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmContratoCad"));
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Contratos");
    p.lista = C::listagem(empresa());
    p.itens = { { QStringLiteral("1 - Código"), QStringLiteral("ID_CONTRATO"), P::Comparacao::Simples, true },
        { QStringLiteral("2 - Razão Social"), QStringLiteral("RAZAO_SOCIAL"), P::Comparacao::MaiusculaColacao },
        { QStringLiteral("3 - CNPJ"), QStringLiteral("CNPJ_CPF"), P::Comparacao::MaiusculaColacao } };
    p.itemInicial = 1;
    // A NULL date turns into an invalid QDate, whose text is empty, so a contract with no end date
    // shows a blank cell.
    const auto data = [](const QVariant& v) { return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")); };
    p.colunas = { { QStringLiteral("ID_CONTRATO"), QStringLiteral("Cód. Contrato"), {},
                      Qt::AlignRight | Qt::AlignVCenter, 90 },
        { QStringLiteral("ID_CLIENTE"), QStringLiteral("Cód. Cliente"), {}, Qt::AlignRight | Qt::AlignVCenter, 90 },
        { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0,
            true },
        { QStringLiteral("DATA_INICIO"), QStringLiteral("Início"), data, Qt::AlignLeft | Qt::AlignVCenter, 90 },
        { QStringLiteral("DATA_FIM"), QStringLiteral("Término"), data, Qt::AlignLeft | Qt::AlignVCenter, 90 } };
    // Evaluated at each call, so it follows the rights of the session at that moment.
    p.direito = [this] { return m_dm.sessao().Direitos.VerifContratos; };
    p.eliminacao = Eliminacao::Comum;
    p.duploCliqueAltera = true;
    p.imprime = false;
    // Hands Contratos::grava both the new values and those the record had when loaded, with the
    // latter's names in upper case so that lookups do not depend on the case the data set reports.
    // m_troca is emptied first, so a result from an earlier save cannot be reported again, and is
    // passed by address for aposGravar to read afterwards.
    p.regras.grava = [this](zk::data::Connection& c, const QVariantMap& v, bool incluindo) -> QVariant {
        QVariantMap carregados;
        for (const QString& f : registro().dataFieldNames())
            carregados.insert(f.toUpper(), registro().oldValue(f));
        m_troca = {};
        m_troca.hoje = m_dm.Data_Atual.date();
        return C::grava(c, empresa(), v, incluindo, ContratoChecaAlteracao, carregados, &m_troca);
    };
    p.regras.elimina = [this](zk::data::Connection& c, const QVariantMap& v) {
        C::elimina(c, empresa(), v.value(QStringLiteral("ID_CONTRATO")).toInt());
    };
    configura(std::move(p));
    if (QPushButton* b = botao(QStringLiteral("bbGrava")))
        b->setText(kGravaServicos);

    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("CONTRATO"), 2);
    // The code is described by looking the client up; text that is not a number counts as code 0.
    // Returning nullopt tells the lookup that the client was not found, which is different from a
    // client with an empty name.
    m_cliente
        = f.lookup({ .name = "dbeCliente", .column = "CODIGO_CLIENTE", .label = "Cliente", .length = 8, .span = 2 },
            { .button = "bbCliente",
                .description = "lCliente",
                .describe = [this](const QString& c) -> std::optional<QString> {
                    const C::Cliente k = C::cliente(conexao(), c.toInt());
                    if (!k.achou)
                        return std::nullopt;
                    return k.razaoSocial;
                },
                .pick = [this] { return escolheCliente(); },
                .unknown = QStringLiteral("Cliente não cadastrado"),
                .rightArrowPicks = true });
    m_cliente->description()->setMinimumWidth(m_cliente->fontMetrics().horizontalAdvance(QString(62, u'A')));
    // QLineEdit emits this signal when the user finishes typing, not when code sets the text. That
    // is why aoCarregarRegistro calls mostraCliente itself for a loaded record.
    connect(m_cliente->code(), &QLineEdit::editingFinished, this, &TfrmContratoCad::mostraCliente);
    f.newRow();
    lQtdEmp = new QLabel(areaManutencao());
    lQtdEmp->setObjectName(QStringLiteral("lQtdEmp"));
    lQtdEmp->setMinimumWidth(60);
    f.add(lQtdEmp, QStringLiteral("Qtd. Empregados"));
    auto* total = f.moeda({ .name = "dbeValorTotal", .column = "VLR_TOTAL", .label = "Valor Total" });
    // The total comes from the services, not from typing here; aposGravar reads it back after the
    // services screen. Without focus, the Tab key also skips it.
    total->setReadOnly(true);
    total->setFocusPolicy(Qt::NoFocus);
    f.newRow();
    f.date({ .name = "dbeDataInicio", .column = "DATA_INICIO", .label = "Data de Início" });
    f.date({ .name = "dbeDataFim", .column = "DATA_FIM", .label = "Data de Término" });
    f.newRow();
    f.number({ .name = "dbeDiaVencimento",
        .column = "DIA_VENCIMENTO",
        .label = "Dia propício para efetuar pagamento",
        .length = 2 });
    f.check({ .name = "cbAtivo", .column = "ATIVO", .label = "Ativo" }, QStringLiteral("S"), QStringLiteral("N"));
    f.newRow();
    f.moeda({ .name = "dbeESocialGerar",
        .column = "ESOCIAL_VLR_GERAR_XML",
        .label = "Valor Gerar XML (ESOCIAL) S-2240, S-2220 e S-2210" });
    f.moeda({ .name = "dbeESocialEnviar",
        .column = "ESOCIAL_VLR_ENVIAR_XML",
        .label = "Valor Enviar XML (ESOCIAL) S-2240, S-2220 e S-2210" });
    f.newRow();
    f.moeda({ .name = "dbeESocialEnviar2221",
        .column = "ESOCIAL_VLR_ENVIAR_2221",
        .label = "Valor Enviar XML (ESOCIAL) S-2221" });
    // The print of the contract shown here.
    f.newRow();
    bbImprimeContrato = new QPushButton(QStringLiteral("Im&prime"), areaManutencao());
    bbImprimeContrato->setObjectName(QStringLiteral("bbImprimeContrato"));
    bbImprimeContrato->setAutoDefault(false);
    f.add(bbImprimeContrato, QString());
    connect(bbImprimeContrato, &QPushButton::clicked, this, &TfrmContratoCad::imprimeContrato);

    // "Serviços Prestados": the listed contract's services, read only.
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("tsServicos"));
    auto* v = new QVBoxLayout(pagina);
    // Has no query until the page is first shown; carregaServicos sets it for the row selected at
    // that time.
    m_servicos = new zk::grid::PagedQueryModel(conexao(), this);
    m_servicos->setColumns(
        { { QStringLiteral("CODIGO_SERVICO"), QStringLiteral("Código"), {}, Qt::AlignLeft | Qt::AlignVCenter, 100 },
            { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0, true },
            { QStringLiteral("VALOR_FIXO"), QStringLiteral("Valor"), moeda, Qt::AlignRight | Qt::AlignVCenter, 110 } });
    m_gradeServicos = new zk::grid::DataGrid(pagina);
    m_gradeServicos->setObjectName(QStringLiteral("dbgServicos"));
    m_gradeServicos->setPagedModel(m_servicos);
    v->addWidget(m_gradeServicos);
    // addTab appends the page, and aoMudarAba counts on it having index 2. A page inserted before
    // it would stop the services from loading.
    pcEmpresa()->addTab(pagina, QStringLiteral("Serviços Prestados"));

    // The listing's tools.
    bbReajustes = new QPushButton(QStringLiteral("&Reajustes"), this);
    bbReajustes->setObjectName(QStringLiteral("bbReajustes"));
    auto* bbClona = new QPushButton(QStringLiteral("&Clona"), this);
    bbClona->setObjectName(QStringLiteral("bbClona"));
    for (QPushButton* b : { bbReajustes, bbClona }) {
        // Inside a dialog, Qt lets the Enter key press an auto-default button, which would start a
        // price adjustment or a clone by accident.
        b->setAutoDefault(false);
        areaFiltro()->addWidget(b);
    }
    connect(bbReajustes, &QPushButton::clicked, this, &TfrmContratoCad::reajusta);
    connect(bbClona, &QPushButton::clicked, this, &TfrmContratoCad::clona);
}

int TfrmContratoCad::empresa() const
{
    // Read from the session at each call and never cached, so queries and saves use the company
    // selected at that moment.
    return m_dm.sessao().IdEmpresaSel;
}

RegistryPesquisa::Lista TfrmContratoCad::listaAtual() const
{
    // Built anew on each call, unlike the listing given to the constructor, so a change of company
    // is reflected.
    return C::listagem(empresa());
}

QString TfrmContratoCad::escolheCliente()
{
    // Cleared before the picker opens, so that a client left over from an earlier choice is not
    // taken as the answer when the user picks nothing.
    m_dm.IdClienteBase = 0;
    Telas::Abertura a = comoSeletor();
    // Copied because the next assignment replaces a.prepara. The new function calls this one
    // first, keeping the preparation that comoSeletor set up.
    const auto antes = a.prepara;
    a.prepara = [antes](QWidget* w) {
        if (antes)
            antes(w);
        if (auto* t = qobject_cast<TfrmClienteCad*>(w))
            t->Tag = 1; // the choice goes to IdClienteBase, not the selected client
    };
    Telas::abre(QStringLiteral("TfrmClienteCad"), this, a);
    // An empty text means no choice; a chosen client 37 comes back as "37", ready for the code
    // field.
    return m_dm.IdClienteBase > 0 ? QString::number(m_dm.IdClienteBase) : QString();
}

void TfrmContratoCad::mostraCliente()
{
    // Text that is empty or not a number gives 0. The count is cleared before that test, so the
    // previous client's number does not stay beside a blank or unknown code.
    const int id = m_cliente->code()->text().toInt();
    lQtdEmp->clear();
    if (id <= 0)
        return;
    // Set for any positive code, before the lookup tells whether the client exists.
    m_dm.IdClienteBase = id;
    protege([&] {
        const C::Cliente k = C::cliente(conexao(), id);
        if (k.achou)
            lQtdEmp->setText(QString::number(k.empregados));
    });
}

void TfrmContratoCad::aposAbrir()
{
    // Hides the tool only; reajusta tests the same right again before opening anything.
    bbReajustes->setVisible(m_dm.sessao().Direitos.Verif_ReajusteContratos);
    if (lista().rowCount() > 0)
        perguntaServicos();
}

bool TfrmContratoCad::perguntaServicos()
{
    if (lista().rowCount() == 0 || linhaAtual() < 0)
        return false;
    const QVariantMap l = lista().rowValues(linhaAtual());
    const int contrato = l.value(QStringLiteral("ID_CONTRATO")).toInt();
    // Starts as true so that a failed query asks nothing: either a failure or existing services
    // ends the function with false. True is returned only when the user agreed and the screen has
    // moved to the maintenance tab.
    bool tem = true;
    if (!protege([&] { tem = C::temServicos(conexao(), empresa(), contrato); }) || tem)
        return false;
    if (!Dialogos::confirma(C::perguntaServicos(contrato, l.value(QStringLiteral("ID_CLIENTE")).toInt(),
            l.value(QStringLiteral("RAZAO_SOCIAL")).toString())))
        return false;
    // Switching to tab 1 does not ask again, since aoMudarAba acts only on tabs 0 and 2.
    mostraAba(1);
    if (QPushButton* b = botao(QStringLiteral("bbAltera")))
        b->setFocus();
    return true;
}

void TfrmContratoCad::novoRegistro(zk::data::DataSet& ds)
{
    // A new contract: active, every rule off.
    ds.setValue(QStringLiteral("ID_EMPRESA"), empresa());
    ds.setValue(QStringLiteral("ATIVO"), QStringLiteral("S"));
    for (const char* s : { "ILIMITADO", "CALCULO_POR_FUNC_MES", "CONSIDERAR_VALOR_MIN_PRIM_PARC",
             "CONSIDERAR_TEMPO_APOS_DEMISSAO", "CALCULO_POR_QTD_FUNC_MES" })
        ds.setValue(QString::fromLatin1(s), QStringLiteral("N"));
    // The quantities and amounts behind those rules start at 0 instead of NULL.
    for (const char* s : { "QTD_EXAMES", "VLR_CALCULO_POR_FUNC_MES", "VLR_MIN_PRIM_PARC", "TEMPO_APOS_DEMISSAO_DIAS",
             "QTD_MINIMA_CONSIDERAR", "VLR_COBRAR_LIMITE_QTD_MIN" })
        ds.setValue(QString::fromLatin1(s), 0);
}

void TfrmContratoCad::aoMudarEstado(bool editando)
{
    // The print shows the stored contract: none while one is being typed,
    // nor in a company without contracts.
    bbImprimeContrato->setEnabled(!editando && lista().rowCount() > 0);
}

void TfrmContratoCad::aoCarregarRegistro()
{
    m_cliente->refresh(false);
    mostraCliente();
}

void TfrmContratoCad::aoIncluir()
{
    // Zero stands for "no stored contract yet" in both validation and save; aoAlterar puts the
    // real id here. Without this reset, an inclusion after an edit would carry the id of the
    // contract edited before.
    ContratoChecaAlteracao = 0;
    // Both labels still show the client of the record displayed until now.
    m_cliente->description()->clear();
    lQtdEmp->clear();
}

void TfrmContratoCad::aoAlterar()
{
    ContratoChecaAlteracao = registro().value(QStringLiteral("ID_CONTRATO")).toInt();
}

void TfrmContratoCad::aoMudarAba(int aba)
{
    // The tests run left to right, so the query for services happens only on returning to the list
    // outside an edit. If the user agrees to the question, the tab has already changed and nothing
    // more is done here.
    if (aba == 0 && !editando() && perguntaServicos())
        return;
    if (aba == 2)
        carregaServicos();
}

void TfrmContratoCad::carregaServicos()
{
    const int row = linhaAtual();
    // With no row selected the query runs for contract 0, which replaces the services of the
    // contract shown before.
    const int contrato = row >= 0 ? lista().value(row, QStringLiteral("ID_CONTRATO")).toInt() : 0;
    protege([&] {
        // The LEFT JOIN keeps a contracted service whose code is absent from SERVICOS; it appears
        // with an empty description instead of vanishing from the grid.
        m_servicos->setQuery(
            QStringLiteral("SELECT cs.CODIGO_SERVICO, s.DESCRICAO, cs.VALOR_FIXO FROM CONTRATO_SERVICOS cs "
                           "LEFT JOIN SERVICOS s ON s.ID_EMPRESA = cs.ID_EMPRESA AND s.CODIGO = cs.CODIGO_SERVICO "
                           "WHERE cs.ID_EMPRESA = :E AND cs.CODIGO_CONTRATO = :K ORDER BY cs.CODIGO_SERVICO"),
            { { QStringLiteral("E"), empresa() }, { QStringLiteral("K"), contrato } });
    });
}

bool TfrmContratoCad::validaGravacao()
{
    QVariantMap v;
    // v receives the values as returned by the rules, and the question below is decided on those.
    // It is asked only once the rules have passed, so the user does not confirm a record that
    // would then be refused.
    if (!validaPelasRegras([&] {
            v = C::validaGravacao(conexao(), empresa(), valoresDoRegistro(), incluindo(), ContratoChecaAlteracao);
        }))
        return false;
    // Only an explicit yes lets the save go on. No is the preselected button, so a hasty Enter
    // cancels.
    if (C::calculaPorFuncionarioMes(v)
        && Dialogos::pergunta(QStringLiteral("Cuidado"), C::perguntaFuncionarioMes(), Dialogos::Icone::Aviso,
               { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
            != Dialogos::Botao::Sim)
        return false;
    return true;
}

void TfrmContratoCad::aposGravar()
{
    // A change of client: what its receivables did.
    if (const QString aviso = C::avisoTrocaCliente(m_troca); !aviso.isEmpty())
        Dialogos::mensagem(QStringLiteral("Atenção"), aviso, Dialogos::Icone::Informacao);
    m_troca = {};
    // "Grava/Serviços": the saved contract's services next.
    const int id = registro().value(QStringLiteral("ID_CONTRATO")).toInt();
    // Without a stored id there is no contract to attach services to.
    if (id <= 0)
        return;
    Telas::abre(Chaves::ContratosServ, id, this);
    // The services rewrote the contract's total.
    protege([&] {
        recarregaPelaChave(
            QVariantMap { { QStringLiteral("ID_EMPRESA"), empresa() }, { QStringLiteral("ID_CONTRATO"), id } }, false);
    });
    // Leaves the keyboard ready for the next inclusion, if the screen has that button.
    if (QPushButton* b = botao(QStringLiteral("bbInclui")))
        b->setFocus();
}

void TfrmContratoCad::clona()
{
    const int row = linhaAtual();
    if (lista().rowCount() == 0 || row < 0) {
        Dialogos::erro(QStringLiteral("Arquivo vazio. Clonagem impossível"));
        return;
    }
    const QVariantMap l = lista().rowValues(row);
    // Opens with the source client's code and returns the destination client. No value, or one of
    // zero or less, ends the cloning without a message.
    const std::optional<int> destino
        = Telas::abre(Chaves::ContratosClona, l.value(QStringLiteral("ID_CLIENTE")).toInt(), this);
    if (!destino || *destino <= 0)
        return;
    ClonagemContratos::Andamento a;
    // The two callbacks pass the current step and the progress figure from the cloning routine to
    // the wait window.
    a.passo = [](const QString& p) { Geral::Aguarde(p); };
    a.progresso = [](int p) { Geral::AguardeProgresso(p); };
    QDate hoje = m_dm.Data_Atual.date();
    // 30/12/1899 is day zero of the Delphi and OLE date types, so a date up to it is treated as
    // unset and the computer's date is used instead.
    if (!hoje.isValid() || hoje <= QDate(1899, 12, 30))
        hoje = QDate::currentDate();
    try {
        ClonagemContratos::clona(
            conexao(), empresa(), l.value(QStringLiteral("ID_CONTRATO")).toInt(), *destino, hoje, a);
    } catch (const zk::Error& e) {
        // The wait text is reset on this path as well, before the error dialog, since the reset
        // after the try block is not reached.
        Geral::Aguarde(QString());
        // A destination that already has a contract is an expected refusal, so its message is
        // shown alone; other errors get the general "try again" text in front.
        Dialogos::erro(e.message() == ClonagemContratos::kDestinoComContrato
                ? e.message()
                : QStringLiteral("Erro ao clonar contrato. Tente novamente.\n\n") + e.message());
        return;
    }
    Geral::Aguarde(QString());
    // Makes the new contract appear in the list. It runs only after success, as the failure path
    // has already returned.
    protege([this] { recarrega(); });
    Dialogos::mensagem(
        QStringLiteral("Atenção"), QStringLiteral("Clonagem efetuada com sucesso."), Dialogos::Icone::Informacao);
}

void TfrmContratoCad::imprimeContrato()
{
    // Repeats the condition that disables the button, so a call during an edit does not print
    // stored data that differs from the form. A record without a positive id prints nothing.
    if (editando())
        return;
    const int id = registro().value(QStringLiteral("ID_CONTRATO")).toInt();
    if (id > 0)
        Telas::abre(Chaves::RelContratos, id, this);
}

void TfrmContratoCad::reajusta()
{
    // Checked here as well as in aposAbrir, so the action does not rely on the button being
    // hidden.
    if (!m_dm.sessao().Direitos.Verif_ReajusteContratos)
        return;
    Telas::abre(Chaves::ContratosReajuste, this);
    // The prices changed under the listed contracts.
    protege([this] { recarrega(); });
}

QWidget* TfrmContratoCad::primeiroCampo() const
{
    // A new contract starts at the client code, an existing one at its start date. That field is
    // found by object name, so renaming it in the constructor would make this return null.
    return incluindo() ? static_cast<QWidget*>(m_cliente->code())
                       : findChild<QWidget*>(QStringLiteral("dbeDataInicio"));
}

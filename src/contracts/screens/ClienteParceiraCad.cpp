/*
 * Sets up the partner-client registry by handing the base class a parameter block and then adding
 * fields bound to CLIENTE_PARCEIRA to its maintenance area. Search items, validation and the
 * delete check are delegated to the ClientesParceira functions, so this code mostly carries values
 * between widgets, record and rules. The coordinating doctor is the exception to plain field
 * binding: its combo is refilled whenever a record loads or the professionals' screen has been
 * opened, and its id reaches the record only in validaGravacao.
 */
#include "contracts/screens/ClienteParceiraCad.h"

#include "contracts/ClientesAvulsos.h"
#include "contracts/screens/CamposCadastro.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDocumentos.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "platform/data/DataSet.h"
#include "platform/grid/FormBuilder.h"
#include "registry/clients/ClienteVinculos.h"
#include "registry/clients/ParceirasRegras.h"
#include "registry/clients/screens/CidadesCad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace A = ClientesAvulsos;
namespace Pc = ClientesParceira;

namespace {
const QString kId = QStringLiteral("ID_CLIENTE");
} // namespace

TfrmClienteParceiraCad::TfrmClienteParceiraCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmClienteParceiraCad"));
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Clientes da Empresa Parceira");
    p.lista.tabela = QStringLiteral("CLIENTE_PARCEIRA");
    p.lista.chave = { kId };
    // Rows whose code is zero or negative stay out of the listing whatever the user searches for.
    p.lista.condicoesFixas = QStringLiteral("ID_CLIENTE > 0");
    p.gerador = QStringLiteral("CODIGO_CLIENTE_PARCEIRA");
    p.itens = Pc::itensPesquisa();
    p.itemInicial = 1;
    p.escolheItem = &Pc::itemDaBusca;
    p.colunas = { { kId, QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social/Nome"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0,
            true },
        { QStringLiteral("CNPJ_CPF"), QStringLiteral("CNPJ/CPF"),
            [](const QVariant& v) { return A::formataDocumento(v.toString()); }, Qt::AlignLeft | Qt::AlignVCenter,
            150 } };
    p.colunasRelatorio
        = { { kId, QStringLiteral("Código") }, { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social") },
              { QStringLiteral("CNPJ_CPF"), QStringLiteral("CPF/CGC") },
              { QStringLiteral("TELEFONE"), QStringLiteral("Telefone(s)") },
              { QStringLiteral("CONTATO"), QStringLiteral("Contato") } };
    p.eliminacao = Eliminacao::Comum;
    p.confirmaAntesDasReferencias = true;
    p.navegador = true;
    p.duploCliqueAltera = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Clientes da Empresa Parceira");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE CLIENTES DA EMPRESA PARCEIRA");
    // Keeps the choice in two places: m_escolhido for saida() and the data module for the editor.
    // A row without the key would store 0 here, because toInt() gives 0 for a missing value, and
    // saida() would then no longer be empty.
    p.selecao = [this](const QVariantMap& l) {
        m_escolhido = l.value(kId).toInt();
        // The record editor reads the choice from the data module.
        m_dm.IdClienteBase = *m_escolhido;
    };
    configura(std::move(p));

    using zk::grid::Case;
    QWidget* a = areaManutencao();
    Formulario f(binder(), a, conexao(), QStringLiteral("CLIENTE_PARCEIRA"), 2);
    dbeRazaoSocial = f.text({ .name = "dbeRazaoSocial",
        .column = "RAZAO_SOCIAL",
        .label = "Razão Social/Nome",
        .length = 82,
        .letters = Case::Upper,
        .span = 2 });
    f.text({ .name = "dbeFantasia",
        .column = "FANTASIA",
        .label = "Fantasia",
        .length = 82,
        .letters = Case::Upper,
        .span = 2 });
    m_cidade = CamposCadastro::endereco(f, m_dm, this, true);
    // The edit state is passed as a callable, so it is asked for when needed and not frozen at its
    // value during construction.
    dbeCNPJ = CamposCadastro::documento(f, QStringLiteral("CNPJ/CPF"), [this] { return editando(); });
    anexaCopiarColar(dbeCNPJ);
    f.text({ .name = "dbeContato", .column = "CONTATO", .label = "Contato", .letters = Case::Upper });
    f.text({ .name = "dbeTelefone", .column = "TELEFONE", .label = "Telefone" });
    f.text({ .name = "dbeEMail", .column = "E_MAIL", .label = "E-Mail", .letters = Case::Lower });
    f.text({ .name = "dbeHomePage", .column = "HOME_PAGE", .label = "Home Page", .letters = Case::Lower });
    // No column is given and the options start empty: the combo shows text while
    // MEDICO_COORDENADOR holds an id, so carregaMedicos fills it and validaGravacao turns the text
    // back into the id.
    cbMedico = f.options({ .name = "cbMedico", .label = "Médico Coordenador do PCMSO:" }, {});
    cbMedico->setToolTip(
        QStringLiteral("Para tornar padrao o profissional ative Parametros do Sistema - Profissional Padrão"));
    cbMedico->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    associaCampo(QStringLiteral("MEDICO_COORDENADOR"), cbMedico);
    auto* bbProfissionais = new QPushButton(QStringLiteral("Profissionais"), a);
    bbProfissionais->setObjectName(QStringLiteral("bbProfissionais"));
    f.add(bbProfissionais, QString());
    connect(bbProfissionais, &QPushButton::clicked, this, [this] {
        Telas::abre(Chaves::Profissionais, this);
        carregaMedicos();
    });
    f.check(
        { .name = "cgGerarEventos", .column = "GERAR_EVENTOS_DO_ESOCIAL", .label = "Gerar Eventos para o eSocial" });
    associaCampo(QStringLiteral("RAZAO_SOCIAL"), dbeRazaoSocial);
    associaCampo(QStringLiteral("CNPJ_CPF"), dbeCNPJ);
    carregaMedicos();
    // Called inside the constructor, this reaches the override of this very class. It uses
    // cbMedico and m_cidade, so it has to come after both are created.
    aoMudarEstado(false);
}

void TfrmClienteParceiraCad::aposAbrir()
{
    // findChild returns null when no check box has this name, and the screen then opens without
    // the tick.
    if (auto* sim = findChild<QCheckBox*>(QStringLiteral("cbForma")))
        sim->setChecked(true);
}

void TfrmClienteParceiraCad::carregaMedicos()
{
    // The record is read only when the set is open and has a row; otherwise 0 is passed as the
    // doctor. A NULL doctor also becomes 0 through toInt().
    const bool linha = registro().isOpen() && !registro().isEmpty();
    CamposCadastro::preencheMedicos(
        cbMedico, conexao(), linha ? registro().value(QStringLiteral("MEDICO_COORDENADOR")).toInt() : 0);
}

void TfrmClienteParceiraCad::aoMudarEstado(bool ed)
{
    cbMedico->setEnabled(ed);
    // Leaving edit mode refreshes the city from its code, while entering it leaves the shown city
    // alone.
    if (!ed)
        m_cidade->refresh(false);
}

void TfrmClienteParceiraCad::aoCarregarRegistro()
{
    // The list is rebuilt on each load because preencheMedicos receives the doctor of the record
    // now shown; keeping the old list would leave the previous record's choice.
    carregaMedicos();
    m_cidade->refresh(editando());
}

QWidget* TfrmClienteParceiraCad::primeiroCampo() const
{
    return dbeRazaoSocial;
}

bool TfrmClienteParceiraCad::validaGravacao()
{
    // Filled inside the lambda from the text shown in the combo. If a rule refuses, the function
    // returns before the record is touched; if the rules answer 12, then 12 is written to
    // MEDICO_COORDENADOR ahead of the save.
    int medico = 0;
    const QVariantMap campos = ParceirasRegras::camposDoRegistro(registro());
    if (!validaPelasRegras([&] { medico = Pc::valida(conexao(), campos, cbMedico->currentText()); }))
        return false;
    registro().setValue(QStringLiteral("MEDICO_COORDENADOR"), medico);
    return true;
}

QString TfrmClienteParceiraCad::verificaEliminacao()
{
    return Pc::verificaEliminacao(conexao(), registro().value(kId).toInt());
}

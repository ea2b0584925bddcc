/*
 * Builds a search list and an edit form over the CONVENIOS table, and leaves opening, saving and
 * deleting to RegistryScreen, which works through the hooks overridden here. The constructor hands
 * the base its list settings first, then creates the bound fields. Those hooks share two pieces of
 * display state: the city lookup and the visibility of the CH value, which follows the chosen
 * currency. Validation and the deletion check are delegated to the Convenios rules, so the screen
 * itself holds no business rule beyond the defaults of a new row.
 */
#include "contracts/screens/ConvenioCad.h"

#include "contracts/ClientesAvulsos.h"
#include "contracts/Convenios.h"
#include "contracts/screens/CamposCadastro.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDocumentos.h"
#include "core/screens/CaixaMoeda.h"
#include "core/screens/Formulario.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/FormBuilder.h"
#include "registry/clients/ParceirasRegras.h"
#include "registry/clients/screens/CidadesCad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace C = Convenios;

namespace {
const QString kId = QStringLiteral("ID_CONVENIO");
} // namespace

// The fields must all exist before the closing aoMudarEstado call, because that hook dereferences
// m_cidade and reads rgMoeda and dbeVlrCH.
TfrmConvenioCad::TfrmConvenioCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmConvenioCad"));
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Convênios");
    p.lista = listaAtual();
    p.gerador = QStringLiteral("CODIGO_CONVENIO");
    p.itens = C::itensPesquisa();
    p.itemInicial = 1;
    // Up to six digits the code, more digits the document, else the name.
    p.escolheItem = &ClientesParceira::itemDaBusca;
    p.colunas = { { kId, QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social/Nome"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0,
            true },
        { QStringLiteral("CNPJ_CPF"), QStringLiteral("CNPJ/CPF"),
            [](const QVariant& v) { return ClientesAvulsos::formataDocumento(v.toString()); },
            Qt::AlignLeft | Qt::AlignVCenter, 150 } };
    p.colunasRelatorio
        = { { kId, QStringLiteral("Código") }, { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social") },
              { QStringLiteral("CNPJ_CPF"), QStringLiteral("CPF/CGC"),
                  [](const QVariant& v) { return ClientesAvulsos::formataDocumento(v.toString()); } },
              { QStringLiteral("TELEFONE"), QStringLiteral("Telefone(s)") },
              { QStringLiteral("CONTATO"), QStringLiteral("Contato") } };
    // The right is read from the session when the callback runs, not copied while the screen is
    // being built.
    p.direito = [this] { return m_dm.sessao().Direitos.VerifConvenios; };
    p.eliminacao = Eliminacao::Comum;
    p.confirmaAntesDasReferencias = true;
    p.navegador = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Convenios");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE CONVENIOS");
    // Until this callback runs, m_escolhido stays empty and saida() returns no value, which a
    // caller can tell apart from an id.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(kId).toInt(); };
    configura(std::move(p));

    using zk::grid::Case;
    QWidget* a = areaManutencao();
    Formulario f(binder(), a, conexao(), QStringLiteral("CONVENIOS"), 2);
    dbeRazaoSocial = f.text({ .name = "dbeRazaoSocial",
        .column = "RAZAO_SOCIAL",
        .label = "Razão Social/Nome",
        .length = 82,
        .letters = Case::Upper,
        .span = 2 });
    QLineEdit* cnpj = CamposCadastro::documento(f, QStringLiteral("CNPJ/CPF"), [this] { return editando(); });
    f.text({ .name = "dbeFantasia", .column = "FANTASIA", .label = "Fantasia", .length = 82, .letters = Case::Upper });
    f.text({ .name = "dbeContato", .column = "CONTATO", .label = "Contato", .letters = Case::Upper });
    m_cidade = CamposCadastro::endereco(f, m_dm, this, false);
    f.text({ .name = "dbeTelefone", .column = "TELEFONE", .label = "Telefone", .letters = Case::Upper });
    f.text({ .name = "dbeEMail", .column = "E_MAIL", .label = "E-Mail", .letters = Case::Lower });
    f.text({ .name = "dbeHomePage", .column = "HOME_PAGE", .label = "Home Page", .letters = Case::Lower });
    f.newRow();
    // Each caption carries its code as item data, and mostraValorCH compares that code, so
    // captions can change without touching the logic.
    rgMoeda = f.options({ .name = "rgMoeda", .column = "TIPO_REAL_CH", .label = "Moeda Utilizada" },
        { { QStringLiteral("CH"), C::kCH }, { QStringLiteral("Real"), C::kReal } });
    dbeVlrCH = f.moeda({ .name = "dbeVlrCH", .column = "VLR_CH", .label = "Valor do CH:" });
    // Connected once both widgets exist, since the slot uses dbeVlrCH. Qt emits this signal only
    // when the index really changes: going from one CH agreement to another emits nothing, which
    // is why the state and load hooks also call mostraValorCH themselves.
    connect(rgMoeda, &QComboBox::currentIndexChanged, this, &TfrmConvenioCad::mostraValorCH);
    f.text({ .name = "dbeHorario",
        .column = "HORARIO_ATENDIMENTO",
        .label = "Horário de Atendimento:",
        .length = 100,
        .letters = Case::Lower,
        .span = 2 });
    f.memo(
         { .name = "dbmObs", .column = "OBS_ENCAMINHAMENTO", .label = "Observações para o Encaminhamento", .span = 2 },
         3)
        ->setMaximumHeight(70);
    associaCampo(QStringLiteral("RAZAO_SOCIAL"), dbeRazaoSocial);
    associaCampo(QStringLiteral("CNPJ_CPF"), cnpj);
    associaCampo(QStringLiteral("VLR_CH"), dbeVlrCH);
    aoMudarEstado(false);
}

RegistryPesquisa::Lista TfrmConvenioCad::listaAtual() const
{
    RegistryPesquisa::Lista l;
    l.tabela = QStringLiteral("CONVENIOS");
    // The generator keeps the id unique across companies.
    l.chave = { kId };
    // The :EMP placeholder and the EMP entry in parametros must keep the same name. The company is
    // read from the session on each call.
    l.condicoesFixas = QStringLiteral("ID_EMPRESA = :EMP");
    l.parametros = { { QStringLiteral("EMP"), m_dm.sessao().IdEmpresaSel } };
    return l;
}

// findChild gives null when there is no cbForma checkbox, and the step is then skipped.
void TfrmConvenioCad::aposAbrir()
{
    if (auto* sim = findChild<QCheckBox*>(QStringLiteral("cbForma")))
        sim->setChecked(true);
}

// The company must equal the one listaAtual filters by, or the saved row would not appear in this
// list.
void TfrmConvenioCad::novoRegistro(zk::data::DataSet& ds)
{
    ds.setValue(QStringLiteral("ID_EMPRESA"), m_dm.sessao().IdEmpresaSel);
    ds.setValue(QStringLiteral("TIPO_REAL_CH"), C::kCH);
}

// Only kReal hides the field; any other code shows it. The stored VLR_CH is not cleared here, so
// switching to Real leaves the amount in the record.
void TfrmConvenioCad::mostraValorCH()
{
    zk::grid::FormBuilder::setFieldVisible(dbeVlrCH, rgMoeda->currentData().toInt() != C::kReal);
}

// The city is refreshed here only on leaving edit mode; aoCarregarRegistro does it whenever a
// record is loaded.
void TfrmConvenioCad::aoMudarEstado(bool ed)
{
    if (!ed)
        m_cidade->refresh(false);
    mostraValorCH();
}

void TfrmConvenioCad::aoCarregarRegistro()
{
    m_cidade->refresh(editando());
    mostraValorCH();
}

void TfrmConvenioCad::aoIncluir()
{
    // Drops the city name left from the record shown before, which does not belong to the new one.
    m_cidade->description()->clear();
    mostraValorCH();
}

QWidget* TfrmConvenioCad::primeiroCampo() const
{
    return dbeRazaoSocial;
}

bool TfrmConvenioCad::validaGravacao()
{
    // The rules check a map taken from the current record, not the widgets, so a value counts only
    // once it has reached the record.
    const QVariantMap campos = ParceirasRegras::camposDoRegistro(registro());
    return validaPelasRegras([&] { C::valida(campos); });
}

// The text from the rules goes back to the base class unchanged. A null id converts to 0.
QString TfrmConvenioCad::verificaEliminacao()
{
    return C::verificaEliminacao(conexao(), registro().value(kId).toInt());
}
